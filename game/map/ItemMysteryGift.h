#pragma once
// One closed gift box of the mystery gift popup: opens for free or after a rewarded advertisement,
// reveals its reward, grants it and flies its icon to the top bar.
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class MysteryGift;

class ItemMysteryGift : public engine::Behaviour {
public:
    int ID = 0;
    bool CanClaim = true;
    bool Claimed = false;
    int IDReward = 0;
    int Type_Reward = 0;
    int Quantity = 0;

    engine::Handle<engine::SkeletonGraphic> AnimBoxReward;
    engine::Handle<engine::GameObject> ItemReward;
    engine::Handle<engine::Image> imgRewardIcon;
    engine::Handle<engine::Text> txtRewardNum;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtClaim;
    engine::Handle<engine::GameObject> imgVideo;
    std::string lstSpriteBtn[2] = {"Popups/btn_green", "Popups/btn_grey"};

    // True for the kinds a box can grant; the popup draws only rows of these kinds.
    static bool CanGrant(int type);

    void SetOwner(MysteryGift* popup);
    void SetID(int id) { ID = id; }
    void SetIDReward(int id) { IDReward = id; }
    void SetdataReward(int type, int value);
    void Claim();
    void SetStatusClaim();
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void WatchAds();
    void StepFirstClaim();
    engine::Routine HideBox(float time);
    void Reward();
    engine::Routine FlyReward();
    void PlayEffectCanon();
    engine::GameObject* GetPosEnd(int type) const;
    void PlaySoundRun(int type) const;
    engine::Routine AfterAdvertisement();
    // Ends this box's claim: the popup may close and the next box may be claimed.
    void EndClaim();

    engine::Handle<MysteryGift> popup_;
    bool bound_ = false;
};
