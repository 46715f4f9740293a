#pragma once
// One row of the achievements list: the type's next tier with its progress and gem reward, or the
// completed view once every tier is claimed. Tiers are claimed one at a time and in order.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementControl;

class AchievementItem : public engine::Behaviour {
public:
    // What a row shows for a type: the tier on show (1..5, its numeral), its threshold, whether it
    // can be claimed, and whether every tier is claimed (the row then names the last tier claimed).
    struct TierView {
        int tier = 1;
        int threshold = 0;
        bool claimable = false;
        bool complete = false;
    };
    static TierView ViewFor(int levelDone, int numAchievement, int score, const std::array<int, 5>& thresholds);
    static std::string Numeral(int tier);

    // The gems of the last claim, which the reward box takes off its top-bar count.
    static inline int GemAchiitem = 0;

    int archivnetType = 0;
    std::string name;
    std::array<std::string, 5> content{};
    std::array<int, 5> levels{};
    std::array<int, 5> LstReward{};
    int numAchievement = 0, scoreCurrent = 0, levelDone = 0, rewardClaim = 0;
    bool isClaim = false, isClaimActive = false, isComplete = false;
    engine::Handle<AchievementControl> achie_control;

    engine::Handle<engine::Text> txtName, txtContent, txtCompleted, txtProgress, txtReward, txtClaim;
    engine::Handle<engine::Image> imgFill, imgCup, imgBg, imgClaim;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> objBar, objReward, imgGem;

    void InitData(int index);
    void CheckData();
    void ClickBtnClaim();

    void Awake() override;

private:
    engine::Routine WaitAndCheck();
    void AfterFlight();
    void CheckAchievementDone();
    bool CheckNextItemComplete();
    void PlayAnimComplete();
};
