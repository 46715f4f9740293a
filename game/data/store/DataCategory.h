/*
 * Gathers the short texts that tell the player stores apart as compile-time constants, with no
 * code behind them.
 */
#pragma once
// Store prefixes; each also names the store's preference entries and sync categories.
namespace DataKey {

// These values become part of saved entry names, so a changed one would leave progress stored
// under the old name unread. DataManager.cpp writes "achi", "tutorial" and "event_racing" out as
// literals, which have to stay equal to the constants here.
struct DataCategory {
    static constexpr const char* Currency = "cr";
    static constexpr const char* Achievement = "achi";
    static constexpr const char* Restaurant = "res";
    static constexpr const char* WorldMap = "world";
    static constexpr const char* Upgrade = "upgr";
    static constexpr const char* LevelStage = "lvlstg";
    static constexpr const char* Social = "social";
    static constexpr const char* DailyBonus = "daily_bonus";
    static constexpr const char* Decorate = "decorate";
    static constexpr const char* Tutorial = "tutorial";
    static constexpr const char* SeasonPass = "season_pass_1";
    static constexpr const char* AdsCross = "AdsCross";
    static constexpr const char* GreatDeal = "GreatDeal";
    static constexpr const char* EventRacing = "event_racing";
    static constexpr const char* Lollipop = "Lollipop";
    static constexpr const char* DailyTask = "daily_task";
};

}  // namespace DataKey
