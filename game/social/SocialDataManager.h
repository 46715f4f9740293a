#pragma once
// The owner of the player's social data: teams, members, friends and the public profile.
// Stand-in: so far only the profile change that the profile popup sends; teams and friends come
// with the team screens.
#include <optional>
#include <string>

#include "core/rows/TeamData.h"

class SocialDataManager {
public:
    // The player's current team record; none until the first reply.
    // Stand-in: "team_me" is not asked yet; whoever learns the team sets it.
    static inline std::optional<TeamData> m_teamData;
    static const TeamData* GetMyTeamData() { return m_teamData ? &*m_teamData : nullptr; }
    // Stand-in: asks nothing yet; the member lines of the chat call it to reload the team.
    static void LoadTeamDatas() {}

    // Set once the server took a new profile; read by the social screens.
    static inline bool isChangeProfile = false;

    // Posts "user_change_profile"; on the server's success keeps the avatar, the picture address and
    // the name, and, while the profile popup is open, closes it and opens the social hub.
    static void ChangeProfile(int avatarId, const std::string& fullname, const std::string& avatarUrl);
};
