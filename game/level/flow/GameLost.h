#pragma once
// The replay popup after a loss: the lost level again with its goal, key and card markers, stage
// bar and the five pre-level boosters to pick for the next try; Play tries the same level and stage
// once more (no heart is taken here, the loss took it; with none left the heart warning opens),
// the upgrade button opens the kitchen upgrades and close goes back to the map. Kept for the level
// and re-activated.
#include <array>
#include <vector>
#include <any>
#include <string>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "core/play/ModelBooster.h"

namespace engine {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class GameLost : public SceneSingleton<GameLost, PopupBase> {
public:
    static GameLost* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::Button> btnPlay, btnClose, btnUpgrade;
    engine::Handle<engine::Text> txtLevel, txtGoal;
    engine::Handle<engine::GameObject> icon_noti_upgrade;
    // The extra-level marker, shown instead of the stage progress for an extra level.
    engine::Handle<engine::GameObject> objExtraJob, objProgress;
    // The booster icons, in the order 1, 6, 3, 11, 26, that wobble while the popup is up.
    std::vector<engine::Handle<engine::GameObject>> lstIconBoost;
    void AddIconBoost();
    // The bubble over the booster the level recommends, as on the start screen.
    std::string RecommentBubble = "UI/Gameplay/RecommendBubble";
    engine::Handle<engine::GameObject> cloneRecommend;
    engine::Tween tweenRecomment;
    engine::Routine showRecommendBubble();
    void AnimRecommend();
    engine::Handle<engine::SkeletonGraphic> AnimMC;
    // The stage bar: 0, half or full for stored stage 0, 1, 2 or more.
    engine::Handle<engine::Image> ProcessRank;
    std::array<engine::Handle<engine::GameObject>, 3> LstObjKey, lstObjCard;
    engine::Handle<engine::Button> btnBoost1, btnBoost3, btnBoost6, btnBoost11, btnBoost26;
    ModelBooster modelBooster1, modelBooster3, modelBooster6, modelBooster11, modelBooster26;
    BoosterSprite boosterSprite;
    // The counts shown: the stock less what is picked here; the stock itself changes only when the
    // next level starts.
    int curentBoost1 = 0, currentBoost3 = 0, currentBoost6 = 0, currentBoost11 = 0, currentBoost26 = 0;
    bool stopB1 = false, stopB3 = false, stopB6 = false, stopB11 = false, stopB26 = false;
    bool playedAnimB1 = false, playedAnimB3 = false, playedAnimB6 = false, playedAnimB11 = false, playedAnimB26 = false;
    // Set while a reward flies onto the popup: its buttons do nothing.
    bool is_block_click = false;

    // One heart back when none is left and the heart timer is 1800 s or more behind.
    void CheckHeart();
    void Replay();
    void BackMap();
    void OnUpgrade();
    void UsingBosster1();
    void UsingBosster3();
    void UsingBosster6();
    void UsingBosster11();
    void UsingBosster26();
    // Where the dynamic offer's booster lands.
    engine::Vec3 GetBoostPosition_DoubleEarning();
    engine::Vec3 GetBoostPosition_FastCooking();
    engine::Vec3 GetBoostPosition_SuperCooker();
    engine::Vec3 GetBoostPosition_HelpingHand();
    // The dynamic offer's booster: added to the stock and picked for the next try.
    void OfferClaimBoost_DoubleEarning(int addAmount);
    void OfferClaimBoost_FastCooking(int addAmount);
    void OfferClaimBoost_SuperCooker(int addAmount);
    void OfferClaimBoost_HelpingHand(int addAmount);
    void UpdateUIBoost();
    void SetTrigerUpgrade(bool enable);
    void setTriggerUpgrade(bool enable);
    // Only deactivates: the popup is kept for the level.
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct Slot;

private:
    std::array<Slot, 5> Slots();
    Slot SlotOf(int boostId);
    void LoadBoost();
    void ShowContent();
    void ShowMarkers();
    void ShowUpgradeButton();
    void FirstShowing();
    void TickUnlimited(Slot& slot);
    void UsingBosster(Slot slot);
    void OfferClaim(Slot slot, int addAmount);
    engine::Routine TickBoosters();
    bool listening_ = false;
    bool shownOnce_ = false;
};
