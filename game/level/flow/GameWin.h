#pragma once
// The level-complete screen. Opening it turns the won level into progress in one pass (stage, coins,
// gems, key, card, star, next level, daily tasks, achievements and the per-win counters); it then
// counts the rewards in one after the other, and the continue tap closes it and leads back to the map.
#include <array>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine

class RanDomRewardVideo;

class GameWin : public SceneSingleton<GameWin> {
public:
    // The open screen; null while none is shown.
    static GameWin* Instance() { return Current(); }
    // Season-pass points of this win, written by the level driver before the screen opens.
    static inline int PointSSPWin = 0;
    // The win the screen has recorded: opening the screen again for it records nothing more.
    static inline bool isWinRecorded = false;
    // A new level has begun: its win is still to be recorded.
    static void ForgetRecordedWin() { isWinRecorded = false; }

    // Items in the order they reveal: coins, gems, card, key, season pass, tournament, race.
    enum Item { Coins, Gems, Card, Key, SeasonPass, Tournament, Race, ItemCount };

    int _levelStage = 1;
    int _maxLevelWorld = 0;
    int rewardGem = 0;
    bool isclick = false;

    // The show's state.
    std::array<bool, ItemCount> isShowItem{};
    bool CancelShow = false;
    bool isShowEnded = false;
    int CurrentCountCoin = 0;
    // The coins from dishes have been counted: the combos and tips rows may follow.
    bool CompleteCountPriceFood = false;
    // The rows' reveal has begun in this showing.
    bool isShowingCombo_Tips = false;

    engine::Handle<engine::Button> btnTaptpContinue;
    // Doubles the level's coins for a rewarded advertisement, a few times a day with a cooldown.
    engine::Handle<engine::Button> btnAdsX2Coin;
    // Where the coin and gem flights start.
    engine::Handle<engine::GameObject> imgCoinfly, imgGemfly;
    // The season-pass item's icon, in the running season's look.
    engine::Handle<engine::Image> imgSSP;
    // The x2 badge of the double-coin booster on the coin item, in two parts that fade one after the other.
    engine::Handle<engine::GameObject> boostx2;
    // The dim backdrop behind the screen; it fades in as the show starts.
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txtCoinTotal;
    std::array<engine::Handle<engine::GameObject>, ItemCount> Items;
    std::array<engine::Handle<engine::Text>, ItemCount> txtCountItemTMP;
    std::array<engine::Handle<engine::GameObject>, 2> txtCombo_Tips;
    std::array<engine::Handle<engine::Text>, 2> txtCombo_tipTMP;

    using Effects = std::vector<engine::Handle<engine::ParticleSystem>>;
    // The screen's main animation ("popup win", then "popup win_loop") and the star ribbon's.
    engine::Handle<engine::SkeletonGraphic> AnimMC, AnimStartRuybon;
    // Plays with the ribbon.
    engine::Handle<engine::ParticleSystem> ParStarRange;
    Effects EffectStar, EffectCanonPaper;
    // Three per item, played as the item pops in; the tournament item has none.
    std::array<Effects, ItemCount> EffectItems;
    // The flights' trails; they stay hidden until a flight shows them.
    Effects lstLinecoinFly, lstLineGemfly;
    // Faded out by the closing sequence; entry 3 goes at once.
    std::vector<engine::Handle<engine::CanvasGroup>> GroupobjHide;
    float timeAnimMC = 0.f;
    float timeAnimStar = 1.433f;

    // The continue button's press.
    void btnGameWin();
    // What follows the screen: the rating prompt, the welcome offers or the way back to the map.
    void checkShowPopUp();
    // Starts the closing sequence without the continue tap's bookkeeping.
    void HideGamewin();
    // The press of the double-coins button.
    void WatchAdsGamewin();
    // Shows the double-coins button when its level, quota and cooldown allow it.
    void ActivebtnAdsX2Coin();
    // Whether a doubling is offered at all now; `skipped` adds the skipped level's refusal.
    static bool X2CoinAllowed(bool skipped);
    // Grants the level's coins once more, for the double-coin reward effect when it lands.
    void PlayTextDoubleCoins();
    // Empties an extra level's season-pass records and lets the map choose a new extra level.
    void ClearListLevelExtra();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FixRewardGem();
    void RecordWin();
    void SetData();
    void AddScoreDailyTaskAndAchievement();
    void RewardFullStarRes();
    void AddScoreRacing();
    void FirstShowing();
    void AutoShowFirstLevelNextGroup();
    void CaculaterAdsInter();
    void CheckTimeWatchAds();
    engine::Routine RewardAds();
    void FlyRewards();
    void StepShowWin();
    void SetShowInfos();
    void SEtBackDefaul();
    engine::Routine ShowItems();
    void Reveal(engine::GameObject* item);
    void RevealItem(int item);
    void PlayAnim();
    engine::Routine SetLoopAnimMC();
    engine::Routine ShowEffectStar();
    engine::Routine ShowCanonPaper();
    engine::Routine HideItem(float delay);
    void FadeOutSkeleton(engine::SkeletonGraphic* anim);
    void ShrinkAway(engine::GameObject* go);
    engine::Routine CountCoinsFromDishes();
    engine::Routine ShowBoostX2();
    engine::Routine ShowCombos();
    engine::Routine ShowTips();
    void EndShow();
    engine::Routine CountLabel(engine::Text* label, int from, int to, std::string prefix);
    engine::Routine FlyCoinGem();

    bool rewardFixed_ = false;
    bool shownOnce_ = false;
    // The coins of this win were doubled: one doubling per win, however often the answer comes.
    bool doubled_ = false;
    int shownBeforeDouble_ = 0;
    engine::Handle<RanDomRewardVideo> coinFly_;
};
