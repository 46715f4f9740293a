#pragma once
// The keys of a world's store, one constant per key.
namespace DataKey {

struct WorldmapKey {
    static constexpr const char* Unlock = "unlock";
    static constexpr const char* TotalKeys = "total_keys";
    static constexpr const char* Coins = "map_coin";
    static constexpr const char* LevelKeyLock = "level_key_lock";
    static constexpr const char* RewardWorld = "RewardWorld";
    static constexpr const char* Levels = "lvl";
    static constexpr const char* FIRSTPLAYMAP = "FIRSTPLAYMAP";
    static constexpr const char* FIRSTPLAYMAP2 = "FIRSTPLAYMAP2_1";
};

}  // namespace DataKey
