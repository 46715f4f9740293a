#pragma once
// The game's fixed numbers and the operations through which every feature changes the player's coins,
// gems, hearts and unlimited-heart time, each change reported to analytics; also the online test and
// the dotted version comparison.
#include <string>
#include <string_view>
#include <vector>

#include "core/events/SharedEnums.h"

struct GameConstan {
    static constexpr int MaxUpgrade = 3;
    static constexpr int timeCoutHeart = 1800;
    static constexpr float time_loading = 1.0f;
    static constexpr int id_scene_SyncData = 2;
    static constexpr int level_Rest1 = 10, level_Rest2 = 30, level_Rest3 = 60, level_Rest4 = 90, level_Rest5 = 60,
                         level_Rest6 = 90;
    static constexpr int IDRes1 = 1, IDRes2 = 2, IDRes3 = 3, IDRes4 = 4, IDRes5 = 5, IDRes6 = 6, IDRes7 = 7,
                         IDRes8 = 8, IDRes9 = 9, IDRes10 = 10, IDRes11 = 11;
    // The store page is a deployment setting; this is the page used until the settings name another.
    static inline std::string URL_UPDATE = "https://grillmoor.example/store";
    // The privacy-policy page, a deployment setting like the store page.
    static inline std::string URL_POLICY = "https://grillmoor.example/privacy";
    static constexpr std::string_view APP_BUNDLE_ID = "com.grillmoor";
    static constexpr std::string_view PATH_DATABASE = "PATH_DATABASE";
    static constexpr std::string_view isLikeFB = "isLikeFB";
    static constexpr std::string_view NameGame = "Grillmoor";
    static constexpr std::string_view DefaultMailSupport = "support@grillmoor.example";

    static inline std::string dataName = "Database.zip";
    static inline const std::vector<int> lstIdRestaurant{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static inline const std::vector<int> lstIdWorldMap{1, 2, 3};
    static constexpr int id_map1 = 1, id_map2 = 2, id_map3 = 3, id_map4 = 10;
    static constexpr int id_MainScene = 6;
    static constexpr int id_MiniGame = 8;
    static inline int maxHeart = 5;
    static inline bool _gameLostShow = false;

    static std::string getSceneName(int idScene);
    static std::string MailSupport();
    static void SetMailSupport(std::string_view address);
    static bool HasInternet();
#if GRILLMOOR_QA_TOOLS
    // QA: three stars on levels 1-70 of world 1 and 1-90 of worlds 2 and 3, and those worlds unlocked
    // that far.
    static void SetFullLevel();
#endif
    // True when newVersion is the higher dotted version; an empty newVersion means the latest version
    // in the game database. A part that is not a whole number reads as 0.
    static bool compareString(std::string_view oldVersion, std::string_view newVersion);

    static int GetCoin(bool customCoin, int IDMap);
    static int GetGem();
    static int GetHeart();
    static void SetHeart(int heart);
    static void AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                        bool refresh = false, bool customCoin = false, int CustomIDMap = 0);
    static void AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                       bool refresh = false);
    static void MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh = false);
    static void AddHeart(int number, bool refresh = false);
    static void SetMaxHeart(int Max);
    static void AddInfinityHeart(int value);
    static std::string getMaxLevelPassed();
    static int GetNumberNotFire();
    static int GetNumberDoubleCoin();
    static int GetNumberFastCook();
    static int GetLanguage();
};
