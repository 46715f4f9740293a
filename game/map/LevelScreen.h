#pragma once
// The level start screen over the map: names the level and the stage to be played, shows its goal,
// the stars won and the key and card this stage can give, offers the five boosters to take into the
// level, and its Play starts the level. Hidden, never destroyed, between levels of one map scene.
#include <array>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/language/KeyValueObj.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "core/play/ModelBooster.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

namespace GameSupport {
enum class LEVEL_TYPE : int;
}

class LevelScreen : public SceneSingleton<LevelScreen> {
public:
    // The screen while it is shown.
    static inline const engine::Handle<LevelScreen>& instance = current_;

    int _levelStage = 1;
    int newLevelUnlock = 0;
    int _indexLevelKey = 0;
    int maxLevelUnlockMap = 90;
    int _rankKey = 0, _rankCard = 0;
    bool isLevelExtra = false;
    bool onClickPlay = false;
    int CountPlayLevel = 0;
    bool is_block_click = false;

    // A booster slot of the screen: its number, and how a player sees it.
    struct BoosterSlot {
        int id = 0;
        engine::Handle<engine::GameObject> slot;
        engine::Handle<engine::Button> button;
        ModelBooster view;
        bool bound = false;
    };
    std::array<BoosterSlot, 5> boosters;  // boosters 1, 6, 3, 11 and 26, in the screen's order
    // The booster icons that wobble while the screen is shown.
    std::vector<engine::Handle<engine::GameObject>> lstIconBoost;
    void AddIconBoost();
    // The bubble over the booster the level recommends: its template, the copy on show, its last wobble.
    std::string RecommentBubble = "UI/Gameplay/RecommendBubble";
    engine::Handle<engine::GameObject> cloneRecommend;
    engine::Tween tweenRecomment;
    engine::Routine showRecommendBubble();
    void AnimRecommend();
    // The holiday look: the decoration shown, the season-pass and hard-level tags moved out of its way.
    engine::Handle<engine::GameObject> decoNoel, SSPGroup;
    void CheckDecoUi();
    // Marks the restaurant as played from its start screen once.
    void CheckPlayLevelBegin();

    // Prepares the screen for the level GameSetting describes (called before it is activated).
    void ResetData();
    void ShowContent();
    // The bonus-level button: the explainer over the screen, whose content steps aside meanwhile.
    void OnclickBtnTutBonusLevel();
    void ShowObject();
    void ShowInfo(bool on);
    // The season-pass tag: the points this play brings; a first play's points are kept for its win.
    void ShowInfoSSP();
    static int PointX3FirstWin();
    static int PointNonX3FirstWin();
    static int PointSecondWin();
    void Hide();
    void HideObject();
    // Play.
    void ClickButton();
    void playgamelv();
    void clickButtonClose();
    void Closed();
    void ClickFindKey();
    // The kitchen upgrades of the level's restaurant, over this screen.
    void OnShowUpgradeRes();
    // The upgrade button: hidden through level 4 of world 1; its tap opens the restaurant's board,
    // or for a restaurant whose content is not here yet scrolls the map to it.
    void OnSettingButtons();

    void UsingBosster1();
    void UsingBosster3();
    void UsingBosster6();
    void UsingBosster11();
    void UsingBosster26();
    // Whether booster `id` is chosen for the level, and how many the player owns.
    static bool Chosen(int id);
    static int Owned(int id);
    // Whole seconds from now to a stored "yyyy/MM/dd HH:mm:ss" end time; -1 when empty or unreadable.
    static int GetTimeCountDown(const std::string& endTime);

    // What the level asks and gives (its goal rows, target, stars, gem rewards, hard and bonus
    // looks), from the level's settings in GameSetting.
    engine::Handle<engine::GameObject> goal1Parent, goal2Parent, objCondition;
    engine::Handle<engine::Image> imgGoal1, imgGoal2, imgTarget, ProcessRank, imgBGLevel, imgHeader, imgContainer, imgWorld;
    engine::Handle<engine::Text> txtGoal1, txtTarget, txtRewardGem, txtRewardHard;
    engine::Handle<engine::GameObject> btnGoal1, btnGoal2, btnGoal3, btnClose;
    std::string goal1, goal3;  // the goal and condition descriptions
    std::array<std::string, 2> imgIconTypelevel{"LevelFlow/icon_mode_customer", "LevelFlow/icon_mode_time"};
    std::string sprCoin = "LevelFlow/icon_goal_coin", sprLike = "LevelFlow/icon_goal_like",
                sprDish = "LevelFlow/icon_goal_dish", sprNoFire = "LevelFlow/icon_no_burn",
                sprNoTrash = "LevelFlow/icon_no_trash", sprNoLeave = "LevelFlow/icon_no_leave";
    std::array<engine::Handle<engine::GameObject>, 3> LstObjKey, lstObjCard;
    // The rewards of stages 2 and 3, hidden once their stage is won.
    std::array<engine::Handle<engine::GameObject>, 2> lstGemRank;
    std::array<engine::Handle<engine::Image>, 3> LstImgrank;
    std::array<std::string, 2> lstSprStateRank{"LevelScreen/star_off", "LevelScreen/star_on"};
    engine::Handle<engine::GameObject> rewardGem1, rewardGem21, rewardGem22, HardLevelGroup;
    engine::Handle<engine::GameObject> objInfo, objRank, objInfoBonus;
    std::array<std::string, 3> sprWorld{"iconRes1", "iconRes5", "iconRes9"};

    void LoadTarget();
    void OnSetGoalLevel();
    void OnSetDataGoal1(GameSupport::LEVEL_TYPE type, int value, bool showNumber);
    void OnSetDataGoal2(GameSupport::LEVEL_TYPE type, int value, bool showNumber);
    void OnSetActive1Goal();
    void OnSetActive2Goal();
    void OnSetGoalSprite(GameSupport::LEVEL_TYPE type, engine::Image* image);
    // The goal's localised description; empty for a kind that has none.
    static std::string OnGetGoalDescription(GameSupport::LEVEL_TYPE type);
    void ShowInfoGoal1();
    void ShowInfoGoal2();
    void ShowInfoGoal3();
    void OnShowGoalLevel();
    // The pulse of a key (isKey) or card marker, until the screen is hidden.
    engine::Routine animkeyCard(engine::Handle<engine::GameObject> marker, bool isKey);
    void LoadStateRank();
    void ShowGemReward();
    void ShowInfoHardLevel();
    void UpdateUIHardLevel(int unused = 0);
    void ShowInfoBonusLevel();

    // The restaurant content is missing: the last Play was refused.
    bool refusedForContent() const { return refusedForContent_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindGoalParts();
    void ShowKeyCardMarkers();
    void ShowRankProgress();
    void ShowInfoBubble(const engine::Handle<engine::GameObject>& button, const std::string& text);
    std::vector<engine::RoutineHandle> pulses_;  // one per shown marker; a new showing restarts them
    void UsingBooster(int id);
    void ShowBoosters();
    void SetText(const char* path, const std::string& text);
    void SetTerm(const std::string& term, const char* path, const I18nParams& params);
    engine::Routine CloseLater();
    // Redraws the booster slots once a second, so an unlimited spell counts down and ends on screen.
    engine::Routine CountTimeBoosters();
    BoosterSprite boosterSprite_;
    BoosterSlot* SlotOf(int id);
    engine::Handle<engine::GameObject> main_;
    bool refusedForContent_ = false;
    bool countRead_ = false;
    void ShowUpgradeButton(bool show);
    std::optional<std::pair<engine::Vec2, engine::Vec2>> playLayout_;  // Play's place and size beside the upgrade button
};
