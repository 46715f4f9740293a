#pragma once
// The reveal card of a newly opened restaurant: it records the restaurant as unlocked and moves the
// world's key gate on (SetDataUnlockRes), shows the restaurant with the gifts of its gate
// (LoadReward, UpdateUI), grants them once per gate (ClaimReward) and flies them to the bars. A
// card whose restaurant is missing from the tables, or whose unlock is refused, ends at once and
// leaves no tap-unlock in progress.
#include <functional>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
class Image;
class CanvasGroup;
}  // namespace engine

class NewRestaurant : public SceneSingleton<NewRestaurant, PopupBase> {
public:
    static NewRestaurant* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    static inline int LevelUnlockGift = 0;
    static inline int LevelUnlockNew = 0;

    int IDRes = 0;
    int idLevel = 0;
    int ShowMystery = 0;
    std::vector<int> Lst_ID_Reward;
    std::vector<int> Lst_Reward;
    bool is_click = false;
    std::function<void()> action_reward_done;

    void SetIDResIdLevel(int idRes, int level);
    void RegisterOnRewardDoneAction(std::function<void()> action) { action_reward_done = std::move(action); }
    void LoadReward();
    // False when the restaurant is not unlocked by this card (no row, not released): the card then
    // closes itself.
    bool SetDataUnlockRes();
    void UpdateUI();
    // Grants the gate's gifts; a gate already paid pays nothing.
    void ClaimReward();
    void Hide() override;
    static void UnlockLevelEffect();

    // The tap to continue: taken once.
    void RewardThenHide();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitItemReward(int type, int value);
    void EndRefused(const std::string& why);
    engine::Routine FlyReward();
    std::string PaidKey() const;

    engine::Handle<engine::Text> txtNameRes;
    engine::Handle<engine::Image> imgIconRes;
    engine::Handle<engine::GameObject> parent, ItemReward, imgBlack, btnTaptoContinue;
    engine::Handle<engine::CanvasGroup> canvas_group_reward;
    std::vector<engine::Handle<engine::GameObject>> Clone;
    bool closing_ = false;
};
