#pragma once
// The no-ads pack offered inside another popup (daily bonus, daily tasks, food fest, failed level)
// while the player still sees full-screen advertisements and no timed offer runs. Taking it buys
// the no-ads pack; the store's confirmation grants it and tells the host popup.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RewardListManager;

class UIAttach_NoAds : public engine::Behaviour {
public:
    engine::Handle<RewardListManager> rerward_list_manager;
    engine::Handle<engine::Button> btn_buy_iap;
    engine::Handle<engine::Text> txt_price, txt_sale_off;

    void Buy();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool waitingPrices_ = false;
};
