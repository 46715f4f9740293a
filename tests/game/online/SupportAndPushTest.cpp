// The support chat and the push-notification wrappers against their services.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PushNotifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SupportChat.h"
#include "game/data/store/StoreFixture.h"
#include "online/AIHelpServiceManager.h"
#include "online/OnesignalManager.h"

namespace {

// Runs the support chat and push wrappers against the engine's own service classes and checks what
// those classes were told. Chat tests go through StartService, which needs the remote config on
// disk and activated before DoInit; push tests set up a component with Place. Reports from a
// service are followed by Frame() before their effect is checked. Results are read back from
// static service state and from the stored player data.
class SupportChatTest : public DataManagerTest {
protected:
    // A failed ASSERT here returns from this helper only, so the calling test is marked failed but
    // still runs on.
    void StartService() {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(engine::RemoteConfig::FilePath(),
                                                   R"({"support_chat_app_key":"k-7f3a9","support_chat_domain":"help.example.org"})"));
        bool fetched = false;
        engine::RemoteConfig::FetchAndActivate([&](bool) { fetched = true; });
        // The callback sets a local by reference, so it has to run within this one frame; DoInit
        // comes after it because the key and domain arrive with the fetched config.
        Frame();
        ASSERT_TRUE(fetched);
        AIHelpServiceManager::DoInit();
        Frame();
        ASSERT_TRUE(AIHelpServiceManager::aiHelpInited);
    }
};

TEST_F(SupportChatTest, ThePurchaseTotalChoosesTheUserTag) {
    struct Case { float spent; const char* tag; };
    // The cases sit on both sides of each limit: 32 is already VIP_USER while 31.99 is still
    // PURCHASER, and 0.5 is enough to leave FREE.
    for (const Case& c : { Case{ 32.f, "VIP_USER" }, Case{ 120.f, "VIP_USER" }, Case{ 31.99f, "PURCHASER" },
                           Case{ 0.5f, "PURCHASER" }, Case{ 0.f, "FREE" } })
        EXPECT_EQ(AIHelpServiceManager::UserTag(c.spent), c.tag) << c.spent;
}

TEST_F(SupportChatTest, ANewPlayerIsReportedWithUserZeroAndThePushToken) {
    // Token and purchase total are stored before the service starts, because the test reads what
    // start-up sent and triggers no later update.
    engine::Prefs::SetString("onesignal_token", "tok-1");
    manager->GetDataCurrency().SetTotalPurchases(0.5f);
    StartService();
    const engine::SupportUserInfo& info = engine::SupportChat::userInfo();
    EXPECT_EQ(info.userId, "0");
    EXPECT_EQ(info.userName, "");
    EXPECT_EQ(info.userTags, "PURCHASER");
    // Amounts travel as strings, so a total of 0.5 is compared with "0.5" under both keys. Parsing
    // sorts the members by name, which is why their order is checked on the raw text instead.
    const auto custom = nlohmann::json::parse(info.customData);
    EXPECT_EQ(custom["user_id"], "0");
    EXPECT_EQ(custom["os"], "ANDROID");
    EXPECT_EQ(custom["money_spent"], "0.5");
    EXPECT_EQ(custom["buy_inapp"], "0.5");
    // The custom data keeps the service's order of members.
    EXPECT_EQ(info.customData.rfind("{\"user_id\"", 0), 0u);
    EXPECT_EQ(engine::SupportChat::pushToken(), "tok-1");
    EXPECT_EQ(engine::SupportChat::pushPlatform(), 2);
}

TEST_F(SupportChatTest, UnreadCountsDriveTheBadgeStateAndTheListener) {
    StartService();
    int raised = 0;
    AIHelpServiceManager::SetOnAiHelpNewMsg([&] { ++raised; });
    ASSERT_TRUE(engine::SupportChat::polling());
    engine::SupportChat::ReportUnreadCount(3);
    Frame();
    EXPECT_TRUE(AIHelpServiceManager::HasNewMessage());
    EXPECT_EQ(AIHelpServiceManager::unreadMsgCount, 3);
    engine::SupportChat::ReportUnreadCount(0);
    Frame();
    EXPECT_FALSE(AIHelpServiceManager::HasNewMessage());
    engine::SupportChat::ReportUnreadCount(1);
    Frame();
    EXPECT_TRUE(AIHelpServiceManager::HasNewMessage());
    AIHelpServiceManager::Reset();
    EXPECT_FALSE(AIHelpServiceManager::HasNewMessage());
    EXPECT_EQ(AIHelpServiceManager::unreadMsgCount, 0);
    // Four calls fit one for each report (3, 0 and 1) plus one for Reset, so the listener also
    // hears when the count falls to zero.
    EXPECT_EQ(raised, 4);
}

TEST_F(SupportChatTest, TheEntryPointsOpenTheirScreensWithTheUserInformationFirst) {
    StartService();
    // Counted from here because starting the service may already have sent user information; each
    // of the three entry points then adds one update.
    const int before = engine::SupportChat::userInfoUpdates();
    AIHelpServiceManager::ShowFAQsWithConfig();
    AIHelpServiceManager::ShowMissKeyMessage();
    AIHelpServiceManager::ShowCustomRateMessage();
    EXPECT_EQ(engine::SupportChat::userInfoUpdates(), before + 3);
    const auto& screens = engine::SupportChat::screens();
    // Stops the test on a wrong count, so the indexes below can't read past the end of the list.
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0].kind, "faq");
    EXPECT_TRUE(screens[0].config.alwaysShowConversationEntry);
    EXPECT_TRUE(screens[0].config.alwaysShowHumanSupport);
    EXPECT_EQ(screens[1].config.storyNode, "miss key");
    EXPECT_FALSE(screens[1].config.welcomeMessage.empty());
    EXPECT_EQ(screens[2].config.storyNode, "rate message");
    EXPECT_TRUE(screens[2].config.intentHumanSupport);
}

class PushTest : public DataManagerTest {
protected:
    // Returns the component after one frame, by which time its start-up has run and doInit can be
    // checked.
    OnesignalManager* Place() {
        OnesignalManager* push = Make<OnesignalManager>("OnesignalManager");
        Frame();
        return push;
    }
};

TEST_F(PushTest, StartsOnceAndKeepsOnlyTheIdentifiersItIsGiven) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(engine::RemoteConfig::FilePath(), R"({"push_app_id":"0f8fad5b-d9cb-469f-a165-70867728950e"})"));
    // No callback is passed, so the frame that follows is what lets the fetch finish before the
    // component is placed.
    engine::RemoteConfig::FetchAndActivate(nullptr);
    Frame();
    OnesignalManager* push = Place();
    ASSERT_TRUE(push->doInit);
    EXPECT_EQ(engine::PushNotifications::initializations(), 1);
    EXPECT_FALSE(engine::PushNotifications::requiresPrivacyConsent());
    EXPECT_EQ(engine::PushNotifications::logLevel(), engine::PushLogLevel::Info);
    EXPECT_EQ(engine::PushNotifications::alertLevel(), engine::PushLogLevel::Fatal);
    // A second Start by hand must leave the count at 1, so the service is not initialized twice.
    push->Start();
    EXPECT_EQ(engine::PushNotifications::initializations(), 1);

    engine::PushNotifications::ReportSubscription({ "sub-1", "tok-1" });
    Frame();
    EXPECT_EQ(DataLoginUtils::GetOneSignalUserId(), "sub-1");
    EXPECT_EQ(DataLoginUtils::GetOneSignalToken(), "tok-1");
    // An empty token does not erase the stored one: the id moves on to "sub-2" while the token
    // stays "tok-1".
    engine::PushNotifications::ReportSubscription({ "sub-2", "" });
    Frame();
    EXPECT_EQ(DataLoginUtils::GetOneSignalUserId(), "sub-2");
    EXPECT_EQ(DataLoginUtils::GetOneSignalToken(), "tok-1");
    // The login's client information carries the stored token.
    EXPECT_NE(DataLoginUtils::ClientDataToJson().find("tok-1"), std::string::npos);

    // Destroying the object must also remove its handlers, or a later report could call into a
    // component that is gone.
    engine::DestroyImmediate(push->gameObject());
    EXPECT_FALSE(engine::PushNotifications::hasHandlers());
}

TEST_F(PushTest, TheBuyerTagWaitsForLevelTwentyFive) {
    // Makes world 1 current, the same world whose unlock state is changed below.
    GameSetting::IDWorldMap = 1;
    Place();
    manager->GetDataWorldmapManager(1).SetUnlockState(24);
    OnesignalManager::CheckUserIAP();
    EXPECT_TRUE(engine::PushNotifications::tags().empty());
    // The limit is inclusive: 24 leaves the tag list empty, 25 adds exactly one tag.
    manager->GetDataWorldmapManager(1).SetUnlockState(25);
    OnesignalManager::CheckUserIAP();
    ASSERT_EQ(engine::PushNotifications::tags().size(), 1u);
    EXPECT_EQ(engine::PushNotifications::tags()[0], (std::pair<std::string, std::string>{ "User_IAP", "UserIAP" }));
}

}  // namespace
