/*
 * Declares a friend row that knows its own id and check state, and the screen that builds the rows
 * and sends the request. The rows write their choice into a list in GameSetting rather than into
 * the screen, so the screen never has to ask them who is chosen.
 */
#pragma once
// The ask screen of the friends tab: the friends who play, with check boxes; one app request
// "ask_lives" goes to all the chosen ones.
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
class ItemBadgeController;

class SocialItemAskLives : public engine::Behaviour {
public:
    // The id put in the recipient list; while it is empty, selecting the row adds nobody.
    std::string _fbID;
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Text> txtUsername, txtTeamName, txtStars;
    engine::Handle<engine::Toggle> _checkItem;
    engine::Handle<ItemBadgeController> imgAvatarTeam;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // The values of rank and userId are ignored; fbId becomes _fbID.
    void SetData(int userIdAvatar, int rank, const std::string& fbId, int userId, int avatarId, const std::string& avatarUrl,
                 int teamId, const std::string& fullName, int stars);
    void OnSelectItem();
    void OnDisSelect();
};

class AskHeartController : public SceneSingleton<AskHeartController> {
public:
    static inline const engine::Handle<AskHeartController>& Instance = current_;
    engine::Handle<engine::Button> btnAsk;
    engine::Handle<engine::Toggle> btnSelectAll;
    engine::Handle<engine::GameObject> objFriends, objListNull, _target;
    // Also marks that the rows are built: RefreshData makes none once this holds an entry.
    std::vector<engine::Handle<SocialItemAskLives>> _lstItemAsk;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void RefreshData();
    void SelectAll();
    void UnSelectAll();
    void OnClickBtnAsk();
    void Close();
};
