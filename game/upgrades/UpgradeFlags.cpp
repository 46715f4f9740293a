/*
 * Answers which level-start flag and which achievement belong to an item of a restaurant.
 * Restaurants 1 to 8 are looked up in a fixed table by item position, and higher ones follow a
 * simple rule without flags. Entries hold the addresses of GameSetting's own static flags, so a
 * caller that writes through one changes the game state directly; nothing is written here.
 */
#include "upgrades/UpgradeFlags.h"

#include <map>
#include <vector>

#include "core/state/GameSetting.h"

namespace {

using G = GameSetting;
// Handed out unchanged as Entry::achievement, so they must agree with the numbers that field
// documents.
constexpr int Kitchen = 21, Food = 22;

// By restaurant, the entries of items 1 upward.
const std::map<int, std::vector<UpgradeFlags::Entry>>& Table() {
    // Built at the first call and kept from then on. An entry's place is its item id minus 1, so
    // the order matters and the names do not: item 4 of restaurant 1 gets isRes1Food1. A null flag
    // still holds its place; removing such an entry would shift all later items of that restaurant
    // to the wrong flag.
    static const std::map<int, std::vector<UpgradeFlags::Entry>> table = {
        {1,
         {{&G::isRes1Food6, Kitchen}, {&G::isRes1Food7, Kitchen}, {nullptr, Food}, {&G::isRes1Food1, Food},
          {&G::isRes1Food3, Food}, {&G::isRes1Food4, Food}, {&G::isRes1Food2, Food}, {&G::isRes1Food5, Food},
          {nullptr, Kitchen}}},
        {2,
         {{&G::isUpgradeRes2MachineJuice, Kitchen}, {&G::isUpgradeRes2PanEgg, Kitchen}, {&G::isUpgradeRes2PanFlour, Kitchen},
          {&G::isUpgradeRes2MachineBread, Kitchen}, {&G::isUpgradeRes2Juice, Food}, {&G::isUpgradeRes2Egg, Food},
          {&G::isUpgradeRes2Bread, Food}, {&G::isUpgradeRes2Meat, Food}, {&G::isUpgradeRes2Flour, Food},
          {&G::isUpgradeRes2Sauce, Food}, {&G::isUpgradeRes2Fruit, Food}, {&G::isUpgradeRes2Cream, Food},
          {&G::isDish1Res2, Kitchen}, {&G::isDish2Res2, Kitchen}}},
        {3,
         {{&G::isUpgradeRes3MachineJuice, Kitchen}, {&G::isUpgradeRes3PanLobster, Kitchen},
          {&G::isUpgradeRes3PanSquids, Kitchen}, {&G::isUpgradeRes3PanSoup, Kitchen}, {&G::isUpgradeRes3Lobster, Food},
          {&G::isUpgradeRes3LobsterWasabi, Food}, {&G::isUpgradeRes3LobsterLemon, Food}, {&G::isUpgradeRes3Squid, Food},
          {&G::isUpgradeRes3SquidTomato, Food}, {&G::isUpgradeRes3SquidAsparaus, Food}, {nullptr, Food},
          {&G::isUpgradeRes3SoupVege, Food}, {&G::isUpgradeRes3SoupMilk, Food}, {&G::isUpgradeRes3Juice, Food},
          {&G::isDish1Res3, Kitchen}, {&G::isDish2Res3, Kitchen}}},
        {4,
         {{&G::isUpRes4MachineJuice, Kitchen}, {&G::isUpRes4PanMeat, Kitchen}, {&G::isUpRes4PanSausage, Kitchen},
          {&G::isUpRes4PotatoPan, Kitchen}, {nullptr, Food}, {&G::isUpRes4BunBurger, Food}, {&G::isUpRes4Meat, Food},
          {&G::isUpRes4Tomato, Food}, {&G::isUpRes4VegeB, Food}, {&G::isUpRes4BunSausage, Food}, {&G::isUpRes4Sausage, Food},
          {&G::isUpRes4VegeH, Food}, {&G::isUpRes4TuongOt, Food}, {nullptr, Food}, {&G::isDish1Res4, Kitchen},
          {&G::isDish2Res4, Kitchen}}},
        {5,
         {{nullptr, Kitchen}, {&G::isRes5PanFish, Kitchen}, {&G::isRes5PanDuck, Kitchen}, {&G::isUpFood8, Kitchen},
          {&G::isDish1Res5, Kitchen}, {&G::isDish2Res5, Kitchen}, {nullptr, Food}, {&G::isUpFood1, Food},
          {&G::isUpFood4, Food}, {&G::isUpFood6, Food}, {&G::isUpFood3, Food}, {&G::isUpFood5, Food},
          {&G::isUpFood7, Food}, {nullptr, Food}}},
        {6,
         {{&G::isRes6Pan1, Kitchen}, {&G::isRes6Pan2, Kitchen}, {&G::isRes6Pan3, Kitchen}, {&G::isRes6Pan4, Kitchen},
          {&G::isRes6Pan5, Kitchen}, {&G::isUpRes6Food9, Kitchen}, {&G::isUpRes6Food10, Kitchen}, {nullptr, Food},
          {&G::isUpRes6Food1, Food}, {&G::isUpRes6Food2, Food}, {&G::isUpRes6Food3, Food}, {&G::isUpRes6Food4, Food},
          {&G::isUpRes6Food5, Food}, {&G::isUpRes6Food6, Food}, {nullptr, Food}, {&G::isUpRes6Food7, Food},
          {&G::isUpRes6Food8, Food}}},
        {7,
         {{&G::isUpRes7Pan1, Kitchen}, {&G::isUpRes7Pan2, Kitchen}, {&G::isUpRes7Pan3, Kitchen}, {&G::isUpRes7Pan4, Kitchen},
          {&G::isUpRes7Pan5, Kitchen}, {&G::isUpRes7Food1, Kitchen}, {&G::isUpRes7Food2, Kitchen}, {nullptr, Food},
          {&G::isUpRes7Food3, Food}, {&G::isUpRes7Food4, Food}, {&G::isUpRes7Food5, Food}, {&G::isUpRes7Food6, Food},
          {nullptr, Food}, {nullptr, Food}, {&G::isUpRes7Food9, Food}, {&G::isUpRes7Food10, Food}}},
        {8,
         {{&G::UpgradeFood1, Kitchen}, {&G::UpgradeFood2, Kitchen}, {&G::UpgradeFood3, Kitchen}, {&G::UpgradeFood4, Kitchen},
          {&G::UpgradeFood5, Kitchen}, {&G::UpgradeFood6, Kitchen}, {&G::UpgradeFood7, Food}, {&G::UpgradeFood8, Food},
          {&G::UpgradeFood9, Food}, {&G::UpgradeFood10, Food}, {&G::UpgradeFood11, Food}, {&G::UpgradeFood12, Food},
          {&G::UpgradeFood13, Food}, {&G::UpgradeFood14, Food}, {&G::UpgradeFood15, Food}, {&G::UpgradeFood16, Food},
          {&G::UpgradeFood17, Food}, {&G::UpgradeFood18, Food}}},
    };
    return table;
}

}  // namespace

UpgradeFlags::Entry UpgradeFlags::Of(int idRes, int idItem) {
    // This branch answers before the table is consulted, so an entry added there for restaurant 9
    // has no effect unless this bound moves too.
    if (idRes > 8) {
        // Later restaurants: stations and plates, then ingredients; no level-start effects.
        if (idItem < 1) return {};
        // Items 1 to 6 count as kitchen and everything from 7 up as food, with no upper limit:
        // item 6 of restaurant 9 gives Kitchen and item 7 gives Food.
        return {nullptr, idItem <= 6 ? Kitchen : Food};
    }
    auto it = Table().find(idRes);
    // The end test must come first, as the size is read through the iterator. Restaurant 1 lists
    // nine items: item 9 reads place 8, while items 0 and 10 give the empty entry, as does
    // restaurant 0.
    if (it == Table().end() || idItem < 1 || idItem > static_cast<int>(it->second.size())) return {};
    return it->second[static_cast<size_t>(idItem - 1)];
}
