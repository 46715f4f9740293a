// The find-key popup gives way to an achievement notice, whichever of the two comes first.
#include <gtest/gtest.h>

#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "features/achievementNotice.h"
#include "map/FindKey.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

// Opens world 1's map for each test with the notice count back at zero.
class FindKeyNotice : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // The count is static and outlives a test. It is cleared before the map opens, so the
        // value checked below comes from this test alone.
        achievementNotice::count = 0;
        OpenMap(1);
    }
    static bool NoticeOpen() { return UIMapHandle::PopupOpen("achievement"); }
};

TEST_F(FindKeyNotice, ANoticeThatOpensClosesThePopup) {
    UIController::Instance()->InitPopupFindKey();
    Frame();
    FindKey* popup = FindKey::Instance();
    ASSERT_NE(popup, nullptr);
    // The handle is taken while the popup lives, because after the notice opens the raw pointer
    // can no longer tell whether its object is gone.
    engine::Handle<engine::GameObject> go(popup->gameObject());
    UIController::Instance()->InitNotiAchievement();
    Frame();
    ASSERT_TRUE(NoticeOpen());
    EXPECT_TRUE(achievementNotice::Showing);
    EXPECT_TRUE(Gone(go));
}

TEST_F(FindKeyNotice, APopupOpenedUnderANoticeGivesWayAtOnce) {
    UIController::Instance()->InitNotiAchievement();
    Frame();
    ASSERT_TRUE(achievementNotice::Showing);
    UIController::Instance()->InitPopupFindKey();
    Frame();
    // One frame is enough for the popup to give up its instance, though its object may stay open a
    // little longer, hence the wait of up to two seconds at the end.
    EXPECT_EQ(FindKey::Instance(), nullptr);
    // Counted from the zero set in SetUp: it reaches 2 although only one notice was asked for
    // here.
    EXPECT_EQ(achievementNotice::count, 2);
    EXPECT_TRUE(RunUntil([] { return !UIMapHandle::PopupOpen("FindKey"); }, 2));
}

// The notice going clears the map's flag, so a later notice may be asked for.
TEST_F(FindKeyNotice, TheNoticeClearsTheMapsFlagWhenItGoes) {
    UIMapHandle* map = UIMapHandle::Instance();
    ASSERT_NE(map, nullptr);
    // Raised by hand, since the notice is opened directly; the false at the end is then a real
    // change.
    map->isShowAchie = true;
    UIController::Instance()->InitNotiAchievement();
    Frame();
    ASSERT_TRUE(NoticeOpen());
    // The tap on the banner sends the notice away, and the flag is read only after it has stopped
    // showing.
    ASSERT_TRUE(driver->Tap("Canvas/Popups/achievement/Banner"));
    EXPECT_TRUE(RunUntil([] { return !achievementNotice::Showing; }, 3));
    EXPECT_FALSE(map->isShowAchie);
}

}  // namespace
