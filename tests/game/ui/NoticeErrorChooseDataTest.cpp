// The notice of a chosen server progress whose world cannot be fetched offline.
#include <gtest/gtest.h>

#include "boot/NoticeErrorChooseData.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/MapSceneFixture.h"

namespace {

// Each test starts with the notice already open over the world-1 map.
class ChosenProgressNotice : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        UIController::Instance()->InitNoticeErrorChooseData();
        Frame();
        notice = engine::FindObjectOfType<NoticeErrorChooseData>();
        ASSERT_NE(notice, nullptr);
        // The test dereferences this button to tap it, so a missing one ends the run here.
        ASSERT_TRUE(notice->btnReload);
    }

    NoticeErrorChooseData* notice = nullptr;
};

}  // namespace

TEST_F(ChosenProgressNotice, ReloadStaysOfflineAndSwitchesToWorldTwoOnline) {
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(notice->btnReload->gameObject()));
    RunFor(1);
    EXPECT_NE(engine::FindObjectOfType<NoticeErrorChooseData>(), nullptr);
    // The log line stands for the world switch. Its absence now also proves that the same line,
    // found further down, comes from the online tap.
    EXPECT_FALSE(Logged("loading the map of world", engine::LogLevel::Info));

    internet.Set(true);
    // The handle is taken before the tap, because the notice pointer must not be used once its
    // object is destroyed.
    engine::Handle<engine::GameObject> object(notice->gameObject());
    ASSERT_TRUE(driver->Tap(notice->btnReload->gameObject()));
    RunFor(0.1);
    EXPECT_TRUE(Gone(object));
    EXPECT_TRUE(Logged("loading the map of world", engine::LogLevel::Info));
}
