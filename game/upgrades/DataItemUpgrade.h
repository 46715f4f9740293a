#pragma once
// The current restaurant's kitchen-item levels and upgrade rows, as the upgrade screen, the purchase
// and the level read them: one lookup, so a cell and the kitchen never disagree about a level's values.
#include <string>
#include <vector>

#include "data/database/KitchenTableRows.h"

struct DataItemUpgrade {
    // Item `id`'s level in the current restaurant, 1 to 3 (a damaged store reading below 1 reads as 1).
    static int Level(int id);
    // The effect marker: the level whose upgrade effect the kitchen showed last.
    static int Effect(int id);
    // Store item `id`'s level (resp. effect marker) in the current restaurant.
    static void OnUpgradeLevel(int id, int lvl);
    static void OnUpgradeEffect(int id, int eff);

    // The level a purchase of item `id` at `level` reaches: one more, but restaurant 1's donut pan and
    // storage have a single upgrade that goes straight to the last.
    static int NextLevel(int id, int level);

    // Item `id`'s rows in the current restaurant's table, row 0 the first level; empty when it has none.
    static std::vector<ItemUpgrade> Rows(int id);
    // The row at `index`, kept within the rows; `rows` must not be empty.
    static const ItemUpgrade& RowAt(const std::vector<ItemUpgrade>& rows, int index);
    // Number of items of the current restaurant's table.
    static int ItemCount();
};

// The picture of an item at a level: restaurant 1's built-in pictures, the bundle's sprite of any
// other restaurant, and the catalogue's placeholder when the bundle has none.
struct GetSpriteItemUpgrade {
    static int IndexUpgrade(int index);
    static std::string GetSpriteItem(int idRes, const std::string& imageName, int level);
};
