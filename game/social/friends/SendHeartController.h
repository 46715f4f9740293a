#pragma once
// The send screen: the asks for lives that friends sent, with check boxes; one app request
// "send_lives" answers the chosen ones, whose asks are then deleted. The player gives no heart of
// their own: a gift is a new heart for the friend.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

class SocialItemSendLives : public engine::Behaviour {
public:
    std::string _fbID, _idRequest;
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Text> txtUsername;
    engine::Handle<engine::Toggle> _checkItem;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void SetData(const std::string& fbId, const std::string& name, const std::string& requestId);
    void OnSelectItem();
    void OnDisSelect();
};

class SendHeartController : public SceneSingleton<SendHeartController> {
public:
    static inline const engine::Handle<SendHeartController>& Instance = current_;
    engine::Handle<engine::Button> btnSend;
    engine::Handle<engine::Toggle> btnSelectAll;
    engine::Handle<engine::GameObject> objItem, objNoRequest, _target;
    std::vector<engine::Handle<SocialItemSendLives>> rows;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void RefreshData();
    void SelectAll();
    void UnSelectAll();
    void OnClickBtnSend();
    void Close();
};
