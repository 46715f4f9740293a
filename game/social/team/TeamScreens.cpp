/*
 * Runs the social hub's team lists, the team information popup, the search, the my-team tab and
 * the rankings. Components look up their child widgets in Awake and keep them as handles, because
 * a widget or a whole screen can be gone by the time it is used. Data comes from TeamService, and
 * a reply meant for a screen checks that screen's handle before touching it. Tapping a team row
 * fetches that team and hands it to the single AboutTeam popup, whose join and leave steps
 * announce a changed membership through TeamEvents.
 */
#include "social/team/TeamScreens.h"

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "map/LoadingDecorations.h"
#include "social/SocialDataManager.h"
#include "social/SocialResouces.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamService.h"
#include "social/team/TeamUi.h"
#include "core/util/LoadAds.h"

REGISTER_COMPONENT(ItemTeamJoin);
REGISTER_COMPONENT(ItemTeamAbout);
REGISTER_COMPONENT(ItemMember);
REGISTER_COMPONENT(AboutTeam);
REGISTER_COMPONENT(FindTeamController);
REGISTER_COMPONENT(JoinTeam);
REGISTER_COMPONENT(MyTeam);
REGISTER_COMPONENT(RatingController);
REGISTER_COMPONENT(CreateTeam);
REGISTER_COMPONENT(EditTeamInfo);

using TeamUi::Bind;
using TeamUi::Find;
using TeamUi::H;
using TeamUi::TotalStars;
using TeamUi::FindObject;

namespace {

// Accepts null, so callers can pass a handle's get() without testing it first. It switches the
// whole game object, children included, not just the component.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The handle is empty when no waiting popup is up, so this can be called whether or not one was
// opened.
void EndWaiting() {
    if (LoadAds* loading = GameSetting::popupLoadAds.get()) engine::Destroy(loading->gameObject());
}

// Opens another team's screen from a list row.
void OpenTeam(int teamId, float wait) {
    // A tap goes through click, connection check, waiting popup and request, in that order, so an
    // offline tap never puts up the waiting popup.
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    GameSetting::InitLoadAds(wait);
    TeamService::GetInfo(teamId, [](bool ok, const TeamData& team, const std::vector<MemberData>& members) {
        // Comes before the test of ok, so a failed request also takes the waiting popup away.
        EndWaiting();
        if (!ok) return;
        if (AboutTeam* screen = AboutTeam::Open()) screen->ShowAboutTeam(members, team);
    });
}

}  // namespace

// ---- rows ----

void ItemTeamJoin::Awake() {
    engine::Transform* root = transform();
    txtTeamName = H(Find<engine::Text>(root, "Name"));
    txtMember = H(Find<engine::Text>(root, "Member"));
    imgAvatar = H(Find<ItemBadgeController>(root, "Badge"));
    // The button sits on the row's own object rather than on a child, so the whole row reacts to a
    // tap.
    Bind(gameObject()->GetComponent<engine::Button>(), this, &ItemTeamJoin::JoinTeam);
}

// IDTeam must be set here before the row can be tapped: JoinTeam sends it as the team to open.
void ItemTeamJoin::ShowInfoTeam(int id, int idAvatar, int member, const std::string& name) {
    IDTeam = id;
    UISocialHandle::DrawBadge(idAvatar, imgAvatar.get());
    TeamUi::SetText(txtTeamName.get(), name);
    TeamUi::SetText(txtMember.get(), TeamUi::SizeText(member));
}

// Despite its name this sends no join request. It opens the team's information screen, where
// AboutTeam::JoinTeam does the joining.
void ItemTeamJoin::JoinTeam() { OpenTeam(IDTeam, 5); }

void ItemTeamAbout::Awake() {
    engine::Transform* root = transform();
    imgRank = H(Find<engine::Image>(root, "Rank"));
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    txtTeamName = H(Find<engine::Text>(root, "Name"));
    txtMember = H(Find<engine::Text>(root, "Member"));
    txtStar = H(Find<engine::Text>(root, "Star"));
    imgAvatar = H(Find<ItemBadgeController>(root, "Badge"));
    Bind(gameObject()->GetComponent<engine::Button>(), this, &ItemTeamAbout::ShowAboutTeam);
}

void ItemTeamAbout::ShowItemTeam(int rank, const TeamData& team) {
    _CurentTeam = team;
    // Both ids take the team's id in this row; no member is involved.
    IDTeam = idMember = team.id;
    idAvatar = team.avatar_id;
    TeamUi::RankLook(rank, lstSpriteRank, imgRank.get(), txtRank.get());
    UISocialHandle::DrawBadge(team.avatar_id, imgAvatar.get());
    TeamUi::SetText(txtTeamName.get(), team.name);
    TeamUi::SetText(txtMember.get(), TeamUi::SizeText(team.member));
    TeamUi::SetText(txtStar.get(), std::to_string(team.score));
}

// Asks for the team again by id rather than showing _CurentTeam, because the information screen
// also needs the member list, which the ranking record is not passed with.
void ItemTeamAbout::ShowAboutTeam() { OpenTeam(IDTeam, 10); }

void ItemMember::Awake() {
    engine::Transform* root = transform();
    imgRank = H(Find<engine::Image>(root, "Rank"));
    txtRank = H(Find<engine::Text>(root, "RankLabel"));
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    txtTeamName = H(Find<engine::Text>(root, "Name"));
    txtAssists = H(Find<engine::Text>(root, "Assists"));
    txtStars = H(Find<engine::Text>(root, "Stars"));
}

void ItemMember::ShowMemberTeam(int rank, const MemberData& member) {
    TeamUi::RankLook(rank, lstSpriteRank, imgRank.get(), txtRank.get());
    idMember = member.id;
    idAvatar = member.avatar_id;
    // The callback keeps a handle to the image, not to the row, and tests it, so a picture that
    // arrives after the row was cleared is dropped.
    if (SocialResouces* pictures = SocialResouces::Instance(); pictures && imgAvatar)
        pictures->GetMemberAvatar(member, [img = imgAvatar](const SocialSprite& sprite) { if (img) sprite.ApplyTo(*img); },
                                  nullptr, imgAvatar.get());
    TeamUi::SetText(txtTeamName.get(), member.name);
    // Boosts and hearts given are shown as one number: 3 boost points and 4 heart points read "7".
    TeamUi::SetText(txtAssists.get(), std::to_string(member.boost_point + member.heart_point));
    TeamUi::SetText(txtStars.get(), std::to_string(member.score));
}

// ---- the team information screen ----

AboutTeam* AboutTeam::Open() {
    // A second call returns the screen already up, so its content is refilled instead of a second
    // popup being stacked. The result is null without a UIController or when the template does not
    // open, so callers test it.
    if (AboutTeam* open = Instance.get()) return open;
    UIController* ui = UIController::Instance();
    if (!ui) return nullptr;
    engine::GameObject* go = PopupRegistry::OpenTemplate("UIAboutTeam", *ui);
    return go ? go->GetComponent<AboutTeam>() : nullptr;
}

void AboutTeam::Awake() {
    engine::Transform* root = transform();
    btnJoin = H(Find<engine::Button>(root, "Main/BtnJoin"));
    btnCanceTeam = H(Find<engine::Button>(root, "Main/BtnCancel"));
    btnEdit = H(Find<engine::Button>(root, "Main/BtnEdit"));
    btnLeave = H(Find<engine::Button>(root, "Main/BtnLeave"));
    warningLeave = H(FindObject(root, "Main/WarningLeave"));
    _noticeJoinTeam = H(FindObject(root, "Main/NoticeJoin"));
    // MemberRow is the pattern that ShowAboutTeam copies for each member. It is hidden below so
    // that the pattern itself never shows as a row.
    objItemMember = H(FindObject(root, "Main/MemberRow"));
    _target = H(FindObject(root, "Main/Members/Viewport/Content"));
    imgAvatar = H(Find<ItemBadgeController>(root, "Main/Badge"));
    txtTeamName = H(Find<engine::Text>(root, "Main/Name"));
    txtTeamType = H(Find<engine::Text>(root, "Main/Type"));
    txtTeamScore = H(Find<engine::Text>(root, "Main/Score"));
    txtMember = H(Find<engine::Text>(root, "Main/Member"));
    txtRequired = H(Find<engine::Text>(root, "Main/Required"));
    txtWeekly = H(Find<engine::Text>(root, "Main/Weekly"));
    txtDescription = H(Find<engine::Text>(root, "Main/Description"));
    if (objItemMember) objItemMember->SetActive(false);
    Bind(btnJoin.get(), this, &AboutTeam::JoinTeam);
    Bind(btnCanceTeam.get(), this, &AboutTeam::CanceTeam);
    Bind(btnEdit.get(), this, &AboutTeam::EditTeam);
    Bind(btnLeave.get(), this, &AboutTeam::ShowWarningLeave);
    Bind(Find<engine::Button>(root, "Main/BtnClose"), this, &AboutTeam::Close);
    Bind(Find<engine::Button>(root, "Main/WarningLeave/BtnOk"), this, &AboutTeam::LeaveTeam);
    Bind(Find<engine::Button>(root, "Main/WarningLeave/BtnClose"), this, &AboutTeam::HideWarningLeave);
    Bind(Find<engine::Button>(root, "Main/NoticeJoin/BtnOk"), this, &AboutTeam::LeaveAndJoinTeam);
    Bind(Find<engine::Button>(root, "Main/NoticeJoin/BtnClose"), this, &AboutTeam::CloseNotice);
}

void AboutTeam::OnEnable() {
    // Open() finds a screen that is already up through this instance. The two inner dialogs are
    // closed here as well, so the screen never comes up with an old question showing.
    TakeInstance();
    if (warningLeave) warningLeave->SetActive(false);
    if (_noticeJoinTeam) _noticeJoinTeam->SetActive(false);
}

void AboutTeam::OnDestroy() {
    GiveUpInstance();
}

// Shared by both ways of showing the screen. Besides the labels it stores _currentTeam and
// ID_Team, which the join and edit buttons read later, so it has to run before either can be used.
void AboutTeam::FillTeam(const TeamData& team) {
    _currentTeam = team;
    ID_Team = team.id;
    UISocialHandle::DrawBadge(team.avatar_id, imgAvatar.get());
    TeamUi::SetText(txtTeamName.get(), team.name);
    TeamUi::SetTerm(txtTeamType.get(), TeamUi::TypeKey(team.type));
    TeamUi::SetText(txtTeamScore.get(), std::to_string(team.score));
    TeamUi::SetText(txtMember.get(), TeamUi::SizeText(team.member));
    TeamUi::SetText(txtRequired.get(), std::to_string(team.require_star));
    // The help figure adds both kinds of help: 12 boosts and 30 hearts show as "42".
    TeamUi::SetText(txtWeekly.get(), std::to_string(team.total_help_boost + team.total_help_heart));
    // A team without a description says so rather than leaving a blank gap.
    if (team.description.empty()) TeamUi::SetTerm(txtDescription.get(), "Social/no_team_description");
    else TeamUi::SetText(txtDescription.get(), team.description);
}

void AboutTeam::ShowAboutTeam(const std::vector<MemberData>& members, const TeamData& team) {
    // Stands in when there is no record to point to. It is static so that the reference below can
    // bind to it without copying a TeamData.
    static const std::optional<TeamData> none;
    const std::optional<TeamData>* myTeam = SocialDataManager::GetMyTeamData();
    const std::optional<TeamData>& mine = myTeam ? *myTeam : none;
    // The id has to match as well as the record being present, since the player's record may
    // describe another team or none.
    const bool sameTeam = mine && mine->id == team.id;
    // sameTeam is true only when mine holds a value, so reading join_status after it is valid.
    const bool pending = sameTeam && mine->join_status == 1;
    SetShown(btnCanceTeam.get(), pending);
    // Join is hidden for a pending request (status 1) and for a member (status 0) of this same
    // team. With team 42 on screen, a record of 42 with status 1 shows Cancel, 42 with status 0
    // shows neither button, and a record of team 7 shows Join.
    SetShown(btnJoin.get(), !pending && !(sameTeam && mine->join_status == 0));
    SetShown(btnEdit.get(), false);
    SetShown(btnLeave.get(), false);
    FillTeam(team);
    if (!_target) return;
    TeamUi::ClearRows(_target.get());
    // Ranks follow the order of the members as given and start at 1. The number rises only when a
    // row was really made, so a row that fails leaves no gap.
    int rank = 0;
    for (const MemberData& member : members)
        if (engine::GameObject* row = TeamUi::MakeRow(objItemMember.get(), _target.get(), "Member" + std::to_string(member.id)))
            if (auto* item = row->GetComponent<ItemMember>()) item->ShowMemberTeam(++rank, member);
    TeamUi::ShowEmptyLine(_target.get());
}

// Fills the header only; the member list is not touched here, as the caller passes no members.
void AboutTeam::ShowAboutMyTeam(const TeamData& team) {
    SetShown(btnJoin.get(), false);
    SetShown(btnCanceTeam.get(), false);
    SetShown(btnLeave.get(), true);
    FillTeam(team);
    // Only the owner gets the edit button, found by comparing the signed-in user's id with the
    // team's owner_id.
    SetShown(btnEdit.get(), DataLoginUtils::SyncUserId() == team.owner_id);
}

void AboutTeam::StateButton() {
    SetShown(btnJoin.get(), true);
    SetShown(btnCanceTeam.get(), false);
}

void AboutTeam::JoinTeam() {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    // An empty string means the player may join. "already_in_team" is not shown as a tip but opens
    // the notice, whose OK button leads to LeaveAndJoinTeam; other refusals are text keys shown at
    // the join button.
    const std::string refusal = TeamService::JoinRefusal(_currentTeam);
    if (refusal == "already_in_team") {
        if (_noticeJoinTeam) _noticeJoinTeam->SetActive(true);
        return;
    }
    if (!refusal.empty()) return TeamUi::Tip(btnJoin ? btnJoin->gameObject() : gameObject(), refusal);
    CallAPIJoinTeam();
}

void AboutTeam::CallAPIJoinTeam() {
    // The reply may come after the popup was closed, so the callback holds a handle instead of
    // using this.
    engine::Handle<AboutTeam> self(this);
    TeamService::Join(ID_Team, [self](bool ok) {
        // LeaveAndJoinTeam puts up a waiting popup before getting here. It is removed on success
        // and failure alike; a plain join has none, and then nothing happens.
        EndWaiting();
        if (!ok) return;
        AboutTeam* screen = self.get();
        // An accepted join can end in two ways. Either the player is now a member, so the hub is
        // told even if this screen is gone, and the screen closes; or the team has yet to approve,
        // join_status is 1, and the screen stays with Cancel in place of Join.
        if (TeamService::IsInTeam()) {
            TeamEvents::MembershipChanged();
            if (screen) screen->Close();
        } else if (const std::optional<TeamData>* mine = SocialDataManager::GetMyTeamData();
                   screen && mine && *mine && (*mine)->join_status == 1) {
            SetShown(screen->btnCanceTeam.get(), true);
            SetShown(screen->btnJoin.get(), false);
        }
    });
}

void AboutTeam::CanceTeam() {
    engine::Handle<AboutTeam> self(this);
    TeamService::CancelRequest([self](bool ok) {
        // Once the request is withdrawn, Join comes back in place of Cancel; on failure the
        // buttons stay as they are.
        if (ok && self) self->StateButton();
    });
}

void AboutTeam::LeaveTeam() {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    engine::Handle<AboutTeam> self(this);
    TeamService::Leave(true, [self](bool ok) {
        if (!ok) return;
        // The hub is told first and whether or not the screen still exists, because the membership
        // has changed either way.
        TeamEvents::MembershipChanged();
        if (AboutTeam* screen = self.get()) {
            screen->HideWarningLeave();
            screen->Close();
        }
    });
}

void AboutTeam::LeaveAndJoinTeam() {
    CloseNotice();
    GameSetting::InitLoadAds(5);
    engine::Handle<AboutTeam> self(this);
    // Joining waits for the leave to succeed, as a player already in a team is refused. The hub is
    // told of the leave at once, and hears again from CallAPIJoinTeam if the join makes the player
    // a member.
    TeamService::Leave(false, [self](bool ok) {
        if (!ok) return;
        TeamEvents::MembershipChanged();
        if (AboutTeam* screen = self.get()) screen->CallAPIJoinTeam();
    });
}

void AboutTeam::EditTeam() {
    TeamUi::Click();
    // Copied to a local because Close() destroys this screen, and the editor is filled only after
    // that.
    const TeamData team = _currentTeam;
    UIController* ui = UIController::Instance();
    engine::GameObject* go = ui ? PopupRegistry::OpenTemplate("UIEditTeam", *ui) : nullptr;
    Close();
    if (auto* editor = go ? go->GetComponent<EditTeamInfo>() : nullptr) editor->ShowInfoTeam(team);
}

void AboutTeam::Close() {
    // The hub's own-team panel waits behind this screen; it goes with it.
    if (UISocialHandle* hub = UISocialHandle::instance.get();
        hub && hub->objAboutMyteam && hub->objAboutMyteam->activeSelf())
        hub->CloseUIAboutMyteam();
    engine::Destroy(gameObject());
}
void AboutTeam::ShowWarningLeave() {
    TeamUi::Click();
    if (warningLeave) warningLeave->SetActive(true);
}
void AboutTeam::HideWarningLeave() {
    if (warningLeave) warningLeave->SetActive(false);
}
void AboutTeam::CloseNotice() {
    if (_noticeJoinTeam) _noticeJoinTeam->SetActive(false);
}

// ---- search ----

void FindTeamController::Awake() {
    engine::Transform* root = transform();
    _txtTeamName = H(Find<engine::InputField>(root, "Input"));
    btnSearch = H(Find<engine::Button>(root, "BtnSearch"));
    // Same child as the button: its image is swapped to show whether there is a name to search
    // for.
    imgSearch = H(Find<engine::Image>(root, "BtnSearch"));
    objItem = H(FindObject(root, "Row"));
    _target = H(FindObject(root, "Results/Viewport/Content"));
    if (objItem) objItem->SetActive(false);
    Bind(btnSearch.get(), this, &FindTeamController::OnSearchClick);
    if (_txtTeamName) {
        // The listener belongs to the input field, so it holds a handle and does nothing once this
        // controller is gone.
        engine::Handle<FindTeamController> self(this);
        _txtTeamName->onValueChanged.AddListener([self](const std::string& text) { if (self) self->UpdateButton(text); });
    }
}

void FindTeamController::OnEnable() {
    isClickSearch = false;
    TeamUi::ClearRows(_target.get());
    // Before a search the results say what to do; after one, that no team goes by the name.
    TeamUi::ShowEmptyLine(_target.get(), true, "Social/enter_name_search");
    if (_txtTeamName) _txtTeamName->SetText("");
    // Called directly, so the button turns grey whether or not setting the text above reports a
    // change.
    UpdateButton("");
}

void FindTeamController::UpdateButton(const std::string& text) {
    if (imgSearch) imgSearch->SetSprite(text.empty() ? sprDeActive : sprActive);
}

void FindTeamController::OnSearchClick() {
    TeamUi::Click();
    if (isClickSearch) return;
    // Blocks further taps while a search is running. Each way out below must set it back, or the
    // button would stay dead until the screen is enabled again.
    isClickSearch = true;
    const std::string name = _txtTeamName ? _txtTeamName->text() : std::string();
    if (name.empty()) {
        isClickSearch = false;
        return TeamUi::Tip(btnSearch ? btnSearch->gameObject() : gameObject(), "Social/enter_name_search");
    }
    if (!GameConstan::HasInternet()) {
        isClickSearch = false;
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    // Old results go only after the name and connection checks pass, so a tap that fails those
    // leaves the list as it was.
    TeamUi::ClearRows(_target.get());
    engine::Handle<FindTeamController> self(this);
    TeamService::Search(name, [self](bool ok, const std::vector<TeamData>& teams) {
        FindTeamController* screen = self.get();
        if (!screen) return;
        // Reset before the test of ok, so the player can try again after a failed request.
        screen->isClickSearch = false;
        if (!ok) return;
        if (teams.empty()) TeamUi::Tip(screen->btnSearch ? screen->btnSearch->gameObject() : nullptr, "Social/find_team_null");
        for (const TeamData& t : teams)
            if (engine::GameObject* row = TeamUi::MakeRow(screen->objItem.get(), screen->_target.get(), "Team" + std::to_string(t.id)))
                if (auto* item = row->GetComponent<ItemTeamJoin>()) item->ShowInfoTeam(t.id, t.avatar_id, t.member, t.name);
        TeamUi::ShowEmptyLine(screen->_target.get(), true, "Social/find_team_null");
    });
}

// ---- suggested teams ----

void JoinTeam::Awake() {
    objItemTeam = H(FindObject(transform(), "Row"));
    _target = H(FindObject(transform(), "List/Viewport/Content"));
    if (objItemTeam) objItemTeam->SetActive(false);
}

void JoinTeam::OnEnable() {
    TeamUi::ShowEmptyLine(_target.get());
    // Suggestions are loaded once and kept: later visits reuse the rows already made. An empty or
    // failed answer leaves teamDatas empty, so the next visit asks again.
    if (teamDatas.empty()) LoadTeam();
}

void JoinTeam::LoadTeam() {
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    engine::Handle<JoinTeam> self(this);
    TeamService::OfferJoin([self](bool ok, const std::vector<TeamData>& teams) {
        JoinTeam* tab = self.get();
        if (!ok || !tab) return;
        tab->teamDatas = teams;
        for (const TeamData& t : teams)
            if (engine::GameObject* row = TeamUi::MakeRow(tab->objItemTeam.get(), tab->_target.get(), "Team" + std::to_string(t.id)))
                if (auto* item = row->GetComponent<ItemTeamJoin>()) item->ShowInfoTeam(t.id, t.avatar_id, t.member, t.name);
        TeamUi::ShowEmptyLine(tab->_target.get());
    });
}

// ---- my team ----

void MyTeam::Awake() {
    engine::Transform* root = transform();
    _avataTeam = H(Find<ItemBadgeController>(root, "Badge"));
    txtTeamName = H(Find<engine::Text>(root, "Name"));
    txtMember = H(Find<engine::Text>(root, "Member"));
    _itemMember = H(FindObject(root, "MemberRow"));
    _target = H(FindObject(root, "List/Viewport/Content"));
    if (_itemMember) _itemMember->SetActive(false);
    Bind(Find<engine::Button>(root, "BtnInfo"), this, &MyTeam::ShowAboutTeam);
}

void MyTeam::OnEnable() {
    // The header is blanked only when it belongs to another team, for example when 42 is held and
    // the sync id is now 57. For the same team the old header stays visible while the fresh data
    // loads.
    if (teamDatas.id != DataLoginUtils::SyncTeamId()) {
        TeamUi::SetText(txtTeamName.get(), "");
        TeamUi::SetText(txtMember.get(), "");
        SetShown(_avataTeam.get(), false);
    }
    RequestMyTeam();
}

void MyTeam::RequestMyTeam() {
    // Cleared before the request because ShowMyTeam only adds rows. The player without a team,
    // sync id 0, stops right after this with an empty list and no request.
    TeamUi::ClearRows(_target.get());
    TeamUi::ShowEmptyLine(_target.get());
    const int teamId = DataLoginUtils::SyncTeamId();
    if (teamId == 0) return;
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    engine::Handle<MyTeam> self(this);
    TeamService::GetInfo(teamId, [self](bool ok, const TeamData& team, const std::vector<MemberData>& members) {
        MyTeam* tab = self.get();
        if (!ok || !tab) return;
        // Stored before ShowMyTeam, which takes no arguments and draws from these two fields.
        // ShowAboutTeam later reuses teamDatas without a new request.
        tab->teamDatas = team;
        tab->memberDatas = members;
        tab->ShowMyTeam();
    });
}

void MyTeam::ShowMyTeam() {
    if (_avataTeam) {
        // OnEnable may have hidden the badge for a change of team, so it is switched on again
        // here.
        _avataTeam->gameObject()->SetActive(true);
        UISocialHandle::DrawBadge(teamDatas.avatar_id, _avataTeam.get());
    }
    TeamUi::SetText(txtTeamName.get(), teamDatas.name);
    TeamUi::SetText(txtMember.get(), TeamUi::SizeText(teamDatas.member));
    int rank = 0;
    for (const MemberData& member : memberDatas)
        if (engine::GameObject* row = TeamUi::MakeRow(_itemMember.get(), _target.get(), "Member" + std::to_string(member.id)))
            if (auto* item = row->GetComponent<ItemMember>()) item->ShowMemberTeam(++rank, member);
    TeamUi::ShowEmptyLine(_target.get());
}

void MyTeam::ShowAboutTeam() {
    TeamUi::Click();
    if (AboutTeam* screen = AboutTeam::Open()) screen->ShowAboutMyTeam(teamDatas);
}

void MyTeam::ClearMyTeam() {
    // Only the id is reset, the other fields keep their values. With 0 held, the next visit with a
    // team id such as 42 sees a mismatch and blanks the old header.
    teamDatas.id = 0;
    TeamUi::ClearRows(_target.get());
    TeamUi::ShowEmptyLine(_target.get());
}

// ---- rankings ----

void RatingController::Awake() {
    engine::Transform* root = transform();
    panelGlobal = H(FindObject(root, "Global"));
    panelCountry = H(FindObject(root, "Country"));
    _targetGlobal = H(FindObject(root, "Global/Viewport/Content"));
    _targetCountry = H(FindObject(root, "Country/Viewport/Content"));
    objTeam = H(FindObject(root, "Row"));
    txtCountry = H(Find<engine::Text>(root, "CountryName"));
    if (objTeam) objTeam->SetActive(false);
    Bind(Find<engine::Button>(root, "BtnGlobal"), this, &RatingController::ShowTopTeam);
    Bind(Find<engine::Button>(root, "BtnCountry"), this, &RatingController::ShowTeamCountry);
}

void RatingController::OnEnable() {
    TakeInstance();
    TeamUi::SetText(txtCountry.get(), GameSetting::COUNTRY_NAME);
    // ClearList empties both lists, so after a look at the country ranking this is empty too, and
    // coming back loads the global ranking again.
    if (lstObjTopGlobal.empty()) ShowTopTeam();
}

void RatingController::ClearList() {
    // Both rankings are emptied whichever one is asked for, so at most one of them holds rows at a
    // time.
    for (auto* list : {&lstObjTopGlobal, &lstObjTopCountry}) {
        for (auto& row : *list)
            if (row) {
                row->gameObject()->SetActive(false);
                engine::Destroy(row->gameObject());
            }
        list->clear();
    }
    TeamUi::ShowEmptyLine(_targetGlobal.get());
    TeamUi::ShowEmptyLine(_targetCountry.get());
}

void RatingController::Fill(const std::vector<TeamData>& teams, bool global) {
    auto& list = global ? lstObjTopGlobal : lstObjTopCountry;
    int rank = 0;
    for (const TeamData& t : teams) {
        engine::GameObject* row =
            TeamUi::MakeRow(objTeam.get(), (global ? _targetGlobal : _targetCountry).get(), "Team" + std::to_string(t.id));
        // A row without the component is skipped before the rank is counted, so the teams shown
        // are numbered 1, 2, 3 without gaps, and only usable rows enter the list that ClearList
        // later destroys.
        auto* item = row ? row->GetComponent<ItemTeamAbout>() : nullptr;
        if (!item) continue;
        item->ShowItemTeam(++rank, t);
        list.emplace_back(item);
    }
    // Exactly one of the two panels is left on, the one just filled.
    if (panelGlobal) panelGlobal->SetActive(global);
    if (panelCountry) panelCountry->SetActive(!global);
    TeamUi::ShowEmptyLine((global ? _targetGlobal : _targetCountry).get());
    if (UISocialHandle* hub = UISocialHandle::instance.get()) {
        // The list has arrived, so the hub's spinner goes before the hub is switched to the
        // matching page.
        if (hub->obLoading) engine::Destroy(hub->obLoading->gameObject());
        if (global) hub->OpenUITopTeams();
        else hub->OpenUITopPlayers();
    }
}

// The hub's spinner while a list is on its way; the list's arrival removes it, its timer else.
void RatingController::ShowLoading(bool global) {
    UISocialHandle* hub = UISocialHandle::instance.get();
    // A spinner already up is kept, so quick taps between the rankings do not stack a second one.
    if (!hub || hub->obLoading) return;
    hub->InitLoading(UISocialHandle::SpinnerSeconds, (global ? hub->ParentRating : hub->ParentTopPlayer).get());
}

void RatingController::ShowTopTeam() {
    TeamUi::Click();
    // Clears before the connection check, so an offline tap leaves both rankings empty.
    ClearList();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    ShowLoading(true);
    engine::Handle<RatingController> self(this);
    TeamService::TopGlobal([self](bool ok, const std::vector<TeamData>& teams) {
        if (ok && self) self->Fill(teams, true);
    });
}

void RatingController::ShowTeamCountry() {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    // Here the check comes first, so an offline tap keeps the rows already on screen.
    ClearList();
    ShowLoading(false);
    engine::Handle<RatingController> self(this);
    TeamService::TopCountry(GameSetting::COUNTRY_NAME, [self](bool ok, const std::vector<TeamData>& teams) {
        if (ok && self) self->Fill(teams, false);
    });
}
