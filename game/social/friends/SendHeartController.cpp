/*
 * Lists the friends' requests for lives held in GameSetting::LstInfoAsk as rows with check boxes
 * and answers the chosen ones with one request. A row doesn't keep its own choice: ticking it
 * writes to three static lists in GameSetting (friend ids, request ids and row objects), and the
 * send button works from those lists alone. RefreshData must run after the table is filled, since
 * it builds the rows from it. When the answer to a send arrives, the answered asks leave the
 * table, the lists and the screen together.
 */
#include "social/friends/SendHeartController.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/UISocialHandle.h"
#include "social/friends/FriendLives.h"
#include "social/friends/MyFriends.h"
#include "social/friends/SocialFriends.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(SocialItemSendLives);
REGISTER_COMPONENT(SendHeartController);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

namespace {

// Removes the first match only, which is enough for lists filled without duplicates; a value that
// isn't there leaves the list as it was.
template <class T>
void EraseOne(std::vector<T>& list, const T& value) {
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

}  // namespace

// ---- a row ----

void SocialItemSendLives::Awake() {
    engine::Transform* root = transform();
    imgAvatar = H(Find<engine::Image>(root, "Avatar"));
    txtUsername = H(Find<engine::Text>(root, "Name"));
    _checkItem = H(Find<engine::Toggle>(root, "Check"));
}

// The box starts unticked on every enable. Setting it without notify keeps OnDisSelect from
// running for a row the player never touched.
void SocialItemSendLives::OnEnable() {
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(false);
}

void SocialItemSendLives::Start() {
    TeamUi::BindToggle(_checkItem.get(), this, &SocialItemSendLives::OnSelectItem, &SocialItemSendLives::OnDisSelect);
}

void SocialItemSendLives::SetData(const std::string& fbId, const std::string& name, const std::string& requestId) {
    _fbID = fbId;
    _idRequest = requestId;
    // An ask carries only the friend's social id, so both game ids go in as 0 and the picture is
    // found by its address.
    ShowFriendAvatar(0, 0, FriendAvatar::PictureAddress(fbId), imgAvatar.get());
    TeamUi::SetText(txtUsername.get(), name);
}

// Runs from the row's own toggle and directly from SelectAll, so it has to tick the box itself. A
// notifying set here would call this handler again.
void SocialItemSendLives::OnSelectItem() {
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(true);
    // Skips empty and already listed values, so pressing select all after ticking a row by hand
    // adds nothing twice. A friend with two asks is listed once as a recipient, while both request
    // ids are kept.
    const auto addOnce = [](std::vector<std::string>& list, const std::string& v) {
        if (!v.empty() && std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    };
    addOnce(GameSetting::LstIDSendHeart, _fbID);
    addOnce(GameSetting::LstIDRequestSendHeart, _idRequest);
    const engine::Handle<engine::GameObject> me(gameObject());
    if (std::find(GameSetting::lstObjAsk.begin(), GameSetting::lstObjAsk.end(), me) == GameSetting::lstObjAsk.end())
        GameSetting::lstObjAsk.push_back(me);
}

void SocialItemSendLives::OnDisSelect() {
    if (_checkItem) _checkItem->SetIsOnWithoutNotify(false);
    if (!_fbID.empty()) {
        EraseOne(GameSetting::LstIDSendHeart, _fbID);
        EraseOne(GameSetting::LstIDRequestSendHeart, _idRequest);
    }
    // Handles are compared by the object they point to, so a fresh handle to this row finds the
    // one stored by OnSelectItem.
    EraseOne(GameSetting::lstObjAsk, engine::Handle<engine::GameObject>(gameObject()));
}

// ---- the screen ----

void SendHeartController::Awake() {
    engine::Transform* root = transform();
    btnSend = H(Find<engine::Button>(root, "BtnSend"));
    btnSelectAll = H(Find<engine::Toggle>(root, "SelectAll"));
    objItem = H(FindObject(root, "ItemSend"));
    objNoRequest = H(FindObject(root, "NoRequests"));
    _target = H(FindObject(root, "List/Content"));
    // The item is only the pattern that RefreshData copies, so it stays hidden itself.
    if (objItem) objItem->SetActive(false);
    TeamUi::Bind(Find<engine::Button>(root, "BtnClose"), this, &SendHeartController::Close);
}

// While enabled, the screen can be reached through Instance, which lets the friends tab refresh it
// when new asks arrive.
void SendHeartController::OnEnable() { TakeInstance(); }

void SendHeartController::OnDisable() {
    GiveUpInstance();
}

void SendHeartController::Start() {
    TeamUi::Bind(btnSend.get(), this, &SendHeartController::OnClickBtnSend);
    TeamUi::BindToggle(btnSelectAll.get(), this, &SendHeartController::SelectAll, &SendHeartController::UnSelectAll);
    RefreshData();
}

void SendHeartController::SelectAll() {
    TeamUi::Click();
    // Calls the rows' handlers directly rather than through their toggles, so rows that are
    // already ticked are passed through again without harm.
    for (auto& row : rows)
        if (row) row->OnSelectItem();
}

void SendHeartController::UnSelectAll() {
    TeamUi::Click();
    for (auto& row : rows)
        if (row) row->OnDisSelect();
}

void SendHeartController::RefreshData() {
    TeamUi::ClearRows(_target.get());
    // The handles go together with the row objects, or select all would still walk the old rows.
    rows.clear();
    // A table that was never set and an empty one look the same to the player: the notice shows
    // and both controls hide.
    const bool any = GameSetting::LstInfoAsk && !GameSetting::LstInfoAsk->empty();
    if (objNoRequest) objNoRequest->SetActive(!any);
    if (btnSend) btnSend->gameObject()->SetActive(any);
    if (btnSelectAll) btnSelectAll->gameObject()->SetActive(any);
    if (!any) return;
    for (const auto& [requestId, ask] : *GameSetting::LstInfoAsk) {
        engine::GameObject* go = TeamUi::MakeRow(objItem.get(), _target.get(), "Send" + requestId);
        SocialItemSendLives* row = go ? go->GetComponent<SocialItemSendLives>() : nullptr;
        // A copy without the row component is left out of rows, so select all never meets it.
        if (!row) continue;
        row->SetData(ask.id, ask.title, ask.requetID);
        rows.emplace_back(row);
    }
}

void SendHeartController::OnClickBtnSend() {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    if (GameSetting::LstIDSendHeart.empty()) return;
    // The answer may come after the screen has gone. The shared lists are still brought up to date
    // then, and only the steps that touch rows or the notice need self.
    engine::Handle<SendHeartController> self(this);
    FriendLives::SendRequest(FriendLives::SendLives, "Send for Lives!", GameSetting::LstIDSendHeart,
                             [self](const std::optional<std::vector<std::string>>& reached) {
                                 // Without an answer nothing is changed, so the choice stays and
                                 // the player can press send again.
                                 if (!reached) return;
                                 for (const std::string& id : *reached) EraseOne(GameSetting::LstIDSendHeart, id);
                                 // The asks answered are done with, whatever the network says to the delete.
                                 for (const std::string& request : GameSetting::LstIDRequestSendHeart) {
                                     engine::SocialPlatform::GraphDelete("/" + request, nullptr);
                                     if (GameSetting::LstInfoAsk) GameSetting::LstInfoAsk->erase(request);
                                 }
                                 GameSetting::LstIDRequestSendHeart.clear();
                                 for (auto& obj : GameSetting::lstObjAsk) {
                                     if (!obj) continue;
                                     // The row leaves rows before its object is destroyed, because
                                     // the match is made through the row's live object.
                                     if (self)
                                         std::erase_if(self->rows, [&](const auto& row) { return row && row->gameObject() == obj.get(); });
                                     engine::Destroy(obj.get());
                                 }
                                 GameSetting::lstObjAsk.clear();
                                 if (self && self->rows.empty() && self->objNoRequest) self->objNoRequest->SetActive(true);
                             });
}

// The hub owns opening and closing, so the screen doesn't hide itself; without a hub this does
// nothing.
void SendHeartController::Close() {
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->CloseUISendLives();
}
