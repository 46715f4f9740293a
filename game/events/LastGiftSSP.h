#pragma once
// The last gift at the end of the season track: a premium-only chest that costs points beyond the
// last tier and is claimed once per season.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "events/SeasonPassItem.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LastGiftSSP : public engine::Behaviour {
public:
    int ID = 0;
    int Point = 0;
    std::map<int, int> RewardData;
    int TypeBundle = 0;
    SeasonPassItem::RewardList Rewards;

    engine::Handle<engine::GameObject> btnBuy, imgTick, animLockBuy, imgIconReward;
    engine::Handle<engine::Text> txtPoint;

    void SetID(int id) { ID = id; }
    void SetPoint(int point) { Point = point; }
    // Sets the key suffix to this gift and returns its premium record.
    std::string KEYREWARDBUY();
    // The points beyond the last tier cover the gift's cost.
    static bool Reached();

    void UpdateUIRewardBuy();
    void UpdateUI();
    void ClickbtnClaim();
    void ClickbtnItemBuy();
    void ReadReward(const std::map<int, int>& rewards, bool isPurchase);
    void Reward(int type, int amount, bool isPurchase);
    void AnimPurchase();

    void Awake() override;

private:
    bool AtLastTier() const;
    void Claim();
};
