/*
 * Drives the buttons around the map: finds them by path, wires their clicks, decides which are
 * visible, and slides them away and back. Awake binds the objects and handlers; OnEnable then sets
 * visibility, records resting positions and starts the repeating timers. Clicks lead to an event
 * on EventDispatcher or a popup from UIController, while incoming events such as HideNavi,
 * ShowNavi and ActiveDecorate move the groups or switch decoration mode. The menu list and the
 * sliding share clickMenu and menuBackWithNavi_, which decide whether the list returns along with
 * the other buttons.
 */
#include "map/ButtonMap.h"

#include <algorithm>
#include <tuple>

#include "map/DownloadBundleMap.h"
#include "core/util/Required.h"
#include "online/SceneLoading.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/PopupRegistry.h"
#include "core/util/Required.h"
#include "engine/l10n/Localization.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/database/IAPStarterKit.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DailyTaskNotice.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/ButtonMapSupport.h"
#include "map/MapHooks.h"
#include "map/PichZoom.h"
#include "map/UIMapHandle.h"
#include "online/AIHelpServiceManager.h"
#include "online/APIServerManager.h"
#include "online/EventManager.h"
#include "effects/TipText.h"

REGISTER_COMPONENT(ButtonMap);

using namespace buttonmap;

namespace {

// A daily task's score changes below the map, in the stores; the loaded buttons re-check the badge.
const bool registered = (DailyTaskNotice::OnScoreChanged =
                             [] {
                                 // The instance is looked up when the score changes, not when the
                                 // hook is set, because the hook is installed during static
                                 // initialisation, before a ButtonMap exists.
                                 if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
                             },
                         true);

// With no payload an instantiation is a plain function taking nothing, which is why BindButtons
// can pass its address as a click action.
template <EventName E, class... A>
void Send(A&&... payload) {
    EventDispatcher::Instance().Dispatch<E>(std::forward<A>(payload)...);
}

UIController* UI() { return UIController::Instance(); }

}  // namespace

namespace buttonmap {

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The result stays within 1 to 90 whatever is stored: 0 reads as 1 and 120 reads as 90.
int WorldOneLevel() { return std::clamp(GameData::OnGetLevel(1), 1, 90); }

// The level counts only while world 1 is showing. For a gate at level 12, world 1 is closed at
// level 11 and open at 12, and any other world is open regardless.
bool GateOpenInWorldOne(int level) { return GameSetting::IDWorldMap != 1 || WorldOneLevel() >= level; }

bool Downloading() { return DownloadBundleMap::Instance() != nullptr; }

bool DecorationScene() { return GameSetting::STATUSGAME == STATUSGAME::SceneDecorate; }

void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

}  // namespace buttonmap

// ---- creation ----

void ButtonMap::Awake() {
    // The handles have to be found first: BindButtons skips a button whose handle is still empty,
    // which would leave it without a click handler.
    BindObjects();
    CancelInvoke();
    Listen(true);
    BindButtons();
    isClick = false;
    UpdateGemLabel();
}

void ButtonMap::BindObjects() {
    // BtnMenu and BtnWatchAds each appear twice because two handles point at the same object.
    // Hiding through one handle therefore also hides what the other one names.
    const std::pair<const char*, engine::Handle<engine::GameObject>*> objects[] = {
        {"LstBtnLeft", &lstbtnLeft},
        {"LstBtnLeft/BtnSetting", &btnSetting},
        {"LstBtnLeft/BtnSetting/NotiAihelp", &imgNotiAihelp},
        {"LstBtnLeft/BtnMail", &btnMail},
        {"LstBtnLeft/BtnMail/NumMail", &objectNummail},
        {"LstBtnLeft/BtnMenu", &btnMenu},
        {"LstBtnLeft/BtnMenu", &groupMenu},
        {"LstBtnLeft/BtnMenu/Badge", &imgNoticebtnMenu},
        {"LstBtnLeft/BtnResort", &btnResort},
        {"LstBtnLeft/BtnMission", &btnMission},
        {"LstBtnLeft/BtnBackMap", &btnBackMap},
        {"LstBtnLeft/Blur", &Blur},
        {"LstBtnLeft/Group", &Group},
        {"LstBtnLeft/Group/BtnSpin", &btnSpin},
        {"LstBtnLeft/Group/BtnSpin/Notice", &obNoticeSpin},
        {"LstBtnLeft/Group/BtnAchievement", &btnAchievement},
        {"LstBtnLeft/Group/BtnAchievement/Notice", &imgNoticeAchie},
        {"LstBtnLeft/Group/BtnBackpack", &btnBackpack},
        {"LstBtnLeft/Group/BtnSocial", &btnSocial},
        {"LstBtnLeft/Group/BtnSocial/Loggined", &imgLoggined},
        {"LstBtnLeft/Group/BtnDailyTask", &btnDailyTask},
        {"LstBtnLeft/Group/BtnDailyTask/Notice", &objNoticeDailyTask},
        {"LstBtnRight", &lstbtnRight},
        {"LstBtnRight/BtnShop", &btnShop},
        {"LstBtnRight/BtnWorld", &btnMap},
        {"LstBtnRight/GroupSTK", &GroupSTK},
        {"LstBtnRight/GroupSTK/BtnStarterKit", &btnStarterKit},
        {"LstBtnRight/GroupSTK/BtnStarterKit/Icon", &imgIconStarterKit},
        {"LstBtnRight/GroupFPE", &GroupFPE},
        {"LstBtnRight/GroupFPE/BtnFPE", &btnFPE},
        {"LstBtnRight/GroupFPE/BtnFPE/Icon", &imgIconFPE},
        {"LstBtnRight/GroupFPE/BtnFPE/Bonus", &imgBonusFPE},
        {"LstBtnRight/BtnGreatDeal", &objGreatDeal},
        {"LstBtnRight/BtnGreatDeal/Notice", &noticeGreartDeal},
        {"LstBtnRight/BtnPiggyBank", &btnPiggyBank},
        {"LstBtnEvent/BtnEvent", &btnEvent},
        {"LstBtnEvent/IconFoodFest", &iconFoodFest},
        {"LstBtnEvent/IconFoodFest/BtnFoodFest", &btnFoodFest},
        {"LstBtnEvent/IconFoodFest/BtnFoodFest/Notice", &NoticeFF},
        {"LstBtnEvent/GroupSSP", &GroupSSP},
        {"LstBtnEvent/GroupSSP/BtnSSP", &btnSSP},
        {"LstBtnEvent/GroupSSP/BtnSSP/Notice", &imgIconNoticeSSP},
        {"LstBtnEvent/BtnEventRacing", &btnEventRacing},
        {"LstBtnEvent/GroupEX", &GroupEX},
        {"LstBtnEvent/GroupEX/BtnExChange", &btnExChange},
        {"LstBtnEvent/BtnWatchAds", &btnWatchAds},
        {"LstBtnEvent/BtnWatchAds", &objWatchAds},
        {"LstBtnEvent/BtnWatchAds/Notice", &noticeWatchAds},
        {"LstBtnBottom/BtnPullPin", &btnPullPill},
        {"LstBtnBottom/BtnPullPin/Notice", &noticePullPin},
        {"ViewPos", &viewPos},
        {"RangeEffectShop", &rangeEffectbtnShop},
    };
    // A path missing from the layout leaves its handle as it was, so a layout may omit a button;
    // code using these handles has to test them first.
    for (auto [path, target] : objects)
        if (engine::Transform* t = transform()->Find(path)) *target = engine::Handle<engine::GameObject>(t->gameObject());

    const std::pair<const char*, engine::Handle<engine::Text>*> labels[] = {
        {"LstBtnLeft/BtnMail/NumMail/Count", &txtNumMail},
        {"LstBtnLeft/Group/BtnSpin/Label", &textSpine},
        {"LstBtnEvent/IconFoodFest/BtnFoodFest/TimeBg/Time", &txtTimeFoodfest},
        {"LstBtnEvent/GroupSSP/BtnSSP/TimeBg/Time", &txtTimeSSP},
        {"LstBtnEvent/BtnEventRacing/TimeBg/Time", &txtTimeRacing},
        {"LstBtnEvent/GroupEX/BtnExChange/TimeBg/Time", &txtTimeExChange},
        {"LstBtnEvent/BtnEvent/TimeBg/Time", &txtTimeEvent},
        {"LstBtnEvent/BtnWatchAds/TimeBg/Time", &txtTimeWatchAds},
        {"LstBtnRight/BtnGreatDeal/Sale", &txtSaleGreatDeal},
        {"LstBtnRight/BtnGreatDeal/TimeBg/Time", &txtTimeGreatDeal},
        {"LstBtnRight/BtnPiggyBank/TimeBg/Time", &txtTimePiggy},
        {"LstBtnRight/BtnPiggyBank/Gem", &txtGemPiggy},
    };
    for (auto [path, target] : labels)
        if (engine::Transform* t = transform()->Find(path))
            *target = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());

    if (engine::Transform* t = transform()->Find("LstBtnEvent/GroupSSP/BtnSSP/Anim"))
        animButtonSeasonpass = engine::Handle<engine::SkeletonGraphic>(t->gameObject()->GetComponent<engine::SkeletonGraphic>());

    const std::pair<const char*, std::vector<engine::Handle<engine::GameObject>>*> groups[] = {
        {"groupbtnShowLeftToRight", &groupbtnShowLeftToRight},
        {"GroupbtnShowRightToLeft", &GroupbtnShowRightToLeft},
        {"groupbtnShowDownToUp", &groupbtnShowDownToUp},
        {"groupbtnShowUpToDown", &groupbtnShowUpToDown}};
    // The order of each list matters, because RecordGroupPositions and SlideGroups pair members
    // with their resting positions by index.
    for (auto [name, target] : groups)
        if (gameObject()->HasList(name)) *target = gameObject()->List(name);
}

void ButtonMap::BindButtons() {
    engine::Handle<ButtonMap> self(this);
    // Ties a click to a member function and does nothing when the object or its Button is missing.
    // The handler keeps a handle to this component, so a click arriving after its destruction is
    // dropped.
    auto bind = [&](const engine::Handle<engine::GameObject>& go, void (ButtonMap::*entry)()) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        // A template can be enabled more than once; a handler is never bound twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, entry] {
            if (ButtonMap* buttons = self.get()) (buttons->*entry)();
        });
    };
    // For buttons whose click only sends an event. A guarded one ignores the tap while a
    // DownloadBundleMap exists or isClick is set, and both are read at the time of the tap. The
    // lambda captures no ButtonMap, which works because isClick is static.
    auto sendOnClick = [&](const engine::Handle<engine::GameObject>& go, void (*send)(), bool guarded) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([send, guarded] {
            if (guarded && (Downloading() || isClick)) return;
            send();
        });
    };
    sendOnClick(btnMap, &Send<EventName::ClickBtnMap>, false);
    sendOnClick(btnShop, &Send<EventName::ClickBtnShop>, true);
    sendOnClick(btnSetting, &Send<EventName::ClickBtnSetting>, false);
    sendOnClick(btnAchievement, &Send<EventName::ClickBtnAchievement>, false);
    sendOnClick(btnBackpack, &Send<EventName::ClickBtnBackpack>, false);
    if (auto* button = btnMail ? btnMail->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            // Connectivity is tested on each tap: offline, the mail event is not sent and the map
            // shows its no-internet screen instead, provided the map handle exists.
            if (GameConstan::HasInternet()) {
                Send<EventName::ClickBtnMail>();
            } else if (UIMapHandle* map = UIMapHandle::Instance()) {
                map->OnInitUINoInternet(false);
            }
        });
    }
    if (auto* button = btnMenu ? btnMenu->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            NormalClick();
            if (Downloading()) return;
            if (ButtonMap* buttons = self.get()) buttons->ShowLstBtn();
        });
    }
    if (auto* button = btnSpin ? btnSpin->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            // Loaded before the event goes out, so that whoever handles it runs after the reward
            // load was requested.
            ConnectDB::LoadSpinWheelReward();
            Send<EventName::ClickBtnSpin>();
        });
    }
    if (auto* button = btnStarterKit ? btnStarterKit->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            if (Downloading()) return;
            GameSetting::is_player_open_iap = true;
            Send<EventName::ClickBtnStarterKit>();
        });
    }
    bind(btnExChange, &ButtonMap::ClickExChange);
    bind(btnSocial, &ButtonMap::clickBtnSocial);
    bind(btnWatchAds, &ButtonMap::ShowVideoAds);
    bind(btnBackMap, &ButtonMap::BackMap);
    bind(btnMission, &ButtonMap::ClickbtnMission);
    bind(btnEvent, &ButtonMap::ClickButtonEvent);
    bind(btnDailyTask, &ButtonMap::ClickBtnDailyTask);
    bind(btnFPE, &ButtonMap::ClickBtnFPE);
    bind(btnSSP, &ButtonMap::clickbtnSSP);
    bind(btnFoodFest, &ButtonMap::OnClickFoodFest);
    bind(btnPiggyBank, &ButtonMap::ClickBtnPiggyBank);
    bind(objGreatDeal, &ButtonMap::OnClickGreatDeal);
    bind(btnPullPill, &ButtonMap::OnClickPullPin);
    bind(btnEventRacing, &ButtonMap::OnCLickEventRacing);
    // Before restaurant 5 opens there is one decoration scene to go to; afterwards the player chooses.
    DataManager* data = DataManager::GetInstance();
    // Evaluated when the buttons are bound, not on each tap, so an unlock that comes later takes
    // effect at the next binding. Without a data manager the single-scene handler is used.
    const bool secondWorldOpen = data && !data->GetDataRes(5).UnlockRes().empty();
    bind(btnResort, secondWorldOpen ? &ButtonMap::ShowChooseDecorate : &ButtonMap::ClickBtnResort);
}

void ButtonMap::Listen(bool on) {
    // Returning when the state already matches keeps a second Listen(true) from registering
    // everything twice, and makes Listen(false) do nothing if listening never began.
    if (listening_ == on) return;
    listening_ = on;
    auto& bus = EventDispatcher::Instance();
    bus.SetListening<EventName::ClickBtnAchievement>(on, EVENT_HANDLER(ClickButton));
    bus.SetListening<EventName::clickbtnMenu>(on, EVENT_HANDLER(HideLstBtn));
    bus.SetListening<EventName::ShowNavi>(on, EVENT_HANDLER(ShowNavi));
    bus.SetListening<EventName::HideNavi>(on, EVENT_HANDLER(HideNavi));
    bus.SetListening<EventName::ActiveDecorate>(on, EVENT_HANDLER(ChangeShowbtn));
    bus.SetListening<EventName::UpdateTextGembtnPiggy>(on, EVENT_HANDLER(UpdateTextGemPiggy));
    engine::Handle<ButtonMap> self(this);
    // Registers a handler that only updates a badge or label from the event's payload. The event
    // cannot be deduced from the arguments, so the calls below spell out badge.operator() with its
    // template arguments. Since the same path serves both values of on, an entry added here is
    // also unregistered by Listen(false).
    auto badge = [&]<EventName E, class P>(const char* name, void (*apply)(ButtonMap&, P)) {
        bus.SetListening<E>(on, EventHandlerFor<E>::Of(this, name, [self, apply](P value) {
            if (ButtonMap* b = self.get()) apply(*b, value);
        }));
    };
    badge.operator()<EventName::ChangeActiveObjectnumMail, bool>("ChangeActiveObjectnumMail", [](ButtonMap& b, bool on) {
        Show(b.objectNummail, on);
        Show(b.imgNoticebtnMenu, on);
    });
    badge.operator()<EventName::ChangeTextNumMail, const std::string&>(
        "ChangeTextNumMail", [](ButtonMap& b, const std::string& text) { SetLabel(b.txtNumMail, text); });
    badge.operator()<EventName::ChangeActiveNoticeMenu, bool>(
        "ChangeActiveNoticeMenu", [](ButtonMap& b, bool on) { Show(b.imgNoticebtnMenu, on); });
    badge.operator()<EventName::ChangeActiveNoticeSpin, bool>(
        "ChangeActiveNoticeSpin", [](ButtonMap& b, bool on) { Show(b.obNoticeSpin, on); });
    badge.operator()<EventName::ChangeActiveImgNoticeLoggined, bool>(
        "ChangeActiveImgNoticeLoggined", [](ButtonMap& b, bool on) { Show(b.imgLoggined, on); });
}

// ---- enable, start, disable, destruction ----

void ButtonMap::OnEnable() {
    SceneSingleton::OnEnable();
    // Has to come before RecordGroupPositions, so that the shifted place of the group's second
    // member is the one recorded as its resting position.
    if (GameSetting::isSceneIPAD && groupbtnShowDownToUp.size() > 1 && groupbtnShowDownToUp[1])
        if (engine::RectTransform* rect = groupbtnShowDownToUp[1]->rectTransform()) rect->SetAnchoredPosition({-150.f, 15.f});
    SetActiveButtons();
    ConnectDB::GetDailyGiftShop();
    ConnectDB::GetWeekGiftShop();
    InvokeRepeating("CountTimeWeekly", [this] { CountTimeWeekly(); }, 0.f, 60.f);
    InvokeRepeating("CountTimeDaily", [this] { CountTimeDaily(); }, 0.f, 60.f);
    Show(rangeEffectbtnShop, false);
    auto anchored = [](const engine::Handle<engine::GameObject>& go) {
        engine::RectTransform* rect = go ? go->rectTransform() : nullptr;
        return rect ? engine::Vec3{rect->anchoredPosition().x, rect->anchoredPosition().y, 0.f} : engine::Vec3{};
    };
    // hideLstBtnLeft takes its height and showLstBtnLeft its whole target from the left column's
    // value. A missing column gives a zero vector.
    PostionLstBtnLeft = anchored(lstbtnLeft);
    PostionLstBtnRight = anchored(lstbtnRight);
    SetActivebtnSSP();
    SetActivebtnRacing();
    RecordGroupPositions();
    SetActiveBtnExchange();
    // Cancelled first so that enabling the object again leaves one repeating timer rather than
    // two.
    CancelInvoke("AnimBtnFPE");
    InvokeRepeating("AnimBtnFPE", [this] { AnimBtnFPE(); }, 0.f, 5.f);
    Show(btnPullPill, WorldOneLevel() >= ConnectDB::dicTableMiniGame.ShowBtnMap);
    CheckShowNotice();
    SetActiveNotiAIHelp(AIHelpServiceManager::hasNewMessage);
    if (DataUtils::HasKey("DayWatchAdsMap")) InvokeRepeating("SetActiveButtonAds", [this] { SetActiveButtonAds(); }, 0.f, 30.f);
    // The one-second countdown needs an event with a non-zero id, a scene other than the
    // decoration one, and the level gate open. Without an event, or in the decoration scene, the
    // button is hidden.
    if (GameSetting::EventInfo.id != 0 && !DecorationScene()) {
        if (GateOpenInWorldOne(GameSetting::LevelOpenEvent)) {
            CancelInvoke("CountTimeEvent");
            InvokeRepeating("CountTimeEvent", [this] { CountTimeEvent(); }, 0.f, 1.f);
        }
    } else {
        Show(btnEvent, false);
    }
}

void ButtonMap::RecordGroupPositions() {
    const std::pair<std::vector<engine::Handle<engine::GameObject>>*, std::vector<engine::Vec2>*> groups[] = {
        {&groupbtnShowLeftToRight, &posGroupbtnLeftToR},
        {&GroupbtnShowRightToLeft, &posGroupbtnRightToL},
        {&groupbtnShowDownToUp, &posGroupbtnDownTUp},
        {&groupbtnShowUpToDown, &posGroupbtnUptoD}};
    for (auto [members, positions] : groups) {
        // Entry i belongs to member i; a group slid away when the scene was last disabled comes back there.
        if (positions->size() == members->size()) continue;
        positions->clear();
        for (const auto& member : *members) {
            engine::RectTransform* rect = member ? member->rectTransform() : nullptr;
            // A missing member still takes a slot, filled with a zero vector, so later indexes
            // stay aligned: for members A, null, C the position of C is still entry 2.
            positions->push_back(rect ? rect->anchoredPosition() : engine::Vec2{});
        }
    }
}

void ButtonMap::Start() {
    if (DecorationScene()) Show(objWatchAds, false);
    // The menu list keeps its place for the achievements; its backdrop stays as laid out.
    if (WorldOneLevel() < GameSetting::LEVEL_UNLOCK_ACHI) Show(btnAchievement, false);
    // The menu list is open from the first frame, without its intro.
    clickMenu = true;
    // Group's visibility and clickMenu have to agree, because ShowLstBtn reads the flag to choose
    // between folding and opening. With the flag true here, the first tap on the menu folds the
    // list.
    Show(Group, true);
}

void ButtonMap::OnDisable() {
    // Event handlers stay registered while the object is disabled; Listen(false) is left to
    // OnDestroy.
    CancelInvoke("AnimBtnFPE");
    SceneSingleton::OnDisable();
}

void ButtonMap::OnDestroy() {
    Listen(false);
    CancelInvoke();
    SceneSingleton::OnDestroy();
}

// ---- visibility ----

void ButtonMap::SetActiveButtons(int, const std::any&) {
    // Kept apart from starterOn because the animation timer below depends on the level gate alone,
    // while the button also needs OpenStarterKit to be non-zero.
    const bool starterGate = GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_STARTER_KITS);
    const bool starterOn = IAPStarterKit::OpenStarterKit != 0 && starterGate;
    Show(btnStarterKit, starterOn);
    Show(GroupSTK, starterOn);
    Show(btnMail, GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_MAIL));
    Show(btnMap, GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_WORLD_MAP));
    Show(btnBackMap, false);
    Show(btnMission, false);
    // The first-purchase offer shows until its reward has been claimed.
    DataManager* data = DataManager::GetInstance();
    // An empty FPE_CLAIM stands for an unclaimed reward. The offer also needs rows in
    // firstPurchaseDatas, and stays hidden when there is no data manager.
    const bool fpeOpen = data && data->m_DataCurrency().FPE_CLAIM().empty() && !ConnectDB::firstPurchaseDatas.empty();
    Show(GroupFPE, fpeOpen);
    Show(btnFPE, fpeOpen);
    // This method runs on enable and again when decoration mode ends, so without the IsInvoking
    // test each run would add another six-second timer.
    if (starterGate && !IsInvoking("AnimStarterKit")) InvokeRepeating("AnimStarterKit", [this] { AnimStarterKit(); }, 0.f, 6.f);
    SetActivebtnFoodFest();
    SetDataPiggyBank();
    SetActiveBtnGreatDeal();
}

// ---- clicks ----

void ButtonMap::ClickButton() {
    Click();
    if (UIController* ui = UI()) ui->InitPopupUIAchievements();
    // Sent only when a UIMapHandle exists, so opening the achievements elsewhere leaves the
    // buttons in place.
    if (UIMapHandle::Instance()) Send<EventName::HideNavi>();
}

void ButtonMap::ClickExChange() {
    NormalClick();
    if (Downloading() || isClickEx) return;
    // The flag covers just the call below, so it stops a tap handled while that call is still
    // running, not one that comes after it has returned.
    isClickEx = true;
    if (UIController* ui = UI()) ui->InitExchangeCoinShop();
    isClickEx = false;
}

void ButtonMap::ClickbtnMission() {
    Click();
    if (UIController* ui = UI()) ui->InitMissionNew();
}

void ButtonMap::ClickBtnDailyTask() {
    Click();
    if (isClick || Downloading()) return;
    if (UIMapHandle::Instance()) Send<EventName::HideNavi>();
    if (UIController* ui = UI()) ui->InitDailyTask();
}

void ButtonMap::ClickBtnFPE() {
    NormalClick();
    if (isClick || Downloading()) return;
    if (UIController* ui = UI()) ui->InitFirstPurchaseEvent();
}

void ButtonMap::ClickBtnResort() {
    NormalClick();
    if (Downloading() || isclickDecorate) return;
    // Judged by world 1's level whichever world is showing, whereas ShowChooseDecorate applies its
    // gate only on world 1.
    if (WorldOneLevel() < GameSetting::LEVEL_UNLOCK_DECORATE) {
        if (UIController* ui = UI()) ui->InitPopupDecoInfo();
        return;
    }
    // The bundle load is requested before the event, and only when the bundle is not already held.
    if (!GameSetting::myBundleResort1) GameSetting::LoadBundleDecorate(1);
    // Left set on return, so further taps are ignored until something else clears it.
    isclickDecorate = true;
    LoadDecorate_id = {true, 1};
    Send<EventName::ClickBtnResort>(ResortRequest{LoadDecorate_id.first, LoadDecorate_id.second});
}

void ButtonMap::ShowChooseDecorate() {
    NormalClick();
    if (Downloading()) return;
    UIController* ui = UI();
    if (!ui) return;
    if (!GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_DECORATE)) ui->InitPopupDecoInfo();
    else ui->InitChooseDecorate();
}

// The checks run in order and each failing one ends the tap with its own notice: the unlock popup,
// the no-internet popup, or an error tip. The event goes out only with the level gate passed,
// internet present and the socket open.
void ButtonMap::clickBtnSocial() {
    NormalClick();
    if (Downloading() || isClick) return;
    if (!GateOpenInWorldOne(GameSetting::LEVEL_UNLOCK_SOCIAL)) {
        if (UIController* ui = UI()) ui->InitPopupUnlockSocial();
        return;
    }
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) PopupRegistry::Open("UINoInternetCreateTeam", *ui);
        return;
    }
    if (GameSetting::COUNTRY_NAME.empty())
        if (APIServerManager* server = APIServerManager::Instance()) server->GetCountry();
    // The team screens talk through the socket: without an open one they would show nothing.
    engine::SocketIo* socket = Required<MapSocialHooks>::Get().SocialSocket();
    if (!socket || socket->State() != engine::SocketIoState::Open) {
        // The tip appears at the social button, or at this component's own position when the
        // button is missing.
        const engine::Vec3 at = btnSocial ? btnSocial->transform()->position() : transform()->position();
        TipText::CreateSocialError(at, TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG", nullptr, nullptr, "", -1, -1,
                                   -30, 40);
        // Only a missing socket raises the after-login event; one that exists but is not open
        // gives just the tip.
        if (!socket) EventManager::RaiseAfterLoginEvent(true, false);
        return;
    }
    Send<EventName::clickBtnSocial>();
}

void ButtonMap::BackMap() {
    NormalClick();
    if (isClickBackmap) return;
    // Not cleared here, so the return is started once even if the button is tapped repeatedly.
    isClickBackmap = true;
    if (PichZoom* camera = PichZoom::instance()) camera->blockMove = true;
    // The scene name is built from the current world, so IDWorldMap 2 loads SceneMap2. Outside the
    // decoration scene nothing is loaded, but the resort cache is cleared either way.
    if (DecorationScene())
        Required<SceneLoading>::Get().LoadThroughOverlayByName("SceneMap" + std::to_string(GameSetting::IDWorldMap));
    GameSetting::ClearCacheResort();
}

void ButtonMap::ChangeStateBtn() {
    Show(GroupFPE, false);
    Show(btnFPE, false);
}

void ButtonMap::AutoShowMission(float timeDelay) {
    // The popup test runs when the delay ends, not when this is called, so a
    // SelectOptionController opened in the meantime keeps the mission screen from appearing.
    Invoke("AutoShowMission", [this] {
        if (!UIMapHandle::PopupOpen("SelectOptionController")) ClickbtnMission();
    }, timeDelay);
}

void ButtonMap::ClickBtnLogin() { Send<EventName::ClickBtnLogin>(); }
void ButtonMap::ClickBtnShowProfiles() { Send<EventName::ClickBtnShowProfiles>(); }
void ButtonMap::ClickBtnCupcake() { Send<EventName::ClickBtnCupcake>(); }
void ButtonMap::ClickClaimDaylyBonus() { Send<EventName::ClickClaimDailyBonus>(); }

// ---- the menu list ----

void ButtonMap::StopMenuTween() { menuTween_.Kill(); }

// Toggles the list, with clickMenu telling whether it is open or opening. The running tween has to
// be stopped first: the fold's end callback deactivates Group, and left alive it would hide a list
// reopened within those 0.2 seconds.
void ButtonMap::ShowLstBtn() {
    StopMenuTween();
    // A direct toggle cancels the pending return noted by HideLstBtn, so the next ShowNavi leaves
    // the list as the player set it.
    menuBackWithNavi_ = false;
    engine::Transform* list = Group ? Group->transform() : nullptr;
    if (!list) return;
    if (clickMenu) {
        clickMenu = false;
        engine::Handle<engine::GameObject> group = Group;
        // Group is deactivated only once the fold has finished, since doing it at once would hide
        // the animation. The callback holds a handle because the object may be gone by then.
        menuTween_ = engine::Tweens::Scale(list, engine::Vec3{1.f, 0.f, 1.f}, 0.2f).SetEase(engine::Ease::InBack).OnComplete([group] {
            if (group) group->SetActive(false);
        });
    } else {
        clickMenu = true;
        Group->SetActive(true);
        // Opening starts from zero height, so a fold stopped halfway does not leave a partial
        // scale as the starting point.
        list->SetLocalScale({1.f, 0.f, 1.f});
        menuTween_ = engine::Tweens::Scale(list, engine::Vec3{1.f, 1.f, 1.f}, 0.25f).SetEase(engine::Ease::OutBack);
    }
    FitBlurToGroup();
    Show(Blur, clickMenu);
}

// The shade behind the menu's column spans the buttons it shows: the decoration room shows two of
// five, and a shade of five would stand as an empty dark column under them.
void ButtonMap::FitBlurToGroup() {
    // Button positions are taken as centres. Two active buttons of height 100 at y -50 and -150
    // give top 0 and bottom -200, so the shade becomes 216 high with its margins and is centred
    // 100 below the column's own position.
    engine::RectTransform* shade = Blur ? Blur->rectTransform() : nullptr;
    engine::RectTransform* column = Group ? Group->rectTransform() : nullptr;
    if (!shade || !column) return;
    float top = 0, bottom = 0;
    bool any = false;
    for (int i = 0; i < column->childCount(); ++i) {
        engine::Transform* child = column->GetChild(i);
        engine::RectTransform* button = child->gameObject()->activeSelf() ? child->gameObject()->rectTransform() : nullptr;
        if (!button) continue;
        const float y = button->anchoredPosition().y, half = button->sizeDelta().y / 2;
        // The first active button sets both bounds. Starting from zero would stretch the shade for
        // a column lying wholly below it: buttons spanning -50 to -250 would get a top of 0.
        top = any ? std::max(top, y + half) : y + half;
        bottom = any ? std::min(bottom, y - half) : y - half;
        any = true;
    }
    // With no active button there is nothing to measure, and the shade keeps its former size and
    // place.
    if (!any) return;
    constexpr float Margin = 8;
    shade->SetSizeDeltaY(top - bottom + 2 * Margin);
    shade->SetAnchoredPositionY(column->anchoredPosition().y + (top + bottom) / 2);
}

// Hides the list at once, without the fold. The remembered flag is combined with its old value
// because two hides may come in a row: the first clears clickMenu, and the second would otherwise
// overwrite the memory with false.
void ButtonMap::HideLstBtn() {
    StopMenuTween();
    // The list makes way for the screen a menu entry opened; it comes back with the map's buttons.
    menuBackWithNavi_ = menuBackWithNavi_ || clickMenu;
    clickMenu = false;
    Show(Group, false);
    Show(Blur, false);
}

void ButtonMap::ReshowButton() {
    // ShowLstBtn flips the flag itself, so flipping it beforehand lands on the value it had: an
    // open list plays its opening again, and a closed one folds again.
    clickMenu = !clickMenu;
    ShowLstBtn();
}

// ---- sliding away and back ----

void ButtonMap::SlideGroups(bool away) {
    for (engine::Tween& slide : slides_) slide.Kill();
    slides_.clear();
    // The pass cut short ends here: its own end call was killed with its slides.
    procesHiding = procesShowing = false;
    const float duration = away ? 0.5f : 0.35f;
    const engine::Ease ease = away ? engine::Ease::OutBack : engine::DefaultEase;
    auto slide = [&](const std::vector<engine::Handle<engine::GameObject>>& members, const std::vector<engine::Vec2>& rest,
                     engine::Vec2 offset) {
        // The loop stops at the shorter of the two lists, so a group whose positions are not yet
        // recorded is left where it is.
        for (size_t i = 0; i < members.size() && i < rest.size(); ++i) {
            engine::RectTransform* rect = members[i] ? members[i]->rectTransform() : nullptr;
            if (!rect) continue;
            // Targets come from the recorded resting place and not from the current one, so a
            // slide cut short causes no drift. A right-hand member resting at x 20 goes to 327 and
            // comes back to exactly 20, wherever the reversal caught it.
            const engine::Vec2 to = away ? engine::Vec2{rest[i].x + offset.x, rest[i].y + offset.y} : rest[i];
            slides_.push_back(engine::Tweens::AnchorPos(rect, to, duration).SetEase(ease));
        }
    };
    slide(groupbtnShowDownToUp, posGroupbtnDownTUp, {0.f, -150.f});
    slide(GroupbtnShowRightToLeft, posGroupbtnRightToL, {307.f, 0.f});
    slide(groupbtnShowLeftToRight, posGroupbtnLeftToR, {-307.f, 0.f});
    engine::Handle<ButtonMap> self(this);
    bool& running = away ? procesHiding : procesShowing;
    running = true;
    // The end call is stored with the slides so that the next pass kills it too; otherwise a late
    // one could clear the flag of a newer pass in the same direction.
    slides_.push_back(engine::Tweens::DelayedCall(duration, [self, away] {
        if (ButtonMap* b = self.get()) (away ? b->procesHiding : b->procesShowing) = false;
    }));
}

void ButtonMap::HideNavi() {
    Showing = false;
    SlideGroups(true);
}

void ButtonMap::ShowNavi() {
    Showing = true;
    SlideGroups(false);
    if (!menuBackWithNavi_) return;
    // Left folded away, the column's buttons would be gone under the player's next tap.
    menuBackWithNavi_ = false;
    // A stopped tween may leave the list partly folded, so the full scale is set directly below
    // instead of being animated.
    StopMenuTween();
    clickMenu = true;
    Show(Group, true);
    if (Group) Group->transform()->SetLocalScale({1.f, 1.f, 1.f});
}

void ButtonMap::hideLstBtnLeft() {
    // Only x changes, to a fixed -207; the height is the one recorded in OnEnable, and
    // showLstBtnLeft returns to that recorded place.
    if (engine::RectTransform* rect = lstbtnLeft ? lstbtnLeft->rectTransform() : nullptr)
        engine::Tweens::AnchorPos(rect, {-207.f, PostionLstBtnLeft.y}, 0.5f).SetEase(engine::Ease::OutBack);
}

void ButtonMap::showLstBtnLeft() {
    if (engine::RectTransform* rect = lstbtnLeft ? lstbtnLeft->rectTransform() : nullptr)
        engine::Tweens::AnchorPos(rect, {PostionLstBtnLeft.x, PostionLstBtnLeft.y}, 0.5f).SetEase(engine::Ease::InOutBack);
}

// ---- decoration mode ----

void ButtonMap::ChangeShowbtn(bool on) {
    // Holds pointers to the member handles, so the loop reads them as they are now and skips empty
    // ones through Show.
    const engine::Handle<engine::GameObject>* normalOnly[] = {
        &btnMap, &btnShop, &btnMenu, &btnBackpack, &btnSocial, &btnResort, &btnDailyTask, &GroupSTK, &btnStarterKit,
        &btnFPE, &GroupFPE, &groupMenu, &GroupSSP, &btnEventRacing, &iconFoodFest, &btnEvent, &viewPos, &btnPiggyBank,
        &objGreatDeal, &btnPullPill};
    if (on) {
        decorationMode_ = true;
        Show(btnBackMap, true);
        Show(btnSpin, true);
        SetLabel(textSpine, engine::Localization::GetTranslation("Spin"));
        Show(btnMission, true);
        for (const auto* go : normalOnly) Show(*go, false);
        SetActiveNoticeSpin();
        // Runs after the visibility changes because the shade is measured from the active buttons;
        // any earlier, it would still span those just hidden.
        FitBlurToGroup();
        return;
    }
    Show(btnBackMap, false);
    Show(btnSpin, false);
    Show(btnMission, false);
    // Runs before the list below, which then switches its own members on regardless. The
    // starter-kit and first-purchase buttons are not in that list, so the conditions evaluated
    // here decide whether they come back.
    SetActiveButtons();
    for (const auto* go : {&btnDailyTask, &btnMap, &btnShop, &btnMenu, &btnSocial, &btnBackpack, &btnResort, &groupMenu,
                           &iconFoodFest, &btnEvent, &viewPos, &btnPiggyBank, &btnPullPill})
        Show(*go, true);
    Show(objGreatDeal, false);
    FitBlurToGroup();
}
