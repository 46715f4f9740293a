#pragma once
// The team screens of the social hub: the rows of team and member lists, the team information
// screen (another team's, with join or cancel; the player's own, with edit and leave), the
// suggested teams, the search, the my-team tab, the rankings, team creation and the team editor.
// Each is a template of its own under Prefabs/Social/ that the hub opens by the names registered in
// TeamPopups.cpp; their requests and checks are TeamService's.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/MemberData.h"
#include "core/rows/TeamData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine
class ItemBadgeController;

// Told after every change of the player's membership, for the hub to change its layout.
struct TeamEvents {
    static inline std::function<void()> onMembershipChanged;
    static void MembershipChanged() {
        if (onMembershipChanged) onMembershipChanged();
    }
};

// A row of the suggested and search lists.
class ItemTeamJoin : public engine::Behaviour {
public:
    int IDTeam = 0;
    engine::Handle<engine::Text> txtTeamName, txtMember;
    engine::Handle<ItemBadgeController> imgAvatar;

    void ShowInfoTeam(int id, int idAvatar, int member, const std::string& name);
    void JoinTeam();
    void Awake() override;
};

// A ranked team row of the rankings.
class ItemTeamAbout : public engine::Behaviour {
public:
    std::vector<std::string> lstSpriteRank{"UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3",
                                           "UI2020/Social/rank_other"};
    engine::Handle<engine::Image> imgRank;
    engine::Handle<engine::Text> txtRank, txtTeamName, txtMember, txtStar;
    engine::Handle<ItemBadgeController> imgAvatar;
    TeamData _CurentTeam;
    int IDTeam = 0, idMember = 0, idAvatar = 0;

    void ShowItemTeam(int rank, const TeamData& team);
    void ShowAboutTeam();
    void Awake() override;
};

// A member row.
class ItemMember : public engine::Behaviour {
public:
    std::vector<std::string> lstSpriteRank{"UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3",
                                           "UI2020/Social/rank_other"};
    engine::Handle<engine::Image> imgRank, imgAvatar;
    engine::Handle<engine::Text> txtRank, txtTeamName, txtAssists, txtStars;
    int idMember = 0, idAvatar = 0;

    void ShowMemberTeam(int rank, const MemberData& member);
    void Awake() override;
};

class AboutTeam : public SceneSingleton<AboutTeam, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<AboutTeam>& Instance = current_;
    engine::Handle<engine::Button> btnJoin, btnCanceTeam, btnEdit, btnLeave;
    engine::Handle<engine::GameObject> warningLeave, _noticeJoinTeam, objItemMember, _target;
    engine::Handle<ItemBadgeController> imgAvatar;
    engine::Handle<engine::Text> txtTeamName, txtTeamType, txtTeamScore, txtMember, txtRequired, txtWeekly, txtDescription;
    int ID_Team = 0;
    TeamData _currentTeam;

    // Fills and shows the screen for another team.
    void ShowAboutTeam(const std::vector<MemberData>& members, const TeamData& team);
    // Fills it for the player's own team: edit for the owner, leave for everyone.
    void ShowAboutMyTeam(const TeamData& team);
    void JoinTeam();
    void CallAPIJoinTeam();
    void CanceTeam();
    void LeaveTeam();
    void LeaveAndJoinTeam();
    void StateButton();
    void EditTeam();
    void Close();
    void ShowWarningLeave();
    void HideWarningLeave();
    void CloseNotice();

    // Opens the screen (one at a time) and returns it.
    static AboutTeam* Open();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillTeam(const TeamData& team);
};

class FindTeamController : public engine::Behaviour {
public:
    engine::Handle<engine::InputField> _txtTeamName;
    engine::Handle<engine::Button> btnSearch;
    engine::Handle<engine::Image> imgSearch;
    engine::Handle<engine::GameObject> objItem, _target;
    std::string sprActive = "UI2020/btn_green", sprDeActive = "UI2020/btn_grey";
    bool isClickSearch = false;

    void OnSearchClick();
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateButton(const std::string& text);
};

class JoinTeam : public engine::Behaviour {
public:
    std::vector<TeamData> teamDatas;
    engine::Handle<engine::GameObject> objItemTeam, _target;

    void LoadTeam();
    void Awake() override;
    void OnEnable() override;
};

class MyTeam : public engine::Behaviour {
public:
    // The team's badge, drawn from its parts.
    engine::Handle<ItemBadgeController> _avataTeam;
    engine::Handle<engine::Text> txtTeamName, txtMember;
    engine::Handle<engine::GameObject> _itemMember, _target;
    TeamData teamDatas;
    std::vector<MemberData> memberDatas;
    bool isEditTeam = false;

    void RequestMyTeam();
    void ShowMyTeam();
    void ShowAboutTeam();
    void ClearMyTeam();
    void UpdateInfoTeam(const std::string&, int) { isEditTeam = true; }
    void Awake() override;
    void OnEnable() override;
};

class RatingController : public SceneSingleton<RatingController> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<RatingController>& instance = current_;
    engine::Handle<engine::GameObject> _targetGlobal, _targetCountry, objTeam, panelGlobal, panelCountry;
    engine::Handle<engine::Text> txtCountry;
    std::vector<engine::Handle<ItemTeamAbout>> lstObjTopGlobal, lstObjTopCountry;

    void ShowTopTeam();
    void ShowTeamCountry();
    void ClearList();
    void Awake() override;
    void OnEnable() override;

private:
    void Fill(const std::vector<TeamData>& teams, bool global);
    void ShowLoading(bool global);
};

class CreateTeam : public SceneSingleton<CreateTeam> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<CreateTeam>& instance = current_;
    static inline int idAvata = 1010102;
    engine::Handle<engine::InputField> _txtTeamName, _txtDes;
    int _idTeamType = 0, _levelIndex = 1;
    engine::Handle<engine::Button> btnNextType, btnPrevType, btnNextLevel, btnPrevLevel, btnCreate, btnBadge;
    engine::Handle<engine::Text> txtTeamType, txtLevelTeam, txtNumGem;
    engine::Handle<engine::Image> imgBtnCreate;
    engine::Handle<ItemBadgeController> itemBadge;
    std::string sprActive = "UI2020/btn_green", sprDeActive = "UI2020/btn_grey";

    void ResetUI();
    void OnCreateTeam();
    void ChangeAvata();
    void SetUiBadge(int bg, int icon, int border, int core, int iconColor);
    void NextTeamType();
    void PrevTeamType() { NextTeamType(); }
    void NextLevel();
    void PrevLevel();

    void Awake() override;
    void OnEnable() override;

private:
    void UpdateCreateButton(const std::string& name);
};

class EditTeamInfo : public SceneSingleton<EditTeamInfo, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<EditTeamInfo>& Instance = current_;
    engine::Handle<engine::InputField> inputTeamName, inputTeamDes;
    engine::Handle<ItemBadgeController> imgAvatar;
    engine::Handle<engine::Text> txtType, txtStar;
    engine::Handle<engine::Button> btnNextType, btnPrevType, btnNextLevel, btnPrevLevel, btnSave, btnClose, btnBadge;
    int _idTeamType = 0, _levelIndex = 1, _idAvatar = 0;
    TeamData _currentTeam;

    void ShowInfoTeam(const TeamData& team);
    void SetIDAavata(int id);
    void ClickEditTeam();
    void ChangeAvata();
    void Close();
    void NextTeamType();
    void PrevTeamType() { NextTeamType(); }
    void NextLevel();
    void PrevLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
