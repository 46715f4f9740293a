/*
 * Opens, sizes and animates a kitchen whose foods and stations follow the rows of its upgrade
 * table. OnEnable restores what the stored unlock keys name, then OpenFood adds what the running
 * level newly reaches and starts the level. Both go through CheckOpenFood, which matches an item
 * number with the configured station ids, and SizeBySlot, which shows the places and records their
 * count. The key written at unlock time ties the two together: an item is revealed once and simply
 * shown from then on.
 */
#include "level/play/ManageRestarantnew.h"

#include <algorithm>
#include <cmath>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/store/DataManager.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ConfigFoodTable.h"
#include "level/play/GameManage.h"
#include "level/play/RestaurantSteps.h"

REGISTER_COMPONENT(ManageRestarantnew);

namespace {
RestaurantSteps::Objects ObjectsOf(engine::GameObject* owner, std::string_view list) {
    return RestaurantSteps::ObjectsOf(owner, list);
}
engine::GameObject* At(const RestaurantSteps::Objects& objects, size_t index) { return RestaurantSteps::At(objects, index); }
}  // namespace

void ManageRestarantnew::LoadDicFood() {
    dicFood.clear();
    dicFood = ConfigFoodTable::LoadRow(GameSetting::IDRestaurant);
}

// Unknown keys are refused before any field is written. The chain stops at the first failure, so
// error keeps that failure's text, and fields read before it already hold their new values.
bool ManageRestarantnew::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"_idMachineJuice", "_idPan1", "_idPan2", "_idStorage1", "_idStorage2", "_idTrayFood", "typeJuice"},
                                  error) &&
           engine::ReadProp(props, "_idMachineJuice", _idMachineJuice, error) &&
           engine::ReadProp(props, "_idPan1", _idPan1, error) && engine::ReadProp(props, "_idPan2", _idPan2, error) &&
           engine::ReadProp(props, "_idStorage1", _idStorage1, error) &&
           engine::ReadProp(props, "_idStorage2", _idStorage2, error) &&
           engine::ReadProp(props, "_idTrayFood", _idTrayFood, error) && engine::ReadProp(props, "typeJuice", typeJuice, error);
}

void ManageRestarantnew::Awake() {
    engine::GameObject* go = gameObject();
    LstItem = ObjectsOf(go, "LstItem");
    LstTray = ObjectsOf(go, "LstTray");
    LstEffect1 = ObjectsOf(go, "LstEffect1");
    LstEffect2 = ObjectsOf(go, "LstEffect2");
    LstPan1 = ObjectsOf(go, "LstPan1");
    LstPan2 = ObjectsOf(go, "LstPan2");
    lstStorage1 = ObjectsOf(go, "lstStorage1");
    lstStorage2 = ObjectsOf(go, "lstStorage2");
    lstObjJuice = ObjectsOf(go, "lstObjJuice");
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    LstFood = ObjectsOf(go, "LstFood");
    LstLock = ObjectsOf(go, "LstLock");
}

// Item 3 of restaurant 11 gives "Res11_Food_3". These keys hold the player's unlocks, so changing
// the format would make opened foods count as locked again.
std::string ManageRestarantnew::UnlockKey(int item) const {
    return "Res" + std::to_string(GameSetting::IDRestaurant) + "_Food_" + std::to_string(item);
}

// Callers loop from 1 to this size, so the table's item numbers must run from 1 without gaps. A
// restaurant without a table gives 0 and the loops do nothing.
int ManageRestarantnew::ItemCount() const {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    return table ? static_cast<int>(table->size()) : 0;
}

int ManageRestarantnew::CheckLevelUpgradeItem(int id) const {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    if (!table || table->empty()) return 0;
    auto it = table->find(id);
    // The unlock level sits in the second row, index 1. An item with fewer rows reports 0, so
    // OpenFood does not hold it back at level 0 or above.
    if (it == table->end() || it->second.size() < 2) return 0;
    return it->second[1].levelUnlock;
}

int ManageRestarantnew::GetIndexUpgrade(int IDItem) const { return RestaurantSteps::ItemLevel(IDItem); }

int ManageRestarantnew::SlotOf(int item) const {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    if (!table) return -1;
    auto it = table->find(item);
    // Levels count from 1 and rows from 0, so level 2 reads row 1. A level below 1 would wrap to a
    // huge index, which the bound test below rejects.
    const auto row = static_cast<size_t>(GetIndexUpgrade(item) - 1);
    if (it == table->end() || row >= it->second.size()) {
        // A station the table does not describe stays as the kitchen template has it.
        engine::Log::WarningOnce("ManageRestarantnew.slot." + std::to_string(item),
                                 "Restaurant " + std::to_string(GameSetting::IDRestaurant) + ": upgrade item " +
                                     std::to_string(item) + " has no row for its level; its station is not sized");
        return -1;
    }
    return it->second[row].Slot;
}

// Only switches places on; those beyond the slot count stay as the template has them. Three slots
// over two objects show and record 2. When SlotOf returns -1 the loop does not run, and 0 is
// recorded.
void ManageRestarantnew::SizeBySlot(const std::vector<engine::Handle<engine::GameObject>>& objects, int item) {
    const int slots = SlotOf(item);
    int shown = 0;
    for (size_t i = 0; i < objects.size() && static_cast<int>(i) < slots; ++i)
        if (objects[i]) objects[i]->SetActive(true), ++shown;
    places_.Note(item, shown);
}

void ManageRestarantnew::OpenObjectJuice() {
    // A list with fewer than two machines is neither sized nor recorded.
    if (lstObjJuice.size() >= 2) SizeBySlot(lstObjJuice, _idMachineJuice);
}
void ManageRestarantnew::OpenPan1() { SizeBySlot(LstPan1, _idPan1); }
void ManageRestarantnew::OpenPan2() { SizeBySlot(LstPan2, _idPan2); }
void ManageRestarantnew::OpenStorage1() { SizeBySlot(lstStorage1, _idStorage1); }
void ManageRestarantnew::OpenStorage2() { SizeBySlot(lstStorage2, _idStorage2); }
void ManageRestarantnew::OpenTrayFood() { SizeBySlot(LstTray, _idTrayFood); }

void ManageRestarantnew::CheckOpenFood(int i) {
    // The tests are independent, not an else chain, so an id shared by two stations sizes both.
    if (i == _idMachineJuice) OpenObjectJuice();
    if (i == _idPan1) OpenPan1();
    if (i == _idPan2) OpenPan2();
    if (i == _idStorage1) OpenStorage1();
    if (i == _idStorage2) OpenStorage2();
    if (i == _idTrayFood) OpenTrayFood();
}

void ManageRestarantnew::OnEnable() {
    SceneSingleton::OnEnable();
    GameSetting::ResetGP();
    if (GameSetting::IDRestaurant >= 9) LoadDicFood();
    const int id = GameSetting::IDRestaurant;
    if (AudioManage* audio = AudioManage::instance.get()) {
        // Restaurants 2 to 4 name their clip directly. Above 4 the clip is looked up in the loaded
        // audio list, for example "GP_Res_11", and no new music is started if it has no entry. The
        // rest use the shared clip.
        if (id >= 2 && id <= 4) {
            audio->PlayMusic("Sounds/GP_Res_" + std::to_string(id), true, true, -1.f);
        } else if (id > 4) {
            const std::string clip = "GP_Res_" + std::to_string(id);
            if (GameSetting::listAudioRes)
                if (auto it = GameSetting::listAudioRes->find(clip); it != GameSetting::listAudioRes->end())
                    audio->PlayMusic(it->second, true, true, -1.f);
        } else {
            audio->PlayMusic("Sounds/QD_Res1_50Volume", true, true, -1.f);
        }
    }
    RestaurantSteps::ClearLevelEnd();
    const int items = ItemCount();
    for (int n = 1; n <= items; ++n) {
        // Items unlocked earlier are shown at once, without reveal or sound. Those without a key
        // are left for OpenFood.
        if (!engine::Prefs::HasKey(UnlockKey(n))) continue;
        if (engine::GameObject* food = At(LstFood, static_cast<size_t>(n - 1))) food->SetActive(true);
        CheckOpenFood(n);
    }
}

void ManageRestarantnew::OnDisable() {
    SceneSingleton::OnDisable();
    StopAllRoutines();
}

void ManageRestarantnew::SetTutorial() { RestaurantSteps::StartLevel(); }

void ManageRestarantnew::OpenSoundFood() { RestaurantSteps::PlayUnlockSound(soundOpenFood); }

void ManageRestarantnew::OpenFood() {
    const int items = ItemCount();
    for (int n = 1; n <= items; ++n) {
        // The unlock level itself counts as reached: an item with level 5 opens when Num_Levels is
        // 5. Items that already have a key were handled in OnEnable.
        if (GameSetting::Num_Levels < CheckLevelUpgradeItem(n) || engine::Prefs::HasKey(UnlockKey(n))) continue;
        OpenFood(n - 1);
        OpenSoundFood();
        // Storing the key keeps the reveal from playing again the next time this kitchen opens.
        engine::Prefs::SetString(UnlockKey(n), "OK");
        CheckOpenFood(n);
    }
    OpenClockJuice();
    // Starting the level comes last, after every newly reached station has been sized.
    SetTutorial();
}

void ManageRestarantnew::OpenFood(int index) {
    const auto i = static_cast<size_t>(index);
    StartRoutine(RestaurantSteps::Reveal(engine::Handle<engine::GameObject>(At(LstEffect1, i)),
                                         engine::Handle<engine::GameObject>(At(LstEffect2, i)),
                                         engine::Handle<engine::GameObject>(At(LstFood, i)), 0.1f, 0.1f, 0.8f, false));
}

void ManageRestarantnew::OpenClockJuice() {
    // With type 0 the first clock plays its rotation and nothing is sized. For other types a lone
    // clock is just shown, while two or more follow the slots of the juice machine's item.
    if (typeJuice == 0) {
        if (engine::GameObject* clock = At(ObjClockJuice, 0))
            if (auto* juice = clock->GetComponent<ClockBase>()) juice->PlayAnimRot();
        return;
    }
    if (ObjClockJuice.size() < 2) {
        if (engine::GameObject* clock = At(ObjClockJuice, 0)) clock->SetActive(true);
        return;
    }
    SizeBySlot(ObjClockJuice, _idMachineJuice);
}

// Distance is measured in x and y only. 4.68 units give 0.2 s, 9.36 give 0.4 s and 0 gives 0, so
// the caller sets a lower limit.
float ManageRestarantnew::FlightDuration(engine::Vec3 start, engine::Vec3 end) {
    const float d = std::hypot(end.x - start.x, end.y - start.y);
    return (d - 4.68f) * 0.2f / 4.68f + 0.2f;
}

void ManageRestarantnew::OnCreateFoodEffect(int food, engine::Transform* start, engine::Transform* end) {
    if (!start || !end) return;
    std::string path = "Food" + std::to_string(food);
    if (GameSetting::listObjRes)
        if (auto it = GameSetting::listObjRes->find(path); it != GameSetting::listObjRes->end()) path = it->second;
    if (!engine::Prefabs::Exists(path)) return;
    engine::GameObject* copy = engine::Prefabs::Instantiate(path, RestaurantSteps::FlightParent());
    if (!copy) return;
    copy->SetActive(false);
    RestaurantSteps::OnLayer(copy, "Popup");
    copy->transform()->SetPosition(start->position());
    copy->transform()->SetLocalScale(start->localScale());
    // Replaces the scale just taken from start, so it must stay after that line.
    if (GameSetting::IDRestaurant == 1 || (GameSetting::IDRestaurant == 2 && food == 1))
        copy->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    copy->SetActive(true);
    const engine::Vec3 from = copy->transform()->position();
    const engine::Vec3 to = end->position();
    // The art stands at 100 pixels a world unit.
    constexpr float Unit = 0.01f;
    // Positions are converted from pixels first: 468 pixels become 4.68 units and take 0.2 s.
    // Below 117 pixels the 0.05 s minimum applies, which keeps the tweens from getting a zero
    // duration.
    const float duration =
        std::max(0.05f, FlightDuration({from.x * Unit, from.y * Unit, 0}, {to.x * Unit, to.y * Unit, 0}));
    // The first child's scale is preferred when end has children. The copy finishes at 90 percent
    // of it, so a target scale of 1 gives 0.9.
    engine::Vec3 target = end->childCount() > 0 ? end->GetChild(0)->localScale() : end->localScale();
    engine::Tweens::Scale(copy->transform(), engine::Vec3{target.x * 0.9f, target.y * 0.9f, target.z * 0.9f}, duration)
        .SetEase(engine::Ease::Linear);
    RestaurantSteps::Launch(copy, from, to, 0.f, duration);
}
