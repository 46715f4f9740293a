// The social-network account: its sign-in with the profile and the paged friends, and the login
// popup that pays the first link once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/database/RewardTableRows.h"
#include "data/database/RowReader.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Prefs.h"
#include "engine/services/SocialPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/SocialNetwork.h"
#include "online/UIPopupLoginFB.h"
#include "core/ui/PopupRegistry.h"
#include "social/SocialDataManager.h"
#include "social/UISocialHandle.h"
#include "social/friends/SocialFriends.h"
#include "online/APIServerManager.h"
#include "engine/core/Transform.h"
#include "support/FakeGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

// Ids run from f0 in list order, so the last of 120 friends is f119, which lets a test check the
// order as well as the count.
std::vector<engine::SocialFriend> Friends(int count) {
    std::vector<engine::SocialFriend> out;
    for (int i = 0; i < count; ++i) out.push_back({ "f" + std::to_string(i), "Friend " + std::to_string(i) });
    return out;
}

class SocialAccount : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        OpenMap(1);
        server.emplace();
        manager = Make<SocialPlatformManager>("SocialPlatformManager");
        Frame();
        Frame();
        // A fatal failure here makes gtest skip the test body, so the tests can use Facebook()
        // without checking it for null.
        ASSERT_NE(SocialPlatformManager::Facebook(), nullptr);
    }

    // Signs in and lets every answer arrive.
    SocialSignIn SignIn() {
        // Empty until the callback runs, which tells a missing answer from a failed sign-in. With
        // no answer within the second of RunFor, the EXPECT below fails and the caller gets
        // Failed.
        std::optional<SocialSignIn> outcome;
        SocialPlatformManager::SignIn([&](SocialSignIn o) { outcome = o; });
        RunFor(1);
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(SocialSignIn::Failed);
    }
    int FriendRequests() const {
        int n = 0;
        // rfind with position 0 matches only at the start of the path, so the profile request does
        // not count. The whole recorded list is scanned, not just the latest sign-in.
        for (const auto& path : engine::SocialPlatform::graphRequests()) n += path.rfind("me/friends?", 0) == 0;
        return n;
    }

    // An optional, so that SetUp can start the server after the map is open. It is destroyed with
    // the fixture object, after TearDown has run.
    std::optional<testsupport::FakeGameServer> server;
    SocialPlatformManager* manager = nullptr;
};

// The body does nothing itself: what it checks is the state SetUp leaves after creating the
// manager and running two frames.
TEST_F(SocialAccount, StartingTheLibraryMarksTheAppActiveWithoutItsOwnEventLogging) {
    EXPECT_EQ(engine::SocialPlatform::initializations(), 1);
    EXPECT_TRUE(engine::SocialPlatform::appActivated());
    EXPECT_FALSE(engine::SocialPlatform::autoLogAppEvents());
    EXPECT_TRUE(SocialNetwork::isInitialized);
}

TEST_F(SocialAccount, ASignInStoresTheAccountAndEveryFriendPage) {
    engine::SocialPlatform::SetAccount("777", "Ana Cook");
    // 120 friends at 25 a page come as four pages of 25, one of 20 and then an empty one, which
    // makes six requests. The short page does not end the fetch.
    engine::SocialPlatform::SetFriends(Friends(120), 25);
    ASSERT_EQ(SignIn(), SocialSignIn::Success);
    EXPECT_EQ(engine::SocialPlatform::loginRequests().back(), (std::vector<std::string>{ "public_profile", "user_friends" }));
    DataSocial& social = data->m_DataSocial();
    EXPECT_EQ(social.fbId(), "777");
    EXPECT_EQ(social.fbName(), "Ana Cook");
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Ana Cook");
    // The picture address must carry the account's own id, 777. Only this part and the https
    // prefix are compared, so the host may change without breaking the test.
    EXPECT_NE(social.avatarUrl().find("/777/picture?type=square&height=256&width=256"), std::string::npos);
    EXPECT_EQ(social.avatarUrl().rfind("https://", 0), 0u);
    EXPECT_EQ(social.fbToken(), engine::SocialPlatform::AccessToken());
    // Five full pages and the empty one that ends the fetch.
    EXPECT_EQ(FriendRequests(), 6);
    EXPECT_EQ(DataUtils::GetInt("fb_friends_count", 0), 120);
    EXPECT_EQ(DataLoginUtils::FetchFBFriendData(), 1);
    // The stored list is a JSON array of bare ids without names, in the order the pages gave them.
    const auto ids = nlohmann::json::parse(DataLoginUtils::FBFriendData());
    ASSERT_EQ(ids.size(), 120u);
    EXPECT_EQ(ids[119], "f119");
}

// The network's name becomes the player's, as much of it as the name field holds, so the profile
// popup shows it whole; the network's own record keeps all of it.
TEST_F(SocialAccount, TheNetworksNameBecomesThePlayersNameWithinTheNameField) {
    const struct {
        const char* account;  // null: the network's default account
        // The expected names fit a limit of twelve characters with no space left at the end.
        // "Bartholomew the Great" cut at twelve ends in a space, which goes, leaving eleven. "Zoë
        // Ångström" is exactly twelve characters but fifteen bytes in UTF-8, so a cut by bytes
        // would fail here.
        const char* player;
    } cases[] = {{nullptr, "Social Cook"}, {"Bartholomew the Great", "Bartholomew"}, {"Zoë Ångström-Li", "Zoë Ångström"}};
    // The null case has to come first, because SetAccount replaces the default account for the
    // cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        if (c.account) engine::SocialPlatform::SetAccount("778", c.account);
        ASSERT_EQ(SignIn(), SocialSignIn::Success);
        EXPECT_EQ(DataLoginUtils::SyncFullName(), c.player);
        if (c.account) EXPECT_EQ(data->m_DataSocial().fbName(), c.account);
    }
}

// Once the server says which friends play, the open friends tab shows them, and their teams are
// asked for, so the rows can show them.
TEST_F(SocialAccount, TheFriendsWhoPlayShowOnTheOpenFriendsTabAndTheirTeamsAreAsked) {
    // No sign-in runs in this test. The logged-in state, the user id and the stored friend list
    // are set by hand, and the cached friends are dropped so that the tab starts without any.
    engine::SocialPlatform::SetLoggedIn(true);
    DataLoginUtils::SetSyncUserId(41);
    DataLoginUtils::SetSyncLoginType(1);
    DataLoginUtils::SetFetchFBFriendData(1);
    DataLoginUtils::SetFBFriendData(R"(["f1"])");
    GameSetting::_lstInfoFriends.reset();
    // The answer is keyed by the network id, f1, and holds the game's own id, 52, and name, Bo.
    // The row must show that name, and team 9 gives the follow-up request something to ask for.
    server->Reply("user_info_get_list_facebook",
                  R"({"status":"0","data":{"f1":{"id":52,"name":"Bo","star":40,"team_id":9,"username":"f1"}}})");
    if (!SocialDataManager::Instance()) Make<SocialDataManager>("SocialDataManager");
    APIServerManager* api = APIServerManager::Instance();
    if (!api) api = Make<APIServerManager>("APIServerManager");
    ASSERT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
    ASSERT_TRUE(RunUntil([] { return UISocialHandle::instance.get() != nullptr; }, 3));
    Frame();
    ASSERT_TRUE(driver->Tap(UISocialHandle::instance->btnMenu[5]->gameObject()));
    Frame();
    SocialFriends* tab = SocialFriends::Instance.get();
    ASSERT_NE(tab, nullptr);
    // Reads the rows afresh at each call and skips inactive ones, so a row that is only hidden
    // does not count as shown.
    auto names = [tab] {
        std::vector<std::string> out;
        engine::Transform* list = tab->_target->transform();
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->gameObject()->GetComponent<SocialItemFriends>(); row && row->gameObject()->activeSelf())
                out.push_back(row->txtUsername->text());
        return out;
    };
    EXPECT_EQ(names().size(), 1u) << "the player alone before the answer";
    api->CheckSendFriendDataToServer();
    RunFor(0.5);
    // There is one row both before and after the answer, so the name is compared here: a count
    // could not tell Bo's row from the player's.
    EXPECT_EQ(names(), std::vector<std::string>{"Bo"});
    EXPECT_EQ(server->Count("team_info_get_list"), 1) << "the friend's team is asked for";
}

TEST_F(SocialAccount, TheFetchStopsOnceFiveHundredFriendsAreHeld) {
    // Five pages of 100 reach the limit of 500, so the sixth page is not requested and the last
    // hundred friends are left out.
    engine::SocialPlatform::SetFriends(Friends(600), 100);
    ASSERT_EQ(SignIn(), SocialSignIn::Success);
    EXPECT_EQ(FriendRequests(), 5);
    EXPECT_EQ(DataUtils::GetInt("fb_friends_count", 0), 500);
    EXPECT_EQ(SocialPlatformManager::Facebook()->fbFriendDatas.size(), 500u);
}

TEST_F(SocialAccount, APlayerWithoutFriendsSendsNoList) {
    ASSERT_EQ(SignIn(), SocialSignIn::Success);
    // The list stays an empty string, not an empty JSON array, yet the fetch flag is still 1. The
    // flag therefore says that the fetch ended, not that friends were found.
    EXPECT_EQ(DataLoginUtils::FBFriendData(), "");
    EXPECT_EQ(DataLoginUtils::FetchFBFriendData(), 1);
}

TEST_F(SocialAccount, ASecondSignInClearsTheEarlierFriendsFirst) {
    engine::SocialPlatform::SetFriends(Friends(30), 25);
    ASSERT_EQ(SignIn(), SocialSignIn::Success);
    // These ten ids, f0 to f9, are also among the first thirty. Without clearing, the count would
    // be 40, or 30 if duplicates were merged, so 10 proves that the old list went.
    engine::SocialPlatform::SetFriends(Friends(10), 25);
    ASSERT_EQ(SignIn(), SocialSignIn::Success);
    EXPECT_EQ(SocialPlatformManager::Facebook()->fbFriendDatas.size(), 10u);
    EXPECT_EQ(DataUtils::GetInt("fb_friends_count", 0), 10);
}

// The library still holds the account of an earlier run; the player refuses the new sign-in. The
// profile would still answer, and the refusal must not pass for a success.
TEST_F(SocialAccount, ARefusedSignInIsReportedAndStoresNothing) {
    for (auto behaviour : { engine::SocialLoginBehaviour::Refuse, engine::SocialLoginBehaviour::Fail }) {
        engine::SocialPlatform::SetLoggedIn(true);
        engine::SocialPlatform::SetLoginBehaviour(behaviour);
        const SocialSignIn outcome = SignIn();
        EXPECT_EQ(outcome, behaviour == engine::SocialLoginBehaviour::Refuse ? SocialSignIn::Refused : SocialSignIn::Failed);
        EXPECT_EQ(data->m_DataSocial().fbId(), "");
        EXPECT_EQ(DataLoginUtils::SyncFullName(), "");
        // No graph request at all shows that the sign-in stopped at the login's answer, before
        // asking for the profile.
        EXPECT_EQ(engine::SocialPlatform::graphRequests().size(), 0u);
    }
    // The login behaviour is still Fail from the loop's last round, so this path must also stop
    // before the game server is asked to log in.
    SocialPlatformManager::LoginByFacebook();
    RunFor(1);
    EXPECT_EQ(server->Last("user_login_by_cloud_username"), nullptr);
}

TEST_F(SocialAccount, AProfileThatDoesNotArriveEndsTheSignIn) {
    // The login itself still succeeds here; only the profile request after it fails. That alone
    // must make the outcome Failed and leave no account id behind.
    engine::SocialPlatform::SetGraphFailing(true);
    EXPECT_EQ(SignIn(), SocialSignIn::Failed);
    EXPECT_EQ(data->m_DataSocial().fbId(), "");
}

class SocialLoginPopup : public SocialAccount {
protected:
    void SetUp() override {
        SocialAccount::SetUp();
        table = ReadSingleRow<TableFBLogin>(ConnectDB::LoadTable("FBLogin"), "FBLogin");
    }
    // Both statics are set seven above the table's row, so a popup that relied on them would show
    // and pay seven too much and fail the exact comparisons.
    UIPopupLoginFB* Open() {
        // Left over from an earlier read: the popup shows and pays what its table says now.
        GameSetting::FB_RewardGem = table.RewardGem + 7;
        GameSetting::FB_RewardHeart = table.RewardHeart + 7;
        UIController::Instance()->InitPopupFaceBook();
        Frame();
        Frame();
        return UIPopupLoginFB::Instance();
    }

    TableFBLogin table;
};

TEST_F(SocialLoginPopup, ALoginWhileOpenPaysTheFirstLinkOnceAndClosesThePopup) {
    // With a reward of zero, the later gem comparison would hold even if nothing were paid.
    ASSERT_GT(table.RewardGem, 0) << "the game's table pays gems for the first link";
    ASSERT_GT(table.RewardHeart, 0);
    UIPopupLoginFB* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtGem->text(), "x" + std::to_string(table.RewardGem));
    EXPECT_EQ(popup->txtHeart->text(), "x" + std::to_string(table.RewardHeart) + " min");
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(popup->btnLogin->gameObject()));
    // A second tap while the login runs does nothing.
    ASSERT_TRUE(driver->Tap(popup->btnLogin->gameObject()));
    // Half a second is enough for the login and the payment. The closing of the popup is checked
    // only after three more seconds.
    RunFor(0.5);
    EXPECT_EQ(engine::SocialPlatform::loginRequests().size(), 1u);
    EXPECT_EQ(GameConstan::GetGem(), gems + table.RewardGem);
    EXPECT_EQ(engine::Prefs::GetString("RewardLoginFB"), "ok");
    EXPECT_GT(engine::Prefs::GetInt("TIME_INFINITY_HEART", 0), 0);
    EXPECT_NE(server->Last("user_login_by_cloud_username"), nullptr);
    RunFor(3);
    EXPECT_EQ(UIPopupLoginFB::Instance(), nullptr);
    EXPECT_FALSE(GameSetting::isClickConnectFB);

    // A later link through the popup pays nothing while the mark is stored.
    engine::SocialPlatform::LogOut();
    // With the session and the account id both cleared, the player looks unlinked again, so only
    // the stored RewardLoginFB mark can hold back a second payment.
    data->m_DataSocial().SetfbId("");
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap(popup->btnLogin->gameObject()));
    RunFor(0.5);
    EXPECT_EQ(GameConstan::GetGem(), gems + table.RewardGem);
}

TEST_F(SocialLoginPopup, ARefusedLoginPaysNothing) {
    engine::SocialPlatform::SetLoginBehaviour(engine::SocialLoginBehaviour::Refuse);
    UIPopupLoginFB* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(driver->Tap(popup->btnLogin->gameObject()));
    // The same wait in which a successful login closes the popup, so finding it still open
    // afterwards means that the refusal kept it open.
    RunFor(3);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(engine::Prefs::HasKey("RewardLoginFB"));
    EXPECT_NE(UIPopupLoginFB::Instance(), nullptr);
}

TEST_F(SocialLoginPopup, OfflineTheButtonOpensTheNoInternetNoticeAndAllowsANewTap) {
    UIPopupLoginFB* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The connection drops after the popup has opened, so it is the tap that must notice it. The
    // click flag has to be false again, and no login request may have gone out.
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(popup->btnLogin->gameObject()));
    Frame();
    EXPECT_FALSE(GameSetting::isClickConnectFB);
    EXPECT_TRUE(engine::SocialPlatform::loginRequests().empty());
    EXPECT_TRUE(UIMapHandle::PopupOpen("UINoInternetMap"));
}

}  // namespace
