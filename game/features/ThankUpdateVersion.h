#pragma once
// The thank-you popup of the map after an update: it lists what is new and, once per app version,
// grants the version's reward from the "ThanksUpdate" table into a reward box.
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

class ThankUpdateVersion : public SceneSingleton<ThankUpdateVersion, PopupBase> {
public:
    static ThankUpdateVersion* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;

    std::vector<std::pair<REWARD_TYPE, int>> Reward;
    float scrollPos = 0.f;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> Content, txtBtn;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> imgBlack, imgBox;

    // Whether the loaded table gives anything for this version.
    static bool RewardPresent();

    void UIReward();
    void onClaim();
    void AddRewardBoost();
    void ShowReward();
    void CreateDataBoxReward(const std::vector<std::pair<REWARD_TYPE, int>>& list);
    void Close();

    void Awake() override;
    void OnEnable() override;

private:
    bool claimed_ = false;
};
