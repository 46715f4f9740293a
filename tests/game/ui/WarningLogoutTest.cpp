/*
 * Opens the logout question through the popup registry, taps one of its answers and compares the
 * stored sync user id and login type with the values the fixture put there. A listener on the
 * static logout event counts how often it fires, so a test sees both the stored account and the
 * announcement.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupRegistry.h"
#include "data/store/DataLoginUtils.h"
#include "engine/core/GameObject.h"
#include "online/APIServerManager.h"
#include "online/WarningLogout.h"
#include "online/EventManager.h"
#include "support/PopupCanvasFixture.h"

namespace {

class WarningLogoutTest : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        api = Make<APIServerManager>("APIServerManager");
        api->ENABLE = false;  // the login after the logout goes nowhere
        DataLoginUtils::SetSyncUserId(41);
        DataLoginUtils::SetSyncLoginType(1);
        // Registered under this fixture's address, the key TearDown uses to remove it. The lambda
        // writes to the fixture, so it must not outlive it.
        EventManager::onLogoutEvent.Add(static_cast<const void*>(this), [this] { ++logouts; });
    }
    void TearDown() override {
        EventManager::onLogoutEvent.Remove(static_cast<const void*>(this));
        PopupCanvasFixture::TearDown();
    }
    // Opens the question and taps one of its answers; true when the popup is gone afterwards.
    bool Answer(const std::string& button) {
        if (!PopupRegistry::Open("WarningLogout", *ui)) return false;
        Frame();
        auto* popup = engine::FindObjectOfType<WarningLogout>();
        if (!popup) return false;
        // The handle is taken before the tap because the popup may be destroyed by it; afterwards
        // only the handle is tested, never the raw pointer.
        engine::Handle<engine::GameObject> handle(popup->gameObject());
        if (!driver->Tap(popup->transform()->Find("BG/" + button)->gameObject())) return false;
        Frame();
        return !handle;
    }

    APIServerManager* api = nullptr;
    int logouts = 0;
};

TEST_F(WarningLogoutTest, NoKeepsTheAccount) {
    ASSERT_TRUE(Answer("BtnNo"));
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 41);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 1);
    EXPECT_EQ(logouts, 0);
}

TEST_F(WarningLogoutTest, YesLeavesTheAccountForTheDevicesOwn) {
    ASSERT_TRUE(Answer("BtnYes"));
    // 0 replaces both the 41 and the 1 from SetUp.
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 0);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_EQ(logouts, 1);
}

}  // namespace
