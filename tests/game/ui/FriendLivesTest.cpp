// Hearts between social-network friends: reading the app requests, asking, answering asks, and
// accepting gifts, which pay on the network's confirmation, once, and never past the maximum.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/SocialPlatform.h"
#include "social/friends/AcceptHeartController.h"
#include "social/friends/AskHeartController.h"
#include "social/friends/FriendLives.h"
#include "social/friends/SendHeartController.h"
#include "support/MapSceneFixture.h"

namespace {

using nlohmann::json;
using engine::SocialAppRequest;
using engine::SocialPlatform;

// The payload a request carries, as text inside the outer JSON. Its type is what tells an ask from
// a gift.
std::string Data(const char* type) { return json{ { "type", type }, { "userId", "chef-x" } }.dump(); }

// The friend lists are statics shared by the whole game, so each test starts by emptying them.
// Otherwise friends chosen in one test would be asked in the next.
class FriendLivesTest : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        SocialPlatform::SetLoggedIn(true);
        // The maximum fixes the room for gifts: with 3 hearts, 2 more fit.
        data->m_DataCurrency().SetPlayerMaxHeart(5);
        GameSetting::LstInfoSend.reset();
        GameSetting::LstInfoAsk.reset();
        GameSetting::LstIDFriends.clear();
        GameSetting::LstIDSendHeart.clear();
        GameSetting::LstIDRequestSendHeart.clear();
        GameSetting::lstObjAsk.clear();
        GameSetting::lstObjSend.clear();
    }
    // `count` gifts of a heart in the network's inbox and in the table the accept screen reads.
    void Gifts(int count) {
        std::vector<SocialAppRequest> inbox;
        GameSetting::LstInfoSend = std::map<std::string, RequetsInfo>{};
        for (int i = 1; i <= count; ++i) {
            // The same id names the gift in the inbox and in the table, which is how a confirmed
            // deletion finds its entry. Gift g1 comes from friend f1.
            const std::string id = "g" + std::to_string(i);
            inbox.push_back({ id, "f" + std::to_string(i), "Friend " + std::to_string(i), Data("send_lives") });
            (*GameSetting::LstInfoSend)[id] = RequetsInfo{ "f" + std::to_string(i), "Friend", "", "", id };
        }
        SocialPlatform::SetInbox(inbox);
    }
    // The screen is a bare component with no layout under it, since these tests look only at
    // hearts and requests.
    AcceptHeartController* AcceptScreen() {
        return engine::GameObject::Create("Accept")->AddComponent<AcceptHeartController>();
    }
};

TEST_F(FriendLivesTest, TheRequestsOfOneKindAreReadUntilAnUnreadableOne) {
    // The kinds are mixed, with the unreadable r4 placed before a good ask. Reading asks gives r1
    // and r3 and stops at r4, so r5 is lost although it is well formed.
    const json answer = { { "data", json::array({
        { { "id", "r1" }, { "from", { { "id", "f1" }, { "name", "Ana" } } }, { "data", Data("ask_lives") } },
        { { "id", "r2" }, { "from", { { "id", "f2" }, { "name", "Ben" } } }, { "data", Data("send_lives") } },
        { { "id", "r3" }, { "from", { { "id", "f3" }, { "name", "Cai" } } }, { "data", Data("ask_lives") } },
        { { "id", "r4" }, { "from", { { "id", "f4" }, { "name", "Dee" } } }, { "data", "not json" } },
        { { "id", "r5" }, { "from", { { "id", "f5" }, { "name", "Eve" } } }, { "data", Data("ask_lives") } },
    }) } };
    const auto asks = FriendLives::ReadRequests(answer.dump(), FriendLives::AskLives, "asks", "Send");
    ASSERT_EQ(asks.size(), 2u) << "r5 comes after the unreadable r4";
    EXPECT_EQ(asks.at("r1").title, "Ana");
    EXPECT_EQ(asks.at("r1").id, "f1");
    EXPECT_EQ(asks.at("r3").btnName, "Send");
    // Only r2 is a gift. The asks before it are passed over and, unlike an unreadable entry, don't
    // end the reading.
    const auto gifts = FriendLives::ReadRequests(answer.dump(), FriendLives::SendLives, "", "");
    EXPECT_EQ(gifts.size(), 1u);
    // An answer without the list and one that isn't JSON both give an empty result and no
    // exception.
    EXPECT_TRUE(FriendLives::ReadRequests("{\"error\":1}", FriendLives::AskLives, "", "").empty());
    EXPECT_TRUE(FriendLives::ReadRequests("[garbage", FriendLives::AskLives, "", "").empty());
}

TEST_F(FriendLivesTest, AcceptAllTakesOnlyTheGiftsThereIsRoomFor) {
    // 3 of 5 hearts leave room for 2 of the 4 gifts. The other 2 have to stay, both in the inbox
    // and in the table, to be accepted later.
    GameConstan::SetHeart(3);
    Gifts(4);
    AcceptHeartController* screen = AcceptScreen();
    screen->AcceptAll();
    ASSERT_TRUE(RunUntil([] { return GameSetting::LstInfoSend->size() == 2; }, 2));
    Frame();
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(SocialPlatform::deleteRequests().size(), 2u) << "the gifts beyond the room are not deleted";
    EXPECT_EQ(SocialPlatform::inbox().size(), 2u);

    // Full: nothing more is deleted.
    screen->AcceptAll();
    Frame();
    EXPECT_EQ(SocialPlatform::deleteRequests().size(), 2u);
    EXPECT_EQ(GameSetting::LstInfoSend->size(), 2u);
}

TEST_F(FriendLivesTest, AGiftPaysOnlyWhenItsRequestIsDeletedAndOnlyOnce) {
    GameConstan::SetHeart(1);
    Gifts(1);
    SocialPlatform::SetGraphFailing(true);
    // Empty until the callback comes, so that no answer yet can be told from an answer of false.
    std::optional<bool> deleted;
    FriendLives::AcceptGift("g1", [&](bool d) { deleted = d; });
    ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }, 2));
    EXPECT_FALSE(*deleted);
    EXPECT_EQ(GameConstan::GetHeart(), 1) << "no heart before the network confirms";

    // The failed try must not have used up the gift: the same id is accepted again and now pays,
    // from 1 heart to 2.
    SocialPlatform::SetGraphFailing(false);
    // Cleared before each new try, or the wait would end at once on the answer of the one before.
    deleted.reset();
    FriendLives::AcceptGift("g1", [&](bool d) { deleted = d; });
    ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }, 2));
    EXPECT_TRUE(*deleted);
    EXPECT_EQ(GameConstan::GetHeart(), 2);

    // Gone from the network: a second accept of the same gift pays nothing.
    deleted.reset();
    FriendLives::AcceptGift("g1", [&](bool d) { deleted = d; });
    ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }, 2));
    EXPECT_FALSE(*deleted);
    EXPECT_EQ(GameConstan::GetHeart(), 2);
}

TEST_F(FriendLivesTest, AnAskGoesToTheChosenFriendsAndKeepsThoseTheDialogDidNotReach) {
    DataLoginUtils::SetSyncUserName("chef-a");
    internet.Place(*driver);
    GameSetting::LstIDFriends = { "f1", "f2", "f3" };
    // With a limit of 2 the dialog takes f1 and f2 of the three chosen friends. Only those leave
    // the list, so f3 is still chosen for another ask.
    SocialPlatform::SetDialogRecipientLimit(2);
    AskHeartController* screen = engine::GameObject::Create("Ask")->AddComponent<AskHeartController>();
    screen->OnClickBtnAsk();
    ASSERT_TRUE(RunUntil([] { return GameSetting::LstIDFriends.size() == 1; }, 2));
    EXPECT_EQ(GameSetting::LstIDFriends, (std::vector<std::string>{ "f3" }));
    ASSERT_EQ(SocialPlatform::sentRequests().size(), 1u);
    const auto& sent = SocialPlatform::sentRequests()[0];
    EXPECT_EQ(sent.title, "Ask for Lives!");
    // The text is compared whole, so the order of the fields counts too. The user id is the name
    // stored at the start of the test.
    EXPECT_EQ(sent.data, R"({"type":"ask_lives","userId":"chef-a"})");
}

TEST_F(FriendLivesTest, AnsweringAsksSendsLivesAndDeletesTheAsks) {
    DataLoginUtils::SetSyncUserName("chef-a");
    internet.Place(*driver);
    // Two asks wait but only the first is answered, so the test also shows that the other one is
    // left alone.
    SocialPlatform::SetInbox({ { "a1", "f1", "Ana", Data("ask_lives") }, { "a2", "f2", "Ben", Data("ask_lives") } });
    GameSetting::LstInfoAsk = std::map<std::string, RequetsInfo>{ { "a1", { "f1", "Ana", "", "", "a1" } },
                                                                  { "a2", { "f2", "Ben", "", "", "a2" } } };
    GameConstan::SetHeart(2);
    SendHeartController* screen = engine::GameObject::Create("Send")->AddComponent<SendHeartController>();
    // The two lists belong together: the friend's id says who gets the heart, and the request's id
    // says which ask is then deleted.
    GameSetting::LstIDSendHeart = { "f1" };
    GameSetting::LstIDRequestSendHeart = { "a1" };
    screen->OnClickBtnSend();
    // The emptied list marks the answer as sent. The frame after it gives the deletion of the ask
    // time to arrive.
    ASSERT_TRUE(RunUntil([] { return GameSetting::LstIDSendHeart.empty(); }, 2));
    Frame();
    ASSERT_EQ(SocialPlatform::sentRequests().size(), 1u);
    EXPECT_EQ(SocialPlatform::sentRequests()[0].to, (std::vector<std::string>{ "f1" }));
    EXPECT_EQ(json::parse(SocialPlatform::sentRequests()[0].data).value("type", ""), "send_lives");
    ASSERT_EQ(SocialPlatform::inbox().size(), 1u) << "the answered ask is deleted";
    EXPECT_EQ(SocialPlatform::inbox()[0].id, "a2");
    EXPECT_EQ(GameConstan::GetHeart(), 2) << "sending takes none of the player's hearts";
}

}  // namespace
