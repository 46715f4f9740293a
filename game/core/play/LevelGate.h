#pragma once
// What the effects, the map, the shops and the events ask of the level being played or tell it,
// without knowing it: the level tier implements this and installs it at start-up (Required<LevelGate>).
#include <string>

namespace engine {
class GameObject;
}

struct LevelGate {
    virtual ~LevelGate() = default;

    // The level's screen is up (its interface manager exists).
    virtual bool InLevel() const = 0;
    // The level's play manager exists.
    virtual bool Playing() const = 0;
    // The level's play begins (the goal popup has gone).
    virtual void StartPlay() = 0;
    // The level is left for the map.
    virtual void BackToMap() = 0;
    virtual void ShowLoading() = 0;
    // Where the level's screen hosts its feature tutorials; null outside a level.
    virtual engine::GameObject* TutorialHost() const = 0;
    // What the last level's result screen was ("ResultWinFirst", ...).
    virtual std::string WinLoseKind() const = 0;
    // The yes-or-no warning of the pause and replay popups shows.
    virtual bool PauseWarningShown() const = 0;

    // The booster bar counts its boosters again; shows booster `id`'s information.
    virtual void ResetBoosterCounts() = 0;
    virtual void ShowBoosterInfo(int id) = 0;
    // The level asks for more customers, more time or a second chance, as its offers were left.
    virtual void ShowNeedMoreCustomers() = 0;
    virtual void ShowNeedMoreTime() = 0;
    virtual void ShowChance(int kind) = 0;
    virtual void ShowGameLose() = 0;

    // A piece of the level's top bar the flights land on; null without a bar.
    enum class TopBarPiece { Bar, GoalIcon, DoubleCoins, NoBurn, HelpingHand };
    virtual engine::GameObject* TopBarPart(TopBarPiece piece) const = 0;

    // Starts level `level` of world `world` at `tier`; false (with one log line) when it cannot.
    virtual bool StartLevel(int world, int level, int tier) = 0;
    // The restaurant that holds the level; 0 when none does.
    virtual int RestaurantOf(int world, int level) const = 0;
};
