#pragma once
// What a bought level of an item leaves for the kitchen, restaurant by restaurant: the one-shot flag
// that the next level start of that restaurant consumes, and the achievement the purchase counts for.

struct UpgradeFlags {
    struct Entry {
        bool* flag = nullptr;  // null: the item has no level-start effect
        int achievement = 0;   // 21 kitchen equipment, 22 food ingredients, 0 none
    };
    // An item the restaurant's table does not list gives {null, 0}.
    static Entry Of(int idRes, int idItem);
};
