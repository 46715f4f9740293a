#pragma once
// One reward cell of the first-purchase event, and its flight to the top bar once claimed.
#include <functional>
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ItemRewardIAP2020;

class ItemFirstPurchase : public engine::Behaviour {
public:
    ItemFirstPurchase() { receivesFrameCalls_ = false; }

    REWARD_TYPE Type_Reward = REWARD_TYPE::Coins;
    int Quantity = 0;
    engine::Handle<ItemRewardIAP2020> ItemReward;
    std::string sprImgHear1h = "UI2020/icon_heart_1h";
    float radius = -1.f;
    float duration = 0.35f;

    void SetUp(REWARD_TYPE type, int quantity);
    // Where a reward of `type` lands: the mini top bar's icon while shown, else the map top bar's.
    static engine::Vec3 Target(REWARD_TYPE type);
    // Flies the icon to its target and calls `arrived` there.
    void Fly(std::function<void()> arrived);

    void Awake() override;
    void Start() override;

private:
    void Show();
    bool setUp_ = false;
};
