#pragma once
// A landmark standing at a key gate of the map: while the keys below it are short its tap shows the key
// progress; with every key held it comes alive, and one tap claims the gate, opens the next ten levels
// and, once its claim animation has played, opens the mystery gift and leaves the map for good.
#include <any>
#include <string>

#include "core/events/EventName.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
}  // namespace engine

class Landmark : public engine::Behaviour {
public:
    int idlevelUnlockEffect = 0;
    engine::Handle<engine::SkeletonGraphic> animLandmark;
    engine::Handle<engine::Button> btnLandMark;
    engine::Handle<engine::GameObject> animHand;
    engine::Handle<engine::Button> btnWhenLock;
    bool click = false;

    // The key count the landmark needs in this world, and the gate level from which an unclaimed
    // landmark removes itself; false for a gate worlds 1 and 2 give no landmark.
    static bool GateRule(int world, int gate, int& keysNeeded, int& removalThreshold);
    // The gate's preference: "Ok" once claimed.
    static std::string GateKey(int world, int gate);

    void SelfActive();
    void SefDestroy();
    void PlayAnimReward();
    void ShowNewLandmark();
    void SetKey();
    void UnlockLevelGroup();
    void PlayAnimIdle();
    void ActiveButton();
    void OnAnimHand();
    void UnlockLevel(int level);
    bool active() const { return active_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine ShowmysterRy();
    void Activate();
    bool Due() const;
    bool listening_ = false;
    bool active_ = false;
    bool claimDone_ = false;
};
