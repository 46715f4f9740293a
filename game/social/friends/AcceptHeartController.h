#pragma once
// The accept screen: the hearts friends sent through the social network, one row each, accepted one
// by one or all together. Each gift pays its heart once the network confirms the delete of its
// request, and only while there is room under the maximum.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "social/friends/FriendLives.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class AcceptHeartController;

class ItemsRequet : public engine::Behaviour {
public:
    engine::Handle<AcceptHeartController> _acceptHeart;
    engine::Handle<engine::Image> Avata;
    engine::Handle<engine::Text> txtButton, txtName;
    engine::Handle<engine::GameObject> objHeart;
    std::string IDRequet, ID, picUrl;
    TypeRequest _typeRequest = TypeRequest::SEND;

    void Awake() override;
    void Start() override;
    void ShowInfo(const std::string& id, const std::string& btnName, const std::string& title, const std::string& message,
                  const std::string& idRequets, TypeRequest type);
    void GetRequets();

private:
    bool accepting_ = false;
};

class AcceptHeartController : public SceneSingleton<AcceptHeartController> {
public:
    static inline const engine::Handle<AcceptHeartController>& Instance = current_;
    engine::Handle<engine::GameObject> LstInboxItems, ObjInboxItems, objAcceptNull;
    std::vector<std::string> idsRequest;
    std::vector<engine::Handle<ItemsRequet>> listItemsRequet;
    int _countInbox = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowInbox();
    void CreateListInboxItems(const std::string& id, const std::string& btnName, const std::string& title,
                              const std::string& message, const std::string& requetID, int index, TypeRequest type);
    void ShowFullHeart();
    void AcceptAll();
    void Close();
    // A gift whose request is gone leaves the table and the screen.
    void RemoveGift(const std::string& requestId);
};
