/*
 * Runs the map scene's start-up: it resolves configured objects, listens for the map's buttons and
 * decides whether a popup may open by itself. Start and the SwitchScene event both go through
 * SetData, and Start may then launch CheckShowSomething, a chain that waits for popups, reward
 * flights and gifts one after another. Update meanwhile records when the player last pressed the
 * map, closed a screen or moved the pointer. The end of the chain reads those times to hold back,
 * or give up, the automatic popup.
 */
#include "map/UIMapHandle.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupBase.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/DataAchievement.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "map/ButtonMap.h"
#include "map/LevelScreen.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(UIMapHandle);

namespace {

// An achievement score changes below the map, in the stores; the loaded map re-checks its badge.
const bool registered = (DataAchievement::OnScoreChanged =
                             [] {
                                 // The assignment runs during static initialisation, before a map
                                 // need exist, so the callback looks the map up on each call and
                                 // does nothing when there is none.
                                 if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckDataAchie();
                             },
                         true);

// Splits at the first slash: "A/B/C" finds the root "A" and then "B/C" below it, while "A" alone
// returns the root itself. An empty path or a missing step gives null, which callers store as an
// empty handle or skip.
engine::GameObject* FindPath(const std::string& path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::FindRoot(std::string_view(path).substr(0, slash), true);
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform()->Find(std::string_view(path).substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

}  // namespace

bool UIMapHandle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"canvas", "camera", "objectTut", "blockDeco", "objButtonLevel", "map_id", "list_res"},
                                error))
        return false;
    // The && chain stops at the first property that fails, so error describes that one. The object
    // paths are only stored as text here and are looked up in Start.
    return engine::ReadProp(props, "canvas", canvasPath_, error) && engine::ReadProp(props, "camera", cameraPath_, error) &&
           engine::ReadProp(props, "objectTut", objectTutPath_, error) &&
           engine::ReadProp(props, "blockDeco", blockDecoPath_, error) &&
           engine::ReadProp(props, "objButtonLevel", objButtonLevel, error) &&
           engine::ReadProp(props, "map_id", map_id, error) && engine::ReadProp(props, "list_res", listResPaths_, error);
}

void UIMapHandle::Awake() {
    // This subscription lasts from Awake to OnDestroy, apart from the button events, so
    // ReLoadCanvas still runs for a scene switch while the component is disabled.
    EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER(ReLoadCanvas));
}

void UIMapHandle::OnEnable() {
    SceneSingleton::OnEnable();
    AddListeners();
    GameSetting::ScorePlus = 0;
}

void UIMapHandle::OnDisable() {
    SceneSingleton::OnDisable();
    StopAllRoutines();
    // The routines were just stopped, so the countdown handle is cleared rather than left pointing
    // at one of them.
    countdown_ = {};
    RemoveListeners();
}

void UIMapHandle::OnDestroy() {
    SceneSingleton::OnDestroy();
    RemoveListeners();
    EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(ReLoadCanvas));
}

void UIMapHandle::AddListeners() {
    // The flag makes adding and removing idempotent: a repeated enable cannot subscribe a handler
    // twice, and OnDestroy can call RemoveListeners after OnDisable already has. An event added
    // here needs its matching line in RemoveListeners, or its handler stays on the bus after the
    // map is gone.
    if (listening_) return;
    listening_ = true;
    auto& bus = EventDispatcher::Instance();
    bus.AddListener<EventName::DestroyPopup>(EVENT_HANDLER(RefrestListPopupInited));
    bus.AddListener<EventName::ClickBtnMap>(EVENT_HANDLER(ShowPopupWorldMap));
    bus.AddListener<EventName::ClickBtnBackpack>(EVENT_HANDLER(ShowBackpack));
    bus.AddListener<EventName::ClickBtnSpin>(EVENT_HANDLER(ShowSpinWheel));
    bus.AddListener<EventName::clickBtnSocial>(EVENT_HANDLER(OnShowUISocial));
    bus.AddListener<EventName::ClickBtnMail>(EVENT_HANDLER(OnShowUIMailbox));
    bus.AddListener<EventName::ClickBtnStarterKit>(EVENT_HANDLER(OnShowStarterKit));
    bus.AddListener<EventName::ClickBtnLogin>(EVENT_HANDLER(ClickConnectFB));
    bus.AddListener<EventName::ClickBtnShowProfiles>(EVENT_HANDLER(ShowPopupFriends));
    bus.AddListener<EventName::ClickBtnResort>(EVENT_HANDLER(LoadingResortMap));
    bus.AddListener<EventName::clickBtnNextWorld>(EVENT_HANDLER(OnShowUnlockWorld));
    bus.AddListener<EventName::clickBtnPreviousWorld>(EVENT_HANDLER(OnShowPreviousWorld));
}

void UIMapHandle::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventName::DestroyPopup>(EVENT_HANDLER(RefrestListPopupInited));
    bus.RemoveListener<EventName::ClickBtnMap>(EVENT_HANDLER(ShowPopupWorldMap));
    bus.RemoveListener<EventName::ClickBtnBackpack>(EVENT_HANDLER(ShowBackpack));
    bus.RemoveListener<EventName::ClickBtnSpin>(EVENT_HANDLER(ShowSpinWheel));
    bus.RemoveListener<EventName::clickBtnSocial>(EVENT_HANDLER(OnShowUISocial));
    bus.RemoveListener<EventName::ClickBtnMail>(EVENT_HANDLER(OnShowUIMailbox));
    bus.RemoveListener<EventName::ClickBtnStarterKit>(EVENT_HANDLER(OnShowStarterKit));
    bus.RemoveListener<EventName::ClickBtnLogin>(EVENT_HANDLER(ClickConnectFB));
    bus.RemoveListener<EventName::ClickBtnShowProfiles>(EVENT_HANDLER(ShowPopupFriends));
    bus.RemoveListener<EventName::ClickBtnResort>(EVENT_HANDLER(LoadingResortMap));
    bus.RemoveListener<EventName::clickBtnNextWorld>(EVENT_HANDLER(OnShowUnlockWorld));
    bus.RemoveListener<EventName::clickBtnPreviousWorld>(EVENT_HANDLER(OnShowPreviousWorld));
}

void UIMapHandle::Start() {
    // A reference that is already set wins over the configured path. A path that finds nothing
    // leaves the handle empty, which ResumeTutorialDecorate checks for ObjectTut and blockDeco.
    if (!canvas)
        if (engine::GameObject* c = FindPath(canvasPath_)) canvas = engine::Handle<engine::Transform>(c->transform());
    if (!CameraSceneMap) CameraSceneMap = engine::Handle<engine::GameObject>(FindPath(cameraPath_));
    if (!ObjectTut) ObjectTut = engine::Handle<engine::GameObject>(FindPath(objectTutPath_));
    if (!blockDeco) blockDeco = engine::Handle<engine::GameObject>(FindPath(blockDecoPath_));
    // A path that finds nothing still adds an empty entry, so positions in list_res match those in
    // listResPaths_.
    if (list_res.empty())
        for (const std::string& path : listResPaths_) list_res.emplace_back(FindPath(path));
    GameSetting::isPauseGame = false;
    // The launch's update check belongs to the game server's start-up; with no game server there is
    // no update to wait for, and the popup chain must not sit out its time-out on every visit.
    if (!APIServerManager::HasServer()) GameSetting::isCheckUpdateAvailable = false;
    // A progress choice that arrived during a level or a scene change is settled here.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap)
        if (APIServerManager* api = APIServerManager::Instance()) api->InvokeDoChooseData();
    SetData();
    StartRoutine(IESetVariableEffectKeyCard());
    DataManager* data = DataManager::GetInstance();
    // The chain starts only on the scene map, with Tutorial11 at exactly 1 and no login
    // confirmation open. RefreshShowPopup starts it without these conditions.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap && data && data->GetTutorial("Tutorial11") == 1 &&
        !PopupOpen("ConfirmLogin"))
        StartRoutine(CheckShowSomething());
    CheckTimeDailyTask();
    isStoptus = false;
}

void UIMapHandle::SetData() {
    // Toucher's pinch depends on this, since it needs two touches reported at once.
    engine::Input::multiTouchEnabled = true;
    SetProcessRes(GameSetting::IDWorldMap);
    OnShowAdsCountry();
    DataUtils::SetInt("SHOW_ADS", 1);
    CheckTimeWatchAds();
}

void UIMapHandle::ReLoadCanvas() {
    // Looks up the literal root "Canvas", not canvasPath_, and replaces the handle even when it is
    // already set, because a scene switch can bring a new canvas. If none is found, the old handle
    // stays.
    if (engine::GameObject* c = FindPath("Canvas")) canvas = engine::Handle<engine::Transform>(c->transform());
    CheckTimeDailyTask();
    OnCheckTimePlay();
    SetData();
    if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
    CheckDataAchie();
    GameSetting::isShowPopupBoost = 0;
    ResumeTutorialDecorate();
}

// A decoration tutorial left before its build (or started on the map) goes on in set 1's area.
void UIMapHandle::ResumeTutorialDecorate() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->buildIndex() != 3 || !ObjectTut || !Required<TutorialGate>::Get().DecorateResumeDue()) return;
    // SwitchScene can arrive more than once, so a tutorial already running on this object is not
    // resumed a second time.
    if (Required<TutorialGate>::Get().RunsOn(ObjectTut.get())) return;
    if (blockDeco) blockDeco->SetActive(false);
    Required<TutorialGate>::Get().ResumeDecorate(ObjectTut.get());
}

engine::Routine UIMapHandle::IESetVariableEffectKeyCard() {
    if (!GameSetting::isEffectKeyCard) co_return;
    // The flag outlives the map's opening by 4.2 s and is then cleared, so code that needs its
    // value later has to copy it early, as CheckShowSomething does with keyWon.
    co_await engine::Wait(4.2f);
    GameSetting::isEffectKeyCard = false;
}

void UIMapHandle::HasAnotherDeviceLogined(const std::any&) {}

void UIMapHandle::RefreshShowPopup() { StartRoutine(CheckShowSomething()); }

// Waits until done holds or the step's time-out passes, so one stuck popup or flag cannot block
// the rest of the chain. Both parameters are taken by value because the coroutine outlives the
// call; the wait's lambda refers to the copies in its frame.
engine::Routine UIMapHandle::WaitStep(ChainStep step, std::function<bool()> done) {
    // Real time keeps running under a paused game, so the time-out still expires there.
    const double deadline = engine::Time::realtimeSinceStartup + step.timeout;
    co_await engine::WaitUntil([&] { return done() || engine::Time::realtimeSinceStartup >= deadline; });
    // Asking again, instead of comparing the clock, keeps the warning away when the condition came
    // true just at the deadline.
    if (!done())
        engine::Log::Warning(std::string("UIMapHandle: the map's start-up step '") + step.name + "' did not end within " +
                             std::to_string(static_cast<int>(step.timeout)) + " s; the map goes on without it");
}

engine::Routine UIMapHandle::CheckShowSomething() {
    // Must come from HandClock, since PlayerActedSince compares it with press times taken from the
    // same clock.
    const double started = HandClock();
    // Reads and clears the mark in one go, so it counts for this run only and a later run starts
    // without it.
    const bool rebuiltForThePlayer = std::exchange(reopenedByPlayer, false);
    is_check_show_something = true;
    engine::DebugLog::Write("is_check_show_something = true");
    // Taken before the first wait: isShowKey has normally dropped by the time the gift steps are
    // reached, and isEffectKeyCard is cleared on a timer.
    const bool keyWon = GameSetting::isShowKey && GameSetting::isEffectKeyCard;
    // Comes before the wait below, so a popup it opens is already there to be waited for.
    // ConsiderThankUpdate likewise precedes the "ThankUpdate" step.
    ConsiderAdsCross();
    co_await WaitStep({"cross-promotion popup", PopupStepTimeout}, [] { return !PopupOpen("AdsCross"); });
    ConsiderThankUpdate();
    // Each step looks at its condition only when its turn comes, and one whose popup or flag is
    // not up passes without using its time-out. A popup that opens after its step has passed is
    // not waited for.
    co_await WaitStep({"key flight", FlagStepTimeout}, [] { return !GameSetting::isShowKey; });
    co_await WaitStep({"card flight", FlagStepTimeout}, [] { return !GameSetting::isShowCard; });
    co_await WaitStep({"race icon flight", FlagStepTimeout}, [] { return !GameSetting::isShowRacing; });
    co_await WaitStep({"login confirmation", PopupStepTimeout}, [] { return !PopupOpen("ConfirmLogin"); });
    co_await WaitStep({"limited offer", PopupStepTimeout}, [] { return !PopupOpen("LimitedOffer"); });
    co_await WaitStep({"welcome back", PopupStepTimeout}, [] { return !PopupOpen("WelcomeBack"); });
    co_await WaitStep({"tournament reward", PopupStepTimeout}, [] { return !PopupOpen("FoodTournamentReward"); });
    co_await WaitStep({"update available", PopupStepTimeout}, [] { return !PopupOpen("UpdateAvailable"); });
    co_await WaitStep({"thanks for updating", PopupStepTimeout}, [] { return !PopupOpen("ThankUpdate"); });
    co_await WaitStep({"tournament", PopupStepTimeout}, [] { return !PopupOpen("FoodTournament"); });
    co_await WaitStep({"reward box", PopupStepTimeout}, [] { return !PopupOpen("BoxReward"); });
    co_await WaitStep({"last tournament claim", FlagStepTimeout}, [] { return !GameSetting::checkClaimLastEvent; });
    co_await WaitStep({"update check", FlagStepTimeout}, [] { return !GameSetting::isCheckUpdateAvailable; });
    co_await WaitStep({"full-star reward", PopupStepTimeout}, [] { return !PopupOpen("FullStar"); });
    co_await WaitStep({"piggy-bank collection", FlagStepTimeout}, [] { return !GameSetting::CollectPiggy; });
    // The key a win brought opens its gate's gift: the key's flight, the box's lesson, card or reveal
    // taken by the player's taps, then the levels' unlock effect. That is waited for as a popup is.
    const float giftTimeout = keyWon ? PopupStepTimeout : FlagStepTimeout;
    co_await WaitStep({"new-restaurant gift", giftTimeout}, [this] { return !isThreadNewResGift; });
    co_await WaitStep({"gift box", giftTimeout}, [this] { return !isThreadNormalGift; });
    co_await engine::NextFrame();
    // A press under way ends on the button it began on; the map's own pick comes after it, once the
    // hand rests, and not at all when the player chose something on the map meanwhile.
    co_await engine::WaitUntil([] { return HandSettled(); });
    // A tutorial or a new-restaurant unlock gift rules out the automatic popup altogether, and in
    // that case lastAutoPopup_ is left as it was.
    if (!CheckShowTut() && !isNewResUnlockGift) {
        if (rebuiltForThePlayer) {
            lastAutoPopup_.clear();
            engine::Log::Info("Map: rebuilt for the player's own choice, so nothing opens by itself");
        } else if (PlayerActedSince(started)) {
            lastAutoPopup_.clear();
            engine::Log::Info("Map: the player chose on the map, so nothing opens by itself");
        } else {
            InitAutoShowPopup();
        }
    }
    is_check_show_something = false;
    // Counts only runs that reach their end; one stopped by OnDisable adds nothing.
    ++chainRunsDone_;
    engine::DebugLog::Write("is_check_show_something = false");
}

// Asking changes the answer: the first call on a day stores the date and returns true, and later
// calls that day return false. A second caller would therefore take the daily reset away from
// ConsiderAdsCross. The test is for a different date, not a later one, so a clock set back also
// counts as a new day.
bool UIMapHandle::IsNewDay() {
    const std::string today = engine::Clock::Now().Date().ToString().substr(0, 10);
    if (DataUtils::GetString("LastCheckedDate", "") == today) return false;
    DataUtils::SetString("LastCheckedDate", today);
    engine::Prefs::Save();
    return true;
}

void UIMapHandle::ConsiderAdsCross() {
    if (ConnectDB::showPopupAdsCross <= 0 || ShowAdsCross) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataAdsCross& store = data->m_DataAdsCross();
    if (IsNewDay()) {
        store.SetInt("numShowInDay", 0);
        store.SetInt("numOpenGameAndShow", 0);
    }
    if (store.GetInt("numShowInDay", 0) >= ConnectDB::numShowInDayCross || store.GetInt("showPopupAfterClick", 0) >= 1)
        return;
    const int opens = store.GetInt("numOpenGameAndShow", 0) + 1;
    store.SetInt("numOpenGameAndShow", opens);
    // Set before the threshold test, so a visit that only raises the counter also uses up the
    // attempt, and the first line then turns later calls away.
    ShowAdsCross = true;
    // With a threshold of 3, the first two counted openings only store 1 and 2; the third shows
    // the popup, adds one to the day's count and puts the counter back to 0.
    if (opens < ConnectDB::numOpenGameAndShow) return;
    if (UIController* ui = UIController::Instance()) ui->InitAdsCross();
    store.SetInt("numShowInDay", store.GetInt("numShowInDay", 0) + 1);
    store.SetInt("numOpenGameAndShow", 0);
}

void UIMapHandle::ConsiderThankUpdate() {
    const std::string version = engine::Application::version();
    const std::string stored = DataUtils::GetString("ThanksVersion", version);
    // The same entry is read with two defaults. With nothing stored, the first read gives the
    // running version and the second gives "0", so the inequality still holds; an entry equal to
    // the running version blocks the popup.
    if (GameConstan::compareString(stored, version) && version != DataUtils::GetString("ThanksVersion", "0") &&
        GameSetting::isShowThanksFor != 0)
        if (UIController* ui = UIController::Instance()) ui->InitThankUpdateVersion();
}

// Looks at the active direct children of the popup parent. Children without a PopupBase, and the
// bars, loaders and effect layers listed below, do not count as screens. A new overlay that leaves
// the map usable has to join that list, or presses on the map beneath it stop counting as the
// player's choice.
bool UIMapHandle::ScreenOpenOverMap() {
    // The start screen is a scene object beside the popups.
    if (LevelScreen::instance && LevelScreen::instance->gameObject()->activeInHierarchy()) return true;
    UIController* ui = UIController::Instance();
    if (!ui) return false;
    engine::Transform* parent = ui->PopupParent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* popup = child->GetComponent<PopupBase>();
        if (!popup) continue;
        switch (popup->GetNamePopup()) {
            case NamePopups::MiniTopbar:
            case NamePopups::UIWarningHandle:
            case NamePopups::loadingOut:
            case NamePopups::LoadingBlack:
            case NamePopups::ParentEffect:
                continue;
            default:
                return true;
        }
    }
    return false;
}

bool UIMapHandle::PlayerTouching() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

// Unscaled time, so the settling periods also pass under a paused game. Times kept for
// PlayerActedSince and HandSettled have to come from here to be comparable.
double UIMapHandle::HandClock() { return engine::Time::unscaledTimeAsDouble; }

void UIMapHandle::Update() {
    const double now = HandClock();
    const bool screenOpen = ScreenOpenOverMap();
    if (screenWasOpen_ && !screenOpen) lastScreenClosed_ = now;
    bool pressed = engine::Input::GetMouseButtonDown(0);
    for (int i = 0; i < engine::Input::touchCount() && !pressed; ++i)
        pressed = engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
    // A press on a screen over the map is that screen's; one on the map itself is the player's choice.
    if (pressed && !screenOpen && !screenWasOpen_) lastMapPress_ = now;
    // Stored only after both tests above, which need last frame's value to notice a closing
    // screen.
    screenWasOpen_ = screenOpen;
    const engine::Vec2 pointer = engine::Input::mousePosition();
    if (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y) {
        lastPointer_ = pointer;
        lastPointerMove_ = now;
    }
}

bool UIMapHandle::PlayerActedSince(double since) {
    const UIMapHandle* map = Instance();
    return map && map->lastMapPress_ >= since;
}

// True once nothing is pressed and at least SettleSeconds have passed since both the last screen
// closed and the pointer last moved. With no map it is true as well, so a wait on it can end.
bool UIMapHandle::HandSettled() {
    const UIMapHandle* map = Instance();
    if (!map) return true;
    const double now = HandClock();
    return !PlayerTouching() && now - map->lastScreenClosed_ >= SettleSeconds && now - map->lastPointerMove_ >= SettleSeconds;
}

// Matches the exact object name among the popup parent's direct children and, unlike
// ScreenOpenOverMap, needs no PopupBase. A popup kept but inactive counts as closed, and without a
// UIController the answer is false, so the chain's popup steps pass.
bool UIMapHandle::PopupOpen(std::string_view rootName) {
    UIController* ui = UIController::Instance();
    if (!ui) return false;
    engine::Transform* parent = ui->PopupParent();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeSelf() && child->name() == rootName) return true;
    }
    return false;
}
