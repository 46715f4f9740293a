/*
 * Supplies the GameSettingProfile operations that need the data stores, the UI and the server, and
 * installs them as one object during static initialisation. A profile goes from SendNewProfile,
 * which fills it from the login data and the cached DicProfile, to SendProfile, which posts it as
 * JSON and updates the cache only when the server answers with status "0". Other methods pass ids,
 * tokens and events on to DataUtils, GameSupportUI and UIController.
 */
#include "core/state/GameSettingProfile.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameSupportUI.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"

namespace {

// The bodies of GameSettingProfile, which reach the stores and the game server; installed below.
struct GameSettingProfileBodies final : GameSettingProfile, GameSettingProfileOps {
    void SendNewProfile() override;
    void SendProfile(const ChangeProfileParam& profile) override;
    void SaveOneSignalUserID(std::string_view id) override;
    void SaveOneSignalUserToken(std::string_view token) override;
    std::string GetOneSignalUserID() override;
    void OnLogEvent(const std::string& name, int value) override;
    void showNoInternetPopup() override;
    void UsingTestButton(int level) override;
};

}  // namespace

// Keeps the picture URL and frame that the cache holds for this user; a user without an entry gets
// an empty URL and frame 1. While there is no cache, nothing is stored or sent.
void GameSettingProfileBodies::SendNewProfile() {
    ChangeProfileParam profile;
    profile.avatar_id = 1;
    profile.fullname = DataLoginUtils::SyncFullName();
    if (!GameSetting::DicProfile) return;
    const auto known = GameSetting::DicProfile->find(DataLoginUtils::SyncUserId());
    if (known != GameSetting::DicProfile->end()) {
        profile.avatar_url = known->second.avatar_url;
        profile.avatar_frame = known->second.avatar_frame;
    } else {
        profile.avatar_url.clear();
        profile.avatar_frame = 1;
    }
    if (DataManager* data = DataManager::GetInstance()) data->m_DataSocial().SetavatarId(1);
    SendProfile(profile);
}

void GameSettingProfileBodies::SendProfile(const ChangeProfileParam& profile) {
    const std::string json = ConvertNewProfileTojson(profile);
    // An empty form would ask the server to store no profile at all.
    if (json.empty()) {
        engine::Log::Warning("GameSetting: the profile cannot be written as JSON; it is not sent");
        return;
    }
    APIChangeProfile request;
    request.AddField("new_profile", json);
    // The success callback carries its own copy of the profile, because the caller's object (a
    // local in SendNewProfile) may be gone when the answer arrives.
    APIServerManager::SendPostAPI(
        request,
        [profile](const APIResultBase& result) {
            // The cache pointer is tested again here, since it may have been dropped between the
            // request and the answer.
            if (result.status != "0" || !GameSetting::DicProfile) return;
            const int userId = DataLoginUtils::SyncUserId();
            if (!GameSetting::DicProfile->contains(userId)) return;
            // emplace leaves the value of an existing key as it is, so the old entry has to go
            // first; clear() drops the other users' entries with it.
            GameSetting::DicProfile->clear();
            GameSetting::DicProfile->emplace(userId, profile);
        },
        [](long, const std::string&) { engine::Log::Info("fail"); });
}

void GameSettingProfileBodies::SaveOneSignalUserID(std::string_view id) { DataUtils::SetString("onesignal_user_id", id); }

void GameSettingProfileBodies::SaveOneSignalUserToken(std::string_view token) {
    DataUtils::SetString("onesignal_token", token);
}

std::string GameSettingProfileBodies::GetOneSignalUserID() { return DataUtils::GetString("onesignal_user_id", ""); }

void GameSettingProfileBodies::OnLogEvent(const std::string& name, int value) {
    GameSupport::GameSupportUI::OnLogEvent(name, value);
}

void GameSettingProfileBodies::showNoInternetPopup() {
    if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
}

// Does its work only in builds with GRILLMOOR_QA_TOOLS and while isUnlockAll is set. The HasKey
// tests keep counts that are already saved, so repeated use does not refill them. Level 40, for
// example, writes the three IsFinish flags but not "Congratulation", which needs 42.
void GameSettingProfileBodies::UsingTestButton(int level) {
#if GRILLMOOR_QA_TOOLS
    if (!GameSetting::isUnlockAll) return;
    if (level > 39)
        for (const char* key : {"IsFinish1", "IsFinish2", "IsFinish3"}) DataUtils::SetString(key, "Ok");
    if (level >= GameSetting::lvUnlockBoost_1 && !DataUtils::HasKey("BossterNofire")) DataUtils::SetInt("BossterNofire", 3);
    if (GameSetting::Num_Levels >= GameSetting::lvUnlockBoost_2 && !DataUtils::HasKey("BossterTimer"))
        DataUtils::SetInt("BossterTimer", 3);
    if (level < 4) return;
    if (!GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE)) GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_UPGRADE, 1);
    if (level > 41 && !DataUtils::HasKey("Congratulation")) DataUtils::SetInt("Congratulation", 1);
#else
    (void)level;
#endif
}

namespace {

GameSettingProfileBodies bodies;
// The comma expression runs Install for its effect and yields true, so that a constant can trigger
// it. `bodies` has to stay defined above, as objects in one source file are initialised in the
// order of their definitions.
const bool installedGameSettingProfileBodies = (Required<GameSettingProfileOps>::Install(&bodies), true);

}  // namespace
