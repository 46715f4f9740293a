#pragma once
// The hook tables of GameConstan and GameSupportUI: the bodies that reach the stores, the hearts
// and the social network, which game/ui installs at start-up. Unset, a call does nothing and
// answers zero, false or empty.
#include <string>
#include <string_view>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"

struct GameConstanHooks {
    std::string (*getSceneName)(int idScene);
    std::string (*MailSupport)();
    void (*SetMailSupport)(std::string_view address);
    bool (*HasInternet)();
    bool (*compareString)(std::string_view oldVersion, std::string_view newVersion);
    int (*GetCoin)(bool customCoin, int IDMap);
    int (*GetGem)();
    int (*GetHeart)();
    void (*SetHeart)(int heart);
    void (*AddCoin)(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                    bool refresh, bool customCoin, int CustomIDMap);
    void (*AddGem)(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                   bool refresh);
    void (*MinusGems)(std::string_view _changeType, std::string_view _detail, int number, bool refresh);
    void (*AddHeart)(int number, bool refresh);
    void (*SetMaxHeart)(int Max);
    void (*AddInfinityHeart)(int value);
    std::string (*getMaxLevelPassed)();
    int (*GetNumberNotFire)();
    int (*GetNumberDoubleCoin)();
    int (*GetNumberFastCook)();
    int (*GetLanguage)();
    void (*SetFullLevel)();
};
inline GameConstanHooks gameConstanHooks{};

struct GameSupportUIHooks {
    // Where GameSupportUI::OnLogEvent reports (the social network).
    void (*LogEvent)(const std::string& eventName, int data);
};
inline GameSupportUIHooks gameSupportUIHooks{};
