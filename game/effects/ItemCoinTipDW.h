#pragma once
// The coin label of a level: the coin image, the amount and caption texts, and the tip bubble's
// skeleton whose speed the tips tutorial holds still.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
class SkeletonGraphic;
}  // namespace engine

class ItemCoinTipDW : public engine::Behaviour {
public:
    ItemCoinTipDW() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Image> imgCoin;
    engine::Handle<engine::Text> txtNumCoinTips, txtTips;
    engine::Handle<engine::SkeletonGraphic> animcoinTips;  // may be none

    // Plays the bubble: the small one for small tips, the machine's one beside a machine.
    void RunAnimCoinTips(bool small, bool atMachine);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgCoinPath_, txtNumPath_, txtTipsPath_, animPath_;
};
