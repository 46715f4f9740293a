#pragma once
// The out-of-hearts popup: the time to the next heart and three ways to more hearts: gems (as many
// as they pay for, up to full), one heart for a video (a few a day, with a cool-down) and a pack of
// unlimited-heart minutes.
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class PopupHeart : public SceneSingleton<PopupHeart, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr int Priority = 10;
    static PopupHeart* Instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::Heart; }
    int GetPriority() override { return Priority; }
    void Hide() override;

    void UpdateUI();
    void BuyHeartTypeUser();
    void BuyHeart();
    void WatchAds();
    void RewardAds();
    void BuyPack();
    void OnclickBtnClose();

    // Gems per heart, videos a day, minutes between videos, pack minutes: the game database's values.
    static int HeartPrice();
    static int VideoLimit();
    static int VideoCoolDownMinutes();
    static int PackMinutes();

    int addHeart = 0;
    int index = 0;
    int gem = 0;
    int price = 0;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    engine::Handle<engine::GameObject> imgBlack, BG;
    engine::Handle<engine::Button> btnClose, btnWatchAds, btnBuy, btnOk, btnBuyIAP;
    engine::Handle<engine::Text> txtPriceHeart, txtCommentHeart, txtcountHeart, txtIapHeart, txtCountTime, textheart;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool closing_ = false;
    bool rewarding_ = false;
};
