/*
 * Runs the full shop popup: it binds the template's parts on waking, fits the panel on each
 * enable, switches between three pages and decides on closing which screen comes back. Tab changes
 * pass through ChooseTab, whether a button or OnShowShop asked for them. The close button starts
 * invisible and refuses presses until ShowbtnClose has run, started by the top bar's event or
 * directly when there is no top bar. Close consults flags that other screens leave in GameSetting
 * and FirstPurchaseController, so the order of its checks decides which screen wins.
 */
#include "shop/ShopController.h"
#include "core/play/LevelGate.h"
#include "core/tutorial/TutorialGate.h"
#include "core/util/Required.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "core/util/UIUtils.h"
#include "data/database/ConnectDB.h"
#include "data/database/ConnectDBShop.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/DailyBonus.h"
#include "features/DailyTaskController.h"
#include "features/PopupHeart.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "shop/FirstPurchaseController.h"
#include "shop/ItemShopBoost.h"
#include "shop/LoadingIAP.h"
#include "shop/ShopViewLookup.h"
#include "shop/UpgradePopupState.h"

REGISTER_COMPONENT(ShopController);

namespace {

// Keeps timeCount as text between runs; Start writes it only when it is absent or cannot be
// parsed.
constexpr const char* CountDownKey = "COUNT_DOWN_TIMER_1";

// Takes a pointer to the sound's method so that callers need no null check: without an audio
// manager the sound is skipped.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// The screens over which the map's navigation stays away and the shop's return chain holds back.
bool MapScreenOpen() {
    // A live instance of the heart or daily task popup counts as open. HideShop and Close both ask
    // here, so they agree on whether the map is really in front.
    return Required<UpgradePopupState>::Get().ConvertCoinToGemOpen() || PopupHeart::Instance() || DailyTaskController::intance();
}

// The selected button stops being tappable, so tapping the current tab cannot run ChooseTab again.
// The unselected sprite is a parameter because the gem button has a differently named one.
void SetTab(engine::GameObject* button, engine::Text* label, bool selected, const char* unselectedSprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->SetSprite(selected ? "IAPSprite/Ui_boost_button_select" : std::string("IAPSprite/") + unselectedSprite);
    if (auto* tap = button->GetComponent<engine::Button>()) tap->interactable = !selected;
    if (label) label->SetColor(selected ? UIUtils::HexToColor("B86D37") : UIUtils::HexToColor("FFFFFF"));
}

}  // namespace

void ShopController::Awake() {
    TakeInstance();
    imgBG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    btnBundles = engine::Handle<engine::GameObject>(RequireChild("BG/Menu/BtnBundles"));
    btnGem = engine::Handle<engine::GameObject>(RequireChild("BG/Menu/BtnGem"));
    btnBoost = engine::Handle<engine::GameObject>(RequireChild("BG/Menu/BtnBoost"));
    txtTabBundles = engine::Handle<engine::Text>(Require<engine::Text>("BG/Menu/BtnBundles/Label"));
    txtTabGem = engine::Handle<engine::Text>(Require<engine::Text>("BG/Menu/BtnGem/Label"));
    txtTabBoost = engine::Handle<engine::Text>(Require<engine::Text>("BG/Menu/BtnBoost/Label"));
    Notice = engine::Handle<engine::GameObject>(RequireChild("BG/Menu/BtnBoost/Notice"));
    tabBundles = engine::Handle<engine::GameObject>(RequireChild("BG/TabBundles"));
    tabGem = engine::Handle<engine::GameObject>(RequireChild("BG/TabGem"));
    tabBoost = engine::Handle<engine::GameObject>(RequireChild("BG/TabBoost"));
    contentbundle = engine::Handle<engine::GameObject>(RequireChild("BG/TabBundles/Content"));
    contentGem = engine::Handle<engine::GameObject>(RequireChild("BG/TabGem/Content"));
    contentBoost = engine::Handle<engine::GameObject>(RequireChild("BG/TabBoost/Content"));
    bundle5 = engine::Handle<engine::GameObject>(RequireChild("BG/TabBundles/Content/Bundle5"));
    tabgem4 = engine::Handle<engine::GameObject>(RequireChild("BG/TabGem/Content/Gem4"));
    WeeklyGift = engine::Handle<engine::GameObject>(RequireChild("BG/TabBoost/Content/WeeklyGift"));
    DailyGift = engine::Handle<engine::GameObject>(RequireChild("BG/TabBoost/Content/DailyGift"));
    btnDailyGift = engine::Handle<engine::GameObject>(RequireChild("BG/TabBoost/Content/DailyGift/BtnDaily"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("BG/BtnClose"));
    loadingIAP = engine::Handle<LoadingIAP>(Require<LoadingIAP>("BG/LoadingIAP"));
    objMenu = engine::Handle<engine::GameObject>(RequireChild("BG/Menu"));
    btnMore = shopview::OptionalObject(transform(), "BG/TabGem/BtnMore");
    bgMore = shopview::OptionalObject(transform(), "BG/TabGem/BgMore");
    bgGem4 = shopview::OptionalObject(transform(), "BG/TabGem/BgGem4");
    auto* close = Require<engine::Button>("BG/BtnClose");
    // The lines below use the bound handles without null checks, so a missing required part must
    // end the setup here. listening_ then stays false and OnDestroy has no listener to remove.
    if (bindingFailed()) return;
    itemShopBoost.clear();
    for (ItemShopBoost* item : tabBoost->GetComponentsInChildren<ItemShopBoost>(true)) itemShopBoost.emplace_back(item);
    // The callbacks hold a handle and test it when they run, so a click that arrives after the
    // shop is gone does nothing.
    engine::Handle<ShopController> self(this);
    close->onClick.AddListener([self] {
        if (self && self->closeShown_) self->Close();
    });
    EventDispatcher::Instance().AddListener<EventName::animShowbtncloseShop>(EVENT_HANDLER(ShowbtnClose));
    // Remembers that the listener was really added, so that OnDestroy removes it only in that
    // case.
    listening_ = true;
    // Scale zero keeps the button out of sight until ShowbtnClose grows it; closeShown_ separately
    // blocks the press until then.
    btnClose->transform()->SetLocalScale({0, 0, 0});
    auto bind = [self](engine::GameObject* go, void (ShopController::*handler)()) {
        if (auto* button = go->GetComponent<engine::Button>())
            button->onClick.AddListener([self, handler] {
                if (ShopController* shop = self.get()) (shop->*handler)();
            });
    };
    bind(btnBundles.get(), &ShopController::OnClickBtnBundles);
    bind(btnGem.get(), &ShopController::OnClickBtnGem);
    bind(btnBoost.get(), &ShopController::OnClickBtnBoost);
}

void ShopController::Start() {
    engine::DateTime stored;
    // A stored end time is kept even when it has already passed, since only a missing or
    // unreadable value starts a new countdown. The new one runs 75 hours: first opened on Monday
    // at 09:00, it ends on Thursday at 12:00.
    if (engine::Prefs::HasKey(CountDownKey) &&
        GameSetting::TryParseExactFormat(engine::Prefs::GetString(CountDownKey), stored)) {
        timeCount = stored;
    } else {
        timeCount = engine::Clock::Now().AddHours(75);
        engine::Prefs::SetString(CountDownKey, GameSetting::ConvertTimeToString(timeCount));
    }
    // Cleared for this opening; Close goes on to the IAP ads check only if the flag is still false
    // by then.
    GameSetting::isShowIapAds = false;
}

void ShopController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    if (GameSetting::isSceneIPAD) ShowTabletLayout();
    // The fit is worked out on each enable and set as an absolute scale, so reopening never
    // shrinks the panel twice.
    const float fit = PanelFit();
    imgBG->transform()->SetLocalScale({fit, fit, 1});
    ShowShopPopup();
    // Must follow ShowShopPopup, which activates the backdrop: it ends up active but starts fully
    // transparent.
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    CheckShowNotice();
    // With IAP_New at 1 the fifth bundle appears and the Gem4 tile goes away. With another value
    // the bundle is hidden, while the tile is left in whatever state it had.
    if (bundle5) bundle5->SetActive(ConnectDB::tableGameConfig.IAP_New == 1);
    if (tabgem4 && ConnectDB::tableGameConfig.IAP_New == 1) tabgem4->SetActive(false);
    MyFirebaseTracking::TrackShowPopup("ShopFull", STATE_POPUP::OPEN);
}

void ShopController::OnDisable() { SceneSingleton::OnDisable(); }

void ShopController::OnDestroy() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::animShowbtncloseShop>(EVENT_HANDLER(ShowbtnClose));
    listening_ = false;
    MyFirebaseTracking::TrackShowPopup("ShopFull", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void ShopController::ShowLoadingIAP(bool shown) {
    if (!loadingIAP) return;
    engine::GameObject* bar = loadingIAP->gameObject();
    // Showing it again restarts its clocks, so a second purchase gets its full wait.
    if (shown) bar->SetActive(false);
    bar->SetActive(shown);
}

void ShopController::ShowShopPopup() {
    // The navigation belongs to the map, so nothing is asked to hide during play.
    if (GameSetting::STATUSGAME != STATUSGAME::SceneGamePlay) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    imgBlack->SetActive(true);
    MiniTopbar* mini = MiniTopbar::Instance();
    // An existing top bar is reused except in the decorate scene; otherwise UIController is asked
    // to set one up with the same four arguments.
    if (mini && GameSetting::STATUSGAME != STATUSGAME::SceneDecorate) mini->onShow(true, true, true, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, true, false);
    // Without a top bar to announce its entrance, nothing would ever reveal the close button.
    if (!MiniTopbar::Instance()) ShowbtnClose(0.f);
}

// The routine receives the handle and the delay as parameters, not captures. A coroutine copies
// its parameters into its own frame, while captures would live in the temporary lambda, which is
// gone after the first wait.
void ShopController::ShowbtnClose(float delay) {
    StartRoutine([](engine::Handle<ShopController> self, float wait) -> engine::Routine {
        co_await engine::Wait(wait);
        // The shop can be destroyed during a wait, so the handle is tested again after each one
        // before a member is touched.
        if (!self) co_return;
        engine::Transform* close = self->btnClose->transform();
        engine::Tweens::Scale(close, 1.1f, 0.1f).SetTarget(self->btnClose.get());
        co_await engine::Wait(0.1f);
        if (!self) co_return;
        engine::Tweens::Scale(close, 1.f, 0.1f).SetTarget(self->btnClose.get());
        // Presses count from here, while the button is still settling from 1.1 back to 1. With a
        // delay of 0.5 seconds it accepts a press at about 0.6 and reaches its final size at about
        // 0.7.
        self->closeShown_ = true;
    }(engine::Handle<ShopController>(this), delay));
}

void ShopController::OnShowShop(GameSupport::TAB_IAP tabIAP) {
    switch (tabIAP) {
        case GameSupport::TAB_IAP::BUNDLES: OnClickBtnBundles(); break;
        case GameSupport::TAB_IAP::GEM: OnClickBtnGem(); break;
        // Opened on the boosters by another screen, the gifts lesson waits for the player's own tap.
        case GameSupport::TAB_IAP::BOOST: ChooseTab(GameSupport::TAB_IAP::BOOST); break;
        default: break;
    }
}

void ShopController::ChooseTab(GameSupport::TAB_IAP tabIAP) {
    // OnShowShop can arrive here on a shop whose binding failed, and the pages below are used
    // unchecked.
    if (bindingFailed()) return;
    Play(&AudioManage::PlayButtonNormalClick);
    Play(&AudioManage::PlayButtonClick);
    if (tabIAP != GameSupport::TAB_IAP::BOOST) {
        // The tiles about to show read the spending type's keys and contents.
        ConnectDBShop::LoadKeyIAP();
        ConnectDBShop::LoadDataShopTyPe();
    }
    tab = tabIAP;
    // Comparing all three pages with the same value turns the old page off and the new one on
    // without having to know which was open.
    tabBundles->SetActive(tabIAP == GameSupport::TAB_IAP::BUNDLES);
    tabGem->SetActive(tabIAP == GameSupport::TAB_IAP::GEM);
    tabBoost->SetActive(tabIAP == GameSupport::TAB_IAP::BOOST);
    // Each tab shows its own button selected; the others stay tappable, so no page keeps the
    // player from the rest of the shop.
    SetTab(btnBundles.get(), txtTabBundles.get(), tabIAP == GameSupport::TAB_IAP::BUNDLES, "Ui_boost_button_unselect");
    SetTab(btnBoost.get(), txtTabBoost.get(), tabIAP == GameSupport::TAB_IAP::BOOST, "Ui_boost_button_unselect");
    SetTab(btnGem.get(), txtTabGem.get(), tabIAP == GameSupport::TAB_IAP::GEM, "Ui_boost_button_unselect_rectangle");
}

void ShopController::OnClickBtnBundles() { ChooseTab(GameSupport::TAB_IAP::BUNDLES); }

void ShopController::OnClickBtnGem() { ChooseTab(GameSupport::TAB_IAP::GEM); }

void ShopController::OnClickBtnBoost() {
    // The page is shown before the lesson's conditions are tested, so each return below skips only
    // the lesson.
    ChooseTab(GameSupport::TAB_IAP::BOOST);
    // Level 24 of world 1 returns here and level 25 goes on, which matches the limit in
    // CheckShowNotice.
    if (GameData::OnGetLevel(1) < 25 || GameSettingTutorial::HasTutorial("TUTORIAL_DAILY_GIFT")) return;
    if (!Required<TutorialGate>::Get().CanStart(TypeMoreTutorial::TutorialDailyWeeklyGift)) return;
    // The lesson needs an object to live under: the map's holder when a map exists, otherwise the
    // one the level supplies.
    engine::GameObject* host = nullptr;
    if (UIMapHandle* map = UIMapHandle::Instance()) host = map->ObjectTut.get();
    else host = Required<LevelGate>::Get().TutorialHost();
    // Nothing is marked as learnt on this path, so a later tap on the tab tries again.
    if (!host) {
        engine::Log::Info("ShopController: no tutorial holder in this scene; the gifts tutorial waits");
        return;
    }
    Required<TutorialGate>::Get().Start(TypeMoreTutorial::TutorialDailyWeeklyGift, host);
}

// On a wide phone the screen is shorter than the panel: the small top bar would cover the tabs
// and the close button, so the panel shrinks to leave the bar's band free above and below it.
float ShopController::PanelFit() const {
    // With a root 1000 high and a panel 1200 high, the room is 1000 - 200 = 800 and the scale 800
    // / 1200, about 0.67. With a root 1600 high the ratio would be about 1.17, and the cap keeps
    // it at 1, so the panel is never enlarged.
    engine::RectTransform* root = gameObject()->rectTransform();
    engine::RectTransform* panel = imgBG->rectTransform();
    if (!root || !panel) return 1.f;
    constexpr float topBarBand = 100.f;
    const float room = root->rect().height - 2.f * topBarBand;
    const float height = panel->rect().height;
    // Sizes of zero or less give full scale, which avoids a division by zero and a negative scale
    // that would flip the panel.
    if (room <= 0.f || height <= 0.f) return 1.f;
    return std::min(1.f, room / height);
}

// Runs on each enable on a tablet. The positions and scales are absolute values, so repeating them
// changes nothing further.
void ShopController::ShowTabletLayout() {
    objMenu->transform()->SetLocalPosition({0.f, 250.f, 0.f});
    // The bundles page is scaled as a whole, while the gem and booster pages scale only their
    // content. The gem page's extra button and backgrounds therefore keep their own size.
    for (engine::GameObject* page : {contentGem.get(), tabBundles.get(), contentBoost.get()})
        page->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    if (bgMore) bgMore->SetActive(true);
    if (bgGem4) bgGem4->SetActive(false);
    if (btnMore && bgMore) {
        // The parent changes first because the local position set next is measured from the new
        // parent.
        btnMore->transform()->SetParent(bgMore->transform(), false);
        btnMore->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    }
}

void ShopController::CheckShowNotice() {
    if (!Notice) return;
    Notice->SetActive(false);
    // Early means world 1 up to level 24; in another world the badge depends only on the gifts.
    const bool early = GameSetting::IDWorldMap == 1 && GameData::OnGetLevel(1) <= 24;
    // A missing key means that gift has not been taken. With only WATCH_DAILY_GIFT stored the sum
    // is 0 + 1, so the badge shows 1.
    const int waiting = (engine::Prefs::HasKey("WATCH_DAILY_GIFT") ? 0 : 1) + (engine::Prefs::HasKey("WATCH_WEEKLY_GIFT") ? 0 : 1);
    Notice->SetActive(!early && waiting > 0);
    // The badge counts the free gifts waiting on the boosters page.
    if (engine::Transform* count = Notice->transform()->Find("Count"))
        if (auto* label = count->gameObject()->GetComponent<engine::Text>()) label->SetText(std::to_string(waiting));
}

// Puts the shop away without reopening anything; the chain of returning screens belongs to Close.
void ShopController::HideShop() {
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
    // The navigation comes back only when the map is there and no other screen covers it.
    if (UIMapHandle::Instance() && !MapScreenOpen()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    tabGem->SetActive(false);
    tabBoost->SetActive(false);
    EventDispatcher::Instance().Dispatch<EventName::UpdateBoostGameLost>();
    PopupBase::Hide();
}

void ShopController::Close() {
    // The daily bonus panel held by the shop is paying its day; the shop waits for it.
    if (DailyBonus* panel = DailyBonus::Instance(); panel && panel->collect) return;
    // Stops a second press from running the return chain twice while the popup is leaving. It is
    // set only after the daily bonus test, so a close refused there can be tried again.
    if (closing_) return;
    closing_ = true;
    GameSetting::CheckCurrentDay();
    Play(&AudioManage::PlayButtonClose);
    // The shop leaves before another screen is opened. The code below still reads isUpgrade, so
    // this object must outlive the call.
    HideShop();
    // Sent here from the booster information for want of gems: it comes back for that booster.
    if (GameSetting::isShowPopupBoost != 0) {
        // The number is copied before the flag is cleared, so the booster's screen opens once and
        // the next close does not repeat it.
        const int booster = GameSetting::isShowPopupBoost;
        GameSetting::isShowPopupBoost = 0;
        Required<LevelGate>::Get().ShowBoosterInfo(booster);
    }
    LevelGate& level = Required<LevelGate>::Get();
    // At most one of these screens opens per close, and a flag further down stays set. With
    // isNeedCus and isNeedTimer both true, the customers screen opens now and the time screen
    // waits for another close.
    if (GameSetting::isNeedCus) {
        GameSetting::isNeedCus = false;
        level.ShowNeedMoreCustomers();
    } else if (GameSetting::isNeedTimer) {
        GameSetting::isNeedTimer = false;
        level.ShowNeedMoreTime();
    } else if (GameSetting::isNeedBoostChance) {
        GameSetting::isNeedBoostChance = false;
        level.ShowChance(static_cast<int>(GameSupport::LEVEL_TYPE::NONE));
    } else if (isUpgrade) {
        isUpgrade = false;
        if (UIController* ui = UIController::Instance()) ui->OnShowUpgrade();
    }
    UIController* ui = UIController::Instance();
    UIMapHandle* map = UIMapHandle::Instance();
    // Away from the map, over another map screen or after a booster purchase the chain ends in
    // this branch, so the first-purchase and ads offers below appear only over a bare map.
    if (GameSetting::isBuyBosster || !map || MapScreenOpen()) {
        if (GameSetting::isBuyBosster) {
            GameSetting::isBuyBosster = false;
            if (ui) ui->InitLevelScreen(0);
        }
        if (map && !Required<UpgradePopupState>::Get().UpgradeOpen()) map->CheckShowAchievement();
        // isGameLose is only read here, not cleared, unlike the request flags above.
        if (GameSetting::isGameLose) level.ShowGameLose();
        return;
    }
    // The first-purchase offer stepped aside for the shop its Go opened; it comes back.
    if (FirstPurchaseController::userInteract) {
        // Cleared before the offer returns, so it comes back once for each time it stepped aside.
        // A hidden offer is shown again; if it no longer exists, a new one is requested.
        FirstPurchaseController::userInteract = false;
        if (FirstPurchaseController* offer = FirstPurchaseController::Instance.get()) {
            offer->gameObject()->SetActive(true);
            if (offer->Main) offer->Main->SetActive(true);
        } else if (ui) {
            ui->InitFirstPurchaseEvent();
        }
        return;
    }
    engine::DateTime day;
    // Only whether the stored day parses matters here, not its value. A missing key counts as
    // readable, while a key with unreadable text holds the ads check back.
    const bool readable = !engine::Prefs::HasKey("DAY_IAPADS_1") ||
                          GameSetting::TryParseExactFormat(engine::Prefs::GetString("DAY_IAPADS_1"), day);
    if (!GameSetting::isShowIapAds && readable && ui) ui->CheckAndInit_IAPAds(false);
}
