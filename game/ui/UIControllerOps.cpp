/*
 * Supplies the scene-dependent work behind UIController: binding hidden scene objects by path, QA
 * hotkeys, a one-time key repair and the start of a world's map load. SceneBinding forwards each
 * virtual call to the free function of the same name, and static initialisation hands its one
 * instance to Required<UIControllerOps>. Found objects are kept in the controller's own handles,
 * which the map load reads after asking for a binding. The repair remembers its outcome in the
 * preferences, so a decided player is not examined again.
 */
#include "core/ui/UIController.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "boot/LoadingController.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "map/LevelScreen.h"
#include "map/TopBarMap.h"
#include "core/util/QaTools.h"

namespace {

// An empty value means undecided; "ok_changed" is written by a repair and "ok_passed" at level 12
// or above. Renaming the key would put decided players through the check again.
constexpr const char* CompensateKey = "CompensateKey_Level72";

// "Root/Child/..." from a root of the loaded scenes, inactive objects included: the level start
// screen waits hidden until it is opened.
engine::GameObject* FindInScene(std::string_view path) {
    // "Canvas/Popups/Start" splits into the root "Canvas" and the rest "Popups/Start", which is
    // searched below that root. Without a slash the whole text is the root's name and the root
    // itself is the answer.
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::FindRoot(path.substr(0, slash), /*includeInactive*/ true);
    if (!root || slash == std::string_view::npos) return root;
    engine::Transform* found = root->transform()->Find(path.substr(slash + 1));
    return found ? found->gameObject() : nullptr;
}

// An empty path counts as not configured and gives an empty handle without an error. A missing
// object and a missing component end in the same null, hence the one message for both.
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

// Only empty handles are looked up, so repeated calls keep what is bound and fill in what an
// earlier call did not find.
void BindSceneObjects(UIController& ui, const std::string& levelScreen, const std::string& loadingMap, bool report) {
    if (!ui._objLevelScreen) ui._objLevelScreen = BindScenePath<LevelScreen>(levelScreen, "levelScreen", report);
    if (!ui._loadingMap) ui._loadingMap = BindScenePath<LoadingController>(loadingMap, "loadingMap", report);
}

void HotKeys(UIController& ui) {
#if GRILLMOOR_QA_TOOLS
    // These rewrite synced progress, so only builds with the QA tools answer them.
    static constexpr std::pair<engine::KeyCode, REWARD_TYPE> boosters[] = {
        {engine::KeyCode::A, REWARD_TYPE::SupperCook_Inf},  {engine::KeyCode::B, REWARD_TYPE::DoubleCoins_Inf},
        {engine::KeyCode::C, REWARD_TYPE::FastCooking_Inf}, {engine::KeyCode::D, REWARD_TYPE::EasyCombo_Inf},
        {engine::KeyCode::E, REWARD_TYPE::HelpingHand_Inf}};
    // A frame without a key change ends here, before the seven key queries below.
    if (!engine::Input::AnyKeyChanged()) return;
    for (auto [key, booster] : boosters)
        if (engine::Input::GetKeyDown(key))
            if (DataManager* data = DataManager::GetInstance()) data->m_DataCurrency().AddBoostInfi(booster, 20, "", "");
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) ui.InitSuperWelcomePack();
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) ui.InitWelcomeBack();
#else
    (void)ui;
#endif
}

// ---- key repair ----

void RepairKey() {
    // The caller must have checked that a DataManager exists, since the pointer is used here
    // without a test.
    DataManager* data = DataManager::GetInstance();
    engine::Prefs::SetString(CompensateKey, "ok_changed");
    data->AddWorldmapKeys(1, 1);
    DataCurrency& currency = data->m_DataCurrency();
    // The key was paid for with a card; a player without one is not put in debt.
    currency.SetTotalCard(std::max(0, currency.TotalCard() - 1));
    // The stores are already changed at this point; without a top bar only the redraw is skipped.
    if (TopBarMap* bar = TopBarMap::Instance()) {
        bar->UpdateKey();
        bar->UpdateCard();
    }
}

// Leaving without writing the marker means the question stays open and is asked again on the next
// call.
void CheckAndCompensateKey() {
    // Every scene's controller runs the check: a trace for developers, not a line for every log.
    engine::DebugLog::Write("CheckAndCompensateKey_Level72");
    if (!engine::Prefs::GetString(CompensateKey, "").empty()) return;
    if (ConnectDB::GetKeyLevel(7, GameSetting::IDWorldMap) == 2) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) return;  // no player data in this scene: decided in a later one
    const int keys = data->GetWorldMapKeys(1);
    const int level = GameData::OnGetLevel(1);
    // From level 12 on the matter is closed for good, whatever the key count.
    if (level >= 12) {
        engine::Prefs::SetString(CompensateKey, "ok_passed");
        return;
    }
    // The expected count is one less than the level: level 6 goes with 5 keys, so 4 keys there
    // lead to the repair, while 5 go on to the test below.
    if (level >= 1 && level <= 10 && keys != level - 1) {
        RepairKey();
        return;
    }
    // Level 11 gets here too: with 9 keys and level 10 at stage 2 it is repaired, with 10 keys it
    // is left alone and stays undecided.
    const int stage = data->GetLevelStage(GameSetting::IDWorldMap, 10);
    if ((keys == 8 && stage == 1) || (keys == 9 && stage == 2)) RepairKey();
}

// ---- loaders ----

void LoadingMap(UIController& ui, int idMap) {
    // A live loader whose CheckLoading is false blocks a second load; with no live loader the
    // request goes ahead.
    if (LoadingController* live = LoadingController::Instance(); live && !live->CheckLoading()) {
        engine::Log::Info("UIController: a world switch is under way; world " + std::to_string(idMap) + " is not loaded again");
        return;
    }
    engine::Log::Info("UIController: loading the map of world " + std::to_string(idMap));
    ui.BindSceneObjects(false);
    if (LoadingController* loader = ui._loadingMap.get()) {
        // The loader's object is switched on first, so it is active when Download starts.
        loader->gameObject()->SetActive(true);
        loader->Download(idMap);
    }
}

// The leading :: matters in these bodies: a plain HotKeys(ui) would find the member itself and
// call it without end.
struct SceneBinding final : UIControllerOps {
    void BindSceneObjects(UIController& ui, const std::string& levelScreen, const std::string& loadingMap,
                          bool report) override {
        ::BindSceneObjects(ui, levelScreen, loadingMap, report);
    }
    void HotKeys(UIController& ui) override { ::HotKeys(ui); }
    void CheckAndCompensateKey() override { ::CheckAndCompensateKey(); }
    void LoadingMap(UIController& ui, int idMap) override { ::LoadingMap(ui, idMap); }
};

// Its address is handed out on the next line, so the object must have static lifetime and stay
// declared above that line.
SceneBinding sceneBinding;
const bool installed = (Required<UIControllerOps>::Install(&sceneBinding), true);

}  // namespace
