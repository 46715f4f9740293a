#pragma once
// The game-server requests of login, sync, the account, mail, time and teams. Each adds its own
// fields when it is made, after "device_id"; the sender adds the command's remaining fields.
#include <string>
#include <vector>

#include "online/APIBase.h"

// A request of the player identity: "user_id", "username" and "login_type" after "device_id".
class APIPlayerRequest : public APIBase {
public:
    explicit APIPlayerRequest(std::string protocol);
};

// ---- login and sync ----

class APILoginByDevice : public APIBase {
public:
    APILoginByDevice();
};

class APILoginByFacebook : public APIBase {
public:
    APILoginByFacebook();
};

// "user_sync_data": the progress document, whole or the pending changes, and the force flag.
class APIPushData : public APIBase {
public:
    APIPushData(std::string dataSync, bool forceLastDeviceId);
};

// ---- account, mail and time ----

class APIForceAvarID : public APIBase {
public:
    APIForceAvarID();
};

class APIChangeProfile : public APIPlayerRequest {
public:
    APIChangeProfile() : APIPlayerRequest("user_change_profile") {}
};
using APIUserChangeProfile = APIChangeProfile;

struct APIFriendFaceBookAdd : APIPlayerRequest { APIFriendFaceBookAdd() : APIPlayerRequest("friend_add_facebook_friends") {} };
struct APIUserInfoGetListFB : APIPlayerRequest { APIUserInfoGetListFB() : APIPlayerRequest("user_info_get_list_facebook") {} };
struct APIUserInfoGetList : APIPlayerRequest { APIUserInfoGetList() : APIPlayerRequest("user_info_get_list") {} };
struct APIUserGetAllFriends : APIPlayerRequest { APIUserGetAllFriends() : APIPlayerRequest("friend_get_all") {} };
struct APIGetListEmail : APIPlayerRequest { APIGetListEmail() : APIPlayerRequest("email_user_get") {} };
struct APIEmailRead : APIPlayerRequest { APIEmailRead() : APIPlayerRequest("email_user_read") {} };
struct APIUserClaimGift : APIPlayerRequest { APIUserClaimGift() : APIPlayerRequest("email_user_claim_gift") {} };
struct APIHasMail : APIPlayerRequest { APIHasMail() : APIPlayerRequest("email_user_check_has_mail") {} };
struct APIClaimForceSetSuccess : APIPlayerRequest {
    APIClaimForceSetSuccess() : APIPlayerRequest("email_user_claim_force_set_success") {}
};
struct APIClaimForceSet : APIPlayerRequest {
    APIClaimForceSet() : APIPlayerRequest("email_user_claim_force_set") {}
    void setEmailId(int id) { AddField("email_id", id); }
};
// The delivery race's schedule and its bots' name pool.
struct ApiEventRacing : APIPlayerRequest { ApiEventRacing() : APIPlayerRequest("event_racing_get_current") {} };
struct ApiNameUser : APIPlayerRequest { ApiNameUser() : APIPlayerRequest("get_top_fullname_by_user_random") {} };
// The profiles of a list of players; the sender adds "user_ids".
struct APIGetDataUser : APIBase {
    APIGetDataUser() : APIBase("user_data_get_list_id") {}
    // The ids as a JSON array, e.g. [12,40].
    static std::string ConvertListIDToJson(const std::vector<int>& ids);
};
struct APIUserGetTimeServer : APIBase { APIUserGetTimeServer() : APIBase("config_get_time_server") {} };
struct APIUserGetUpdateAvailable : APIBase { APIUserGetUpdateAvailable() : APIBase("user_get_update_version") {} };
struct APIGetSeasonPass : APIBase { APIGetSeasonPass() : APIBase("event_getall_config_ssp") {} };

// ---- teams ----

struct APICreateTeam : APIPlayerRequest { APICreateTeam() : APIPlayerRequest("team_create") {} };
struct APITeamEdit : APIPlayerRequest { APITeamEdit() : APIPlayerRequest("team_edit") {} };
struct APITeamSearch : APIPlayerRequest { APITeamSearch() : APIPlayerRequest("team_search") {} };
struct APITeamOfferJoin : APIPlayerRequest { APITeamOfferJoin() : APIPlayerRequest("team_offer_join") {} };
struct APITeamGetInfo : APIPlayerRequest { APITeamGetInfo() : APIPlayerRequest("team_get_info") {} };
struct APITeamMe : APIPlayerRequest { APITeamMe() : APIPlayerRequest("team_me") {} };
struct APITeamJoin : APIPlayerRequest { APITeamJoin() : APIPlayerRequest("team_join") {} };
struct APITeamLeave : APIPlayerRequest { APITeamLeave() : APIPlayerRequest("team_leave") {} };
struct APITeamCancel : APIPlayerRequest { APITeamCancel() : APIPlayerRequest("team_request_cancel") {} };
struct APITeamRequestAccept : APIPlayerRequest { APITeamRequestAccept() : APIPlayerRequest("team_request_accept") {} };
struct APITeamRequestReject : APIPlayerRequest { APITeamRequestReject() : APIPlayerRequest("team_request_reject") {} };
struct APITeamTopGlobal : APIPlayerRequest { APITeamTopGlobal() : APIPlayerRequest("team_top_global") {} };
struct APITeamTopCountry : APIPlayerRequest { APITeamTopCountry() : APIPlayerRequest("team_top_country") {} };

// "team_info_get_list": "team_ids", a JSON array of team ids, and nothing of the player.
class APITeamInfoGetList : public APIBase {
public:
    explicit APITeamInfoGetList(const std::string& teamIds = "[]");
};
