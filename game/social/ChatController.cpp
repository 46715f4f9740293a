/*
 * Runs the team chat panel of the social hub. Awake finds the scene nodes and subscribes to the
 * server events, OnEnable asks the socket for the board and the request times, and the answers
 * come back through those events. A typed line or a heart request goes out through
 * GameSocketManager and is not put on the board here; the board grows when the server's message
 * arrives. messageDatas is the one source for the list: a handler changes it, then calls
 * InitOrReloadScrollView, which makes the list build its rows through OnGetItemByIndex and
 * TakeItem. The two button countdowns are routines that measure against the stable server time.
 */
#include "social/ChatController.h"
#include "core/tutorial/TypeMoreTutorial.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "core/util/GameUtils.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/tracking/MyFirebase.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "social/ChatItems.h"
#include "online/EventManager.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"
#include "effects/TipText.h"
#include "social/UISocialHandle.h"
#include "social/WordFilterManager.h"
#include "social/team/ItemBadgeController.h"

REGISTER_COMPONENT(ChatController);

namespace {

void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// Gate for actions that need the server: when offline it also brings up the map's no-internet
// notice, so callers just return.
bool Online() {
    if (GameConstan::HasInternet()) return true;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

engine::Text* TextOf(TextStyle* style) { return style ? style->gameObject()->GetComponent<engine::Text>() : nullptr; }

// A missing style or a style without a text component is passed over, so callers need not check
// their labels.
void Term(TextStyle* style, const std::string& term, const I18nParams& params = {}) {
    if (engine::Text* label = TextOf(style)) I18nExtension::SetTextI18n(label, term, params);
}

// Sets the sprite together with the interactable flag, so a greyed button is also one that takes
// no press.
void Look(engine::Button* button, const std::string& sprite, bool enabled) {
    if (!button) return;
    button->interactable = enabled;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

// Letters as the chat's limit counts them: UTF-16 units of the UTF-8 text.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length. A two-byte "é" counts as 1 unit, a four-byte
        // emoji as 2, since UTF-16 needs a surrogate pair for it. A byte that can't lead a
        // sequence counts as 1 and moves on by one, so the loop ends on malformed text too.
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

// Drops the fraction: 3.9 seconds gives 3.
int WholeSeconds(engine::TimeSpan span) { return static_cast<int>(span.TotalSeconds()); }

}  // namespace

std::string ChatController::TemplateName(const MessageData& message) {
    // The result must match a child name under Templates, where TakeItem looks it up. Another
    // member's sticker gives "msg_sticker_item_guest", the player's own gives "msg_sticker_item".
    // Notices and join requests look the same for everybody and take no suffix.
    const std::string suffix = message.user_id == DataLoginUtils::SyncUserId() ? "" : "_guest";
    switch (static_cast<MESSAGE_TYPE>(message.request_type)) {
        case MESSAGE_TYPE::CHAT:
            // A sticker needs both its id and its category; with either one zero the message is
            // drawn as a text line.
            return (message.sticker_id != 0 && message.sticker_cate != 0 ? "msg_sticker_item" : "msg_chat_item") + suffix;
        case MESSAGE_TYPE::HEART: return "msg_request_live" + suffix;
        case MESSAGE_TYPE::BOOST: return "msg_request_boost" + suffix;
        case MESSAGE_TYPE::GREEN_MSG:
        case MESSAGE_TYPE::MEMBER_JOIN: return "msg_green_item";
        case MESSAGE_TYPE::RED_MSG:
        case MESSAGE_TYPE::MEMBER_LEFT: return "msg_red_item";
        case MESSAGE_TYPE::REQUEST_JOIN: return "msg_request_join";
        default: return "msg_chat_item" + suffix;
    }
}

void ChatController::Awake() {
    scrollMsg = engine::Handle<engine::RecyclingList>(Require<engine::RecyclingList>("TabChat/Scroll"));
    btnChat = engine::Handle<engine::Button>(Require<engine::Button>("TabChat/BtnChat"));
    txtChat = engine::Handle<TextStyle>(Require<TextStyle>("TabChat/BtnChat/Label"));
    btnSticker = engine::Handle<engine::Button>(Require<engine::Button>("TabChat/BtnSticker"));
    btnAskHeart = engine::Handle<engine::GameObject>(RequireChild("TabChat/BtnAskHeart"));
    txtAskHeart = engine::Handle<TextStyle>(Require<TextStyle>("TabChat/BtnAskHeart/Label"));
    btnAskBoost = engine::Handle<engine::Button>(Require<engine::Button>("TabChat/BtnAskBoost"));
    btnNewMsg = engine::Handle<engine::Button>(Require<engine::Button>("TabChat/BtnNewMsg"));
    btnTabChat = engine::Handle<engine::Button>(Require<engine::Button>("Tabs/BtnTabChat"));
    btnTabMail = engine::Handle<engine::Button>(Require<engine::Button>("Tabs/BtnTabMail"));
    txtChatMenu = engine::Handle<TextStyle>(Require<TextStyle>("Tabs/BtnTabChat/Label"));
    TxtInboxMenu = engine::Handle<TextStyle>(Require<TextStyle>("Tabs/BtnTabMail/Label"));
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("Header/TxtName"));
    imgAvatar = engine::Handle<ItemBadgeController>(Require<ItemBadgeController>("Header/ImgAvatar"));
    inputChat = engine::Handle<engine::InputField>(Require<engine::InputField>("TabChat/InputChat"));
    objSticker = engine::Handle<engine::GameObject>(RequireChild("TabChat/Sticker"));
    objAskBoosts = engine::Handle<engine::GameObject>(RequireChild("TabChat/AskBoosts"));
    tabChat = engine::Handle<engine::GameObject>(RequireChild("TabChat"));
    tabMail = engine::Handle<engine::GameObject>(RequireChild("TabMail"));
    _contentInbox = engine::Handle<engine::GameObject>(RequireChild("TabMail/ContentInbox"));
    templates_ = engine::Handle<engine::GameObject>(RequireChild("Templates"));
    // The templates serve as sources for Instantiate in TakeItem and stay hidden themselves.
    if (templates_) templates_->SetActive(false);

    const engine::DateTime now = engine::Clock::UtcNow();
    // Equal times leave nothing to wait for, so CheckBtnAskHeart offers the heart button until the
    // server sends the real times.
    heartRequestTime = serverTime = now;
    // On the server's clock, which the pause is measured against: a device clock ahead of the
    // server's would hold the chat button grey for the difference when the chat first shows.
    timeBlockSpamer = TimeUtils::StableServerTime();

    // The listeners hold a handle instead of a bare pointer, so a call that comes after the
    // component is gone does nothing. They are registered under `this`, the key OnDestroy removes
    // them by.
    engine::Handle<ChatController> self(this);
    EventManager::onGetChatCurrentMsgEvent.Add(this, [self](const std::vector<MessageData>& list) {
        if (self) self->OnGetCurrentMsgEvent(list);
    });
    EventManager::onNewMsgRecieveEvent.Add(this, [self](const MessageData& m) { if (self) self->OnNewMsgRecieveEvent(m); });
    EventManager::onAcceptItemResultEvent.Add(this, [self](const MessageData& m) { if (self) self->OnAcceptItemResult(m); });
    EventManager::onTeamHasRemoveEvent.Add(this, [self](const std::vector<int>& ids) {
        if (self) self->OnTeamHasRemoveEvent(ids);
    });
    EventManager::onGetRequestTimeEvent.Add(this, [self](engine::DateTime b, engine::DateTime h, engine::DateTime s) {
        if (self) self->OnGetRequestTimeEvent(b, h, s);
    });
}

void ChatController::OnEnable() {
    SceneSingleton::OnEnable();
    // The handles below are used without null checks, so nothing may run once a required node was
    // not found. Start and the event handlers that touch the list ask the same question first.
    if (bindingFailed()) return;
    Init();
    WordFilterManager::Init();
    if (!GameSettingTutorial::HasTutorial("TUTORIAL_ASKHEART"))
        if (UIMapHandle* map = UIMapHandle::Instance()) map->StartRoutine(map->ShowTut(TypeMoreTutorial::TutorialAskHeartSocial));
    ChangeTabChat();
}

void ChatController::Start() {
    if (bindingFailed()) return;
    engine::Handle<ChatController> self(this);
    auto bind = [&](engine::Button* button, void (ChatController::*handler)()) {
        // Clearing first leaves one handler on the button, but it also drops any listener added
        // before Start; add further ones after it.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, handler] { if (self) (self.get()->*handler)(); });
    };
    bind(btnChat.get(), &ChatController::OnClickBtnChat);
    bind(btnSticker.get(), &ChatController::OnClickBtnSticker);
    // btnAskHeart is kept as a game object, so its button has to be looked up and may be absent.
    if (auto* ask = btnAskHeart->GetComponent<engine::Button>()) bind(ask, &ChatController::OnClickBtnAskHeart);
    bind(btnTabChat.get(), &ChatController::ChangeTabChat);
    bind(btnTabMail.get(), &ChatController::ChangeTabMail);
    bind(btnAskBoost.get(), &ChatController::OnClickBtnAskBoost);
    bind(btnNewMsg.get(), &ChatController::OnClickBtnNewMsg);
    // The chat button drives the input: it stays out of sight until the player types.
    inputChat->caret = true;
    ShowInputChat(false);
    // An end time equal to now means no pause is running.
    timeBlockSpamer = TimeUtils::StableServerTime();
    btnChat->gameObject()->SetActive(true);
    btnSticker->gameObject()->SetActive(true);
}

void ChatController::Update() {
    // Scrolled down to the newest line by hand: nothing is unseen any more.
    if (unseenLines_ > 0 && scrollMsg && scrollMsg->ShowsEnd()) ShowUnseen(0);
    if (!enableFilterWord || !inputChat) return;
    // The time keeps adding up past the interval until a space ends the text, so a half-typed word
    // is not replaced under the player's fingers. With 2 seconds gone and "hel" typed nothing
    // happens; the next space filters at once and the count starts again from zero.
    elapsedFilterTime += engine::Time::deltaTime;
    const std::string& text = inputChat->text();
    if (elapsedFilterTime >= FILTER_WORD_TIME_INTERVAL && !text.empty() && text.back() == ' ') {
        inputChat->SetTextWithoutNotify(WordFilterManager::Replace(text));
        elapsedFilterTime = 0.f;
    }
}

void ChatController::OnDisable() {
    // Clearing the handle after stopping keeps CheckBtnAskHeart from stopping a dead routine. The
    // next OnEnable starts the countdown again through Init if time is still left.
    if (askHeartTimer_) StopRoutine(askHeartTimer_);
    askHeartTimer_ = {};
    SceneSingleton::OnDisable();
}

void ChatController::OnDestroy() {
    // Pairs with the Add calls in Awake; an event subscribed there needs its Remove here.
    EventManager::onGetChatCurrentMsgEvent.Remove(this);
    EventManager::onNewMsgRecieveEvent.Remove(this);
    EventManager::onAcceptItemResultEvent.Remove(this);
    EventManager::onTeamHasRemoveEvent.Remove(this);
    EventManager::onGetRequestTimeEvent.Remove(this);
    SceneSingleton::OnDestroy();
}

void ChatController::Init() {
    // The answers arrive later as events, so the calls below draw the panel from the times already
    // held, and OnGetRequestTimeEvent corrects the heart button afterwards.
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->EmitTeamGetCurrentMsg();
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->EmitGetUserRequestTime();
    UpdateUi();
    NeedBlockChatCheck();
    CheckBtnAskHeart();
}

void ChatController::UpdateUi() {
    const TeamData* team = SocialDataManager::MyTeam();
    // Without a team the name is blank and the badge keeps its last picture.
    txtName->SetText(team ? team->name : "");
    txtName->gameObject()->SetActive(true);
    if (team) UISocialHandle::DrawBadge(team->avatar_id, imgAvatar.get());
    imgAvatar->gameObject()->SetActive(true);
}

bool ChatController::IsOwner() const {
    // A player without a team counts as not the owner, which also hides join requests from them.
    const TeamData* team = SocialDataManager::MyTeam();
    return team && team->owner_id == DataLoginUtils::SyncUserId();
}

// ---- sending ----

void ChatController::OnClickBtnChat() {
    NormalClick();
    if (!Online()) return;
    ShowInputChat(true);
    inputChat->ActivateInputField();
    enableFilterWord = true;
    inputChat->SetTextWithoutNotify("");
    // The listeners are added again on each press. Without this clearing, a second press would
    // leave two submit listeners and send the line twice.
    inputChat->onEndEdit.RemoveAllListeners();
    inputChat->onSubmit.RemoveAllListeners();
    engine::Handle<ChatController> self(this);
    // Runs when the typing ends, sent or not: it stops the filter in Update and hides the field.
    inputChat->onEndEdit.AddListener([self](const std::string&) {
        if (!self) return;
        self->ResetCheckFilterWord();
        self->ShowInputChat(false);
    });
    inputChat->onSubmit.AddListener([self](const std::string& text) {
        if (self) self->OnKeyBoardSubmit(text);
    });
}

void ChatController::OnKeyBoardSubmit(const std::string& typed) {
    ResetCheckFilterWord();
    // Filters the whole line once more, because Update filters just after a space and the last
    // word usually has none behind it.
    const std::string text = WordFilterManager::Replace(typed);
    if (text.empty()) {
        TipText::Create(nullptr, TipDirection::Up, "Social/TipText_Chat_Msg_Input");
        return;
    }
    // Measured on the filtered text, the one that is sent: 299 units pass, 300 are refused.
    if (Utf16Length(text) >= MessageLimit) {
        TipText::Create(nullptr, TipDirection::Up, "Social/TipText_Chat_Msg_Long");
        return;
    }
    // The line shows up when the server sends it back to OnNewMsgRecieveEvent, which is also where
    // the pause before the next line begins.
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->SendChatMsg(text);
    const TeamData* team = SocialDataManager::MyTeam();
    if (MyFirebase* tracking = MyFirebase::instance())
        tracking->TrackEvent("TeamChat", nlohmann::json{{"user_id", DataLoginUtils::SyncUserId()}, {"team_id", team ? team->id : 0}});
}

void ChatController::ShowInputChat(bool shown) {
    if (!inputChat) return;
    engine::Transform* field = inputChat->transform();
    // Shown, over the row of chat buttons, the page's width less a margin; hidden, no bigger than a
    // point, so it takes no tap meant for the buttons.
    if (engine::RectTransform* rect = inputChat->gameObject()->rectTransform()) {
        rect->SetAnchorMin({shown ? 0.f : 0.5f, 0});
        rect->SetAnchorMax({shown ? 1.f : 0.5f, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 60});
        // Shown, the anchors span the page and the size is relative to it: a page 1080 wide gives
        // a field 1040 wide, 20 free on either side. With the centred pivot at height 60, the
        // field of height 100 covers 10 to 110 above the bottom edge.
        rect->SetSizeDelta(shown ? engine::Vec2{-40, 100} : engine::Vec2{0, 0});
    }
    if (!shown) {
        field->SetLocalScale({0, 0, 0});
        return;
    }
    // Opaque, so the buttons it covers do not show through what is typed.
    if (auto* back = inputChat->gameObject()->GetComponent<engine::Image>()) back->SetColorAlpha(1.f);
    field->SetLocalScale({1, 1, 1});
    // The last sibling is drawn over the others, here the buttons of the chat row.
    field->SetAsLastSibling();
}

void ChatController::ResetCheckFilterWord() {
    enableFilterWord = false;
    elapsedFilterTime = 0.f;
}

void ChatController::OnClickBtnSticker() {
    NormalClick();
    objSticker->SetActive(true);
}

void ChatController::OnClickBtnAskBoost() {
    NormalClick();
    // The hub opens its own booster page when it exists; the panel inside the chat is the
    // fallback.
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->OpenUIAskBoosts();
    else objAskBoosts->SetActive(true);
}

// ---- the pause after the player's own line ----

bool ChatController::InTimeBlockChat() const { return (timeBlockSpamer - TimeUtils::StableServerTime()).TotalSeconds() > 0; }

// Brings the chat button in line with timeBlockSpamer; call it after changing that time. The timer
// reads the field afresh at each tick, so a later end time prolongs a running pause.
void ChatController::NeedBlockChatCheck() {
    if (!InTimeBlockChat()) {
        OnEnableChat();
        return;
    }
    OnBlockChat();
    StartRoutine(BlockChatTimer());
}

// Counts down on the label and gives the button back when the end time has passed. The wait is in
// real time, so a changed game speed does not stretch the pause.
engine::Routine ChatController::BlockChatTimer() {
    for (;;) {
        if (!InTimeBlockChat()) {
            OnEnableChat();
            co_return;
        }
        OnBlockChat();
        // Whole seconds, rounded down, about every 0.9 seconds: 3.1 left shows 3, then 2.2 shows
        // 2, 1.3 shows 1 and 0.4 shows 0, and the next tick enables the button.
        Term(txtChat.get(), "Social/CHAT_TIME",
             {{"TIME", std::to_string(WholeSeconds(timeBlockSpamer - TimeUtils::StableServerTime()))}});
        co_await engine::WaitRealtime(TimerTick);
    }
}

void ChatController::OnEnableChat() {
    Term(txtChat.get(), "Social/CHAT_BTN");
    Look(btnChat.get(), spriteBtnBlue, true);
    txtChat->ChangeStyleText(TYPE_TEXT::ButtonBlue);
}

void ChatController::OnBlockChat() {
    // The words on the label are left alone here; BlockChatTimer writes the remaining time right
    // after this call.
    Look(btnChat.get(), spriteBtnGrey, false);
    txtChat->ChangeStyleText(TYPE_TEXT::ButtonGrey);
}

// ---- asking for hearts ----

void ChatController::OnClickBtnAskHeart() {
    NormalClick();
    if (!Online()) return;
    // The button is not greyed here. It changes when OnGetRequestTimeEvent brings a new heart
    // time.
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->SendRequestHearts();
    const TeamData* team = SocialDataManager::MyTeam();
    if (MyFirebase* tracking = MyFirebase::instance())
        tracking->TrackEvent("TeamAskHeart",
                             nlohmann::json{{"user_id_req", DataLoginUtils::SyncUserId()}, {"team_id", team ? team->id : 0}});
}

// The boost time is not used by this panel. Both other times must be stored before the check,
// which compares them.
void ChatController::OnGetRequestTimeEvent(engine::DateTime /*boost*/, engine::DateTime heart, engine::DateTime server) {
    heartRequestTime = heart;
    serverTime = server;
    CheckBtnAskHeart();
}

void ChatController::CheckBtnAskHeart() {
    // Stops the earlier countdown first, so two of them never write to the same label.
    if (askHeartTimer_) StopRoutine(askHeartTimer_);
    askHeartTimer_ = {};
    // Compares the two times the server sent together, so the device clock plays no part in
    // whether a countdown starts.
    if ((heartRequestTime - serverTime).TotalSeconds() <= 0) {
        EnableBtnAskHeart();
        return;
    }
    askHeartTimer_ = StartRoutine(AskHeartCountdown());
}

engine::Routine ChatController::AskHeartCountdown() {
    for (;;) {
        // Worked out anew from the server clock at each tick instead of counted down, so late
        // ticks add no drift.
        const engine::TimeSpan left = heartRequestTime - TimeUtils::StableServerTime();
        if (left.TotalSeconds() <= 0) {
            EnableBtnAskHeart();
            askHeartTimer_ = {};
            co_return;
        }
        const double seconds = left.TotalSeconds();
        // Below one second the label would read 0, so the button is already offered; the loop
        // still runs on until the time has passed and then clears its handle.
        if (seconds < 1) EnableBtnAskHeart();
        else {
            DisBtnAskHeart();
            // The form follows the size of the wait: 5400 seconds uses hours and minutes, 90 uses
            // minutes and seconds, 45 uses seconds alone.
            const char* format = seconds >= 3600 ? "%hhh:%mmm" : seconds >= 60 ? "%mmm:%sss" : "%sss";
            Term(txtAskHeart.get(), "Social/ASK_HEART_TIME", {{"TIME", GameUtils::GetTimeString(format, WholeSeconds(left))}});
        }
        co_await engine::WaitRealtime(TimerTick);
    }
}

void ChatController::EnableBtnAskHeart() {
    Term(txtAskHeart.get(), "Social/ASK_HEART");
    Look(btnAskHeart->GetComponent<engine::Button>(), spriteBtnGreen, true);
    txtAskHeart->ChangeStyleText(TYPE_TEXT::ButtonGreen);
}

void ChatController::DisBtnAskHeart() {
    Look(btnAskHeart->GetComponent<engine::Button>(), spriteBtnGrey, false);
    txtAskHeart->ChangeStyleText(TYPE_TEXT::ButtonGrey);
}

// ---- the board ----

void ChatController::OnGetCurrentMsgEvent(const std::vector<MessageData>& list) {
    if (bindingFailed()) return;
    // The list from the server replaces the whole board. It is copied because the event's list is
    // const and join requests are taken out for everyone but the owner.
    std::vector<MessageData> board = list;
    if (!IsOwner()) std::erase_if(board, [](const MessageData& m) { return m.Is(MESSAGE_TYPE::REQUEST_JOIN); });
    messageDatas = std::move(board);
    // A fresh board opens at its newest line, so nothing can be unseen and the count goes back to
    // zero.
    InitOrReloadScrollView(true);
    ShowUnseen(0);
}

void ChatController::OnNewMsgRecieveEvent(const MessageData& message) {
    if (bindingFailed()) return;
    // A joined or departed member changes the team itself, so the team data is loaded again; the
    // notice still goes on the board below.
    if (message.Is(MESSAGE_TYPE::MEMBER_JOIN) || message.Is(MESSAGE_TYPE::MEMBER_LEFT)) {
        if (SocialDataManager* social = SocialDataManager::Instance()) social->LoadTeamDatas(nullptr, false);
    }
    if (message.Is(MESSAGE_TYPE::REQUEST_JOIN) && !IsOwner()) return;
    // Read before the list grows: a player reading the newest lines keeps seeing the newest.
    const bool followingEnd = !initScrollView || !scrollMsg || scrollMsg->ShowsEnd();
    // Compared further down to tell a new row from a request that was updated in place.
    const size_t before = messageDatas.size();
    if (message.Is(MESSAGE_TYPE::HEART) || message.Is(MESSAGE_TYPE::BOOST) || message.Is(MESSAGE_TYPE::NEW_RESTAURANT)) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckEmail();
        // A request is sent again under the same request_id when it changes, so the stored one is
        // overwritten and keeps its place on the board. Other kinds are appended without a search.
        auto same = std::find_if(messageDatas.begin(), messageDatas.end(),
                                 [&](const MessageData& m) { return m.request_id == message.request_id; });
        if (same != messageDatas.end()) *same = message;
        else messageDatas.push_back(message);
    } else {
        messageDatas.push_back(message);
    }
    InitOrReloadScrollView(false);
    const bool own = message.user_id == DataLoginUtils::SyncUserId();
    if (!own) {
        // The size did not change, so an existing request was updated: no scrolling and nothing
        // added to the unseen count.
        if (messageDatas.size() == before) return;
        // A player at the end is taken to the new line; one reading older lines stays there and
        // sees the counter go up by one.
        if (followingEnd) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
        else ShowUnseen(unseenLines_ + 1);
        return;
    }
    // The player's own message brings the list to its end wherever it was scrolled.
    ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
    // The pause follows text lines; stickers, requests and notices do not start it. It ends 4
    // seconds after the arrival of the echo, on the server's clock.
    if (message.Is(MESSAGE_TYPE::CHAT) && message.sticker_id == 0) {
        timeBlockSpamer = TimeUtils::StableServerTime().AddSeconds(BlockChatSeconds);
        NeedBlockChatCheck();
    }
}

void ChatController::ShowUnseen(int count) {
    // Stored before the button check, so unseenLines() is right even without the button. Zero
    // hides the button; 99 shows as "99", 100 as "99+".
    unseenLines_ = count;
    if (!btnNewMsg) return;
    btnNewMsg->gameObject()->SetActive(count > 0);
    if (engine::Transform* label = btnNewMsg->transform()->Find("Unseen/Count"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            text->SetText(count > 99 ? "99+" : std::to_string(count));
}

void ChatController::OnAcceptItemResult(const MessageData& message) {
    if (!initScrollView) return;
    int index = -1;
    for (size_t i = 0; i < messageDatas.size(); ++i)
        if (messageDatas[i].request_id == message.request_id) {
            index = static_cast<int>(i);
            break;
        }
    // The outcome is shown on the row itself, so a request that is unknown or scrolled out of view
    // gets neither the tip nor the animation.
    engine::GameObject* item = index >= 0 ? ItemOf(index) : nullptr;
    if (!item) return;
    if (message.msg_error == 1) {
        // The server's own words say why the help was refused.
        if (engine::GameObject* tip = TipText::Create(scrollMsg->transform(), TipDirection::Up, ""))
            if (auto* label = tip->GetComponentInChildren<engine::Text>()) label->SetText(message.msg);
        return;
    }
    if (auto* drawn = item->GetComponentInChildren<MessageItemBase>()) drawn->PlayAnimation();
}

void ChatController::OnTeamHasRemoveEvent(const std::vector<int>& ids) {
    if (bindingFailed()) return;
    for (int id : ids) {
        // Despite the event's name the ids are request ids. An id with no match is ignored, and
        // one message is removed per id.
        auto it = std::find_if(messageDatas.begin(), messageDatas.end(), [id](const MessageData& m) { return m.request_id == id; });
        if (it != messageDatas.end()) messageDatas.erase(it);
    }
    // Reloads without moving to the end, so a removal does not pull the player away from what they
    // are reading.
    InitOrReloadScrollView(false);
}

void ChatController::OnClickBtnNewMsg() {
    if (!messageDatas.empty()) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
    ShowUnseen(0);
}

void ChatController::ResetData() {
    // Before the first reload the list has no builder and there are no rows to take away.
    if (!initScrollView) return;
    messageDatas.clear();
    InitOrReloadScrollView(false);
}

void ChatController::ScrollToItem(int index) {
    // Does nothing until the list has its builder, and nothing on an empty board, which callers
    // rely on when they pass size minus one.
    if (scrollMsg && initScrollView && !messageDatas.empty()) scrollMsg->ScrollToIndex(index);
}

void ChatController::InitOrReloadScrollView(bool resetPos) {
    if (!initScrollView) {
        engine::Handle<ChatController> self(this);
        // The builder is set once and before SetCount, which needs it to fill the rows. It reads
        // messageDatas at call time, so later reloads just pass a new count.
        scrollMsg->SetItemBuilder([self](int index, engine::GameObject* slot) {
            if (self) self->OnGetItemByIndex(index, slot);
        });
        initScrollView = true;
    }
    scrollMsg->SetCount(static_cast<int>(messageDatas.size()));
    // On an empty board the index is -1, and ScrollToItem turns it away.
    if (resetPos) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
}

engine::GameObject* ChatController::ItemOf(int index) const {
    // The list knows its slots, not what this class put in them; slotItems_ leads from the slot to
    // the item drawn there.
    engine::GameObject* slot = scrollMsg ? scrollMsg->ItemAt(index) : nullptr;
    if (!slot) return nullptr;
    auto it = slotItems_.find(slot);
    return it == slotItems_.end() ? nullptr : it->second.second.get();
}

void ChatController::OnGetItemByIndex(int index, engine::GameObject* slot) {
    engine::GameObject* item = nullptr;
    // The range check covers a row asked for after the board has shrunk; such a slot is left as it
    // is.
    if (index >= 0 && index < static_cast<int>(messageDatas.size())) item = TakeItem(TemplateName(messageDatas[index]), slot);
    if (!item) return;
    if (auto* drawn = item->GetComponent<MessageItemBase>()) {
        // Filled first and sized second, so that the size is taken from this message and not from
        // the one a reused item showed before.
        drawn->Init(messageDatas[index]);
        drawn->ResizeContent();
    }
}

// Each slot of the list holds one item of the template its message needs; an item of another
// template goes back to its pool.
engine::GameObject* ChatController::TakeItem(const std::string& templateName, engine::GameObject* slot) {
    auto held = slotItems_.find(slot);
    if (held != slotItems_.end()) {
        // Same template and still alive: the item is reused as it stands, and the caller fills it
        // with the new message.
        if (held->second.first == templateName && held->second.second) return held->second.second.get();
        if (engine::GameObject* old = held->second.second.get()) {
            old->SetActive(false);
            // Filed under the template it was made from, not the one now wanted: a slot going from
            // "msg_chat_item" to "msg_red_item" puts its old item in the "msg_chat_item" pool.
            pools_[held->second.first].push_back(held->second.second);
        }
        slotItems_.erase(held);
    }
    engine::GameObject* item = nullptr;
    auto& pool = pools_[templateName];
    // Pooled items are held by handle and may have been destroyed meanwhile, so empty handles are
    // thrown away until a live one turns up or the pool runs out.
    while (!pool.empty() && !item) {
        item = pool.back().get();
        pool.pop_back();
    }
    if (item) item->transform()->SetParent(slot->transform(), false);
    else {
        engine::Transform* source = templates_ ? templates_->transform()->Find(templateName) : nullptr;
        if (!source) {
            engine::Log::Warning("ChatController: no board item template '" + templateName + "'");
            return nullptr;
        }
        item = engine::Instantiate(source->gameObject(), slot->transform(), false);
        if (!item) return nullptr;
    }
    // Pooled items were switched off when put back, and templates may be off too, so both ways of
    // getting an item need this.
    item->SetActive(true);
    // The template name is kept beside the item so that the next call can tell whether it still
    // fits and which pool it goes back to.
    slotItems_[slot] = {templateName, engine::Handle<engine::GameObject>(item)};
    return item;
}

// ---- the chat and mail pages ----

void ChatController::SetTabLook(engine::Button* button, TextStyle* label, bool selected) {
    // The button of the open page is disabled, so pressing it can't run the page change again.
    Look(button, selected ? sprBtnGreen : sprBtnRed, !selected);
    if (!label) return;
    if (selected) label->ChangeStyleText(TYPE_TEXT::ContentNumber);
    else label->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
}

void ChatController::ChangeTabChat() {
    NormalClick();
    tabChat->SetActive(true);
    tabMail->SetActive(false);
    SetTabLook(btnTabChat.get(), txtChatMenu.get(), true);
    SetTabLook(btnTabMail.get(), TxtInboxMenu.get(), false);
}

void ChatController::ChangeTabMail() {
    NormalClick();
    engine::Transform* inbox = _contentInbox->transform();
    // Old mail rows go before the new list is requested; the other way round, rows that had just
    // arrived could be destroyed. Counting down keeps the remaining indices valid if a child
    // leaves the parent at once.
    for (int i = inbox->childCount() - 1; i >= 0; --i) engine::Destroy(inbox->GetChild(i)->gameObject());
    if (UIMapHandle* map = UIMapHandle::Instance()) map->GetListMail();
    tabChat->SetActive(false);
    SetTabLook(btnTabChat.get(), txtChatMenu.get(), false);
    tabMail->SetActive(true);
    SetTabLook(btnTabMail.get(), TxtInboxMenu.get(), true);
}
