// The update prompt and the policy popup of the start-up scene, used with the mouse as a player would.
#include <gtest/gtest.h>

#include <string>

#include "boot/CheckNewVersion.h"
#include "boot/DataController.h"
#include "boot/PolycyControl.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/constants/GameConstan.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/UrlOpener.h"
#include "support/EngineTest.h"
#include "support/InternetSwitch.h"

using namespace engine;

namespace {

// Loads the start-up scene from the project's assets and uses its two prompts by mouse. The update
// prompt is already part of the scene and is switched on by OpenUpdate, while the policy popup is
// opened through PopupRegistry. Reachability is under the test's control through the internet
// switch, and opened pages are read back from UrlOpener. Leaving a prompt is followed through
// DataController's start flag to the change to the "Level" scene.
class StartupPrompts : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        // The probe answers at once that nothing is reachable, so loading the scene doesn't depend
        // on the machine's network.
        Reachability::SetProbe([](const ProbeRequest&) { return ProbeOutcome::Unreachable; });
        // The build list has to be read first, because the scene is loaded by its index in it.
        ASSERT_TRUE(SceneManager::LoadBuildSettings());
        SceneManager::LoadScene(0);
        Frame();
        DestroyImmediate(GameObject::Find("Reachability"));  // the switch brings its own watcher
        internet.Place(*driver);
        // UrlOpener keeps its record in statics, so pages opened by an earlier test would
        // otherwise be counted here.
        UrlOpener::Clear();
    }
    static GameObject* Prompt(const char* name) {
        Transform* t = GameObject::Find("Canvas")->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    CheckNewVersion* OpenUpdate(const std::string& force) {
        GameObject* prompt = Prompt("UpdatePrompt");
        prompt->SetActive(true);
        auto* update = prompt->GetComponent<CheckNewVersion>();
        // Only the force value matters to these tests; the other two texts stay empty.
        update->ShowInfo("", "", force);
        Frame();
        return update;
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }

    testsupport::InternetSwitch internet;
};

TEST_F(StartupPrompts, AForcedUpdateOffersOnlyTheUpdateButton) {
    // Only the exact "YES" takes the Later button away; lower case, "NO" and an empty value all
    // leave it.
    struct { const char* force; bool later; } cases[] = {{"YES", false}, {"NO", true}, {"", true}, {"yes", true}};
    for (const auto& c : cases) {
        CheckNewVersion* update = OpenUpdate(c.force);
        EXPECT_TRUE(update->btnOK->activeSelf()) << c.force;
        EXPECT_EQ(update->btnLater->activeSelf(), c.later) << "force '" << c.force << "'";
    }
}

TEST_F(StartupPrompts, UpdateOpensTheStorePageWhenOnlineAndWarnsWhenOffline) {
    OpenUpdate("YES");
    internet.Set(true);
    ASSERT_TRUE(driver->Tap("Canvas/UpdatePrompt/Main/BtnOK"));
    // The whole list is compared, so a second page opened by the same tap would fail too.
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{GameConstan::URL_UPDATE});
    internet.Set(false);
    ASSERT_TRUE(driver->Tap("Canvas/UpdatePrompt/Main/BtnOK"));
    EXPECT_NE(GameObject::Find("Canvas/UINoInternetWarning"), nullptr);
    EXPECT_TRUE(Prompt("UpdatePrompt")->activeSelf());  // the prompt stays
    // The count still being 1 shows that the offline tap opened nothing.
    EXPECT_EQ(UrlOpener::Opened().size(), 1u);
}

TEST_F(StartupPrompts, LaterClosesThePromptAndStartsTheGame) {
    OpenUpdate("");
    ASSERT_TRUE(driver->Tap("Canvas/UpdatePrompt/Main/BtnLater"));
    EXPECT_FALSE(Prompt("UpdatePrompt")->activeSelf());
    // The flag is set by the tap at once, while the scene change takes some time and is waited
    // for.
    EXPECT_TRUE(DataController::Instance()->isStartGame);
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }, 10.0));
}

TEST_F(StartupPrompts, ALostDownloadShowsTheNoInternetPanelOfflineAndRetriesOnline) {
    int retries = 0;
    // The static callback holds a reference to the local counter, so it is cleared at the end of
    // the test, before the counter goes away.
    DataController::ReloadDownload = [&] { ++retries; };
    internet.Set(true);
    DataController::CheckDisconnect();
    RunFor(0.2);
    EXPECT_EQ(retries, 0);  // after a moment only
    // The retry comes between 0.2 and 0.4 seconds after the disconnect: none at the first check,
    // one at the second.
    RunFor(0.2);
    EXPECT_EQ(retries, 1);
    internet.Set(false);
    DataController::CheckDisconnect();
    RunFor(0.5);
    // Offline the same call shows the panel instead, so the count stays at 1 even after half a
    // second.
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(Logged("show no internet", LogLevel::Info));
    DataController::ReloadDownload = nullptr;
}

TEST_F(StartupPrompts, ThePolicyPageLeavesThePopupOpenAndAcceptingStartsTheGameOnce) {
    ASSERT_TRUE(PopupRegistry::Open("PolycyControl", *UIController::Instance()));  // as the start-up chain opens it
    Frame();
    GameObject* policy = GameObject::Find("Canvas/Popups/PolycyControl");
    ASSERT_NE(policy, nullptr);
    ASSERT_TRUE(driver->Tap("Canvas/Popups/PolycyControl/Main/BtnRead"));
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{GameConstan::URL_POLICY});
    EXPECT_TRUE(policy->activeSelf());
    // Reading the policy is not accepting it, so no answer may be stored yet.
    EXPECT_FALSE(Prefs::HasKey(PolycyControl::AcceptedKey));
    RunFor(3.0);
    EXPECT_FALSE(DataController::Instance()->isStartGame);  // the open popup holds the start

    ASSERT_TRUE(driver->Tap("Canvas/Popups/PolycyControl/Main/BtnAccept"));
    // Accepting stores 1, closes the popup and releases the start that it was holding.
    EXPECT_EQ(Prefs::GetInt(PolycyControl::AcceptedKey), 1);
    EXPECT_FALSE(policy->activeSelf());
    EXPECT_TRUE(DataController::Instance()->isStartGame);
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }, 10.0));
    EXPECT_FALSE(Logged("was asked for while", LogLevel::Warning));  // the start after the title adds no second load
}

}  // namespace
