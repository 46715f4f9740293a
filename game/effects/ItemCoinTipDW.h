#pragma once
// A customer's tip: a short coin burst where it was earned, then a bubble with the amount that
// wobbles, rises and fades. The level's controller fills the amount, places it and removes it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
class Text;
class SkeletonGraphic;
}  // namespace engine

class ItemCoinTipDW : public engine::Behaviour {
public:
    ItemCoinTipDW() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Text> txtNumCoinTips, txtTips;
    engine::Handle<engine::Image> imgCoin;
    engine::Handle<engine::SkeletonGraphic> animcoinTips;  // may be none
    engine::Handle<engine::GameObject> bupbble;            // may be none

    // Plays the coin burst, the small one for a tip below 2 coins, then the bubble. `isPosMachine`
    // puts both below the seat's table in the restaurants where that seat stands behind it.
    void RunAnimCoinTips(bool isMin, bool isPosMachine);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine RunanimcoinTips(bool isMin, bool isPosMachine);
    void SetDrawOrder(bool isPosMachine);
    void AnimBupble();
    std::string imgCoinPath_, txtNumPath_, txtTipsPath_, animPath_, bubblePath_;
};
