/*
 * Turns the team actions of the social screens into POSTs through APIServerManager and each reply
 * into a plain callback. Nothing is stored here: the player's team lives in SocialDataManager, the
 * stored team id in DataLoginUtils, the stars and the badge in DataManager. An action that changes
 * the team checks the reply first, then updates what is stored, and tells the caller last, so a
 * screen that redraws in its callback reads the new state. The team lists share SendList, which
 * answers a failure with false and an empty list.
 */
#include "social/team/TeamService.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "social/SocialDataManager.h"
#include "social/team/ProfanityFilter.h"

namespace TeamService {

namespace {

// Create and Edit both fill their request here, so a setting added to this list reaches both; Edit
// then adds the team_id.
void AddSettings(APIBase& request, const TeamSettings& s) {
    request.AddField("team_name", s.name);
    request.AddField("team_avatar_id", s.avatarId);
    request.AddField("team_avatar_url", "");
    request.AddField("team_type", s.type);
    request.AddField("team_description", s.description);
    request.AddField("require_star", s.requireStar);
}

void Failed(const std::string& error) { engine::Log::Info("fail " + error); }

// A reply counts only when it is both successful and of the list type: the pointer cast gives null
// for another type, and that ends as onDone(false, {}) like a refused request.
void SendList(APIBase& request, TeamList onDone) {
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            const auto* list = dynamic_cast<const APITeamListResult*>(&reply);
            if (!reply.IsSucessRequest() || !list) {
                onDone(false, {});
                return;
            }
            onDone(true, list->teamDatas);
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(false, {});
        });
}

// Without loaded data this gives 0, so JoinRefusal then turns the player away from a team that
// asks for 1 star or more.
int TotalStars() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalStars() : 0;
}

}  // namespace

int Letters(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the bits 10xxxxxx, so only the bytes that start a character
    // count: "né" is 6E C3 A9, A9 is skipped, and the result is 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Neither Create nor Edit calls this, so a screen has to ask before it sends.
bool IsOffensive(const TeamSettings& settings) {
    const ProfanityFilter& filter = ProfanityFilter::Current();
    return filter.Contains(settings.name) || filter.Contains(settings.description);
}

void Create(const TeamSettings& settings, std::function<void(Created)> onDone) {
    APICreateTeam request;
    AddSettings(request, settings);
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            // Picked out before the next test, which would turn "2" into Ignored.
            if (reply.status == "2") return onDone(Created::NameRefused);
            // Only a confirmed creation costs gems: an empty status is no confirmation.
            if (reply.status != "0") return onDone(Created::Ignored);
            GameConstan::MinusGems("Social", "CreateTeam", GameSetting::_gemCreateTeam, true);
            // Done waits for the reload; the gems are already taken by then.
            LoadMyTeam(true, [onDone] { onDone(Created::Done); });
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(Created::Failed);
        });
}

void Edit(const TeamSettings& settings, int teamId, std::function<void(bool)> onDone) {
    APITeamEdit request;
    AddSettings(request, settings);
    request.AddField("team_id", teamId);
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) return onDone(false);
            LoadMyTeam(false, [onDone] { onDone(true); });
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(false);
        });
}

bool IsInTeam() {
    const SocialDataManager* social = SocialDataManager::Instance();
    return social && social->IsJoinTeam();
}

// raiseChanged goes straight to the social data owner: Create, Join and Leave pass true, Edit
// passes false.
void LoadMyTeam(bool raiseChanged, std::function<void()> onDone) {
    if (SocialDataManager* social = SocialDataManager::Instance()) {
        social->LoadTeamDatas(std::move(onDone), raiseChanged);
        return;
    }
    engine::Log::Warning("TeamService: no social data owner; the team is not asked for");
}

// The first reason found wins, stars before room before membership: a player with 40 stars facing
// a full team that asks for 50 gets the star tip.
std::string JoinRefusal(const TeamData& team) {
    if (TotalStars() < team.require_star) return "Social/TipText_dont_have_star";
    // A size of 0 or less counts as not set and falls back to 30, so a team of 29 still takes a
    // player and one of 30 does not.
    const int limit = GameSetting::_maxMember > 0 ? GameSetting::_maxMember : 30;
    if (team.member >= limit) return "this_team_is_full_msg";
    if (IsInTeam()) return "already_in_team";
    return {};
}

void Join(int teamId, std::function<void(bool)> onDone) {
    APITeamJoin request;
    request.AddField("team_id", teamId);
    request.AddField("confirmed", 1);
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) return onDone(false);
            LoadMyTeam(true, [onDone] { onDone(true); });
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(false);
        });
}

// The team id sent is the stored one, not that of the social record, and it becomes 0 only after
// the server has agreed, so a failed request leaves everything as it was.
void Leave(bool clearBadge, std::function<void(bool)> onDone) {
    APITeamLeave request;
    request.AddField("team_id", DataLoginUtils::SyncTeamId());
    request.AddField("confirmed", 1);
    APIServerManager::SendPostAPI(
        request,
        [clearBadge, onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) return onDone(false);
            DataLoginUtils::SetSyncTeamId(0);
            LoadMyTeam(true, [clearBadge, onDone] {
                // Reset inside the reload's callback, so that the no-team record is what stands at
                // the end and not the reloaded one.
                if (SocialDataManager* social = SocialDataManager::Instance()) social->ResetData();
                if (clearBadge)
                    if (DataManager* data = DataManager::GetInstance()) {
                        data->m_DataSocial().SetavatarTeamId(0);
                        data->m_DataSocial().SetteamName("");
                    }
                onDone(true);
            });
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(false);
        });
}

void CancelRequest(std::function<void(bool)> onDone) {
    APITeamCancel request;
    const std::optional<TeamData>* mine = SocialDataManager::GetMyTeamData();
    // There are two ways to have no team, a null pointer and an empty optional; both are tested
    // before the id is read, and both send 0.
    request.AddField("team_id", mine && *mine ? (*mine)->id : 0);
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) return onDone(false);
            if (SocialDataManager* social = SocialDataManager::Instance()) social->setTeamData(std::nullopt);
            onDone(true);
        },
        [onDone](long, const std::string& error) {
            engine::Log::Info("fail: " + error);
            onDone(false);
        });
}

void OfferJoin(TeamList onDone) {
    APITeamOfferJoin request;
    SendList(request, std::move(onDone));
}

void Search(const std::string& name, TeamList onDone) {
    APITeamSearch request;
    request.AddField("name", name);
    request.AddField("page", 0);
    SendList(request, std::move(onDone));
}

void TopGlobal(TeamList onDone) {
    APITeamTopGlobal request;
    request.AddField("page", 0);
    SendList(request, std::move(onDone));
}

void TopCountry(const std::string& country, TeamList onDone) {
    APITeamTopCountry request;
    request.AddField("page", 0);
    request.AddField("country", country);
    SendList(request, std::move(onDone));
}

void GetInfo(int teamId, std::function<void(bool, const TeamData&, const std::vector<MemberData>&)> onDone) {
    APITeamGetInfo request;
    request.AddField("team_id", teamId);
    APIServerManager::SendPostAPI(
        request,
        [onDone](const APIResultBase& reply) {
            const auto* info = dynamic_cast<const APITeamGetInfoResult*>(&reply);
            // A successful reply without a team is a failure too, while one without members passes
            // with an empty list. The team and list handed over on failure are temporaries, so a
            // callback has to copy what it wants to keep.
            if (!reply.IsSucessRequest() || !info || !info->teamDatas) return onDone(false, TeamData{}, {});
            onDone(true, *info->teamDatas, info->memberDatas.value_or(std::vector<MemberData>{}));
        },
        [onDone](long, const std::string& error) {
            Failed(error);
            onDone(false, TeamData{}, {});
        });
}

}  // namespace TeamService
