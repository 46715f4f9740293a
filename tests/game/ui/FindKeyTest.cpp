/*
 * Checks the find-key popup on world 1's map: the key count it shows, where its find button leads
 * and what closes it. Each test writes the player's progress first, then opens the map and then
 * the popup, so both are built from that state. The button has three outcomes: the first level
 * owing a key, the reached level when the player is below the gate, or nothing when no key is
 * owed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "map/FindKey.h"
#include "map/LevelScreen.h"
#include "support/MapSceneFixture.h"

namespace {

// The find-key popup over world 1's map, with the player standing at gate 11.
class FindKeyPopup : public testsupport::MapSceneFixture {
protected:
    // Levels 1 to `reached` - 1 won with every level's key taken but those `unplayed`; `keys` held;
    // gate at `gate`.
    void Progress(int reached, int keys, int gate, std::initializer_list<int> unplayed = {}) {
        // The reached level itself is left unwon. Progress(11, 8, 11, {4, 7}) wins levels 1 to 10
        // except 4 and 7, eight in all.
        for (int level = 1; level < reached; ++level)
            if (std::find(unplayed.begin(), unplayed.end(), level) == unplayed.end()) data->SetLevelStage(1, level, 3);
        // The total is stored apart from the levels' stages and is not derived from them, so a
        // caller may make the two disagree, as with ten levels won and seven keys held.
        data->SetWorldMapKeys(1, keys);
        data->GetDataWorld(1).SetKeyUnlock(gate);
        GameData::OnSetLevelUnlock(1, reached);
    }

    // Runs one frame before looking the popup up. The result is null when none is open, so callers
    // assert on it first.
    FindKey* Open() {
        UIController::Instance()->InitPopupFindKey();
        Frame();
        return FindKey::Instance();
    }

    // The path is relative to the popup's root; a path that matches nothing gives null.
    engine::GameObject* Part(FindKey* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace

TEST_F(FindKeyPopup, ShowsTheKeysHeldAgainstTheGatesNeed) {
    Progress(11, 7, 11);
    OpenMap();
    FindKey* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_indexLevelKey, 11);
    EXPECT_EQ(popup->txtKey->text(), "7/10");
}

// At the gate short of keys, the find button opens the first of the gate's ten levels still owing its key.
TEST_F(FindKeyPopup, AtTheGateTheFindButtonLeadsToTheFirstLevelOwingItsKey) {
    // Levels 4 and 7 both owe a key, so the expected 4 shows that the lowest is chosen and not the
    // latest.
    Progress(11, 8, 11, {4, 7});
    OpenMap();
    FindKey* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> object(popup->gameObject());
    ASSERT_TRUE(driver->Tap(Part(popup, "Main/BtnFindKey")));
    ASSERT_TRUE(Gone(object));
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3));
    EXPECT_EQ(GameSetting::Num_Levels, 4);
}

TEST_F(FindKeyPopup, WithEveryKeyOfTheTenLevelsTakenTheFindButtonStaysPut) {
    // All ten levels are won yet only seven keys are held: the gate is still short, but no level
    // is left to send the player to.
    Progress(11, 7, 11);
    OpenMap();
    FindKey* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ClickFindKey());
    // Gives a delayed close or a late level screen time to appear before both are ruled out.
    RunFor(1);
    EXPECT_EQ(FindKey::Instance(), popup) << "the popup stays open";
    EXPECT_EQ(LevelScreen::instance.get(), nullptr);
}

TEST_F(FindKeyPopup, BelowTheGateTheFindButtonLeadsToTheReachedLevel) {
    // Levels 1 to 5 are won and none of them owes a key, so the button goes on to level 6, the
    // next to play.
    Progress(6, 5, 11);
    OpenMap();
    FindKey* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->ClickFindKey());
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 3));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    EXPECT_EQ(FindKey::Instance(), nullptr);
}

TEST_F(FindKeyPopup, AnAchievementNoticeClosesItAndFreesTheLevelTaps) {
    Progress(11, 7, 11);
    OpenMap();
    // Set before the popup opens, so the closing check sees the flag change from true to false.
    GameSetting::isTapUnlock = true;
    FindKey* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::Handle<engine::GameObject> object(popup->gameObject());
    // Only the event is sent and no notice is opened, so the popup must close on the event itself.
    EventDispatcher::Instance().Dispatch<EventName::ShowAchievementNotice>();
    ASSERT_TRUE(Gone(object));
    EXPECT_FALSE(GameSetting::isTapUnlock);
}
