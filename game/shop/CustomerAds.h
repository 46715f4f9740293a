#pragma once
// A visiting customer on the map offers one random gift for a rewarded video: coins, gems, a
// booster the player has unlocked, or 30 minutes of unlimited hearts. The gift is drawn from
// percentage weights each time the popup opens.
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/EventName.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class CustomerAds : public SceneSingleton<CustomerAds, PopupBase> {
public:
    static CustomerAds* Instance() { return Current(); }
    // Hearts: what no weight below 99 claims.
    static constexpr int HeartGift = 9;
    // Percent weights of the gifts, settings of the game; hearts take what is left up to 99.
    static inline int Per_customerAds_coins = 0, Per_customerAds_gem = 0;
    static inline int Per_customerAds_boost1 = 0, Per_customerAds_boost2 = 0, Per_customerAds_boost3 = 0,
                      Per_customerAds_boost4 = 0, Per_customerAds_boost5 = 0, Per_customerAds_boost6 = 0,
                      Per_customerAds_boost7 = 0, Per_customerAds_boost8 = 0;

    NamePopups GetNamePopup() override { return NamePopups::CustomerAds; }
    int GetPriority() override { return 3; }

    engine::Handle<engine::GameObject> imgBG, imgBlack, BoxReward, GroupCoins, GroupGems, GropBoost, coin, gem;
    engine::Handle<engine::Text> coinNum, gemNum, BoostNum, HeartIntinifi;
    engine::Handle<engine::Button> ButtonClaim, ButtonAds;
    engine::Handle<engine::Image> imgBoost;
    int Type = HeartGift;
    bool AutoClaim = false;
    std::vector<std::pair<REWARD_TYPE, int>> RewardAds;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Hide() override;

    void showVideo();
    void ClaimBtnClick();
    void Show() override;
    void ReHide();
    // The gift of a draw d from 0 to 98, before the unlock test.
    static int GiftOfDraw(int d);
    void RandomType();

private:
    engine::Routine AfterVideo();
    void ShowReward();
    // Grants the gift of `Type` and returns what the reward box shows, if anything.
    std::vector<std::pair<REWARD_TYPE, int>> Grant(bool claimPath);
    void ShowGift();
    bool paid_ = false;
    bool pending_ = false;
};
