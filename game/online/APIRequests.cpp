/*
 * Builds the requests whose fields come from the player's stored login state. Each constructor
 * hands its command name to APIBase and then adds fields, with values taken mostly from
 * DataLoginUtils, the Facebook ones from DataManager and the version from the application. The
 * values are read while the constructor runs, so make a request only after the login state it
 * should report is in place.
 */
#include "online/APIRequests.h"

#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Application.h"

// The identity is added in this base constructor, so a derived request's own fields, such as
// "email_id", come after it.
APIPlayerRequest::APIPlayerRequest(std::string protocol) : APIBase(std::move(protocol)) { AddPlayerIdentity(); }

APILoginByDevice::APILoginByDevice() : APIBase("user_login_by_device_id") {
    AddField("username", DataLoginUtils::GetDeviceID());
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}

APILoginByFacebook::APILoginByFacebook() : APIBase("user_login_by_cloud_username") {
    std::string fbId, fbName, fbToken, avatarUrl;
    // Without a data manager the four texts stay empty and the request is still built, with an
    // empty "username" and "token".
    if (DataManager* data = DataManager::GetInstance()) {
        DataSocial& social = data->m_DataSocial();
        fbId = social.fbId();
        fbName = social.fbName();
        fbToken = social.fbToken();
        avatarUrl = social.avatarUrl();
    }
    AddField("login_type", "1");
    AddField("username", fbId);
    AddField("fullname", fbName);
    AddField("token", fbToken);
    AddField("avatar_url", avatarUrl);
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}

APIPushData::APIPushData(std::string dataSync, bool forceLastDeviceId) : APIBase("user_sync_data") {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("username", DataLoginUtils::GetUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
    AddField("data_sync", dataSync);
    AddField("last_time_sync", DataLoginUtils::SyncLastTime());
    AddField("is_force_update", forceLastDeviceId ? "1" : "0");
    // A forced push sends "is_force_update" as "1" and describes the client too; an ordinary one
    // sends "0" and leaves both descriptions out.
    if (forceLastDeviceId) {
        AddField("client_info", DataLoginUtils::ClientDataToJson());
        AddField("basic_info", DataLoginUtils::BasicDataToJson());
    }
}

APIForceAvarID::APIForceAvarID() : APIBase("user_update_version") {
    const std::string version = engine::Application::version();
    AddField("user_id", DataLoginUtils::SyncUserId());
    // The comparisons bind before the choice, so any one match gives "1". The match is on the
    // exact text: "1.2.7" gives "1", "1.2.70" gives "0".
    AddField("need_force", version == "1.2.6" || version == "1.2.7" || version == "1.2.8" ? "1" : "0");
    AddField("version", version);
}

APITeamInfoGetList::APITeamInfoGetList(const std::string& teamIds) : APIBase("team_info_get_list") {
    AddField("team_ids", teamIds);
}

// An empty list gives "[]", not an empty text.
std::string APIGetDataUser::ConvertListIDToJson(const std::vector<int>& ids) { return nlohmann::json(ids).dump(); }
