#pragma once
// The typed results of the game-server commands. Each reads the envelope first and then, when the
// reply's "data" has the form its command needs, its own members; what does not read is logged and
// the members keep their defaults or what was read before.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rows/BotInfo.h"
#include "core/rows/ChangeProfileParam.h"
#include "core/rows/DataItemLeaderBoard.h"
#include "core/rows/EmailData.h"
#include "core/rows/EventRewardInfo.h"
#include "core/rows/EventRows.h"
#include "core/rows/EventTournamentInfo.h"
#include "core/rows/InfoFriends.h"
#include "core/rows/MemberData.h"
#include "core/rows/TeamData.h"
#include "engine/platform/Clock.h"
#include "online/APIResultBase.h"

// ---- login and sync ----

struct APILoginResult : APIResultBase {
    int userId = 0;
    std::string fullName;
    std::string allDatas;
    int needPull = 0;
    int needForcePush = 0;
    int showChoicePopup = 0;
    std::string syncLastTime;
    int needCreateNewDeviceId = 0;
    int firstLoginCloud = 0;
    int reloginAsNew = 0;
    int avatar_id = 0;
    std::string avatar_url;
    engine::DateTime serverTime = engine::Clock::UtcNow();
    std::string ref_code;
    std::string start_version;
    int avatar_frame = 0;
    int testbutton = 0;
    bool hasTestButton = false;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIPushDataResult : APIResultBase {
    int showChoicePopup = 0;
    int needReLogin = 0;
    std::string allDatas;
    std::string lastTimeSync;
    std::string fullName;
    int avatarId = 0;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// ---- account, mail and time ----

struct TimeServerGet {
    std::string time_server;
};

struct UpdateAvailableData {
    std::string status;
    std::string version;
};

struct SeasonPassConfig {
    int id = 0;
    int id_ssp = 0;
    int status = 0;
    int id_bundle = 0;
    std::string link_download;
    std::string link_download_old_ver;
    std::string flag_download;
    std::string link_ios_download;
    std::string time_to;
    std::string time_from;
    std::string version;
};

struct APIUserInfoGetListResult : APIResultBase {
    std::optional<std::map<int, MemberData>> memberData;
    bool IsNullData() const { return !memberData.has_value(); }
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIUserInfoGetListFBResult : APIResultBase {
    std::optional<std::map<std::string, InfoFriends>> _userInfoList;
    bool IsNullData() const { return !_userInfoList.has_value(); }
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIUserChangeProfileResult : APIResultBase {};
struct APIEmailReadResult : APIResultBase {};
struct APIUserClaimGiftResult : APIResultBase {};

struct APIUserUpdateResult : APIResultBase {
    std::optional<UpdateAvailableData> datas;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIUserGetTimeResult : APIResultBase {
    std::optional<TimeServerGet> datas;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIGetListEmailResult : APIResultBase {
    std::vector<EmailData> datas;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIHasMailResult : APIResultBase {
    int mailCount = 0;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIGetSeasonPassResult : APIResultBase {
    SeasonPassConfig sspConfig;
    bool hasConfig = false;  // a configuration was read from "data"
    int id = -999;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// The profiles of a list of players, by user id.
struct APIGetDataUserResult : APIResultBase {
    std::optional<std::map<int, ChangeProfileParam>> profiles;
    bool profilesRead = true;  // false when data held something that is not such a map
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// ---- teams ----

struct APITeamMeResult : APIResultBase {
    std::optional<TeamData> teamDatas;
    std::optional<std::vector<MemberData>> memberDatas;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APITeamGetInfoResult : APITeamMeResult {
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// A list of teams read from "data" as an array.
struct APITeamListResult : APIResultBase {
    std::vector<TeamData> teamDatas;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};
struct APITeamOfferJoinResult : APITeamListResult {};
struct APITeamSearchResult : APITeamListResult {};
struct APITeamTopGlobalResult : APITeamListResult {};
struct APITeamTopCountryResult : APITeamListResult {};

struct APITeamInfoGetListResult : APIResultBase {
    std::optional<std::map<int, TeamData>> teamDatas;
    bool IsNullData() const { return !teamDatas.has_value(); }
    bool ReachesCallback() const override { return readable_; }
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;

private:
    bool readable_ = true;
};

struct APICreateTeamResult : APIResultBase {};
struct APITeamEditResult : APIResultBase {};
struct APITeamJoinResult : APIResultBase {};
struct APITeamLeaveResult : APIResultBase {};
struct APITeamCancelResult : APIResultBase {};
struct APITeamRequestAcceptResult : APIResultBase {};
struct APITeamRequestRejectResult : APIResultBase {};

// ---- events ----

struct EventFoodFest {
    int id = 0;
    std::string time_to;
    int status = 0;
    std::string time_from;
};

struct APIGetEventInfoResult : APIResultBase {
    std::optional<EventFoodFest> eventTournamentInfos;
    int id = -999;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIGetEventTournament : APIResultBase {
    std::vector<EventTournamentInfo> eventTournamentInfos;
    int id = -999;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIGetEventRewardResult : APIResultBase {
    std::optional<EventRewardInfo> eventRewardInfos;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APIGetEventLeaderBResult : APIResultBase {
    std::optional<std::vector<DataItemLeaderBoard>> itemLeaderboards;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};
struct APIGetEventLeaderBFinalResult : APIGetEventLeaderBResult {};

struct APIGetUserRankResult : APIResultBase {
    std::optional<DataItemLeaderBoard> itemLeaderboards;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// The player's record in an event; no command's reply is read as it.
struct APIEventGetUserDataResult : APIResultBase {
    std::optional<EventUserData> eventUserData;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

struct APISendScoreResult : APIResultBase {};
struct APISetUserClaimEventResult : APIResultBase {};

// The delivery race's schedule. A successful reply whose start has passed is taken into the race
// store as it is read; an error reply changes nothing.
struct EventRacingInfo {
    int id = 0;
    std::string status;
    std::string time_to;
    std::string time_from;
    int level_unlock = 0;
    int time_leaderboard = 0;
};
struct ApiEventRacingResult : APIResultBase {
    EventRacingInfo eventRacingInfos;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};
// The race bots' name pool; a successful reply replaces the pool whole.
struct ApiNameUserResult : APIResultBase {
    std::vector<BotInfo> eventNameUser;
    using APIResultBase::Parse;
    void Parse(const std::string& json) override;
};

// The dispatch table: command name to a new result of its class.
struct APIResultFactory {
    static std::unique_ptr<APIResultBase> Make(const std::string& protocol);
};
