#pragma once
// The running restaurant's cook times, burn times and dish prices at the player's upgrade levels,
// the price, tip and achievement of each served dish, and a few tables the level shares: the
// outdoor walk grid and paths, customer walk settings, restaurant 1's decoration bonuses and
// drink-machine cups, and the spin wheel's reward slots. Static members only.
#include <array>
#include <string>
#include <vector>

struct Common {
    static constexpr int MaxUpgrade = 3;
    static inline const std::string GamePlay = "GamePlay";

    // Fills the values of restaurant `idRes` from the database and keeps copies as preferences.
    // Restaurants other than 1 to 7 fill the generic set from the current restaurant's items.
    static void LoadFoodPrice(int idRes);

    // Coins one dish of `idFood` pays, doubled under the double-coin booster. A food the
    // restaurant does not serve pays 0 and logs.
    static int GetPriceDonut(int idFood);
    static int GetPriceRes2(int idFood);
    static int GetPriceRes3(int idFood);
    static int GetPriceRes4(int idFood);
    static int GetPriceRes5(int idFood);
    static int GetPriceRes6(int idFood);
    static int GetPriceRes7(int idFood);
    static int GetPriceRes8(int idFood);
    static int GetPriceRes9(int idFood);
    static int GetPriceRes10(int idFood);
    // Restaurants priced through the "GetPriceFood" table (restaurant 11).
    static int GetPriceResDefauft(int idFood);
    // The price function of the current restaurant.
    static int GetPriceCurrent(int idFood);

    // The tip one served dish adds.
    static int GetCoinTips(int idFood);
    // Counts the dish towards its restaurant's achievement, if it has one.
    static void CheckAddScoreAchivement(int idFood);
    // The achievement type a dish counts towards, 0 for none.
    static int AchievementType(int idRes, int idFood);

    // Restaurant 1: live lookups at every read. A setter keeps the value in the preference of its name.
    static float TimeCookDonut();
    static void SetTimeCookDonut(float value);
    static float TimeBurntDonut();
    static void SetTimeBurntDonut(float value);
    static float TimeCookDonut_Juice();
    static void SetTimeCookDonut_Juice(float value);
    static int DonutJuice_Price();
    static void SetDonutJuice_Price(int value);
    static int Donut_Price();
    static void SetDonut_Price(int value);
    static int Socola_Price();
    static void SetSocola_Price(int value);
    static int Hat1_Price();
    static void SetHat1_Price(int value);
    static int Kemdau_Price();
    static void SetKemdau_Price(int value);
    static int Hat2_Price();
    static void SetHat2_Price(int value);

    // Restaurant 2.
    static inline float Res2_TimeCookJuice = 0, Res2_TimeCookEgg = 0, Res2_TimeBurntEgg = 0, Res2_TimeCookFlour = 0,
                        Res2_TimeBurntFlour = 0, Res2_TimeCookBread = 0;
    static inline int Res2_PriceJuice = 0, Res2_PriceEgg = 0, Res2_PriceBread = 0, Res2_PriceMeat = 0, Res2_PriceFlour = 0,
                      Res2_PriceSauce = 0, Res2_PriceFruit = 0, Res2_PriceYogurt = 0;
    // Restaurant 3.
    static inline float Res3_TimeCookJuice = 0, Res3_TimeCookCrab = 0, Res3_TimeBurntCrab = 0, Res3_TimeCookLobster = 0,
                        Res3_TimeBurntLobster = 0, Res3_TimeCookCream = 0;
    static inline int Res3_CrabPrice = 0, Res3_CrabVegePrice = 0, Res3_CrabSaucePrice = 0, Res3_LobsterPrice = 0,
                      Res3_LemonPrice = 0, Res3_LobsterSaucePrice = 0, Res3_CreamPrice = 0, Res3_SocolaPrice = 0,
                      Res3_CherryPrice = 0, Res3_JuicePrice = 0;
    // Restaurant 4.
    static inline float Res4_TimeCookCoffee = 0, Res4_TimeCookBurger = 0, Res4_TimeBurntBurger = 0,
                        Res4_TimeCookHotdog = 0, Res4_TimeBurntHotdog = 0, Res4_TimeCookPotato = 0;
    static inline int Res4_CoffeePrice = 0, Res4_BunBurgerPrice = 0, Res4_MeatPrice = 0, Res4_TomatoPrice = 0,
                      Res4_VegeB_Price = 0, Res4_BunHotdogPrice = 0, Res4_HotdogPrice = 0, Res4_VegeH_Price = 0,
                      Res4_TuongPrice = 0, Res4_PotatoPrice = 0;
    // Restaurant 5.
    static inline float Res5_TimeCookJuice = 0, Res5_TimeCookFish = 0, Res5_TimeBurntFish = 0, Res5_TimeCookDuck = 0,
                        Res5_TimeBurntDuck = 0, Res5_TimeCookMacaron = 0;
    static inline int Res5_JuicePrice = 0, Res5_DuckPrice = 0, Res5_PotatoesPrice = 0, Res5_BeanPrice = 0,
                      Res5_FishPrice = 0, Res5_AvocadoPrice = 0, Res5_Caviar_Price = 0, Res5_MacaronPrice = 0;
    // Restaurant 6.
    static inline float Res6_TimeCookJuice = 0, Res6_TimeCookBread = 0, Res6_TimeBurntBread = 0, Res6_TimeCookEgg = 0,
                        Res6_TimeBurntEgg = 0, Res6_TimeCookCake = 0, Res6_TimeCookFood = 0;
    static inline int Res6_JuicePrice = 0, Res6_EggPrice = 0, Res6_OlivePrice = 0, Res6_TomatoPrice = 0,
                      Res6_BreadPrice = 0, Res6_CheesePrice = 0, Res6_MeatPrice = 0, Res6_CakePrice = 0,
                      Res6_KemdauPrice = 0, Res6_SocolaPrice = 0;
    // Restaurant 7.
    static inline float Res7_TimeCookJuice = 0, Res7_TimeCookMeat = 0, Res7_TimeBurntMeat = 0,
                        Res7_TimeCookRedCabbage = 0, Res7_TimeBurntRedCabbage = 0, Res7_TimeCookFruit = 0,
                        Res7_TimeCookBread = 0;
    static inline int Res7_JuicePrice = 0, Res7_MeatPrice = 0, Res7_RedCabbagePrice = 0, Res7_BroccoliPrice = 0,
                      Res7_DumplingsPrice = 0, Res7_FruitPrice = 0, Res7_BreadPrice = 0, Res7_SausagePrice = 0,
                      Res7_CheesePrice = 0;
    // Every later restaurant: whichever loaded last.
    static inline float Res_TimeCookPan1 = 0, Res_TimeCookPan2 = 0, Res_TimeCookPan3 = 0, Res_TimeCookPan4 = 0,
                        Res_TimeCookPan5 = 0;
    static inline float Res_TimeBurntPan1 = 0, Res_TimeBurntPan2 = 0, Res_TimeBurntPan3 = 0, Res_TimeBurntPan4 = 0,
                        Res_TimeBurntPan5 = 0;
    static inline int Res_Price_Item1 = 0, Res_Price_Item2 = 0, Res_Price_Item3 = 0, Res_Price_Item4 = 0,
                      Res_Price_Item5 = 0, Res_Price_Item6 = 0, Res_Price_Item7 = 0, Res_Price_Item8 = 0,
                      Res_Price_Item9 = 0, Res_Price_Item10 = 0, Res_Price_Item11 = 0, Res_Price_Item12 = 0,
                      Res_Price_Item13 = 0, Res_Price_Item14 = 0, Res_Price_Item15 = 0, Res_Price_Item16 = 0,
                      Res_Price_Item17 = 0, Res_Price_Item18 = 0;
    // Generic item k's price field (1 to 18); null outside.
    static int* GenericPrice(int item);

    // Sets the cook-time fields of restaurant `idRes` from the preferences LoadFoodPrice wrote; the
    // kitchen handlers call it when the kitchen opens.
    static void ReadCookTimesFromPrefs(int idRes);

    // Customers' outdoor walk grid: node n is column n % sizeMapX, row n / sizeMapX.
    static constexpr int sizeMapX = 28, sizeMapY = 12;
    static constexpr float posX = -1036.8f, posY = -396.f, sizeWidth = 76.8f, sizeHeight = 72.f;
    using NodePath = std::vector<int>;
    using NodePathList = std::vector<NodePath>;
    static const NodePathList Donut_LstTypeCusTakeExit;
    static const NodePathList Donut_LstTypeCus0TakeABar;
    static const NodePathList Donut_LstPositionStart;
    static const NodePathList Donut_LstTypeCus0TakeABar_Res6;
    static const NodePathList Donut_LstPositionStart_Res6;
    static const NodePathList Donut_LstTypeCus0TakeABar_Res1;
    static const NodePathList Donut_LstPositionStart_Res1;

    // Customer walk settings over preferences of the same names.
    static float TimeWalkCus();
    static void SetTimeWalkCus(float value);
    static float SpeedCusOut();
    static void SetSpeedCusOut(float value);
    static float TimeWalkCusIn();
    static void SetTimeWalkCusIn(float value);
    static float TimeWalkCusOut();
    static void SetTimeWalkCusOut(float value);

    static int RandomInt(int min, int max);          // min <= result < max
    static float RandomFloat(float min, float max);  // min <= result <= max

    // Extra seconds of customer patience from restaurant 1's flower and chair decorations.
    static inline int Res1_DecoFlower_Bonus = 0;
    static inline int Res1_DecoChair_Bonus = 0;
    // Cups of restaurant 1's drink machine.
    static inline int Res1_JuiceMachineSlot = 0;

    // Spin wheel: SpinPackN are the odds of each prize, SpinRewardPackN its amounts.
    static inline int SpinPack1 = 0, SpinPack2 = 0, SpinPack3 = 0, SpinPack4 = 0, SpinPack5 = 0, SpinPack6 = 0,
                      SpinPack7 = 0, SpinPack8 = 0;
    static inline int SpinWheelCoins = 0, SpinWheelGems = 0, SpinWheelTime = 0, maxFreeSpin = 0;
    static inline int adsSpin = 0, QuantitySpinAfterWatchAds = 0;
    static inline int SpinRewardPack1 = 0, SpinRewardPack2 = 0, SpinRewardPack3 = 0, SpinRewardPack8 = 0;
    static inline std::array<int, 4> SpinRewardPack{};
    static inline std::array<int, 4> SpinIDPack{};
};
