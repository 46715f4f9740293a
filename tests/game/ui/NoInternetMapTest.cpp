/*
 * Taps OK on the no-internet panel over the world-1 map, first offline and then online, and checks
 * the wording it shows for a first purchase. The fixture opens the map, asks for the panel and
 * keeps a pointer to it, so each test starts with the panel on screen. The switch of world is
 * observed through the log.
 */
#include <gtest/gtest.h>

#include "boot/UINoInternetMap.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/MapSceneFixture.h"

namespace {

class NoInternetMapPanel : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        UIController::Instance()->InitNoInternetMap();
        Frame();
        panel = UINoInternetMap::Instance();
        // A fatal failure in SetUp skips the test body, so the tests can use the pointer without
        // checking it again.
        ASSERT_NE(panel, nullptr);
    }

    UINoInternetMap* panel = nullptr;
};

}  // namespace

TEST_F(NoInternetMapPanel, OkStaysWhileOfflineAndAsksForTheWorldSwitchOnceOnline) {
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(panel->btnOK.get()));
    RunFor(1);
    // The singleton is asked again because the kept pointer would dangle if the offline tap had
    // closed the panel.
    ASSERT_NE(UINoInternetMap::Instance(), nullptr);

    internet.Set(true);
    engine::Handle<engine::GameObject> object(panel->gameObject());
    ASSERT_TRUE(driver->Tap(panel->btnOK.get()));
    EXPECT_TRUE(Gone(object));
    // With no map bundle popup open, the panel asks the popup factory for the world switch.
    EXPECT_TRUE(Logged("loading the map of world", engine::LogLevel::Info));
}

TEST_F(NoInternetMapPanel, TheFirstPurchaseWordingReplacesThePanelsOwn) {
    panel->isFPE = true;
    // The panel was already built by the fixture, so the changed flag needs this call to reach the
    // texts.
    panel->UpdateUI();
    EXPECT_EQ(panel->txtTitle->text(), "No connection");
    EXPECT_NE(panel->txtContent->text().find("first-purchase"), std::string::npos);
}
