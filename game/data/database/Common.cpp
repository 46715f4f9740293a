/*
 * Turns the upgrade tables into cooking times, dish prices, tips and achievement points for the
 * restaurant being played, and holds the customers' walk paths. LoadFoodPrice copies the values
 * for the current upgrade levels into static fields and into Prefs. The price functions for
 * restaurants 2 to 10 then add up those fields, so it has to run first and again after an upgrade.
 * GetPriceCurrent picks the function by GameSetting::IDRestaurant; restaurants without a menu here
 * are priced straight from a table. Restaurants 8 to 10 share one generic set of fields, which
 * holds the values of the restaurant loaded last.
 */
#include "data/database/Common.h"

#include <initializer_list>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"

namespace {

// An item's live upgrade level in restaurant `res` (0: the current one).
int Level(int res, int item) { return StationUpgradeLevel(res, item).get(); }
// The first number of a cooking time entry is the time to cook and the second, used by DbBurn, the
// time to burn. Both depend on the item's upgrade level.
float DbCook(int res, int item) { return ConnectDB::GetCookingTime(item, Level(res, item))[0]; }
float DbBurn(int res, int item) { return ConnectDB::GetCookingTime(item, Level(res, item))[1]; }
// Prices are looked up at the live level too, so a price field stays at the old level until
// LoadFoodPrice runs again.
int DbPrice(int res, int item) { return ConnectDB::GetPriceFood(item, Level(res, item)); }

// Ties one static time field to the item that supplies it. The burn flag chooses between the two
// times of that item, and key is the name the value is saved under in Prefs.
struct TimeField {
    float* field;
    int item;
    bool burn;
    const char* key;
};
// The same link for a price; an item has one price per level, so no flag is needed.
struct PriceField {
    int* field;
    int item;
    const char* key;
};
// Everything LoadFoodPrice has to fill for one restaurant with fields of its own.
struct RestaurantFields {
    std::vector<TimeField> times;
    std::vector<PriceField> prices;
};

// The field's name doubles as its Prefs key through #f, so renaming a field also changes where its
// value is stored. Fields whose key differs from their name are written out in full below:
// Res3_JuicePrice and Res5_BeanPrice.
#define TIME(f, item, burn) TimeField{&Common::f, item, burn, #f}
#define PRICE(f, item) PriceField{&Common::f, item, #f}

// Lists which item feeds which field for restaurants 2 to 7. For example, TIME(Res2_TimeBurntEgg,
// 2, true) puts the burn time of item 2 into Common::Res2_TimeBurntEgg and saves it under
// "Res2_TimeBurntEgg". An item that can burn appears twice, once for each time.
const std::map<int, RestaurantFields>& FieldsByRestaurant() {
    // Built on the first call and kept; it holds addresses of static fields, not values, so it
    // never needs rebuilding after an upgrade.
    static const std::map<int, RestaurantFields> fields = {
        {2,
         {{TIME(Res2_TimeCookJuice, 1, false), TIME(Res2_TimeCookEgg, 2, false), TIME(Res2_TimeBurntEgg, 2, true),
           TIME(Res2_TimeCookFlour, 3, false), TIME(Res2_TimeBurntFlour, 3, true), TIME(Res2_TimeCookBread, 4, false)},
          {PRICE(Res2_PriceJuice, 5), PRICE(Res2_PriceEgg, 6), PRICE(Res2_PriceBread, 7), PRICE(Res2_PriceMeat, 8),
           PRICE(Res2_PriceFlour, 9), PRICE(Res2_PriceSauce, 10), PRICE(Res2_PriceFruit, 11), PRICE(Res2_PriceYogurt, 12)}}},
        {3,
         {{TIME(Res3_TimeCookJuice, 1, false), TIME(Res3_TimeCookCrab, 2, false), TIME(Res3_TimeBurntCrab, 2, true),
           TIME(Res3_TimeCookLobster, 3, false), TIME(Res3_TimeBurntLobster, 3, true), TIME(Res3_TimeCookCream, 4, false)},
          {PRICE(Res3_CrabPrice, 5), PRICE(Res3_CrabVegePrice, 6), PRICE(Res3_CrabSaucePrice, 7), PRICE(Res3_LobsterPrice, 8),
           PRICE(Res3_LemonPrice, 9), PRICE(Res3_LobsterSaucePrice, 10), PRICE(Res3_CreamPrice, 11),
           PRICE(Res3_SocolaPrice, 12), PRICE(Res3_CherryPrice, 13), PriceField{&Common::Res3_JuicePrice, 14, "Res3_PriceJuice"}}}},
        {4,
         {{TIME(Res4_TimeCookCoffee, 1, false), TIME(Res4_TimeCookBurger, 2, false), TIME(Res4_TimeBurntBurger, 2, true),
           TIME(Res4_TimeCookHotdog, 3, false), TIME(Res4_TimeBurntHotdog, 3, true), TIME(Res4_TimeCookPotato, 4, false)},
          {PRICE(Res4_CoffeePrice, 5), PRICE(Res4_BunBurgerPrice, 6), PRICE(Res4_MeatPrice, 7), PRICE(Res4_TomatoPrice, 8),
           PRICE(Res4_VegeB_Price, 9), PRICE(Res4_BunHotdogPrice, 10), PRICE(Res4_HotdogPrice, 11), PRICE(Res4_VegeH_Price, 12),
           PRICE(Res4_TuongPrice, 13), PRICE(Res4_PotatoPrice, 14)}}},
        {5,
         {{TIME(Res5_TimeCookJuice, 1, false), TIME(Res5_TimeCookFish, 2, false), TIME(Res5_TimeBurntFish, 2, true),
           TIME(Res5_TimeCookDuck, 3, false), TIME(Res5_TimeBurntDuck, 3, true), TIME(Res5_TimeCookMacaron, 4, false)},
          {PRICE(Res5_JuicePrice, 7), PRICE(Res5_DuckPrice, 8), PRICE(Res5_PotatoesPrice, 9),
           PriceField{&Common::Res5_BeanPrice, 10, "BeanPrice"}, PRICE(Res5_FishPrice, 11), PRICE(Res5_AvocadoPrice, 12),
           PRICE(Res5_Caviar_Price, 13), PRICE(Res5_MacaronPrice, 14)}}},
        {6,
         {{TIME(Res6_TimeCookJuice, 1, false), TIME(Res6_TimeCookBread, 2, false), TIME(Res6_TimeBurntBread, 2, true),
           TIME(Res6_TimeCookEgg, 3, false), TIME(Res6_TimeBurntEgg, 3, true), TIME(Res6_TimeCookCake, 4, false),
           TIME(Res6_TimeCookFood, 5, false)},
          {PRICE(Res6_JuicePrice, 8), PRICE(Res6_EggPrice, 9), PRICE(Res6_OlivePrice, 10), PRICE(Res6_TomatoPrice, 11),
           PRICE(Res6_BreadPrice, 12), PRICE(Res6_CheesePrice, 13), PRICE(Res6_MeatPrice, 14), PRICE(Res6_CakePrice, 15),
           PRICE(Res6_KemdauPrice, 16), PRICE(Res6_SocolaPrice, 17)}}},
        {7,
         {{TIME(Res7_TimeCookJuice, 1, false), TIME(Res7_TimeCookMeat, 2, false), TIME(Res7_TimeBurntMeat, 2, true),
           TIME(Res7_TimeCookRedCabbage, 3, false), TIME(Res7_TimeBurntRedCabbage, 3, true), TIME(Res7_TimeCookFruit, 4, false),
           TIME(Res7_TimeCookBread, 5, false)},
          {PRICE(Res7_JuicePrice, 8), PRICE(Res7_MeatPrice, 9), PRICE(Res7_RedCabbagePrice, 10), PRICE(Res7_BroccoliPrice, 11),
           PRICE(Res7_DumplingsPrice, 12), PRICE(Res7_FruitPrice, 13), PRICE(Res7_BreadPrice, 14), PRICE(Res7_SausagePrice, 15),
           PRICE(Res7_CheesePrice, 16)}}},
    };
    return fields;
}

#undef TIME
#undef PRICE

// Maps pan items 1 to 5 onto the shared cooking time fields and gives null for any other number.
// Callers here loop over exactly that range and dereference without a test.
float* GenericCook(int item) {
    static float* const f[] = {&Common::Res_TimeCookPan1, &Common::Res_TimeCookPan2, &Common::Res_TimeCookPan3,
                               &Common::Res_TimeCookPan4, &Common::Res_TimeCookPan5};
    return item >= 1 && item <= 5 ? f[item - 1] : nullptr;
}
// The burn time counterpart, with the same range and the same null outside it.
float* GenericBurn(int item) {
    static float* const f[] = {&Common::Res_TimeBurntPan1, &Common::Res_TimeBurntPan2, &Common::Res_TimeBurntPan3,
                               &Common::Res_TimeBurntPan4, &Common::Res_TimeBurntPan5};
    return item >= 1 && item <= 5 ? f[item - 1] : nullptr;
}

// A dish's components, by food id, as the price fields they sum.
using Recipe = std::vector<const int*>;
using Menu = std::map<int, Recipe>;

// Prices come from a downloaded table: their sum saturates as the currency sums do, never overflows.
long long Sum(const Recipe& r) {
    long long total = 0;
    // The prices are read through the pointers at the time of the call, so a menu built once still
    // follows later reloads of the fields. A null pointer in a recipe would be dereferenced here.
    for (const int* p : r) total += *p;
    return total;
}

// The doubling is done in 64 bits and only the result is narrowed: 1,500,000,000 doubled is
// 3,000,000,000, more than an int can hold. Doubling therefore has to come before Clamped, not
// after.
int Doubled(long long price) { return DataCurrency::Clamped(GameSetting::isDoubleCoin ? price * 2 : price); }

// The price of `idFood` on `menu`; a food the restaurant does not serve pays nothing rather than
// whatever the previous dish cost.
int PriceFrom(const Menu& menu, int idFood, const char* function) {
    // The function name is used only in the log message, to show which menu was asked.
    auto it = menu.find(idFood);
    if (it == menu.end()) {
        engine::Log::Error(std::string("Common::") + function + ": food " + std::to_string(idFood) +
                           " is not on the menu of restaurant " + std::to_string(GameSetting::IDRestaurant) + "; it pays 0");
        return 0;
    }
    // The whole dish is summed first and doubled once. Components of 10, 5 and 3 give 18, or 36
    // with double coins.
    return Doubled(Sum(it->second));
}

// Builds a menu from item numbers for the restaurants that use the generic fields. The row {2, {8,
// 9}} makes food 2 the sum of Res_Price_Item8 and Res_Price_Item9. If a food id is listed twice,
// the later row wins.
Menu GenericMenu(std::initializer_list<std::pair<int, std::vector<int>>> rows) {
    Menu m;
    for (const auto& [food, items] : rows) {
        Recipe r;
        // Item numbers must lie between 1 and 18; anything else stores a null pointer that Sum
        // would follow.
        for (int item : items) r.push_back(Common::GenericPrice(item));
        m[food] = r;
    }
    return m;
}

}  // namespace

// Gives the shared price field of an item, counting from 1, or null outside 1 to 18. It returns
// the address so that LoadFoodPrice can write the price and GenericMenu can refer to it.
int* Common::GenericPrice(int item) {
    static int* const f[] = {&Res_Price_Item1,  &Res_Price_Item2,  &Res_Price_Item3,  &Res_Price_Item4,  &Res_Price_Item5,
                             &Res_Price_Item6,  &Res_Price_Item7,  &Res_Price_Item8,  &Res_Price_Item9,  &Res_Price_Item10,
                             &Res_Price_Item11, &Res_Price_Item12, &Res_Price_Item13, &Res_Price_Item14, &Res_Price_Item15,
                             &Res_Price_Item16, &Res_Price_Item17, &Res_Price_Item18};
    return item >= 1 && item <= 18 ? f[item - 1] : nullptr;
}

// Refreshes the fields and their Prefs copies in one of three ways: restaurant 1 through its
// accessors, restaurants 2 to 7 through FieldsByRestaurant, and the others through the generic
// set. Only the first two use idRes to look values up; the generic set follows
// GameSetting::IDRestaurant, so that must already be set.
void Common::LoadFoodPrice(int idRes) {
    // Restaurant 1 has getter and setter pairs instead of plain fields, so it has no entry in
    // FieldsByRestaurant and must return before the generic set is filled.
    if (idRes == 1) {
        SetTimeCookDonut(TimeCookDonut());
        SetTimeBurntDonut(TimeBurntDonut());
        SetTimeCookDonut_Juice(TimeCookDonut_Juice());
        SetDonut_Price(Donut_Price());
        SetKemdau_Price(Kemdau_Price());
        SetDonutJuice_Price(DonutJuice_Price());
        SetSocola_Price(Socola_Price());
        SetHat1_Price(Hat1_Price());
        SetHat2_Price(Hat2_Price());
        // The copies are written after all the setters have run, so they hold what the getters
        // report from then on.
        engine::Prefs::SetFloat("TimeCookDonut", TimeCookDonut());
        engine::Prefs::SetFloat("TimeBurntDonut", TimeBurntDonut());
        engine::Prefs::SetFloat("TimeCookDonut_Juice", TimeCookDonut_Juice());
        engine::Prefs::SetInt("Donut_Price", Donut_Price());
        engine::Prefs::SetInt("Kemdau_Price", Kemdau_Price());
        engine::Prefs::SetInt("DonutJuice_Price", DonutJuice_Price());
        engine::Prefs::SetInt("Socola_Price", Socola_Price());
        engine::Prefs::SetInt("Hat1_Price", Hat1_Price());
        engine::Prefs::SetInt("Hat2_Price", Hat2_Price());
        return;
    }
    auto it = FieldsByRestaurant().find(idRes);
    if (it != FieldsByRestaurant().end()) {
        // Each value goes to the field used during play and to Prefs, from which
        // ReadCookTimesFromPrefs can restore the cooking times.
        for (const TimeField& t : it->second.times) {
            *t.field = t.burn ? DbBurn(idRes, t.item) : DbCook(idRes, t.item);
            engine::Prefs::SetFloat(t.key, *t.field);
        }
        for (const PriceField& p : it->second.prices) {
            *p.field = DbPrice(idRes, p.item);
            engine::Prefs::SetInt(p.key, *p.field);
        }
        return;
    }
    // Later restaurants share one generic set, filled for the restaurant being played.
    const std::string res = std::to_string(GameSetting::IDRestaurant);
    // A restaurant of 0 means the one being played, the same one whose number ends the keys. Pan 3
    // in restaurant 12 is saved as "Res_TimeCookPan312".
    for (int item = 1; item <= 5; ++item) {
        *GenericCook(item) = DbCook(0, item);
        *GenericBurn(item) = DbBurn(0, item);
        engine::Prefs::SetFloat("Res_TimeCookPan" + std::to_string(item) + res, *GenericCook(item));
        engine::Prefs::SetFloat("Res_TimeBurntPan" + std::to_string(item) + res, *GenericBurn(item));
    }
    // Kitchens have 16 to 18 items: an item the restaurant's table lacks has no price here, not
    // the last restaurant's.
    const auto table = ConnectDB::GetUpgradeRes(GameSetting::IDRestaurant);
    for (int item = 1; item <= 18; ++item) {
        // An item can be absent or present without any level rows; both count as having no price,
        // and the lookup is avoided because there is no row to read.
        const auto rows = table->find(item);
        if (rows == table->end() || rows->second.empty()) {
            *GenericPrice(item) = 0;
            // Only the field is reset; nothing is written to Prefs for such an item.
            continue;
        }
        *GenericPrice(item) = DbPrice(0, item);
        engine::Prefs::SetInt("Res_Price_Item" + std::to_string(item) + res, *GenericPrice(item));
    }
}

// Restores cooking times from Prefs into the fields LoadFoodPrice fills. Burn times and prices are
// left as they are.
void Common::ReadCookTimesFromPrefs(int idRes) {
    auto read = [](const std::string& key, float& field) {
        // A missing key leaves the field unchanged instead of setting it to 0. The whole number
        // stored under the same key serves as the fallback for the float.
        if (engine::Prefs::HasKey(key)) field = engine::Prefs::GetFloat(key, static_cast<float>(engine::Prefs::GetInt(key, 0)));
    };
    auto it = FieldsByRestaurant().find(idRes);
    if (it != FieldsByRestaurant().end()) {
        // Burn entries are passed over, so only half of an item that can burn is restored.
        for (const TimeField& t : it->second.times)
            if (!t.burn) read(t.key, *t.field);
        return;
    }
    // Restaurant 1 has no field to restore, and without this return its call would go on to the
    // shared pan fields.
    if (idRes == 1) return;
    const std::string res = std::to_string(GameSetting::IDRestaurant);
    // The key has to be put together exactly as in LoadFoodPrice, with the number of the
    // restaurant being played and not idRes.
    for (int item = 1; item <= 5; ++item) read("Res_TimeCookPan" + std::to_string(item) + res, *GenericCook(item));
}

// ---- dish prices ----

int Common::GetPriceDonut(int idFood) {
    // Restaurant 1 is priced through its getters, so its dishes are spelled out here instead of in
    // a menu of pointers. With a donut at 10, Socola at 3 and Hat1 at 2, food 5 pays 15, or 30
    // with double coins.
    switch (idFood) {
    case 1: return Doubled(DonutJuice_Price());
    case 2: return Doubled(Donut_Price());
    // Starting from 0LL makes the whole addition 64 bits wide; adding plain ints could overflow
    // before Doubled gets to limit the result.
    case 3: return Doubled(0LL + Donut_Price() + Socola_Price());
    case 4: return Doubled(0LL + Donut_Price() + Kemdau_Price());
    case 5: return Doubled(0LL + Donut_Price() + Socola_Price() + Hat1_Price());
    case 6: return Doubled(0LL + Donut_Price() + Kemdau_Price() + Hat2_Price());
    default:
        engine::Log::Error("Common::GetPriceDonut: food " + std::to_string(idFood) + " is not on restaurant 1's menu; it pays 0");
        return 0;
    }
}

// Foods 2 to 5 are the egg with its extras and 6 to 9 the flour with its extras. AchievementType
// splits the ids at the same places, so renumbering a dish means changing both.
int Common::GetPriceRes2(int idFood) {
    // Static, so the map is built once; it stays correct because it stores field addresses and not
    // prices.
    static const Menu menu = {{1, {&Res2_PriceJuice}},
                              {2, {&Res2_PriceEgg}},
                              {3, {&Res2_PriceEgg, &Res2_PriceBread}},
                              {4, {&Res2_PriceEgg, &Res2_PriceMeat}},
                              {5, {&Res2_PriceEgg, &Res2_PriceMeat, &Res2_PriceBread}},
                              {6, {&Res2_PriceFlour}},
                              {7, {&Res2_PriceFlour, &Res2_PriceSauce}},
                              {8, {&Res2_PriceFlour, &Res2_PriceFruit}},
                              {9, {&Res2_PriceFlour, &Res2_PriceSauce, &Res2_PriceFruit}},
                              {10, {&Res2_PriceYogurt}}};
    return PriceFrom(menu, idFood, "GetPriceRes2");
}

// Foods 2 to 5 build on crab, 6 to 9 on lobster and 10 to 12 on cream. Food 9 is lobster, sauce
// and lemon: at 20, 4 and 3 it pays 27.
int Common::GetPriceRes3(int idFood) {
    static const Menu menu = {{1, {&Res3_JuicePrice}},
                              {2, {&Res3_CrabPrice}},
                              {3, {&Res3_CrabPrice, &Res3_CrabVegePrice}},
                              {4, {&Res3_CrabPrice, &Res3_CrabSaucePrice}},
                              {5, {&Res3_CrabPrice, &Res3_CrabVegePrice, &Res3_CrabSaucePrice}},
                              {6, {&Res3_LobsterPrice}},
                              {7, {&Res3_LobsterPrice, &Res3_LemonPrice}},
                              {8, {&Res3_LobsterPrice, &Res3_LobsterSaucePrice}},
                              {9, {&Res3_LobsterPrice, &Res3_LobsterSaucePrice, &Res3_LemonPrice}},
                              {10, {&Res3_CreamPrice}},
                              {11, {&Res3_CreamPrice, &Res3_SocolaPrice}},
                              {12, {&Res3_CreamPrice, &Res3_CherryPrice}}};
    return PriceFrom(menu, idFood, "GetPriceRes3");
}

// The simplest burger and hotdog already have two parts, the bun and its filling, so foods 2 and 6
// each add two prices before any extra.
int Common::GetPriceRes4(int idFood) {
    static const Menu menu = {{1, {&Res4_CoffeePrice}},
                              {2, {&Res4_BunBurgerPrice, &Res4_MeatPrice}},
                              {3, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_VegeB_Price}},
                              {4, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_TomatoPrice}},
                              {5, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_VegeB_Price, &Res4_TomatoPrice}},
                              {6, {&Res4_BunHotdogPrice, &Res4_HotdogPrice}},
                              {7, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_VegeH_Price}},
                              {8, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_TuongPrice}},
                              {9, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_VegeH_Price, &Res4_TuongPrice}},
                              {10, {&Res4_PotatoPrice}}};
    return PriceFrom(menu, idFood, "GetPriceRes4");
}

// Foods 2 to 5 are duck alone, with either side or with both, and 6 to 9 repeat that pattern for
// fish.
int Common::GetPriceRes5(int idFood) {
    static const Menu menu = {{1, {&Res5_JuicePrice}},
                              {2, {&Res5_DuckPrice}},
                              {3, {&Res5_DuckPrice, &Res5_PotatoesPrice}},
                              {4, {&Res5_DuckPrice, &Res5_BeanPrice}},
                              {5, {&Res5_DuckPrice, &Res5_PotatoesPrice, &Res5_BeanPrice}},
                              {6, {&Res5_FishPrice}},
                              {7, {&Res5_FishPrice, &Res5_AvocadoPrice}},
                              {8, {&Res5_FishPrice, &Res5_Caviar_Price}},
                              {9, {&Res5_FishPrice, &Res5_AvocadoPrice, &Res5_Caviar_Price}},
                              {10, {&Res5_MacaronPrice}}};
    return PriceFrom(menu, idFood, "GetPriceRes5");
}

// Bread, egg and cake each start a group, at foods 2, 6 and 10. The cake takes one topping or
// none; there is no dish with both.
int Common::GetPriceRes6(int idFood) {
    static const Menu menu = {{1, {&Res6_JuicePrice}},
                              {2, {&Res6_BreadPrice}},
                              {3, {&Res6_BreadPrice, &Res6_CheesePrice}},
                              {4, {&Res6_BreadPrice, &Res6_MeatPrice}},
                              {5, {&Res6_BreadPrice, &Res6_CheesePrice, &Res6_MeatPrice}},
                              {6, {&Res6_EggPrice}},
                              {7, {&Res6_EggPrice, &Res6_OlivePrice}},
                              {8, {&Res6_EggPrice, &Res6_TomatoPrice}},
                              {9, {&Res6_EggPrice, &Res6_OlivePrice, &Res6_TomatoPrice}},
                              {10, {&Res6_CakePrice}},
                              {11, {&Res6_CakePrice, &Res6_KemdauPrice}},
                              {12, {&Res6_CakePrice, &Res6_SocolaPrice}}};
    return PriceFrom(menu, idFood, "GetPriceRes6");
}

// Foods 3 to 10 cover the meat with every combination of red cabbage, broccoli and dumplings,
// eight in all. The tips for this restaurant in GetCoinTips follow the same numbering.
int Common::GetPriceRes7(int idFood) {
    static const Menu menu = {{1, {&Res7_JuicePrice}},
                              {2, {&Res7_FruitPrice}},
                              {3, {&Res7_MeatPrice}},
                              {4, {&Res7_MeatPrice, &Res7_RedCabbagePrice}},
                              {5, {&Res7_MeatPrice, &Res7_BroccoliPrice}},
                              {6, {&Res7_MeatPrice, &Res7_RedCabbagePrice, &Res7_BroccoliPrice}},
                              {7, {&Res7_MeatPrice, &Res7_DumplingsPrice}},
                              {8, {&Res7_MeatPrice, &Res7_DumplingsPrice, &Res7_RedCabbagePrice}},
                              {9, {&Res7_MeatPrice, &Res7_BroccoliPrice, &Res7_DumplingsPrice}},
                              {10, {&Res7_MeatPrice, &Res7_RedCabbagePrice, &Res7_BroccoliPrice, &Res7_DumplingsPrice}},
                              {11, {&Res7_BreadPrice}},
                              {12, {&Res7_BreadPrice, &Res7_SausagePrice}},
                              {13, {&Res7_BreadPrice, &Res7_CheesePrice}}};
    return PriceFrom(menu, idFood, "GetPriceRes7");
}

// Foods 2 to 17 are items 8 and 9 with each of the sixteen combinations of items 10 to 13; 18 to
// 21 are item 14 with or without 15 and 16. The prices come from the generic fields, so they are
// right only while restaurant 8 is the one loaded.
int Common::GetPriceRes8(int idFood) {
    static const Menu menu = GenericMenu({{1, {7}},
                                          {2, {8, 9}},
                                          {3, {8, 9, 10}},
                                          {4, {8, 9, 11}},
                                          {5, {8, 9, 10, 11}},
                                          {6, {8, 9, 12}},
                                          {7, {8, 9, 10, 12}},
                                          {8, {8, 9, 11, 12}},
                                          {9, {8, 9, 10, 11, 12}},
                                          {10, {8, 9, 13}},
                                          {11, {8, 9, 10, 13}},
                                          {12, {8, 9, 11, 13}},
                                          {13, {8, 9, 12, 13}},
                                          {14, {8, 9, 10, 11, 13}},
                                          {15, {8, 9, 10, 12, 13}},
                                          {16, {8, 9, 11, 12, 13}},
                                          {17, {8, 9, 10, 11, 12, 13}},
                                          {18, {14}},
                                          {19, {14, 15}},
                                          {20, {14, 16}},
                                          {21, {14, 15, 16}},
                                          {22, {17}}});
    return PriceFrom(menu, idFood, "GetPriceRes8");
}

// Item 11 with each combination of items 12, 13 and 14 makes foods 2 to 9, and item 8 with or
// without 9 and 10 makes foods 10 to 13. Drawing on the generic fields, it needs restaurant 9
// loaded.
int Common::GetPriceRes9(int idFood) {
    static const Menu menu = GenericMenu({{1, {7}},
                                          {2, {11}},
                                          {3, {11, 12}},
                                          {4, {11, 13}},
                                          {5, {11, 12, 13}},
                                          {6, {11, 14}},
                                          {7, {11, 12, 14}},
                                          {8, {11, 13, 14}},
                                          {9, {11, 12, 13, 14}},
                                          {10, {8}},
                                          {11, {8, 9}},
                                          {12, {8, 10}},
                                          {13, {8, 9, 10}},
                                          {14, {15}}});
    return PriceFrom(menu, idFood, "GetPriceRes9");
}

// The order of the extras differs between the groups: food 3 adds item 10 and food 4 adds item 9,
// while foods 7 and 8 add items 12 and 13 in rising order. It uses the generic fields as well.
int Common::GetPriceRes10(int idFood) {
    static const Menu menu = GenericMenu({{1, {7}},
                                          {2, {8}},
                                          {3, {8, 10}},
                                          {4, {8, 9}},
                                          {5, {8, 9, 10}},
                                          {6, {11}},
                                          {7, {11, 12}},
                                          {8, {11, 13}},
                                          {9, {11, 12, 13}},
                                          {10, {14}}});
    return PriceFrom(menu, idFood, "GetPriceRes10");
}

// Prices a dish from a table that maps restaurant to food to a list of item ids. It asks the
// database for each item's price at its current level and does not read the generic fields, so it
// does not depend on LoadFoodPrice. A list of two items priced 20 and 15 pays 35, or 70 with
// double coins.
int Common::GetPriceResDefauft(int idFood) {
    const nlohmann::json table = ConnectDB::LoadTable("GetPriceFood");
    const std::string res = std::to_string(GameSetting::IDRestaurant);
    const std::string food = std::to_string(idFood);
    // The tests run from the outside in and stop at the first failure. That order matters because
    // indexing a const JSON object with a key it lacks is undefined behaviour.
    if (!table.is_object() || !table.contains(res) || !table[res].is_object() || !table[res].contains(food) ||
        !table[res][food].is_array()) {
        engine::Log::Error("Common::GetPriceResDefauft: table GetPriceFood has no food " + food + " for restaurant " + res +
                           "; it pays 0");
        return 0;
    }
    long long total = 0;
    for (const nlohmann::json& item : table[res][food]) {
        // Checked before get<int>, which would throw on text and cut a fraction off. One bad entry
        // is left out and the rest of the dish is still paid.
        if (!item.is_number_integer()) {
            engine::Log::Error("Common::GetPriceResDefauft: table GetPriceFood lists a non-number item for food " + food +
                               " of restaurant " + res + "; skipped");
            continue;
        }
        const int id = item.get<int>();
        total += ConnectDB::GetPriceFood(id, Level(0, id));
    }
    return Doubled(total);
}

// Food ids only have meaning within a restaurant, so the same id can be a different dish in each
// branch. Any restaurant number outside 1 to 10 goes to the table lookup.
int Common::GetPriceCurrent(int idFood) {
    switch (GameSetting::IDRestaurant) {
    case 1: return GetPriceDonut(idFood);
    case 2: return GetPriceRes2(idFood);
    case 3: return GetPriceRes3(idFood);
    case 4: return GetPriceRes4(idFood);
    case 5: return GetPriceRes5(idFood);
    case 6: return GetPriceRes6(idFood);
    case 7: return GetPriceRes7(idFood);
    case 8: return GetPriceRes8(idFood);
    case 9: return GetPriceRes9(idFood);
    case 10: return GetPriceRes10(idFood);
    default: return GetPriceResDefauft(idFood);
    }
}

// ---- tips and achievements ----

int Common::GetCoinTips(int idFood) {
    // Restaurant 7 has its tips here, and each equals the number of components of the dish in
    // GetPriceRes7: food 10 has four and tips 4, food 11 has one and tips 1. An id outside 1 to 13
    // tips 0 without a log entry.
    if (GameSetting::IDRestaurant == 7) {
        static const int tips[] = {1, 1, 1, 2, 2, 3, 2, 3, 3, 4, 1, 2, 2};
        return idFood >= 1 && idFood <= 13 ? tips[idFood - 1] : 0;
    }
    auto it = ResMap::dicRestaurant.find(GameSetting::IDRestaurant);
    // The restaurant is tested first because the iterator may not be followed when nothing was
    // found.
    if (it == ResMap::dicRestaurant.end() || idFood < 0 || idFood >= static_cast<int>(it->second.Tips.size())) {
        engine::Log::Error("Common::GetCoinTips: restaurant " + std::to_string(GameSetting::IDRestaurant) + " has no tip for food " +
                           std::to_string(idFood) + "; tipping 0");
        return 0;
    }
    // Tips is indexed by the food id itself, so food 3 reads the entry at index 3, whereas the
    // list for restaurant 7 starts at food 1 and subtracts one.
    return it->second.Tips[static_cast<size_t>(idFood)];
}

// Finds which achievement a served dish counts towards, or 0 for none. In restaurant 3, food 7
// falls in 6 to 9 and gives 11, while food 1 is in no range and gives 0.
int Common::AchievementType(int idRes, int idFood) {
    // Both ends belong to the range.
    struct Range {
        int from, to, type;
    };
    // The ranges of a restaurant do not overlap, so the order in which they are searched does not
    // matter. Restaurants not listed here have no dish achievements.
    static const std::map<int, std::vector<Range>> table = {
        {1, {{1, 6, 9}}},
        {2, {{2, 5, 15}, {6, 9, 14}}},
        {3, {{2, 5, 12}, {6, 9, 11}}},
        {4, {{2, 5, 25}, {6, 9, 26}}},
        {5, {{2, 5, 28}, {6, 9, 29}}},
        {6, {{2, 5, 31}, {6, 9, 32}}},
        {7, {{2, 10, 34}, {11, 13, 35}}},
        {8, {{2, 17, 37}, {18, 21, 38}}},
        {9, {{2, 9, 41}, {10, 13, 40}}},
        {10, {{2, 5, 45}, {6, 9, 46}}},
        {11, {{2, 12, 48}, {13, 25, 49}}},
    };
    auto it = table.find(idRes);
    if (it == table.end()) return 0;
    for (const Range& r : it->second)
        if (idFood >= r.from && idFood <= r.to) return r.type;
    return 0;
}

// Adds one point per call for the dish served. A dish without an achievement returns before the
// player data is asked for, so it logs nothing even when there is no data.
void Common::CheckAddScoreAchivement(int idFood) {
    const int type = AchievementType(GameSetting::IDRestaurant, idFood);
    if (type == 0) return;
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Error("Common::CheckAddScoreAchivement: no player data; achievement " + std::to_string(type) + " not counted");
        return;
    }
    data->GetDataAchievement().AddScoreAchiment(type, 1);
}

// ---- walk paths and settings ----

namespace {
// Spells out a run of neighbouring nodes with both ends included: Rising(200, 204) is 200, 201,
// 202, 203, 204. It is empty when from is greater than to.
Common::NodePath Rising(int from, int to) {
    Common::NodePath p;
    for (int n = from; n <= to; ++n) p.push_back(n);
    return p;
}
// The same for a run that counts down, such as Falling(219, 215) for 219 to 215; it is empty when
// from is less than to.
Common::NodePath Falling(int from, int to) {
    Common::NodePath p;
    for (int n = from; n >= to; --n) p.push_back(n);
    return p;
}
}  // namespace

// These lists are filled when the program starts, in the order written here. Code that runs during
// the start-up of another source file must not rely on them being ready.
const Common::NodePathList Common::Donut_LstTypeCusTakeExit = {
    {117, 116}, {121, 120, 119, 118, 117, 116}, Rising(127, 136), Rising(131, 136), Falling(207, 201)};
// The order of the nodes is the direction of the walk, so a path cannot be sorted or reversed. The
// first two paths share their way to node 120 and the last two theirs to 130, where each pair
// separates.
const Common::NodePathList Common::Donut_LstTypeCus0TakeABar = {
    {176, 148, 120, 119, 118}, {176, 148, 120, 121, 122}, {187, 159, 131, 130, 129, 128, 127, 126}, {187, 159, 131, 130}};
// The runs end at 204 and 215, each 28 above the first node, 176 or 187, of the paths in
// Donut_LstTypeCus0TakeABar. The paths themselves go down in the same steps of 28 before turning,
// so a change to one list affects the other.
const Common::NodePathList Common::Donut_LstPositionStart = {Rising(200, 204), Falling(219, 215)};
// This set starts one node further in on each side, at 177 and 186, and joins the same row of
// nodes between 118 and 129.
const Common::NodePathList Common::Donut_LstTypeCus0TakeABar_Res6 = {
    {177, 149, 121, 120, 119, 118}, {177, 149, 121, 122}, {186, 158, 130, 129, 128, 127, 126}, {186, 158, 130}};
// Each run is one node longer than in Donut_LstPositionStart, ending at 205 and 214, which again
// lie 28 above the first nodes of the matching paths.
const Common::NodePathList Common::Donut_LstPositionStart_Res6 = {Rising(200, 205), Falling(219, 214)};
// These are the paths of Donut_LstTypeCus0TakeABar_Res6 with one more node in front, 205 or 214. A
// change to the shared part has to be made in both lists.
const Common::NodePathList Common::Donut_LstTypeCus0TakeABar_Res1 = {{205, 177, 149, 121, 120, 119, 118},
                                                                     {205, 177, 149, 121, 122},
                                                                     {214, 186, 158, 130, 129, 128, 127, 126},
                                                                     {214, 186, 158, 130}};
// The runs end at 233 and 242, 28 above 205 and 214, because the paths for this set begin one step
// earlier.
const Common::NodePathList Common::Donut_LstPositionStart_Res1 = {Rising(228, 233), Falling(247, 242)};

// The walking settings are kept in Prefs and not in a field, so a new value takes effect at the
// next read. Until one has been stored, the default given here applies.
float Common::TimeWalkCus() { return engine::Prefs::GetFloat("TimeWalkCus", 0.25f); }
void Common::SetTimeWalkCus(float value) { engine::Prefs::SetFloat("TimeWalkCus", value); }
float Common::SpeedCusOut() { return engine::Prefs::GetFloat("SpeedCusOut", 300.f); }
void Common::SetSpeedCusOut(float value) { engine::Prefs::SetFloat("SpeedCusOut", value); }
float Common::TimeWalkCusIn() { return engine::Prefs::GetFloat("TimeWalkCusIn", 0.25f); }
void Common::SetTimeWalkCusIn(float value) { engine::Prefs::SetFloat("TimeWalkCusIn", value); }
float Common::TimeWalkCusOut() { return engine::Prefs::GetFloat("TimeWalkCusOut", 0.25f); }
void Common::SetTimeWalkCusOut(float value) { engine::Prefs::SetFloat("TimeWalkCusOut", value); }

// The argument types select the overload of Range: whole numbers here, fractions in RandomFloat.
// Whether the upper end can come up is decided by that overload.
int Common::RandomInt(int min, int max) { return engine::Random::Range(min, max); }
float Common::RandomFloat(float min, float max) { return engine::Random::Range(min, max); }
