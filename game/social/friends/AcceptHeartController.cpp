/*
 * Lists the gifts waiting in GameSetting::LstInfoSend and turns them into hearts through
 * FriendLives::AcceptGift. Enabling the screen rebuilds the rows from that table, and a row's
 * button or the accept-all button starts the delete of a request. The answer comes back through a
 * callback, which calls RemoveGift to take the gift out of the table and off the screen. Rows and
 * screen may be gone by then, so the callbacks hold handles and copied ids instead of bare
 * pointers.
 */
#include "social/friends/AcceptHeartController.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "effects/TipText.h"
#include "social/UISocialHandle.h"
#include "social/friends/MyFriends.h"
#include "social/friends/SocialFriends.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(ItemsRequet);
REGISTER_COMPONENT(AcceptHeartController);

using TeamUi::Find;
using TeamUi::FindObject;
using TeamUi::H;

// ---- a gift row ----

void ItemsRequet::Awake() {
    engine::Transform* root = transform();
    Avata = H(Find<engine::Image>(root, "Avatar"));
    txtButton = H(Find<engine::Text>(root, "BtnAccept/Label"));
    txtName = H(Find<engine::Text>(root, "Name"));
    objHeart = H(FindObject(root, "Heart"));
    TeamUi::Bind(Find<engine::Button>(root, "BtnAccept"), this, &ItemsRequet::GetRequets);
}

// Needs ID from ShowInfo; without one the row keeps the picture it has. A sprite already in
// _lstAvataFriends is used before any address is looked up.
void ItemsRequet::Start() {
    if (ID.empty()) return;
    if (auto cached = GameSetting::_lstAvataFriends.find(ID); cached != GameSetting::_lstAvataFriends.end()) {
        if (Avata) Avata->SetSprite(cached->second);
        return;
    }
    ShowFriendAvatar(0, 0, FriendAvatar::PictureAddress(ID), Avata.get());
}

void ItemsRequet::ShowInfo(const std::string& id, const std::string& btnName, const std::string& title,
                           const std::string& /*message*/, const std::string& idRequets, TypeRequest type) {
    ID = id;
    _typeRequest = type;
    TeamUi::SetText(txtButton.get(), btnName);
    TeamUi::SetText(txtName.get(), title);
    IDRequet = idRequets;
    // A gift row shows its heart and is recorded in lstObjSend, from which RemoveGift takes it out
    // again. An ASK row gets neither.
    if (type == TypeRequest::SEND) {
        if (objHeart) objHeart->SetActive(true);
        GameSetting::lstObjSend.emplace_back(gameObject());
    }
}

// Accepts this one gift. The refusals come first: offline, an ASK row, a request still under way,
// then full hearts.
void ItemsRequet::GetRequets() {
    TeamUi::Click();
    if (!GameConstan::HasInternet()) return TeamUi::NoInternet();
    if (_typeRequest == TypeRequest::ASK || accepting_) return;
    if (FriendLives::HeartsHeld() >= FriendLives::MaxHearts()) {
        TipText::Create(nullptr, TipDirection::Up, "your_heart_is_full");
        return;
    }
    // Set before the call, so that a callback run inside AcceptGift can still clear it.
    accepting_ = true;
    engine::Handle<ItemsRequet> self(this);
    // A copy, because the row that owns IDRequet can be destroyed before the answer comes.
    const std::string request = IDRequet;
    FriendLives::AcceptGift(request, [self, request](bool deleted) {
        // Cleared on failure too, so the gift can be tried again. It must come before RemoveGift,
        // which destroys this row.
        if (self) self->accepting_ = false;
        if (!deleted) return;
        // The screen is looked up when the answer arrives, not at the tap. With no screen the gift
        // still leaves the table, so the next showing does not list it.
        if (AcceptHeartController* screen = AcceptHeartController::Instance.get()) screen->RemoveGift(request);
        else if (GameSetting::LstInfoSend) GameSetting::LstInfoSend->erase(request);
    });
}

// ---- the screen ----

void AcceptHeartController::Awake() {
    engine::Transform* root = transform();
    LstInboxItems = H(FindObject(root, "List/Content"));
    ObjInboxItems = H(FindObject(root, "ItemGift"));
    objAcceptNull = H(FindObject(root, "NoGifts"));
    // The template stays hidden; the rows are made from it.
    if (ObjInboxItems) ObjInboxItems->SetActive(false);
    TeamUi::Bind(Find<engine::Button>(root, "BtnAcceptAll"), this, &AcceptHeartController::AcceptAll);
    TeamUi::Bind(Find<engine::Button>(root, "BtnClose"), this, &AcceptHeartController::Close);
}

void AcceptHeartController::OnEnable() {
    TakeInstance();
    // Old rows go first, as ShowInbox makes a new one for every gift in the table.
    TeamUi::ClearRows(LstInboxItems.get());
    const bool none = !GameSetting::LstInfoSend || GameSetting::LstInfoSend->empty();
    if (objAcceptNull) objAcceptNull->SetActive(none);
    if (!none) ShowInbox();
}

void AcceptHeartController::OnDisable() {
    GiveUpInstance();
}

// Reads LstInfoSend without a null check, so the caller must have made sure that it exists, as
// OnEnable does.
void AcceptHeartController::ShowInbox() {
    // Emptied before the loop, because ShowInfo adds the new rows' objects to it.
    GameSetting::lstObjSend.clear();
    _countInbox = 0;
    listItemsRequet.clear();
    for (const auto& [requestId, gift] : *GameSetting::LstInfoSend) {
        CreateListInboxItems(gift.id, gift.btnName, gift.title, gift.message, gift.requetID, 0, TypeRequest::SEND);
        ++_countInbox;
    }
}

void AcceptHeartController::CreateListInboxItems(const std::string& id, const std::string& btnName, const std::string& title,
                                                 const std::string& message, const std::string& requetID, int /*index*/,
                                                 TypeRequest type) {
    engine::GameObject* go = TeamUi::MakeRow(ObjInboxItems.get(), LstInboxItems.get(), "Gift" + requetID);
    ItemsRequet* row = go ? go->GetComponent<ItemsRequet>() : nullptr;
    // Without a template, or without an ItemsRequet on the copy, the gift gets no row but stays in
    // the table.
    if (!row) return;
    row->_acceptHeart = engine::Handle<AcceptHeartController>(this);
    row->ShowInfo(id, btnName, title, message, requetID, type);
    listItemsRequet.emplace_back(row);
}

void AcceptHeartController::ShowFullHeart() { TipText::Create(nullptr, TipDirection::Up, "your_heart_is_full"); }

void AcceptHeartController::AcceptAll() {
    TeamUi::Click();
    if (!GameSetting::LstInfoSend || GameSetting::LstInfoSend->empty()) return;
    // With a maximum of 5 and 3 held, room is 2, so of four gifts the first two in the table are
    // requested. Held hearts above the maximum give a negative room and count as full.
    const int room = FriendLives::MaxHearts() - FriendLives::HeartsHeld();
    if (room <= 0) return ShowFullHeart();
    // Only as many gifts as there is room for: the others wait for a later accept.
    idsRequest.clear();
    for (const auto& [requestId, gift] : *GameSetting::LstInfoSend) {
        if (static_cast<int>(idsRequest.size()) >= room) break;
        // The ids are collected before any request goes out, because RemoveGift erases from the
        // table this loop walks.
        idsRequest.push_back(requestId);
    }
    engine::Handle<AcceptHeartController> self(this);
    for (const std::string& request : idsRequest)
        FriendLives::AcceptGift(request, [self, request](bool deleted) {
            // A failed delete leaves its gift in the table and on the screen; the other requests
            // are not affected.
            if (!deleted) return;
            if (self) self->RemoveGift(request);
            else if (GameSetting::LstInfoSend) GameSetting::LstInfoSend->erase(request);
        });
}

// The id serves both as the table key and as the row's IDRequet, so the two must match, as they do
// in the tables ReadRequests builds.
void AcceptHeartController::RemoveGift(const std::string& requestId) {
    if (GameSetting::LstInfoSend) GameSetting::LstInfoSend->erase(requestId);
    for (auto it = listItemsRequet.begin(); it != listItemsRequet.end();) {
        // Live rows of other gifts stay. Handles whose row is already gone fall through and are
        // dropped along the way.
        if (*it && (*it)->IDRequet != requestId) {
            ++it;
            continue;
        }
        if (*it) {
            // Done before Destroy, while the row can still name its game object.
            std::erase(GameSetting::lstObjSend, engine::Handle<engine::GameObject>((*it)->gameObject()));
            engine::Destroy((*it)->gameObject());
        }
        it = listItemsRequet.erase(it);
    }
    // The table was erased from above, so this test sees the state after the removal and shows the
    // empty line with the last gift.
    if (objAcceptNull && (!GameSetting::LstInfoSend || GameSetting::LstInfoSend->empty())) objAcceptNull->SetActive(true);
}

void AcceptHeartController::Close() {
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->CloseUIAccept();
}
