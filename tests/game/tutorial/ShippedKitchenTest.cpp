// The shipped tables and kitchens fit together: every food a level orders, at every tier, has a
// price, a dish picture for the order bubble, and stations that are open at that level and make it,
// with cook times on their clocks (restaurants 5 and up from their downloadable bundles).
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/database/LevelTableRows.h"
#include "data/database/RowReader.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "level/play/ManageRestarant.h"
#include "level/play/ManageRestarantnew.h"
#include "level/play/StatusObject.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

namespace {

using Kind = StationRule::Kind;

// Depth-first search that tests the object itself before its children, so the owner nearest the
// root along the first matching branch wins. Returns null when nothing under the root carries the
// list.
engine::GameObject* ListOwner(engine::GameObject* go, std::string_view list) {
    if (go->HasList(list)) return go;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (engine::GameObject* found = ListOwner(go->transform()->GetChild(i)->gameObject(), list)) return found;
    return nullptr;
}

// A kitchen built from its template, at a level, for a fresh player. The stations' rules name
// stations and slots by their places in the running level's lists, so the level gets them.
class OpenKitchen {
public:
    // Without a station list the constructor returns early: both vectors stay empty, the level's
    // lists are left as they were, and empty() lets the caller notice.
    OpenKitchen(engine::GameObject* root, GameManage* level) {
        engine::GameObject* owner = ListOwner(root, "LstItemClick");
        if (!owner) return;
        // Null entries are kept as placeholders. Rules refer to stations by index, so dropping one
        // would shift every later station to the wrong place.
        for (const auto& go : owner->List("LstItemClick")) stations_.push_back(go ? go->GetComponent<ItemClickBase>() : nullptr);
        if (owner->HasList("lstStorage"))
            for (const auto& go : owner->List("lstStorage")) slots_.push_back(go ? go->GetComponent<StorageBase>() : nullptr);
        level->LstItemClick.assign(stations_.begin(), stations_.end());
        level->lstStorage.assign(slots_.begin(), slots_.end());
    }

    bool empty() const { return stations_.empty(); }

    // The dishes the open stations can hand a customer, and the clocks that cook them without a cook
    // time. A dish on a slot that feeds the ovens reaches a customer only baked.
    std::set<int> Dishes(std::vector<std::string>& untimed) const {
        // This pass has to finish before the main loop, because place() needs the complete set. It
        // uses Bound rather than Station, so a closed oven still claims its slots and their
        // unbaked dishes are not counted as servable. A rule with first 3 and count 2 claims slots
        // 3 and 4.
        std::set<int> ovenSlots;
        for (int i = 0; i < static_cast<int>(stations_.size()); ++i)
            if (ItemClickBase* s = Bound(i))
                if (const StationRule rule = s->Rule(); rule.kind == Kind::Oven)
                    for (int k = rule.first; k < rule.first + rule.count; ++k) ovenSlots.insert(k);
        // Per place (plain, oven-fed): the dishes made there and the changes toppings make there.
        std::set<int> made[2];
        // Each pair reads "dish from becomes dish to". The pairs are only collected in the main
        // loop and applied after it, so station order does not matter.
        std::vector<std::pair<int, int>> toppings[2];
        // The first slot decides for the whole run of slots a rule names: 1 is oven-fed, 0 is
        // plain.
        auto place = [&](int firstSlot) { return ovenSlots.count(firstSlot) ? 1 : 0; };
        auto top = [&](const StationRule& rule) {
            if (AnySlot(rule.first, rule.count))
                toppings[place(rule.first)].insert(toppings[place(rule.first)].end(), rule.changes.begin(), rule.changes.end());
        };
        bool oven = false;
        for (int i = 0; i < static_cast<int>(stations_.size()); ++i) {
            ItemClickBase* s = Station(i);
            if (!s) continue;
            const StationRule rule = s->Rule();
            switch (rule.kind) {
                case Kind::Ingredient:
                    // For an ingredient, first and count are a range of station places (its pans),
                    // not of storage slots. The first usable pan settles it, and the break below
                    // leaves this loop rather than the switch.
                    for (int p = rule.first; p < rule.first + rule.count; ++p) {
                        ItemClickBase* pan = Station(p);
                        if (!pan || !pan->_clock) continue;
                        const StationRule take = pan->Rule();
                        // A pan counts only if at least one slot it empties into is open;
                        // otherwise the next pan is tried.
                        if (take.kind != Kind::Pan || !AnySlot(take.first, take.count)) continue;
                        Timed(pan->_clock.get(), pan, untimed);
                        if (!take.changes.empty()) top(take);  // the pan's food goes onto dishes waiting for it
                        else if (take.plate != StationRule::NoPlate)
                            toppings[place(take.first)].emplace_back(take.plate, take.idFood);
                        else made[place(take.first)].insert(take.idFood);
                        break;
                    }
                    break;
                case Kind::Topping:
                    // A negative machine index means the topping needs no machine; otherwise that
                    // machine must be open as well.
                    if (rule.machine < 0 || Station(rule.machine)) top(rule);
                    break;
                case Kind::Plate:
                    if (AnySlot(rule.first, rule.count)) made[place(rule.first)].insert(rule.idFood);
                    break;
                case Kind::DrinkServe:
                    // The rule's count may exceed the clocks present, so both limit the loop. One
                    // usable cup is enough to make the drink.
                    for (int c = 0; c < rule.count && c < static_cast<int>(s->Lstclock.size()); ++c) {
                        ClockBase* cup = s->Lstclock[static_cast<size_t>(c)].get();
                        // The test looks at the cup's parent, not the cup itself, because an idle
                        // clock may be switched off; Timed turns such a clock on for its check.
                        if (!cup || !cup->transform()->parent()->gameObject()->activeInHierarchy()) continue;
                        Timed(cup, s, untimed);
                        made[0].insert(rule.idFood);
                        break;
                    }
                    break;
                case Kind::MachineStart: {
                    ItemClickBase* machine = Station(rule.machine);
                    if (!machine || !machine->_clock) break;
                    Timed(machine->_clock.get(), machine, untimed);
                    // A machine's product is either a topping or a dish. A dish handed out by a
                    // counter is left to the MachineServe case, so a closed counter keeps it out
                    // of the result.
                    if (!rule.changes.empty()) top(rule);
                    else if (rule.idFood != StationRule::NoDish && !Countered(machine->_clock.get()))
                        made[0].insert(rule.idFood);
                    break;
                }
                case Kind::MachineServe: {
                    ItemClickBase* machine = Station(rule.machine);
                    if (!machine || !machine->_clock || rule.count <= 0) break;
                    Timed(machine->_clock.get(), machine, untimed);
                    made[0].insert(rule.idFood);
                    break;
                }
                case Kind::Oven:
                    if (!s->_clock) break;
                    Timed(s->_clock.get(), s, untimed);
                    // Only a flag is set here. The baked dishes are merged after the toppings are
                    // worked out, whatever the oven's place in the list.
                    oven = true;
                    break;
                default: break;
            }
        }
        for (int at = 0; at < 2; ++at)
            for (bool grew = true; grew;) {
                // Repeats until a pass adds nothing, since toppings can chain in any order. With
                // dish 1 made and pairs 2->3, 1->2, the first pass adds 2, the second adds 3 and
                // the third ends the loop. The set grows by one dish per success and targets are
                // finite, so cycles end too.
                grew = false;
                for (auto [from, to] : toppings[at])
                    if (made[at].count(from) && made[at].insert(to).second) grew = true;
            }
        // Without an open oven the oven-fed dishes are dropped, as nobody can be handed them.
        if (oven) made[0].insert(made[1].begin(), made[1].end());
        return made[0];
    }

private:
    // Checks the range, then binds the station before callers read its rule or clock. Closed
    // stations are returned too; callers that need an open one use Station.
    ItemClickBase* Bound(int i) const {
        if (i < 0 || i >= static_cast<int>(stations_.size()) || !stations_[static_cast<size_t>(i)]) return nullptr;
        ItemClickBase* s = stations_[static_cast<size_t>(i)];
        s->Bind();
        return s;
    }

    // Activity is tested through the hierarchy, so a station under a switched-off parent counts as
    // closed.
    ItemClickBase* Station(int i) const {
        ItemClickBase* s = Bound(i);
        return s && s->gameObject()->activeInHierarchy() ? s : nullptr;
    }

    // Places out of range and null slots are skipped, and a count of zero gives false.
    bool AnySlot(int first, int count) const {
        for (int i = first; i < first + count; ++i)
            if (i >= 0 && i < static_cast<int>(slots_.size()) && slots_[static_cast<size_t>(i)] &&
                slots_[static_cast<size_t>(i)]->gameObject()->activeInHierarchy())
                return true;
        return false;
    }

    // Whether counters hand out what the machine with this clock makes: then only a counter that
    // is open and has places serves it.
    bool Countered(ClockBase* clock) const {
        // Bound is used for both counter and machine, so a closed counter still marks the machine
        // as countered. Machines are matched by clock identity.
        for (int i = 0; i < static_cast<int>(stations_.size()); ++i)
            if (ItemClickBase* s = Bound(i))
                if (const StationRule rule = s->Rule(); rule.kind == Kind::MachineServe)
                    if (ItemClickBase* machine = Bound(rule.machine); machine && machine->_clock.get() == clock) return true;
        return false;
    }

    // A clock cooks for a while before its food is done: started here and stopped again.
    static void Timed(ClockBase* clock, ItemClickBase* station, std::vector<std::string>& untimed) {
        // A clock that is already on is read as it stands and left running; only one switched on
        // here is stopped again.
        const bool wasOn = clock->gameObject()->activeSelf();
        if (!wasOn) clock->gameObject()->SetActive(true);
        if (clock->TimeCook <= 0.f) untimed.push_back(station->gameObject()->name());
        if (!wasOn) clock->GetFood();
    }

    // Borrowed pointers into the instantiated kitchen: Dishes must not be called once its root is
    // destroyed.
    std::vector<ItemClickBase*> stations_;
    std::vector<StorageBase*> slots_;
};

std::set<std::string> BundleNames(int restaurant, const char* kind) {
    std::set<std::string> names;
    std::string text;
    const std::string path =
        std::string(GRILLMOOR_SOURCE_ASSETS) + "/bundles-src/res" + std::to_string(restaurant) + "/bundle.json";
    // An unreadable file gives an empty set, which the caller sees as a missing picture.
    if (!engine::Files::ReadText(path, text)) return names;
    // With exceptions off, malformed JSON yields a discarded value that fails is_object(), so it
    // too ends as an empty set.
    const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (manifest.is_object() && manifest.contains(kind) && manifest[kind].is_object())
        for (const auto& [name, unused] : manifest[kind].items()) names.insert(name);
    return names;
}

bool HasDishPicture(int restaurant, int food) {
    const BubbleDish dish = StatusObject::DishFor(restaurant, food);
    if (dish.name.empty()) return false;
    const bool sprite = dish.kind == BubbleDish::Kind::Sprite;
    // Restaurant 1 is looked up in the loaded catalog and prefabs, the others in the names listed
    // by their bundle's source manifest.
    if (restaurant == 1) return sprite ? engine::ArtCatalog::FindSprite(dish.name) != nullptr : engine::Prefabs::Exists(dish.name);
    return BundleNames(restaurant, sprite ? "sprites" : "templates").count(dish.name) > 0;
}

// The restaurant's bundle packed from its source folder and put where a download leaves it, then
// opened as a level opens it; answers the kitchen template's address, or "" without one.
std::string OpenDownloadedKitchen(int restaurant) {
    testsupport::PutDownloadedBundle("res" + std::to_string(restaurant));
    GameSettingBundles::LoadBundleRes(restaurant);
    // The bundle must be in place before the load, and the map is tested for null before the
    // lookup. Either miss returns "", which the test's template assertion reports.
    if (!GameSetting::listObjRes) return "";
    const auto it = GameSetting::listObjRes->find("Restaurant" + std::to_string(restaurant));
    return it == GameSetting::listObjRes->end() ? "" : it->second;
}

// Restaurant 1 stores its unlocks under a different key pattern from restaurants 2 to 10, hence
// the separate delete.
void ForgetUnlocks() {
    for (int k = 1; k <= 18; ++k) {
        engine::Prefs::DeleteKey("Res1_Food" + std::to_string(k));
        for (int r = 2; r <= 10; ++r) engine::Prefs::DeleteKey("UnlockRes" + std::to_string(r) + "_Food" + std::to_string(k));
    }
}

class ShippedKitchens : public testsupport::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The data path comes first, then the prefab cache is emptied, and only then are the
        // catalog and tables loaded.
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Prefabs::ClearCache();
        engine::ArtCatalog::Load();
        ConnectDB::LoadDataGame();
    }
};

TEST_P(ShippedKitchens, EveryOrderedFoodIsPricedPicturedAndMadeByAnOpenStation) {
    const int restaurant = GetParam();
    GameSetting::IDRestaurant = restaurant;
    ConnectDB::LoadUnlockFood(restaurant);
    Common::LoadFoodPrice(restaurant);
    const std::string kitchen =
        restaurant >= 5 ? OpenDownloadedKitchen(restaurant) : "Prefab/Restaurant/Restaurant" + std::to_string(restaurant);
    ASSERT_TRUE(engine::Prefabs::Exists(kitchen)) << "restaurant " << restaurant << " has no kitchen template";

    // level -> every food its customers order at any tier
    std::map<int, std::set<int>> ordered;
    for (int tier = 1; tier <= 4; ++tier) {
        // The name joins restaurant and tier without a separator: restaurant 7 at tier 3 reads
        // "Cus_Order73". Foods from all four tiers are merged per level, and ids of zero or less
        // are skipped as empty columns.
        const std::string table = "Cus_Order" + std::to_string(restaurant) + std::to_string(tier);
        for (const auto& [level, rows] : ReadKeyedRowLists<TableCusOrder>(ConnectDB::LoadTable(table), table))
            for (const TableCusOrder& o : rows)
                for (int id : {o.IdFood1, o.IdFood2, o.IdFood3})
                    if (id > 0) ordered[level].insert(id);
    }
    // An empty map would let the level loop below pass without checking anything.
    ASSERT_FALSE(ordered.empty());
    // One level object serves the whole run; each OpenKitchen replaces its station and slot lists.
    GameManage* running = Make<GameManage>("Level");

    for (const auto& [level, foods] : ordered) {
        for (int id : foods) {
            EXPECT_GT(Common::GetPriceCurrent(id), 0) << "restaurant " << restaurant << " level " << level << " food " << id;
            EXPECT_TRUE(HasDishPicture(restaurant, id)) << "restaurant " << restaurant << " food " << id;
            // Restaurant 7 tips by a table of its own; the others by their row's list.
            if (restaurant != 7) {
                // The food id is used directly as an index, so a list of 7 tips covers ids 0 to 6.
                EXPECT_LT(static_cast<size_t>(id), ResMap::dicRestaurant[restaurant].Tips.size())
                    << "restaurant " << restaurant << " has no tip for food " << id;
            }
        }
        // Stored unlocks are cleared and the level number set before the kitchen is instantiated,
        // so one level's unlocks do not carry over to the next.
        ForgetUnlocks();
        GameSetting::Num_Levels = level;
        engine::GameObject* root = engine::Prefabs::Instantiate(kitchen);
        ASSERT_NE(root, nullptr) << kitchen;
        root->SetActive(true);
        // Built before OpenFood so the level already holds the lists. Which stations are open is
        // not recorded here but read later, in Dishes.
        OpenKitchen open(root, running);
        ASSERT_FALSE(open.empty()) << kitchen << " has no station list";
        // Restaurant 11 has its own handler. If that instance is null, or for other restaurants,
        // the else branch tries the common one.
        if (ManageRestarantnew* data = restaurant == 11 ? ManageRestarantnew::Instance() : nullptr) data->OpenFood();
        else if (ManageRestarant* handler = ManageRestarant::Instance()) handler->OpenFood();
        RunFor(1.2);  // the reveals switch their stations on
        std::vector<std::string> untimed;
        const std::set<int> made = open.Dishes(untimed);
        for (int id : foods)
            EXPECT_TRUE(made.count(id)) << "restaurant " << restaurant << " level " << level << " orders food " << id
                                        << " that no open station makes";
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(untimed.empty()) << "restaurant " << restaurant << " level " << level << ": " << untimed.front()
                                     << " cooks in no time";
        engine::DestroyImmediate(root);
    }
}

// Range excludes its end, so this runs restaurants 1 to 11.
INSTANTIATE_TEST_SUITE_P(EveryRestaurant, ShippedKitchens, ::testing::Range(1, 12),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Restaurant" + std::to_string(info.param);
                         });

}  // namespace
