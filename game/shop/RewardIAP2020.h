#pragma once
// The reveal of what a pack has just given: reward cells pop into a grid one after another under
// fireworks (or out of a gift box when its caller asks for one); the continue tap flies every cell
// to the counter it feeds, the counters count up to the stored values, and the popup closes. It
// grants nothing: its caller has written every reward already.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

namespace engine {
class SkeletonGraphic;
}
class ItemRewardIAP2020;

class RewardIAP2020 : public SceneSingleton<RewardIAP2020, PopupBase> {
public:
    // The open reveal; pack offers ignore a choice while it is set.
    static RewardIAP2020* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    // Names of the level's end-of-level offer steps; emptied when a reveal is destroyed.
    static inline std::vector<std::string> UserinteractBuyIAPGamePlay;
    // Reveal delay by cell index; cells 0, 5 and 10 appear together.
    static constexpr float timeDelayitem[15] = {0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.1f, 0.25f, 0.4f,
                                                 0.55f, 0.7f, 0.1f, 0.25f, 0.4f, 0.55f, 0.7f};

    engine::Handle<engine::GameObject> Prefab, Parent, btnTaptocontinue, txtPur, btnBackpackfake;
    engine::Handle<engine::SkeletonGraphic> gift_box_anim;
    std::vector<engine::Handle<engine::GameObject>> lstPhaohoa;
    std::vector<engine::Handle<ItemRewardIAP2020>> Clones;
    std::vector<engine::Vec3> LstPosGripItems;
    std::function<void()> onHideDoneActon;
    std::string strUserinteract;
    bool compShowitem = false;
    bool is_showBox = false;

    NamePopups GetNamePopup() override { return NamePopups::RewardIAP2020; }
    void Show() override;
    // The continue tap.
    void Hide() override;

    // Adds one hidden cell; past the fifteenth the reward is not shown (it is granted already).
    virtual void CreateOneItems(REWARD_TYPE type, int value);
    void ShowBox(std::function<void()> onDoneAction);
    void SetOnHideAction(std::function<void()> action) { onHideDoneActon = std::move(action); }
    void DeleteItemsReward();

    // What tests and the bot read.
    bool isFlying() const { return flying_; }
    int cellsShown() const { return shown_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual engine::Routine IEDelayShowBtn();
    virtual engine::Routine IEHide(float time);
    engine::Routine GetPosItemGrip();
    engine::Routine FlyItemReward();
    engine::Vec3 GetPosEnd(REWARD_TYPE type) const;
    void CheckBackMap();
    void CheckBuySSP();
    // Schedules each cell's pop-in at its delay from where the grid placed it.
    void IEkichban3();

private:
    engine::Routine Fireworks();
    void SetFireworkRate(float rate);
    void RevealCell(ItemRewardIAP2020* cell);
    bool FlyOnArc(ItemRewardIAP2020* item, const engine::Vec3& end);
    void Arrived(REWARD_TYPE type);
    void StartClose(float time);
    void PlaySoundClick(REWARD_TYPE type);
    void PlaySoundRun(REWARD_TYPE type);
    bool flying_ = false;
    bool closing_ = false;
    bool soundClickGem_ = false, soundRunGem_ = false;
    int shown_ = 0;
};
