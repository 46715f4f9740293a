#include "core/ui/UIController.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "boot/LoadingController.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "map/LevelScreen.h"
#include "map/TopBarMap.h"
#include "ui/qa/QaTools.h"

REGISTER_COMPONENT(UIController);

namespace {

constexpr const char* CompensateKey = "CompensateKey_Level72";

// "Root/Child/..." from a root of the loaded scenes, inactive objects included: the level start
// screen waits hidden until it is opened.
engine::GameObject* FindInScene(std::string_view path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::FindRoot(path.substr(0, slash), /*includeInactive*/ true);
    if (!root || slash == std::string_view::npos) return root;
    engine::Transform* found = root->transform()->Find(path.substr(slash + 1));
    return found ? found->gameObject() : nullptr;
}

template <class T>
engine::Handle<T> BindScenePath(const std::string& path, const char* key, bool report) {
    if (path.empty()) return {};
    engine::GameObject* go = FindInScene(path);
    T* component = go ? go->GetComponent<T>() : nullptr;
    if (!component && report)
        engine::Log::Error("UIController: \"" + std::string(key) + "\" names '" + path +
                           "', which is no scene object with the component it needs");
    return engine::Handle<T>(component);
}

}  // namespace

bool UIController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props,
                                {"statusGame", "parent", "levelScreen", "loadingMap", "cardGreatDeal", "cardFeaturePack",
                                 "cardBundlePack", "cardWelcomePack", "cardNoAds"},
                                error))
        return false;
    int status = static_cast<int>(_statusGame);
    if (!engine::ReadProp(props, "statusGame", status, error)) return false;
    if (status < static_cast<int>(STATUSGAME::SceneDownload) || status > static_cast<int>(STATUSGAME::SceneDecorate)) {
        error = "statusGame must be 0 (download), 1 (map), 2 (level) or 3 (decoration)";
        return false;
    }
    _statusGame = static_cast<STATUSGAME>(status);
    const std::pair<const char*, std::string*> texts[] = {
        {"parent", &parentPath_},           {"levelScreen", &levelScreenPath_},     {"loadingMap", &loadingMapPath_},
        {"cardGreatDeal", &cardGreatDeal},  {"cardFeaturePack", &cardFeaturePack}, {"cardBundlePack", &cardBundlePack},
        {"cardWelcomePack", &cardWelcomePack}, {"cardNoAds", &cardNoAds}};
    for (auto [key, target] : texts)
        if (!engine::ReadProp(props, key, *target, error)) return false;
    return true;
}

void UIController::Awake() {
    engine::GameObject* canvas = parentPath_.empty() ? gameObject() : RequireChild(parentPath_);
    // A missing canvas is logged by the binding; the popups then still open, on the controller.
    _parent = engine::Handle<engine::Transform>(canvas ? canvas->transform() : transform());
    BindSceneObjects(false);
    CheckAndCompensateKey();
}

// Objects of later scene roots exist only once the whole scene is built.
void UIController::Start() { BindSceneObjects(true); }

void UIController::BindSceneObjects(bool report) {
    if (!_objLevelScreen) _objLevelScreen = BindScenePath<LevelScreen>(levelScreenPath_, "levelScreen", report);
    if (!_loadingMap) _loadingMap = BindScenePath<LoadingController>(loadingMapPath_, "loadingMap", report);
}

void UIController::OnEnable() {
    SceneSingleton::OnEnable();
    isLoadMapDone = false;
    GameSetting::STATUSGAME = _statusGame;
    engine::Input::multiTouchEnabled = _statusGame == STATUSGAME::SceneGamePlay;
    // The offer cards are template paths, cloned on demand and activated by GetAttachOffer, so
    // there are no placed cards to hide here.
}

// A controller going inactive means its scene's interface is going, so it drops the instance even
// when a newer controller holds it.
void UIController::OnDisable() {
    SceneSingleton::OnDisable();
    current_ = {};
}

void UIController::Update() { HotKeys(); }

void UIController::HotKeys() {
#if GRILLMOOR_QA_TOOLS
    // These rewrite synced progress, so only builds with the QA tools answer them.
    static constexpr std::pair<engine::KeyCode, REWARD_TYPE> boosters[] = {
        {engine::KeyCode::A, REWARD_TYPE::SupperCook_Inf},  {engine::KeyCode::B, REWARD_TYPE::DoubleCoins_Inf},
        {engine::KeyCode::C, REWARD_TYPE::FastCooking_Inf}, {engine::KeyCode::D, REWARD_TYPE::EasyCombo_Inf},
        {engine::KeyCode::E, REWARD_TYPE::HelpingHand_Inf}};
    for (auto [key, booster] : boosters)
        if (engine::Input::GetKeyDown(key))
            if (DataManager* data = DataManager::GetInstance()) data->m_DataCurrency().AddBoostInfi(booster, 20, "", "");
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) InitSuperWelcomePack();
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) InitWelcomeBack();
#endif
}

// ---- key repair ----

void UIController::CheckAndCompensateKey() {
    engine::Log::Info("CheckAndCompensateKey_Level72");
    if (!engine::Prefs::GetString(CompensateKey, "").empty()) return;
    if (ConnectDB::GetKeyLevel(7, GameSetting::IDWorldMap) == 2) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) return;  // no player data in this scene: decided in a later one
    const int keys = data->GetWorldMapKeys(1);
    const int level = GameData::OnGetLevel(1);
    if (level >= 12) {
        engine::Prefs::SetString(CompensateKey, "ok_passed");
        return;
    }
    if (level >= 1 && level <= 10 && keys != level - 1) {
        RepairKey();
        return;
    }
    const int stage = data->GetLevelStage(GameSetting::IDWorldMap, 10);
    if ((keys == 8 && stage == 1) || (keys == 9 && stage == 2)) RepairKey();
}

void UIController::RepairKey() {
    DataManager* data = DataManager::GetInstance();
    engine::Prefs::SetString(CompensateKey, "ok_changed");
    data->AddWorldmapKeys(1, 1);
    DataCurrency& currency = data->m_DataCurrency();
    // The key was paid for with a card; a player without one is not put in debt.
    currency.SetTotalCard(std::max(0, currency.TotalCard() - 1));
    if (TopBarMap* bar = TopBarMap::Instance()) {
        bar->UpdateKey();
        bar->UpdateCard();
    }
}

// ---- loaders ----

engine::Transform* UIController::PopupParent() const { return _parent ? _parent.get() : transform(); }

engine::GameObject* UIController::InitStandard(const std::string& path) {
    engine::GameObject* popup = engine::Prefabs::Instantiate(path, PopupParent());
    if (popup) popup->SetActive(true);
    return popup;
}

void UIController::LoadingMap(int idMap) {
    if (LoadingController* live = LoadingController::Instance(); live && !live->CheckLoading()) return;
    engine::Log::Info("UIController: loading the map of world " + std::to_string(idMap));
    BindSceneObjects(false);
    if (LoadingController* loader = _loadingMap.get()) {
        loader->gameObject()->SetActive(true);
        loader->Download(idMap);
    }
}
