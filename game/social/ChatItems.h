#pragma once
// The items of the team chat's board, one per kind of line. Items are pooled and reused for other
// lines of the same template, so each Init sets again everything the item shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "online/MessageData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MessageItemBase : public engine::Behaviour {
public:
    MessageData data;

    virtual void Init(const MessageData& msgData) {
        data = msgData;
        UpdateUi();
    }
    virtual void UpdateUi() {}
    // Hooks the chat calls; the present items leave them empty.
    virtual void PlayAnimation() {}
    virtual void ResizeContent() {}
    // A request without an expiry text counts as expired.
    bool IsExpiredMsg();

protected:
    // Optional children: a template may lack them.
    engine::Text* Label(const char* path) const;
    engine::Image* Picture(const char* path) const;
    engine::GameObject* Child(const char* path) const;
    // Whether the player may still help with this request of `full` helps.
    bool CanHelp(int full);
};

class ItemChat : public MessageItemBase {
public:
    void UpdateUi() override;
    // The "ago" text moves on while the line is on screen.
    void Update() override;

private:
    float sinceAgo_ = 0.f;
};

class ItemMsgSticker : public MessageItemBase {
public:
    void UpdateUi() override;
};

class ItemMsgHeart : public MessageItemBase {
public:
    static constexpr int FullHelp = 3;
    int numberAccept = 0;  // a template value

    void UpdateUi() override;
    void AcceptHeart();
    void btnGoClick();
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class ItemMsgBoost : public MessageItemBase {
public:
    void UpdateUi() override;
    void AcceptBoost();
    void Start() override;
};

class ItemMsgJoinTeam : public MessageItemBase {
public:
    void UpdateUi() override;
};

class ItemMsgLeaveTeam : public MessageItemBase {
public:
    void UpdateUi() override;
};

class ItemMsgAcceptTeam : public MessageItemBase {
public:
    int _request_id = 0;
    std::string str = "{0} wants to join the team. Accepts?";

    void UpdateUi() override;
    void ClickYes();
    void ClickNo();
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Answer(bool accept);
};
