/*
 * Runs the advertisement rescue popup through three callbacks registered by its opener: closed by
 * the player, advertisement rewarded, and closed by another popup. Disabling the popup clears all
 * three, so they must be registered again for every showing. The ActionClose methods start
 * GiveUpCheck, which either opens the DontGiveUp popup or waits for the end of the frame and then
 * runs the ending it was given. The WhenCloseByOther methods declare the loss and clear the flag
 * that asked for the rescue.
 */
#include "level/flow/UIAdsNeedMore.h"

#include <map>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/RescuePopup.h"
#include "level/play/GameManage.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(UIAdsNeedMore);

namespace {

void Lose(int type) {
    if (GameManage* level = GameManage::Instance()) level->InitGameLose(type);
}

// Loss type of the broken condition. The first flag set wins: with both isItemFire and isHungry
// set the result is 2, and with none set it is 0.
int BrokenType() { return GameSetting::isItemFire ? 2 : GameSetting::isItemRecebin ? 3 : GameSetting::isHungry ? 4 : 0; }

// A lost level keeps no rescue popup open: a rescue bought there would resume a finished level.
void TakeDownRescues() {
    if (NeedBuyCus* nmc = NeedBuyCus::intance()) nmc->gameObject()->SetActive(false);
    if (NeedBuyTimes* nmt = NeedBuyTimes::intance()) nmt->gameObject()->SetActive(false);
}

}  // namespace

void UIAdsNeedMore::Awake() {
    // A newer popup replaces the older one; the test against this keeps a popup that is already
    // current from destroying itself.
    if (UIAdsNeedMore* previous = Current(); previous && previous != this) engine::Destroy(previous->gameObject());
    if (engine::GameObject* go = RequireChild("Panel/NMC")) NMC = engine::Handle<engine::GameObject>(go);
    if (engine::GameObject* go = RequireChild("Panel/NMT")) NMT = engine::Handle<engine::GameObject>(go);
    if (engine::GameObject* go = RequireChild("Panel/NSC")) NSC = engine::Handle<engine::GameObject>(go);
    btn_close = Require<engine::Button>("Panel/BtnClose");
    btn_watchAds = Require<engine::Button>("Panel/BtnWatch");
}

void UIAdsNeedMore::Start() {
    if (bindingFailed()) return;
    engine::Handle<UIAdsNeedMore> self(this);
    btn_close->onClick.AddListener([self] { if (self) self->OnClose(); });
    btn_watchAds->onClick.AddListener([self] { if (self) self->OnWatch(); });
    ads_location.clear();
}

void UIAdsNeedMore::OnDisable() {
    SceneSingleton::OnDisable();
    // Also releases whatever the callbacks captured, so nothing from one showing can run in the
    // next.
    action_close_by_click = action_watch_ads = action_close_by_other = nullptr;
}

void UIAdsNeedMore::ShowPanel(int which) {
    if (NMC) NMC->SetActive(which == 0);
    if (NMT) NMT->SetActive(which == 1);
    if (NSC) NSC->SetActive(which == 2);
}

void UIAdsNeedMore::SetUI_NMC() { ShowPanel(0); }
void UIAdsNeedMore::SetUI_NMT() { ShowPanel(1); }
void UIAdsNeedMore::SetUI_NSC() { ShowPanel(2); }

void UIAdsNeedMore::RegisterCloseByClick(std::function<void()> action) { action_close_by_click = std::move(action); }
void UIAdsNeedMore::RegisterWatchAdsAction(std::function<void()> action, std::string location) {
    action_watch_ads = std::move(action);
    ads_location = std::move(location);
}
void UIAdsNeedMore::RegisterCloseByOtherAction(std::function<void()> action) { action_close_by_other = std::move(action); }

void UIAdsNeedMore::OnClose() {
    if (action_close_by_click) action_close_by_click();
}

void UIAdsNeedMore::CloseByOther() {
    // Called through a copy: the action may hide the popup, and OnDisable would then clear the
    // member while it is still running.
    if (auto action = action_close_by_other) action();
    HideImmediately();
}

void UIAdsNeedMore::HideImmediately() { gameObject()->SetActive(false); }

void UIAdsNeedMore::OnWatch() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    engine::Handle<UIAdsNeedMore> self(this);
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            UIAdsNeedMore* popup = self.get();
            // A video without a reward leaves the popup open with its callbacks, so the player can
            // watch again or close. A reward that arrives after the popup was hidden gives
            // nothing.
            if (!rewarded || !popup->gameObject()->activeInHierarchy()) return;
            if (auto action = popup->action_watch_ads) action();
            popup->HideImmediately();
        },
        "NeedMore", ads_location);
}

// Takes the ending by value, so it lives in the routine across the waits.
engine::Routine UIAdsNeedMore::GiveUpCheck(std::function<void()> ending) {
    if (RescuePopup::SomethingAtStake()) {
        if (GameManage* level = GameManage::Instance()) DontGiveUp::ValueContent = level->CheckLevelPoint().second;
        if (UIController* ui = UIController::Instance()) ui->InitDontGiveUp();
        co_await engine::WaitUntil([] { return DontGiveUp::Instance() != nullptr; });
        engine::Handle<UIAdsNeedMore> self(this);
        // With something at stake the ending passed in is not run; giving up there goes through
        // CloseByOther and so runs action_close_by_other.
        if (DontGiveUp* keep = DontGiveUp::Instance()) keep->giveUp = [self] { if (self) self->CloseByOther(); };
        co_return;
    }
    // Lets the click handler that started the routine return first; the ending hides the popup,
    // which clears the callback that handler is running.
    co_await engine::EndOfFrame();
    ending();
}

void UIAdsNeedMore::WhenCloseByOther_NMC() {
    TakeDownRescues();
    Lose(1);
    GameSetting::isNeedCus = false;
}

void UIAdsNeedMore::WhenCloseByOther_NMT() {
    TakeDownRescues();
    Lose(1);
    GameSetting::isNeedTimer = false;
}

void UIAdsNeedMore::WhenCloseByOther_NSC() {
    // Unlike the other two endings, the loss type comes from the condition flags instead of being
    // fixed at 1.
    Lose(BrokenType());
    if (GameManage* level = GameManage::Instance()) level->_endGame = true;
    GameSetting::isNeedBoostChance = false;
}

void UIAdsNeedMore::ActionClose_NMC() {
    StartRoutine(GiveUpCheck([this] {
        WhenCloseByOther_NMC();
        HideImmediately();
    }));
}

void UIAdsNeedMore::ActionClose_NMT() {
    StartRoutine(GiveUpCheck([this] {
        WhenCloseByOther_NMT();
        HideImmediately();
    }));
}

// Despite the different letter order, this is the close that runs the NSC ending.
void UIAdsNeedMore::ActionClose_NCS() {
    StartRoutine(GiveUpCheck([this] {
        HideImmediately();
        WhenCloseByOther_NSC();
    }));
}
