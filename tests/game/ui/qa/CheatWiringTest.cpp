// The cheat window's buttons that reach other screens: hearts with the map's top bar, cards, the
// popups of the controller and the music volume.
#include <gtest/gtest.h>

#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <filesystem>

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "engine/scene/Prefabs.h"
#include "features/ManagerHeart.h"
#include "engine/ui/Text.h"
#include "map/TopBarMap.h"
#include "support/EngineTest.h"
#include "ui/qa/CheatForQA.h"

namespace {

// Presses the cheat window's buttons by label and checks what changes in the top bar, the popups
// and the sound player. Each test builds only the components its button reaches, and three of them
// press once before the target exists to show that this does nothing. A button belongs to a page,
// so OnPage comes before Press.
class CheatWiring : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        std::filesystem::create_directories(assetsDir + "/prefabs/Prefabs");
        std::filesystem::copy_file(std::string(GRILLMOOR_SOURCE_ASSETS) + "/prefabs/Prefabs/FPS.json",
                                   assetsDir + "/prefabs/Prefabs/FPS.json");
        // Cleared after the copy, so that a lookup cached earlier cannot hide the new FPS prefab.
        engine::Prefabs::ClearCache();
        cheat = Make<CheatForQA>("Cheat");
        // Both flags are needed: with either one off, the window draws nothing and ignores
        // presses, and OnPage would never end.
        cheat->isQA = cheat->isDebugAndroid = true;
    }
    // Turns the pages through the toggle, whose label is the current title. The loop compares
    // toggleAds because several pages share the title "Navigation". Pages run from -1 to 5 and
    // wrap, so a number outside that range would loop forever.
    void OnPage(int page) {
        while (cheat->toggleAds != page) {
            cheat->Press(cheat->currentAds);
            Frame();
        }
    }
    // A press is acted on in the window's next pass, hence the frame.
    void Press(const std::string& label) {
        cheat->Press(label);
        Frame();
    }
    DataManager* data = nullptr;
    CheatForQA* cheat = nullptr;
};

TEST_F(CheatWiring, AddHeartGivesFiveOnlyWhileTheMapTopBarExists) {
    GameConstan::SetHeart(0);
    OnPage(0);
    Press("Add Heart");
    EXPECT_EQ(GameConstan::GetHeart(), 0);

    // The Heart/Count label is built before TopBarMap is added, so it is already in place when the
    // component looks for it.
    engine::GameObject* bar = Object("TopBarMap", nullptr, true);
    engine::GameObject* count = Object("Count", Object("Heart", bar, true), true);
    auto* label = count->AddComponent<engine::Text>();
    bar->AddComponent<TopBarMap>();
    Make<ManagerHeart>("Hearts");
    Press("Add Heart");
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(label->text(), "5");
}

TEST_F(CheatWiring, AddCardRedrawsTheMapTopBarsCards) {
    // Read first, so the check is on the 100 added and not on the starting stock.
    const int cards = data->GetDataCurrency().TotalCard();
    engine::GameObject* bar = Object("TopBarMap", nullptr, true);
    auto* label = Object("Count", Object("Card", bar, true), true)->AddComponent<engine::Text>();
    bar->AddComponent<TopBarMap>();
    OnPage(2);
    Press("Add Card");
    EXPECT_EQ(data->GetDataCurrency().TotalCard(), cards + 100);
    EXPECT_EQ(label->text(), std::to_string(cards + 100));
}

TEST_F(CheatWiring, NavigationOpensThePopupsOfTheController) {
    // A name is all these prefabs need, since the test finds the popups by name.
    WriteAsset("prefabs/Prefabs/PopupThanks.json", R"({ "name": "PopupThanks" })");
    WriteAsset("prefabs/Prefabs/UnlockMiniGame.json", R"({ "name": "UnlockMiniGame" })");
    OnPage(3);
    Press("Thank Update");  // no controller in the scene: nothing opens
    EXPECT_EQ(engine::GameObject::Find("PopupThanks"), nullptr);

    Make<UIController>("UIController");
    Press("Thank Update");
    EXPECT_NE(engine::GameObject::Find("PopupThanks"), nullptr);
    // Each button opens its own popup only.
    EXPECT_EQ(engine::GameObject::Find("UnlockMiniGame"), nullptr);
    Press("Unlock MiniGame");
    EXPECT_NE(engine::GameObject::Find("UnlockMiniGame"), nullptr);
}

TEST_F(CheatWiring, MusicVolumeStepsByAtwentiethWithinItsRange) {
    OnPage(5);
    Press("Volume Music Up");  // no sound player: nothing to change

    auto* audio = Make<AudioManage>("AudioManage");
    ASSERT_TRUE(audio->Music);
    struct Step {
        float from;
        const char* button;
        float to;
    };
    // A step is 0.05 and the result is clamped: 0.98 + 0.05 = 1.03 ends at 1, and 0.02 - 0.05 =
    // -0.03 ends at 0.
    const Step steps[] = {{0.5f, "Volume Music Up", 0.55f},
                          {0.5f, "Volume Music Down", 0.45f},
                          {0.98f, "Volume Music Up", 1.f},
                          {0.02f, "Volume Music Down", 0.f}};
    for (const Step& step : steps) {
        // Set anew for each step, so no case builds on the result of the one before.
        audio->Music->volume = step.from;
        Press(step.button);
        EXPECT_NEAR(audio->Music->volume, step.to, 1e-5f) << step.button << " from " << step.from;
    }
}

}  // namespace

#endif
