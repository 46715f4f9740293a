#pragma once
// The friends tab of the social hub: the ranking of the player's friends who play, and, while the
// player is logged in to the social network, the buttons that fetch the asks for lives (then the
// send screen opens) and the gifts of lives (then the accept screen opens).
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ItemBadgeController;

class SocialItemFriends : public engine::Behaviour {
public:
    std::string _fbID;
    std::vector<std::string> lstSpriteRank{ "UI2020/Social/rank_1", "UI2020/Social/rank_2", "UI2020/Social/rank_3",
                                            "UI2020/Social/rank_other" };
    engine::Handle<ItemBadgeController> imgAvatarTeam;
    engine::Handle<engine::Image> imgRank, imgAvatar;
    engine::Handle<engine::Text> txtRank, txtUsername, txtTeamName, txtStars;

    void Awake() override;
    void SetData(int rank, const std::string& fbId, int userId, int avatarId, const std::string& avatarUrl, int teamId,
                 const std::string& fullName, int stars);
};

// The team of a friend row: none, the player's own from the social store, another from the team cache.
void ShowFriendTeam(int teamId, ItemBadgeController* badge, engine::Text* teamName);
// A friend's avatar drawn into a row's picture through the avatar cache.
void ShowFriendAvatar(int userId, int avatarId, const std::string& avatarUrl, engine::Image* image);

class SocialFriends : public SceneSingleton<SocialFriends> {
public:
    static inline const engine::Handle<SocialFriends>& Instance = current_;
    engine::Handle<engine::GameObject> objFriends, objLogin, _groupButton, _target;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshData();
    void SetData();
    void RequestAskHeart();
    void RequestSendHeart();
    void ConnectFB();

    void OpenAsk();

private:
    void Fetch(bool asks);
};
