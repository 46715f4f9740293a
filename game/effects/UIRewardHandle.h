#pragma once
// The coin reward of a restaurant's upgrade progress: a gift box grows in, the amount pops up and
// the claim button grants the coins once and closes the reward.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

class UIRewardHandle : public engine::Behaviour {
public:
    UIRewardHandle() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Text> txtNumCoinIAP, txtNumGemIAP;
    engine::Handle<engine::GameObject> PopupRewardIAP, groupCoin, groupGem, groupReward, btnOK;
    engine::Handle<engine::SkeletonGraphic> box;
    int reward = 0;
    int idtype = 0;

    void OnRewardUpgrade(int type);
    void OnRewardUpgradeBBQ(int type) { OnRewardUpgrade(type); }
    void OnRewardUpgradeSeafood(int type) { OnRewardUpgrade(type); }
    void OnRewardUpgradeSteakHouse(int type) { OnRewardUpgrade(type); }
    void OnRewardProgress(int rewardType);
    void OnRewardProgressBBQ(int rewardType) { OnRewardProgress(rewardType); }
    void OnRewardProgressSeafood(int rewardType) { OnRewardProgress(rewardType); }
    void OnRewardProgressSteakHouse(int rewardType) { OnRewardProgress(rewardType); }
    void onShowReward() { OnShowRewardEffect(); }
    void OnShowRewardEffect();
    void OnClickClaimButton();
    void AddCoinsGem(int coins, int gems);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void ShowAmount();
};
