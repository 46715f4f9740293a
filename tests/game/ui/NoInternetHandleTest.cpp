// The map's own no-internet panel: it closes on OK whatever the connection, can carry the
// first-purchase wording, and in world 2 keeps the restaurants' download buttons hidden while open,
// showing back those whose content is still missing.
#include <gtest/gtest.h>

#include "boot/UINoInternetHandle.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "map/ObjectMap.h"
#include "support/MapSceneFixture.h"

namespace {

class NoInternetHandlePanel : public testsupport::MapSceneFixture {
protected:
    UINoInternetHandle* Open(bool isFPE) {
        UIMapHandle::Instance()->OnInitUINoInternet(isFPE);
        Frame();
        return UINoInternetHandle::Instance();
    }
};

TEST_F(NoInternetHandlePanel, OkClosesThePanelOnTheMapEvenOffline) {
    OpenMap(1);
    internet.Set(false);
    UINoInternetHandle* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(UIMapHandle::PopupOpen("UINoInternetDownload"));
    engine::Handle<engine::GameObject> object(panel->gameObject());
    ASSERT_TRUE(driver->Tap(panel->btnOK.get()));
    EXPECT_TRUE(Gone(object));
    EXPECT_EQ(GameSetting::IDWorldMap, 1) << "the map's notice starts no world switch";
}

TEST_F(NoInternetHandlePanel, TheFirstPurchaseWordingReplacesThePanelsOwn) {
    OpenMap(1);
    UINoInternetHandle* plain = Open(false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->txtContent->text().find("first-purchase"), std::string::npos);
    engine::DestroyImmediate(plain->gameObject());
    UINoInternetHandle* fpe = Open(true);
    ASSERT_NE(fpe, nullptr);
    EXPECT_EQ(fpe->txtTitle->text(), "No connection");
    EXPECT_NE(fpe->txtContent->text().find("first-purchase"), std::string::npos);
}

// In world 2 the three restaurant download buttons hide while the panel is open; when it goes,
// those whose content key is missing or stale come back.
TEST_F(NoInternetHandlePanel, WorldTwoDownloadButtonsComeBackOnlyWhereContentIsMissing) {
    GameSetting::versionBundleRes5 = "5a";
    GameSetting::versionBundleRes6 = "6a";
    GameSetting::versionBundleRes7 = "7a";
    engine::Prefs::SetString("QD_BundleRes5_133", "5a");
    engine::Prefs::SetString("QD_BundleRes6_140N", "6-old");
    OpenMap(2);
    auto* objects = ObjectMap::Instance();
    ASSERT_NE(objects, nullptr);
    engine::GameObject* holder = objects->gameObject();
    objects->lstDownloadBtn.clear();
    for (const char* name : {"Download5", "Download6", "Download7"}) {
        engine::GameObject* button = engine::GameObject::Create(name);
        button->transform()->SetParent(holder->transform());
        objects->lstDownloadBtn.emplace_back(button);
    }
    ASSERT_EQ(ObjectMap::Instance(), objects);
    UINoInternetHandle* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    for (const auto& button : objects->lstDownloadBtn) EXPECT_FALSE(button->activeSelf()) << button->name();
    engine::Handle<engine::GameObject> object(panel->gameObject());
    ASSERT_TRUE(driver->Tap(panel->btnOK.get()));
    ASSERT_TRUE(Gone(object));
    EXPECT_FALSE(objects->lstDownloadBtn[0]->activeSelf()) << "restaurant 5's content is current";
    EXPECT_TRUE(objects->lstDownloadBtn[1]->activeSelf()) << "restaurant 6's content is stale";
    EXPECT_TRUE(objects->lstDownloadBtn[2]->activeSelf()) << "restaurant 7's content is missing";
}

}  // namespace
