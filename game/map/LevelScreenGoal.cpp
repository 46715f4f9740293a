// What the level start screen tells about the level before it is played: its goal and condition,
// its target, the stars won and the stage played, the key and card the stage can give, the gems of
// the second and third stage, and the hard-level and bonus-level looks.
#include <string>

#include "core/events/SharedEnums.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "effects/EffectController.h"
#include "effects/PressFeedback.h"
#include "effects/UIWarningHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "map/LevelScreen.h"
#include "map/ResoureMapHandle.h"

using GameSupport::LEVEL_TYPE;

namespace {

// An absent object and an object without a T both give an empty handle, so callers test the handle
// and a changed layout costs a missing part, not a crash. The root itself must not be null.
template <class T>
engine::Handle<T> Part(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    T* found = t ? t->gameObject()->GetComponent<T>() : nullptr;
    return engine::Handle<T>(found);
}

engine::Handle<engine::GameObject> ObjectAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The listener holds a handle to the screen, not a raw pointer, so a tap that arrives after the
// screen is gone does nothing. Each call adds another listener, so a button should be wired once.
void OnTap(const engine::Handle<engine::GameObject>& go, engine::Handle<LevelScreen> self, void (LevelScreen::*fn)()) {
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, fn] {
        if (LevelScreen* screen = self.get()) (screen->*fn)();
    });
}

// Fills only the first {0}, whose three characters are the 3 passed to replace: "Earn {0}" with
// "250" becomes "Earn 250". A text without the placeholder comes back unchanged.
std::string WithNumber(std::string format, const std::string& number) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, number);
    return format;
}

}  // namespace

// Has to run before the other goal methods: they skip empty handles silently, so an unbound screen
// would simply show nothing new. The paths must match the screen's object tree exactly.
void LevelScreen::BindGoalParts() {
    engine::Transform* root = transform();
    goal1Parent = ObjectAt(root, "Main/GoalRows/Goal1");
    imgGoal1 = Part<engine::Image>(root, "Main/GoalRows/Goal1/Icon");
    txtGoal1 = Part<engine::Text>(root, "Main/GoalRows/Goal1/Value");
    btnGoal1 = goal1Parent;
    goal2Parent = ObjectAt(root, "Main/GoalRows/Goal2");
    imgGoal2 = Part<engine::Image>(root, "Main/GoalRows/Goal2/Icon");
    // The button numbers do not follow the rows: button 2 is the target and button 3 the second
    // goal row. The ShowInfoGoal methods use the same numbering, so tap handlers and bubbles must
    // be changed together.
    btnGoal3 = goal2Parent;
    objCondition = ObjectAt(root, "Main/GoalRows/Target");
    imgTarget = Part<engine::Image>(root, "Main/GoalRows/Target/Icon");
    txtTarget = Part<engine::Text>(root, "Main/GoalRows/Target/Value");
    btnGoal2 = objCondition;
    ProcessRank = Part<engine::Image>(root, "Main/Stars/Progress");
    for (int i = 0; i < 3; ++i) {
        const std::string star = "Main/Stars/Star" + std::to_string(i + 1);
        LstImgrank[i] = Part<engine::Image>(root, star);
        LstObjKey[i] = ObjectAt(root, star + "/Key");
        lstObjCard[i] = ObjectAt(root, star + "/Card");
    }
    lstGemRank[0] = ObjectAt(root, "Main/Stars/Star2/Reward");
    lstGemRank[1] = ObjectAt(root, "Main/Stars/Star3/Reward");
    rewardGem1 = ObjectAt(root, "Main/Stars/Star2/Reward/Gem");
    rewardGem21 = ObjectAt(root, "Main/Stars/Star3/Reward/Gem");
    rewardGem22 = ObjectAt(root, "Main/Stars/Star3/Reward/Gems");
    txtRewardGem = Part<engine::Text>(root, "Main/Stars/Star3/Reward/Gems/Count");
    HardLevelGroup = ObjectAt(root, "Main/HardLevel");
    txtRewardHard = Part<engine::Text>(root, "Main/HardLevel/Gems");
    imgBGLevel = Part<engine::Image>(root, "Main");
    btnClose = ObjectAt(root, "Main/BtnClose");
    imgWorld = Part<engine::Image>(root, "Main/Bonus/World");
    objInfoBonus = ObjectAt(root, "Main/Bonus");
    objInfo = ObjectAt(root, "Main/GoalRows");
    objRank = ObjectAt(root, "Main/Stars");
    engine::Handle<LevelScreen> self(this);
    OnTap(btnGoal1, self, &LevelScreen::ShowInfoGoal1);
    OnTap(btnGoal2, self, &LevelScreen::ShowInfoGoal2);
    OnTap(btnGoal3, self, &LevelScreen::ShowInfoGoal3);
}

// Mode 1 takes the second icon, the one for time; every other mode falls back to the customer
// icon.
void LevelScreen::LoadTarget() {
    SetShown(objCondition, true);
    if (imgTarget) imgTarget->SetSprite(imgIconTypelevel[GameSetting::Mode_Level == 1 ? 1 : 0]);
    if (txtTarget) txtTarget->SetText(std::to_string(GameSetting::CacheTarget));
}

// The goal has to be set before the condition: OnSetActive1Goal hides the second row and
// OnSetActive2Goal shows it again. With type 2 and condition 2 the first row shows dishes, then
// the second row reappears with the no-burn icon. With condition 0 the second row stays hidden. A
// type outside 1 to 3 leaves the first row and its description as they were.
void LevelScreen::OnSetGoalLevel() {
    // The level's own numbering has 2 for dishes and 3 for likes.
    switch (GameSetting::Type_Level) {
        case 1: OnSetDataGoal1(LEVEL_TYPE::COIN, GameSetting::GOAL, true); OnSetActive1Goal(); break;
        case 2: OnSetDataGoal1(LEVEL_TYPE::DISH, GameSetting::GOAL, true); OnSetActive1Goal(); break;
        case 3: OnSetDataGoal1(LEVEL_TYPE::LIKE, GameSetting::GOAL, true); OnSetActive1Goal(); break;
        default: break;
    }
    switch (GameSetting::Condition_Level) {
        case 1: OnSetDataGoal2(LEVEL_TYPE::NO_RECYLE, 0, false); OnSetActive2Goal(); break;
        case 2: OnSetDataGoal2(LEVEL_TYPE::NO_BURN, 0, false); OnSetActive2Goal(); break;
        case 3: OnSetDataGoal2(LEVEL_TYPE::NO_CUSTOMER_LEAVE, 0, false); OnSetActive2Goal(); break;
        default: break;
    }
}

void LevelScreen::OnSetDataGoal1(LEVEL_TYPE type, int value, bool showNumber) {
    OnSetGoalSprite(type, imgGoal1.get());
    // The number is written even when the label is hidden, because ShowInfoGoal1 reads it back
    // from here to complete the description. goal1 itself keeps its {0} until then.
    if (txtGoal1) {
        txtGoal1->SetText(std::to_string(value));
        txtGoal1->gameObject()->SetActive(showNumber);
    }
    goal1 = OnGetGoalDescription(type);
}

void LevelScreen::OnSetDataGoal2(LEVEL_TYPE type, int, bool showNumber) {
    OnSetGoalSprite(type, imgGoal2.get());
    if (imgGoal2) {
        // Only x changes, so the icon keeps its height and depth. It moves to 55 to leave room for
        // a number and to 0 without one; the calls in OnSetGoalLevel pass false and so get 0.
        engine::Vec3 at = imgGoal2->transform()->localPosition();
        at.x = showNumber ? 55.f : 0.f;
        imgGoal2->transform()->SetLocalPosition(at);
    }
    goal3 = OnGetGoalDescription(type);
}

void LevelScreen::OnSetActive1Goal() {
    SetShown(goal1Parent, true);
    SetShown(goal2Parent, false);
}

void LevelScreen::OnSetActive2Goal() {
    SetShown(goal1Parent, true);
    SetShown(goal2Parent, true);
}

void LevelScreen::OnSetGoalSprite(LEVEL_TYPE type, engine::Image* image) {
    if (!image) return;
    // A side of 0 means the icon keeps the size it already has, as the three condition icons do;
    // goal icons are forced to a square.
    auto sized = [image](const std::string& sprite, float side) {
        image->SetSprite(sprite);
        if (side > 0.f) image->gameObject()->rectTransform()->SetSize({side, side});
    };
    switch (type) {
        case LEVEL_TYPE::COIN:
            sized(sprCoin, 55.f);
            // Only the first row's coin gets this extra change. It comes after the sprite and size
            // are set, so they cannot overwrite what it does to the image.
            if (image == imgGoal1.get()) GameSetting::ChangeUICoin(image);
            break;
        case LEVEL_TYPE::LIKE: sized(sprLike, 60.f); break;
        case LEVEL_TYPE::DISH: sized(sprDish, 55.f); break;
        case LEVEL_TYPE::NO_BURN: sized(sprNoFire, 0.f); break;
        case LEVEL_TYPE::NO_RECYLE: sized(sprNoTrash, 0.f); break;
        case LEVEL_TYPE::NO_CUSTOMER_LEAVE: sized(sprNoLeave, 0.f); break;
        default: break;
    }
}

// The text is fetched when the goal is set, not when it is tapped, so goal1 and goal3 hold the
// wording of that moment until OnSetGoalLevel runs again.
std::string LevelScreen::OnGetGoalDescription(LEVEL_TYPE type) {
    switch (type) {
        case LEVEL_TYPE::COIN: return I18nExtension::GetTextI18n("Levscreen5");
        case LEVEL_TYPE::LIKE: return I18nExtension::GetTextI18n("Levscreen3");
        case LEVEL_TYPE::DISH: return I18nExtension::GetTextI18n("Levscreen6");
        case LEVEL_TYPE::NO_BURN: return I18nExtension::GetTextI18n("Levscreen9");
        case LEVEL_TYPE::NO_RECYLE: return I18nExtension::GetTextI18n("Levscreen7");
        case LEVEL_TYPE::NO_CUSTOMER_LEAVE: return I18nExtension::GetTextI18n("Levscreen8");
        default: return {};
    }
}

void LevelScreen::ShowInfoBubble(const engine::Handle<engine::GameObject>& button, const std::string& text) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A second tap only takes the bubble that is up away.
    UIWarningHandle* bubble = UIWarningHandle::Instance.get();
    // It does not matter which button raised the bubble: with one up for the first goal, a tap on
    // the target closes it, and a further tap is needed to open the target's own. A bubble that
    // exists but is inactive does not count as up.
    if (bubble && bubble->gameObject()->activeInHierarchy()) {
        bubble->Hide();
        return;
    }
    if (UIController* ui = UIController::Instance()) ui->InitPopupWarning(1, button.get(), text, {0, 75, 0}, 1.f);
}

void LevelScreen::ShowInfoGoal1() {
    // The number comes from the label, so the bubble cannot disagree with the row. Without a label
    // the placeholder is replaced by nothing.
    ShowInfoBubble(btnGoal1, WithNumber(goal1, txtGoal1 ? txtGoal1->text() : std::string()));
}

void LevelScreen::ShowInfoGoal2() {
    // Uses the same mode test as LoadTarget, which keeps the explanation in step with the icon.
    ShowInfoBubble(btnGoal2, I18nExtension::GetTextI18n(GameSetting::Mode_Level == 1 ? "icon_clock_select_level" : "TargetMode1"));
}

void LevelScreen::ShowInfoGoal3() { ShowInfoBubble(btnGoal3, goal3); }

void LevelScreen::OnShowGoalLevel() {
    if (!goal1Parent) return;
    if (auto* bubble = goal1Parent->GetComponentInChildren<UIBubbleAnimation>(true)) bubble->gameObject()->SetActive(false);
}

// Needs _rankKey and _rankCard to be set first. They count stars from 1, so a rank of 0 matches
// none: with _rankKey 2 only the second star carries the key. Extra levels show neither marker,
// and a key or card already obtained is left out.
void LevelScreen::ShowKeyCardMarkers() {
    const bool keyDone = GameSetting::CheckKeyDone(GameSetting::IDWorldMap, GameSetting::Num_Levels);
    const bool cardDone = GameSetting::CheckCardDone(GameSetting::IDWorldMap, GameSetting::Num_Levels);
    // Old pulses are stopped first, since two loops on one marker would pull its scale in
    // different directions.
    for (engine::RoutineHandle pulse : pulses_) StopRoutine(pulse);
    pulses_.clear();
    for (int i = 0; i < 3; ++i) {
        const bool key = !isLevelExtra && i + 1 == _rankKey && !keyDone;
        const bool card = !isLevelExtra && i + 1 == _rankCard && !cardDone;
        SetShown(LstObjKey[i], key);
        SetShown(lstObjCard[i], card);
        if (key) pulses_.push_back(StartRoutine(animkeyCard(LstObjKey[i], true)));
        if (card) pulses_.push_back(StartRoutine(animkeyCard(lstObjCard[i], false)));
    }
}

engine::Routine LevelScreen::animkeyCard(engine::Handle<engine::GameObject> marker, bool isKey) {
    // The routine stops with the screen; the marker may go first.
    while (marker) {
        // The card starts 0.3 seconds after the key, so the two do not beat together when both are
        // shown.
        if (!isKey) co_await engine::Wait(0.3f);
        // Checked again after each wait, because the marker can be destroyed while the routine is
        // suspended.
        if (!marker) co_return;
        engine::Transform* t = marker->transform();
        engine::Tweens::Scale(t, 1.45f, 0.2f).SetTarget(t);
        co_await engine::Wait(0.4f);
        if (!marker) co_return;
        t = marker->transform();
        // From here the steps chain through completion callbacks, each lasting 0.1 seconds: 0.85,
        // 1.2, 0.95 and back to 1. The callbacks run outside the routine, so they capture the
        // handle and test it instead of keeping the transform pointer.
        engine::Tweens::Scale(t, 0.85f, 0.1f).SetTarget(t).OnComplete([marker, isKey] {
            if (!marker) return;
            engine::Transform* m = marker->transform();
            // The outline effect fires at the smallest point of the pulse, at the position the
            // marker has then, so it follows a marker that has moved since the pulse began.
            if (EffectController* effects = EffectController::Instance()) {
                const engine::Vec3 at = m->position();
                effects->RunEffectTransForm({at.x, at.y},
                                            isKey ? EffectName::EffectKeyOutline : EffectName::EffectCardOutline,
                                            nullptr);
            }
            engine::Tweens::Scale(m, 1.2f, 0.1f).SetTarget(m).OnComplete([marker] {
                if (!marker) return;
                engine::Transform* n = marker->transform();
                engine::Tweens::Scale(n, 0.95f, 0.1f).SetTarget(n).OnComplete([marker] {
                    if (marker) engine::Tweens::Scale(marker->transform(), 1.f, 0.1f).SetTarget(marker->transform());
                });
            });
        });
        // Both loops last 2.4 seconds, 0.4 + 2 for a key and 0.3 + 0.4 + 1.7 for a card, which
        // keeps the card's lag constant. The wait also outlasts the 0.4 seconds of chained tweens,
        // so a pulse ends before the next begins.
        co_await engine::Wait(isKey ? 2.f : 1.7f);
    }
}

// Without a data manager the level counts as having no stars. With 2 stars the first two sprites
// are on and the third off, the second stage's reward is hidden and the third's remains.
void LevelScreen::LoadStateRank() {
    DataManager* data = DataManager::GetInstance();
    const int stars = data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
    for (int i = 0; i < 3; ++i)
        if (LstImgrank[i]) LstImgrank[i]->SetSprite(lstSprStateRank[stars >= 1 && i + 1 <= stars ? 1 : 0]);
    if (stars < 1) return;
    // Only the stages still to win show what they give.
    SetShown(lstGemRank[0], stars == 1);
    SetShown(lstGemRank[1], stars <= 2);
}

void LevelScreen::ShowRankProgress() {
    // Follows the stage to be played, not the stars won: stage 1 leaves the bar empty, stage 2
    // fills half and stage 3 or above fills it all.
    if (ProcessRank) ProcessRank->SetFillAmount(_levelStage <= 1 ? 0.f : _levelStage == 2 ? 0.5f : 1.f);
}

void LevelScreen::ShowGemReward() {
    if (GameSetting::Bonus2 > 0) SetShown(rewardGem1, true);
    // One gem and several gems are separate objects, so at most one of them is on: a bonus of 1
    // shows the plain gem, 3 shows the counted one with "x3", and 0 hides both. They sit beneath
    // the Reward objects LoadStateRank switches, so a won stage keeps them out of sight.
    SetShown(rewardGem21, GameSetting::Bonus3 == 1);
    SetShown(rewardGem22, GameSetting::Bonus3 >= 2);
    if (GameSetting::Bonus3 >= 2 && txtRewardGem) txtRewardGem->SetText("x" + std::to_string(GameSetting::Bonus3));
}

void LevelScreen::ShowInfoHardLevel() {
    // The tag value chooses between this group at 1 and the season-pass tag at 2, so the two do
    // not compete for the screen. Any other value than 1 also leaves the panel's look untouched.
    if (GameSetting::ShowTagSelectLevel != 1) {
        SetShown(HardLevelGroup, false);
        return;
    }
    SetShown(HardLevelGroup, GameSetting::isHardLevel);
    if (txtRewardHard) txtRewardHard->SetText(std::to_string(GameSetting::RewardHardLevel));
    UpdateUIHardLevel();
}

void LevelScreen::UpdateUIHardLevel(int) {
    ResoureMapHandle* looks = ResoureMapHandle::Instance();
    if (!looks) return;
    engine::Image* close = nullptr;
    // The picture of the close button is on its first child, not on the button object. Without a
    // child, or without an image on it, null is passed on.
    if (btnClose && btnClose->transform()->childCount() > 0)
        close = btnClose->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    looks->ChangeUIHardLevelPopup(imgBGLevel.get(), close, imgHeader.get(), imgContainer.get());
}

void LevelScreen::ShowInfoBonusLevel() {
    SetTerm("Levsreen13", "Main/Title", {});
    const int world = GameSetting::IDWorldMap;
    // Worlds count from 1 and the array from 0, so world 2 gets "iconRes5". A world beyond the
    // three sprites keeps the current picture, and the bounds test prevents reading past the
    // array.
    if (imgWorld && world >= 1 && world <= static_cast<int>(sprWorld.size())) imgWorld->SetSprite(sprWorld[world - 1]);
    SetShown(objInfo, true);
    SetShown(objRank, false);
    SetShown(objInfoBonus, true);
}
