#pragma once
// The social hub: a header with the player's team badge and name, six tabs with one panel each
// (creation, chat, search, own team, rankings, friends; which a player sees depends on having a
// team), the full-screen team and lives screens that stand in for the main panel while open, and
// the spinner shown while a team request is under way.
#include <array>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/rows/TeamData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ItemBadgeController;
class LoadSocial;
class TextStyle;

class UISocialHandle : public SceneSingleton<UISocialHandle, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<UISocialHandle>& instance = current_;
    static constexpr int Tabs = 6;
    static constexpr float SpinnerSeconds = 5.f;

    engine::Handle<engine::GameObject> uiMain, imgBlack, ParentTablet;
    std::array<engine::Handle<engine::Button>, Tabs> btnMenu;
    std::array<engine::Handle<TextStyle>, Tabs> txtBtnMenu;
    std::array<engine::Handle<engine::GameObject>, Tabs> objTab;
    engine::Handle<engine::GameObject> objCreate, objJoin, objChat, objMyTeam, objFriends, objRatings, objWarning;
    engine::Handle<engine::GameObject> uiFindTeam, uiAboutTeam, objAboutMyteam, objEditTeam, uiTeamBadge;
    engine::Handle<engine::GameObject> uiSendLives, uiAskLives, uiAccept, uiAskBoosts;
    engine::Handle<engine::GameObject> uiTopTeams, uiTopPlayers;
    engine::Handle<engine::Button> btnTopTeams, btnTopPlayers, btnClose;
    engine::Handle<TextStyle> txtTopTeams, txtTopPlayers;
    engine::Handle<engine::GameObject> _avataTeam, objAvatarDefault;
    engine::Handle<ItemBadgeController> imgAvatar;
    engine::Handle<engine::Text> txtName, txtTeamName;
    engine::Handle<engine::GameObject> spinnerTemplate;
    engine::Handle<engine::Transform> ParentMail, ParentMyTeam, ParentRating, ParentTopTeam, ParentTopPlayer;
    std::string sprSelect = "UI2020/Social/tab_select", sprDeselect = "UI2020/Social/tab_normal";
    std::string sprBtnGreen = "UI2020/btn_green", sprBtnRed = "UI2020/btn_red";

    bool teamJoined = false;
    int idUI = 0;
    bool isEditTeam = false;
    engine::Handle<LoadSocial> obLoading;
    TeamData teamDatas;
    // The parts of the badge last decoded; a short-form id borrows the icon colour of the last long one.
    int indexBG = 0, indexIcon = 0, indexBorderColor = 0, indexCoreColor = 0, indexIconColor = 0;

    NamePopups GetNamePopup() override { return NamePopups::UISocial; }

    void StateUI();
    void OnClickMenuButton(int id);
    void UpdateUI(int id);
    void SetStatusBtnMenu(int id, bool active);
    void OnClickCloseButton();
    void SetAvata(const std::string& teamName, int idAvatar);
    void ConvertAvatarTeam(int idAvatar, ItemBadgeController* view);
    // Draws a badge through the open hub; without one, as a freshly opened hub would.
    static void DrawBadge(int idAvatar, ItemBadgeController* view);
    void ShowAboutTeam();
    void RequestMyTeam();
    void InitLoading(float timeDestroy, engine::Transform* parent);
    void OpenUITopTeams();
    void OpenUITopPlayers();

    void OpenUITeamBadge();
    void CloseUITeamBadge();
    void OpenUIAboutMyteam();
    void CloseUIAboutMyteam();
    void OpenUIEditTeam();
    void CloseUIEditTeam();
    void OpenUIWarning();
    void OpenUIFindTeam();
    void CloseUIFindTeam();
    void OpenUIAboutTeam();
    void CloseUIAboutTeam();
    void OpenUIAskLives();
    void OpenUISendLives();
    void OpenUIAccept();
    void CloseUIAskLives();
    void CloseUISendLives();
    void CloseUIAccept();
    void OpenUIAskBoosts();
    void CloseUIAskBoosts();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMain(bool show);
    // The team-creation screen of tab 0 back to a public team, one star, the default badge, no texts.
    void ResetCreateTeam();
    // Team changes made elsewhere (the data owner's reload, a create, join or leave) redraw the open hub.
    static void InstallTeamHooks();
};

// The hub's main panel: while it shows, the mini top bar shows gems and hearts.
class SocialMain : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// The notice that creating a team needs more gems; OK leads to the mini shop.
class WarningBuyGem : public engine::Behaviour {
public:
    void Close();
    void ClickOK();
    void Start() override;
};
