// The rating prompt, the thank-you-for-updating reward, the more-games list and the gallery refresh.
#include <gtest/gtest.h>

#include "boot/DataController.h"
#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/Gallery.h"
#include "engine/services/SupportChat.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "level/flow/UIGameplayManager.h"
#include "online/AIHelpServiceManager.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"
#include "ui/settings/MorgameManage.h"
#include "ui/settings/RateScript.h"
#include "ui/settings/RefreshAndroidGallery.h"
#include "ui/settings/ThanksUpdate.h"

namespace {

// Common ground for the small features: a connection switch, a DataManager and world map 1 as the
// current one, which the coin and level checks below refer to.
class SmallFeatures : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        internet.Place(*driver);
        data = Make<DataManager>("DataManager");
        GameSetting::IDWorldMap = 1;
    }
    testsupport::InternetSwitch internet;
    DataManager* data = nullptr;
};

class ThanksPanel : public SmallFeatures {
protected:
    // Builds the panel by hand. Content must be the first child, as the test looks there for what
    // the claim hides, and both texts are assigned before the frame runs so that the panel can
    // fill them in when it starts.
    ThanksUpdate* Build() {
        engine::GameObject* root = Object("Thanks", nullptr, true);
        engine::GameObject* content = Object("Content", root, true);
        auto* thanks = root->AddComponent<ThanksUpdate>();
        thanks->numberReward = engine::Handle<engine::Text>(Object("Coins", content, true)->AddComponent<engine::Text>());
        thanks->txtGemReward = engine::Handle<engine::Text>(Object("Gems", content, true)->AddComponent<engine::Text>());
        Frame();
        return thanks;
    }
};

TEST_F(ThanksPanel, ClaimGrantsLevelTimesRatioGemsAndTheCoinsOnceAndGoesOn) {
    // The gem reward is the unlocked level times the ratio: 40 * 2 = 80. The coins are the fixed
    // 500, added to the 100 already held on map 1.
    GameData::OnSetLevelUnlock(1, 40);
    GameSetting::ratioGemUpdate = 2;
    GameSetting::coinThanks = 500;
    data->SetWorldmapCoins(1, 100);
    const int gemsBefore = GameConstan::GetGem();
    internet.Set(false);
    // Has to exist before the claim, since closing the panel is expected to set its isStartGame.
    auto* start = Make<DataController>("DataController");

    ThanksUpdate* thanks = Build();
    EXPECT_EQ(ThanksUpdate::instance(), thanks);
    EXPECT_EQ(thanks->_gemReward, 80);
    EXPECT_EQ(thanks->numberReward->text(), "500");
    EXPECT_EQ(thanks->txtGemReward->text(), "80");

    thanks->RewardThanks();
    // A second claim, as from a double tap, must add nothing: gems stay at +80 and coins at 100 +
    // 500 = 600.
    thanks->RewardThanks();
    EXPECT_EQ(GameConstan::GetGem(), gemsBefore + 80);
    EXPECT_EQ(GameConstan::GetCoin(false, 1), 600);
    EXPECT_EQ(engine::Prefs::GetString("ThanksVersion"), engine::Application::version());
    // The content is hidden at once, whereas the panel itself is only checked after some time has
    // run; by then the static instance is cleared too.
    EXPECT_FALSE(thanks->gameObject()->children().front()->activeSelf());

    RunFor(0.3);
    EXPECT_FALSE(thanks->gameObject()->activeSelf());
    EXPECT_EQ(ThanksUpdate::instance(), nullptr);
    EXPECT_TRUE(start->isStartGame);
}

class RatePrompt : public SmallFeatures {
protected:
    void SetUp() override {
        SmallFeatures::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        // Cleared after the data path changes, so that a prefab kept from an earlier load is not
        // used in place of the source one.
        engine::Prefabs::ClearCache();
        engine::GameObject* canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        prompt = engine::Prefabs::Instantiate("UI/Gameplay/Rate", canvas->transform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use prompt and
        // rate without checking them.
        ASSERT_NE(prompt, nullptr);
        Frame();
        rate = prompt->GetComponent<RateScript>();
        ASSERT_NE(rate, nullptr);
        EXPECT_FALSE(rate->bindingFailed());
    }
    engine::GameObject* prompt = nullptr;
    RateScript* rate = nullptr;
};

TEST_F(RatePrompt, RateOfflineKeepsThePromptAndStoresNothing) {
    internet.Set(false);
    ASSERT_TRUE(driver->Tap("Canvas/Rate/Panel/BtnRate"));
    EXPECT_FALSE(engine::Prefs::HasKey("Rate"));
    EXPECT_TRUE(prompt->activeSelf());

    // The same button again, now online: only this tap stores the entry, opens the store and hides
    // the prompt.
    internet.Set(true);
    ASSERT_TRUE(driver->Tap("Canvas/Rate/Panel/BtnRate"));
    EXPECT_EQ(engine::Prefs::GetString("Rate"), "OK");
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{GameConstan::URL_UPDATE}));
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(RatePrompt, ContactResetsTheWinCountAndSendsALevelBackToTheMap) {
    ASSERT_TRUE(engine::SupportChat::Initialize("k", "help.example.org", "grill_app", {}));
    // Its presence stands for being inside a level; the "CheckBackMap" log line below shows that
    // the prompt reached it.
    Make<UIGameplayManager>("UIGameplayManager");
    // Starts above zero so that the reset can be seen.
    GameSetting::_showRate = 4;
    ASSERT_TRUE(driver->Tap("Canvas/Rate/Panel/BtnContactus"));
    EXPECT_EQ(GameSetting::_showRate, 0);
    EXPECT_FALSE(prompt->activeSelf());
    ASSERT_EQ(engine::SupportChat::screens().size(), 1u);
    EXPECT_EQ(engine::SupportChat::screens()[0].config.storyNode, "rate message");
    EXPECT_TRUE(Logged("CheckBackMap", engine::LogLevel::Info));

    // The contact listener leaves with the prompt.
    engine::Button* contact = rate->btnContactus.get();
    ASSERT_NE(contact, nullptr);
    engine::DestroyImmediate(rate);
    EXPECT_EQ(contact->onClick.listenerCount(), 0);
}

TEST_F(SmallFeatures, MoreGamesListsOneEntryPerAppAfterEveryOpening) {
    WriteAsset("prefabs/Test/MoreGameItem.json", R"({ "name": "Item", "rect": {}, "behaviours": [ { "type": "AppItem" } ],
        "children": [ { "name": "Name", "rect": {}, "components": [ { "type": "Text" } ] } ] })");
    GameSetting::LstAppName = {"Bakery Rush", "Noodle Bar"};
    // One link for two names, to cover an app without a link: its entry is still listed, with an
    // empty linkApp.
    GameSetting::LstLinkGoodglePlay = {"https://apps.example/bakery"};
    engine::GameObject* panel = Object("MoreGames", nullptr, true);
    engine::GameObject* list = Object("List", panel, true);
    // Switched off before the component is added, so that the list is not built until the template
    // name and the parent have been set.
    panel->SetActive(false);
    auto* more = panel->AddComponent<MorgameManage>();
    more->MorgameItem = "Test/MoreGameItem";
    more->LstItem = engine::Handle<engine::Transform>(list->transform());

    // Opened twice on purpose: entries added without removing the old ones would leave four
    // children instead of two.
    panel->SetActive(true);
    panel->SetActive(false);
    panel->SetActive(true);
    ASSERT_EQ(list->children().size(), 2u);
    auto* first = list->children()[0]->GetComponent<AppItem>();
    auto* second = list->children()[1]->GetComponent<AppItem>();
    // Entry ids count from 1, so the first name in the list gets ID 1.
    EXPECT_EQ(first->ID, 1);
    EXPECT_EQ(first->linkApp, "https://apps.example/bakery");
    EXPECT_EQ(second->Name, "Noodle Bar");
    EXPECT_EQ(second->linkApp, "");  // the link list is shorter
    // After the list is built, AppInfo refers to the last entry made.
    EXPECT_EQ(more->AppInfo.get(), second);
    EXPECT_EQ(list->children()[1]->GetComponentInChildren<engine::Text>()->text(), "Noodle Bar");

    more->HideMoregame();
    RunFor(0.2);
    EXPECT_FALSE(panel->activeSelf());
    // These lists are static and would carry over into later tests in the same process.
    GameSetting::LstAppName.clear();
    GameSetting::LstLinkGoodglePlay.clear();
}

TEST_F(SmallFeatures, GalleryRefreshGoesToTheGalleryStandIn) {
    RefreshAndroidGallery::RefreshGallery("/tmp/shot.png");
    EXPECT_EQ(engine::Gallery::Refreshed(), (std::vector<std::string>{"/tmp/shot.png"}));
}

}  // namespace
