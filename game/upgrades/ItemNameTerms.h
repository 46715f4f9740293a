/*
 * A constant lookup table from a restaurant and an item to the term of the item's name. Both ids
 * count from 1 and the arrays from 0, so a reader subtracts one from each and must keep both
 * within the two sizes, since a plain array checks nothing. Rows differ in length, and the places
 * after a row's last term are null pointers, not empty strings, so a reader has to test for null
 * before making a string of the entry.
 */
#pragma once

// Item names on the upgrade info panel, by restaurant id - 1 and item id - 1; an empty entry
// has no name of its own.

inline constexpr int ItemNameRestaurants = 11;
// The width of the longest row, restaurant 8 with 18 items. A row with more terms than this does
// not compile, while a shorter one is padded with nulls: restaurant 1 names 9 items, so its
// columns 9 to 17 are null.
inline constexpr int ItemNameItems = 18;

// Restaurant 3, item 16 is at [2][15] and reads "Upgrade/Res3Item16"; item 17 would be at [2][16],
// which is null. The first eight rows have as many terms as the card tables of restaurants 1 to 8
// have items, in the same id order, so an item added there needs its term here at the same
// position. Restaurants 9 to 11 have rows of their own with 16 terms, though their cards share the
// 18-item table of restaurant 8, so ids 17 and 18 have no name there.
inline constexpr const char* ItemNameTerms[ItemNameRestaurants][ItemNameItems] = {
    {"Upgrade/Res1Item1", "Upgrade/Res1Item2", "Upgrade/Res1Item3", "Upgrade/Res1Item4", "Upgrade/Res1Item5",
     "Upgrade/Res1Item6", "Upgrade/Res1Item7", "Upgrade/Res1Item8", "Upgrade/Res1Item9"},
    {"Upgrade/Res2Item1", "Upgrade/Res2Item2", "Upgrade/Res2Item3", "Upgrade/Res2Item4", "Upgrade/Res2Item5",
     "Upgrade/Res2Item6", "Upgrade/Res2Item7", "Upgrade/Res2Item8", "Upgrade/Res2Item9", "Upgrade/Res2Item10",
     "Upgrade/Res2Item11", "Upgrade/Res2Item12", "Upgrade/Res2Item13", "Upgrade/Res2Item14"},
    {"Upgrade/Res3Item1", "Upgrade/Res3Item2", "Upgrade/Res3Item3", "Upgrade/Res3Item4", "Upgrade/Res3Item5",
     "Upgrade/Res3Item6", "Upgrade/Res3Item7", "Upgrade/Res3Item8", "Upgrade/Res3Item9", "Upgrade/Res3Item10",
     "Upgrade/Res3Item11", "Upgrade/Res3Item12", "Upgrade/Res3Item13", "Upgrade/Res3Item14", "Upgrade/Res3Item15",
     "Upgrade/Res3Item16"},
    {"Upgrade/Res4Item1", "Upgrade/Res4Item2", "Upgrade/Res4Item3", "Upgrade/Res4Item4", "Upgrade/Res4Item5",
     "Upgrade/Res4Item6", "Upgrade/Res4Item7", "Upgrade/Res4Item8", "Upgrade/Res4Item9", "Upgrade/Res4Item10",
     "Upgrade/Res4Item11", "Upgrade/Res4Item12", "Upgrade/Res4Item13", "Upgrade/Res4Item14", "Upgrade/Res4Item15",
     "Upgrade/Res4Item16"},
    {"Upgrade/Res5Item1", "Upgrade/Res5Item2", "Upgrade/Res5Item3", "Upgrade/Res5Item4", "Upgrade/Res5Item5",
     "Upgrade/Res5Item6", "Upgrade/Res5Item7", "Upgrade/Res5Item8", "Upgrade/Res5Item9", "Upgrade/Res5Item10",
     "Upgrade/Res5Item11", "Upgrade/Res5Item12", "Upgrade/Res5Item13", "Upgrade/Res5Item14"},
    {"Upgrade/Res6Item1", "Upgrade/Res6Item2", "Upgrade/Res6Item3", "Upgrade/Res6Item4", "Upgrade/Res6Item5",
     "Upgrade/Res6Item6", "Upgrade/Res6Item7", "Upgrade/Res6Item8", "Upgrade/Res6Item9", "Upgrade/Res6Item10",
     "Upgrade/Res6Item11", "Upgrade/Res6Item12", "Upgrade/Res6Item13", "Upgrade/Res6Item14", "Upgrade/Res6Item15",
     "Upgrade/Res6Item16", "Upgrade/Res6Item17"},
    {"Upgrade/Res7Item1", "Upgrade/Res7Item2", "Upgrade/Res7Item3", "Upgrade/Res7Item4", "Upgrade/Res7Item5",
     "Upgrade/Res7Item6", "Upgrade/Res7Item7", "Upgrade/Res7Item8", "Upgrade/Res7Item9", "Upgrade/Res7Item10",
     "Upgrade/Res7Item11", "Upgrade/Res7Item12", "Upgrade/Res7Item13", "Upgrade/Res7Item14", "Upgrade/Res7Item15",
     "Upgrade/Res7Item16"},
    {"Upgrade/Res8Item1", "Upgrade/Res8Item2", "Upgrade/Res8Item3", "Upgrade/Res8Item4", "Upgrade/Res8Item5",
     "Upgrade/Res8Item6", "Upgrade/Res8Item7", "Upgrade/Res8Item8", "Upgrade/Res8Item9", "Upgrade/Res8Item10",
     "Upgrade/Res8Item11", "Upgrade/Res8Item12", "Upgrade/Res8Item13", "Upgrade/Res8Item14", "Upgrade/Res8Item15",
     "Upgrade/Res8Item16", "Upgrade/Res8Item17", "Upgrade/Res8Item18"},
    {"Upgrade/Res9Item1", "Upgrade/Res9Item2", "Upgrade/Res9Item3", "Upgrade/Res9Item4", "Upgrade/Res9Item5",
     "Upgrade/Res9Item6", "Upgrade/Res9Item7", "Upgrade/Res9Item8", "Upgrade/Res9Item9", "Upgrade/Res9Item10",
     "Upgrade/Res9Item11", "Upgrade/Res9Item12", "Upgrade/Res9Item13", "Upgrade/Res9Item14", "Upgrade/Res9Item15",
     "Upgrade/Res9Item16"},
    {"Upgrade/Res10Item1", "Upgrade/Res10Item2", "Upgrade/Res10Item3", "Upgrade/Res10Item4", "Upgrade/Res10Item5",
     "Upgrade/Res10Item6", "Upgrade/Res10Item7", "Upgrade/Res10Item8", "Upgrade/Res10Item9", "Upgrade/Res10Item10",
     "Upgrade/Res10Item11", "Upgrade/Res10Item12", "Upgrade/Res10Item13", "Upgrade/Res10Item14",
     "Upgrade/Res10Item15", "Upgrade/Res10Item16"},
    {"Upgrade/Res11Item1", "Upgrade/Res11Item2", "Upgrade/Res11Item3", "Upgrade/Res11Item4", "Upgrade/Res11Item5",
     "Upgrade/Res11Item6", "Upgrade/Res11Item7", "Upgrade/Res11Item8", "Upgrade/Res11Item9", "Upgrade/Res11Item10",
     "Upgrade/Res11Item11", "Upgrade/Res11Item12", "Upgrade/Res11Item13", "Upgrade/Res11Item14",
     "Upgrade/Res11Item15", "Upgrade/Res11Item16"},
};
