/*
 * Fills the goal popup from the current level's settings, waits, and then hands over to the level.
 * Awake binds the children and the tap; Start writes the rows and begins the timed introduction.
 * The tap and the end of that introduction both lead to IconsFly, where finished_ lets just the
 * first of them through. The two static methods need no popup, so the gems promised here and the
 * gems granted elsewhere can come from one calculation.
 */
#include "level/flow/GoalController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(GoalController);

namespace {
constexpr const char* SprDish = "LevelFlow/icon_goal_dish";
constexpr const char* SprLike = "LevelFlow/icon_goal_like";
constexpr const char* SprTime = "LevelFlow/icon_mode_time";
constexpr const char* SprCustomer = "LevelFlow/icon_mode_customer";
// Read at Condition_Level - 1, so the order must match the cases in ConditionRow: 1 trash, 2 burn,
// 3 a customer leaving.
constexpr const char* SprCondition[] = {"LevelFlow/icon_no_trash", "LevelFlow/icon_no_burn", "LevelFlow/icon_no_leave"};
}  // namespace

bool GoalController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"showSeconds"}, error) && engine::ReadProp(props, "showSeconds", showSeconds, error);
}

void GoalController::Awake() {
    GroupType = engine::Handle<engine::GameObject>(RequireChild("Panel/GroupType"));
    GroupMode = engine::Handle<engine::GameObject>(RequireChild("Panel/GroupMode"));
    GroupCondition = engine::Handle<engine::GameObject>(RequireChild("Panel/GroupCondition"));
    objText = engine::Handle<engine::GameObject>(RequireChild("Panel/Reward"));
    imgTypeLevel = Require<engine::Image>("Panel/GroupType/Icon");
    imgModeLevel = Require<engine::Image>("Panel/GroupMode/Icon");
    ConditionLevel = Require<engine::Image>("Panel/GroupCondition/Icon");
    txtKeyTypeLevel = Require<engine::Text>("Panel/GroupType/Text");
    txtKeyModeLevel = Require<engine::Text>("Panel/GroupMode/Text");
    txtKeyCondition = Require<engine::Text>("Panel/GroupCondition/Text");
    txtContent = Require<engine::Text>("Panel/Reward/Content");
    txtGem = Require<engine::Text>("Panel/Reward/Gem");
    // With a required child missing the handles cannot be relied on, so no tap is wired, and Start
    // stops on the same test before it writes a row.
    if (bindingFailed()) return;
    // The hint is optional: it is looked up with Find, so a layout without it does not count as a
    // failed binding.
    if (engine::Transform* hint = transform()->Find("Panel/Hint"))
        I18nExtension::SetTextI18n(hint->gameObject()->GetComponent<engine::Text>(), "TapToStart");
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { IconsFly(); });
}

void GoalController::Start() {
    if (bindingFailed()) return;
    HardLevelLine();
    GoalRow();
    ModeRow();
    ConditionRow();
    // Started last, when the rows are already written, because this routine ends by closing the
    // popup.
    StartRoutine(Introduction());
}

bool GoalController::FirstWinDue() {
    if (!GameSetting::isHardLevel && !GameSetting::isSuperHard) return false;
    // Extra levels, bonus levels and a hard-level reward of zero or less have no first-win gems,
    // whatever stage is stored.
    if (GameSetting::isPlayLevelExtra || GameSetting::IsBonusLevel || GameSetting::RewardHardLevel <= 0) return false;
    DataManager* data = DataManager::GetInstance();
    // Each win adds a star: with fewer than three this win is the first of the stage played.
    return data && data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) < 3;
}

// With a Bonus3Star of 2 and a RewardHardLevel of 5, the first win of a hard stage gives 7 and a
// later win gives 2.
int GoalController::WinGems() { return GameSetting::Bonus3Star + (FirstWinDue() ? GameSetting::RewardHardLevel : 0); }

void GoalController::HardLevelLine() {
    // Hidden before any test, so each early return below leaves the line off.
    objText->SetActive(false);
    if (!GameSetting::isHardLevel && !GameSetting::isSuperHard) return;
    // Keeps the record of the stages played, which the start screen reads.
    GameSetting::CanShowText(0);
    // The line promises the first win's gems for as long as the stage is not won: a lost first try
    // keeps the promise, and a replay of a won stage makes none.
    const int reward = WinGems();
    if (!FirstWinDue() || reward == 0) return;
    objText->SetActive(true);
    I18nExtension::SetTextI18n(txtContent.get(), "Goal_superhard_level", {{"GEMS", std::to_string(reward)}});
    txtGem->SetText("x" + std::to_string(reward));
}

// A type outside 1 to 3 changes nothing, so the row keeps the icon and text of its template.
void GoalController::GoalRow() {
    const I18nParams goal{{"GOAL", std::to_string(GameSetting::GOAL)}};
    switch (GameSetting::Type_Level) {
        case 3:
            imgTypeLevel->SetSprite(SprLike);
            I18nExtension::SetTextI18n(txtKeyTypeLevel.get(), "Gameplay/Goal_like", goal);
            break;
        case 2:
            imgTypeLevel->SetSprite(SprDish);
            I18nExtension::SetTextI18n(txtKeyTypeLevel.get(), "Gameplay/Goal_dish", goal);
            break;
        case 1:
            // Coins have no fixed sprite here: GameSetting picks the icon, while dishes and likes
            // use the constants above.
            GameSetting::ChangeUICoin(imgTypeLevel.get());
            I18nExtension::SetTextI18n(txtKeyTypeLevel.get(), "Gameplay/Goal_coin", goal);
            break;
        default: break;
    }
}

void GoalController::ModeRow() {
    const I18nParams count{{"COUNT", std::to_string(GameSetting::CacheTarget)}};
    // Any mode other than 1 is shown as a customer count. CacheTarget is the number in both texts,
    // read as seconds in one and as customers in the other.
    const bool timed = GameSetting::Mode_Level == 1;
    imgModeLevel->SetSprite(timed ? SprTime : SprCustomer);
    I18nExtension::SetTextI18n(txtKeyModeLevel.get(), timed ? "Gameplay/Goal_time" : "Gameplay/Goal_cus", count);
}

void GoalController::ConditionRow() {
    switch (GameSetting::Condition_Level) {
        // Zero means no condition, so the whole row goes. A value outside 0 to 3 leaves through
        // the default case before the sprite array is read.
        case 0: GroupCondition->SetActive(false); return;
        case 1: I18nExtension::SetTextI18n(txtKeyCondition.get(), "Gameplay/Goal_trash"); break;
        case 2: I18nExtension::SetTextI18n(txtKeyCondition.get(), "Gameplay/Goal_burn"); break;
        case 3: I18nExtension::SetTextI18n(txtKeyCondition.get(), "Gameplay/Goal_cus_leave"); break;
        default: return;
    }
    ConditionLevel->SetSprite(SprCondition[GameSetting::Condition_Level - 1]);
}

engine::Routine GoalController::Introduction() {
    co_await engine::Wait(0.5f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGoalSoundOpen();
    // The first half second is already spent, so showSeconds is the total: the default 2.65 plays
    // the opening sound at 0.5 and waits another 2.15.
    co_await engine::Wait(showSeconds - 0.5f);
    IconsFly();
}

void GoalController::IconsFly() {
    if (finished_) return;
    // Set before anything is sent, so a listener that leads back here, or the introduction ending
    // after a tap, cannot load the level twice.
    finished_ = true;
    auto& bus = EventDispatcher::Instance();
    bus.Dispatch<EventName::ScaleIconModeTopbar>();
    bus.Dispatch<EventName::ScaleIconConditionTopbar>();
    bus.Dispatch<EventName::ScaleIcontyleTopbar>();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayGoalSoundFinish();
    // The audio, the level and the gameplay UI are each looked up and left out when absent, so the
    // popup still closes without them.
    if (GameManage* level = GameManage::Instance()) level->LoadGame();
    gameObject()->SetActive(false);
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->CountTimePlayLevel();
}
