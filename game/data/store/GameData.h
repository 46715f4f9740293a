#pragma once
// Fixed level and upgrade counts, restaurant names, and the level queries every screen asks: the
// level the player has reached in a world, whether a global level number is reached, and how long a
// customer of the running level waits.
#include <array>
#include <string>
#include <string_view>

namespace GameSupport {

struct GameData {
    static constexpr int DEFAULT_BOOST_QUANTITY = 3;
    static constexpr int TOTAL_LEVEL_RES_1 = 40, TOTAL_LEVEL_RES_2 = 40;
    static constexpr int MAX_UPGRADE_RES1 = 16, MAX_UPGRADE_RES2 = 28, MAX_UPGRADE_RES3 = 32, MAX_UPGRADE_RES4 = 32,
                         MAX_UPGRADE_RES5 = 28, MAX_UPGRADE_RES6 = 34, MAX_UPGRADE_RES7 = 32, MAX_UPGRADE_RES8 = 34,
                         MAX_UPGRADE_RES9 = 0;
    static constexpr float TIME_HOLD_DELAY = 0.5f;
    // Deployment settings; these are the pages used until the settings name others.
    static inline std::string URL_MORE_GAME_1 = "https://grillmoor.example/more-games";
    static inline std::string URL_SUBCRIBE = "https://grillmoor.example/newsletter";
    static constexpr int TOTAL_LEVEL_WORLD1 = 90, TOTAL_LEVEL_WORLD2 = 130, TOTAL_LEVEL_WORLD3 = 120;

    // Indexed by restaurant id; the trailing blank of entry 5 is part of the label.
    static inline const std::array<std::string, 12> RestaurantName{
        "",      "Pancake House", "The Breakfast Place", "Seafood Buffet", "Burger Queen", "Roman de Paris ",
        "Ole' Spain", "Brotzeit German", "Pizzeria Forno", "Venice", "Rome", "New Restaurant"};

    static std::string userFacebookEmail();
    static void SetuserFacebookEmail(std::string_view email);
    static bool isSubscriber();
    // The flag is never cleared: any value stores 1.
    static void SetisSubscriber(bool value);

    static void OnSetLevelUnlock(int mapId, int _levelUnlock);
    // Highest unlocked level of the world (0: the current world), capped at the world's level count.
    static int OnGetLevel(int mapId);
#if GRILLMOOR_QA_TOOLS
    // QA: gives 3 of each booster whose tutorial below `level` is not done yet and marks those
    // tutorials done (and the key tutorial past level 11).
    static void SetTutorialBoostUsingTestbtn(int level);
#endif
    // Whether the global level number (world 2 from 91, world 3 from 221) is reached.
    static bool CheckUnlockLevel(int lvUnlock);
    static float OnGetTimeWait();
};

struct SceneName {
    static constexpr int DOWNLOAD_DATA = 0;
    static constexpr int SCENE_MAP = 2;
    static constexpr int BURGER_MAP = 6;
    static constexpr int SEAFOOD_MAP = 3;
    static constexpr int BURGER_GAMEPLAY = 3;
    static constexpr int SEAFOOD_GAMEPLAY = 4;
    static constexpr int MAIN_MENU_IPAD = 5;
    static constexpr int BURGER_GAMEPLAY_IPAD = 6;
};

}  // namespace GameSupport

using GameSupport::GameData;
