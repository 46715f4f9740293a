/*
 * Draws one random gift when the popup opens and pays it after a rewarded video or through the
 * claim button. OnEnable resets the state and calls RandomType, which leaves the gift in Type for
 * ShowGift, Grant and the payout routines to read. The video path runs showVideo, AfterVideo and
 * ShowReward, which grants the gift and fills the shared reward box; the claim path animates the
 * popup and pays from its own routine. Both paths set paid_ before paying and stop when it is
 * already set.
 */
#include "shop/CustomerAds.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/achievementNotice.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(CustomerAds);

namespace {

// One row of the draw table. Weights, levels and amounts are pointers to the live settings, so
// values changed after start-up count from the next draw on. For coins and gems `boost` is only a
// filler: Grant pays them before it would read it.
struct Gift {
    int type;
    int* weight;
    int* unlock;  // the level from which the gift may be drawn; null for none
    BOOST_TYPE boost;
    int* amount;
    REWARD_TYPE shown;
};

// In the order the weights are walked.
const Gift Gifts[] = {
    {0, &CustomerAds::Per_customerAds_coins, nullptr, BOOST_TYPE::BOOST1, &GameSetting::Customerads_coins, REWARD_TYPE::Coins},
    {10, &CustomerAds::Per_customerAds_gem, nullptr, BOOST_TYPE::BOOST1, &GameSetting::Customerads_gems, REWARD_TYPE::Gems},
    {1, &CustomerAds::Per_customerAds_boost1, &GameSetting::lvUnlockBoost_1, BOOST_TYPE::BOOST1, &GameSetting::Customerads_Boost1,
     REWARD_TYPE::SupperCook},
    {2, &CustomerAds::Per_customerAds_boost2, &GameSetting::lvUnlockBoost_3, BOOST_TYPE::BOOST2, &GameSetting::Customerads_Boost2,
     REWARD_TYPE::SupperCook},
    {3, &CustomerAds::Per_customerAds_boost3, &GameSetting::lvUnlockBoost_2, BOOST_TYPE::BOOST3, &GameSetting::Customerads_Boost3,
     REWARD_TYPE::DoubleCoins},
    {4, &CustomerAds::Per_customerAds_boost4, nullptr, BOOST_TYPE::BOOST4, &GameSetting::Customerads_Boost4, REWARD_TYPE::FastServe},
    {5, &CustomerAds::Per_customerAds_boost5, nullptr, BOOST_TYPE::BOOST5, &GameSetting::Customerads_Boost5, REWARD_TYPE::Patiance},
    {6, &CustomerAds::Per_customerAds_boost6, nullptr, BOOST_TYPE::BOOST6, &GameSetting::Customerads_Boost6, REWARD_TYPE::FastCooking},
    {7, &CustomerAds::Per_customerAds_boost7, nullptr, BOOST_TYPE::BOOST8, &GameSetting::Customerads_Boost7, REWARD_TYPE::NMT},
    {8, &CustomerAds::Per_customerAds_boost8, nullptr, BOOST_TYPE::BOOST7, &GameSetting::Customerads_Boost8, REWARD_TYPE::NMC},
};

// Null means that the type has no row; ShowGift and Grant then fall back to the unlimited-hearts
// gift.
const Gift* Find(int type) {
    for (const Gift& g : Gifts)
        if (g.type == type) return &g;
    return nullptr;
}

// Weights that send every draw to a locked booster would redraw for ever; give up after this many.
constexpr int MaxDraws = 1000;

void MapNoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
}

}  // namespace

void CustomerAds::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgBG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    BoxReward = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward"));
    GroupCoins = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward/GroupCoins"));
    GroupGems = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward/GroupGems"));
    GropBoost = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward/GropBoost"));
    coin = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward/GroupCoins/Icon"));
    gem = engine::Handle<engine::GameObject>(RequireChild("BG/BoxReward/GroupGems/Icon"));
    coinNum = Require<engine::Text>("BG/BoxReward/GroupCoins/Amount");
    gemNum = Require<engine::Text>("BG/BoxReward/GroupGems/Amount");
    BoostNum = Require<engine::Text>("BG/BoxReward/GropBoost/Amount");
    HeartIntinifi = Require<engine::Text>("BG/BoxReward/GropBoost/Minutes");
    imgBoost = Require<engine::Image>("BG/BoxReward/GropBoost/Icon");
    ButtonAds = Require<engine::Button>("BG/ButtonAds");
    ButtonClaim = Require<engine::Button>("BG/ButtonClaim");
    auto* close = Require<engine::Button>("BG/BtnClose");
    // The listeners below dereference the required parts, so a failed binding leaves the popup
    // unwired; OnEnable makes the same test before it uses them.
    if (bindingFailed()) return;
    engine::Handle<CustomerAds> self(this);
    ButtonAds->onClick.AddListener([self] {
        if (self) self->showVideo();
    });
    ButtonClaim->onClick.AddListener([self] {
        if (self) self->ClaimBtnClick();
    });
    close->onClick.AddListener([self] {
        if (!self) return;
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
        self->Hide();
    });
    EventDispatcher::Instance().SetListening<EventName::ShowAchievementNotice>(true, EVENT_HANDLER(ReHide));
}

void CustomerAds::OnEnable() {
    if (bindingFailed()) return;
    // This subscription ends in OnDestroy, not in OnDisable, so the event can bring back a popup
    // that was hidden.
    EventDispatcher::Instance().SetListening<EventName::ShowCustomerAds>(true, EVENT_HANDLER(Show));
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    TakeInstance();
    paid_ = false;
    pending_ = false;
    AutoClaim = false;
    // AfterVideo switches the background off while the reward box shows, so a popup that opens
    // again needs it back.
    imgBG->SetActive(true);
    RandomType();
}

// Unlike the event subscriptions, the shared instance is given up at each disable, and OnEnable
// takes it again.
void CustomerAds::OnDisable() {
    GiveUpInstance();
}

void CustomerAds::OnDestroy() {
    auto& bus = EventDispatcher::Instance();
    bus.SetListening<EventName::ShowAchievementNotice>(false, EVENT_HANDLER(ReHide));
    bus.SetListening<EventName::ShowCustomerAds>(false, EVENT_HANDLER(Show));
    GiveUpInstance();
}

// Only activates the object; the reset and the new draw follow from OnEnable. An event that
// arrives while the popup is open therefore leaves the current gift alone.
void CustomerAds::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void CustomerAds::ReHide() {
    // The notice event also reaches a hidden popup, because its subscription lasts until
    // OnDestroy. Without this test a hidden popup would run Hide again and overwrite the notice
    // count.
    if (!gameObject()->activeInHierarchy()) return;
    Hide();
    achievementNotice::count = 3;
}

void CustomerAds::Hide() {
    // ClaimBtnClick hides one of these icons, and ShowGift switches only the groups around them,
    // so they are restored here for the next opening.
    if (coin) coin->SetActive(true);
    if (gem) gem->SetActive(true);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckShowAchievement();
    PopupBase::Hide();
}

// Adds up the weights in table order and returns the first gift whose running sum exceeds `d`. If
// the first three weights were 30, 20 and 10, then d = 29 would give type 0, d = 30 type 10 and d
// = 55 type 1. A row of weight 0 is never picked for d of 0 or more, and a draw at or above the
// total falls through to HeartGift.
int CustomerAds::GiftOfDraw(int d) {
    int sum = 0;
    for (const Gift& g : Gifts) {
        sum += *g.weight;
        if (sum > d) return g.type;
    }
    return HeartGift;
}

void CustomerAds::RandomType() {
    int gift = HeartGift;
    for (int attempt = 0; attempt < MaxDraws; ++attempt) {
        gift = GiftOfDraw(engine::Random::Range(0, 99));
        const Gift* g = Find(gift);
        // Hearts, gifts without a level and gifts whose level is reached end the loop. With an
        // unlock level of 12, a player at 11 draws again and a player at 12 keeps the gift.
        if (!g || !g->unlock || GameSetting::Num_Levels >= *g->unlock) break;
        // Undoes the locked pick, so running out of attempts leaves hearts and not a booster the
        // player cannot use yet.
        gift = HeartGift;
    }
    Type = gift;
    ShowGift();
    ButtonAds->gameObject()->SetActive(true);
    ButtonClaim->gameObject()->SetActive(false);
}

// Exactly one of the three groups is shown. Hearts have no group of their own: they use the
// booster group, with the minutes label in place of the count.
void CustomerAds::ShowGift() {
    const Gift* g = Find(Type);
    GroupCoins->SetActive(Type == 0);
    GroupGems->SetActive(Type == 10);
    GropBoost->SetActive(Type != 0 && Type != 10);
    if (Type == 0) coinNum->SetText(std::to_string(GameSetting::Customerads_coins));
    if (Type == 10) gemNum->SetText(std::to_string(GameSetting::Customerads_gems));
    const bool hearts = Type == HeartGift;
    HeartIntinifi->gameObject()->SetActive(hearts);
    BoostNum->gameObject()->SetActive(!hearts);
    if (g && !hearts) BoostNum->SetText("x" + std::to_string(*g->amount));
    imgBoost->SetSprite(RewardIconSprite(hearts ? REWARD_TYPE::HeartIntiny : g ? g->shown : REWARD_TYPE::HeartIntiny));
}

// pending_ covers the time between the request and the payout. An unrewarded video clears it so
// the player can try again; after a rewarded one it stays set until the next OnEnable, and paid_
// takes over as the guard once AfterVideo runs.
void CustomerAds::showVideo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A tap while a video is out or its gift is still on the way asks for nothing.
    if (paid_ || pending_) return;
    MaxController* max = MaxController::Instance();
    engine::Handle<CustomerAds> self(this);
    const bool asked = max->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded) self->StartRoutine(self->AfterVideo());
            else self->pending_ = false;
        },
        "CustomerAds", "CustomerAds", MapNoInternet);
    pending_ = asked;
    // This error is for a player who is online but got no video. The offline case is left to the
    // MapNoInternet handler passed above, and nothing is shown over a video already on screen.
    if (!asked && GameConstan::HasInternet() && !max->RewardedOnScreen()) {
        if (UIController* ui = UIController::Instance()) ui->InitRewardedInterError();
    }
}

engine::Routine CustomerAds::AfterVideo() {
    co_await engine::NextFrame();
    // Tested after the one-frame wait, so a claim or a second callback within that frame cannot
    // lead to a second payout.
    if (paid_) co_return;
    paid_ = true;
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    // Only the background goes, not the popup object, as the routine in ShowReward still has to
    // fill the box and call Hide.
    imgBG->SetActive(false);
    ButtonAds->gameObject()->SetActive(false);
    ShowReward();
}

// Pays the gift at once and returns what the reward box should display. Only the video path uses
// the list; ClaimBtnClick drops it, as no box opens there.
std::vector<std::pair<REWARD_TYPE, int>> CustomerAds::Grant(bool claimPath) {
    std::vector<std::pair<REWARD_TYPE, int>> shown;
    const Gift* g = Find(Type);
    if (Type == 0) {
        GameConstan::AddCoin("CustomerAds", TYPE_ECONOMY::EARN, "Reward_CustomerAds", GameSetting::Customerads_coins);
        shown.emplace_back(REWARD_TYPE::Coins, GameSetting::Customerads_coins);
    } else if (Type == 10) {
        GameConstan::AddGem("CustomerAds", TYPE_ECONOMY::EARN, "Reward_CustomerAds", GameSetting::Customerads_gems);
        shown.emplace_back(REWARD_TYPE::Gems, GameSetting::Customerads_gems);
    } else if (Type == HeartGift || !g) {
        // The label, the amount paid and the amount displayed are separate literals, so a change
        // to one has to be made in all three.
        HeartIntinifi->SetText("30'");
        GameConstan::AddInfinityHeart(30);
        shown.emplace_back(REWARD_TYPE::HeartIntiny, 30);
    } else if (Type != 2 || claimPath) {
        // The video's second gift grants nothing; only the claim path pays its booster.
        if (DataManager* data = DataManager::GetInstance())
            data->m_DataCurrency().AddBooster(g->boost, *g->amount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        if (Type != 2) shown.emplace_back(g->shown, *g->amount);
    }
    return shown;
}

void CustomerAds::ShowReward() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The payout happens before the box is awaited; the box only displays it. If the popup goes
    // away during the wait, the display is lost but not what was granted.
    RewardAds = Grant(false);
    // The handle is a parameter and not a capture on purpose: a coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, a temporary that is destroyed
    // at the end of this statement. The handle is tested again after the wait because the popup
    // may be gone by then.
    StartRoutine([](engine::Handle<CustomerAds> self) -> engine::Routine {
        co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
        if (!self) co_return;
        if (BoxReward2020* box = BoxReward2020::Instance())
            for (const auto& [type, value] : self->RewardAds) box->CreateOneItems(type, value, true);
        self->RewardAds.clear();
        self->Hide();
    }(engine::Handle<CustomerAds>(this)));
}

// Both flags are set before the routine starts, so a second tap during the animation returns at
// the guard. Coins and gems blank their label and icon, are paid after 3 seconds and close the
// popup half a second later. Other gifts slide for half a second, shrink to nothing, and are then
// paid through Grant before the popup closes.
void CustomerAds::ClaimBtnClick() {
    if (AutoClaim || paid_) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    AutoClaim = true;
    paid_ = true;
    StartRoutine([](engine::Handle<CustomerAds> self) -> engine::Routine {
        if (self->Type == 0 || self->Type == 10) {
            (self->Type == 0 ? self->coinNum : self->gemNum)->SetText("");
            (self->Type == 0 ? self->coin : self->gem)->SetActive(false);
            co_await engine::Wait(3.f);
            if (!self) co_return;
            const int amount = self->Type == 0 ? GameSetting::Customerads_coins : GameSetting::Customerads_gems;
            if (self->Type == 0) GameConstan::AddCoin("CustomerAds", TYPE_ECONOMY::EARN, "Reward_CustomerAds", amount, true);
            else GameConstan::AddGem("CustomerAds", TYPE_ECONOMY::EARN, "Reward_CustomerAds", amount, true);
            co_await engine::Wait(0.5f);
        } else {
            engine::Tweens::LocalMove(self->GropBoost->transform(), {self->Type == 8 ? 1.f : 0.f, 135.f, 0.f}, 0.5f);
            co_await engine::Wait(0.5f);
            if (!self) co_return;
            self->GropBoost->transform()->SetLocalScale({0.f, 0.f, 0.f});
            self->Grant(true);
        }
        if (self) self->Hide();
    }(engine::Handle<CustomerAds>(this)));
}
