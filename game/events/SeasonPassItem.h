#pragma once
// One tier row of the season screen: the tier's free and premium rewards, their claim buttons, ticks
// and locks, and the claim of each reward once per season.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class ProgressBar;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class SeasonPassItem : public engine::Behaviour {
public:
    using RewardMap = std::map<int, int>;
    using RewardList = std::vector<std::pair<REWARD_TYPE, int>>;
    // How a featured premium reward is drawn: "Frame", "avt1" to "avt3" (a skeleton), "emoji" or
    // "emoji2" (an image), "image" otherwise; `display` is the object that draws it.
    struct SpecialVisual {
        std::string label;
        engine::Handle<engine::GameObject> display;
    };

    int ID = 0;
    bool specialReward = false;
    RewardMap DicRewardBuy, DicRewardFree;
    std::string TypeBundle;
    // What the current claim granted, in granting order; shown by the reveal.
    RewardList Rewards;
    bool isCanClaimFree = false, isCanClaimBuy = false;

    engine::Handle<engine::Image> imgRewardBuy, imgRewardFree, imgIconLevel, imgFrameBuy, imgFrameFree;
    engine::Handle<engine::Text> txtCountBuy, txtCountFree, txtLevel;
    engine::Handle<engine::GameObject> btnClaimBuy, btnClaimFree, btnItemBuy, btnItemFree, imgtickBuyClaimed,
        imgtickFreeClaimed, imgLockBuy, LockLevel, obIconLock;
    // Parts of the screen's unlock sequence; a template may leave them out.
    engine::Handle<engine::GameObject> imgBlack, EffectIconLock, EffectIconLock2, EffectLineTop, EffectLineBot;
    // The track between this tier and its neighbours, drawn over by the unlock sequence.
    engine::Handle<engine::GameObject> obLineTop, oblineBot;
    engine::Handle<engine::Image> imgLineLEft, imgLineRight;
    // Where a frame or an avatar reward's skeleton stands in the premium cell.
    engine::Handle<engine::Transform> PosFrame_Avar, PosAvar_Anim;
    SpecialVisual itemspecialreward;
    // Lock icon [0] closed, [1] open; level badge [0] locked, [1] reached; cell frames 0 to 2.
    std::vector<std::string> sprIconLock{"SeasonPass/lock", "SeasonPass/lock_open"};
    std::vector<std::string> sprIconLevel{"SeasonPass/level_locked", "SeasonPass/level_reached"};
    std::vector<std::string> sprFrameItem{"SeasonPass/cell_free", "SeasonPass/cell_premium", "SeasonPass/cell_premium_gold"};
    int TypeFameBuy = 0, TypeFameFree = 0;
    // The row's stretch of the track toward the next tier; a template may leave it out.
    engine::Handle<engine::ProgressBar> progresItem;
    // The premium lock's own animation; a template may leave it out.
    engine::Handle<engine::SkeletonGraphic> animLockBuy;

    void SetID(int id) { ID = id; }
    void setSpecialReward(bool value) { specialReward = value; }

    void ClickbtnClaimFree();
    void ClickbtnClaimBuy();
    void ClickbtnItemFree();
    void ClickbtnItemBuy();
    // The info box of a reward icon: 1 premium locked, 2 claimed, 3 not reached yet.
    void InitTextBox(int id, engine::GameObject* parent);
    // The one reward of a claim flies from its cell to its counter.
    void StartFlight(REWARD_TYPE type, bool isPurchase);
    void ReadReward(const RewardMap& rewards, bool isPurchase);
    void Reward(int type, int amount, bool isPurchase);

    void UpdateUI();
    // The row's look while the screen's unlock sequence runs past it.
    void UpdateUILevel();
    void UpdateUIRewardBuy();
    void UpdateUIRewardFree();
    // Drops the premium lock once the pass is owned: the lock opens, fades and the cell turns claimable.
    void AnimUnlockWhenbuy();
    void PlayAnimUnLockBuy() { AnimUnlockWhenbuy(); }
    // The lock between this tier and the next: closed or open.
    void ResetIconLock();
    void SetIconUnlock();
    // The last tier row while the last gift is the next step.
    bool AtLastGift() const;

    engine::GameObject* GetIconLock() const { return obIconLock.get(); }
    engine::GameObject* GetLineLockTop() const { return obLineTop.get(); }
    engine::GameObject* GetLineLockBot() const { return oblineBot.get(); }
    engine::GameObject* GetEffectLineTop() const { return EffectLineTop.get(); }
    engine::GameObject* GetEffectLineBot() const { return EffectLineBot.get(); }
    engine::GameObject* GetEffectIconLock() const { return EffectIconLock.get(); }
    engine::GameObject* GetEffectIconLock2() const { return EffectIconLock2.get(); }
    engine::GameObject* GetGroupLock() const { return LockLevel.get(); }
    engine::GameObject* GetimgBlack() const { return imgBlack.get(); }
    // The featured premium reward's visual; empty unless the tier is featured.
    const SpecialVisual& SpcialReward() const { return itemspecialreward; }

    // Brings up the mini top bar with coins, gems and hearts for a claim; `hide` puts it back to
    // sleep once the reward has landed.
    static void Showminitopbar(bool hide);

    // The season's premium pass is owned ("SSP_PURCHASE" is "OK").
    static bool PassOwned();
    static bool ClaimedFree(int id);
    static bool ClaimedBuy(int id);
    static void RecordClaim(int id, bool isPurchase);
    // Grants one season reward into the player's stores and appends what it shows to `shown`;
    // `source` names the economy source ("SSPItem", "LastGiftSSP"). False for a kind not granted.
    static bool Grant(int type, int amount, const std::string& source, bool timedBoosters, RewardList& shown);
    // Shows granted rewards: one flies to its counter, two or more open the season box in `look`
    // (1 to 3).
    static void Reveal(RewardList& rewards, int look = 1);
    // Opens the season box in `look` (1 to 3) or the season reveal and hands it the rewards.
    static void OpenSeasonBox(RewardList& rewards, int look);
    static void OpenSeasonReveal(RewardList& rewards);
    // The box look of a bundle type "1" to "3"; 1, with a log line naming `source`, for another.
    static int BoxLook(int bundleType, const std::string& source);
    // The count label of a reward: "x" + amount, timed boosters in minutes ("15m", "1m30").
    static std::string CountText(int type, int amount);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine newReward(REWARD_TYPE type, bool isPurchase);
    engine::Routine UnlockBuy();
    void FlyItem(engine::GameObject* copy, REWARD_TYPE type, engine::GameObject* effect1, engine::GameObject* effect2);
    void UpdateFrames();
    // Moves the track to `fill` (0 to 1), or sets it at once.
    void MoveBar(float fill, bool animate);
    int TierLook() const;
    void FillCell(const RewardMap& rewards, engine::Image* icon, engine::Text* count);
    void InitUIRewardBuy();
    // A copy of the screen's frame or avatar skeleton under `anchor`, playing `animation` when given.
    engine::GameObject* CloneSkeleton(engine::SkeletonGraphic* source, engine::Transform* anchor, const char* animation);
    bool built_ = false;
};
