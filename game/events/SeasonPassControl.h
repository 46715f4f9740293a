#pragma once
// The season pass screen of the map: one row per tier on a strip that ends in the last gift, the
// progress toward the next tier, the time left, the triple-points flag, the featured reward ahead,
// the premium pass offer and the two help panels.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "events/SeasonPassItem.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class SeasonPassItem;
class LastGiftSSP;

class SeasonPassControl : public SceneSingleton<SeasonPassControl, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    // The open screen; null while none is open.
    static inline const engine::Handle<SeasonPassControl>& Instance = current_;
    // A season level rise waits to be shown; the points keep the flag, the screen plays it.
    static inline bool& isUnlockNextLevel = PointSeasonPass::isUnlockNextLevel;
    // A tier is claimable and unclaimed: the map's season-pass button shows its notice.
    static inline bool isShownotice = false;

    int Priority = 4;
    // The template's layout variant; tablets lay out variants 0 and 3 their own way.
    int ID = 0;
    // Header pictures: [0] default, [1] Japanese, [2] Chinese, [3] Korean.
    std::vector<std::string> lstLanguage;
    bool PlayingPurchaseSSP = false;

    // Moved and scaled on a tablet, where the screen is taller than the panel.
    engine::Handle<engine::GameObject> tableLeft, tableRight, tableDown, imgHeader;
    engine::Vec3 posBtn2{-215, -570, 0};
    engine::Vec2 anchoredPosHeader{168, -115};
    engine::Vec3 offSetMaxTbRight{0, -116.86f, 0};
    engine::Vec2 offSetMinTbRight{247.96f, 60.86f};
    engine::Vec3 posAnchoredPosRight{127, -27, 0};

    // The skeletons the rows copy for frame and avatar rewards, and every copy made.
    engine::Handle<engine::SkeletonGraphic> Frame_Avar, Avar_Anim;
    std::vector<engine::Handle<engine::GameObject>> AllAnimClone;

    // The track labels as buttons: the premium one offers the pass, the free one explains the points.
    engine::Handle<engine::GameObject> btn10, btnSeasonPassFreeB11;
    engine::Handle<engine::GameObject> btbClose, btnQuestsionB1, btn2, btnPointB3, btnSpecialReward, FlagX3,
        TutSeasonpoint, HowDoesItWork, IAPSeasonPass, imgActive, rowTemplate, lastGiftTemplate;
    engine::Handle<engine::Transform> Content;
    engine::Handle<engine::Image> imgFillProgress;
    engine::Handle<engine::Text> txtProgress, txtLevel, txtCountdown, txtLevelSpcialReward;
    // Parts of the level-up sequence; a template may leave them out.
    engine::Handle<engine::GameObject> effecticonlevel, EffectFlyLevel, Unlockpp, groupLightUnlock, AnimUnlock;
    // The trails a claimed reward flies with; a template may leave them out.
    engine::Handle<engine::GameObject> EffectFly1, EffectFly2;
    engine::Vec3 PosStartEffectFly{};
    // Where the featured reward's copy is shown, and the copy.
    engine::Handle<engine::Transform> ParentSpecialReward;
    engine::Handle<engine::GameObject> CloneSpecialReward;
    // The featured reward's visual the copy was last made from.
    SeasonPassItem::SpecialVisual imgRewardSpecial;
    std::vector<engine::Handle<SeasonPassItem>> lstClone;
    engine::Handle<LastGiftSSP> CloneLastGift;
    engine::Handle<SeasonPassItem> CurrentItemSpecial;

    NamePopups GetNamePopup() override { return NamePopups::SeasonPassControl; }
    int GetPriority() override { return Priority; }
    void Hide() override;

    void Clickbtn1();
    void Clickbtn2();
    void Clickbtn3();
    void Clickbtn10();
    void Clickbtn11();
    void UpdateProgress();
    void ActiveEfIconLevelAndBtnActive(bool isActiveEf, bool isActivebtn);
    void StartAnimPurchaseSSP();
    void CaculaterItemSpecialReward();
    void ScrollItem();
    void ScrollItemSpecial();
    // The strip's x that puts tier `n` in view.
    static float ScrollTarget(int n);
    // The info box of a reward: 1 premium locked, 2 already claimed, 3 not reached yet.
    static void ShowInfoBox(int id, engine::GameObject* parent);
    // The time-left text: "1d 1h" above 89999 s, else "01:02:05".
    static std::string CountdownText(int seconds);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LayOutForTablet();
    void FitPanelToScreen();
    void ShowHeaderLanguage();
    void BuildStrip();
    void CountTime();
    void SetContentX(float x);
    engine::Routine AnimEffectUnlockLevel();
    void CountUpDone();
    engine::Routine AnimunLock();
    engine::Routine AnimLock();
    engine::Routine AnimPurchaseSuccesSSP();
    void MoveContent(float x, float duration, engine::Ease ease = engine::Ease::Linear);
    void SetBar(float fill, bool animate);
    SeasonPassItem* Row(int id) const;
    int count_ = 0;
    void ShowPanel(const engine::Handle<engine::GameObject>& panel);
};
