#pragma once
// The level's top bar, for now only what the level driver reaches: the time-or-customers value,
// the goal kind shown, the close and last-customer signs, the condition note, the combo count and
// the helping hand's serve request every frame. The full bar with its animations comes later.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TopBar : public SceneSingleton<TopBar> {
public:
    static TopBar* instance() { return Current(); }

    engine::Handle<engine::GameObject> noFire, x2Coin, Boost26;
    engine::Handle<engine::GameObject> iconCoins, IconTypeLevel, iconFinish;
    engine::Handle<engine::Text> NoteIsfinish;   // "Note", optional
    engine::Handle<engine::Text> txtCusTime;     // "CusTime", optional
    engine::Handle<engine::Text> txtScore;       // "Score", optional
    engine::Tween tween;
    int levelType = 1;  // 1 coins, 2 likes, 3 dishes
    bool under5s = false;  // the timed level's last seconds

    // The pause button: opens the pause popup unless it is open already or the level is lost.
    void PauseGame();

    // Shows `time` as the time left.
    void ConvertIntToTime(int time);
    void SetCusTimeValue(bool isCus, int value);
    void ShowCloseCus(bool isActive);
    void ShowLastOne();
    void showTimeCusLevel();
    void UpdateClockCombo(engine::GameObject* customer, engine::Vec3 position);
    void RotateIfinish();
    void SetNote(const std::string& text);
    void ShowScore(int score, int goal);

    // What the bar was asked to show, for the level's own checks.
    std::vector<int> shownTimes;
    int shownCusValue = -1;
    bool closeShown = false;
    bool lastOneShown = false;
    int comboServes = 0;
    int failureEffects = 0;
    int totalLevel = 0;

    void Awake() override;
    void Update() override;
    // Leaving for the background mid-level holds a heart until the player returns or wins.
    void OnApplicationPause(bool paused) override;

private:
    int timeCusCalls_ = 0;
};
