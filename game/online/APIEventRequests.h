#pragma once
// The requests of the live events: the food festival's week, the tournament's schedule, reward
// table, boards, score push and claim.
#include <string>

#include "core/rows/EventRows.h"
#include "data/store/DataLoginUtils.h"
#include "online/APIBase.h"
#include "online/APIRequests.h"

// Commands that carry only "user_id" after "device_id"; the sender adds "event_id" where it needs one.
class APIEventUserRequest : public APIBase {
public:
    explicit APIEventUserRequest(std::string protocol) : APIBase(std::move(protocol)) {
        AddField("user_id", DataLoginUtils::SyncUserId());
    }
};

class APIEventFoodFestInfo : public APIPlayerRequest {
public:
    APIEventFoodFestInfo() : APIPlayerRequest("event_fsc_get_event_info_this_week") {}
};

class APIGetEventTournamentInfo : public APIPlayerRequest {
public:
    APIGetEventTournamentInfo() : APIPlayerRequest("event_ft_get_current") {}
};

class APIEventRewardInfo : public APIPlayerRequest {
public:
    explicit APIEventRewardInfo(int eventId) : APIPlayerRequest("event_ft_get_reward") { AddField("event_id", eventId); }
};

// The board during play, or the final board once play has ended.
class APIGetListEventLeaderBoard : public APIEventUserRequest {
public:
    APIGetListEventLeaderBoard(int eventId, bool final)
        : APIEventUserRequest(final ? "event_ft_get_leaderboard_final" : "event_ft_get_leaderboard") {
        AddField("event_id", eventId);
    }
};
class APIGetListEventLeaderB : public APIGetListEventLeaderBoard {
public:
    explicit APIGetListEventLeaderB(int eventId) : APIGetListEventLeaderBoard(eventId, false) {}
};
class APIGetListEventLeaderBFinal : public APIGetListEventLeaderBoard {
public:
    explicit APIGetListEventLeaderBFinal(int eventId) : APIGetListEventLeaderBoard(eventId, true) {}
};

// The player's own board row and per-player event record; the game sends neither.
class APIGetUserLeaderBoard : public APIEventUserRequest {
public:
    APIGetUserLeaderBoard() : APIEventUserRequest("event_ft_get_leaderboard_me") {}
};
class APIEventUserData : public APIPlayerRequest {
public:
    APIEventUserData() : APIPlayerRequest("event_gm_set_get_user_rest") {}
};

class APISetUserClaimEvent : public APIEventUserRequest {
public:
    explicit APISetUserClaimEvent(int eventId) : APIEventUserRequest("event_ft_claiming_reward") {
        AddField("event_id", eventId);
    }
};

// "list_score" is one {event_id, score} object, in spite of its name.
class APISendScoreEvent : public APIEventUserRequest {
public:
    APISendScoreEvent(int eventId, int score) : APIEventUserRequest("event_ft_add_multi") {
        AddField("list_score", ListScore(ScroreEventInfo{eventId, score}));
    }
    static std::string ListScore(const ScroreEventInfo& info) {
        return "{\"event_id\":" + std::to_string(info.event_id) + ",\"score\":" + std::to_string(info.score) + "}";
    }
};
