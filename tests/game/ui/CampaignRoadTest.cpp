#include <gtest/gtest.h>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupBase.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "boot/bot/AutoPlayerMap.h"
#include "map/UIMapHandle.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"

namespace {

// The bot's campaign over a player who has played the road up to a restaurant's gate.
class CampaignRoad : public testsupport::MapSceneFixture {
protected:
    // Levels 1 to `won` of world 1 won with one star and a key each, the gate at the next level, and
    // the restaurants 1 to `openRestaurants` open.
    void Progress(int won, int openRestaurants) {
        testsupport::PassTutorials();  // as a player who has won them
        for (int level = 1; level <= won; ++level) data->SetLevelStage(1, level, 1);
        data->SetWorldMapKeys(1, won);
        data->GetDataWorld(1).SetKeyUnlock(won + 1);
        GameData::OnSetLevelUnlock(1, won + 1);
        for (int restaurant = 1; restaurant <= openRestaurants; ++restaurant) data->GetDataRes(restaurant).SetUnlockRes("ok");
    }

    // Plays one level through the map and checks that the stores hold it once the bot is back.
    void PlayAndCheck(int level, int restaurant) {
        ASSERT_EQ(AutoPlayerMap::Campaign(*driver, 1, false), 0) << "level " << level;
        EXPECT_EQ(GameSetting::Num_Levels, level);
        EXPECT_EQ(GameSetting::IDRestaurant, restaurant) << "level " << level;
        EXPECT_EQ(data->GetLevelStage(1, level), 1) << "level " << level;
        EXPECT_EQ(data->GetWorldMapKeys(1), level);
        EXPECT_EQ(GameData::OnGetLevel(1), level + 1);
        ASSERT_NE(UIMapHandle::Instance(), nullptr) << "back on the map after level " << level;
    }
};

}  // namespace

// Restaurant 2's first win ends in its welcome offer; the bot closes it as a player would and the
// road goes on from the map.
TEST_F(CampaignRoad, PlaysIntoRestaurantTwoAndBackToTheMap) {
    Progress(10, 1);
    OpenMap();
    PlayAndCheck(11, 2);
    EXPECT_TRUE(ResMap::IsUnlocked(2));
    PlayAndCheck(12, 2);
}

// A screen the map opens by itself that the bot has no other answer for (an event's popup, the coin
// exchange of a world's first hour, the news of content to come) is closed by its button, as a
// player who only wants to play closes it.
TEST_F(CampaignRoad, ClosesTheScreensAPlayerMeetsOnTheMapByTheirButtons) {
    Progress(30, 2);
    OpenMap(1);
    RunFor(3.0);
    for (const char* name : {"FoodFest", "ExchangeCoinShop", "ComingSoon"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(PopupRegistry::Open(name, *UIController::Instance()));
        RunFor(1.0);
        auto shown = [name] {
            for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
                if (popup->gameObject()->activeInHierarchy() && popup->gameObject()->name().find(name) != std::string::npos)
                    return true;
            return false;
        };
        ASSERT_TRUE(shown()) << "the popup opened";
        EXPECT_TRUE(RunUntil([&] {
            if (shown()) AutoPlayerMap::Step(*driver);
            return !shown();
        }, 15));
    }
}
