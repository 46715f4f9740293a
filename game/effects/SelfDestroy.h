#pragma once
// Components that take their own object away after a fixed time: a timed overlay that can also
// start the level's play, a coin label that vanishes and a bonus label that rises and vanishes.
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

class SelfDestroy : public PopupBase {
public:
    float time = 1;
    bool CheckDestroy = false;  // at the end: hidden (true) or destroyed (false)
    bool startGameplay = false;
    engine::Handle<engine::SkeletonGraphic> skeleton;

    NamePopups GetNamePopup() override { return NamePopups::loadingOut; }

    void Awake() override;
    void OnEnable() override;
    // "time", "CheckDestroy", "startGameplay"; "skeleton": the path of the skeleton to fade.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine End();
    void Finish();
    std::string skeletonPath_;
};

class ShowCoins : public engine::Behaviour {
public:
    ShowCoins() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Text> txtCoins;
    void OnEnable() override;
};

class BonusController : public engine::Behaviour {
public:
    BonusController() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Text> textCoin;
    void Start() override;
};

// Marks a level-complete object; it does nothing by itself.
class LevelComplete : public engine::Behaviour {
public:
    LevelComplete() { receivesFrameCalls_ = false; }
};
