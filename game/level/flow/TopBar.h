#pragma once
// The level's top bar: the goal and how far the player has got, the seconds or customers left, the
// condition icon, the combo chain that pays coins from its third serve, the "Close" sign and the
// pause button. It also runs the helping hand's serve request every frame.
#include <any>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Outline;
class RectTransform;
class Shadow;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class TopBar : public SceneSingleton<TopBar> {
public:
    static TopBar* instance() { return Current(); }

    engine::Handle<engine::GameObject> noFire, x2Coin, Boost6, Boost26;
    engine::Handle<engine::GameObject> iconCoins, IconTypeLevel, iconFinish;
    // The easy-combo booster's indication: the bar's image ("Boosters/Snow") and the scene's snow.
    engine::Handle<engine::GameObject> imgSnow, EffectSnow;
    engine::Handle<engine::Text> NoteIsfinish;   // "Note", optional
    engine::Handle<engine::Text> txtCusTime;     // "CusTime", optional
    engine::Handle<engine::Text> txtScore;       // "Score", optional
    engine::Handle<engine::Image> progressBar;   // "Progress", optional
    engine::Handle<engine::Text> txtCoinCombo;   // "Combo/Coins", optional
    std::vector<engine::Handle<engine::GameObject>> LstItemCombo;  // list "comboMarks"
    engine::Tween tween;
    // The last combo effect: where it was placed and its animation, which the max-combo lesson
    // holds still (time scale 0) and lets go again (time scale 1).
    engine::Handle<engine::Transform> posCombo;
    engine::Handle<engine::SkeletonGraphic> animMaxCombo;
    // The goal kind's, the mode's and the condition's icons.
    std::string sprDish = "LevelFlow/icon_goal_dish", sprLike = "LevelFlow/icon_goal_like";
    std::string sprTypeTime = "LevelFlow/icon_mode_time", sprTypeCustomer = "LevelFlow/icon_mode_customer";
    std::string NoTrashActive = "LevelFlow/icon_no_trash", NoFireActive = "LevelFlow/icon_no_burn",
                NoLeaveActive = "LevelFlow/icon_no_leave";
    static constexpr float TimeIconScale = 0.35f;  // of the clock's own size
    // The goal text's shadow and outline, green past 55 % of the goal.
    engine::Handle<engine::Shadow> ShadownTextcoin;
    engine::Handle<engine::Outline> outlineTextcoin;
    static constexpr const char* ColorAhead = "098800";
    static constexpr const char* ColorBehind = "7f1c00";
    engine::Handle<engine::GameObject> imgNumLike;   // "NumLike", optional
    engine::Handle<engine::GameObject> objEvents;    // "EventIcon": the live event's badge
    engine::Handle<engine::GameObject> BlackBG;      // "BlackBG", optional
    engine::Handle<engine::RectTransform> ButtonPause;
    // The seasonal decoration ("Deco") and its side pieces.
    engine::Handle<engine::GameObject> decoNoel;
    engine::Handle<engine::RectTransform> decoLeft, decoRight;
    int levelType = 1;  // 1 coins, 2 likes, 3 dishes
    bool under5s = false;  // the timed level's last seconds

    // The pause button: opens the pause popup unless it is open already or the level is lost.
    void PauseGame();

    // The combo chain: 0 to 8 serves; the clock drains over timeCombo seconds.
    int CountCombo = 0;
    bool isCombo = false;
    float timeCombo = 3.f;
    float comboFill = 0.f;
    // Progress received from the landing coin or like effects since the bar was shown.
    int _totalValue = 0;
    bool isTypeLevelTimes = false;
    // An unlimited easy-combo period runs and its end is watched.
    bool checkBoost11 = false;
    // Every frame reads these with the combo's fields above: they sit together.
    engine::Handle<engine::Image> ClockCombo;  // "Combo/Clock", optional
    engine::Handle<engine::Text> txtEvent;     // "EventIcon/Text": the event points of this level

private:
    // The numbers the score and event labels show (the progress fill follows the score's), so that a
    // frame with the same ones builds no text and fills nothing.
    static constexpr int NotShown = std::numeric_limits<int>::min();
    int shownScore_ = NotShown, shownGoal_ = NotShown, shownEventPoints_ = NotShown;
    // A new showing put the text back to nothing; the next frame shows the score again.
    bool refill_ = false;

public:

    // Coins a combo of `n` serves pays: the "CoinCombo" table for 3 to 8, nothing otherwise.
    static int CoinsForCombo(int n);
    // Shows the effect of a paying combo (3 to 8) under the served customer at `at` (world), with
    // its coin label showing `coins`.
    void AnimCombo(engine::GameObject* cus, engine::Vec3 at, int coins);

    // Shows `time` as the time left.
    void ConvertIntToTime(int time);
    void SetCusTimeValue(bool isCus, int value);
    void ShowCloseCus(bool isActive);
    void ShowTimeUp(bool isActive);
    void ShowLastOne();
    void showTimeCusLevel();
    void UpdateClockCombo(engine::GameObject* cus, engine::Vec3 enpos);
    // The broken condition's icon grows over the kitchen with its note, then goes back.
    void RotateIfinish();
    void RotateIfinishNomal();
    // The seasonal decoration, shown while the season's switch is on.
    void ShowDecoration();
    // The live event's badge, shown once the player has entered a running event.
    void ShowEventBadge();
    void SetNote(const std::string& text);
    void ShowScore(int score, int goal);
    void UseBoost11();
    void UpdateUIBoost11(bool ob);
    void RefreshUI();
    // The icons of the boosters switched on for this level; the others are hidden.
    void ShowBoostIcons();
    // An entrance of a booster icon: Prepare shows it at no size, Appear grows it into place.
    void PrepareBoost_NoBurn();
    void PrepareBoost_HelpingHand();
    void PrepareBoost_FastCook();
    void PrepareBoost_DoubleCoin();
    void AppearBoost_NoBurn();
    void AppearBoost_HelpingHand();
    void AppearBoost_FastCook();
    void AppearBoost_DoubleCoin();

    // Info bubbles on the mode, goal and condition icons and on three booster icons.
    engine::Handle<engine::GameObject> btnInfoGoal1, btnInfoGoal2, btnInfoGoal3, btnInfoBoost1, btnInfoBoost3, btnInfoBoost26, btnInfoEvent;
    engine::Handle<engine::GameObject> bubbleHurryUp, bubbleLastOne;
    bool showed_hurry_up = false;  // the need-more-time popup clears it
    // The "Close" sign: its picture, text and faces ([0] closed, [1] open).
    engine::Handle<engine::Image> closeSign;
    engine::Handle<engine::Text> Close_txt;
    std::array<std::string, 2> sprStatusClose = {"UIGameplay/sign_close", "UIGameplay/sign_open"};
    static constexpr float BubbleSeconds = 2.f;  // a bubble's time on screen
    // Heights in the sign's holder below the bar: shown it hangs under the bar's edge; hidden it
    // sits above the holder, which clips it away.
    static constexpr float SignHidden = 200.f, SignShown = 20.f;

    // An info bubble under `obj` (the level manager shows one at a time).
    void ShowInfo(engine::GameObject* obj, const std::string& content);
    // The hurry-up bubble, once per level.
    void ShowHurryUp();

    // What the bar was asked to show, for the level's own checks.
    std::vector<int> shownTimes;
    int shownCusValue = -1;
    bool closeShown = false;
    bool lastOneShown = false;
    int failureEffects = 0;
    int totalLevel = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // Leaving for the background mid-level holds a heart until the player returns or wins.
    void OnApplicationPause(bool paused) override;

private:
    // The level's score as its owner last announced it: the bar never reads the global score.
    LevelScoreShown score_;
    void OnScoreChanged(const LevelScoreShown& score);

    void AddCoinsCombo(int n);
    void AddCoin(int coins, int achievement);
    void ResetCombo();
    // The unlimited easy combo's stored end, when it reads as a time.
    static bool Boost11End(engine::DateTime& end);
    void CheckBoost11Expired();
    void SetMarks(int shownUpTo);
    void updateProgress(int valueProcess);
    void ShowLiveScore();
    void PlaceSign();
    void ShowModeIcon();
    void PlaceBoostersOnTablets();
    void ShowGoalKind();
    void ShowCondition();
    void SetTextColors(const char* hex);
    engine::Routine ConditionBroken();
    void AnimationTarget(int units);
    void ScaleIconTyleAfterGoal();
    void ScaleIconModeAfterGoal();
    void scaleIconConditionAfterGoal();
    void PopIcon(engine::GameObject* icon);
    void StartTutorialMaxCombo();
    engine::Routine RemoveComboEffect(engine::Handle<engine::GameObject> effect);
    static void PrepareBoost(engine::GameObject* icon);
    static void AppearBoost(engine::GameObject* icon);

    void BindInfo(engine::Handle<engine::GameObject>& button, const char* path);
    void SetInfo(const engine::Handle<engine::GameObject>& button, std::string term);
    void ShowBubble(const engine::Handle<engine::GameObject>& bubble);
    void ShowSign(bool closing, bool byTime);
    engine::Routine ReopenSign(bool byTime);
    void ShakeModeIcon();

    int timeCusCalls_ = 0;
    bool listening_ = false;
    std::array<std::string, 7> infoTerms_;  // by button, in the order of the fields above
};
