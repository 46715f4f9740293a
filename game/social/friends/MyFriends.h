#pragma once
// The friends popup and the small pieces of friend lists: a friend's picture (the built-in one
// until the social network's picture arrives, shared by id for the run), the ranking row, the
// high-score row, the friend marker with its sliding name tag and the row that picks friends to ask.
#include <map>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "social/SocialResouces.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectMask2D;
class Text;
class Toggle;
}  // namespace engine

namespace FriendAvatar {

inline constexpr const char* Placeholder = "avt";
inline constexpr const char* Failed = "avata_default";
// A downloaded picture narrower than this is the network's blank answer.
inline constexpr int MinWidth = 11;

// A friend's picture as the game server's answer names it (by social id or by user id); empty
// when the answer names none.
std::string PictureAddress(const std::string& id);
// Friend pictures by social-network id, for the run. A failed picture never enters it.
std::map<std::string, SocialSprite>& Cache();
// Shows the friend's picture on `image`: "avt" first unless `keepOwn`, the cached copy at once, else
// a download; a failed or blank one shows "avata_default". `store` puts a new picture in the cache.
void Show(engine::Image* image, const std::string& id, bool keepOwn, bool store);

}  // namespace FriendAvatar

// The world a level belongs to and the level's text within it ("12-1").
std::string FriendWorldName(int level);
std::string FriendLevelText(int level, int second);

class FriendsItem : public engine::Behaviour {
public:
    std::string id, fullName;
    int level = 1;
    bool isDefaultAvatar = false, isDisabled = false;
    engine::Handle<engine::Image> imgAvatar, imgRank;
    engine::Handle<engine::Text> txtName, txtWorld, txtLevel, txtRank;
    engine::Handle<engine::Toggle> toggle;
    std::vector<std::string> lstSpriteRank{ "UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3" };

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void SetData(const std::string& friendId, const std::string& name, int friendLevel, int second);
    void SetRank(int rank);
};

class ItemHeightScore : public engine::Behaviour {
public:
    std::string id, fullName;
    int score = 0;
    bool hasAvatar = false;
    engine::Handle<engine::Image> imgAvatar, imgRank;
    engine::Handle<engine::Text> txtName, txtScore, txtRank;

    void Awake() override;
    void OnEnable() override;
    void SetRank(int rank);

private:
    engine::Routine LoadLater();
};

class LoadAvata : public engine::Behaviour {
public:
    std::string id, fullName;
    bool isOpen = false;
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::RectMask2D> mask;
    engine::Handle<engine::GameObject> objTag;
    engine::Handle<engine::Text> txtName;

    void Awake() override;
    void OnEnable() override;
    void ShowName();
};

class FriendsInfo : public engine::Behaviour {
public:
    std::string id, fullName;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Toggle> toggle;

    void Awake() override;
    void Start() override;
    void ShowInfo(const std::string& name, const std::string& friendId);
    void OnCheck(bool on);
};

class MyFriends : public SceneSingleton<MyFriends, PopupBase> {
public:
    static inline const engine::Handle<MyFriends>& Instance = current_;
    static constexpr int TopChefLevel = 250;

    std::vector<engine::Handle<FriendsItem>> lstFriends;
    std::vector<int> lstLevels;
    std::vector<engine::Handle<engine::GameObject>> lstObjects;
    engine::Handle<engine::GameObject> objFrame, objDim, objNoti, objLoading, objRowTemplate, objListRoot;
    engine::Handle<engine::Text> txtNoti;
    std::vector<engine::Handle<engine::Image>> btnTabs;
    std::vector<engine::Handle<engine::Text>> txtTabs;
    engine::Handle<engine::GameObject> objPanelSend, objPanelInbox, objPanelAsk, objListSendAsk, objListInbox;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetNotiInbox(int send, int ask);
    void InitFriends();
    void ShowMe() { InitFriends(); }
    void ShowSend();
    void ShowInbox();
    void ShowAsk();
    void ShowWave();
    void OnClose();

private:
    FriendsItem* MakeRow(const std::string& name);
    void ShowTab(int index, std::vector<engine::GameObject*> shown);
    engine::Routine OpenSendLater();
    // Offline no friend can come: the lists say so in place of their empty line.
    void SayOffline();
};
