/*
 * Drives the login popup from opening to reward. Opening raises the small top bar and loads the
 * reward amounts, and the login button hands over to `SocialPlatformManager`, whose sign-in calls
 * back into `RewardFB` when the first link succeeds. The reward then closes the popup through a
 * timed routine. Two flags in `GameSetting` outlive the popup and guard against repeated clicks,
 * so closing has to go through `HidePopup`, which clears them.
 */
#include "online/UIPopupLoginFB.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SocialNetwork.h"
#include "effects/MapScreens.h"
#include "online/SceneLoading.h"

REGISTER_COMPONENT(UIPopupLoginFB);

void UIPopupLoginFB::Awake() {
    UIPopup::Awake();
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("BG/Gem/Text"));
    txtHeart = engine::Handle<engine::Text>(Require<engine::Text>("BG/Heart/Text"));
    iconGem = engine::Handle<engine::GameObject>(RequireChild("BG/Gem/Icon"));
    iconHeath = engine::Handle<engine::GameObject>(RequireChild("BG/Heart/Icon"));
    btnLogin = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnLogin"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("BG/BtnClose"));
    imgBlackn = imgBlack;
}

void UIPopupLoginFB::OnEnable() {
    SceneSingleton::OnEnable();
    engine::GameObject* backdrop = imgBlackn ? imgBlackn->gameObject() : nullptr;
    GameSetting::CheckScene(gameObject(), backdrop);
    // The flag keeps a second enable from raising the bar again; `HidePopup` clears it and lowers
    // the bar. The map screens show the bar if theirs is up, otherwise the UI controller creates
    // one.
    if (!topbarShown_) {
        topbarShown_ = true;
        if (MapScreens& maps = Required<MapScreens>::Get(); maps.MiniTopbarUp())
            maps.ShowMiniTopbar(false, true, false, false);
        else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, false);
    }
    GameSetting::setAlphaBlack(backdrop, 0.f);
}

void UIPopupLoginFB::Start() {
    // Every opener shows what the first link pays, read fresh from the game database.
    ConnectDBRewards::LoadRewardLoginFB();
    if (txtGem) txtGem->SetText("x" + std::to_string(GameSetting::FB_RewardGem));
    if (txtHeart) txtHeart->SetText("x" + std::to_string(GameSetting::FB_RewardHeart) + " min");
    // A part of the gift the table leaves at nothing is not shown.
    if (iconGem) iconGem->SetActive(GameSetting::FB_RewardGem > 0);
    if (txtGem) txtGem->gameObject()->SetActive(GameSetting::FB_RewardGem > 0);
    if (iconHeath) iconHeath->SetActive(GameSetting::FB_RewardHeart > 0);
    if (txtHeart) txtHeart->gameObject()->SetActive(GameSetting::FB_RewardHeart > 0);
    // The listeners hold a handle and not a plain `this`, so a click that arrives after the popup
    // is destroyed does nothing.
    engine::Handle<UIPopupLoginFB> self(this);
    if (btnLogin) btnLogin->onClick.AddListener([self] { if (self) self->LoginFB(); });
    if (btnClose) btnClose->onClick.AddListener([self] { if (self) self->HidePopup(); });
}

void UIPopupLoginFB::OnDestroy() {
    if (btnLogin) btnLogin->onClick.RemoveAllListeners();
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}

void UIPopupLoginFB::LoginFB() {
    if (GameSetting::isClickConnectFB) return;
    // Raised before the login starts, so a second tap cannot start another. The offline path
    // lowers it at once to let the player try again; otherwise `HidePopup` lowers it.
    GameSetting::isClickConnectFB = true;
    if (!GameConstan::HasInternet()) {
        GameSetting::isClickConnectFB = false;
        if (UIController* ui = UIController::Instance()) {
            if (Required<MapScreens>::Get().MapOpen()) ui->InitNoInternetMap();
            else ui->InitUINoInternetEvent();
        }
        return;
    }
    SocialPlatformManager::LoginByFacebook();
}

void UIPopupLoginFB::HidePopup() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // Without these resets the next popup would ignore its login button, since `LoginFB` returns
    // while the first flag is up.
    GameSetting::isClickConnectFB = false;
    GameSetting::isClickShowPopupFB = false;
    // The bar is lowered only if this popup raised it, and only once even if closing is requested
    // twice.
    if (topbarShown_) {
        topbarShown_ = false;
        Required<MapScreens>::Get().HideMiniTopbar(true);
    }
    // The navigation comes back only when the map's own top bar is up and no level screen covers
    // it.
    if (MapScreens& maps = Required<MapScreens>::Get(); !maps.LevelScreenOpen() && maps.MapTopbarUp())
        EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

void UIPopupLoginFB::ShowRewardLines(bool shown) {
    for (engine::GameObject* object : { iconGem.get(), iconHeath.get() })
        if (object) object->SetActive(shown);
    for (engine::Text* text : { txtGem.get(), txtHeart.get() })
        if (text) text->gameObject()->SetActive(shown);
}

// Pays the amounts that `Start` loaded into `GameSetting`, so the popup has to have started first.
// The key written at the end is the one `SignIn` tests, and it stops a second payment.
void UIPopupLoginFB::RewardFB() {
    ShowRewardLines(false);
    StartRoutine(CloseAfterReward());
    GameConstan::AddGem("LoginFB", TYPE_ECONOMY::EARN, "Reward_LoginFB", GameSetting::FB_RewardGem, true);
    GameConstan::AddInfinityHeart(GameSetting::FB_RewardHeart);
    DataUtils::SetString("RewardLoginFB", "ok");
}

engine::Routine UIPopupLoginFB::CloseAfterReward() {
    // Leaves the player time to see the gift arrive before the popup goes.
    co_await engine::WaitRealtime(2.5f);
    Required<MapScreens>::Get().UpdateMiniTopbar(true, true, false, true);
    ShowRewardLines(true);
    // When a sync choice is pending and the map is open, the scene load is requested before the
    // popup closes.
    if (DataUtils::HasKey("IS_NEED_CHOICE_SYNC") && Required<MapScreens>::Get().MapOpen())
        Required<SceneLoading>::Get().LoadThroughOverlay(2);
    // Closing through `HidePopup` and not `Hide` also clears the click flags and lowers the top
    // bar.
    HidePopup();
}
