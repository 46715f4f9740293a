// The level start screen's booster slots show what a player needs to choose: the booster's picture
// and how many are owned, a lock before its level, the add badge when none is owned, a check once
// chosen, and the time left of an unlimited spell, which ends on screen.
#include <string>

#include "core/state/GameSetting.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/LevelScreen.h"
#include "support/MapSceneFixture.h"

namespace {

class StartScreenBoosters : public testsupport::MapSceneFixture {
protected:
    // Level 4's start screen, with boosters 1, 3 and 6 open from level 1 and 11 and 26 still ahead.
    LevelScreen* OpenStartScreen() {
        for (int level = 1; level <= 3; ++level) data->SetLevelStage(1, level, 1);
        data->SetWorldMapKeys(1, 3);
        GameData::OnSetLevelUnlock(1, 4);
        MarkMapTutorialsDone();
        for (const char* flag : {"TUTORIAL_BOOST_11", "TUTORIAL_BOOST_26"}) data->SetTutorial(flag, 0);
        GameSetting::lvUnlockBoost_1 = GameSetting::lvUnlockBoost_3 = GameSetting::lvUnlockBoost_6 = 1;
        GameSetting::lvUnlockBoost_11 = GameSetting::lvUnlockBoost_26 = 40;
        LoadMap(1);
        screen_ = WaitForStartScreen();
        return screen_;
    }

    engine::GameObject* Part(const std::string& booster, const char* part) const {
        const std::string path = "Main/Boosters/" + booster + (*part ? std::string("/") + part : std::string());
        engine::Transform* t = screen_->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    bool Shown(const std::string& booster, const char* part) const {
        engine::GameObject* go = Part(booster, part);
        return go && go->activeInHierarchy();
    }
    std::string Text(const std::string& booster, const char* part) const {
        engine::GameObject* go = Part(booster, part);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    std::string Sprite(const std::string& booster, const char* part) const {
        engine::GameObject* go = Part(booster, part);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite() : "(none)";
    }

    LevelScreen* screen_ = nullptr;
};

}  // namespace

TEST_F(StartScreenBoosters, EachSlotShowsItsPictureCountLockOrAddBadge) {
    data->m_DataCurrency().SetBoost1(3);
    data->m_DataCurrency().SetBoost6(0);
    ASSERT_NE(OpenStartScreen(), nullptr);

    EXPECT_TRUE(Shown("Boost1", "Icon"));
    EXPECT_TRUE(Shown("Boost1", "Badge/Count"));
    EXPECT_EQ(Text("Boost1", "Badge/Count"), "3");
    EXPECT_FALSE(Shown("Boost1", "Lock"));

    EXPECT_TRUE(Shown("Boost6", "Icon"));
    EXPECT_TRUE(Shown("Boost6", "Badge"));
    EXPECT_EQ(Sprite("Boost6", "Badge"), "Booster/circle_add") << "none owned: the badge offers to buy";
    EXPECT_FALSE(Shown("Boost6", "Badge/Count"));

    for (const char* locked : {"Boost11", "Boost26"}) {
        EXPECT_TRUE(Shown(locked, "Lock")) << locked;
        EXPECT_FALSE(Shown(locked, "Icon")) << locked;
        EXPECT_FALSE(Shown(locked, "Badge")) << locked;
    }

    engine::GameObject* slot = Part("Boost1", "");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(driver->Tap(slot));
    EXPECT_TRUE(GameSetting::isNofire);
    EXPECT_EQ(Sprite("Boost1", "Badge"), "Booster/circle_check");
    EXPECT_FALSE(Shown("Boost1", "Badge/Count"));
    RunFor(2.5);
    EXPECT_TRUE(GameSetting::isNofire) << "the timer's ticks keep the player's choice";
    EXPECT_EQ(Sprite("Boost1", "Badge"), "Booster/circle_check");
}

TEST_F(StartScreenBoosters, AnUnlimitedSpellCountsDownAndEndsOnScreen) {
    data->m_DataCurrency().SetBoost3(2);
    // Today's free spins are used, so the bot does not spend the spell's seconds at the wheel.
    DataUtils::SetString("FREE_SPIN_DAILY", "Ok");
    data->m_DataCurrency().SetBoost3_Inf(GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime().AddSeconds(5)));
    ASSERT_NE(OpenStartScreen(), nullptr);

    EXPECT_TRUE(GameSetting::isDoubleCoin);
    ASSERT_TRUE(Shown("Boost3", "Time"));
    const std::string first = Text("Boost3", "Time/Text");
    EXPECT_EQ(first.rfind("00:00:0", 0), 0u) << first;
    EXPECT_FALSE(Shown("Boost3", "Badge"));
    auto* button = Part("Boost3", "")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable);
    RunFor(1.2);
    EXPECT_NE(Text("Boost3", "Time/Text"), first) << "the time left counts down";

    RunFor(6);
    EXPECT_FALSE(Shown("Boost3", "Time"));
    EXPECT_FALSE(GameSetting::isDoubleCoin);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(Text("Boost3", "Badge/Count"), "2");
}

// The booster icons wobble to catch the eye: first 2 s after the screen opens, then every 4 s,
// each wobble a second long, and back to their own size in between.
TEST_F(StartScreenBoosters, TheBoosterIconsWobbleEveryFourSecondsAfterTwo) {
    ASSERT_NE(OpenStartScreen(), nullptr);
    engine::Transform* icon = Part("Boost1", "Icon")->transform();
    const auto wobbles = [&](double seconds) { return ScaleLeavesOne(icon, seconds); };
    EXPECT_FALSE(wobbles(1.9));
    EXPECT_TRUE(wobbles(1.0));
    EXPECT_FALSE(wobbles(2.9));
    EXPECT_TRUE(wobbles(1.0));
    RunFor(0.3);
    EXPECT_EQ(icon->localScale().x, 1.f);
    EXPECT_EQ(icon->localScale().y, 1.f);
}
