/*
 * Keeps app-wide state in step with the scene on screen. Awake subscribes to the event bus and
 * runs the daily reset; Start, on the registered instance, binds the scene and asks the server for
 * the profile. From then on the SwitchScene event drives LoadCanvas, which stops running routines,
 * binds again and restarts a pending full-star hand-off from ShowingFullStar. Scene objects are
 * held through handles that can turn null, so they are tested before use. The static probe works
 * without the instance.
 */
#include "boot/GameController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/rows/ChangeProfileParam.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/GameData.h"
#include "engine/core/JsonParse.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "map/UIMapHandle.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(GameController);

namespace {

constexpr const char* StartupSceneName = "DownloadData";

// Build indexes 3 and 5 take the decoration branch in LoadCanvas. The -1 that ActiveBuildIndex
// gives without an active scene matches neither, so the ordinary binding runs.
bool IsDecorationScene(int buildIndex) { return buildIndex == 3 || buildIndex == 5; }

int ActiveBuildIndex() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->buildIndex() : -1;
}

}  // namespace

void GameController::Awake() {
    SingletonPersistent::Awake();
    AddListeners();
    CheckLastTimeLogin();
    engine::Prefs::DeleteKey("CurentItemSpecial");
}

void GameController::Start() {
    // A second copy must not bind the scene or send another login request.
    if (Instance() != this) return;
    BindSceneObjects();
    FetchProfile();
}

// User id 0 means there is nobody to ask for, so no request is sent. Otherwise the login type
// picks the request: 0 logs in by device, any other type through the social call. The id is
// captured now, so the reply is stored under the user it was asked for even if the current id has
// changed by then.
void GameController::FetchProfile() {
    const int userId = DataLoginUtils::SyncUserId();
    if (userId == 0) return;
    const bool social = DataLoginUtils::SyncLoginType() != 0;
    auto onReply = [social, userId](const APIResultBase& result) {
        const auto* login = dynamic_cast<const APILoginResult*>(&result);
        // A social reply must carry status "0" to be used; a device reply is passed on whatever
        // its status, and the parse in StoreProfile decides.
        if (!login || (social && login->status != "0")) return;
        StoreProfile(userId, login->data);
    };
    if (social) APIServerManager::SendPostAPI(APILoginByFacebook(), onReply);
    else APIServerManager::SendPostAPI(APILoginByDevice(), onReply);
}

void GameController::StoreProfile(int userId, const std::string& data) {
    const nlohmann::json parsed = engine::ParseJson(data);
    ChangeProfileParam profile;
    // Both readers accept a missing key and keep the default, while a key of the wrong type
    // returns false and rejects the whole profile. A reply with only a fullname is stored; one
    // whose avatar_id is the text "7" is not.
    const auto text = [&](const char* key, std::string& out) {
        if (!parsed.contains(key)) return true;
        if (!parsed[key].is_string()) return false;
        out = parsed[key].get<std::string>();
        return true;
    };
    const auto number = [&](const char* key, int& out) {
        if (!parsed.contains(key)) return true;
        if (!parsed[key].is_number_integer()) return false;
        out = parsed[key].get<int>();
        return true;
    };
    // Everything is read into a local profile first, so a rejected reply leaves DicProfile as it
    // was.
    if (!parsed.is_object() || !number("avatar_id", profile.avatar_id) || !text("avatar_url", profile.avatar_url) ||
        !text("fullname", profile.fullname) || !number("avatar_frame", profile.avatar_frame)) {
        engine::Log::Error("GameController: Parse Error in the login reply's profile");
        return;
    }
    if (!GameSetting::DicProfile) GameSetting::DicProfile.emplace();
    if (GameSetting::DicProfile->contains(userId)) GameSetting::DicProfile->clear();
    (*GameSetting::DicProfile)[userId] = profile;
}

void GameController::OnDestroy() { RemoveListeners(); }

void GameController::AddListeners() {
    // The flag keeps the handlers from being registered twice. Each one added here needs its match
    // in RemoveListeners, or the bus would keep a handler of a destroyed controller.
    if (listening_) return;
    listening_ = true;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.AddListener<EventName::SwitchScene>(EVENT_HANDLER(LoadCanvas));
    bus.AddListener<EventName::InitCoinTips>(EVENT_HANDLER(InitCoinTips));
    bus.AddListener<EventName::InitCoinPrice>(EVENT_HANDLER(InitCoinPriceFood));
    bus.AddListener<EventName::InitDishDW>(EVENT_HANDLER(InitDishDW));
    bus.AddListener<EventName::FlyLikeGameplay>(EVENT_HANDLER(InitLikeFly));
    bus.AddListener<EventName::ChangeSizeMainCamera>(EVENT_HANDLER(ChangeSizeMainCamera));
}

void GameController::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(LoadCanvas));
    bus.RemoveListener<EventName::InitCoinTips>(EVENT_HANDLER(InitCoinTips));
    bus.RemoveListener<EventName::InitCoinPrice>(EVENT_HANDLER(InitCoinPriceFood));
    bus.RemoveListener<EventName::InitDishDW>(EVENT_HANDLER(InitDishDW));
    bus.RemoveListener<EventName::FlyLikeGameplay>(EVENT_HANDLER(InitLikeFly));
    bus.RemoveListener<EventName::ChangeSizeMainCamera>(EVENT_HANDLER(ChangeSizeMainCamera));
}

void GameController::CheckLastTimeLogin() {
    const engine::DateTime now = engine::Clock::Now();
    if (!engine::Prefs::HasKey(LastResetKey)) {
        engine::Prefs::SetString(LastResetKey, GameSetting::ConvertTimeToString(now));
        return;
    }
    engine::DateTime last;
    if (!GameSetting::TryParseExactFormat(engine::Prefs::GetString(LastResetKey), last)) {
        engine::Log::Warning(std::string("GameController: the stored ") + LastResetKey + " '" +
                             engine::Prefs::GetString(LastResetKey) + "' is not a time; no new-day reset");
        return;
    }
    // A clock set back leaves the stored moment ahead of now; nothing resets until the clock has
    // passed it again.
    if (last >= now) return;
    // Calendar dates, not day numbers: 31 December to 1 January is a new day too.
    const bool laterDay = now.Date() > last.Date();
    // Either test is enough. From 23:50 to 00:10 only twenty minutes pass, yet the date is later,
    // so the counters reset; from 08:00 to 22:00 on one day neither holds.
    const bool wholeDayPassed = now - last >= engine::TimeSpan(1, 0, 0, 0);
    if (!laterDay && !wholeDayPassed) return;
    engine::Prefs::SetString(LastResetKey, GameSetting::ConvertTimeToString(now));
    GameSetting::ResetVariableNewDay();
}

void GameController::BindSceneObjects() {
    engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
    canvas = engine::Handle<engine::Canvas>(canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr);
    MainCamera = engine::Handle<engine::GameObject>(engine::GameObject::Find("Main Camera"));
}

void GameController::LoadCameraCanvasDecorate() {
    if (GameData::OnGetLevel(1) < 4) return;
    engine::GameObject* holder = engine::GameObject::Find("DecorateCameraCanvas");
    CameraCanvasDecorate = engine::Handle<engine::GameObject>(holder);
    if (!holder) return;
    const auto& children = holder->children();
    // Children are picked by position, the first as the camera and the third as the canvas, so
    // reordering them in the scene breaks the binding. With too few children a handle keeps its
    // previous value.
    if (children.size() > 0) CameraDecorate = engine::Handle<engine::GameObject>(children[0].get());
    if (children.size() > 2) CanvasDecorate = engine::Handle<engine::GameObject>(children[2].get());
}

void GameController::ReLoadCameraCanvas() {
    StopAllRoutines();
    // The routine watches this copy of the old canvas handle, so it no longer depends on what
    // canvas is set to meanwhile.
    leavingCanvas_ = canvas;
    StartRoutine(RebindWhenOldCanvasGone());
}

engine::Routine GameController::RebindWhenOldCanvasGone() {
    // Find goes by name, so looking up "Canvas" while the old one still exists could return the
    // one about to go.
    co_await engine::WaitUntil([this] { return !leavingCanvas_; });
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (active && active->name() == StartupSceneName) co_return;
    BindSceneObjects();
    LoadCameraCanvasDecorate();
}

void GameController::LoadCanvas() {
    // Stopping everything also ends a hand-off in progress; ShowingFullStar survives, which is why
    // it can be started again below.
    StopAllRoutines();
    if (IsDecorationScene(ActiveBuildIndex())) LoadCameraCanvasDecorate();
    else BindSceneObjects();
    if (ShowingFullStar.first) StartRoutine(FullStarHandOff(ShowingFullStar.second));
}

void GameController::ShowFullStar(int IDRes) {
    ShowingFullStar = {true, IDRes};
    StartRoutine(FullStarHandOff(IDRes));
}

engine::Routine GameController::FullStarHandOff(int IDRes) {
    co_await engine::WaitUntil([] { return UIMapHandle::Instance() != nullptr; });
    co_await engine::WaitUntil([] { return engine::GameObject::Find("Canvas") != nullptr; });
    // A reward already taken (on another visit or through the backup grant) is never shown again.
    DataManager* data = DataManager::GetInstance();
    if (data && !data->GetDataRes(IDRes).RewardFullStar().empty()) {
        ShowingFullStar = {false, 0};
        co_return;
    }
    UIController* ui = UIController::Instance();
    if (!ui) {
        engine::Log::Warning("GameController: the map has no popup controller; the full-star reward waits");
        co_return;
    }
    ui->InitPopupFullStar();
    co_await engine::WaitUntil([] { return engine::GameObject::Find("FullStar") != nullptr; });
    EventDispatcher::Instance().Dispatch<EventName::InitFullStar>(IDRes);
}

void GameController::ChangeSizeMainCamera(int size) {
    engine::GameObject* cameraObject = MainCamera.get();
    if (engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr)
        camera->orthographicSize = static_cast<float>(size);
    // The flag follows the requested size, even when no camera was found to apply it to.
    GameSetting::isMinSizeCamera = size == 5;
}

std::string GameController::GetHtmlFroumUri(const std::string& url) {
    if (url.empty()) return {};
    const engine::PageReply reply = engine::Reachability::FetchPage(url, ProbeTimeoutSeconds);
    if (!reply.received || reply.status < 200 || reply.status > 298) return {};
    // A page of 5 characters yields those 5 and 75 zero characters. An empty body is returned as
    // empty instead, because CheckInterNet takes any non-empty result as being online.
    std::string block(80, '\0');
    block.replace(0, std::min<size_t>(80, reply.body.size()), reply.body.substr(0, 80));
    return reply.body.empty() ? std::string() : block;
}

bool GameController::CheckInterNet() { return !GetHtmlFroumUri(probeUrl).empty(); }

bool GameController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"prefabCoinTipsDW", "prefabDishDW", "prefabAdsButton", "objEffectUseBoost1",
                                        "objEffectUseBoost3", "objEffectUseBoost26"},
                                error))
        return false;
    const std::pair<const char*, std::string*> paths[] = {
        {"prefabCoinTipsDW", &prefabCoinTipsDW}, {"prefabDishDW", &prefabDishDW},
        {"prefabAdsButton", &prefabAdsButton},   {"objEffectUseBoost1", &objEffectUseBoost1},
        {"objEffectUseBoost3", &objEffectUseBoost3}, {"objEffectUseBoost26", &objEffectUseBoost26}};
    // A key left out keeps its present path. The first value that ReadString refuses ends the
    // loop, and paths read before it stay set.
    for (auto [key, out] : paths) {
        if (props.contains(key) && !engine::ReadString(props[key], *out)) {
            error = std::string(key) + " must be a template path";
            return false;
        }
    }
    return true;
}
