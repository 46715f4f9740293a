#pragma once
// The popup that opens each level: what the level asks for (coins, dishes or likes), in how many
// seconds or customers, under which condition, and a hard stage's first-win gems. After its
// introduction, or at once when the player taps it, its icons go to the top bar and the level starts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class GoalController : public engine::Behaviour {
public:
    // Seconds the goal stays on screen before its icons fly to the top bar.
    float showSeconds = 2.65f;

    engine::Handle<engine::GameObject> GroupType, GroupMode, GroupCondition, objText;
    engine::Handle<engine::Image> imgTypeLevel, imgModeLevel, ConditionLevel;
    engine::Handle<engine::Text> txtKeyTypeLevel, txtKeyModeLevel, txtKeyCondition, txtContent, txtGem;

    // Ends the introduction now: the icons land and the level starts; a second call does nothing.
    void IconsFly();

    // The gems a win of the level being played gives: its own, plus a hard level's extra gems on the
    // first win of the stage. The goal promises these and the win screen grants them.
    static int WinGems();
    // A hard level's stage not won yet: its first win brings the extra gems.
    static bool FirstWinDue();
    bool finished() const { return finished_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;

private:
    void HardLevelLine();
    void GoalRow();
    void ModeRow();
    void ConditionRow();
    engine::Routine Introduction();

    bool finished_ = false;
};
