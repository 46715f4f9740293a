#pragma once
// The level start screen over the map: names the level and the stage to be played, shows its goal,
// the stars won and the key and card this stage can give, offers the five boosters to take into the
// level, and its Play starts the level. Hidden, never destroyed, between levels of one map scene.
#include <array>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/language/KeyValueObj.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "level/flow/ModelBooster.h"

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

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

    // The restaurant content is missing: the last Play was refused.
    bool refusedForContent() const { return refusedForContent_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UsingBooster(int id);
    void ShowBoosters();
    void ShowStars();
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
};
