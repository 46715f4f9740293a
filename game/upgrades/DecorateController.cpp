/*
 * Runs one decoration set's scene: it loads the set's mission progress, tables and saved layout,
 * creates the live items from templates and keeps the layout stored as items change. The first
 * enable loads everything through StartUp; each enable then reads the layout again and applies it
 * to the live items. IDDecorate selects the store keys and table files, so an unknown set or a
 * missing store turns most steps into no-ops. Progress and mission tables live in statics of
 * MissionController and GameSetting, shared with other screens, while the layout and big-mission
 * progress belong to this object.
 */
#include "upgrades/DecorateController.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"


#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "upgrades/MissionController.h"
#include "upgrades/itemDecorate.h"

REGISTER_COMPONENT(DecorateController);

namespace DD = DecorateDocuments;

bool DecorateController::Configure(const engine::Json& props, std::string& error) {
    // A key outside this list refuses the whole configuration. The three path properties are only
    // stored here; the objects they name are looked up in Awake.
    if (!engine::CheckKnownKeys(props, {"IDDecorate", "background", "Arrow", "itemDecorate"}, error)) return false;
    return engine::ReadProp(props, "IDDecorate", IDDecorate, error) && engine::ReadProp(props, "background", bgPath_, error) &&
           engine::ReadProp(props, "Arrow", arrowPath_, error) &&
           engine::ReadProp(props, "itemDecorate", templatePaths_, error);
}

void DecorateController::Awake() {
    // Background and arrow are optional: an empty path leaves the handle empty, and later uses
    // test it. A path that is given must resolve, or the binding fails and OnEnable stops early.
    if (!bgPath_.empty()) sprBG = engine::Handle<engine::Image>(Require<engine::Image>(bgPath_));
    if (!arrowPath_.empty()) Arrow = engine::Handle<engine::GameObject>(RequireChild(arrowPath_));
    for (const std::string& path : templatePaths_) itemDecorate.emplace_back(RequireChild(path));
}

DataDecorateSync* DecorateController::Store() const {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataDecorate() : nullptr;
}

void DecorateController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // Loading and listening happen once per object. Repeating them at every enable would replace
    // the progress in memory and register the scene listener again.
    if (!started_) {
        started_ = true;
        StartUp();
        EventDispatcher::Instance().AddListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitchScene));
    }
    // The layout must be read before the items are created, since CreateItems takes their IDs,
    // options and visibility from it. On a set's first visit StartUp has already created them, and
    // UpdateItemDecorate brings them in line.
    GetDataDEcorate();
    if (lstClone.empty()) CreateItems(true);
    UpdateItemDecorate();
}

void DecorateController::OnDisable() {
    SceneSingleton::OnDisable();
    EventDispatcher::Instance().Dispatch<EventName::BackMap>();
}

void DecorateController::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Pairs with the registration in the first OnEnable, so the dispatcher does not keep a handler
    // to a destroyed object.
    EventDispatcher::Instance().RemoveListener<EventName::SwitchScene>(EVENT_HANDLER(OnSwitchScene));
    MissionController::UserinteractMission.clear();
}

// Items read the mission progress as soon as they exist, so it is loaded before they are created.
void DecorateController::StartUp() {
    LoadBackground();
    LoadDataMission();
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    // An empty stored layout marks the set's first visit. The items are created with their
    // templates' own values, and the default layout is then written, so the next visit reads it
    // from the store.
    if (keys && store && store->GetString(keys->layout, "").empty()) {
        CreateItems(false);
        SetDataDecorate();
    }
    ParseJsonToObjectMissions();
    ParseJsonToObjectMSB();
    ParseJonToObjectProcessMSB();
}

void DecorateController::LoadBackground() {
    if (IDDecorate != 2) {
        loadBGDecorate2 = true;
        return;
    }
    // An atlas name already found means the background was handled by an earlier call.
    if (!spriteAtlas.empty()) return;
    if (!GameSetting::lstSpriteAtlasDecorateBundle2) GameSetting::LoadBundleDecorate(2);
    const auto& atlases = GameSetting::lstSpriteAtlasDecorateBundle2;
    if (atlases) {
        auto it = atlases->find("0_AtlasDecorate_D2");
        if (it != atlases->end()) spriteAtlas = it->second;
    }
    if (spriteAtlas.empty()) engine::Log::Error("Decoration: set 2's background atlas 0_AtlasDecorate_D2 is not loaded");
    StartRoutine(WaitBackground());
    loadBGDecorate2 = true;
}

engine::Routine DecorateController::WaitBackground() {
    // The sprite is set only once an atlas name is present; until then the background keeps the
    // picture it has.
    co_await engine::WaitUntil([this] { return !spriteAtlas.empty(); });
    if (engine::Image* bg = sprBG.get()) bg->SetSprite(spriteAtlas, "bgdecor2");
}

void DecorateController::CreateItems(bool fromLayout) {
    for (size_t i = 0; i < itemDecorate.size(); ++i) {
        engine::GameObject* source = itemDecorate[i].get();
        if (!source) continue;
        engine::GameObject* copy = engine::Instantiate(source, transform());
        // The copy takes the template's exact name, so lookups by name see the same name on both.
        copy->SetName(source->name());
        ::itemDecorate* item = copy->GetComponent<::itemDecorate>();
        if (!item) {
            engine::Log::Error("Decoration: item template " + source->name() + " has no itemDecorate");
            continue;
        }
        // Templates and layout records are paired by position, which works because DefaultLayout
        // builds one record per template in the same order. A template beyond the end of the
        // layout keeps its own values.
        if (fromLayout && i < dataDecorates.size()) {
            item->ID = dataDecorates[i].decorate_id;
            item->option = dataDecorates[i].option;
            copy->SetActive(dataDecorates[i].active);
        }
        lstClone.emplace_back(item);
    }
}

void DecorateController::OnSwitchScene() {
    // The decoration tutorial opens the list itself when it points at it.
    if (MissionController::Instance() || (IDDecorate == 1 && Required<TutorialGate>::Get().DecorateResumeDue())) return;
    if (UIController* ui = UIController::Instance()) ui->InitMissionNew();
}

void DecorateController::RemoveArrow() {
    if (engine::GameObject* arrow = Arrow.get()) engine::Destroy(arrow);
    Arrow = {};
}

// ---- mission progress

void DecorateController::LoadDataMission() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    std::string text = store->GetString(keys->mission, "");
    // A set with no saved progress starts from its default file. Nothing is written to the store
    // here, so the default is read again until progress is saved.
    if (text.empty()) text = ConnectDB::LoadFileJson(keys->defaultMission);
    ParseJsonProcessToObject(text);
}

void DecorateController::ParseJsonProcessToObject(const std::string& json) {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    if (!keys) return;
    // Text that does not parse leaves the current progress list as it was.
    if (auto list = DD::ParseProcess(json, keys->mission)) MissionController::processMissions = std::move(*list);
}

// Saves the mission progress and returns the stored text, or an empty string when the set is
// unknown or there is no store, in which case nothing was saved.
std::string DecorateController::ParseProcessToJson(const std::vector<ProcessMission>& list) {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return "";
    std::string text = DD::ToJson(list);
    store->SetString(keys->mission, text);
    return text;
}

// ---- mission and big-mission tables

void DecorateController::ParseJsonToObjectMissions() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    if (!keys) return;
    if (auto rows = DD::ParseMissions(ConnectDB::LoadFileJson(keys->missionTable), keys->missionTable))
        GameSetting::MissionDecorateData = std::move(*rows);
    else
        GameSetting::MissionDecorateData.emplace();
}

void DecorateController::ParseJsonToObjectMSB() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    if (!keys) return;
    // A refused file still leaves a table, but an empty one, so rows of a previously opened set do
    // not stay in this shared static. CaculatorMSB then counts 0 rows and credits nothing.
    if (auto rows = DD::ParseMissionBig(ConnectDB::LoadFileJson(keys->missionBigTable), keys->missionBigTable))
        GameSetting::_MissionBigData = std::move(*rows);
    else
        GameSetting::_MissionBigData.emplace();
}

void DecorateController::ParseJonToObjectProcessMSB() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    std::string text = store->GetString(keys->missionBig, "");
    if (!text.empty()) {
        // Saved progress wins when it parses; empty or refused text falls through to the default
        // file below.
        if (auto list = DD::ParseProcessBig(text, keys->missionBig)) {
            lstProcessMSB = std::move(*list);
            return;
        }
    }
    // A stored text that is refused is left in the store untouched until the next credit rewrites it.
    if (auto list = DD::ParseProcessBig(ConnectDB::LoadFileJson(keys->defaultMissionBig), keys->defaultMissionBig))
        lstProcessMSB = std::move(*list);
}

void DecorateController::ParseOBjectProcessMSBToJson(const std::vector<ProcessMissionBig>& list) {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    store->SetString(keys->missionBig, DD::ToJson(list));
}

// ---- layout

std::vector<DataDecorate> DecorateController::DefaultLayout() const {
    std::vector<DataDecorate> out;
    for (size_t i = 0; i < itemDecorate.size(); ++i) {
        const engine::GameObject* source = itemDecorate[i].get();
        const ::itemDecorate* item = source ? source->GetComponent<::itemDecorate>() : nullptr;
        // A template without a positive ID is numbered by position from 1, so index 2 becomes ID
        // 3. A missing template still gets a record, inactive and with option 0, which keeps the
        // positions aligned with itemDecorate.
        out.push_back({item && item->ID > 0 ? item->ID : static_cast<int>(i) + 1, item ? item->option : 0,
                       source && source->activeSelf()});
    }
    return out;
}

void DecorateController::SetDataDecorate() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    dataDecorates = DefaultLayout();
    store->SetString(keys->layout, ParseOBjectToJosn(dataDecorates));
}

void DecorateController::GetDataDEcorate() {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    FitLayout(ParseJsonToObecjt(store->GetString(keys->layout, "")));
}

// A stored layout that does not parse or was written for another number of items keeps each item
// it names and takes the template's values for the rest; it is written again at the next change.
void DecorateController::FitLayout(std::vector<DataDecorate> stored) {
    // The scene's templates decide which items exist and in what order. With templates 1, 2, 3 and
    // stored records 2 and 9, item 2 takes its stored values, 1 and 3 keep the defaults, and 9 is
    // dropped.
    std::vector<DataDecorate> layout = DefaultLayout();
    if (stored.size() != layout.size())
        engine::Log::Warning("Decoration: the stored layout of set " + std::to_string(IDDecorate) + " has " +
                             std::to_string(stored.size()) + " items, the scene " + std::to_string(layout.size()));
    for (DataDecorate& record : layout)
        for (const DataDecorate& s : stored)
            if (s.decorate_id == record.decorate_id) {
                // If an ID is stored twice, the first record counts.
                record = s;
                break;
            }
    dataDecorates = std::move(layout);
}

void DecorateController::ChangeDataDecorateItem(int ID, int option, int active) {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    DataDecorateSync* store = Store();
    if (!keys || !store) return;
    for (DataDecorate& record : dataDecorates) {
        if (record.decorate_id != ID) continue;
        record.option = option;
        record.active = active == 1;
        // The whole layout is written, not just this record, so values filled in by FitLayout are
        // saved along with it. The live item is not touched here; the caller or the next
        // UpdateItemDecorate does that.
        store->SetString(keys->layout, ParseOBjectToJosn(dataDecorates));
        return;
    }
    engine::Log::Warning("Decoration: set " + std::to_string(IDDecorate) + " has no item " + std::to_string(ID));
}

std::string DecorateController::ParseOBjectToJosn(const std::vector<DataDecorate>& list) { return DD::ToJson(list); }

std::vector<DataDecorate> DecorateController::ParseJsonToObecjt(const std::string& text) {
    const DD::SetKeys* keys = DD::KeysOf(IDDecorate);
    if (text.empty() || !keys) return {};
    auto list = DD::ParseLayout(text, keys->layout);
    // Refused text gives an empty list, which FitLayout turns into the templates' values, so
    // callers need no separate error path.
    return list ? std::move(*list) : std::vector<DataDecorate>{};
}

// ---- live items

void DecorateController::UpdateItemDecorate() {
    for (size_t i = 0; i < lstClone.size() && i < dataDecorates.size(); ++i) {
        ::itemDecorate* item = lstClone[i].get();
        if (!item) continue;
        item->ID = dataDecorates[i].decorate_id;
        item->option = dataDecorates[i].option;
        item->gameObject()->SetActive(dataDecorates[i].active);
        // Hidden items skip the sprite and collider work; they get it when a later pass finds them
        // active.
        if (dataDecorates[i].active) {
            item->LoadSpriteAtlas(true);
            item->SetactiveCollider();
        }
    }
}

void DecorateController::ReSetSelecting() {
    for (auto& handle : lstClone)
        if (::itemDecorate* item = handle.get()) item->Selecting = false;
}

// Credits one step to the current big mission and saves the list. It starts at the first
// unrewarded record and moves past those already full. With needs 3, 5, 4 and progress 3, 1, 0,
// none rewarded, it passes record 0, stops at record 1 and raises it to 2.
void DecorateController::CaculatorMSB() {
    const auto& table = GameSetting::_MissionBigData;
    const int count = table ? static_cast<int>(table->size()) : 0;
    int first = -1;
    for (size_t i = 0; i < lstProcessMSB.size(); ++i)
        if (!lstProcessMSB[i].Rewarded) {
            first = static_cast<int>(i);
            break;
        }
    // Stops when every record is rewarded or the table is empty, before indexCurrentMSB or the
    // store is changed.
    if (first < 0 || count == 0) return;
    const auto need = [&](int i) {
        // Table keys are the list's positions, counted from 0. A missing row needs 0 steps, so its
        // record counts as full and is passed over unless it is the last.
        auto it = table->find(i);
        return it == table->end() ? 0 : it->second.CountNeed;
    };
    indexCurrentMSB = first;
    // The list bound is tested first because the next test indexes the list. The last test keeps
    // the index from moving beyond the table's final row.
    while (indexCurrentMSB < static_cast<int>(lstProcessMSB.size()) &&
           lstProcessMSB[indexCurrentMSB].process >= need(indexCurrentMSB) && indexCurrentMSB < count - 1)
        ++indexCurrentMSB;
    // Also brings back a starting index that lies past the table, when the progress list is longer
    // than the table.
    if (indexCurrentMSB >= count - 1) indexCurrentMSB = count - 1;
    // The progress list can be shorter than the table, in which case there is no record to credit.
    if (indexCurrentMSB >= static_cast<int>(lstProcessMSB.size())) return;
    ProcessMissionBig& record = lstProcessMSB[indexCurrentMSB];
    // A full last mission waiting for its reward stays at its need instead of counting past it.
    if (record.process < need(indexCurrentMSB)) ++record.process;
    ParseOBjectProcessMSBToJson(lstProcessMSB);
    // Leaves a marker only when no interaction is recorded, so an existing entry is kept.
    // OnDestroy clears the list.
    if (MissionController::UserinteractMission.empty()) MissionController::UserinteractMission = {"CaculatorMSB"};
}
