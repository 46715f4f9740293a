#pragma once
// The keys of a restaurant's store, one constant per key.
namespace DataKey {

struct RestaurantKey {
    static constexpr const char* UnlockRes = "unlockstate";
    static constexpr const char* LevelBegin = "level_begin";
    static constexpr const char* RewardFullStar = "reward_fullstar";
};

}  // namespace DataKey
