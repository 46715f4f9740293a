/*
 * Keeps the level's coins, dishes and likes in GameSetting. Earnings come in as ScoreEarned
 * events, resets and goal jumps as static calls, and each change counts one write and then
 * announces all three totals.
 */
#include "level/play/LevelScore.h"

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"

namespace {
// Listening before any level can earn: the customers, coins and combo of the first level included.
[[maybe_unused]] const LevelScore& listening = LevelScore::Instance();
}  // namespace

LevelScore& LevelScore::Instance() {
    // Built on first use, which the reference above forces during static initialization.
    static LevelScore owner;
    return owner;
}

LevelScore::LevelScore() {
    EventDispatcher::Instance().AddListener<EventName::ScoreEarned>(EVENT_HANDLER(Add));
}

void LevelScore::Add(const EarnedScore& earned) {
    // An empty earning neither counts as a write nor sends an event.
    if (earned.coins == 0 && earned.dishes == 0 && earned.likes == 0) return;
    GameSetting::Current_Coins += earned.coins;
    GameSetting::Current_Dishes += earned.dishes;
    GameSetting::Current_Likes += earned.likes;
    ++writes_;
    Announce();
}

void LevelScore::Reset() {
    GameSetting::Current_Coins = GameSetting::Current_Dishes = GameSetting::Current_Likes = 0;
    ++Instance().writes_;
    Announce();
}

void LevelScore::ResetCoins() {
    GameSetting::Current_Coins = 0;
    ++Instance().writes_;
    Announce();
}

// Sets the one total the goal is measured by and leaves the other two as they are.
void LevelScore::ReachGoal(int typeLevel, int goal) {
    switch (typeLevel) {
        case 2: GameSetting::Current_Dishes = goal; break;
        case 3: GameSetting::Current_Likes = goal; break;
        default: GameSetting::Current_Coins = goal; break;
    }
    ++Instance().writes_;
    Announce();
}

// Called after the totals are written, so listeners receive the new values.
void LevelScore::Announce() {
    EventDispatcher::Instance().Dispatch<EventName::ScoreChanged>(
        LevelScoreShown{GameSetting::Current_Coins, GameSetting::Current_Dishes, GameSetting::Current_Likes});
}
