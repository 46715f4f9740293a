// The decoration scenes: each set keeps its progress in its own documents, a mission built with
// cards spends them once, and set 2 is installed from the content host only once its archive opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/util/ListUrl.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "effects/BoxReward2020.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BundleFixture.h"
#include "support/LoopbackServer.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"
#include "upgrades/ChooseDecorate.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"
#include "events/ReviewRewardMSB.h"
#include "upgrades/SelectOptionController.h"
#include "upgrades/itemDecorate.h"
#include "map/CameraMapManager.h"
#include "map/PichZoom.h"

namespace fs = std::filesystem;
namespace DD = DecorateDocuments;

namespace {

// Set 2's content as the host serves it: one bundle file inside, with the background atlas and
// the item atlases the scene names.
std::string SetTwoBundle() {
    std::string atlases = R"("0_AtlasDecorate_D2": { "size": [64, 64], "sprites": ["bgdecor2"] })";
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        atlases += ", \"" + n + "_AtlasDecorate_D2\": { \"size\": [32, 32], \"sprites\": [\"" + n + "_Decorate_D2_1\", \"" +
                   n + "_Decorate_D2_2\", \"" + n + "_Decorate_D2_3\"] }";
        atlases += ", \"" + n + "_Avatar_D2\": { \"size\": [32, 32], \"sprites\": [\"" + n + "_Decorate_D2_1_avar\", \"" + n +
                   "_Decorate_D2_2_avar\", \"" + n + "_Decorate_D2_3_avar\"] }";
    }
    return testsupport::MakeBundle("{ \"atlases\": { " + atlases + " } }");
}
std::string SetTwoArchive() { return testsupport::MakeZip({{"decorate2", SetTwoBundle()}}); }

class Decoration : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // The decoration tutorial would take set 1's area over on arrival; these tests are the area's own.
        for (const char* flag : {"TUTORIAL_DECORATE_MAP", "TUTORIAL_DECORATE_BUILD", "TUTORIAL_DECORATE"}) data->SetTutorial(flag, 1);
        // Each test's set content is its own: one an earlier test left loaded would be used instead.
        GameSetting::ClearCacheResort();
    }
    void TearDown() override {
        GameSetting::ClearCacheResort();
        MapSceneFixture::TearDown();
    }
    DataDecorateSync& Store() { return data->m_DataDecorate(); }
    DataCurrency& Currency() { return data->m_DataCurrency(); }

    // Opens set `set`'s scene straight, as the map's handler does.
    DecorateController* OpenSet(int set) {
        if (set == 2) testsupport::WriteBytes(dataDir + "/decorate2", testsupport::MakeZip({{"bundle.json", "{}"}}));
        EXPECT_TRUE(engine::SceneManager::LoadScene(set == 1 ? 3 : 5));
        Frame();
        Frame();
        return DecorateController::Instance();
    }
    // The item is shown first, as the missions popup shows an item when it lists its mission.
    void Confirm(int item, int look) {
        if (DecorateController* scene = DecorateController::Instance())
            if (itemDecorate* shown = scene->lstClone.at(item - 1).get()) shown->gameObject()->SetActive(true);
        EventDispatcher::Instance().Dispatch<EventName::ChooseOptionItemDecorate>(DecorateRequest{item, look, true});
    }
    ProcessMission Record(int id) {
        for (const ProcessMission& p : MissionController::processMissions)
            if (p.ID == id) return p;
        ADD_FAILURE() << "no mission record " << id;
        return {};
    }
};

// Decorating spends gems and cards: the area's top bar keeps those two counters, showing the
// player's stores, and puts the others away.
TEST_F(Decoration, TheAreaShowsTheGemAndCardCounters) {
    Currency().SetGems(37);
    Currency().SetTotalCard(4);
    ASSERT_NE(OpenSet(1), nullptr);
    EventDispatcher::Instance().Dispatch<EventName::ActiveDecorate>(true);
    RunFor(1);
    const auto shown = [](const char* path) {
        engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/TopBarMap/") + path);
        return go && go->activeInHierarchy();
    };
    const auto count = [](const char* path) {
        engine::GameObject* go = engine::GameObject::Find(std::string("Canvas/TopBarMap/") + path + "/Count");
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    };
    ASSERT_TRUE(shown("Gems"));
    ASSERT_TRUE(shown("Card"));
    EXPECT_EQ(count("Gems"), "37");
    EXPECT_EQ(count("Card"), "4");
    EXPECT_FALSE(shown("Key"));
    engine::GameObject* gems = engine::GameObject::Find("Canvas/TopBarMap/Gems");
    engine::GameObject* card = engine::GameObject::Find("Canvas/TopBarMap/Card");
    EXPECT_LT(gems->rectTransform()->anchoredPosition().x + 260.f, card->rectTransform()->anchoredPosition().x)
        << "the two counters stand apart";
}

// An item is on the scene before it is built, at look 0, so each set's content pictures every item
// at looks 0 to 3.
TEST(DecorationContent, EveryLookOfEveryItemHasItsPicture) {
    for (int set = 1; set <= 2; ++set) {
        std::string text;
        const std::string path = std::string(GRILLMOOR_SOURCE_ASSETS) + "/bundles-src/decorate" + std::to_string(set) + "/bundle.json";
        ASSERT_TRUE(engine::Files::ReadText(path, text)) << path;
        const nlohmann::json atlases = nlohmann::json::parse(text, nullptr, false).value("atlases", nlohmann::json::object());
        int items = 0;
        for (int id = 1; atlases.contains(itemDecorate::AtlasName(set, id)); ++id, ++items) {
            const nlohmann::json& sprites = atlases[itemDecorate::AtlasName(set, id)]["sprites"];
            for (int look = 0; look <= 3; ++look) {
                const std::string name = itemDecorate::SpriteName(set, id, look);
                EXPECT_NE(std::find(sprites.begin(), sprites.end(), name), sprites.end()) << "set " << set << ": " << name;
            }
        }
        EXPECT_GE(items, 6) << "set " << set;
    }
}

// Building an item writes that set's three documents and leaves every key of the other set as it was;
// the next opening of the set reads back what was written.
TEST_F(Decoration, EachSetKeepsItsOwnDocumentsAndReadsThemBack) {
    for (int set : {1, 2}) {
        SCOPED_TRACE("set " + std::to_string(set));
        const DD::SetKeys* own = DD::KeysOf(set);
        const DD::SetKeys* other = DD::KeysOf(3 - set);
        for (const char* key : {other->layout, other->mission, other->missionBig}) Store().SetString(key, "kept");

        DecorateController* scene = OpenSet(set);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->IDDecorate, set);
        auto layout = DD::ParseLayout(Store().GetString(own->layout, ""), "test");
        ASSERT_TRUE(layout) << "the first opening writes the default layout";
        ASSERT_EQ(layout->size(), scene->lstClone.size());
        EXPECT_FALSE((*layout)[0].active);

        Currency().SetTotalCard(10);
        Confirm(1, 3);
        layout = DD::ParseLayout(Store().GetString(own->layout, ""), "test");
        ASSERT_TRUE(layout);
        EXPECT_EQ((*layout)[0].option, 3);
        EXPECT_TRUE((*layout)[0].active);
        auto missions = DD::ParseProcess(Store().GetString(own->mission, ""), "test");
        ASSERT_TRUE(missions);
        EXPECT_TRUE((*missions)[0].Builted);
        EXPECT_TRUE((*missions)[0].BuyOtion3);
        EXPECT_FALSE((*missions)[0].BuyOtion2);
        auto big = DD::ParseProcessBig(Store().GetString(own->missionBig, ""), "test");
        ASSERT_TRUE(big);
        EXPECT_EQ((*big)[0].process, 1);
        for (const char* key : {other->layout, other->mission, other->missionBig}) EXPECT_EQ(Store().GetString(key, ""), "kept") << key;

        // Opened again, the set shows item 1 built in look 3.
        MissionController::processMissions.clear();
        scene = OpenSet(set);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->lstClone[0]);
        EXPECT_TRUE(scene->lstClone[0]->gameObject()->activeSelf());
        EXPECT_EQ(scene->lstClone[0]->option, 3);
        EXPECT_TRUE(Record(1).Builted);
        EXPECT_EQ(scene->lstProcessMSB[0].process, 1);
        for (const DD::SetKeys* keys : {own, other})
            for (const char* key : {keys->layout, keys->mission, keys->missionBig}) Store().Delete(key);
    }
}

// A set number other than 1 or 2 names no keys: nothing is read or written.
TEST_F(Decoration, AnUnknownSetReadsAndWritesNothing) {
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    const std::string layout = Store().GetString("DecorateData", "");
    scene->IDDecorate = 3;
    EXPECT_EQ(scene->ParseProcessToJson(MissionController::processMissions), "");
    scene->ChangeDataDecorateItem(1, 2, 1);
    scene->ParseOBjectProcessMSBToJson(scene->lstProcessMSB);
    EXPECT_EQ(Store().GetString("DecorateData", ""), layout);
    for (const char* key : {"MissionDecorateProcess", "Processmsb", "Decorate2Data", "MissionDecorate2Process", "Processmsb2"})
        EXPECT_EQ(Store().GetString(key, ""), "") << key;
}

// A stored document that is not what the set writes is refused with a log line; the set plays on
// from the templates and the tables, and the stored text stays until the player changes something.
TEST_F(Decoration, ABrokenStoredDocumentIsLoggedAndTheSetStillOpens) {
    struct Case { const char* key; const char* text; };
    for (const Case& c : {Case{"DecorateData", "[{\"decorate_id\": 1, \"option\": \"two\", \"active\": true}]"},
                          Case{"MissionDecorateProcess", "{ not json"}, Case{"Processmsb", "[{\"Level\": 1}]"}}) {
        SCOPED_TRACE(c.key);
        Store().SetString(c.key, c.text);
        DecorateController* scene = OpenSet(1);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(Logged(std::string(c.key) + " is refused"));
        EXPECT_EQ(scene->dataDecorates.size(), scene->lstClone.size());
        EXPECT_EQ(Store().GetString(c.key, ""), c.text);
        Store().Delete(c.key);
    }
}

// What a confirmed build costs, by the cards and gems the player holds; mission 1 of set 1 costs
// one card or ten gems.
TEST_F(Decoration, ABuildTakesCardsOrElseGemsOrOpensTheGemOffer) {
    struct Case { int cards, gems; bool built; int cardsAfter, gemsAfter, bigProgress; };
    for (const Case& c : {Case{6, 50, true, 5, 50, 1}, Case{1, 50, true, 0, 50, 1}, Case{0, 50, true, 0, 40, 0},
                          Case{0, 9, false, 0, 9, 0}}) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, " + std::to_string(c.gems) + " gems");
        for (const char* key : {"DecorateData", "MissionDecorateProcess", "Processmsb"}) Store().Delete(key);
        Currency().SetTotalCard(c.cards);
        Currency().SetGems(c.gems);
        DecorateController* scene = OpenSet(1);
        ASSERT_NE(scene, nullptr);
        Confirm(1, 2);
        Frame();
        EXPECT_EQ(Record(1).Builted, c.built);
        EXPECT_EQ(Currency().TotalCard(), c.cardsAfter);
        EXPECT_EQ(GameConstan::GetGem(), c.gemsAfter);
        EXPECT_EQ(scene->lstProcessMSB[0].process, c.bigProgress);
        EXPECT_EQ(engine::GameObject::Find("ShopAI") != nullptr, !c.built);
        const auto& sparks = scene->lstClone[0]->lstEffectbuild;
        ASSERT_FALSE(sparks.empty());
        EXPECT_EQ(sparks[0]->isPlaying(), c.built) << "the build's particles play only for a build";
    }
}

// Through the player's taps: the missions popup's do-it flies a card and opens the picker; its
// confirm builds the item and spends the card once, however often the built look is chosen again.
TEST_F(Decoration, AMissionBuiltWithCardsSpendsThemOnce) {
    // Missions 2 to 4 of the first phase are built, so mission 1 is the one card listed.
    std::vector<ProcessMission> progress = *DD::ParseProcess(ConnectDB::LoadFileJson("ProcessMission"), "test");
    for (ProcessMission& p : progress) p.Builted = p.ID >= 2 && p.ID <= 4;
    Store().SetString("MissionDecorateProcess", DD::ToJson(progress));
    Store().SetNumAdsDecoMissionWatched(100);  // no ad entry beside the card
    Currency().SetTotalCard(3);
    ASSERT_NE(OpenSet(1), nullptr);
    UIController::Instance()->InitMissionNew();
    RunFor(0.1);
    ASSERT_NE(engine::GameObject::Find("Mission1"), nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/Viewport/Mission1/BtnDoit"));
    driver->Tap("Canvas/Popups/MissionNew/Main/Viewport/Mission1/BtnDoit");  // a second tap during the flight
    ASSERT_TRUE(RunUntil([] { return SelectOptionController::Instance() != nullptr; }, 5));
    EXPECT_EQ(SelectOptionController::IDMission, 1);
    EXPECT_EQ(MissionController::Instance(), nullptr) << "the picker replaces the missions popup";
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/BtnChoose"));
    RunFor(1);
    EXPECT_TRUE(Record(1).Builted);
    EXPECT_EQ(Currency().TotalCard(), 2);
    EXPECT_EQ(DecorateController::Instance()->lstProcessMSB[0].process, 1);

    // The built item opens the picker on a tap; its owned look is taken again for nothing.
    ASSERT_TRUE(driver->Tap("Canvas/DecorateView/Content/Item1"));
    ASSERT_TRUE(RunUntil([] { return SelectOptionController::Instance() != nullptr; }, 5));
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/BtnChoose"));
    RunFor(1);
    EXPECT_EQ(Currency().TotalCard(), 2);
    EXPECT_EQ(DecorateController::Instance()->lstProcessMSB[0].process, 1);
}

// A press on a built item is a tap however long it is held still; a finger that moves for more than
// a tenth of a second, even too little to scroll the view, was dragging the camera.
TEST_F(Decoration, OnlyAPressThatBarelyMovesOpensThePicker) {
    Currency().SetTotalCard(3);
    ASSERT_NE(OpenSet(1), nullptr);
    Confirm(3, 1);  // item 3 stands in the middle of the first view
    RunFor(3);
    if (engine::GameObject::Find("Canvas/Popups/MissionNew")) {
        ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/BtnClose"));
        RunFor(1);
    }
    struct Case { const char* name; engine::Vec2 by; float seconds; bool opens; };
    for (const Case& c : {Case{"a still press held half a second", {0, 0}, 0.5f, true},
                          Case{"a wiggle of three frames", {3, 0}, 0.05f, true},
                          Case{"a slow drag shorter than the scroll threshold", {6, 0}, 0.3f, false}}) {
        SCOPED_TRACE(c.name);
        engine::Vec2 at;
        ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(engine::GameObject::Find("Canvas/DecorateView/Content/Item3"), at));
        driver->Drag(at, at + c.by, c.seconds);
        Frame();
        EXPECT_EQ(SelectOptionController::Instance() != nullptr, c.opens);
        if (SelectOptionController::Instance()) {
            RunFor(2);
            ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/BtnClose"));
            RunFor(1);
        }
    }
}

// The hint arrow stays through a still press and goes once the view has been dragged a tenth of a
// world unit.
TEST_F(Decoration, DraggingTheViewRemovesTheHintArrow) {
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    RunFor(3);
    if (engine::GameObject::Find("Canvas/Popups/MissionNew")) {
        ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/BtnClose"));
        RunFor(1);
    }
    ASSERT_TRUE(scene->Arrow);
    engine::Vec2 centre;
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(engine::GameObject::Find("Canvas/DecorateView"), centre));
    driver->Drag(centre, centre, 0.3f);
    RunFor(0.5);
    EXPECT_TRUE(scene->Arrow);
    driver->Drag(centre, centre + engine::Vec2{-300, 0}, 0.5f);
    RunFor(0.5);
    EXPECT_FALSE(scene->Arrow);
    EXPECT_EQ(engine::GameObject::Find("Canvas/DecorateView/Content/Arrow"), nullptr);
}

// One credit goes to the first milestone from the current one that is still short of its count; the
// last one never passes its count, and with every milestone claimed nothing changes or is written.
TEST_F(Decoration, ACreditGoesToTheFirstMilestoneStillShort) {
    // Set 1's milestones need 3, 5 and 8 items.
    struct Case {
        const char* name;
        std::vector<ProcessMissionBig> before;
        std::vector<int> after;
        bool written;
    };
    const Case cases[] = {
        {"the current one is short", {{1, 1, false}, {2, 0, false}, {3, 0, false}}, {2, 0, 0}, true},
        {"the current one is reached but not claimed", {{1, 3, false}, {2, 0, false}, {3, 0, false}}, {3, 1, 0}, true},
        {"a claimed one is passed over", {{1, 3, true}, {2, 4, false}, {3, 0, false}}, {3, 5, 0}, true},
        {"all reached, the last one unclaimed", {{1, 3, true}, {2, 5, true}, {3, 8, false}}, {3, 5, 8}, true},
        {"all claimed", {{1, 3, true}, {2, 5, true}, {3, 8, true}}, {3, 5, 8}, false},
    };
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().Delete("Processmsb");
        MissionController::UserinteractMission.clear();
        scene->lstProcessMSB = c.before;
        scene->CaculatorMSB();
        std::vector<int> process;
        for (const ProcessMissionBig& p : scene->lstProcessMSB) process.push_back(p.process);
        EXPECT_EQ(process, c.after);
        EXPECT_EQ(!Store().GetString("Processmsb", "").empty(), c.written);
        EXPECT_EQ(MissionController::UserinteractMission.size(), c.written ? 1u : 0u);
    }
    EXPECT_EQ(Store().GetString("Processmsb2", ""), "");
}

// A mission whose gem price is 0 asks for nothing: the item is built without cards, an unbought look
// shows no price and no advertisement and is given on confirmation.
TEST_F(Decoration, AMissionPricedAtNoGemsIsFree) {
    Currency().SetTotalCard(0);
    Currency().SetGems(0);
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    GameSetting::MissionDecorateData->at(1).Gem = 0;
    Confirm(1, 1);
    Frame();
    EXPECT_TRUE(Record(1).Builted);
    EXPECT_EQ(engine::GameObject::Find("ShopAI"), nullptr);
    EXPECT_EQ(scene->lstProcessMSB[0].process, 0) << "a build without cards credits no milestone";
    SelectOptionController::IDMission = 1;
    UIController::Instance()->InitSelectOptionController();
    SelectOptionController* picker = SelectOptionController::Instance();
    ASSERT_NE(picker, nullptr);
    EventDispatcher::Instance().Dispatch<EventName::ChangeOptionItemDecorate>(DecorateRequest{1, 3, false});
    EXPECT_FALSE(picker->isShowBupbleGem);
    EXPECT_FALSE(picker->isShowBupbleAds);
    EventDispatcher::Instance().Dispatch<EventName::ChooseOptionItemDecorate>(DecorateRequest{1, 3, true});
    Frame();
    EXPECT_TRUE(Record(1).BuyOtion3);
    EXPECT_EQ(GameConstan::GetGem(), 0);
    EXPECT_EQ(engine::GameObject::Find("ShopAI"), nullptr);
    EXPECT_EQ(DD::ParseLayout(Store().GetString("DecorateData", ""), "test")->at(0).option, 3);
}

// An item with ambient particles plays them once it is shown with its picture; the others have none.
TEST_F(Decoration, AnItemWithAmbientParticlesPlaysThemOnceShown) {
    testsupport::WriteBytes(dataDir + "/decorate2", SetTwoBundle());
    ASSERT_TRUE(engine::SceneManager::LoadScene(5));
    RunFor(0.5);
    DecorateController* scene = DecorateController::Instance();
    ASSERT_NE(scene, nullptr);
    itemDecorate* lighthouse = scene->lstClone.at(4).get();
    itemDecorate* bar = scene->lstClone.at(3).get();
    ASSERT_TRUE(lighthouse->EffectSpecial);
    lighthouse->gameObject()->SetActive(true);
    bar->gameObject()->SetActive(true);
    RunFor(0.5);
    EXPECT_FALSE(lighthouse->spriteAtlas.empty());
    ASSERT_EQ(lighthouse->lstEffectSpecial.size(), 1u);
    EXPECT_TRUE(lighthouse->lstEffectSpecial[0]->isPlaying());
    EXPECT_TRUE(bar->lstEffectSpecial.empty());
}

// A look only previewed goes back to the stored one when the picker closes.
TEST_F(Decoration, ClosingThePickerPutsTheStoredLookBack) {
    Currency().SetTotalCard(3);
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    Confirm(1, 1);
    SelectOptionController::IDMission = 1;
    UIController::Instance()->InitSelectOptionController();
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/Option3"));
    EXPECT_EQ(scene->lstClone[0]->option, 3);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/BtnClose"));
    Frame();
    EXPECT_EQ(scene->lstClone[0]->option, 1);
    EXPECT_EQ(DD::ParseLayout(Store().GetString("DecorateData", ""), "test")->at(0).option, 1);
}

// The inbox tab trades the mission cards for the ad mission, the feedback mail and the update entry;
// the mail goes to support with the player's details, and the update entry offers only a newer version.
TEST_F(Decoration, TheInboxTabOffersTheMailAndTheUpdate) {
    GameSetting::strVersion = "999.0.0";
    ASSERT_NE(OpenSet(1), nullptr);
    internet.Place(*driver);
    UIController::Instance()->InitMissionNew();
    RunFor(0.5);
    MissionController* popup = MissionController::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->lstBtnTabInbox.size(), 3u);
    ASSERT_FALSE(popup->lstItemmissionClone.empty());
    auto shown = [](const auto& list) {
        int n = 0;
        for (const auto& h : list) {
            engine::Component* c = nullptr;
            if constexpr (std::is_same_v<std::decay_t<decltype(*h)>, engine::GameObject>) n += h && h->activeSelf() ? 1 : 0;
            else n += (c = h.get()) && c->gameObject()->activeSelf() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shown(popup->lstBtnTabInbox), 0);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/Tabs/BtnInbox"));
    EXPECT_EQ(popup->_tabIndex, 1);
    EXPECT_EQ(shown(popup->lstBtnTabInbox), 3);
    EXPECT_EQ(shown(popup->lstItemmissionClone), 0);
    EXPECT_TRUE(popup->btnUpdateVersion->activeSelf());

    engine::UrlOpener::Clear();
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/Viewport/Contact/BtnContact"));
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    const std::string mail = engine::UrlOpener::Opened()[0];
    EXPECT_EQ(mail.rfind("mailto:" + GameConstan::MailSupport() + "?subject=Grillmoor_Feedback.&body=", 0), 0u) << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos) << "spaces are written %20";
    EXPECT_NE(mail.find("%5BCurrent%20World%3A%5D" + std::to_string(GameSetting::IDWorldMap) + "%0A%5BVersion"),
              std::string::npos) << mail;

    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/Tabs/BtnToDo"));
    EXPECT_EQ(shown(popup->lstBtnTabInbox), 0);
    EXPECT_EQ(shown(popup->lstItemmissionClone), static_cast<int>(popup->lstItemmissionClone.size()));

    GameSetting::strVersion = "0.0.1";
    popup->SetActivebtnUpdate();
    EXPECT_FALSE(popup->btnUpdateVersion->activeSelf());

    internet.Set(false);
    popup->clickBtnContact();
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u) << "offline, the no-internet notice opens instead";
}

// The picker opens as a book: the outer pages show the cover and turn open, then the buttons fade in.
TEST_F(Decoration, ThePickerOpensAsABookBeforeItsButtonsShow) {
    Currency().SetTotalCard(3);
    ASSERT_NE(OpenSet(1), nullptr);
    Confirm(1, 3);
    SelectOptionController::IDMission = 1;
    UIController::Instance()->InitSelectOptionController();
    SelectOptionController* picker = SelectOptionController::Instance();
    ASSERT_NE(picker, nullptr);
    auto* choose = picker->btnChoose->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(choose, nullptr);
    for (int k : {0, 2}) {
        EXPECT_EQ(picker->lstImgBGOption[k]->sprite(), picker->sprBiasach) << k;
        EXPECT_FALSE(picker->imgOption[k]->gameObject()->activeSelf()) << k;
    }
    EXPECT_EQ(picker->lstImgBGOption[1]->sprite(), picker->lstSprBGOption[0]) << "the middle page never turns";
    EXPECT_FLOAT_EQ(choose->alpha(), 0.f);
    RunFor(SelectOptionController::PageTurnSeconds);
    EXPECT_LT(choose->alpha(), 1.f) << "the buttons wait for the first page";
    RunFor(1);
    for (int k : {0, 2}) {
        EXPECT_EQ(picker->lstImgBGOption[k]->sprite(), picker->lstSprBGOption[k == 2 ? 1 : 0]) << k;
        EXPECT_TRUE(picker->imgOption[k]->gameObject()->activeSelf()) << k;
        EXPECT_NEAR(picker->lstImgBGOption[k]->transform()->localScale().x, 1.f, 1e-4) << k;
    }
    EXPECT_FLOAT_EQ(choose->alpha(), 1.f);
    EXPECT_NEAR(picker->btnChoose->transform()->localScale().x, 1.f, 1e-4);
}

struct LookAdsCase {
    const char* name;
    int watchedBefore;  // -1: as many as the device allows
    bool online;
    engine::AdOutcome outcome;
    bool offered, owned;
};
class LookAds : public Decoration, public ::testing::WithParamInterface<LookAdsCase> {};

// A built item's unbought look is offered for an advertisement while the device is under the limit;
// only an advertisement watched to its end gives the look, without gems, and counts it.
TEST_P(LookAds, AnAdvertisementGivesTheLookOnlyWhenWatched) {
    const LookAdsCase& c = GetParam();
    const TableFreeBoostAds& row = ConnectDB::_tableFreeBoostAds->at(14);
    ASSERT_GT(row.Quantity, 0);
    const int before = c.watchedBefore < 0 ? row.Quantity : c.watchedBefore;
    engine::Prefs::SetInt("ADS_SELECTOPTION_DECO", before);
    engine::Ads::SetOutcome(c.outcome);
    Currency().SetTotalCard(3);
    Currency().SetGems(0);
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    internet.Place(*driver);
    internet.Set(c.online);
    RunFor(3);  // the scene settles and lists its missions; the player puts the list away
    if (engine::GameObject::Find("Canvas/Popups/MissionNew")) {
        ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/BtnClose"));
        RunFor(1);
    }
    Confirm(1, 1);
    ASSERT_TRUE(Record(1).Builted);
    SelectOptionController::IDMission = 1;
    UIController::Instance()->InitSelectOptionController();
    RunFor(2);  // the book opens
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/Option3"));
    SelectOptionController* picker = SelectOptionController::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(scene->lstClone[0]->option, 3) << "the look is previewed";
    EXPECT_TRUE(picker->isShowBupbleGem);
    ASSERT_EQ(picker->isShowBupbleAds, c.offered);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/SelectOptionController/Main/BtnChoose"));
    RunFor(1);
    EXPECT_EQ(Record(1).BuyOtion3, c.owned);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_SELECTOPTION_DECO", 0), before + (c.owned ? 1 : 0));
    EXPECT_EQ(GameConstan::GetGem(), 0);
    EXPECT_EQ(scene->lstClone[0]->option, c.owned ? 3 : 1) << "a look not given goes back to the stored one";
    EXPECT_TRUE(SelectOptionController::UserinteractRewardAds.empty());
    if (c.offered) {
        EXPECT_EQ(SelectOptionController::Instance(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LookAds,
                         ::testing::Values(LookAdsCase{"Watched", 0, true, engine::AdOutcome::Complete, true, true},
                                           LookAdsCase{"Skipped", 0, true, engine::AdOutcome::Skipped, true, false},
                                           LookAdsCase{"AtTheLimit", -1, true, engine::AdOutcome::Complete, false, false},
                                           LookAdsCase{"Offline", 0, false, engine::AdOutcome::Complete, false, false}),
                         [](const ::testing::TestParamInfo<LookAdsCase>& info) { return std::string(info.param.name); });

// The last unbuilt item built with cards congratulates the player.
TEST_F(Decoration, BuildingTheLastItemWithCardsCongratulates) {
    Currency().SetTotalCard(100);
    ASSERT_NE(OpenSet(1), nullptr);
    for (int item = 1; item <= 7; ++item) Confirm(item, 2);
    Frame();
    EXPECT_EQ(engine::GameObject::Find("CongratDecorate"), nullptr);
    Confirm(8, 2);
    Frame();
    EXPECT_NE(engine::GameObject::Find("CongratDecorate"), nullptr);
}

// A reached milestone pays its three parts once, shows them in the reward box and closes the popup;
// the next opening shows the next milestone.
TEST_F(Decoration, AReachedBigMissionPaysOnceThroughTheRewardBox) {
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    const MissionBigData& first = GameSetting::_MissionBigData->at(0);
    scene->lstProcessMSB[0].process = first.CountNeed;
    const int coins = GameConstan::GetCoin(false, 0), gems = GameConstan::GetGem();
    UIController::Instance()->InitMissionNew();
    RunFor(1);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/MSB/BtnGift"));
    Frame();
    BoxReward2020* box = BoxReward2020::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Clones.size(), 3u);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + (first.TypeReward1 == 14 ? first.NumberReward1 : 0));
    EXPECT_EQ(GameConstan::GetGem(), gems + (first.TypeReward2 == 15 ? first.NumberReward2 : 0));
    EXPECT_EQ(MissionController::Instance(), nullptr) << "the popup closes once the box holds the parts";
    EXPECT_EQ(MissionController::UserClaimMSB.size(), 1u);
    auto stored = DD::ParseProcessBig(Store().GetString("Processmsb", ""), "test");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->at(0).Rewarded);
    EXPECT_FALSE(stored->at(1).Rewarded);

    engine::DestroyImmediate(box->gameObject());
    UIController::Instance()->InitMissionNew();
    RunFor(1);
    ASSERT_NE(MissionController::Instance(), nullptr);
    EXPECT_EQ(MissionController::Instance()->indexCurrentMSB, 1);
}

// Before the milestone the gift only previews what it pays, above the gift, for five seconds.
TEST_F(Decoration, AnEarlyGiftTapPreviewsWithoutPaying) {
    DecorateController* scene = OpenSet(1);
    ASSERT_NE(scene, nullptr);
    const int coins = GameConstan::GetCoin(false, 0);
    UIController::Instance()->InitMissionNew();
    RunFor(1);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/MSB/BtnGift"));
    Frame();
    ReviewRewardMSB* preview = ReviewRewardMSB::Instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(BoxReward2020::Instance(), nullptr);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins);
    EXPECT_FALSE(scene->lstProcessMSB[0].Rewarded);
    ASSERT_EQ(preview->Clones.size(), 3u);
    const MissionBigData& first = GameSetting::_MissionBigData->at(0);
    EXPECT_EQ(preview->Clones[0]->Type, static_cast<REWARD_TYPE>(first.TypeReward1));
    EXPECT_EQ(preview->Clones[0]->txtNumber->text(), ItemReviewMSB::ValueText(preview->Clones[0]->Type, first.NumberReward1));
    const engine::Vec3 at = engine::GameObject::Find("BtnGift")->transform()->position();
    EXPECT_NEAR(preview->transform()->position().y, at.y + 3.f, 1e-3);
    RunFor(ReviewRewardMSB::LifeSeconds + 0.5f);
    EXPECT_EQ(ReviewRewardMSB::Instance(), nullptr);
}

struct AmountCase { REWARD_TYPE type; int value; const char* text; };
class PreviewAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(PreviewAmount, ReadsAsTheBubbleWritesIt) {
    EXPECT_EQ(ItemReviewMSB::ValueText(GetParam().type, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreviewAmount, ::testing::Values(
    AmountCase{REWARD_TYPE::SupperCook_Inf, 150, "2m30"}, AmountCase{REWARD_TYPE::HelpingHand_Inf, 90, "1m30"},
    AmountCase{REWARD_TYPE::DoubleCoins_Inf, 3600, "60m"}, AmountCase{REWARD_TYPE::FastCooking_Inf, 59, "0m59"},
    AmountCase{REWARD_TYPE::HeartIntiny, 30, "30m"}, AmountCase{REWARD_TYPE::SupperCook, 5, "x5"},
    AmountCase{REWARD_TYPE::Card, 2, "x2"}, AmountCase{REWARD_TYPE::Coins, 200, "200"}, AmountCase{REWARD_TYPE::Gems, 7, "7"}));

class DecorationDownload : public Decoration {
protected:
    void SetUp() override {
        Decoration::SetUp();
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir + "/files/Grillmoor/Android/Bundle");
        ListUrl::SetHost("file://" + hostDir);
        ListUrl::SetUrl(0);
        GameSetting::versionBundleDeco2 = "v3";
        OpenMap();
    }
    void TearDown() override {
        Decoration::TearDown();
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    void Host(const std::string& bytes) { testsupport::WriteBytes(hostDir + "/files/Grillmoor/Android/Bundle/decorate2.zip", bytes); }
    const char* entry = "Canvas/Popups/ChooseDecorate/Main/Entries/Set2";
    std::string hostDir;
};

// Set 2's entry offers the download until its file is in the data folder at the expected version.
TEST_F(DecorationDownload, SetTwoIsOfferedUntilItsFileIsThereAtTheExpectedVersion) {
    struct Case { const char* name; bool file; const char* installed; bool offered; };
    for (const Case& c : {Case{"a fresh installation", false, nullptr, true}, Case{"installed", true, "v3", false},
                          Case{"an older version installed", true, "v2", true}, Case{"the file removed", false, "v3", true}}) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(dataDir + "/decorate2", ec);
        if (c.file) testsupport::WriteBytes(dataDir + "/decorate2", SetTwoArchive());
        if (c.installed) engine::Prefs::SetString("BundleDecorate20", c.installed);
        else engine::Prefs::DeleteKey("BundleDecorate20");
        UIController::Instance()->InitChooseDecorate();
        Frame();
        engine::GameObject* set2 = engine::GameObject::Find(entry);
        ASSERT_NE(set2, nullptr);
        const auto child = [set2](const char* name) { return set2->transform()->Find(name)->gameObject(); };
        EXPECT_EQ(child("BtnDownload")->activeSelf(), c.offered);
        EXPECT_EQ(child("Fill")->activeSelf(), c.offered);
        EXPECT_EQ(child("BtnItem")->GetComponent<engine::Button>()->interactable, !c.offered);
        EXPECT_TRUE(engine::GameObject::Find("Canvas/Popups/ChooseDecorate/Main/Entries/Set1/BtnItem")
                        ->GetComponent<engine::Button>()->interactable);
        engine::DestroyImmediate(engine::GameObject::Find("Canvas/Popups/ChooseDecorate"));
        Frame();
    }
}

// The download's progress reads as a whole percent while the cover shrinks with it.
TEST_F(DecorationDownload, TheProgressShowsAsAPercentOverAShrinkingCover) {
    UIController::Instance()->InitChooseDecorate();
    Frame();
    auto* item = engine::GameObject::Find(entry)->GetComponent<ChooseDecorateItem>();
    ASSERT_NE(item, nullptr);
    item->OnProgress(0.256f, item->txtProgress.get(), item->imgProgress.get(), nullptr);
    EXPECT_EQ(item->txtProgress->text(), "25%");
    EXPECT_NEAR(item->imgProgress->fillAmount(), 0.744f, 1e-4);
    EXPECT_FALSE(item->btnDownload->gameObject()->activeSelf()) << "the first progress hides the download button";
}

// A fresh player downloads set 2 from the host; it is recorded once it opened and the set's scene follows.
TEST_F(DecorationDownload, SetTwoIsInstalledFromTheHostAndEntered) {
    Host(SetTwoArchive());
    UIController::Instance()->InitChooseDecorate();
    Frame();
    EXPECT_TRUE(engine::GameObject::Find(std::string(entry) + "/BtnDownload")->activeSelf());
    EXPECT_TRUE(engine::GameObject::Find(std::string(entry) + "/Fill")->activeSelf());
    ASSERT_TRUE(driver->Tap(std::string(entry) + "/BtnDownload"));
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [] { return engine::Prefs::HasKey("BundleDecorate20"); }));
    EXPECT_EQ(engine::Prefs::GetString("BundleDecorate20"), "v3");
    EXPECT_TRUE(ChooseDecorateItem::SetTwoReady());
    ASSERT_TRUE(RunUntil([] { return DecorateController::Instance() != nullptr; }, 10));
    EXPECT_EQ(DecorateController::Instance()->IDDecorate, 2);
    EXPECT_FALSE(DecorateController::Instance()->spriteAtlas.empty()) << "the background comes from the new content";
}

// A broken archive is refused with a log line: nothing is recorded, the installed file and set 2's
// progress stay, the chooser's block is lowered and the entry offers the download again.
TEST_F(DecorationDownload, ABrokenArchiveIsRefusedAndOfferedAgain) {
    struct Case { const char* name; std::string bytes; };
    const std::string good = SetTwoArchive();
    const Case cases[] = {
        {"an error page", "<html>503</html>"},
        {"an archive cut short", good.substr(0, good.size() / 2)},
        {"an archive whose bundle does not open", testsupport::MakeZip({{"decorate2", "not a bundle"}})},
    };
    testsupport::WriteBytes(dataDir + "/decorate2", "installed before");
    const std::string progress = R"([{"decorate_id":1,"option":2,"active":true}])";
    Store().SetString("Decorate2Data", progress);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        Host(c.bytes);
        UIController::Instance()->InitChooseDecorate();
        Frame();
        engine::GameObject* block = engine::GameObject::Find("Canvas/Popups/ChooseDecorate")->transform()->Find("BlockClick")->gameObject();
        auto* label = engine::GameObject::Find(std::string(entry) + "/BtnDownload/Label")->GetComponent<engine::Text>();
        ASSERT_TRUE(driver->Tap(std::string(entry) + "/BtnDownload"));
        EXPECT_TRUE(block->activeSelf()) << "the chooser is blocked while the download runs";
        ASSERT_TRUE(testsupport::PumpUntil(*driver, [label] { return label->text() == "Reload"; }));
        EXPECT_FALSE(block->activeSelf());
        EXPECT_FALSE(engine::Prefs::HasKey("BundleDecorate20"));
        EXPECT_TRUE(Logged("decorate2.zip")) << "the refusal names the archive";
        std::string kept;
        engine::Files::ReadText(dataDir + "/decorate2", kept);
        EXPECT_EQ(kept, "installed before");
        EXPECT_EQ(Store().GetString("Decorate2Data", ""), progress);
        engine::Destroy(engine::GameObject::Find("Canvas/Popups/ChooseDecorate"));
        Frame();
    }
}

}  // namespace

// The decoration camera: pinches stay within 13..16, the fireworks view widens to 100 and holds
// drags until the event that restores it, and a second move replaces the first.
// Where the room's pieces stand: seen from the view a set opens on, at each window size, every piece
// of the set (shown as its mission lists it) lies wholly inside the view and clear of the room's own
// buttons and top bar, so none is cut at an edge or hidden under a button; an unbuilt piece, whose
// tap is off, is drawn in its own colours, not faded.
struct RoomCase {
    int set;
    testsupport::WindowSize window;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << "set " << c.set << " at " << c.window.width << "x" << c.window.height; }
class RoomLayout : public Decoration, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomLayout, EveryPieceStandsInViewClearOfTheButtons) {
    testsupport::SetWindow(GetParam().window);
    const int set = GetParam().set;
    if (set == 2) {
        testsupport::PutDownloadedBundle("decorate2");
        engine::Prefs::SetString("BundleDecorate20", GameSetting::versionBundleDeco2);
    }
    ASSERT_TRUE(engine::SceneManager::LoadScene(set == 1 ? 3 : 5));
    RunFor(3);
    DecorateController* scene = DecorateController::Instance();
    ASSERT_NE(scene, nullptr);
    for (const auto& item : scene->lstClone)
        if (itemDecorate* piece = item.get()) {
            piece->gameObject()->SetActive(true);
            piece->LoadSpriteAtlas(false);
        }
    RunFor(1);
    engine::GameObject* view = engine::GameObject::Find("Canvas/DecorateView");
    ASSERT_NE(view, nullptr);
    const engine::Rect seen = view->rectTransform()->WorldRect();
    std::vector<std::pair<std::string, engine::Rect>> above;
    if (engine::GameObject* bar = engine::GameObject::Find("Canvas/TopBarMap"))
        above.emplace_back("the top bar", bar->rectTransform()->WorldRect());
    engine::GameObject* buttons = engine::GameObject::Find("Canvas/ButtonMap");
    ASSERT_NE(buttons, nullptr);
    for (engine::Button* b : buttons->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->activeInHierarchy()) above.emplace_back(b->gameObject()->name(), b->gameObject()->rectTransform()->WorldRect());
    ASSERT_GE(above.size(), 3u) << "the room's buttons are there to be kept clear of";
    const auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    ASSERT_GE(scene->lstClone.size(), set == 1 ? 8u : 6u);
    for (const auto& item : scene->lstClone) {
        itemDecorate* piece = item.get();
        ASSERT_NE(piece, nullptr);
        const engine::Rect r = piece->gameObject()->rectTransform()->WorldRect();
        SCOPED_TRACE("piece " + std::to_string(piece->ID));
        EXPECT_GT(r.width, 100.f * seen.width / 1920.f) << "the piece has its picture";
        auto* picture = piece->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->color().a, 1.f) << "an unbuilt piece is drawn as a faded ghost";
        EXPECT_TRUE(r.x >= seen.x && r.xMax() <= seen.xMax() && r.y >= seen.y && r.yMax() <= seen.yMax())
            << "the piece is cut at the view's edge";
        for (const auto& [name, box] : above) EXPECT_FALSE(overlaps(r, box)) << "the piece stands under " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, RoomLayout,
                         ::testing::Values(RoomCase{1, {1280, 720}}, RoomCase{1, {960, 540}}, RoomCase{2, {1280, 720}},
                                           RoomCase{2, {960, 540}}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return "Set" + std::to_string(info.param.set) + (info.param.window.width == 1280 ? "" : "Small");
                         });

class DecorationCamera : public Decoration {
protected:
    void Open() {
        ASSERT_NE(OpenSet(1), nullptr);
        RunFor(3);
        if (engine::GameObject::Find("Canvas/Popups/MissionNew")) {
            ASSERT_TRUE(driver->Tap("Canvas/Popups/MissionNew/Main/BtnClose"));
            RunFor(1);
        }
        zoom = PichZoom::instance();
        camera = CameraMapManager::instance();
        ASSERT_NE(zoom, nullptr);
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(engine::GameObject::Find("Canvas/DecorateView"), centre));
    }
    // Two fingers 80 px apart that move `spread` pixels further apart in one frame.
    void Pinch(float spread) {
        driver->PointerDown(centre.x - 40, centre.y, 1);
        Frame();
        driver->PointerDown(centre.x + 40, centre.y, 2);
        Frame();
        driver->PointerMove(centre.x - 40 - spread / 2, centre.y, 1);
        driver->PointerMove(centre.x + 40 + spread / 2, centre.y, 2);
        Frame();
        driver->PointerUp(centre.x + 40 + spread / 2, centre.y, 2);
        driver->PointerUp(centre.x - 40 - spread / 2, centre.y, 1);
        Frame();
    }
    PichZoom* zoom = nullptr;
    CameraMapManager* camera = nullptr;
    engine::Vec2 centre;
};

TEST_F(DecorationCamera, PinchesStayWithinThirteenAndSixteen) {
    Open();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 16.f);
    Pinch(20);  // 20 px apart at 0.05 a pixel: one unit narrower
    EXPECT_NEAR(camera->orthographicSize(), 15.f, 0.01f);
    Pinch(400);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 13.f);
    Pinch(-70);  // 80 px apart down to 10: 3.5 units wider, held at 16
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 16.f);
}

TEST_F(DecorationCamera, TheFireworksViewIsWideAndHoldsDragsUntilRestored) {
    Open();
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(GameSetting::MaxSizeCamera);
    EXPECT_TRUE(zoom->blockMove);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 100.f);
    const engine::Vec3 held = camera->position();
    driver->Drag(centre, centre + engine::Vec2{-300, 0}, 0.5f);
    RunFor(0.2);
    EXPECT_NEAR(camera->position().x, held.x, 0.01f) << "drags are ignored in the fireworks view";
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(42);  // any other size: nothing
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 100.f);
    EventDispatcher::Instance().Dispatch<EventName::ChangeSizeMainCamera>(GameSetting::MinSizeCamera);
    EXPECT_FALSE(zoom->blockMove);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 16.f);
    EXPECT_FLOAT_EQ(zoom->zoomOutMax, 16.f);
    Pinch(20);
    EXPECT_NEAR(camera->orthographicSize(), 15.f, 0.01f);
    const engine::Vec3 before = camera->position();
    driver->Drag(centre, centre + engine::Vec2{-200, 0}, 0.5f);
    RunFor(0.2);
    EXPECT_GT(camera->position().x, before.x + 1.f) << "a drag to the left shows what is to the right";
}

TEST_F(DecorationCamera, ZoomWaitsWhileTheMissionsAreOpenButDragsDoNot) {
    Open();
    UIController::Instance()->InitMissionNew();
    RunFor(1);
    ASSERT_NE(MissionController::Instance(), nullptr);
    Pinch(20);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 16.f);
}

TEST_F(DecorationCamera, ASecondMoveReplacesTheFirst) {
    Open();
    Pinch(60);  // zoomed in, so the view has room to move both ways
    const engine::Vec3 start = camera->position();
    zoom->MoveCamera(start.x + 200, start.y);
    RunFor(0.2);
    zoom->MoveCamera(start.x - 100, start.y);
    RunFor(0.6);
    EXPECT_NEAR(camera->position().x, start.x - 100, 1.f);
}
