#pragma once
// The owner of what the game knows about teams: the player's team and its members as the server last
// reported them, the record before that, and the caches of team and member records that the
// friends lists and other screens fill and read. It asks for the player's team after every login,
// choice of progress and answered join request, and announces each new record on the social hub,
// which moves the team socket's topic.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/SingletonPersistent.h"
#include "core/rows/MemberData.h"
#include "core/rows/TeamData.h"

class SocialDataManager : public SingletonPersistent<SocialDataManager> {
public:
    using TeamCallback = std::function<void(const TeamData&)>;
    using MemberCallback = std::function<void(const MemberData&)>;

    SocialDataManager() { receivesFrameCalls_ = false; }

    // Shared by the whole program, filled by replies and emptied on logout.
    static inline std::map<int, TeamData> dictTeamDatas;
    static inline std::map<int, MemberData> dictMemberDatas;

    // Set once the server took a new profile; read by the social screens.
    static inline bool isChangeProfile = false;

    // While the social hub is open it answers a "team_me" reply that shows the player in a team:
    // redraw as joined, close the about-team screen, leave the edit-team mode.
    static inline std::function<void()> onHubTeamJoined;

    std::optional<TeamData> prevTeamData;
    std::vector<MemberData> memberDatas;

    const std::optional<TeamData>& teamData() const { return m_teamData; }
    // The previous record takes the current one; a member record sets the analytics and push tags.
    void setTeamData(std::optional<TeamData> value);
    static const std::optional<TeamData>* GetMyTeamData();
    // The same record, or null without an owner or a record.
    static const TeamData* MyTeam() {
        const std::optional<TeamData>* mine = GetMyTeamData();
        return mine && *mine ? &**mine : nullptr;
    }

    bool IsJoinTeam() const { return m_teamData && m_teamData->join_status == 0; }
    void ResetData() { setTeamData(TeamData{}); }
    bool fetchDataSucess() const { return fetchDataSucess_; }

    // Sends "team_me"; a lost request changes nothing and does not call back.
    void LoadTeamDatas(std::function<void()> callBack, bool raiseEvent);
    static void GetTeamData(int teamId, const TeamCallback& callBack);
    static void GetUserData(int userId, const MemberCallback& callBack);
    // Fetches the records of the members' teams (or the members) that the caches miss, else posts
    // "TEAM_DATA_LOAD" ("MEMBER_DATA_LOAD").
    static void CheckTeamDataExits(const std::vector<MemberData>& members);
    static void CheckMemberDataExits(const std::vector<MemberData>& members);
    // Both drop the cached ids from the list in place and ask for the rest, if any.
    static void GetTeamDataList(std::vector<int>& teamIds);
    static void GetMemberDataList(std::vector<int>& ids);

    // Posts "user_change_profile"; on the server's success keeps the avatar, the picture address and
    // the name, and, while the profile popup is open, closes it and opens the social hub.
    static void ChangeProfile(int idAvatar, const std::string& fullname, const std::string& avatarUrl);
    std::string GetMyTeamAvatar() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAfterLogin(bool result, bool loginCloud);
    void OnAfterChooseData();
    void OnAcceptOrReject(bool accept);
    void OnTeamEdit();
    void OnLogout();
    void ReloadMyMemberData();
    static void PostNotification(const std::string& name);

    std::optional<TeamData> m_teamData;
    bool fetchDataSucess_ = false;
};
