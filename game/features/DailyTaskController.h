#pragma once
// The daily-task screen: today's eight tasks, one per group, each claimable once its count reaches
// its goal; claimed tasks fill a bar of eight steps with chests at 2, 4 and 8. A task in progress can
// be swapped for another of its group, for a video first and then for gems. The day ends at
// 23:59:59 local time.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DailyTaskController;

// One row of the screen; `id` is its place, 0..7, from the template.
class DailyTaskItem : public engine::Behaviour {
public:
    int id = 0;
    int idTask = 0;
    int Goal = 0;
    int Metal = 0;
    int rewardType = 0;
    int numReward = 0;
    int scoreCurrent = 0;
    bool isClaim = false;

    engine::Handle<engine::Text> txtName, txtProgress, txtReward, txtMedal, txtButton, txtPrice;
    engine::Handle<engine::Image> imgBar, imgReward;
    engine::Handle<engine::Button> btnClaim, btnRefresh;
    engine::Handle<engine::GameObject> objDone;

    // Shows today's task at `index` of the sorted list; a place past the list's end hides the row.
    void InitData(int index);
    void CheckData();
    void ClickBtnClaim();
    // The in-progress button: leads to where the task is counted (the restaurant's upgrades, the
    // decoration, the next level) or only closes the screen.
    void checkGO();
    // Where checkGO leads for a task id.
    enum class Go { Nothing, Upgrade, Decoration, Close, NextLevel };
    static Go GoFor(int idTask);
    // The restaurant whose upgrades a player at `level` of `world` is on; 0 outside worlds 1 and 2.
    static int RestaurantAt(int world, int level);
    void ClickbtnRefesh();
    void UpdateUIbtnRefreshClaim();
    // The task of the same group that a refresh swaps in: the next one in table order, wrapping
    // around; 0 when the group has no other task.
    static int NextTaskInGroup(int idTask);
    // Swaps the row's task for `newTask`, which starts from 0.
    void NewInitData(int newTask);
    // The end of the claimed row's slide: back to full size at the end of the list, shown done.
    void EndSlide();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    void WatchAds();
    // The reward icon flies to the small top bar; the row goes to the done end of the list on landing.
    void FlyReward(bool coins, bool gems, bool boost);
    void CheckTaskDone();
    // The claimed row shrinks away while the rows below it slide up one place, then it comes back
    // at the end of the list, done.
    engine::Routine AnimMoveAchie();
    bool bound_ = false;
    bool refreshing_ = false;
    bool slidePending_ = false;
};

class DailyTaskController : public SceneSingleton<DailyTaskController, PopupBase> {
public:
    static constexpr int Tasks = 8;
    // The open screen; null when closed.
    static DailyTaskController* intance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::DailyTask; }

    engine::Handle<engine::GameObject> Medal;
    // The chests' claim buttons in order.
    std::vector<engine::Handle<engine::GameObject>> ButtonClaimGift;
    std::vector<engine::Handle<DailyTaskItem>> rows;
    engine::Handle<engine::Text> txtTime, txtCount;
    engine::Handle<engine::Image> imgProgress;
    // The bubble that shows a locked chest's rewards, three slots of icon and amount.
    engine::Handle<engine::GameObject> objBubble, attachedOffer;
    std::vector<engine::Handle<engine::GameObject>> bubbleSlots;
    int indexGiftClick = -1;
    int totalComplete = 0;
    bool is_collecting_reward = false;

    // The store key that marks chest `index` claimed today.
    static std::string ClaimKey(int index) { return "CLAIM_GIFT_DAILYTASK" + std::to_string(index); }
    static bool Claimed(int index);
    // Claimed tasks a chest needs: 2, 4 and 8.
    static int ChestNeeds(int index);
    // Today's claimed tasks.
    static int CountClaimed();
    // Grants chest `index` from today's gift set and shows it in the reward box; nothing while a
    // reward box is open, for a chest already claimed, or for a chest the gift set lacks.
    void ClaimGift(int index);
    // Closes the screen and brings back the map's top bar and side buttons, which slid away when
    // it opened; nothing while a reward box is open over it or a task reward is on its way.
    void ClosedPopup();
    // The way to the upgrade screen keeps the small top bar, which that screen shows too.
    void ClosedPopupWhenGoUpgade();
    // A tap on a locked chest shows what it holds for 3 s; a second tap on it hides the bubble.
    void ShowRewardGift(int index);
    void HideBubbleReward();
    // The offer card beside the panel, replaced when an offer is bought.
    void ShowAttachOffer();
    // Lays the rows out again from today's list, and the bar and chests from the claims.
    void Refresh(bool runAnim = false);
    // `runAnim` moves the bar up from the step before; otherwise it is set at once.
    void AnimProcess(bool runAnim = false);
    void CountTime();
    // Ends the task day: every task, count, claim and chest starts over with new tasks.
    void ResetData();
    // Where row place `index` sits in the list, as the template lays the places out.
    engine::Vec2 RowSlot(int index) const;
    // The rows below `row` slide up one place; `row` shrinks to nothing meanwhile.
    void SlideUpBelow(DailyTaskItem* row, float delay, float duration);
    // Ends a running slide at once: every row to its place, the claimed one last and done.
    void SettleRows();
    // Moves `row` behind the last shown row and puts every row at its place.
    void MoveRowToEnd(DailyTaskItem* row);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    engine::Routine BubbleTimeout();
    void TapChest(int index);
    void WhenBuyAttachOffer();
    void Close(bool hideTopbar);
    bool listeningOffer_ = false;
    std::vector<engine::Vec2> rowSlots_;
    engine::Handle<DailyTaskItem> sliding_;
};
