/*
 * Lets the player pick friends and sends one request for lives to them. The rows are built once
 * from GameSetting::_lstInfoFriends, and their check boxes add ids to or remove them from
 * GameSetting::LstIDFriends, which is the state the rows and the screen share. The ask button
 * passes that list to FriendLives::SendRequest. The answer takes out the ids that were reached and
 * leaves the rest chosen.
 */
#include "social/friends/AskHeartController.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/UISocialHandle.h"
#include "social/friends/FriendLives.h"
#include "social/friends/SocialFriends.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(SocialItemAskLives);
REGISTER_COMPONENT(AskHeartController);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

// ---- a row ----

void SocialItemAskLives::Awake() {
    engine::Transform* root = transform();
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    txtUsername = H(Find<engine::Text>(root, "Name"));
    txtTeamName = H(Find<engine::Text>(root, "TeamName"));
    txtStars = H(Find<engine::Text>(root, "Stars"));
    _checkItem = H(Find<engine::Toggle>(root, "Check"));
    imgAvatarTeam = H(Find<ItemBadgeController>(root, "Badge"));
}

void SocialItemAskLives::OnEnable() {
    // Set without notifying, so clearing the box does not run OnDisSelect.
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(false);
}

void SocialItemAskLives::Start() {
    TeamUi::BindToggle(_checkItem.get(), this, &SocialItemAskLives::OnSelectItem, &SocialItemAskLives::OnDisSelect);
}

void SocialItemAskLives::SetData(int userIdAvatar, int /*rank*/, const std::string& fbId, int /*userId*/, int avatarId,
                                 const std::string& avatarUrl, int teamId, const std::string& fullName, int stars) {
    // This id goes into the request's recipient list; RefreshData passes the friend's username for
    // it.
    _fbID = fbId;
    ShowFriendAvatar(userIdAvatar, avatarId, avatarUrl, imgAvatar.get());
    ShowFriendTeam(teamId, imgAvatarTeam.get(), txtTeamName.get());
    TeamUi::SetText(txtUsername.get(), fullName);
    TeamUi::SetText(txtStars.get(), std::to_string(stars));
}

void SocialItemAskLives::OnSelectItem() {
    // SelectAll calls this directly, so the box has to be set here as well. Notifying would run
    // this same handler again through the toggle.
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(true);
    auto& ids = GameSetting::LstIDFriends;
    // Empty ids and ids already listed are left out, so SelectAll over rows already checked adds
    // no duplicates.
    if (!_fbID.empty() && std::find(ids.begin(), ids.end(), _fbID) == ids.end()) ids.push_back(_fbID);
}

void SocialItemAskLives::OnDisSelect() {
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(false);
    // Does nothing when the id is not in the list, so UnSelectAll can run over unchecked rows.
    std::erase(GameSetting::LstIDFriends, _fbID);
}

// ---- the screen ----

void AskHeartController::Awake() {
    engine::Transform* root = transform();
    btnAsk = H(Find<engine::Button>(root, "BtnAsk"));
    btnSelectAll = H(Find<engine::Toggle>(root, "SelectAll"));
    objFriends = H(FindObject(root, "ItemAsk"));
    objListNull = H(FindObject(root, "NoFriends"));
    _target = H(FindObject(root, "List/Content"));
    // The template row is hidden; RefreshData makes the visible rows from it.
    if (objFriends) objFriends->SetActive(false);
    TeamUi::Bind(Find<engine::Button>(root, "BtnClose"), this, &AskHeartController::Close);
}

void AskHeartController::OnEnable() { TakeInstance(); }

void AskHeartController::OnDisable() {
    GiveUpInstance();
}

void AskHeartController::Start() {
    TeamUi::Bind(btnAsk.get(), this, &AskHeartController::OnClickBtnAsk);
    TeamUi::BindToggle(btnSelectAll.get(), this, &AskHeartController::SelectAll, &AskHeartController::UnSelectAll);
    RefreshData();
}

// Runs at the start and again after a sent request. With no friends, the empty line replaces the
// ask button and the select-all box.
void AskHeartController::RefreshData() {
    const bool none = !GameSetting::_lstInfoFriends || GameSetting::_lstInfoFriends->empty();
    if (objListNull) objListNull->SetActive(none);
    if (btnAsk) btnAsk->gameObject()->SetActive(!none);
    if (btnSelectAll) btnSelectAll->gameObject()->SetActive(!none);
    // Rows are made only while _lstItemAsk is empty. Later calls just update the empty line and
    // the two controls, so changed friend data does not reach rows already built.
    if (none || !_lstItemAsk.empty()) return;
    int rank = 0;
    for (const auto& [username, f] : *GameSetting::_lstInfoFriends) {
        engine::GameObject* go = TeamUi::MakeRow(objFriends.get(), _target.get(), "Ask" + f.username);
        SocialItemAskLives* row = go ? go->GetComponent<SocialItemAskLives>() : nullptr;
        if (!row) continue;
        row->SetData(f.id, ++rank, f.username, f.id, f.avatar_id, f.avatar_url, f.team_id, f.name, f.star);
        _lstItemAsk.emplace_back(row);
    }
}

void AskHeartController::SelectAll() {
    TeamUi::Click();
    for (auto& row : _lstItemAsk)
        if (row) row->OnSelectItem();
}

void AskHeartController::UnSelectAll() {
    TeamUi::Click();
    for (auto& row : _lstItemAsk)
        if (row) row->OnDisSelect();
}

void AskHeartController::OnClickBtnAsk() {
    TeamUi::Click();
    // Tested before the connection, so tapping with nobody chosen brings no offline notice.
    if (GameSetting::LstIDFriends.empty()) return;
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    // The screen can be closed while the request is open, so the callback checks this handle
    // before it refreshes.
    engine::Handle<AskHeartController> self(this);
    FriendLives::SendRequest(FriendLives::AskLives, "Ask for Lives!", GameSetting::LstIDFriends,
                             [self](const std::optional<std::vector<std::string>>& reached) {
                                 // No list means the request failed or was cancelled; the choice
                                 // stays as it was.
                                 if (!reached) return;
                                 // With A, B and C chosen and A and C reached, B remains. This
                                 // needs no screen, as the list belongs to GameSetting.
                                 for (const std::string& id : *reached) std::erase(GameSetting::LstIDFriends, id);
                                 if (self) self->RefreshData();
                             });
}

void AskHeartController::Close() {
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->CloseUIAskLives();
}
