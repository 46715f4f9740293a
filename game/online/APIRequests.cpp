#include "online/APIRequests.h"

#include <string>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"

APIChangeProfile::APIChangeProfile() : APIBase("user_change_profile") {
    AddField("user_id", std::to_string(DataLoginUtils::SyncUserId()));
    AddField("username", DataLoginUtils::GetUserName());
    AddField("login_type", std::to_string(DataLoginUtils::SyncLoginType()));
}

APILoginByDevice::APILoginByDevice() : APIBase("user_login_by_device_id") {
    AddField("username", DataLoginUtils::GetDeviceID());
    AddField("user_id", std::to_string(DataLoginUtils::SyncUserId()));
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}

APILoginByFacebook::APILoginByFacebook() : APIBase("user_login_by_cloud_username") {
    std::string fbId, fbName, fbToken, avatarUrl;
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
    AddField("user_id", std::to_string(DataLoginUtils::SyncUserId()));
    AddField("client_info", DataLoginUtils::ClientDataToJson());
    AddField("basic_info", DataLoginUtils::BasicDataToJson());
}
