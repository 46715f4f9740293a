#include "social/SocialDataManager.h"

#include <nlohmann/json.hpp>

#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "social/UIProfile.h"

void SocialDataManager::ChangeProfile(int avatarId, const std::string& fullname, const std::string& avatarUrl) {
    APIChangeProfile request;
    request.AddField("new_profile",
                     nlohmann::json{{"avatar_id", avatarId}, {"avatar_url", avatarUrl}, {"fullname", fullname}}.dump());
    APIServerManager::SendPostAPI(
        request,
        [avatarId, fullname, avatarUrl](const APIResultBase& result) {
            if (!result.IsSucessRequest()) {
                engine::Log::Warning("SocialDataManager: the server did not take the new profile (status \"" +
                                     result.status + "\")");
                return;
            }
            if (DataManager* data = DataManager::GetInstance()) {
                data->m_DataSocial().SetavatarId(avatarId);
                data->m_DataSocial().SetavatarUrl(avatarUrl);
            }
            DataLoginUtils::SetSyncFullName(fullname);
            isChangeProfile = true;
            if (UIProfile* popup = UIProfile::Instance.get()) {
                engine::Destroy(popup->gameObject());
                if (UIController* ui = UIController::Instance()) ui->InitPopupUISocial();
            }
        },
        [](long code, const std::string&) {
            engine::Log::Warning("SocialDataManager: the new profile did not reach the server (code " +
                                 std::to_string(code) + ")");
        });
}
