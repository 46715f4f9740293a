#pragma once
// Three in-level booster slots shown as locked, usable, buyable or counted.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "core/play/ModelBooster.h"

class UIBoostHandle : public engine::Behaviour {
public:
    UIBoostHandle() { receivesFrameCalls_ = false; }

    ModelBooster modelItemNoFire, modelItemTimer, modelItemPrice;
    std::string spriteCheck;

    static void OnShowLockItem(ModelBooster& slot);
    static void OnShowUseItem(ModelBooster& slot);
    static void OnShowBuyItem(ModelBooster& slot);
    // The count is the booster's stored stock; boosters other than the three change nothing more.
    static void OnShowUnUseItem(ModelBooster& slot, BOOST_TYPE type);
    void onClickUseNoFireItem() {}
    void onClickTimerItem() {}
    void onClickPriceItem() {}

    void Awake() override;
    // "modelItemNoFire", "modelItemTimer", "modelItemPrice": slot paths; "spriteCheck": a sprite.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string paths_[3];
};

// Data the level templates carry on their items; they act on nothing themselves.
class UIItemClick : public engine::Behaviour {
public:
    UIItemClick() { receivesFrameCalls_ = false; }
    int statusObject = 0;
    bool isLeft = false;
    float timeDelta = 0, timeHold = 0;
    bool isHold = false, isCompleteEventHold = false, isCompleteEventRelease = false;
};

class ResourceGamePlayHandle : public engine::Behaviour {
public:
    ResourceGamePlayHandle() { receivesFrameCalls_ = false; }
    std::string spriteNoRecycle, spriteNoBurn, spriteNoCusLeave;
    bool Configure(const engine::Json& props, std::string& error) override;
};
