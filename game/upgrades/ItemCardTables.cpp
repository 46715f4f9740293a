/*
 * Holds the fixed card data of eight restaurants and the small rules that read it. The tables are
 * built once, on the first lookup, and callers get a pointer into them. With a table in hand, a
 * caller turns an item's level into a picture name, finds the counter key and asks whether the
 * card is locked, open or full. These helpers keep no state of their own, so levels and the gate
 * flag must be passed in on each call.
 */
#include "upgrades/ItemCardTables.h"

#include <algorithm>

namespace {

using K = CardPictureSize::Kind;
using L = CardLayout;

// The one builder behind the five shorthands below. Fields that a kind does not use stay neutral:
// factor 1 and zero sizes.
CardPictureSize Size(K kind, float factor = 1.f, engine::Vec2 size = {}, engine::Vec2 sizeTop = {}) {
    CardPictureSize s;
    s.kind = kind, s.factor = factor, s.size = size, s.sizeTop = sizeTop;
    return s;
}
CardPictureSize Native() { return Size(K::Native); }
CardPictureSize Scaled(float f) { return Size(K::Scaled, f); }
CardPictureSize Fixed(float w, float h) { return Size(K::Fixed, 1.f, {w, h}); }
CardPictureSize ByLevel(engine::Vec2 at2, engine::Vec2 at3) { return Size(K::ByLevel, 1.f, at2, at3); }
CardPictureSize Placed() { return Size(K::Placed); }

// The order inside each item list is data: an item's id is its position plus one. Inserting an
// entry in the middle would shift the ids after it and leave fullAtLevel2 and noPanelItem pointing
// at other items. The last braces of each table are its gate levels.
std::vector<CardTable> MakeTables() {
    std::vector<CardTable> t(8);
    using T = CardTable;
    // With no gate levels here, an item of this table opens as soon as the player reaches its
    // unlock level, whatever the gate flag says.
    t[0] = T{1,
            {{"Donut/Up{0}/JuiceMachine", Native(), L::Machine},
             {"Donut/Up{0}/DonutPan", Native(), L::Pan},
             {"Donut/Up{0}/Juice", ByLevel({90, 170}, {100, 185}), L::Food},
             {"Donut/Up{0}/base_sdlv", Native(), L::Food},
             {"Donut/Up{0}/top_solv", Native(), L::Food},
             {"Donut/Up{0}/top_chelv", Native(), L::Food},
             {"Donut/Up{0}/Top_kemlv", Native(), L::Food},
             {"Donut/Up{0}/Top_daulv", Native(), L::Food},
             {"Donut/Up{0}/storage", Native(), L::Plate}},
            {}};
    t[0].builtInPictures = true;
    t[0].clampsRowIndex = true;
    // Ids 2 and 9 are the DonutPan and storage entries, which are full at level 2 while the others
    // go on to level 3.
    t[0].fullAtLevel2 = {2, 9};
    t[1] = T{2,
            {{"juice-machine{0}", Native(), L::Machine},
             {"pan-egg-{0}", ByLevel({190, 190}, {190, 190}), L::Pan},
             {"pancake-{0}", Native(), L::Pan},
             {"cream-machine-{0}", Placed(), L::Machine},
             {"Juice_{0}", ByLevel({85, 110}, {90, 120}), L::Food},
             {"base-b{0}", Placed(), L::Food},
             {"bread_{0}", Placed(), L::Food},
             {"meat_{0}", Placed(), L::Food},
             {"base-a{0}", Placed(), L::Food},
             {"jam_{0}", Placed(), L::Food},
             {"fruit_{0}", Placed(), L::Food},
             {"kem_lv{0}", Fixed(130, 130), L::Food},
             {"dish2-{0}", Placed(), L::Plate},
             {"dish1-{0}", Placed(), L::Plate}},
            {21, 31}};
    t[2] = T{3,
            {{"base_nuoclv{0}", Placed(), L::Machine},
             {"lo_lv{0}", Placed(), L::Pan},
             {"noilv{0}", Placed(), L::Pan},
             {"maykemlv{0}", Placed(), L::Machine},
             {"base_cua_lv{0}", Fixed(180, 180), L::Food},
             {"raulv{0}", Placed(), L::Food},
             {"sotlv{0}", Scaled(1.1f), L::Food},
             {"base_tomlv{0}", Fixed(180, 180), L::Food},
             {"chanhlv{0}", Placed(), L::Food},
             {"xanhlv{0}", Placed(), L::Food},
             {"kemlv{0}", Native(), L::Food},
             {"so_lv{0}", Scaled(1.1f), L::Food},
             {"che_lv{0}", Scaled(1.1f), L::Food},
             {"nuoc_lv{0}", Placed(), L::Food},
             {"Dia_cua_lv{0}", Placed(), L::Plate},
             {"Dia_tom_lv{0}", Placed(), L::Plate}},
            {41, 51}};
    t[3] = T{4,
            {{"maynuoc{0}", Native(), L::Machine},
             {"panx{0}", Native(), L::Pan},
             {"ss-bepx{0}", Native(), L::Pan},
             {"potato-machine{0}", Scaled(0.8f), L::Machine},
             {"cocnuoc{0}", Scaled(0.8f), L::Food},
             {"Base_banh_lv{0}", Placed(), L::Food},
             {"meat{0}", Placed(), L::Food},
             {"tomato-{0}", Placed(), L::Food},
             {"cheese{0}", Placed(), L::Food},
             {"Base_hotdoglv{0}", Scaled(0.85f), L::Food},
             {"sausage{0}", Placed(), L::Food},
             {"veges-{0}", Placed(), L::Food},
             {"sauce-{0}", Native(), L::Food},
             {"potato{0}", Native(), L::Food},
             {"burger-dish-x{0}", Native(), L::Plate},
             {"hotdog-dish-x{0}", Native(), L::Plate}},
            {71, 81}};
    // Plates sit at ids 5 and 6 here, not at the end of the list as in the tables above, so the
    // layout has to be read from the entry and not worked out from the id.
    t[4] = T{5,
            {{"nuoc{0}", Native(), L::Machine},
             {"bep{0}", Native(), L::Pan},
             {"chao{0}", Native(), L::Pan},
             {"macaron-machine{0}", Native(), L::Machine},
             {"dish1-{0}", Scaled(0.9f), L::Plate},
             {"dish2-{0}", Scaled(0.9f), L::Plate},
             {"coc{0}", Native(), L::Food},
             {"duck{0}", Fixed(180, 120), L::Food},
             {"potatoes{0}", Fixed(150, 136), L::Food},
             {"bean{0}", Fixed(150, 132), L::Food},
             {"tuna{0}", Fixed(180, 110), L::Food},
             {"avocado{0}", Fixed(120, 152), L::Food},
             {"caviar{0}", Fixed(110, 132), L::Food},
             {"banh-macaron{0}", Native(), L::Food}},
            {11, 21}};
    // A digit in front of the placeholder belongs to the name: "dia2{0}" at level 3 gives "dia23",
    // and "Chao1{0}" gives "Chao13".
    t[5] = T{6,
            {{"maynuoc{0}", Native(), L::Machine},
             {"Chaonuong{0}", Native(), L::Pan},
             {"Chao1{0}", Native(), L::Pan},
             {"Lo{0}", Native(), L::Machine},
             {"Dui{0}", Scaled(0.9f), L::Machine},
             {"dia2{0}", Native(), L::Plate},
             {"dia1{0}", Native(), L::Plate},
             {"cocnuoc{0}", Scaled(0.7f), L::Food},
             {"trung{0}", Scaled(0.8f), L::Food},
             {"oliveup{0}", Native(), L::Food},
             {"cachuaup{0}", Native(), L::Food},
             {"Bread{0}", Scaled(0.8f), L::Food},
             {"Phomai{0}", Native(), L::Food},
             {"ThitUp{0}", Scaled(0.95f), L::Food},
             {"icream2_{0}", Scaled(0.68f), L::Food},
             {"BlueBerry{0}", Scaled(0.75f), L::Food},
             {"Ocque{0}", Scaled(0.75f), L::Food}},
            {41, 51}};
    // The fifth item is the only one in all the tables with the Oven layout.
    t[6] = T{7,
            {{"may{0}", Native(), L::Machine},
             {"noithit{0}", Scaled(0.9f), L::Pan},
             {"noicai{0}", Scaled(0.9f), L::Pan},
             {"Lobanh{0}", Native(), L::Machine},
             {"lonuong{0}", Native(), L::Oven},
             {"Dia_lv{0}", Scaled(0.8f), L::Plate},
             {"Dia_lv2{0}", Native(), L::Plate},
             {"coclv{0}", Native(), L::Food},
             {"Mf_base1lv{0}", Scaled(0.8f), L::Food},
             {"lv{0}", Scaled(0.8f), L::Food},
             {"Mf_toping2lv{0}", Scaled(0.9f), L::Food},
             {"Mf_top1lv{0}", Scaled(0.85f), L::Food},
             {"Sdlv{0}", Scaled(1.15f), L::Food},
             {"Brezel_up{0}", Native(), L::Food},
             {"Sd2_top2lv{0}", Scaled(0.75f), L::Food},
             {"Sd2_top1lv{0}", Scaled(0.85f), L::Food}},
            {71, 81}};
    // Restaurant 8's card serves the current restaurant; its panel titles and kinds are the card's.
    auto named = [](const char* base, CardPictureSize size) {
        // One base text serves twice: "Juicer" becomes the picture format "Juicer{0}", so
        // "Juicer2" at level 2, while the panel name stays "Juicer" without a level.
        return CardItem{std::string(base) + "{0}", size, L::Machine, base};
    };
    // Restaurant 0 makes CardCounterKey use the current restaurant's number, so restaurants that
    // share this table still count their upgrades apart.
    t[7] = T{0,
            {named("Juicer", Native()), named("lv", Scaled(0.9f)), named("Sd2_Baselv", Native()),
             named("Microwave", Scaled(0.75f)), named("PlatePizza", Native()), named("ProsciuttoPlate2", Scaled(1.2f)),
             named("Cup_lv", Native()), named("Pizza", Native()), named("Sot", Native()), named("Arugula", Native()),
             named("BlackOlivering", Native()), named("Mozarella", Native()), named("Salami", Native()),
             named("ProsciuttodiParma", Native()), named("GreenOlives", Scaled(0.85f)), named("BrownOlives", Native()),
             named("Cannoli", Native()), CardItem{"", Native(), L::Machine, ""}},
            {11, 21, 31, 41, 51, 61, 71, 81, 101, 111, 121}};
    // Indexes 4 to 7 are the tables of restaurants 5 to 8.
    for (int i = 4; i < 8; ++i) t[i].logsPlayerLevel = true;
    t[7].storesType = true;
    t[7].titlesFromCard = true;
    // Id 18 is the last entry of the list above, so this number has to move with it if the list
    // changes.
    t[7].noPanelItem = 18;
    return t;
}

}  // namespace

// The tables are a function-local static that is never changed after it is built, so the returned
// pointer stays valid for the rest of the run and may be kept. Below restaurant 1 the result is
// null, which callers have to check.
const CardTable* CardTableOf(int restaurant) {
    static const std::vector<CardTable> tables = MakeTables();
    if (restaurant < 1) return nullptr;
    // Restaurant 3 reads index 2; restaurant 11 is first cut to 8 and reads index 7.
    return &tables[std::min(restaurant, 8) - 1];
}

// Replaces the first placeholder only; a format without one comes back unchanged.
// "Donut/Up{0}/Juice" at level 2 gives "Donut/Up2/Juice". The level is not checked against the
// pictures that exist.
std::string CardPictureName(const std::string& format, int level) {
    std::string name = format;
    const std::size_t at = name.find("{0}");
    if (at != std::string::npos) name.replace(at, 3, std::to_string(level));
    return name;
}

std::string CardCounterKey(const CardTable& table, int currentRestaurant) {
    // For the shared table with current restaurant 9 this gives "UPGRADE_PROGRESS_RES9"; the other
    // tables ignore currentRestaurant.
    return "UPGRADE_PROGRESS_RES" + std::to_string(table.restaurant == 0 ? currentRestaurant : table.restaurant);
}

// The tests run from strongest to weakest: full, then below the unlock level, then the gate.
CardState DecideCardState(const CardTable& table, int id, int level, int playerLevel, int levelUnlock, bool gateOpened) {
    // A bought-out item shows as such even while the next rank's player level is still ahead.
    const bool single = std::find(table.fullAtLevel2.begin(), table.fullAtLevel2.end(), id) != table.fullAtLevel2.end();
    if (level > 2 || (level == 2 && single)) return CardState::Full;
    if (playerLevel < levelUnlock) return CardState::Locked;
    // The gate counts only while the player stands exactly on the unlock level. In restaurant 2,
    // with gates 21 and 31, an item unlocking at 21 is locked at level 20, waits for gateOpened at
    // 21 and is open from 22 on even if the flag is still false. An item unlocking at 22 never
    // waits, as 22 is no gate.
    const bool atGate = playerLevel == levelUnlock &&
                        std::find(table.keyGates.begin(), table.keyGates.end(), playerLevel) != table.keyGates.end();
    return atGate && !gateOpened ? CardState::Locked : CardState::Open;
}
