/*
 * Drives the social hub: which tabs a player sees, which panel or full screen is in front, and how
 * the team badge is drawn. OnEnable reads the stored team id into teamJoined, and StateUI turns
 * that flag into visible buttons and a starting tab. From then on idUI holds the selected tab, and
 * UpdateUI moves the selection. The open and close methods mostly swap the main panel with one
 * other screen. Team changes from elsewhere come in through static hooks that look up the current
 * hub, and RequestMyTeam fetches the team before showing its page. Two small behaviours at the end
 * handle the top bar and the gem notice.
 */
#include "social/UISocialHandle.h"

#include "map/LoadingDecorations.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/DeviceTypeChecker.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "social/SocialDataManager.h"
#include "social/team/DesignBadgeController.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"

REGISTER_COMPONENT(UISocialHandle);
REGISTER_COMPONENT(SocialMain);
REGISTER_COMPONENT(WarningBuyGem);

namespace {

void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Clears the button before adding the action, so wiring it twice still gives one call per click.
// Listeners added elsewhere before this are lost as well. A null button is ignored.
template <class F>
void OnClick(engine::Button* button, F action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(action);
}

// Besides answering the question, this brings up the map's no-internet UI when the answer is
// false, so callers just return.
bool Online() {
    if (GameConstan::HasInternet()) return true;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

}  // namespace

void UISocialHandle::Awake() {
    auto go = [this](const char* path) { return engine::Handle<engine::GameObject>(RequireChild(path)); };
    imgBlack = go("ImgBlack");
    ParentTablet = go("ParentTablet");
    uiMain = go("ParentTablet/UIMain");
    for (int i = 0; i < Tabs; ++i) {
        const std::string n = std::to_string(i);
        btnMenu[i] = engine::Handle<engine::Button>(Require<engine::Button>("ParentTablet/UIMain/Menu/Slot" + n + "/Btn" + n));
        txtBtnMenu[i] = engine::Handle<TextStyle>(Require<TextStyle>("ParentTablet/UIMain/Menu/Slot" + n + "/Btn" + n + "/Label"));
        objTab[i] = go(("ParentTablet/UIMain/Tab" + n).c_str());
    }
    // These six are the same objects that carry the tab buttons in btnMenu, so hiding objCreate
    // hides the button of tab 0, not its panel.
    objCreate = go("ParentTablet/UIMain/Menu/Slot0/Btn0");
    objChat = go("ParentTablet/UIMain/Menu/Slot1/Btn1");
    objJoin = go("ParentTablet/UIMain/Menu/Slot2/Btn2");
    objMyTeam = go("ParentTablet/UIMain/Menu/Slot3/Btn3");
    objRatings = go("ParentTablet/UIMain/Menu/Slot4/Btn4");
    objFriends = go("ParentTablet/UIMain/Menu/Slot5/Btn5");
    objWarning = go("ParentTablet/Warning");
    uiFindTeam = go("ParentTablet/UIFindTeam");
    uiAboutTeam = go("ParentTablet/UIAboutTeam");
    objAboutMyteam = go("ParentTablet/AboutMyTeam");
    objEditTeam = go("ParentTablet/EditTeam");
    uiTeamBadge = go("ParentTablet/TeamBadge");
    uiSendLives = go("ParentTablet/SendLives");
    uiAskLives = go("ParentTablet/AskLives");
    uiAccept = go("ParentTablet/AcceptLives");
    uiAskBoosts = go("ParentTablet/UIMain/Tab1/Chat/TabChat/AskBoosts");
    uiTopTeams = go("ParentTablet/UIMain/Tab4/TopTeams");
    uiTopPlayers = go("ParentTablet/UIMain/Tab4/TopPlayers");
    btnTopTeams = engine::Handle<engine::Button>(Require<engine::Button>("ParentTablet/UIMain/Tab4/BtnTopTeams"));
    btnTopPlayers = engine::Handle<engine::Button>(Require<engine::Button>("ParentTablet/UIMain/Tab4/BtnTopPlayers"));
    txtTopTeams = engine::Handle<TextStyle>(Require<TextStyle>("ParentTablet/UIMain/Tab4/BtnTopTeams/Label"));
    txtTopPlayers = engine::Handle<TextStyle>(Require<TextStyle>("ParentTablet/UIMain/Tab4/BtnTopPlayers/Label"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("ParentTablet/BtnClose"));
    _avataTeam = go("ParentTablet/UIMain/Header/AvataTeam");
    // The badge view sits on the same object as _avataTeam, so showing or hiding that object
    // covers the badge too.
    imgAvatar = engine::Handle<ItemBadgeController>(Require<ItemBadgeController>("ParentTablet/UIMain/Header/AvataTeam"));
    objAvatarDefault = go("ParentTablet/UIMain/Header/AvatarDefault");
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("ParentTablet/UIMain/Header/TxtName"));
    txtTeamName = engine::Handle<engine::Text>(Require<engine::Text>("ParentTablet/UIMain/Header/TxtTeamName"));
    spinnerTemplate = go("Spinner");
    // The template is hidden so that only the copies made by InitLoading are seen.
    if (spinnerTemplate) spinnerTemplate->SetActive(false);
    auto place = [this](const char* path) {
        engine::GameObject* o = RequireChild(path);
        return engine::Handle<engine::Transform>(o ? o->transform() : nullptr);
    };
    ParentMail = place("ParentTablet/UIMain/Tab1/Chat/TabMail");
    ParentMyTeam = place("ParentTablet/UIMain/Tab3");
    ParentRating = place("ParentTablet/UIMain/Tab4/TopTeams");
    ParentTopTeam = place("ParentTablet/UIMain/Tab4/TopTeams");
    ParentTopPlayer = place("ParentTablet/UIMain/Tab4/TopPlayers");
}

// The hooks capture nothing and look up the hub when they fire, so they may outlive it and then do
// nothing. Installing them again on a later enable replaces the earlier ones instead of adding to
// them.
void UISocialHandle::InstallTeamHooks() {
    // The data owner's reload of the team found the player a member.
    SocialDataManager::onHubTeamJoined = [] {
        UISocialHandle* hub = instance.get();
        if (!hub) return;
        // While isEditTeam is set, the reload skips the redraw, because StateUI would jump back to
        // the starting tab. The flag is cleared below, so it holds back one reload and the next
        // one redraws as usual.
        if (!hub->isEditTeam) {
            hub->teamJoined = true;
            hub->StateUI();
        }
        if (AboutTeam::Instance) hub->CloseUIAboutTeam();
        hub->isEditTeam = false;
    };
    // A create, join or leave went through and the team was reloaded.
    TeamEvents::onMembershipChanged = [] {
        UISocialHandle* hub = instance.get();
        if (!hub) return;
        // The stored team id decides, with 0 meaning no team, so the same hook serves joining and
        // leaving.
        hub->teamJoined = DataLoginUtils::SyncTeamId() != 0;
        hub->StateUI();
        DataManager* data = DataManager::GetInstance();
        // Has to follow StateUI, which sets the two header pictures from teamJoined alone; a
        // stored badge id of 1 or more then wins.
        if (data && data->m_DataSocial().avatarTeamId() >= 1) {
            SetShown(hub->_avataTeam, true);
            SetShown(hub->objAvatarDefault, false);
            hub->SetAvata(data->m_DataSocial().teamName(), data->m_DataSocial().avatarTeamId());
        }
    };
}

void UISocialHandle::OnEnable() {
    if (bindingFailed()) return;
    GameSetting::setAlphaBlack(imgBlack.get(), 1.f);
    // Must be set before StateUI, which chooses the tabs from it.
    teamJoined = DataLoginUtils::SyncTeamId() != 0;
    TakeInstance();
    InstallTeamHooks();
    StateUI();
    // A stored badge shows even in the no-team layout (a pending join keeps it).
    DataManager* data = DataManager::GetInstance();
    const int badge = data ? data->m_DataSocial().avatarTeamId() : 0;
    // Corrects what StateUI just showed: a member without a stored badge gets the default picture,
    // and a player without a team but with a badge sees that badge.
    if (badge < 1) {
        SetShown(objAvatarDefault, true);
        SetShown(_avataTeam, false);
    } else {
        SetShown(_avataTeam, true);
        SetShown(objAvatarDefault, false);
        SetAvata(data->m_DataSocial().teamName(), badge);
    }
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
}

void UISocialHandle::Start() {
    if (bindingFailed()) return;
    if (!DeviceTypeChecker::GetDeviceType()) ParentTablet->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
    engine::Handle<UISocialHandle> self(this);
    // The index is captured by value, so each button keeps its own tab number. Tab 0 is reset
    // before it is shown, which means a half-filled creation form does not survive a tap on its
    // button.
    for (int i = 0; i < Tabs; ++i)
        OnClick(btnMenu[i].get(), [self, i] {
            if (!self) return;
            if (i == 0) self->ResetCreateTeam();
            self->OnClickMenuButton(i);
        });
    OnClick(btnClose.get(), [self] { if (self) self->OnClickCloseButton(); });
    OnClick(btnTopTeams.get(), [self] { if (self) self->OpenUITopTeams(); });
    OnClick(btnTopPlayers.get(), [self] { if (self) self->OpenUITopPlayers(); });
    // The friends tab is offered to a player who is already signed in even when the login setting
    // is 0.
    SetShown(objFriends, engine::SocialPlatform::IsLoggedIn() || GameSetting::OpenLoginFb != 0);
}

void UISocialHandle::OnDestroy() {
    GiveUpInstance();
    PopupBase::OnDestroy();
}

void UISocialHandle::ResetCreateTeam() {
    if (!objTab[0]) return;
    if (CreateTeam* create = objTab[0]->GetComponentInChildren<CreateTeam>(true)) create->ResetUI();
}

// Rebuilds the hub from teamJoined and drops the current selection. A member starts on tab 1 with
// the chat and own-team buttons; a player without a team starts on tab 0 with the creation and
// search buttons. The rankings and friends buttons keep their visibility.
void UISocialHandle::StateUI() {
    if (bindingFailed()) return;
    idUI = teamJoined ? 1 : 0;
    SetShown(objCreate, !teamJoined);
    SetShown(objJoin, !teamJoined);
    SetShown(objChat, teamJoined);
    SetShown(objMyTeam, teamJoined);
    SetShown(objAvatarDefault, !teamJoined);
    SetShown(_avataTeam, teamJoined);
    if (!teamJoined) {
        txtTeamName->gameObject()->SetActive(false);
        ResetCreateTeam();
    }
    // Walks through every tab, so no earlier selection is left behind whatever idUI was before.
    for (int i = 0; i < Tabs; ++i) {
        SetStatusBtnMenu(i, i == idUI);
        SetShown(objTab[i], i == idUI);
    }
}

void UISocialHandle::OnClickMenuButton(int id) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    UpdateUI(id);
}

// Moves the selection to tab id, which must lie in 0 to 5 because it is kept in idUI and used as
// an index on the next switch. Going from 1 to 4 hides the other panels, restores button 1, then
// lights button 4 and shows its panel.
void UISocialHandle::UpdateUI(int id) {
    SetShown(uiMain, true);
    for (int i = 0; i < Tabs; ++i) {
        if (i == id) {
            // The old tab is switched off before the new one is switched on. When id equals idUI
            // both steps hit the same tab, and the reverse order would leave it hidden.
            SetStatusBtnMenu(idUI, false);
            SetShown(objTab[idUI], false);
            SetStatusBtnMenu(id, true);
            SetShown(objTab[id], true);
        } else {
            SetShown(objTab[i], false);
        }
    }
    idUI = id;
}

// Sets one tab button to its selected or normal look. Positions are absolute, so repeated calls do
// not make the button drift. An index out of range or an unbound button is ignored.
void UISocialHandle::SetStatusBtnMenu(int id, bool active) {
    if (id < 0 || id >= Tabs || !btnMenu[id]) return;
    engine::Image* image = btnMenu[id]->gameObject()->GetComponent<engine::Image>();
    if (image) image->SetSprite(active ? sprSelect : sprDeselect);
    btnMenu[id]->transform()->SetLocalPosition(active ? engine::Vec3{11, -1, 0} : engine::Vec3{0, 0, 0});
    if (TextStyle* label = txtBtnMenu[id].get()) {
        if (active) label->ChangeStyleText(TYPE_TEXT::ContentNumber);
        else label->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
    }
    // Comes after the sprite change because the native size is taken from the sprite now in place.
    if (image) image->SetNativeSize();
}

void UISocialHandle::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    // Brings back the navigation that OnEnable hid, under the same condition that a map exists.
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    engine::Destroy(gameObject());
}

void UISocialHandle::SetAvata(const std::string& teamName, int idAvatar) {
    // An id below 1 means no badge: the badge object is hidden and the name text stays as it was.
    if (idAvatar < 1) {
        SetShown(_avataTeam, false);
        return;
    }
    txtName->SetText(teamName);
    ConvertAvatarTeam(idAvatar, imgAvatar.get());
}

// Splits a badge id into its parts, remembers them and draws them. If decoding fails, the
// remembered parts and the view stay unchanged. A null view is allowed and just updates the
// remembered parts.
void UISocialHandle::ConvertAvatarTeam(int idAvatar, ItemBadgeController* view) {
    TeamBadge parts;
    if (!TeamBadge::Decode(idAvatar, parts, indexIconColor)) return;
    indexBG = parts.bg;
    indexIcon = parts.icon;
    indexBorderColor = parts.border;
    indexCoreColor = parts.core;
    if (view) view->SetUiBadge(parts.bg, parts.icon, parts.border, parts.core, parts.iconColor);
}

// With a hub open the call also overwrites the hub's remembered badge parts. Without one, decoding
// starts from icon colour 0 and nothing is kept.
void UISocialHandle::DrawBadge(int idAvatar, ItemBadgeController* view) {
    if (UISocialHandle* hub = instance.get()) return hub->ConvertAvatarTeam(idAvatar, view);
    TeamBadge parts;
    int noIconColour = 0;
    if (view && TeamBadge::Decode(idAvatar, parts, noIconColour))
        view->SetUiBadge(parts.bg, parts.icon, parts.border, parts.core, parts.iconColor);
}

// Does nothing for a player without a team.
void UISocialHandle::ShowAboutTeam() {
    if (teamJoined) RequestMyTeam();
}

// Fetches the player's team and opens its page when the reply arrives. The checks run before the
// spinner appears, so a missing team or connection leaves none on screen.
void UISocialHandle::RequestMyTeam() {
    const int teamId = DataLoginUtils::SyncTeamId();
    if (teamId == 0) return;
    if (!Online()) return;
    // A spinner still running from an earlier request is reused rather than stacked.
    if (!obLoading) InitLoading(SpinnerSeconds, ParentMyTeam.get());
    APITeamGetInfo request;
    request.AddField("team_id", std::to_string(teamId));
    engine::Handle<UISocialHandle> self(this);
    APIServerManager::SendPostAPI(
        request,
        [self](const APIResultBase& result) {
            // The reply may come after the hub is gone, so the handle is tested before anything
            // else. An unsuccessful result opens no page.
            if (!self || !result.IsSucessRequest()) return;
            // The reply arrives as the base type, so its real type and the presence of team data
            // are both checked. If either is missing, the page opens with the teamDatas already
            // held.
            if (const auto* info = dynamic_cast<const APITeamGetInfoResult*>(&result); info && info->teamDatas)
                self->teamDatas = *info->teamDatas;
            NormalClick();
            if (AboutTeam* screen = AboutTeam::Open()) screen->ShowAboutMyTeam(self->teamDatas);
            self->OpenUIAboutMyteam();
            // obLoading refers to a component, so its game object is what has to be destroyed to
            // remove the spinner.
            if (self->obLoading) engine::Destroy(self->obLoading->gameObject());
        },
        [](long code, const std::string& error) {
            engine::Log::Warning("UISocialHandle: fail team_get_info (" + std::to_string(code) + ") " + error);
        });
}

void UISocialHandle::InitLoading(float timeDestroy, engine::Transform* parent) {
    if (!spinnerTemplate || !parent) return;
    engine::GameObject* spinner = engine::Instantiate(spinnerTemplate.get(), parent, false);
    if (!spinner) return;
    // The copy is made from a hidden template and has to be activated itself.
    spinner->SetActive(true);
    LoadSocial* load = spinner->GetComponent<LoadSocial>();
    // A copy without LoadSocial could neither be given its time nor be tracked in obLoading, so it
    // is removed at once.
    if (!load) {
        engine::Destroy(spinner);
        return;
    }
    obLoading = engine::Handle<LoadSocial>(load);
    load->SefDestroyLoad(timeDestroy);
}

// Selects the team ranking: its button turns green with the highlighted label, the other turns
// red, and the two lists swap. OpenUITopPlayers is the mirror image, so a change to one belongs in
// the other.
void UISocialHandle::OpenUITopTeams() {
    if (auto* image = btnTopTeams->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtnGreen);
    txtTopTeams->ChangeStyleText(TYPE_TEXT::ContentNumber);
    if (auto* image = btnTopPlayers->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtnRed);
    txtTopPlayers->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
    SetShown(uiTopPlayers, false);
    SetShown(uiTopTeams, true);
}

void UISocialHandle::OpenUITopPlayers() {
    if (auto* image = btnTopPlayers->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtnGreen);
    txtTopPlayers->ChangeStyleText(TYPE_TEXT::ContentNumber);
    if (auto* image = btnTopTeams->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtnRed);
    txtTopTeams->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
    SetShown(uiTopTeams, false);
    SetShown(uiTopPlayers, true);
}

void UISocialHandle::ShowMain(bool show) { SetShown(uiMain, show); }

// Creates a fresh designer from the template instead of showing the template itself. Both checks
// come before ShowMain(false), so a tap that opens nothing leaves the main panel in view.
void UISocialHandle::OpenUITeamBadge() {
    // One designer at a time: a second tap on a change-badge button finds it open.
    if (DesignBadgeController::instance) return;
    if (!uiTeamBadge) {
        engine::Log::Warning("UISocialHandle: no badge designer template; the badge stays as it is");
        return;
    }
    ShowMain(false);
    engine::Transform* under = ParentTablet ? ParentTablet->transform() : transform();
    engine::GameObject* designer = engine::Instantiate(uiTeamBadge.get(), under, false);
    if (designer) designer->SetActive(true);
}
void UISocialHandle::CloseUITeamBadge() {
    // The editor stands in for the main panel until it closes itself.
    if (EditTeamInfo::Instance) return;
    ShowMain(true);
    SetShown(objCreate, true);
}
void UISocialHandle::OpenUIAboutMyteam() {
    ShowMain(false);
    SetShown(objAboutMyteam, true);
}
// The own-team button is shown again together with the main panel, so the player can return to the
// page just closed.
void UISocialHandle::CloseUIAboutMyteam() {
    ShowMain(true);
    SetShown(objMyTeam, true);
    SetShown(objAboutMyteam, false);
}
void UISocialHandle::OpenUIEditTeam() {
    ShowMain(false);
    SetShown(objEditTeam, true);
}
void UISocialHandle::CloseUIEditTeam() {
    ShowMain(true);
    SetShown(objMyTeam, true);
    SetShown(objEditTeam, false);
}
// The notice lies beside the main panel in the hierarchy and is shown without hiding it.
void UISocialHandle::OpenUIWarning() { SetShown(objWarning, true); }
void UISocialHandle::OpenUIFindTeam() {
    NormalClick();
    ShowMain(false);
    SetShown(uiFindTeam, true);
}
void UISocialHandle::CloseUIFindTeam() {
    NormalClick();
    ShowMain(true);
    SetShown(uiFindTeam, false);
}
void UISocialHandle::OpenUIAboutTeam() {
    ShowMain(false);
    SetShown(uiAboutTeam, true);
}
void UISocialHandle::CloseUIAboutTeam() {
    // The team page can be opened from the search screen. If that screen is still active, the main
    // panel stays hidden and closing leads back to the search results; otherwise it leads to the
    // main panel.
    if (!uiFindTeam || !uiFindTeam->activeSelf()) ShowMain(true);
    SetShown(uiAboutTeam, false);
}
void UISocialHandle::OpenUIAskLives() {
    NormalClick();
    // The click sounds even when offline, but the main panel is hidden only once the connection
    // check has passed.
    if (!Online()) return;
    ShowMain(false);
    SetShown(uiAskLives, true);
}
// Unlike the ask screen, this one and the accept screen open without a click sound or a connection
// check.
void UISocialHandle::OpenUISendLives() {
    ShowMain(false);
    SetShown(uiSendLives, true);
}
void UISocialHandle::OpenUIAccept() {
    ShowMain(false);
    SetShown(uiAccept, true);
}
void UISocialHandle::CloseUIAskLives() {
    NormalClick();
    ShowMain(true);
    SetShown(uiAskLives, false);
}
void UISocialHandle::CloseUISendLives() {
    NormalClick();
    ShowMain(true);
    SetShown(uiSendLives, false);
}
void UISocialHandle::CloseUIAccept() {
    NormalClick();
    ShowMain(true);
    SetShown(uiAccept, false);
}
// This panel is a child of the chat tab, so the main panel has to stay visible; hiding it would
// hide the panel too.
void UISocialHandle::OpenUIAskBoosts() { SetShown(uiAskBoosts, true); }
void UISocialHandle::CloseUIAskBoosts() { SetShown(uiAskBoosts, false); }

// Reuses a top bar that already exists. Otherwise one is created with the same flags, but only
// while a map is present.
void SocialMain::OnEnable() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(false, true, false, true);
    else if (UIMapHandle::Instance())
        if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, true);
}

// Runs as well when a full screen takes the place of the main panel, so the bar goes away then and
// returns with the panel.
void SocialMain::OnDisable() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(false);
}

// Either button may be absent: a missing child is skipped here, and OnClick ignores a child
// without a Button.
void WarningBuyGem::Start() {
    engine::Handle<WarningBuyGem> self(this);
    if (engine::Transform* close = transform()->Find("BtnClose"))
        OnClick(close->gameObject()->GetComponent<engine::Button>(), [self] { if (self) self->Close(); });
    if (engine::Transform* ok = transform()->Find("BtnOK"))
        OnClick(ok->gameObject()->GetComponent<engine::Button>(), [self] { if (self) self->ClickOK(); });
}

void WarningBuyGem::Close() {
    NormalClick();
    // The notice is hidden, not destroyed, so it can be shown again with its listeners intact.
    gameObject()->SetActive(false);
}

void WarningBuyGem::ClickOK() {
    NormalClick();
    // Passes on the shortfall, not the full price: with a cost of 100 and 30 gems held, the shop
    // is given 70. The notice itself stays open.
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(GameSetting::_gemCreateTeam - GameConstan::GetGem());
}
