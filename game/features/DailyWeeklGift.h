#pragma once
// One gift panel of the shop's booster tab (type 0 the daily gift, 1 the weekly gift): one random
// row of its table, free for a rewarded advertisement once per cool-down and sold for gems while the
// cool-down runs.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DailyWeeklGift : public engine::Behaviour {
public:
    static constexpr const char* DailyKey = "WATCH_DAILY_GIFT";
    static constexpr const char* WeeklyKey = "WATCH_WEEKLY_GIFT";

    int type = 0;
    engine::Handle<engine::Button> btnBuy, infoBtn;
    engine::Handle<engine::Text> Content, txtPrice;
    engine::Handle<engine::GameObject> objTextFree, objPrice;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    const char* Key() const { return type == 0 ? DailyKey : WeeklyKey; }
    // Row "1"'s price and cool-down (minutes) of this panel's table; 0 without the row.
    int Price() const;
    int CoolDownMinutes() const;
    // Whether the panel is still in its price state after the countdown looked at the clock.
    bool IsPriceState() const { return priceState_; }

    void OnSetUIWatchAdsToFree();
    void OnSetUIPrice();
    void ShowInfo();
    void CountTimeDaily();
    void CountTimeWeekly();
    void BuyGift();
    void WatchAds();
    void RewardAds();
    void OnCheckBuyGem(int gems);
    engine::Routine CreateDataBoxReward();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Template values: "kind" (the type: 0 daily, 1 weekly) and "btnBuy" (the main button's path).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine DelayRewardAds();
    engine::Routine RepeatCountdown();
    void CountDown();
    void Bind(std::function<void()> onClick);

    std::string buyPath_ = "BtnBuy";
    bool bound_ = false;
    bool priceState_ = false;
    bool adInFlight_ = false;
    engine::RoutineHandle countdown_;
};
