// The character-art survey: picks move on character by character, a step back shows the side picked
// and lets it be changed, taps during a slide are ignored, and the fifth pick pays the reward once.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/TestStypeChar.h"
#include "support/EffectCanvasTest.h"

namespace {

// Plays the survey by calling its tap handlers on an instance of the prefab and running frames
// through the slides between characters. SetUp passes the opening screen, so a test begins at the
// first character. Progress is read from idShow, which counts from 0, and from answers, one pair
// per character: {1, 0} after OnClickImgChar, {0, 1} after OnClickImgCharNew and {0, 0} while
// unanswered.
class Survey : public testsupport::EffectCanvasTest {
protected:
    void SetUp() override {
        EffectCanvasTest::SetUp();
        data = Make<DataManager>("DataManager");
        canvas->AddComponent<UIController>();
        GameSetting::rewardGemTestChar = 30;
        // From 0 gems, a final balance of 30 means the reward was paid exactly once.
        data->m_DataCurrency().SetGems(0);
        engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/TestStypeChar", canvas->transform());
        ASSERT_NE(go, nullptr);
        survey = engine::Handle<TestStypeChar>(go->GetComponent<TestStypeChar>());
        Frame();
        survey->OnClickLestGo();
        Frame();
    }
    void PickAndSettle(bool newArt) {
        if (newArt) survey->OnClickImgCharNew();
        else survey->OnClickImgChar();
        // Long enough for the slide to finish; a pick made earlier would be ignored.
        RunFor(1.2);
    }
    DataManager* data = nullptr;
    engine::Handle<TestStypeChar> survey;
};

TEST_F(Survey, TapsDuringASlideAreIgnored) {
    survey->OnClickImgCharNew();
    survey->OnClickImgChar();  // still sliding to the second character
    RunFor(1.2);
    EXPECT_EQ(survey->idShow, 1);
    EXPECT_EQ(survey->answers[0], (std::array<int, 2>{0, 1}));
    EXPECT_EQ(survey->answers[1], (std::array<int, 2>{0, 0}));
}

TEST_F(Survey, AStepBackShowsThePickedSideAndAPickReplacesIt) {
    PickAndSettle(true);
    survey->OnClickBackPick();
    RunFor(1);
    EXPECT_EQ(survey->idShow, 0);
    EXPECT_TRUE(survey->tickDoneNew->activeSelf());
    // Only the side already picked loses its button, so the other can still replace it, and the go
    // button allows moving on unchanged.
    EXPECT_FALSE(survey->btnPickNew->gameObject()->activeSelf());
    EXPECT_TRUE(survey->btnPick->gameObject()->activeSelf());
    EXPECT_TRUE(survey->btnGo->gameObject()->activeSelf());
    PickAndSettle(false);
    EXPECT_EQ(survey->idShow, 1);
    EXPECT_EQ(survey->answers[0], (std::array<int, 2>{1, 0}));
    EXPECT_FALSE(survey->btnGo->gameObject()->activeSelf()) << "the second character is not answered yet";
}

TEST_F(Survey, TheFifthPickPaysTheGemsOnceAndOpensTheRewardBox) {
    // Picks new, old, new, old for the first four; the fifth is made by hand with a shorter wait,
    // because the survey closes itself soon afterwards.
    for (int c = 0; c < 4; ++c) PickAndSettle(c % 2 == 0);
    survey->OnClickImgChar();
    RunFor(0.5);
    ASSERT_TRUE(survey);
    EXPECT_EQ(survey->imgBar->fillAmount(), 1.f);
    EXPECT_EQ(survey->answers[4], (std::array<int, 2>{1, 0}));
    ASSERT_TRUE(RunUntil([] { return BoxReward2020::Instance() != nullptr; }, 3));
    EXPECT_EQ(GameConstan::GetGem(), 30);
    EXPECT_EQ(DataUtils::GetString("TestStypeChar"), "Ok");
    // The handle turns false once the survey object is destroyed.
    EXPECT_TRUE(RunUntil([this] { return !survey; }, 3)) << "the survey closes behind the box";
}

}  // namespace
