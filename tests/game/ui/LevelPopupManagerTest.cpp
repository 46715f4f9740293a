// The level's popup manager: the kitchen's scale on tablets and the second-chance popup's openers.
#include <string>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "support/LevelBot.h"

namespace {

class LevelPopupManager : public testsupport::LevelTest {
protected:
    UIGameplayManager* Start() {
        if (!StartLevel(1, 1, 2)) return nullptr;
        return UIGameplayManager::Instance();
    }
    static UIChanceHandle* Chance() {
        for (UIChanceHandle* c : engine::FindObjectsOfType<UIChanceHandle>())
            if (c->gameObject()->activeInHierarchy()) return c;
        return nullptr;
    }
    static int SecondChanceSounds() {
        engine::RecordingAudioBackend* recorder = engine::Audio::Recording();
        int n = 0;
        if (recorder)
            for (const engine::AudioEvent& e : recorder->events())
                if (e.kind == engine::AudioEvent::Kind::Play && e.clip == "Sounds/Second-chance") ++n;
        return n;
    }
};

// Tablets show the kitchen smaller: restaurants 3 to 5 at 0.75, the others at 0.8; phones at full size.
TEST_F(LevelPopupManager, TabletsShowTheKitchenSmaller) {
    struct Case { int res; bool tablet; float scale; };
    for (const Case& c : {Case{3, true, 0.75f}, Case{4, true, 0.75f}, Case{5, true, 0.75f}, Case{6, true, 0.8f},
                          Case{1, true, 0.8f}, Case{3, false, 1.f}})
        EXPECT_FLOAT_EQ(UIGameplayManager::ScaleOfRestaurant(c.res, c.tablet), c.scale) << c.res << " " << c.tablet;

    UIGameplayManager* ui = Start();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->parent && ui->parent.get() != ui->transform());
    EXPECT_FLOAT_EQ(ui->parent->localScale().x, 1.f);
    GameSetting::isSceneIPAD = true;
    ui->gameObject()->SetActive(false);
    ui->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(ui->parent->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(ui->parent->localScale().y, 0.8f);
}

// The second chance sounds as it opens; asked without a content it keeps the one it had.
TEST_F(LevelPopupManager, SecondChanceWithoutAContentKeepsTheLastOne) {
    UIGameplayManager* ui = Start();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(engine::Audio::Recording(), nullptr);
    const int before = SecondChanceSounds();
    ui->onShowChance(4);
    Frame();
    ASSERT_NE(Chance(), nullptr);
    EXPECT_EQ(Chance()->levelType, 4);
    Chance()->gameObject()->SetActive(false);
    ui->onShowChance(0);
    Frame();
    ASSERT_NE(Chance(), nullptr);
    EXPECT_EQ(Chance()->levelType, 4);
    EXPECT_EQ(SecondChanceSounds(), before + 2);
}

// The test opener maps its setting onto a content; any other setting opens nothing.
TEST_F(LevelPopupManager, TestOpenerPicksTheContentByItsSetting) {
    UIGameplayManager* ui = Start();
    ASSERT_NE(ui, nullptr);
    ui->Test = 4;
    ui->onShowChanceT();
    Frame();
    EXPECT_EQ(Chance(), nullptr);
    for (auto [setting, content] : {std::pair{1, 5}, std::pair{2, 4}, std::pair{3, 6}}) {
        ui->Test = setting;
        ui->onShowChanceT();
        Frame();
        ASSERT_NE(Chance(), nullptr) << setting;
        EXPECT_EQ(Chance()->levelType, content) << setting;
    }
}

}  // namespace
