#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "effects/AnimBoxTrigger.h"
#include "effects/AnimationController.h"
#include "effects/BoxReward2020.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/AchievementControl.h"
#include "map/TopBarMap.h"
#include "effects/ItemRewardIAP2020.h"
#include "support/WidgetLayout.h"
#include "support/MapSceneFixture.h"

namespace {

class RewardBox : public testsupport::MapSceneFixture {
protected:
    // Opens the box on the map with these rewards, as a map gift does after granting them.
    BoxReward2020* Open(const std::vector<std::pair<REWARD_TYPE, int>>& rewards) {
        OpenMap(1);
        UIController::Instance()->InitBoxReward();
        BoxReward2020* box = BoxReward2020::Instance();
        if (!box) return nullptr;
        BoxReward2020::AddItems(rewards);
        return box;
    }

    // A player's two taps: the box once it can be opened, then tap-to-continue once it shows.
    bool OpenAndContinue(BoxReward2020* box) {
        auto* lid = box->btnBox->GetComponent<engine::Button>();
        if (!RunUntil([lid] { return lid->interactable; }, 5) || !driver->Tap(box->btnBox.get())) return false;
        engine::GameObject* next = box->btnTaptocontinue.get();
        return RunUntil([next] { return next->activeInHierarchy(); }, 5) && driver->Tap(next);
    }

    int ShownGems() { return std::stoi(TopBarMap::Instance()->txtsGem->text()); }
};

}  // namespace

// A gem reward: the counter first shows the gems less the reward, the gems fly in, the counter
// counts up to what the player has and the box closes.
TEST_F(RewardBox, OneRewardFliesToItsCounterWhichCountsUp) {
    GameConstan::AddGem("test", TYPE_ECONOMY::EARN, "test", 25);
    const int gems = GameConstan::GetGem();
    BoxReward2020* box = Open({{REWARD_TYPE::Gems, 25}});
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(TopBarMap::Instance() && TopBarMap::Instance()->Showing);
    engine::Handle<engine::GameObject> popup(box->gameObject());
    RunFor(0.5);
    EXPECT_EQ(ShownGems(), gems - 25);
    ASSERT_TRUE(OpenAndContinue(box));
    ASSERT_TRUE(Gone(popup));
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    RunFor(1.0);
    EXPECT_EQ(ShownGems(), gems);
    EXPECT_FALSE(GameSetting::isTapUnlock);
}

// Coins and gems always fan out into six icons; with fewer than four rewards other kinds but
// hearts do as well, with four or more they fly one icon each.
struct MixCase {
    const char* what;
    std::vector<std::pair<REWARD_TYPE, int>> rewards;
    int icons;
};
class RewardBoxMix : public RewardBox, public ::testing::WithParamInterface<MixCase> {};

TEST_P(RewardBoxMix, EachKindFliesItsIcons) {
    const MixCase& c = GetParam();
    BoxReward2020* box = Open(c.rewards);
    ASSERT_NE(box, nullptr);
    engine::Handle<engine::GameObject> popup(box->gameObject());
    ASSERT_TRUE(OpenAndContinue(box));
    ASSERT_TRUE(Gone(popup));
    EXPECT_EQ(AnimationController::Instance()->moveControl->itemsCreated(), c.icons) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardBoxMix,
    ::testing::Values(MixCase{"three: a heart, a booster and coins",
                              {{REWARD_TYPE::Heart, 1}, {REWARD_TYPE::DoubleCoins, 2}, {REWARD_TYPE::Coins, 100}},
                              1 + 6 + 6},
                      MixCase{"five of mixed kinds",
                              {{REWARD_TYPE::Coins, 100},
                               {REWARD_TYPE::Gems, 5},
                               {REWARD_TYPE::HeartIntiny, 30},
                               {REWARD_TYPE::SupperCook, 1},
                               {REWARD_TYPE::FastServe, 1}},
                              6 + 6 + 1 + 1 + 1}));

// A box that was given nothing closes by itself instead of waiting for a tap that shows nothing.
TEST_F(RewardBox, WithoutItemsItClosesCleanly) {
    BoxReward2020* box = Open({});
    ASSERT_NE(box, nullptr);
    engine::Handle<engine::GameObject> popup(box->gameObject());
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, BoxReward2020::EmptyBoxSeconds + 2));
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    EXPECT_TRUE(Logged("no reward items", engine::LogLevel::Warning));
}

// Opening by itself: the map's gift box opens 1.2 s after the call unless tapped first.
TEST_F(RewardBox, AutoOpenFiresOnceUnlessTheBoxIsTappedFirst) {
    BoxReward2020* box = Open({{REWARD_TYPE::Coins, 50}});
    ASSERT_NE(box, nullptr);
    box->SetAutoOpenGiftBox(1.2f);
    RunFor(1.0);
    EXPECT_FALSE(box->isOpened());
    RunFor(0.4);
    EXPECT_TRUE(box->isOpened());
}

// The map's gift box as the player sees it: one cell per reward with its own icon and its amount
// readable beside it, and nothing of the box left on the map once it has closed.
TEST_F(RewardBox, GiftBoxCellsShowTheirIconAndAmountAndNothingStaysBehind) {
    OpenMap(1);
    UIController::Instance()->InitBoxReward();
    BoxReward2020* box = BoxReward2020::Instance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BoxReward2020::AddItems({{REWARD_TYPE::Coins, 100}, {REWARD_TYPE::Gems, 2}}, true));
    engine::Handle<engine::GameObject> popup(box->gameObject());
    engine::Handle<engine::GameObject> confetti = box->confetti;
    auto* lid = box->btnBox->GetComponent<engine::Button>();
    ASSERT_TRUE(RunUntil([lid] { return lid->interactable; }, 5));
    ASSERT_TRUE(driver->Tap(box->btnBox.get()));
    engine::GameObject* next = box->btnTaptocontinue.get();
    ASSERT_TRUE(RunUntil([next] { return next->activeInHierarchy(); }, 5));

    const char* icons[] = {"UI2020/icon_coin", "UI2020/icon_gem"};
    // Coins and gems read as the plain number under their icon.
    const char* amounts[] = {"100", "2"};
    ASSERT_EQ(box->Clones.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ItemRewardIAP2020* cell = box->Clones[i].get();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy());
        EXPECT_EQ(cell->imgIcon->sprite(), icons[i]);
        ASSERT_TRUE(cell->txtValue && cell->txtValue->gameObject()->activeInHierarchy());
        EXPECT_EQ(cell->txtValue->text(), amounts[i]);
        const engine::Rect icon = cell->imgIcon->gameObject()->rectTransform()->WorldRect();
        const engine::Rect amount = cell->txtValue->gameObject()->rectTransform()->WorldRect();
        EXPECT_FALSE(testsupport::Overlap(icon, amount)) << amounts[i] << ": the icon " << testsupport::Describe(icon)
                                                         << " covers the amount " << testsupport::Describe(amount);
        // The cell gives the icon its art's own size, which must stay inside the cell.
        const engine::Rect board = cell->gameObject()->rectTransform()->WorldRect();
        EXPECT_TRUE(icon.x >= board.x - 1 && icon.xMax() <= board.xMax() + 1 && icon.y >= board.y - 1 &&
                    icon.yMax() <= board.yMax() + 1)
            << amounts[i] << ": the icon " << testsupport::Describe(icon) << " leaves its cell " << testsupport::Describe(board);
    }
    ASSERT_TRUE(confetti && confetti->activeInHierarchy());
    ASSERT_TRUE(driver->Tap(next));
    // While the rewards fly the backdrop is gone; the confetti must not stay on the bare map.
    engine::Handle<engine::GameObject> backdrop = box->imgBlack;
    ASSERT_TRUE(RunUntil([backdrop] { return !backdrop || !backdrop->activeInHierarchy(); }, 5));
    EXPECT_TRUE(popup) << "the box closes only once its rewards have landed";
    EXPECT_FALSE(confetti && confetti->activeInHierarchy()) << "the confetti outlives the backdrop";
    ASSERT_TRUE(Gone(popup));
}

namespace {

bool Playing(const std::vector<engine::Handle<engine::ParticleSystem>>& effects) {
    if (effects.empty()) return false;
    for (const auto& effect : effects)
        if (!effect || !effect->gameObject()->activeInHierarchy() || !effect->isPlaying()) return false;
    return true;
}

}  // namespace

// The opening box lights up, fires its confetti cannons and bursts as the items come out; none of
// it shows before the tap.
TEST_F(RewardBox, OpeningLightsTheBoxAndFiresTheCannons) {
    BoxReward2020* box = Open({{REWARD_TYPE::Coins, 50}});
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstEffect.size(), 2u);
    ASSERT_EQ(box->LstPaper.size(), 2u);
    ASSERT_TRUE(box->EffectSpawItem);
    auto* lid = box->btnBox->GetComponent<engine::Button>();
    ASSERT_TRUE(RunUntil([lid] { return lid->interactable; }, 5));
    EXPECT_FALSE(box->lstEffect[0]->gameObject()->activeSelf());
    EXPECT_FALSE(box->LstPaper[0]->isPlaying());
    ASSERT_TRUE(driver->Tap(box->btnBox.get()));
    RunFor(0.45);
    EXPECT_TRUE(Playing(box->lstEffect));
    EXPECT_TRUE(Playing(box->LstPaper));
    EXPECT_TRUE(box->EffectSpawItem->isPlaying());
    box->StopEffectLight();
    EXPECT_FALSE(box->lstEffect[0]->gameObject()->activeSelf());
}

// A trigger on a skeleton brings the items out when the skeleton passes the event it names, and
// only then.
TEST_F(RewardBox, TheTriggersEventBringsTheItemsOut) {
    BoxReward2020* box = Open({{REWARD_TYPE::Gems, 5}});
    ASSERT_NE(box, nullptr);
    RunFor(1.0);
    ASSERT_EQ(box->Clones.size(), 1u);
    ASSERT_FALSE(box->Clones[0]->gameObject()->activeSelf()) << "the item waits in the closed box";
    auto play = [&](const char* eventName) {
        engine::GameObject* holder = Object(std::string("Trigger") + eventName, box->gameObject(), true);
        auto* skeleton = holder->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetSkeletonData("BoxReward/box");
        holder->AddComponent<AnimBoxTrigger>()->CannonPaper = eventName;
        skeleton->animationState().SetAnimation(0, "open", false);
        RunFor(0.6);
    };
    play("NoSuchEvent");
    EXPECT_FALSE(box->Clones[0]->gameObject()->activeSelf());
    play("FireCannonPaper");
    EXPECT_TRUE(box->Clones[0]->gameObject()->activeSelf());
}

// Index 1 hides the achievements popup under the box and opens it again; other indexes do nothing.
TEST_F(RewardBox, TheAchievementsPopupIsHiddenAndShownAgain) {
    BoxReward2020* box = Open({{REWARD_TYPE::Gems, 5}});
    ASSERT_NE(box, nullptr);
    UIController::Instance()->InitPopupUIAchievements();
    Frame();
    AchievementControl* achievements = AchievementControl::intance();
    ASSERT_NE(achievements, nullptr);
    box->HideOtherPopup(2);
    EXPECT_TRUE(achievements->gameObject()->activeSelf());
    box->HideOtherPopup(1);
    EXPECT_FALSE(achievements->gameObject()->activeSelf());
    box->ReShowOtherPopup(2);
    EXPECT_FALSE(achievements->gameObject()->activeSelf());
    box->ReShowOtherPopup(1);
    Frame();
    ASSERT_NE(AchievementControl::intance(), nullptr);
    EXPECT_TRUE(AchievementControl::intance()->gameObject()->activeInHierarchy());
}
