// Mail gifts against the local game server: a gift pays once, only on the server's confirmation
// of its claim, and hearts never pass the maximum.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "online/APIServerManager.h"
#include "social/mail/MailGift.h"
#include "support/LocalGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

using nlohmann::json;

// Each test logs a fixed device in to a local server, opens the map and caps hearts at 5, the
// ceiling that the heart sums below rely on.
class MailOnServer : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no claim
        // runs without a server.
        ASSERT_TRUE(server.Running()) << server.Error();
        // The address has to be in place before the login that the wait below depends on.
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        DataLoginUtils::SetSyncDeviceId("dev-mail");
        engine::GameObject* holder = engine::GameObject::Create("APIServerManager");
        api = holder->AddComponent<APIServerManager>();
        OpenMap(1);
        ASSERT_TRUE(RunUntil([this] { return api->isLogin; }, 10));
        data->m_DataCurrency().SetPlayerMaxHeart(5);
    }
    // Sends a gift mail to the player and answers the mail as the mailbox reads it.
    EmailData Gift(const json& gift, const std::string& sentBy = "Grillmoor") {
        // The gift travels as JSON text inside the JSON mail, hence the inner dump; the EmailData
        // built below carries the same text in its gift field.
        const std::string reply = server.SendMail(json{{"user_id", DataLoginUtils::SyncUserId()}, {"title", "A gift"},
                                                       {"content", "from Chef Ana with love"}, {"email_type", 1},
                                                       {"gift", gift.dump()}, {"sent_by", sentBy}}
                                                      .dump());
        EXPECT_FALSE(reply.empty());
        const int id = json::parse(reply, nullptr, false).value("email_id", 0);
        EmailData mail;
        mail.id = id;
        mail.email_type = 1;
        mail.sent_by = sentBy;
        mail.gift = gift.dump();
        return mail;
    }
    // Runs one claim to its end. Granting is handed over as a callback, so the heart and gem
    // counts show whether MailGift::Claim chose to pay. The outcome callback writes to a local by
    // reference, so the loop must run until it has fired; a claim with no answer in 10 seconds
    // fails the test and reads as Failed.
    MailGift::Claimed Claim(const EmailData& mail) {
        std::optional<MailGift::Claimed> outcome;
        const auto items = MailGift::ParseRewards(mail);
        EXPECT_TRUE(items.has_value());
        MailGift::Claim(
            mail.id, [items] { MailGift::Grant(*items); }, [&](MailGift::Claimed c) { outcome = c; });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 10));
        return outcome.value_or(MailGift::Claimed::Failed);
    }

    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
};

TEST_F(MailOnServer, AGiftPaysOnceOnTheServersConfirmation) {
    // Starting at 1 leaves room under the maximum of 5: the gift of 2 hearts gives exactly 3, with
    // no capping to hide a wrong sum.
    GameConstan::SetHeart(1);
    const int gems = GameConstan::GetGem();
    const EmailData mail = Gift(json::array({{{"type", 13}, {"quantity", 2}}, {{"type", 15}, {"quantity", 20}}}));
    ASSERT_GT(mail.id, 0);
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Paid);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20);

    // The server refuses a second claim of the same mail; nothing more is paid.
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Refused);
    // A server that confirms the same mail again pays nothing either.
    ASSERT_FALSE(server.Behave(R"({"command":"email_user_claim_gift","mode":"reply","body":"{\"status\":\"0\"}"})").empty());
    // The scripted status "0" reads as a confirmation, so this refusal has to come from the game's
    // own side, not from the server's answer.
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Refused);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

// Goes through four ways a claim can go unconfirmed: a refusal, an HTTP error, an unreadable body
// and an empty status. The same mail is used throughout, so a failed attempt that marked it as
// claimed would break the last claim.
TEST_F(MailOnServer, AClaimTheServerDoesNotConfirmPaysNothingAndTheMailStaysClaimable) {
    GameConstan::SetHeart(2);
    const EmailData mail = Gift(json::array({{{"type", 13}, {"quantity", 1}}}));
    for (const char* rule : {R"({"command":"email_user_claim_gift","mode":"refuse"})",
                             R"({"command":"email_user_claim_gift","mode":"http_error"})",
                             R"({"command":"email_user_claim_gift","mode":"garbage"})",
                             R"({"command":"email_user_claim_gift","mode":"reply","body":"{\"status\":\"\"}"})"}) {
        ASSERT_FALSE(server.Behave(rule).empty()) << rule;
        EXPECT_NE(Claim(mail), MailGift::Claimed::Paid) << rule;
        EXPECT_EQ(GameConstan::GetHeart(), 2) << rule;
    }
    // No new rule is set before this claim, so it also shows that the earlier rules no longer
    // apply.
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Paid) << "the server never took it";
    EXPECT_EQ(GameConstan::GetHeart(), 3);
}

TEST_F(MailOnServer, MailHeartsStopAtTheMaximum) {
    GameConstan::SetHeart(4);
    // 4 hearts plus 3 would be 7; the claim still counts as Paid although only one heart fits.
    EXPECT_EQ(Claim(Gift(json::array({{{"type", 13}, {"quantity", 3}}}))), MailGift::Claimed::Paid);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerHeart", 0), 5) << "the store holds the maximum too, not a count read down to it";
}

// Types 19 to 21 read as a duration in seconds with zero parts left out: 90 gives "1m30s", 120
// gives "2m" and 45 gives "45s". Types 14 and 15 show the bare number, while 3 and 13 put an x
// before it.
TEST(MailGiftText, ReadsTheGiftCellsAmounts) {
    struct Case {
        int type, quantity;
        const char* text;
    } cases[] = {{19, 90, "1m30s"}, {20, 120, "2m"}, {21, 45, "45s"}, {14, 2, "2"}, {15, 30, "30"}, {3, 3, "x3"}, {13, 1, "x1"}};
    for (const Case& c : cases) EXPECT_EQ(MailGift::QuantityText(c.type, c.quantity), c.text) << c.type << "/" << c.quantity;
}

// Mail of type 1 carries a bare array of rewards, while type 3 wraps the array in an object under
// "reward".
TEST(MailGiftText, ReadsBothGiftFormsAndRefusesBrokenOnes) {
    EmailData normal{.id = 1, .email_type = 1, .gift = R"([{"type":13,"quantity":1}])"};
    EXPECT_TRUE(MailGift::IsHeartGift(MailGift::ParseRewards(normal)));
    EmailData forceSet{.id = 2, .email_type = 3, .gift = R"({"reward":[{"type":15,"quantity":5}],"res":[]})"};
    const auto items = MailGift::ParseRewards(forceSet);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->at(0).quantity, 5);
    // The last two are valid JSON of the wrong shape: an object where type 1 needs an array, and a
    // type given as a string. Both must give no value, just as unreadable text does.
    for (const char* broken : {"", "not json", R"({"type":13})", R"([{"type":"13"}])"}) {
        EmailData mail{.id = 3, .email_type = 1, .gift = broken};
        EXPECT_FALSE(MailGift::ParseRewards(mail).has_value()) << broken;
    }
    // Who gets a row and who counts.
    EXPECT_FALSE(MailGift::HasRow(EmailData{.sent_by = "Social", .email_type = 1, .gift = "[]"}));
    EXPECT_FALSE(MailGift::Counts(EmailData{.sent_by = "Social", .email_type = 1}));
    // Having a row and being counted are separate: type 4 gets no row and still counts, while a
    // type 1 mail without a gift gets no row.
    EXPECT_FALSE(MailGift::HasRow(EmailData{.email_type = 4}));
    EXPECT_TRUE(MailGift::Counts(EmailData{.email_type = 4}));
    EXPECT_FALSE(MailGift::HasRow(EmailData{.email_type = 1}));
}

}  // namespace
