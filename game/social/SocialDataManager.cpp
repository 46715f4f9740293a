/*
 * Keeps the player's own team record and the shared caches of team and member records in step with
 * the server. Login, choice of progress, join answers and team edits lead to LoadTeamDatas, whose
 * reply replaces the record and may raise the team event. The Check functions fetch what the
 * caches miss and post TEAM_DATA_LOAD or MEMBER_DATA_LOAD, after which GetTeamData and GetUserData
 * can answer from the maps. Replies arrive through callbacks; the caches are static, so only the
 * own-team reply needs a living manager.
 */
#include "social/SocialDataManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/events/NotificationCenter.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebase.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "core/ui/UIController.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "online/OnesignalManager.h"
#include "online/EventManager.h"
#include "social/SocialResouces.h"
#include "social/UIProfile.h"

void SocialDataManager::Awake() {
    SingletonPersistent::Awake();
    // The base Awake has to run first, because Instance() then tells whether this object is the
    // one in charge. A second copy stops here, so each event has one subscription and one request.
    if (Instance() != this) return;
    EventManager::onAfterLoginEvent.Add(this, &SocialDataManager::OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(this, &SocialDataManager::OnAfterChooseData);
    EventManager::onAcceptOrRejectEvent.Add(this, &SocialDataManager::OnAcceptOrReject);
    EventManager::onTeamEditEvent.Add(this, &SocialDataManager::OnTeamEdit);
    EventManager::onUserChangeProfile.Add(this, &SocialDataManager::ReloadMyMemberData);
    EventManager::onLogoutEvent.Add(this, &SocialDataManager::OnLogout);
    EventManager::onFriendListEvent.Add(this, [](const std::vector<int>& teamIds) {
        // GetTeamDataList erases cached ids from the list it is given, so it gets a copy and the
        // event's own list stays whole for other listeners.
        std::vector<int> ids = teamIds;
        GetTeamDataList(ids);
    });
}

void SocialDataManager::OnDestroy() {
    // Mirrors the test in Awake: a copy that never subscribed has nothing to remove. A handler
    // added in Awake needs its matching removal here.
    if (Instance() == this) {
        EventManager::onAfterLoginEvent.Remove(this, &SocialDataManager::OnAfterLogin);
        EventManager::onAfterChooseDataEvent.Remove(this, &SocialDataManager::OnAfterChooseData);
        EventManager::onAcceptOrRejectEvent.Remove(this, &SocialDataManager::OnAcceptOrReject);
        EventManager::onTeamEditEvent.Remove(this, &SocialDataManager::OnTeamEdit);
        EventManager::onUserChangeProfile.Remove(this, &SocialDataManager::ReloadMyMemberData);
        EventManager::onLogoutEvent.Remove(this, &SocialDataManager::OnLogout);
        // The friend list handler is a lambda with no name to pass again, so it is removed by its
        // owner alone.
        EventManager::onFriendListEvent.Remove(this);
    }
    SingletonPersistent::OnDestroy();
}

// The old record is moved to prevTeamData before the new one lands, so calling this twice with the
// same record makes both equal and loses the earlier team. A join_status of 0 means the player is
// in the team; with any other status no tag is sent.
void SocialDataManager::setTeamData(std::optional<TeamData> value) {
    prevTeamData = std::move(m_teamData);
    m_teamData = std::move(value);
    if (m_teamData && m_teamData->join_status == 0) {
        const std::string id = std::to_string(m_teamData->id);
        if (MyFirebase* firebase = MyFirebase::Instance()) firebase->SetUserProperty("TEAM_ID", id);
        OnesignalManager::SendTag("TEAM_ID", id);
    }
}

// Null means there is no manager; a pointer to an empty optional means no record has been set yet.
// The pointer refers to the live member, so what it shows changes with the next setTeamData.
const std::optional<TeamData>* SocialDataManager::GetMyTeamData() {
    SocialDataManager* self = Instance();
    return self ? &self->m_teamData : nullptr;
}

void SocialDataManager::LoadTeamDatas(std::function<void()> callBack, bool raiseEvent) {
    APIServerManager::SendPostAPI(
        APITeamMe(),
        [self = engine::Handle<SocialDataManager>(this), callBack = std::move(callBack),
         raiseEvent](const APIResultBase& result) {
            // The reply can come after the manager is destroyed, so the callback holds a handle
            // and gives up, without calling callBack, when the owner is gone.
            SocialDataManager* owner = self.get();
            if (!owner) return;
            const auto* reply = dynamic_cast<const APITeamMeResult*>(&result);
            if (result.IsSucessRequest() && reply) {
                // A success without a record is read as no team, like a refusal.
                owner->setTeamData(reply->teamDatas.value_or(TeamData{}));
                owner->memberDatas = reply->memberDatas.value_or(std::vector<MemberData>{});
                // The optional surely holds a value here, since setTeamData was just given a plain
                // TeamData. This is a reference to the stored record, not a copy.
                const TeamData& team = *owner->m_teamData;
                if (team.join_status != 0) {
                    DataLoginUtils::SetSyncTeamId(0);
                    if (raiseEvent) EventManager::RaiseTeamDataEvent(std::nullopt, std::nullopt);
                } else {
                    // Listeners get the previous and the current record together, so they can tell
                    // a change of team from a refresh. In the branch above both are nullopt, which
                    // stands for no team.
                    if (raiseEvent) EventManager::RaiseTeamDataEvent(owner->prevTeamData, owner->m_teamData);
                    DataLoginUtils::SetSyncTeamId(team.id);
                    if (DataManager* data = DataManager::GetInstance()) {
                        data->m_DataSocial().SetavatarTeamId(team.avatar_id);
                        data->m_DataSocial().SetteamName(team.name);
                    }
                    if (onHubTeamJoined) onHubTeamJoined();
                }
            } else {
                owner->setTeamData(TeamData{});
                owner->memberDatas.clear();
                if (raiseEvent) EventManager::RaiseTeamDataEvent(std::nullopt, std::nullopt);
            }
            // Set after a refusal too: it says that the server has answered, not that the player
            // has a team. The record and the members are in place before callBack runs.
            owner->fetchDataSucess_ = true;
            if (callBack) callBack();
        },
        [](long code, const std::string& error) {
            engine::Log::Warning("SocialDataManager: team_me fail (code " + std::to_string(code) + ") " + error);
        });
}

// Answers from the cache at once. On a miss callBack is not run and nothing is fetched, so the
// record has to be loaded beforehand.
void SocialDataManager::GetTeamData(int teamId, const TeamCallback& callBack) {
    auto it = dictTeamDatas.find(teamId);
    if (it != dictTeamDatas.end() && callBack) callBack(it->second);
}

void SocialDataManager::GetUserData(int userId, const MemberCallback& callBack) {
    auto it = dictMemberDatas.find(userId);
    if (it != dictMemberDatas.end() && callBack) callBack(it->second);
}

void SocialDataManager::PostNotification(const std::string& name) {
    if (NotificationCenter* center = NotificationCenter::Instance()) center->PostNotification(Instance(), name);
}

// With teams 4 and 9 among the members and 4 cached, only 9 is requested. If nothing is missing
// the notification is posted immediately, possibly before this call returns to a caller that has
// yet to start listening.
void SocialDataManager::CheckTeamDataExits(const std::vector<MemberData>& members) {
    std::vector<int> missing;
    for (const MemberData& m : members)
        if (!dictTeamDatas.count(m.team_id)) missing.push_back(m.team_id);
    if (missing.empty()) PostNotification("TEAM_DATA_LOAD");
    else GetTeamDataList(missing);
}

void SocialDataManager::CheckMemberDataExits(const std::vector<MemberData>& members) {
    std::vector<int> missing;
    for (const MemberData& m : members)
        if (!dictMemberDatas.count(m.id)) missing.push_back(m.id);
    if (missing.empty()) PostNotification("MEMBER_DATA_LOAD");
    else GetMemberDataList(missing);
}

void SocialDataManager::GetTeamDataList(std::vector<int>& teamIds) {
    // When every id is already cached this returns without a notification; CheckTeamDataExits
    // covers that case by posting it itself.
    std::erase_if(teamIds, [](int id) { return dictTeamDatas.count(id) != 0; });
    if (teamIds.empty()) return;
    // The ids travel as JSON text, for example [9,12]. The reply is merged into the map, keeping
    // the other teams, and the notification is posted even if the reply brought no records. A
    // failed request only logs.
    APIServerManager::SendPostAPI(
        APITeamInfoGetList(nlohmann::json(teamIds).dump()),
        [](const APIResultBase& result) {
            if (const auto* reply = dynamic_cast<const APITeamInfoGetListResult*>(&result); reply && reply->teamDatas)
                for (const auto& [id, team] : *reply->teamDatas) dictTeamDatas[id] = team;
            PostNotification("TEAM_DATA_LOAD");
        },
        [](long, const std::string& error) { engine::Log::Warning("SocialDataManager: team_info_get_list fail " + error); });
}

// Works as GetTeamDataList does, for members: the list shrinks in place, and MEMBER_DATA_LOAD
// follows the reply but not a failed request.
void SocialDataManager::GetMemberDataList(std::vector<int>& ids) {
    std::erase_if(ids, [](int id) { return dictMemberDatas.count(id) != 0; });
    if (ids.empty()) return;
    APIUserInfoGetList request;
    request.AddField("user_ids", nlohmann::json(ids).dump());
    APIServerManager::SendPostAPI(
        request,
        [](const APIResultBase& result) {
            if (const auto* reply = dynamic_cast<const APIUserInfoGetListResult*>(&result); reply && reply->memberData)
                for (const auto& [id, member] : *reply->memberData) dictMemberDatas[id] = member;
            PostNotification("MEMBER_DATA_LOAD");
        },
        [](long, const std::string& error) { engine::Log::Warning("SocialDataManager: user_info_get_list fail " + error); });
}

void SocialDataManager::ChangeProfile(int idAvatar, const std::string& fullname, const std::string& avatarUrl) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    APIChangeProfile request;
    // Keys in this order: the server stores the text as it comes.
    nlohmann::ordered_json profile;
    profile["avatar_id"] = idAvatar;
    profile["avatar_url"] = avatarUrl;
    profile["fullname"] = fullname;
    request.AddField("new_profile", profile.dump());
    APIServerManager::SendPostAPI(
        request,
        [idAvatar, fullname, avatarUrl](const APIResultBase& result) {
            // Local data changes only past this point, so after a refusal the avatar and name kept
            // on the device are still the old ones.
            if (!result.IsSucessRequest()) {
                engine::Log::Warning("SocialDataManager: the server did not take the new profile (status \"" +
                                     result.status + "\")");
                return;
            }
            if (DataManager* data = DataManager::GetInstance()) {
                data->m_DataSocial().SetavatarId(idAvatar);
                data->m_DataSocial().SetavatarUrl(avatarUrl);
                data->m_DataSocial().SetchangeProfile(1);
            }
            DataLoginUtils::SetSyncFullName(fullname);
            isChangeProfile = true;
            // The new values are stored before the hub opens, so that its screens can read them.
            // With no profile popup open, the hub is not opened either.
            if (UIProfile* popup = UIProfile::Instance.get()) {
                engine::Destroy(popup->gameObject());
                if (UIController* ui = UIController::Instance()) ui->InitPopupUISocial();
            }
        },
        [](long, const std::string& error) { engine::Log::Warning("SocialDataManager: fail " + error); });
}

std::string SocialDataManager::GetMyTeamAvatar() const {
    // Without a record the badge number falls back to 0, which gives
    // UI2020/Social/Avatar/Ui_social_avt_0.
    return SocialResouces::GetTeamAvatarSprite(m_teamData ? m_teamData->avatar_id : 0);
}

void SocialDataManager::OnAfterLogin(bool result, bool) {
    if (!result) return;
    LoadTeamDatas(nullptr, true);
    // Does not wait for the team reply, as it needs only data already on the device.
    ReloadMyMemberData();
}

void SocialDataManager::OnAfterChooseData() { LoadTeamDatas(nullptr, true); }

void SocialDataManager::OnAcceptOrReject(bool) { LoadTeamDatas(nullptr, true); }

void SocialDataManager::OnTeamEdit() {
    // The owner's record is not fetched again after an edit. Other players reload it with
    // raiseEvent false, so no team event follows.
    if (m_teamData && m_teamData->owner_id == DataLoginUtils::SyncUserId()) return;
    LoadTeamDatas(nullptr, false);
}

void SocialDataManager::OnLogout() {
    dictTeamDatas = {};
    dictMemberDatas = {};
}

// Copies the locally kept avatar and name into the player's own cached record, so lists drawn from
// the cache show a profile change without a new request. If the player is not cached, nothing is
// added.
void SocialDataManager::ReloadMyMemberData() {
    auto it = dictMemberDatas.find(DataLoginUtils::SyncUserId());
    if (it == dictMemberDatas.end()) return;
    MemberData entry = it->second;
    if (DataManager* data = DataManager::GetInstance()) {
        entry.avatar_id = data->m_DataSocial().avatarId();
        entry.avatar_url = data->m_DataSocial().avatarUrl();
    }
    entry.name = DataLoginUtils::SyncFullName();
    it->second = entry;
}
