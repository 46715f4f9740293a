/*
 * Maps raised upgrade flags to lists of effect indices, and shows single effect objects for a
 * short time. Take builds the restaurant's table, lowers each raised flag and gathers its indices,
 * asking LevelOf for the item's level when the entry names one. Because the flags are shared
 * statics in GameSetting, reading them through Take uses them up: a second call for the same
 * restaurant returns nothing until a flag is raised again.
 */
#include "level/play/UpgradeEffects.h"

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

// One flag and its effects: `base` always; `above1`/`above2` as well when the item's level is above
// 1/2; `at2`/`at3` instead only when the level is exactly 2/3. -1 is none.
struct Entry {
    // Points at the GameSetting flag itself, so lowering it through a temporary table still
    // changes the shared state.
    bool* flag;
    std::vector<int> base;
    int above1 = -1, above2 = -1;
    int at2 = -1, at3 = -1;
    // Item 0 means no level lookup at all, which is how Once entries skip LevelOf.
    int restaurant = 0, item = 0;  // the item whose level chooses; restaurant 0 is the running one
};

Entry Once(bool& flag, std::vector<int> effects) { return {&flag, std::move(effects)}; }
Entry Once(bool& flag, int effect) { return Once(flag, std::vector<int>{effect}); }
// A negative base leaves the list empty, so level 1 shows nothing for such an entry.
Entry Grows(bool& flag, int base, int above1, int above2, int restaurant, int item) {
    return {&flag, base >= 0 ? std::vector<int>{base} : std::vector<int>{}, above1, above2, -1, -1, restaurant, item};
}
Entry ByLevel(bool& flag, int at2, int at3, int restaurant, int item) { return {&flag, {}, -1, -1, at2, at3, restaurant, item}; }

// Built afresh on each call; the order of entries is the order of the returned indices. A new
// upgrade flag needs an entry here, or Take does not see it.
std::vector<Entry> Table(int restaurant) {
    using G = GameSetting;
    switch (restaurant) {
        case 1:
            return {Once(G::isRes1Food1, 0), Once(G::isRes1Food7, {1, 8}), Once(G::isRes1Food2, 4),
                    Once(G::isRes1Food4, 3),  Once(G::isRes1Food3, 2), Once(G::isRes1Food5, 5), Once(G::isRes1Food6, 7)};
        case 2:
            // The two level-dependent forms differ: isUpgradeRes2PanEgg gives 1 at level 1, then 1
            // and 12 at level 2, and 1, 12 and 13 at level 3, while isDish1Res2 gives nothing at
            // level 1, 17 at level 2 and 18 alone at level 3.
            return {Once(G::isUpgradeRes2MachineJuice, 0), Grows(G::isUpgradeRes2PanEgg, 1, 12, 13, 2, 2),
                    Grows(G::isUpgradeRes2PanFlour, 2, 14, 15, 2, 3), Once(G::isUpgradeRes2MachineBread, 3),
                    Once(G::isUpgradeRes2Egg, 4), Once(G::isUpgradeRes2Bread, 5), Once(G::isUpgradeRes2Meat, 6),
                    Once(G::isUpgradeRes2Flour, 7), Once(G::isUpgradeRes2Sauce, 8), Once(G::isUpgradeRes2Fruit, 9),
                    Once(G::isUpgradeRes2Juice, 10), ByLevel(G::isDish1Res2, 17, 18, 2, 13), ByLevel(G::isDish2Res2, 20, 21, 2, 14)};
        case 3:
            return {Once(G::isUpgradeRes3MachineJuice, 0), Grows(G::isUpgradeRes3PanLobster, 1, 12, 13, 3, 2),
                    Grows(G::isUpgradeRes3PanSquids, 2, 14, 15, 3, 3), Once(G::isUpgradeRes3PanSoup, 3),
                    Once(G::isUpgradeRes3Squid, 4), Once(G::isUpgradeRes3SoupMilk, 16), Once(G::isUpgradeRes3SoupVege, 17),
                    Once(G::isUpgradeRes3SquidTomato, 5), Once(G::isUpgradeRes3SquidAsparaus, 6), Once(G::isUpgradeRes3Lobster, 7),
                    Once(G::isUpgradeRes3LobsterWasabi, 8), Once(G::isUpgradeRes3LobsterLemon, 9), Once(G::isUpgradeRes3Juice, 10),
                    ByLevel(G::isDish1Res3, 20, 21, 3, 15), ByLevel(G::isDish2Res3, 18, 19, 3, 16)};
        case 4:
            return {Once(G::isUpRes4MachineJuice, 0), Grows(G::isUpRes4PanMeat, 1, 12, 13, 4, 2),
                    Grows(G::isUpRes4PanSausage, 2, 14, 15, 4, 3), Once(G::isUpRes4PotatoPan, 3), Once(G::isUpRes4Meat, 4),
                    Once(G::isUpRes4VegeB, 5), Once(G::isUpRes4Tomato, 6), Once(G::isUpRes4Sausage, 7), Once(G::isUpRes4TuongOt, 8),
                    Once(G::isUpRes4VegeH, 9), Once(G::isUpRes4BunBurger, 10), Once(G::isUpRes4BunSausage, 16),
                    ByLevel(G::isDish1Res4, 19, 20, 4, 15), ByLevel(G::isDish2Res4, 17, 18, 4, 16)};
        case 5:
            return {Grows(G::isRes5PanDuck, 8, 9, 10, 5, 3), Grows(G::isRes5PanFish, 11, 12, 13, 5, 2), Once(G::isUpFood1, 0),
                    Once(G::isUpFood3, 3), Once(G::isUpFood4, 2), Once(G::isUpFood5, 4), Once(G::isUpFood6, 1), Once(G::isUpFood7, 5),
                    Once(G::isUpFood8, 6), ByLevel(G::isDish1Res5, 16, 17, 5, 5), ByLevel(G::isDish2Res5, 14, 15, 5, 6)};
        case 6:
            return {Grows(G::isRes6Pan2, 8, 9, 10, 6, 2), Grows(G::isRes6Pan3, 11, 12, 13, 6, 3),
                    Grows(G::isUpRes6Food9, 20, 21, 22, 6, 6), Grows(G::isUpRes6Food10, 17, 18, 19, 6, 7),
                    Once(G::isUpRes6Food1, 4), Once(G::isUpRes6Food2, 5), Once(G::isUpRes6Food3, 6), Once(G::isUpRes6Food4, 0),
                    Once(G::isUpRes6Food5, 1), Once(G::isUpRes6Food6, 2), Once(G::isUpRes6Food7, 14), Once(G::isUpRes6Food8, 16),
                    Once(G::isRes6Pan4, 15), Once(G::isRes6Pan5, 3), Once(G::isRes6Pan1, 7)};
        case 7:
            return {Grows(G::isUpRes7Pan2, 9, 10, 11, 7, 2), Grows(G::isUpRes7Pan3, 12, 13, 14, 7, 3), Once(G::isUpRes7Pan4, 7),
                    Once(G::isUpRes7Pan5, 1), Grows(G::isUpRes7Food1, 16, 17, 18, 7, 6), Grows(G::isUpRes7Food2, 19, 20, 21, 7, 7),
                    Once(G::isUpRes7Food3, 0), Once(G::isUpRes7Food4, 2), Once(G::isUpRes7Food5, 4), Once(G::isUpRes7Food6, 6),
                    Once(G::isUpRes7Food9, 3), Once(G::isUpRes7Food10, 5), Once(G::isUpRes7Pan1, 15)};
        case 8:
            // The Grows entries here pass restaurant 0, so LevelOf reads the running restaurant
            // rather than a fixed one. With a base of -1, UpgradeFood2 gives 1 at level 2, and 1
            // and 2 at level 3.
            return {Once(G::UpgradeFood1, 0), Grows(G::UpgradeFood2, -1, 1, 2, 0, 2), Once(G::UpgradeFood3, 3),
                    Once(G::UpgradeFood4, 4), Once(G::UpgradeFood8, 5), Once(G::UpgradeFood9, 6), Once(G::UpgradeFood10, 7),
                    Once(G::UpgradeFood11, 8), Once(G::UpgradeFood12, 9), Once(G::UpgradeFood13, 10), Once(G::UpgradeFood15, 11),
                    Once(G::UpgradeFood16, 12), Once(G::UpgradeFood17, 13), Once(G::UpgradeFood7, 18),
                    Grows(G::UpgradeFood5, -1, 14, 15, 0, 5), Grows(G::UpgradeFood6, -1, 16, 17, 0, 6)};
        default: return {};  // restaurants 9 to 11 celebrate no upgrade
    }
}

int LevelOf(const Entry& e) {
    DataManager* data = DataManager::GetInstance();
    const int restaurant = e.restaurant == 0 ? GameSetting::IDRestaurant : e.restaurant;
    // Without a data manager the level counts as 1, so only base effects appear.
    return data ? data->GetItemUpgradeData(restaurant, e.item) : 1;
}

}  // namespace

std::vector<int> UpgradeEffects::Take(int restaurant) {
    std::vector<int> shown;
    for (const Entry& e : Table(restaurant)) {
        if (!*e.flag) continue;
        *e.flag = false;
        shown.insert(shown.end(), e.base.begin(), e.base.end());
        // The flag is already down here, so an entry that adds no index at its present level is
        // still used up.
        if (e.item == 0) continue;
        const int level = LevelOf(e);
        // The "above" tests add up while the "at" tests exclude each other: level 4 passes both
        // "above" tests and neither "at" test.
        if (e.above1 >= 0 && level > 1) shown.push_back(e.above1);
        if (e.above2 >= 0 && level > 2) shown.push_back(e.above2);
        if (e.at2 >= 0 && level == 2) shown.push_back(e.at2);
        if (e.at3 >= 0 && level == 3) shown.push_back(e.at3);
    }
    return shown;
}

void UpgradeEffects::Show(engine::GameObject* spot) {
    if (!spot) return;
    spot->SetActive(true);
    // The delayed call holds a handle, not the raw pointer, so a spot destroyed within the 1.5 s
    // is skipped instead of touched.
    engine::Handle<engine::GameObject> handle(spot);
    engine::Tweens::DelayedCall(1.5f, [handle] {
        if (handle) handle->SetActive(false);
    }).SetTarget(spot);
}
