// The map's ways into the shop and its offers each report which popup they showed, how and from
// where, as the analytics event "IAP_POPUP_SHOW".
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/store/DataUtils.h"
#include "engine/services/Analytics.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

struct ShowCase {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the cases reach the map
    // through its singletons, which exist by the time the test calls them.
    void (*open)();
    const char* popup;
    const char* type;
    const char* definition;
};

// The popup shows reported since the last clear, as "PopupName/Type/Definition".
std::vector<std::string> Shows() {
    std::vector<std::string> out;
    for (const engine::AnalyticsEvent& e : engine::Analytics::Recent()) {
        // Other events may sit in the same list, so only the popup reports are picked out.
        if (e.name != "IAP_POPUP_SHOW") continue;
        const auto p = nlohmann::json::parse(e.params);
        // A missing field becomes an empty string instead of throwing, so an incomplete report
        // shows up in the comparison as, for example, "SHOP//Scene_Map".
        out.push_back(p.value("PopupName", "") + "/" + p.value("Type", "") + "/" + p.value("Definition", ""));
    }
    return out;
}

class OfferShowReports : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(OfferShowReports, EachWayInReportsItsPopupOnce) {
    const ShowCase& c = GetParam();
    MarkMapTutorialsDone();
    OpenMap(1);
    ASSERT_NE(TopBarMap::Instance(), nullptr);
    // Clearing comes after the map has opened, so reports made during its start-up are not counted
    // as the work of the call below.
    engine::Analytics::Clear();
    c.open();
    Frame();
    // The whole list is compared, so a second report fails just as a missing one does.
    // GemTabFromAnUpgrade, for example, must give exactly "SHOP/CLICK_OPEN/BuyGem_Upgrade".
    EXPECT_EQ(Shows(), std::vector<std::string>{std::string(c.popup) + "/" + c.type + "/" + c.definition});
}

INSTANTIATE_TEST_SUITE_P(Map, OfferShowReports, ::testing::Values(
    ShowCase{"ShopFromTheGems", [] { TopBarMap::Instance()->BuyGems(); }, "SHOP", "CLICK_OPEN", "Scene_Map"},
    ShowCase{"GemTab", [] { TopBarMap::Instance()->BuyGemsOnSelect(); }, "SHOP_GEM", "CLICK_OPEN", "Scene_Map"},
    ShowCase{"GemTabFromAnUpgrade", [] { TopBarMap::Instance()->BuyGemsUpgrade(); }, "SHOP", "CLICK_OPEN", "BuyGem_Upgrade"},
    ShowCase{"BoosterTab", [] { TopBarMap::Instance()->BuyBosster(); }, "SHOP_BOOST", "CLICK_OPEN", "Scene_Map"},
    ShowCase{"StarterKits", [] { UIMapHandle::Instance()->OnShowStarterKit(); }, "StarterKit", "CLICK_OPEN", "Scene_Map"},
    ShowCase{"HelperPack", [] { UIMapHandle::Instance()->OnShowHelperPack(); }, "HelperPack", "CLICK_OPEN", "Scene_Map"},
    ShowCase{"SuperWelcomePack", [] { UIMapHandle::Instance()->OnShowSpecialOffer(); }, "SuperWelcomePack", "Auto Show", "Scene_Map"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the super welcome pack is bought the map neither opens nor reports it.
TEST_F(OfferShowReports, ABoughtSuperWelcomePackIsNeitherShownNorReported) {
    // The fixture is shared with the parameterised test, but this one has no parameter, so
    // GetParam() must not be called here.
    MarkMapTutorialsDone();
    OpenMap(1);
    // The purchase is recorded after the map has opened, so the offer has to look it up at the
    // moment it is asked for.
    DataUtils::SetString("BUY_SPECIAL_OFFER", "OK");
    engine::Analytics::Clear();
    UIMapHandle::Instance()->OnShowSpecialOffer();
    Frame();
    EXPECT_TRUE(Shows().empty());
    // A popup could open without a report, so its absence is checked separately.
    EXPECT_FALSE(UIMapHandle::PopupOpen("SuperWelcomePack"));
}

}  // namespace
