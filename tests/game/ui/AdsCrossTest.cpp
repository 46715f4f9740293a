/*
 * Runs the popup that promotes another game, from opening it to what its play button leaves
 * behind. Three things are checked together: the address handed to the URL opener, the stored mark
 * that the link was followed, and whether the popup is still open. The link is a shared static, so
 * the fixture sets it again before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shop/AdsCrossControl.h"
#include "support/PopupCanvasFixture.h"

namespace {

class AdsCross : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        ConnectDB::linkGameConfig = "https://games.grillmoor.example/bakery";
    }
    // The frame lets the new popup start up before a test uses it; the result is null if none
    // opened.
    AdsCrossControl* Open() {
        ui->InitAdsCross();
        Frame();
        return AdsCrossControl::instance();
    }
    // Reads 0 when nothing was stored, so 0 means the link was not followed.
    int Followed() { return data->m_DataAdsCross().GetInt("showPopupAfterClick", 0); }

};

// The play button opens the promoted game's page, stops the popup for good and closes it.
TEST_F(AdsCross, PlayOpensTheLinkOnce) {
    AdsCrossControl* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap(popup->btnPlayFree->gameObject()));
    Frame();
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Opened()[0], ConnectDB::linkGameConfig);
    EXPECT_EQ(Followed(), 1);
    EXPECT_EQ(AdsCrossControl::instance(), nullptr);
}

// Offline the popup stays and nothing is stored; without a link nothing is opened or stored.
TEST_F(AdsCross, NothingStoredOfflineOrWithoutALink) {
    AdsCrossControl* popup = Open();
    ASSERT_NE(popup, nullptr);
    internet.Set(false);
    // The handler is called directly, so these checks cover its own conditions and not the tap on
    // the button.
    popup->OnClickPlayFree();
    Frame();
    EXPECT_NE(AdsCrossControl::instance(), nullptr);
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_EQ(Followed(), 0);

    internet.Set(true);
    ConnectDB::linkGameConfig.clear();
    popup->OnClickPlayFree();
    Frame();
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_EQ(Followed(), 0);
    // Unlike the offline case, a missing link still closes the popup.
    EXPECT_EQ(AdsCrossControl::instance(), nullptr);
}

}  // namespace
