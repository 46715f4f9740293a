#pragma once
// The mail tab of the team chat: the heart gifts of the player's mail, one row each with its own
// claim button. A claim pays one heart once the server confirms it, never past the maximum.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/rows/EmailData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ItemRewardIAP2020;

class SocialItemMail : public engine::Behaviour {
public:
    int idMail = 0;
    engine::Handle<engine::Text> txtName, txtContent;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Image> imgMail;
    engine::Handle<engine::GameObject> itemRewardTemplate;
    std::vector<std::pair<REWARD_TYPE, int>> lstReward;
    std::vector<engine::Handle<ItemRewardIAP2020>> lstItemReward;

    void Awake() override;
    void Start() override;
    void ClaimMail();
    // A reward view made under the tab's list, so that it outlives the row while it flies.
    virtual void CreateOneItems(REWARD_TYPE type, int value);

    // The sender named after the first "from " of the content; the content cut to 26 characters.
    static std::string NameOf(const std::string& content);
    static std::string ShortContent(const std::string& content);

private:
    // The heart flies from the row's mail icon to the heart counter on screen.
    void FlyHeart();
    bool claiming_ = false;
};

class SocialMail : public SceneSingleton<SocialMail> {
public:
    static inline const engine::Handle<SocialMail>& Instance = current_;
    engine::Handle<engine::GameObject> objItemMail, _target;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Appends one row per heart-gift mail of the fetched list.
    void RefreshData();
    void InitItemMail(const EmailData& mail);
};
