// Team creation and the team editor.
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBRewards.h"
#include "data/store/DataManager.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"
#include "social/team/TeamService.h"
#include "social/team/TeamUi.h"

using TeamUi::Bind;
using TeamUi::Find;
using TeamUi::H;
using TeamUi::TotalStars;

namespace {

void Enable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

// The stepper of required stars, from 1 up to the player's own stars.
void StepUp(int& level, engine::Button* next, engine::Button* prev) {
    // Changes the caller's level through the reference; the caller rewrites the label afterwards.
    TeamUi::Click();
    Enable(prev, true);
    const int total = TotalStars();
    if (level < total) {
        ++level;
        // Greys the button on the very tap that reaches the limit: with 40 stars, going from 39 to
        // 40 already disables it.
        if (level >= total) Enable(next, false);
    } else {
        // A level at or above the player's stars is left as it is, which can happen in the editor
        // when the team asks for more stars than the player has.
        Enable(next, false);
    }
}

void StepDown(int& level, engine::Button* next, engine::Button* prev) {
    TeamUi::Click();
    Enable(next, true);
    if (level < 2) {
        Enable(prev, false);
        return;
    }
    // Stepping from 2 to 1 disables the button at once; at 1 or below the branch above changes no
    // level.
    if (--level < 2) Enable(prev, false);
}

// Shared by the creation screen and the editor. It passes no badge along, because the designer
// finds the screens through their static instances.
void OpenDesigner() {
    TeamUi::Click();
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->OpenUITeamBadge();
    else engine::Log::Warning("CreateTeam: no social hub to open the badge designer over");
}

// The tip for a name that no team may carry, empty for a good one.
bool Offensive(const TeamSettings& s, engine::GameObject* anchor) {
    // Shows the tip itself, so a caller that gets true has only to stop.
    if (!TeamService::IsOffensive(s)) return false;
    TeamUi::Tip(anchor, "Social/TipText_name_team_invalid");
    return true;
}

}  // namespace

// ---- creation ----

void CreateTeam::Awake() {
    engine::Transform* root = transform();
    TakeInstance();
    _txtTeamName = H(Find<engine::InputField>(root, "Name"));
    _txtDes = H(Find<engine::InputField>(root, "Description"));
    btnNextType = H(Find<engine::Button>(root, "BtnNextType"));
    btnPrevType = H(Find<engine::Button>(root, "BtnPrevType"));
    btnNextLevel = H(Find<engine::Button>(root, "BtnNextStar"));
    btnPrevLevel = H(Find<engine::Button>(root, "BtnPrevStar"));
    btnCreate = H(Find<engine::Button>(root, "BtnCreate"));
    btnBadge = H(Find<engine::Button>(root, "BtnBadge"));
    imgBtnCreate = H(Find<engine::Image>(root, "BtnCreate"));
    txtTeamType = H(Find<engine::Text>(root, "Type"));
    txtLevelTeam = H(Find<engine::Text>(root, "Stars"));
    txtNumGem = H(Find<engine::Text>(root, "BtnCreate/Gems"));
    itemBadge = H(Find<ItemBadgeController>(root, "Badge"));
    Bind(btnNextType.get(), this, &CreateTeam::NextTeamType);
    Bind(btnPrevType.get(), this, &CreateTeam::PrevTeamType);
    Bind(btnNextLevel.get(), this, &CreateTeam::NextLevel);
    Bind(btnPrevLevel.get(), this, &CreateTeam::PrevLevel);
    Bind(btnCreate.get(), this, &CreateTeam::OnCreateTeam);
    Bind(btnBadge.get(), this, &CreateTeam::ChangeAvata);
    if (_txtTeamName) {
        // The listener holds a handle and tests it, so a text change that arrives after the screen
        // has gone is ignored.
        engine::Handle<CreateTeam> self(this);
        _txtTeamName->onValueChanged.AddListener([self](const std::string& t) { if (self) self->UpdateCreateButton(t); });
    }
    // Comes last because it writes into the fields and labels bound above.
    ResetUI();
}

void CreateTeam::OnEnable() {
    TakeInstance();
    // A price of 0 counts as not loaded, so the load is tried at each enabling until there is a
    // price. It comes before the label, which shows the price held at that moment.
    if (GameSetting::_gemCreateTeam == 0) ConnectDBRewards::LoadDataCreateTeam();
    TeamUi::SetText(txtNumGem.get(), std::to_string(GameSetting::_gemCreateTeam));
}

void CreateTeam::ResetUI() {
    // idAvata is static and outlives the screen, so it is set back here, or a new form could start
    // with the badge chosen earlier.
    idAvata = TeamBadge::DefaultId;
    UISocialHandle::DrawBadge(idAvata, itemBadge.get());
    for (auto* input : {_txtTeamName.get(), _txtDes.get()})
        if (input) input->SetText("");
    if (_txtTeamName) _txtTeamName->characterLimit = TeamService::NameLimit;
    _idTeamType = 0;
    _levelIndex = 1;
    // The form starts at 1, the lowest level, so there is nothing to step down to.
    Enable(btnPrevLevel.get(), false);
    TeamUi::SetText(txtLevelTeam.get(), "1");
    TeamUi::SetTerm(txtTeamType.get(), TeamUi::TypeKey(0));
    // Called directly with an empty name so that the button starts grey, whether or not clearing
    // the field fires its change event.
    UpdateCreateButton("");
}

void CreateTeam::UpdateCreateButton(const std::string& name) {
    // Three letters make the button look ready. This changes the look alone: the button still
    // takes taps, and OnCreateTeam checks the name for itself.
    const bool ready = TeamService::Letters(name) > 2;
    if (imgBtnCreate) imgBtnCreate->SetSprite(ready ? sprActive : sprDeActive);
    for (engine::Text* label : {txtNumGem.get(), Find<engine::Text>(transform(), "BtnCreate/Label")})
        if (auto* style = label ? label->gameObject()->GetComponent<TextStyle>() : nullptr)
            style->ChangeStyleText(ready ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonGrey);
}

// Called by the designer's OnOk with the chosen parts. It repaints the badge; the id sent to the
// service is idAvata, which the designer sets separately.
void CreateTeam::SetUiBadge(int bg, int icon, int border, int core, int iconColor) {
    if (itemBadge) itemBadge->SetUiBadge(bg, icon, border, core, iconColor);
}

void CreateTeam::ChangeAvata() { OpenDesigner(); }

void CreateTeam::NextTeamType() {
    TeamUi::Click();
    // Flips between 0 and 1; any other value goes to 0.
    _idTeamType = _idTeamType == 0 ? 1 : 0;
    TeamUi::SetTerm(txtTeamType.get(), TeamUi::TypeKey(_idTeamType));
}

void CreateTeam::NextLevel() {
    StepUp(_levelIndex, btnNextLevel.get(), btnPrevLevel.get());
    TeamUi::SetText(txtLevelTeam.get(), std::to_string(_levelIndex));
}

void CreateTeam::PrevLevel() {
    StepDown(_levelIndex, btnNextLevel.get(), btnPrevLevel.get());
    TeamUi::SetText(txtLevelTeam.get(), std::to_string(_levelIndex));
}

// Gathers the form and checks it in order: name length, level, wording, gems, connection. The
// first check that fails shows its own notice and ends the tap, and the typed text stays in the
// fields.
void CreateTeam::OnCreateTeam() {
    TeamUi::Click();
    TeamSettings s;
    s.name = _txtTeamName ? _txtTeamName->text() : std::string();
    s.description = _txtDes ? _txtDes->text() : std::string();
    s.avatarId = idAvata;
    s.type = _idTeamType;
    s.requireStar = _levelIndex;
    // The tips are attached to the button, or to the whole screen when there is no button.
    engine::GameObject* anchor = btnCreate ? btnCreate->gameObject() : gameObject();
    UIController* ui = UIController::Instance();
    if (TeamService::Letters(s.name) < TeamService::NameMinimum) {
        if (ui) ui->InitPopupError();
        return;
    }
    if (_levelIndex < 1) return TeamUi::Tip(anchor, "Social/TipText_requiment_level");
    if (Offensive(s, anchor)) return;
    if (GameConstan::GetGem() < GameSetting::_gemCreateTeam) {
        // The not-enough-gems notice leads to the small gem shop.
        if (ui) ui->InitShopAI(GameSetting::_gemCreateTeam - GameConstan::GetGem());
        return;
    }
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    // The outcome may arrive after the screen has closed, so the callback tests the handle before
    // it uses the button.
    engine::Handle<CreateTeam> self(this);
    TeamService::Create(s, [self](TeamService::Created outcome) {
        if (outcome == TeamService::Created::NameRefused) {
            TeamUi::Tip(self && self->btnCreate ? self->btnCreate->gameObject() : nullptr, "Social/TipText_name_team_invalid");
            return;
        }
        // Any outcome other than Done or NameRefused changes nothing here and leaves the form as
        // it is.
        if (outcome == TeamService::Created::Done) TeamEvents::MembershipChanged();
    });
}

// ---- the editor ----

void EditTeamInfo::Awake() {
    engine::Transform* root = transform();
    inputTeamName = H(Find<engine::InputField>(root, "Main/Name"));
    inputTeamDes = H(Find<engine::InputField>(root, "Main/Description"));
    imgAvatar = H(Find<ItemBadgeController>(root, "Main/Badge"));
    txtType = H(Find<engine::Text>(root, "Main/Type"));
    txtStar = H(Find<engine::Text>(root, "Main/Stars"));
    btnNextType = H(Find<engine::Button>(root, "Main/BtnNextType"));
    btnPrevType = H(Find<engine::Button>(root, "Main/BtnPrevType"));
    btnNextLevel = H(Find<engine::Button>(root, "Main/BtnNextStar"));
    btnPrevLevel = H(Find<engine::Button>(root, "Main/BtnPrevStar"));
    btnSave = H(Find<engine::Button>(root, "Main/BtnSave"));
    btnClose = H(Find<engine::Button>(root, "Main/BtnClose"));
    btnBadge = H(Find<engine::Button>(root, "Main/BtnBadge"));
    Bind(btnNextType.get(), this, &EditTeamInfo::NextTeamType);
    Bind(btnPrevType.get(), this, &EditTeamInfo::PrevTeamType);
    Bind(btnNextLevel.get(), this, &EditTeamInfo::NextLevel);
    Bind(btnPrevLevel.get(), this, &EditTeamInfo::PrevLevel);
    Bind(btnSave.get(), this, &EditTeamInfo::ClickEditTeam);
    Bind(btnClose.get(), this, &EditTeamInfo::Close);
    Bind(btnBadge.get(), this, &EditTeamInfo::ChangeAvata);
    // The steppers' values show from the start; the team's own replace them.
    TeamUi::SetText(txtStar.get(), std::to_string(_levelIndex));
    TeamUi::SetTerm(txtType.get(), TeamUi::TypeKey(_idTeamType));
}

void EditTeamInfo::OnEnable() {
    TakeInstance();
    // Set at each enabling, before the player can type; ClickEditTeam still checks the length on
    // saving.
    if (inputTeamName) inputTeamName->characterLimit = TeamService::NameLimit;
}

void EditTeamInfo::OnDestroy() {
    GiveUpInstance();
}

// Loads a team into the editor. The working copies of badge, level and type are what the buttons
// change, while _currentTeam keeps the id that ClickEditTeam sends with the edit.
void EditTeamInfo::ShowInfoTeam(const TeamData& team) {
    _currentTeam = team;
    _idAvatar = team.avatar_id;
    _levelIndex = team.require_star;
    _idTeamType = team.type;
    if (inputTeamName) inputTeamName->SetText(team.name);
    if (inputTeamDes) inputTeamDes->SetText(team.description);
    TeamUi::SetText(txtStar.get(), std::to_string(team.require_star));
    TeamUi::SetTerm(txtType.get(), TeamUi::TypeKey(team.type));
    UISocialHandle::DrawBadge(team.avatar_id, imgAvatar.get());
}

// Called by the designer's OnOk. The new badge is shown at once but reaches the service only
// through ClickEditTeam, so closing the editor first drops it.
void EditTeamInfo::SetIDAavata(int id) {
    _idAvatar = id;
    UISocialHandle::DrawBadge(id, imgAvatar.get());
}

void EditTeamInfo::ChangeAvata() { OpenDesigner(); }

void EditTeamInfo::NextTeamType() {
    TeamUi::Click();
    // Flips between 0 and 1, as on the creation screen, and is not sent until the team is saved.
    _idTeamType = _idTeamType == 0 ? 1 : 0;
    TeamUi::SetTerm(txtType.get(), TeamUi::TypeKey(_idTeamType));
}

void EditTeamInfo::NextLevel() {
    StepUp(_levelIndex, btnNextLevel.get(), btnPrevLevel.get());
    TeamUi::SetText(txtStar.get(), std::to_string(_levelIndex));
}

void EditTeamInfo::PrevLevel() {
    StepDown(_levelIndex, btnNextLevel.get(), btnPrevLevel.get());
    TeamUi::SetText(txtStar.get(), std::to_string(_levelIndex));
}

// Follows the order of OnCreateTeam without the gem check, as nothing is charged for here. An
// empty name gets a tip of its own, apart from the one for a name that is too short or too long.
void EditTeamInfo::ClickEditTeam() {
    TeamUi::Click();
    TeamSettings s;
    s.name = inputTeamName ? inputTeamName->text() : std::string();
    s.description = inputTeamDes ? inputTeamDes->text() : std::string();
    s.avatarId = _idAvatar;
    s.type = _idTeamType;
    s.requireStar = _levelIndex;
    engine::GameObject* anchor = btnSave ? btnSave->gameObject() : gameObject();
    const int letters = TeamService::Letters(s.name);
    if (letters == 0) return TeamUi::Tip(anchor, "Social/TipText_team_create_name_empty");
    if (letters < TeamService::NameMinimum || letters > TeamService::NameLimit)
        return TeamUi::Tip(anchor, "Social/TipText_team_create_name_invalid");
    if (_levelIndex < 1) return TeamUi::Tip(anchor, "Social/TipText_requiment_level");
    if (Offensive(s, anchor)) return;
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    engine::Handle<EditTeamInfo> self(this);
    TeamService::Edit(s, _currentTeam.id, [self](bool ok) {
        // After a failed edit the editor stays open with what the player typed, so the save can be
        // tried again.
        if (!ok) return;
        // Raised even if the editor has been closed meanwhile, since the team has changed all the
        // same; only the closing depends on the handle.
        TeamEvents::MembershipChanged();
        if (self) self->Close();
    });
}

// Runs for the close button and after a successful save, so the click sound is played in both
// cases. The hub is told before the object is destroyed.
void EditTeamInfo::Close() {
    TeamUi::Click();
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->CloseUIEditTeam();
    engine::Destroy(gameObject());
}
