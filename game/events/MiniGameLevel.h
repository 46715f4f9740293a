#pragma once
// The pull-the-pin mini-game's level list: one item per level of its table, each with a play
// button that starts the level once the map has unlocked it and the player has reached it.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

#include "data/database/EventTableRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemMiniGameLevel : public engine::Behaviour {
public:
    int level = 0;
    int LevelUnlock = 0, MapUnlock = 0;
    // The level's coins and gems; zero for a level won before, which replays for nothing.
    std::vector<int> numReward;
    engine::Handle<engine::Button> btnPlay;
    engine::Handle<engine::Image> imgButton, imgKhung;
    engine::Handle<engine::Text> txtLevel, txtReward1, txtReward2, txtContent;
    engine::Handle<engine::GameObject> objLock, objTick, objReward, popupFinKey;

    // Plays this level when it is unlocked and reached: closes the list, sets the level's pin values
    // and opens the mini-game; otherwise shows what opens it.
    void ClickPlay();
    // Writes the level's numbers and reward into GameSetting for the puzzle scene.
    void HandOver() const;
    // Whether the map has unlocked the level and the player has played up to it.
    bool Playable() const;
    // The map's progress has reached the level's unlock.
    bool CheckUnlock() const;
    // The row's look from its table row: locked, won before (ticked, no reward), the newest level
    // (its reward shown) or still ahead.
    void SetUI(const TableinfoMiniGamePullPin& row);
    void SetLevel(int value);
    // The bubble that says what opens the level: its map level and restaurant, or the levels before it.
    void ClickFindKey();
    void CloseFinkey();

    void Awake() override;
};

class MiniGameLevel : public SceneSingleton<MiniGameLevel, PopupBase> {
public:
    // The list now open; null when none is.
    static MiniGameLevel* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    std::vector<engine::Handle<ItemMiniGameLevel>> lstItemLevel;

    void Awake() override;
    void OnEnable() override;
    void Close();
    // The info popup of the next level to play, with its reward.
    void ClickInfo();

    // The rows come in one after another, each a tenth of a second after the one before.
    void PlayShowPopupAnimation();
    engine::Routine ShowPopupAnimation(engine::Handle<engine::GameObject> obj, float duration, float delayShow, float timeBack,
                                       float scaleBig, float scaleDefault);
    static engine::Routine FadeIn(engine::Handle<engine::GameObject> obj, float duration);

private:
    void BuildItems();
    engine::Handle<engine::GameObject> main_;
};
