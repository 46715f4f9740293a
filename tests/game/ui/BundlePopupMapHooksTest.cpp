// What the bundle popups tell the map's scene objects: a map download hides the next-world hand
// while it runs, a failed one lets the next-world button be tapped again, the closed popup asks the
// hand again, and an installed restaurant refreshes every download button of the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

#include "map/DownloadBundleMap.h"
#include "map/DownloadBundleRestaurant.h"
#include "core/util/ListUrl.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "map/ObjectMap.h"
#include "support/BundleFixture.h"
#include "support/LoopbackServer.h"
#include "support/MapSceneFixture.h"

namespace fs = std::filesystem;

namespace {

// Opens world 1's map with a host folder behind it and gives its ObjectMap a hand object, so the
// tests can see what the popups do to the map.
class BundlePopupMapHooks : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        hostDir = dataDir + "-host";
        fs::create_directories(hostDir);
        ListUrl::SetHost("file://" + hostDir);
        OpenMap(1);
        // Taken after OpenMap, which brings up the scene this object belongs to.
        objects = ObjectMap::Instance();
        ASSERT_NE(objects, nullptr);
        engine::GameObject* holder = objects->gameObject();
        // An empty object plays the hand, since the tests read only whether it is active.
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        hand->transform()->SetParent(holder->transform());
        objects->animHandNewWord = engine::Handle<engine::GameObject>(hand);
    }
    void TearDown() override {
        MapSceneFixture::TearDown();
        std::error_code ec;
        fs::remove_all(hostDir, ec);
    }
    // Parents the popup where the game's own popups go and runs one frame so that it has started.
    // Gives null when the prefab cannot be created or lacks the component.
    template <class Popup>
    Popup* OpenPopup(const char* path) {
        engine::GameObject* go = engine::Prefabs::Instantiate(path, UIController::Instance()->PopupParent());
        Frame();
        return go ? go->GetComponent<Popup>() : nullptr;
    }
    bool HandShown() const { return objects->animHandNewWord->activeSelf(); }
    std::string hostDir;
    ObjectMap* objects = nullptr;
};

TEST_F(BundlePopupMapHooks, AMapDownloadHidesTheHandAndAFailureFreesTheNextWorldButton) {
    data->SetWorldMapKeys(1, 90);  // every key of world 1, its reward not claimed: the hand invites on
    // The hand has to be showing first, or the later check that the download hid it would prove
    // nothing.
    objects->SetActiveAnimhandNewWord();
    ASSERT_TRUE(HandShown());
    // Set as if the next-world button had been tapped. The failure must clear it, or the button
    // would not take another tap.
    objects->isclickNextWorld = true;
    auto* popup = OpenPopup<DownloadBundleMap>("Prefabs/DownloadBundle");
    ASSERT_NE(popup, nullptr);
    // The Handle can be asked about the popup after it is destroyed, which a raw pointer cannot.
    engine::Handle<engine::GameObject> go(popup->gameObject());
    popup->StartDownloadMap("test", 9);  // a world the map table lacks fails at once
    // No frame runs between the start and these checks, so hiding the hand and freeing the button
    // both happen inside the call. The hand stays hidden after the failure until the popup is
    // closed.
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(objects->isclickNextWorld);
    engine::Destroy(go.get());
    ASSERT_TRUE(Gone(go));
    EXPECT_TRUE(HandShown()) << "the closed popup asks the hand again";
}

TEST_F(BundlePopupMapHooks, AnInstalledRestaurantRefreshesTheWorldsDownloadButtons) {
    // The refresh covers the restaurants of this world, 5 to 8, although the fixture opened the
    // map of world 1.
    GameSetting::IDWorldMap = 2;
    for (int id : {5, 6, 7}) data->GetDataRes(id).SetUnlockRes("Ok");
    // Each of the three has a version on offer and no installed record, so its button is active
    // until its bundle is installed.
    engine::Prefs::SetString("versionDownRes5", "v5");
    engine::Prefs::SetString("versionDownRes6", "v6");
    engine::Prefs::SetString("versionDownRes7", "v7");
    // Keyed by restaurant, so a repeated announcement overwrites the earlier one and the last
    // state counts.
    std::map<int, bool> announced;
    EventDispatcher::Instance().AddListener<EventName::ActiveButtonDownLoad>(EventHandlerFor<EventName::ActiveButtonDownLoad>::Of(this, "Announced", [&](const DownloadButtonState& p) {
                                                announced[p.restaurant] = p.active;
                                            }));
    testsupport::WriteBytes(hostDir + "/res6.zip",
                            testsupport::MakeZip({{"res6", testsupport::MakeBundle("{}")}}));
    auto* popup = OpenPopup<DownloadBundleRestaurant>("Prefabs/DownloadBundleRest");
    ASSERT_NE(popup, nullptr);
    popup->StartDownloadRes(6, "file://" + hostDir + "/res6.zip");
    // The wait ends once anything has been announced, so the comparison also requires that all
    // three restaurants are announced together. Restaurant 6 has just been installed and turns
    // false.
    ASSERT_TRUE(testsupport::PumpUntil(*driver, [&] { return !announced.empty(); }));
    const std::map<int, bool> expected{{5, true}, {6, false}, {7, true}};
    EXPECT_EQ(announced, expected) << "restaurant 8 is locked, 5 and 7 still lack their content";
}

}  // namespace
