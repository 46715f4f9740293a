/*
 * Draws the lines of the chat board from a MessageData and turns their buttons into requests to
 * the game server. Init copies the message into data and calls UpdateUi, which finds the children
 * by path and fills them. The helpers of MessageItemBase return null for a child the template
 * lacks, and that part is skipped. Start wires the buttons separately from the drawing, and a
 * press reads data as it is at that moment, so a reused item acts for the line it shows now. Help
 * with hearts and boosters goes out over GameSocketManager, while the answer to a join request
 * goes through APIServerManager.
 */
#include "social/ChatItems.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "core/util/GameUtils.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "engine/loop/Time.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "online/APIRequests.h"
#include "online/APIServerManager.h"
#include "social/ChatController.h"
#include "social/GameSocketManager.h"
#include "social/SocialResouces.h"

REGISTER_COMPONENT(ItemChat);
REGISTER_COMPONENT(ItemMsgSticker);
REGISTER_COMPONENT(ItemMsgHeart);
REGISTER_COMPONENT(ItemMsgBoost);
REGISTER_COMPONENT(ItemMsgJoinTeam);
REGISTER_COMPONENT(ItemMsgLeaveTeam);
REGISTER_COMPONENT(ItemMsgAcceptTeam);

namespace {

void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Old listeners are cleared first, so wiring the same button twice still gives one action per
// press. A missing child or one without a Button is passed over.
void Wire(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

std::string Count(int done, int full) { return std::to_string(done) + "/" + std::to_string(full); }

// Accepts null, so the result of Child can be passed straight in.
engine::SkeletonGraphic* SkeletonOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// The image is captured as a handle: if the item is destroyed before its sprite is delivered, the
// callback finds the handle empty and draws nothing.
void DrawAvatar(const MessageData& d, engine::Image* img, engine::GameObject* anim) {
    SocialResouces* pictures = SocialResouces::Instance();
    if (!pictures) return;
    pictures->GetMemberAvatar(d.user_id, d.avatar_id, d.avatar_url,
                              [img = engine::Handle<engine::Image>(img)](const SocialSprite& sprite) {
                                  if (img) sprite.ApplyTo(*img);
                              },
                              SkeletonOf(anim), img);
}

}  // namespace

bool MessageItemBase::IsExpiredMsg() {
    // The boundary counts as expired: with 1 second left the request is open, with exactly 0 it is
    // over.
    return (data.GetExpiredTime() - TimeUtils::StableServerTime()).TotalSeconds() <= 0;
}

// The path is relative to this item and may go deeper, as in "HelpProgress/Fill". The result is
// null when either the child or its component is missing, so callers test it or go through
// SetLabel.
engine::Text* MessageItemBase::Label(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Image* MessageItemBase::Picture(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

engine::GameObject* MessageItemBase::Child(const char* path) const {
    engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Refuses in turn a request that is full, the player's own, one the player has already helped
// with, and one that has expired. With full 3, accepted_number 2 and player 15, a helper list of
// "4" and "15" gives false; with "4" and "8" the expiry decides.
bool MessageItemBase::CanHelp(int full) {
    if (data.accepted_number >= full) return false;
    const int me = DataLoginUtils::SyncUserId();
    if (data.user_id == me) return false;
    const std::vector<std::string> helped = data.ParseAcceptedUsers();
    // The helpers' ids come as texts, so the player's id is turned into text for the comparison.
    if (std::find(helped.begin(), helped.end(), std::to_string(me)) != helped.end()) return false;
    return !IsExpiredMsg();
}

void ItemChat::UpdateUi() {
    SetLabel(Label("TxtMsg"), data.msg);
    SetLabel(Label("TxtName"), data.fullname);
    SetLabel(Label("TxtTime"), GameUtils::TimeAgo2(data.GetExpiredTimeRequest()));
    DrawAvatar(data, Picture("ImgAvatar"), Child("AnimAvar"));
    SocialResouces::GetMemberFrame(data.avatar_frame, Picture("ImgFrame"), SkeletonOf(Child("AnimFrame")));
}

void ItemChat::Update() {
    // Unscaled time keeps the label moving when the game's time is slowed or stopped. The label is
    // looked up and rewritten about once a second instead of every frame.
    sinceAgo_ += engine::Time::unscaledDeltaTime;
    if (sinceAgo_ < 1.f) return;
    sinceAgo_ = 0.f;
    SetLabel(Label("TxtTime"), GameUtils::TimeAgo2(data.GetExpiredTimeRequest()));
}

void ItemMsgSticker::UpdateUi() {
    SetLabel(Label("TxtName"), data.fullname);
    DrawAvatar(data, Picture("ImgAvatar"), Child("AnimAvar"));
    if (engine::Image* sticker = Picture("ImgSticker"))
        sticker->SetSprite(SocialResouces::GetStickerSprite(data.sticker_cate, data.sticker_id));
    SocialResouces::GetMemberFrame(data.avatar_frame, Picture("ImgFrame"), SkeletonOf(Child("AnimFrame")));
}

bool ItemMsgHeart::Configure(const engine::Json& props, std::string& error) {
    // An unknown key fails the whole configuration. A missing numberAccept is accepted and leaves
    // the default of 0.
    if (!engine::CheckKnownKeys(props, {"numberAccept"}, error)) return false;
    if (props.contains("numberAccept")) {
        if (!props["numberAccept"].is_number_integer()) {
            error = "ItemMsgHeart: numberAccept must be a whole number";
            return false;
        }
        numberAccept = props["numberAccept"].get<int>();
    }
    return true;
}

void ItemMsgHeart::Start() {
    // The listeners hold a handle instead of a bare this, so a press that comes after the item was
    // destroyed does nothing.
    engine::Handle<ItemMsgHeart> self(this);
    Wire(Child("BtnHelp"), [self] { if (self) self->AcceptHeart(); });
    Wire(Child("BtnGo"), [self] { if (self) self->btnGoClick(); });
}

void ItemMsgHeart::UpdateUi() {
    SetLabel(Label("TxtNumHeart"), Count(data.accepted_number, FullHelp));
    // The cast comes before the division; with whole numbers 2 of 3 helps would give 0 instead of
    // about 0.67.
    if (engine::Image* bar = Picture("HelpProgress/Fill")) bar->SetFillAmount(static_cast<float>(data.accepted_number) / FullHelp);
    // Set both ways on each draw, because a reused item may have had its button hidden by an
    // earlier line.
    if (engine::GameObject* help = Child("BtnHelp")) help->SetActive(CanHelp(FullHelp));
    // Once shown the way to the mail stays: the hearts given arrive there.
    if (engine::GameObject* go = Child("BtnGo"); go && numberAccept != data.accepted_number) go->SetActive(true);
    DrawAvatar(data, Picture("ImgAvatar"), Child("AnimAvar"));
    SetLabel(Label("TxtUsername"), data.fullname);
    SocialResouces::GetMemberFrame(data.avatar_frame, Picture("ImgFrame"), SkeletonOf(Child("AnimFrame")));
}

// Only sends the request. The counter, the bar and the button keep their state until UpdateUi runs
// again with newer data.
void ItemMsgHeart::AcceptHeart() {
    NormalClick();
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->AcceptRequestHeart(data.request_id);
}

void ItemMsgHeart::btnGoClick() {
    NormalClick();
    if (ChatController* chat = ChatController::instance()) chat->ChangeTabMail();
}

void ItemMsgBoost::Start() {
    engine::Handle<ItemMsgBoost> self(this);
    Wire(Child("BtnHelp"), [self] { if (self) self->AcceptBoost(); });
}

void ItemMsgBoost::UpdateUi() {
    SetLabel(Label("TxtNumBoost"), Count(data.accepted_number, 1));
    // One help completes a booster request, so the bar is either empty or full; min holds it at 1
    // should the count be higher.
    if (engine::Image* bar = Picture("HelpProgress/Fill")) bar->SetFillAmount(static_cast<float>(std::min(data.accepted_number, 1)));
    // The picture is chosen by number: object_type 3 loads "UI2020/ShopBoost/boost_3".
    if (engine::Image* boost = Picture("ImgBoost")) boost->SetSprite("UI2020/ShopBoost/boost_" + std::to_string(data.object_type));
    if (engine::GameObject* help = Child("BtnHelp")) help->SetActive(CanHelp(1));
    // This item passes no animated avatar and draws no frame, unlike the heart item.
    DrawAvatar(data, Picture("ImgAvatar"), nullptr);
    SetLabel(Label("TxtUsername"), data.fullname);
}

void ItemMsgBoost::AcceptBoost() {
    NormalClick();
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->AcceptRequestBoost(data.request_id);
}

void ItemMsgJoinTeam::UpdateUi() { SetLabel(Label("TxtMsg"), data.msg); }
void ItemMsgLeaveTeam::UpdateUi() { SetLabel(Label("TxtMsg"), data.msg); }

bool ItemMsgAcceptTeam::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"str"}, error)) return false;
    // Without the key the default sentence of the class stays in use.
    if (props.contains("str") && !engine::ReadString(props["str"], str)) {
        error = "ItemMsgAcceptTeam: str must be a text";
        return false;
    }
    return true;
}

void ItemMsgAcceptTeam::Start() {
    engine::Handle<ItemMsgAcceptTeam> self(this);
    Wire(Child("BtnYes"), [self] { if (self) self->ClickYes(); });
    Wire(Child("BtnNo"), [self] { if (self) self->ClickNo(); });
}

void ItemMsgAcceptTeam::UpdateUi() {
    // A join request is identified by the player who asks, so the id kept here is user_id and not
    // data.request_id. Answer sends it as user_id_request.
    _request_id = data.user_id;
    // Works on a copy, so str keeps its placeholder for the next line drawn by this item. The 3 is
    // the length of "{0}": the fullname "Player7" gives "Player7 wants to join the team.
    // Accepts?". A text without the placeholder is shown as it is.
    std::string text = str;
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, data.fullname);
    SetLabel(Label("TxtMsg"), text);
}

void ItemMsgAcceptTeam::ClickYes() { Answer(true); }
void ItemMsgAcceptTeam::ClickNo() { Answer(false); }

void ItemMsgAcceptTeam::Answer(bool accept) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Offline the player gets the map's notice and nothing is sent; the item stays, so the
    // question can be answered later.
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    // The reply may come after the item has gone, so the callback holds a handle and checks it
    // before destroying.
    engine::Handle<engine::GameObject> self(gameObject());
    auto onSuccess = [self](const APIResultBase& result) {
        // The item goes only when the server confirms. After a refusal or a failed call it remains
        // with its buttons.
        if (result.IsSucessRequest() && self) engine::Destroy(self.get());
    };
    auto onFailed = [](long, const std::string& error) { engine::Log::Warning("ItemMsgAcceptTeam: fail " + error); };
    // Accepting and rejecting are separate request types with the same two fields, so a field
    // added to one probably belongs in the other too.
    if (accept) {
        APITeamRequestAccept request;
        request.AddField("user_id_request", std::to_string(_request_id));
        request.AddField("team_id", std::to_string(DataLoginUtils::SyncTeamId()));
        APIServerManager::SendPostAPI(request, onSuccess, onFailed);
    } else {
        APITeamRequestReject request;
        request.AddField("user_id_request", std::to_string(_request_id));
        request.AddField("team_id", std::to_string(DataLoginUtils::SyncTeamId()));
        APIServerManager::SendPostAPI(request, onSuccess, onFailed);
    }
}
