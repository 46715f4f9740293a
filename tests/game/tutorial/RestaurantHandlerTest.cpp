/*
 * Checks how the restaurant handlers open kitchen entries. The fixture gives a kitchen object
 * named lists of hidden items, and a ManageDonut or Res2Handle added to it switches these on by
 * index. What is open follows from the level played, the unlock fields in GameSetting and the keys
 * stored in Prefs, so the tests set these before adding the component. Results are read from the
 * objects' switches, the stored keys and the sounds requested from AudioManage.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/platform/Prefs.h"
#include "level/play/ManageDonut.h"
#include "level/play/Res2Handle.h"
#include "support/EngineTest.h"

namespace {

class RestaurantHandler : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = Make<AudioManage>("AudioManage");
        kitchen = Object("Kitchen", nullptr, true);
        // Each list gets 14 hidden objects, which covers the highest index the tests read, 13. The
        // same handles go to the kitchen, where the handler finds them, and to the map that On
        // reads.
        for (const char* list : {"LstItem", "LstFood", "LstEffect1", "LstEffect2", "lstObjJuice"}) {
            std::vector<engine::Handle<engine::GameObject>> objects;
            for (int i = 0; i < 14; ++i) {
                engine::GameObject* go = Object(std::string(list) + std::to_string(i), kitchen, true);
                go->SetActive(false);
                objects.emplace_back(go);
            }
            kitchen->SetList(list, objects);
            lists[list] = objects;
        }
        // 50 lies above the levels played in these tests, so only the foods whose field a test
        // lowers are reached by level.
        for (int* unlock : {&GameSetting::UnlockFood1, &GameSetting::UnlockFood3, &GameSetting::UnlockFood4,
                            &GameSetting::UnlockFood5, &GameSetting::UnlockFood6, &GameSetting::UnlockFood7,
                            &GameSetting::UnlockFood8, &GameSetting::UnlockFood10})
            *unlock = 50;
    }
    bool On(const char* list, int index) { return lists[list][static_cast<size_t>(index)]->activeSelf(); }
    // Counts every matching request since the test began, so an unchanged count after a second
    // call means that call asked for no sound.
    int UnlockSounds() const {
        const auto& s = audio->requestedSounds();
        return static_cast<int>(std::count_if(s.begin(), s.end(), [](const std::string& c) { return c.find("snd_ItemEffect") != std::string::npos; }));
    }

    AudioManage* audio = nullptr;
    engine::GameObject* kitchen = nullptr;
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> lists;
};

// Level 1 of restaurant 1 with nothing stored: the donut shows at once, its key is written and
// the unlock sound plays once; a replay shows it from the key without a sound.
TEST_F(RestaurantHandler, DonutOpensAtOnceOnTheFirstLevel) {
    GameSetting::IDRestaurant = 1;
    GameSetting::Num_Levels = 1;
    GameSetting::UnlockFood1 = 1;
    auto* handler = kitchen->AddComponent<ManageDonut>();
    // Already true before OpenFood: adding the component is enough to show what the level alone
    // decides.
    EXPECT_TRUE(On("LstItem", 5));  // the drink machine at level 1
    EXPECT_FALSE(On("LstItem", 6));
    handler->OpenFood();
    EXPECT_TRUE(On("LstFood", 0));
    EXPECT_TRUE(On("LstItem", 0));
    EXPECT_FALSE(On("LstEffect1", 0));
    EXPECT_TRUE(On("lstObjJuice", 0));
    EXPECT_FALSE(On("lstObjJuice", 1));
    EXPECT_EQ(engine::Prefs::GetString("Res1_Food1"), "OK");
    EXPECT_EQ(UnlockSounds(), 1);
    EXPECT_TRUE(GameSetting::isStartGame);

    handler->soundOpenFood = false;
    handler->OpenFood();
    EXPECT_EQ(UnlockSounds(), 1);
}

// Several restaurant-2 entries reached at once all open in one call with one sound; the reveal
// shows the food after 0.2 s and clears its effect layers after 1 s.
TEST_F(RestaurantHandler, SeveralUnlocksAtOnceShareOneSound) {
    GameSetting::IDRestaurant = 2;
    GameSetting::Num_Levels = 5;
    GameSetting::UnlockFood1 = 0;  // an unlock field of 0 opens at the first level played
    // At level 5 the fields 0, 5 and 4 are all reached, the equal one included. Food 3 keeps its
    // 50, so no key is written for it.
    GameSetting::UnlockFood5 = 5;
    GameSetting::UnlockFood6 = 4;
    auto* handler = kitchen->AddComponent<Res2Handle>();
    handler->OpenFood();
    for (const char* key : {"UnlockRes2_Food1", "UnlockRes2_Food5", "UnlockRes2_Food6"})
        EXPECT_EQ(engine::Prefs::GetString(key), "OK") << key;
    EXPECT_FALSE(engine::Prefs::HasKey("UnlockRes2_Food3"));
    EXPECT_EQ(UnlockSounds(), 1);
    // Right after the call the effect layer shows and the food does not. The later checks fall at
    // 0.25 s, past the food's 0.2 s, and at 1.05 s, past the effect's 1 s.
    EXPECT_TRUE(On("LstEffect1", 3));
    EXPECT_FALSE(On("LstFood", 3));
    EXPECT_TRUE(On("LstItem", 6));
    RunFor(0.25);
    EXPECT_TRUE(On("LstFood", 3));
    EXPECT_TRUE(On("LstFood", 2));
    RunFor(0.8);
    EXPECT_FALSE(On("LstEffect1", 3));
    EXPECT_FALSE(On("LstEffect2", 3));
}

// OpenFood is not called here. The stored key alone makes the new component show the entry,
// without a sound, and this one key switches on two items and one food.
TEST_F(RestaurantHandler, UnlockedEntriesShowAtOnceWhenTheKitchenOpens) {
    GameSetting::IDRestaurant = 2;
    engine::Prefs::SetString("UnlockRes2_Food10", "OK");
    kitchen->AddComponent<Res2Handle>();
    EXPECT_TRUE(On("LstItem", 12));
    EXPECT_TRUE(On("LstItem", 13));
    EXPECT_TRUE(On("LstFood", 6));
    EXPECT_EQ(UnlockSounds(), 0);
}

}  // namespace
