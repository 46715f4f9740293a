// The replay explainer: shown once, and its reward cycle.
#include "core/state/GameSettingTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "support/LevelBot.h"
#include "tutorial/TutorialReplayPopup.h"

namespace {

// Opens the replay popup under the level's canvas, then checks that showing it records its
// tutorial key and that the reward on display changes as time passes.
class ReplayExplainer : public testsupport::LevelTest {};

TEST_F(ReplayExplainer, RecordsItselfAndCyclesItsRewards) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    engine::GameObject* root = engine::Prefabs::Instantiate("Prefabs/TutorialReplayPopup", engine::GameObject::Find("Canvas")->transform());
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<TutorialReplayPopup>();
    ASSERT_NE(popup, nullptr);
    // Still unset straight after instantiation: the record is made during the frame that follows.
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_REPLAY"));
    Frame();
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_REPLAY")) << "recorded when shown, so it never opens again";
    EXPECT_FALSE(popup->txtTut->text().empty());

    // Reward 0 at 1 s, 1 at 3 s, 2 at 5 s, none at 7 s, 0 again at 8 s.
    struct Mark { double at; int reward; };
    // Holds the last mark checked, so each run covers only the gap: 0.9 s, then 0.2 s to reach
    // 1.1. Marks must therefore ascend.
    double now = 0;
    for (Mark m : {Mark{0.9, -1}, Mark{1.1, 0}, Mark{3.1, 1}, Mark{5.1, 2}, Mark{7.1, -1}, Mark{8.1, 0}}) {
        RunFor(m.at - now);
        now = m.at;
        EXPECT_EQ(popup->shownReward, m.reward) << "at " << m.at << " s";
    }
}

}  // namespace
