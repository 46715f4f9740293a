// The player's own team record of SocialDataManager.
#include <nlohmann/json.hpp>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "social/SocialDataManager.h"

// teamData still holds a record afterwards, marked by join_status -1, so having a record does not
// mean having a team.
void SocialDataManager::ResetData() {
    TeamData none;
    none.avatar_id = 0;
    none.join_status = -1;
    none.require_star = 0;
    teamData = none;
}

// onDone runs only after a successful reply, once the record and the sync id are updated. A
// refused or failed request leaves the old record in place and never calls it.
void SocialDataManager::LoadTeamDatas(bool raiseChanged, std::function<void()> onDone) {
    // Stand-in: the team socket's change of topic comes with the socket client; `raiseChanged` has no
    // listener yet.
    (void)raiseChanged;
    APIServerManager::SendPostAPI(
        APITeamMe(),
        [onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) {
                engine::Log::Info("fail");
                return;
            }
            // The cast gives null for a reply of another type, which is then handled like a reply
            // without a record.
            const auto* me = dynamic_cast<const APITeamMeResult*>(&reply);
            if (me && me->teamDatas) {
                teamData = *me->teamDatas;
            } else {
                engine::Log::Warning("team_me: the reply holds no team record; the player counts as without a team");
                ResetData();
            }
            // Asked after the record is replaced, so the sync id follows the new one; MyTeam reads
            // id 0 as no team.
            if (IsJoinTeam()) {
                DataLoginUtils::SetSyncTeamId(teamData->id);
                if (DataManager* data = DataManager::GetInstance()) {
                    data->m_DataSocial().SetavatarTeamId(teamData->avatar_id);
                    data->m_DataSocial().SetteamName(teamData->name);
                }
            } else {
                DataLoginUtils::SetSyncTeamId(0);
            }
            if (onDone) onDone();
        },
        [](long, const std::string& error) { engine::Log::Info("fail " + error); });
}
