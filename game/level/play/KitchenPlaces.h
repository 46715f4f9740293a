#pragma once
// How many places (pans, cups, plates) a kitchen opened for each upgrade item from the item's
// level, so that what an upgrade card promises can be held against the kitchen.
#include <map>

class KitchenPlaces {
public:
    void Note(int item, int count) { shown_[item] = count; }
    // -1 when the kitchen sizes nothing by `item`.
    int Shown(int item) const {
        const auto it = shown_.find(item);
        return it == shown_.end() ? -1 : it->second;
    }

private:
    std::map<int, int> shown_;
};
