/*
 * Divides the work into pure interfaces so that network, heart, store and logging operations can
 * be supplied by different objects. The static methods of GameConstan and GameSupportUI fetch the
 * matching interface on each call and pass their arguments on unchanged. Default arguments exist
 * only on those static methods, so an implementation receives every value explicitly.
 */
#pragma once
// What GameConstan and GameSupportUI do through the tiers above core (the stores, the hearts, the social
// network): interfaces installed at start-up through Required.
#include <string>
#include <string_view>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"

struct GameConstanOps {
    virtual ~GameConstanOps() = default;
    virtual bool HasInternet() = 0;
    // Declared without the QA guard that surrounds its caller, so a concrete implementation must
    // define it even in builds where GameConstan::SetFullLevel does not exist.
    virtual void SetFullLevel() = 0;
};

struct GameConstanHeartOps {
    virtual ~GameConstanHeartOps() = default;
    virtual void AddHeart(int number, bool refresh) = 0;
    virtual void AddInfinityHeart(int value) = 0;
};

struct GameConstanStoreOps {
    virtual ~GameConstanStoreOps() = default;
    virtual bool compareString(std::string_view oldVersion, std::string_view newVersion) = 0;
    virtual int GetCoin(bool customCoin, int IDMap) = 0;
    virtual int GetGem() = 0;
    virtual int GetHeart() = 0;
    virtual void SetHeart(int heart) = 0;
    virtual void AddCoin(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                         bool refresh, bool customCoin, int CustomIDMap) = 0;
    virtual void AddGem(std::string_view _changeType, TYPE_ECONOMY _type, std::string_view _detail, int number,
                        bool refresh) = 0;
    virtual void MinusGems(std::string_view _changeType, std::string_view _detail, int number, bool refresh) = 0;
    virtual void SetMaxHeart(int Max) = 0;
    virtual std::string getMaxLevelPassed() = 0;
};

struct GameSupportUIOps {
    virtual ~GameSupportUIOps() = default;
    // Where GameSupportUI::OnLogEvent reports (the social network).
    virtual void LogEvent(const std::string& eventName, int data) = 0;
};
