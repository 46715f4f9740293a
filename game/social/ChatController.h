#pragma once
// The team chat of the social hub: the team's board of text lines, stickers, requests for hearts
// and boosters with the members' help, join requests (for the owner) and member notices; sending
// lines, asking the team for hearts, and switching between the chat and the mail page.
#include <map>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"
#include "online/MessageData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class RecyclingList;
class Text;
}  // namespace engine
class ItemBadgeController;
class TextStyle;

class ChatController : public SceneSingleton<ChatController> {
public:
    // The open chat; null when it is closed.
    static ChatController* instance() { return Current(); }

    static constexpr float FILTER_WORD_TIME_INTERVAL = 1.5f;
    static constexpr int MessageLimit = 300;     // UTF-16 units; a line this long is refused
    static constexpr double BlockChatSeconds = 4;  // after the server echoes the player's own line
    static constexpr float TimerTick = 0.9f;

    std::vector<MessageData> messageDatas;  // the board, oldest first
    bool initScrollView = false;
    engine::DateTime timeBlockSpamer;
    engine::DateTime heartRequestTime;
    engine::DateTime serverTime;
    bool enableFilterWord = false;
    float elapsedFilterTime = 0.f;

    engine::Handle<engine::RecyclingList> scrollMsg;
    engine::Handle<engine::Button> btnChat, btnSticker, btnTabChat, btnTabMail, btnAskBoost, btnNewMsg;
    engine::Handle<engine::GameObject> btnAskHeart;
    engine::Handle<TextStyle> txtChat, txtAskHeart, txtChatMenu, TxtInboxMenu;
    engine::Handle<engine::Text> txtName;
    engine::Handle<ItemBadgeController> imgAvatar;
    engine::Handle<engine::InputField> inputChat;
    engine::Handle<engine::GameObject> objSticker, objAskBoosts, tabChat, tabMail, _contentInbox;
    std::string spriteBtnBlue = "UI2020/btn_blue", spriteBtnGreen = "UI2020/btn_green",
                spriteBtnGrey = "UI2020/btn_grey", sprBtnGreen = "UI2020/btn_green", sprBtnRed = "UI2020/btn_red";

    // The board item template of a message: by kind, with "_guest" for other members' lines.
    static std::string TemplateName(const MessageData& message);

    void OnClickBtnChat();
    void OnKeyBoardSubmit(const std::string& text);
    void OnClickBtnSticker();
    void OnClickBtnAskHeart();
    void OnClickBtnAskBoost();
    void OnClickBtnNewMsg();
    void ChangeTabChat();
    void ChangeTabMail();
    void ResetData();
    void ResetCheckFilterWord();
    // The text field shows while the player types, along the bottom of the chat page where a phone's
    // keyboard puts its field, and goes when the typing ends.
    void ShowInputChat(bool shown);
    void ScrollToItem(int index);
    // Lines that arrived while the player was scrolled up; the newest-message button counts them.
    int unseenLines() const { return unseenLines_; }
    bool InTimeBlockChat() const;
    void NeedBlockChatCheck();
    void CheckBtnAskHeart();

    void OnGetCurrentMsgEvent(const std::vector<MessageData>& list);
    void OnNewMsgRecieveEvent(const MessageData& message);
    void OnAcceptItemResult(const MessageData& message);
    void OnTeamHasRemoveEvent(const std::vector<int>& ids);
    void OnGetRequestTimeEvent(engine::DateTime boost, engine::DateTime heart, engine::DateTime server);

    // The item drawing board message `index`, null when it is not on screen.
    engine::GameObject* ItemOf(int index) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void UpdateUi();
    void InitOrReloadScrollView(bool resetPos);
    void OnGetItemByIndex(int index, engine::GameObject* slot);
    engine::GameObject* TakeItem(const std::string& templateName, engine::GameObject* slot);
    void OnEnableChat();
    void OnBlockChat();
    void EnableBtnAskHeart();
    void DisBtnAskHeart();
    void SetTabLook(engine::Button* button, TextStyle* label, bool selected);
    engine::Routine BlockChatTimer();
    engine::Routine AskHeartCountdown();
    bool IsOwner() const;
    void ShowUnseen(int count);

    engine::Handle<engine::GameObject> templates_;
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> pools_;
    std::map<const engine::GameObject*, std::pair<std::string, engine::Handle<engine::GameObject>>> slotItems_;
    engine::RoutineHandle askHeartTimer_{};
    bool doneOnKeyboard_ = false;
    int unseenLines_ = 0;
};
