#pragma once
// The owner of the player's social data: teams, members, friends and the public profile.
// Stand-in: so far only the profile change that the profile popup sends; teams and friends come
// with the team screens.
#include <functional>
#include <optional>
#include <string>

#include "core/rows/TeamData.h"

class SocialDataManager {
public:
    // Set once the server took a new profile; read by the social screens.
    static inline bool isChangeProfile = false;

    // Posts "user_change_profile"; on the server's success keeps the avatar, the picture address and
    // the name, and, while the profile popup is open, closes it and opens the social hub.
    static void ChangeProfile(int avatarId, const std::string& fullname, const std::string& avatarUrl);

    // ---- the player's team ----
    // The player's own team record: join status 0 a member, 1 a request pending, -1 no team; none
    // after a cancelled request, which counts as no team too.
    static inline std::optional<TeamData> teamData;
    static bool IsJoinTeam() { return teamData && teamData->id != 0 && teamData->join_status == 0; }
    // The no-team record.
    static void ResetData();
    // Asks "team_me" and keeps the reply's record: the stored team id, badge and name follow a
    // membership. A reply without a team record reads as no team. `onDone` runs after a reply with
    // status "0", whatever it held; `raiseChanged` marks a change of team for the team socket.
    static void LoadTeamDatas(bool raiseChanged, std::function<void()> onDone = nullptr);
};
