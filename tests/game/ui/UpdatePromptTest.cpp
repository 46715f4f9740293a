// The update prompt: which answers of the server open it, and how its two buttons answer it.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/ui/UIController.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "online/UpdateAvailable.h"
#include "support/FakeGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

// One server answer set against the installed version, with the decision expected.
struct ReplyCase {
    const char* status;
    const char* version;
    const char* app;
    bool prompt;
};

// Status ignores case, and version parts compare as numbers, so 1.10 beats 1.9. When the shared
// parts are equal the longer version counts as newer: 1.2.0 prompts over 1.2, but not the reverse.
// An empty version, a suffix such as "-beta" or an empty part as in "2..0" never prompts.
TEST(UpdateReply, OnlyANewerPublishedVersionPrompts) {
    for (const ReplyCase& c : { ReplyCase{ "YES", "2.0", "1.9.9", true }, ReplyCase{ "yes", "1.9.9", "1.9.9", false },
                                ReplyCase{ "yes", "1.2.0", "1.2", true }, ReplyCase{ "yes", "1.2", "1.2.0", false },
                                ReplyCase{ "yes", "", "1.0", false }, ReplyCase{ "no", "9.0", "1.0", false },
                                ReplyCase{ "Yes", "1.10", "1.9", true }, ReplyCase{ "yes", "1.0", "1.2", false },
                                ReplyCase{ "yes", "2.0-beta", "1.0", false }, ReplyCase{ "yes", "2..0", "1.0", false } })
        EXPECT_EQ(UpdateAvailable::ShouldPrompt(c.status, c.version, c.app), c.prompt)
            << c.status << " " << c.version << " against " << c.app;
}

class UpdatePrompt : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        UIController::Instance()->InitUpdateAvailable();
        Frame();
        prompt = UpdateAvailable::Instance();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // prompt without checking it.
        ASSERT_NE(prompt, nullptr);
    }
    UpdateAvailable* prompt = nullptr;
};

TEST_F(UpdatePrompt, ItsTextScrollsToTheTopOnRealTime) {
    ASSERT_TRUE(prompt->scroll);
    // Starts at the bottom, 0, since the expected end is the top, 1; with timeScale at 0, a scroll
    // driven by scaled time would never leave it.
    prompt->scroll->SetVerticalNormalizedPosition(0.f);
    engine::Time::timeScale = 0.f;
    RunFor(1.2);
    EXPECT_NEAR(prompt->scroll->verticalNormalizedPosition(), 1.f, 0.01f);
}

TEST_F(UpdatePrompt, UpdatingOfflineLeavesItUnansweredUntilTheCloseAnswersIt) {
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(prompt->btnUpdate->gameObject()));
    Frame();
    // The stored key is what marks the prompt as answered, so a failed attempt must not write it.
    EXPECT_FALSE(engine::Prefs::HasKey("isUpdateAvailable"));
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_NE(UpdateAvailable::Instance(), nullptr);
    // The notice of the missing connection goes; the prompt is still there to close.
    ASSERT_TRUE(UIMapHandle::PopupOpen("UINoInternetEvent"));
    // The notice sits under the same parent as the prompt, so it is picked out by name and only it
    // is destroyed.
    for (int i = 0; i < UIController::Instance()->PopupParent()->childCount(); ++i) {
        engine::GameObject* child = UIController::Instance()->PopupParent()->GetChild(i)->gameObject();
        if (child->name() == "UINoInternetEvent") engine::Destroy(child);
    }
    Frame();
    ASSERT_TRUE(driver->Tap(prompt->btnClose->gameObject()));
    Frame();
    // Closing stores the same "ok" as updating, and needs no connection to do so.
    EXPECT_EQ(engine::Prefs::GetString("isUpdateAvailable"), "ok");
    EXPECT_EQ(UpdateAvailable::Instance(), nullptr);
}

TEST_F(UpdatePrompt, UpdatingOnlineOpensTheStoreAndKeepsThePromptOpen) {
    ASSERT_TRUE(driver->Tap(prompt->btnUpdate->gameObject()));
    Frame();
    EXPECT_EQ(engine::Prefs::GetString("isUpdateAvailable"), "ok");
    // Comparing the whole list also proves that the store was opened just once.
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{ GameConstan::URL_UPDATE }));
    EXPECT_NE(UpdateAvailable::Instance(), nullptr);
}

TEST_F(UpdatePrompt, NoSecondPromptWhileTheThankYouPopupIsOpen) {
    // The same arguments prompt here, so the later false can only be due to the thank-you popup;
    // the update prompt already open does not block it.
    EXPECT_TRUE(UpdateAvailable::ShouldPrompt("yes", "99.0", "1.0"));
    UIController::Instance()->InitThankUpdateVersion();
    Frame();
    EXPECT_FALSE(UpdateAvailable::ShouldPrompt("yes", "99.0", "1.0"));
}

// Runs the whole check against a fake server, starting on the map with no prompt open.
class UpdateCheck : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
    }
    // The reply is registered before the request goes out, and the two frames afterwards give the
    // answer time to arrive and open the prompt.
    void Check(const std::string& version) {
        server.Reply("user_get_update_version", R"({"status":"0","data":{"status":"yes","version":")" + version + R"("}})");
        GameSetting::isCheckUpdateAvailable = true;
        UpdateAvailable::CheckUpdateAvailable();
        EXPECT_FALSE(GameSetting::isCheckUpdateAvailable);  // the chain does not wait for the answer
        Frame();
        Frame();
    }
    testsupport::FakeGameServer server;
};

TEST_F(UpdateCheck, AnOlderAppIsPromptedAndTheCurrentOneIsNot) {
    Check(engine::Application::version());
    EXPECT_EQ(UpdateAvailable::Instance(), nullptr);
    Check("999.0");
    EXPECT_NE(UpdateAvailable::Instance(), nullptr);
    // Both checks reached the server, so the missing prompt in the first came from comparing equal
    // versions, not from a skipped request.
    EXPECT_EQ(server.Count("user_get_update_version"), 2);
}

TEST_F(UpdateCheck, AnAnsweredPromptIsNotAskedAgainInTheLaunch) {
    // Stored before the check, so no request is sent at all; Check still expects the flag to be
    // cleared, which lets the chain go on.
    engine::Prefs::SetString("isUpdateAvailable", "ok");
    Check("999.0");
    EXPECT_EQ(server.Count("user_get_update_version"), 0);
    EXPECT_EQ(UpdateAvailable::Instance(), nullptr);
}

}  // namespace
