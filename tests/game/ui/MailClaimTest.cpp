// Mail gifts against the local game server: a gift pays once, only on the server's confirmation
// of its claim, and hearts never pass the maximum.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "online/APIServerManager.h"
#include "social/mail/MailGift.h"
#include "map/ButtonMap.h"
#include "social/mail/MailManage.h"
#include "social/mail/MailRewardFlight.h"
#include "core/ui/UIController.h"
#include "core/events/EventDispatcher.h"
#include "effects/AnimationController.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/ScrollRect.h"
#include "map/MiniTopbar.h"
#include "effects/ItemRewardIAP2020.h"
#include "social/mail/SocialMail.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/LocalGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

using nlohmann::json;

// Base for the tests that need a logged-in player on the map. gtest builds a new fixture for each
// test, so the server object, the API pointer and the event counters start fresh; the mails a test
// sends are known by the ids its own Gift calls return.
class MailOnServer : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // A null result means the login failed. A fatal assertion in SetUp keeps the test body
        // from running, so the tests can take the logged-in player for granted.
        api = LogInOnTheMap(server, "dev-mail");
        ASSERT_NE(api, nullptr);
        // The heart arithmetic below rests on this maximum of 5: a player set to 5 is full, and 4
        // plus a gift of 3 must end at 5.
        data->m_DataCurrency().SetPlayerMaxHeart(5);
    }
    // Sends a gift mail to the player and answers the mail as the mailbox reads it.
    EmailData Gift(const json& gift, const std::string& sentBy = "Grillmoor",
                   const std::string& content = "from Chef Ana with love") {
        // The gift travels as a string of JSON inside the JSON request, hence the inner dump of
        // the gift and the outer dump of the whole body.
        const std::string reply = server.SendMail(json{{"user_id", DataLoginUtils::SyncUserId()}, {"title", "A gift"},
                                                       {"content", content}, {"email_type", 1},
                                                       {"gift", gift.dump()}, {"sent_by", sentBy}}
                                                      .dump());
        EXPECT_FALSE(reply.empty());
        // A reply that carries no email_id leaves the id at 0, which is why several tests assert
        // an id above 0 before they go on.
        const int id = json::parse(reply, nullptr, false).value("email_id", 0);
        // Only the id, type, sender and gift are copied into the local mail. Title and content are
        // left at their defaults, so a test that reads the content on screen sees what came back
        // from the server.
        EmailData mail;
        mail.id = id;
        mail.email_type = 1;
        mail.sent_by = sentBy;
        mail.gift = gift.dump();
        return mail;
    }
    // Turns the callback-driven claim into a plain call: it starts the claim, runs the game until
    // the outcome arrives and returns it. The first callback pays the parsed items and the second
    // records the result. If no outcome arrives within the limit, the test is marked as failed and
    // Failed is returned.
    MailGift::Claimed Claim(const EmailData& mail) {
        std::optional<MailGift::Claimed> outcome;
        const auto items = MailGift::ParseRewards(mail);
        EXPECT_TRUE(items.has_value());
        MailGift::Claim(
            mail.id, [items] { MailGift::Grant(*items); }, [&](MailGift::Claimed c) { outcome = c; });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 10));
        return outcome.value_or(MailGift::Claimed::Failed);
    }

    // Opens the mailbox by its map button and waits for the row of `mail`.
    MailManage* OpenMailbox(const EmailData& mail) {
        ButtonMap* buttons = ButtonMap::Instance();
        EXPECT_TRUE(buttons && buttons->btnMail);
        if (!buttons || !buttons->btnMail) return nullptr;
        // The button may not be showing yet, so the tap waits until it and all its parents are
        // active.
        EXPECT_TRUE(RunUntil([&] { return buttons->btnMail->activeInHierarchy(); }, 5));
        EXPECT_TRUE(driver->Tap(buttons->btnMail.get()));
        EXPECT_TRUE(RunUntil([] { return MailManage::instance.get() != nullptr; }, 5));
        EXPECT_TRUE(RunUntil([&] { return engine::GameObject::Find(RowName(mail)) != nullptr; }, 10));
        // The expectations above do not stop the helper, so this can be null even when the button
        // exists. Callers check the pointer before they use it.
        return MailManage::instance.get();
    }
    // Mailbox rows are found by object name, built from the mail id: mail 7 has the row "Mail7".
    static std::string RowName(const EmailData& mail) { return "Mail" + std::to_string(mail.id); }
    // Counts the dispatches of `E` while the test runs.
    template <EventName E>
    int* Count(const char* name) {
        // The listener writes through a bare pointer while the counters vector owns the number, so
        // the returned pointer is good until the fixture is destroyed.
        auto* seen = new int(0);
        counters.emplace_back(seen);
        EventDispatcher::Instance().AddListener<E>(
            EventHandlerFor<E>::Of(Object(std::string(name) + "Listener"), name, [seen](EventName) { ++*seen; }));
        return seen;
    }

    std::vector<std::unique_ptr<int>> counters;
    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
};

TEST_F(MailOnServer, AGiftPaysOnceOnTheServersConfirmation) {
    // Starting at 1 of 5 leaves room for the whole gift: 1 + 2 = 3, so the maximum cannot hide a
    // wrong amount.
    GameConstan::SetHeart(1);
    // Gems are compared with the balance at the start, so the test does not depend on what a new
    // login holds.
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
    // The server's answer now says yes, so this refusal has to come from the client's own
    // knowledge that the mail was already paid.
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Refused);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 20);
}

TEST_F(MailOnServer, AClaimTheServerDoesNotConfirmPaysNothingAndTheMailStaysClaimable) {
    GameConstan::SetHeart(2);
    const EmailData mail = Gift(json::array({{{"type", 13}, {"quantity", 1}}}));
    // The same mail goes through each bad answer in turn: a refusal, an HTTP error, an unreadable
    // body and a reply with an empty status. Reusing one mail also shows that a failed claim does
    // not mark it as paid.
    for (const char* rule : {R"({"command":"email_user_claim_gift","mode":"refuse"})",
                             R"({"command":"email_user_claim_gift","mode":"http_error"})",
                             R"({"command":"email_user_claim_gift","mode":"garbage"})",
                             R"({"command":"email_user_claim_gift","mode":"reply","body":"{\"status\":\"\"}"})"}) {
        ASSERT_FALSE(server.Behave(rule).empty()) << rule;
        // The exact outcome is left open, as a failure and a refusal are equally acceptable here;
        // what counts is that the hearts stay at 2.
        EXPECT_NE(Claim(mail), MailGift::Claimed::Paid) << rule;
        EXPECT_EQ(GameConstan::GetHeart(), 2) << rule;
    }
    // No rule is set for this claim, so the test relies on the last bad answer not outlasting the
    // claim it was meant for.
    EXPECT_EQ(Claim(mail), MailGift::Claimed::Paid) << "the server never took it";
    EXPECT_EQ(GameConstan::GetHeart(), 3);
}

TEST_F(MailOnServer, MailHeartsStopAtTheMaximum) {
    // 4 + 3 would be 7. The claim still counts as paid, and the hearts above 5 are dropped.
    GameConstan::SetHeart(4);
    EXPECT_EQ(Claim(Gift(json::array({{{"type", 13}, {"quantity", 3}}}))), MailGift::Claimed::Paid);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerHeart", 0), 5) << "the store holds the maximum too, not a count read down to it";
}

TEST_F(MailOnServer, TheMailboxListsTheMailAndItsClaimPaysOnceByTaps) {
    const int gems = GameConstan::GetGem();
    const EmailData mail = Gift(json::array({{{"type", 15}, {"quantity", 25}}}));
    // A second mail is needed so that the selection can move away from the claimed one and come
    // back.
    const EmailData other = Gift(json::array({{{"type", 3}, {"quantity", 2}}}));
    ASSERT_GT(mail.id, 0);
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_TRUE(buttons && buttons->btnMail);
    ASSERT_TRUE(RunUntil([&] { return buttons->btnMail->activeInHierarchy(); }, 5)) << "the mail button shows";
    ASSERT_TRUE(driver->Tap(buttons->btnMail.get()));
    ASSERT_TRUE(RunUntil([] { return MailManage::instance.get() != nullptr; }, 5));
    MailManage* box = MailManage::instance.get();
    const std::string rowName = "Mail" + std::to_string(mail.id);
    ASSERT_TRUE(RunUntil([&] { return engine::GameObject::Find(rowName) != nullptr; }, 10)) << "the fetched mail gets a row";
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(rowName)));
    EmailDetail* pane = box->detail.get();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(RunUntil([&] { return pane->btnClaim->gameObject()->activeInHierarchy(); }, 5));
    // The local copy of the mail has no content, so this text can only have come through the
    // fetched mail.
    EXPECT_EQ(pane->txtContent->text(), "from Chef Ana with love");
    ASSERT_TRUE(driver->Tap(pane->btnClaim->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return GameConstan::GetGem() == gems + 25; }, 10));
    // Checked without running another frame: the button must already be hidden by the time the
    // gems are seen to have risen.
    EXPECT_FALSE(pane->btnClaim->gameObject()->activeSelf());
    // Chosen again after another mail in the same mailbox, the claimed mail offers no claim.
    const std::string otherName = "Mail" + std::to_string(other.id);
    ASSERT_TRUE(RunUntil([&] { return engine::GameObject::Find(otherName) != nullptr; }, 5));
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(otherName)));
    // One pane serves all mails, so the test waits for its id to change before reading the button;
    // otherwise it could read the state left by the previous mail.
    ASSERT_TRUE(RunUntil([&] { return pane->idMail == other.id; }, 5));
    EXPECT_TRUE(pane->btnClaim->gameObject()->activeSelf()) << "the other mail is still to claim";
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(rowName)));
    ASSERT_TRUE(RunUntil([&] { return pane->idMail == mail.id; }, 5));
    EXPECT_FALSE(pane->btnClaim->gameObject()->activeSelf());
    EXPECT_EQ(GameConstan::GetGem(), gems + 25);
    ASSERT_TRUE(driver->Tap(box->btnClose->gameObject()));
    EXPECT_TRUE(RunUntil([] { return MailManage::instance.get() == nullptr; }, 5));
}

// The chat's mail tab: a friend's heart gift pays one heart on the server's confirmation, whatever
// quantity it names, and is refused at the maximum without asking the server.
TEST_F(MailOnServer, TheMailTabPaysOneHeartOnceAndNotAtTheMaximum) {
    // With 3 hearts, paying one gives 4, while paying the named four would stop at 5, so the two
    // results can be told apart.
    GameConstan::SetHeart(3);
    const EmailData gift = Gift(json::array({{{"type", 13}, {"quantity", 4}}}), "Social");
    GameSetting::datas = {gift};
    engine::GameObject* tab = engine::GameObject::Create("TabMail");
    SocialMail* mailTab = tab->AddComponent<SocialMail>();
    mailTab->RefreshData();  // no row template here: the rows are made below by hand

    SocialItemMail* row = engine::GameObject::Create("Row")->AddComponent<SocialItemMail>();
    row->idMail = gift.id;
    // The handle turns false once the row is destroyed. The bare row pointer must not be used
    // after that, so the wait looks at the handle.
    engine::Handle<SocialItemMail> alive(row);
    row->ClaimMail();
    row->ClaimMail();  // a second tap while the claim waits sends nothing more
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 10)) << "a paid row goes";
    EXPECT_EQ(GameConstan::GetHeart(), 4) << "one heart, not the four the gift names";

    SocialItemMail* again = engine::GameObject::Create("Again")->AddComponent<SocialItemMail>();
    again->idMail = gift.id;
    engine::Handle<SocialItemMail> stays(again);
    again->ClaimMail();
    // Nothing is expected to change, so there is no condition to wait for; a fixed second gives an
    // unwanted payment time to show.
    RunFor(1.0);
    EXPECT_TRUE(stays) << "the server refuses the second claim; the row stays";
    EXPECT_EQ(GameConstan::GetHeart(), 4);

    GameConstan::SetHeart(5);
    const EmailData full = Gift(json::array({{{"type", 13}, {"quantity", 1}}}), "Social");
    SocialItemMail* refused = engine::GameObject::Create("Full")->AddComponent<SocialItemMail>();
    refused->idMail = full.id;
    refused->ClaimMail();
    RunFor(1.0);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_FALSE(MailGift::WasPaid(full.id)) << "a full player's claim never reaches the server";
}

// A claimed gift's views sit on their gift cells and fly to the mini top bar, which shows every
// counter while a mail with gifts is read and gives its level back when the mailbox closes.
TEST_F(MailOnServer, AClaimedGiftFliesToTheMiniTopBar) {
    const int gems = GameConstan::GetGem();
    std::string longText;
    // Eighty repeats of 32 characters give 2560 characters of text.
    for (int i = 0; i < 80; ++i) longText += "and a long line of kitchen news ";
    const EmailData mail = Gift(json::array({{{"type", 15}, {"quantity", 25}}, {{"type", 3}, {"quantity", 2}}}),
                                "Grillmoor", "from Chef Ana " + longText);
    const EmailData other = Gift(json::array({{{"type", 13}, {"quantity", 1}}}), "Grillmoor", "from Chef Bo " + longText);
    // Registered before the mailbox opens, so that no landing can slip by uncounted.
    int* gemLandings = Count<EventName::AnimGemTopbar>("gems");
    MailManage* box = OpenMailbox(mail);
    ASSERT_NE(box, nullptr);
    EmailDetail* pane = box->detail.get();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(RowName(mail))));
    MiniTopbar* mini = MiniTopbar::Instance();
    // The instance is read again on each try, because the bar may not exist until the gift mail
    // asks for it.
    ASSERT_TRUE(RunUntil([&] { return (mini = MiniTopbar::Instance()) && mini->show; }, 3)) << "a gift shows the mini top bar";
    ASSERT_FALSE(mini->lstShowCoin.empty());
    EXPECT_TRUE(mini->lstShowCoin.back());
    EXPECT_TRUE(mini->lstShowGem.back());
    // The newest level shows hearts although this gift holds none: the counters do not depend on
    // the gift's contents.
    EXPECT_TRUE(mini->lstShowHeart.back());
    // Taken with the first gift mail open; the taps on two more gift mails below must leave this
    // number unchanged.
    const int levels = mini->numShow;

    // A long mail read halfway: the next one starts at its top.
    ASSERT_TRUE(pane->scrollContent);
    RunFor(0.3);
    // Taller than its view whatever the font, so that it scrolls.
    pane->txtContent->rectTransform()->SetSizeDelta({0, 2000});
    Frame();
    // Position 1 is the top of the text, so 0.5 is halfway, and the frames on either side let the
    // new size and position take effect before they are read.
    pane->scrollContent->SetVerticalNormalizedPosition(0.5f);
    Frame();
    ASSERT_NEAR(pane->scrollContent->verticalNormalizedPosition(), 0.5f, 1e-2) << "the long mail scrolls";
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(RowName(other))));
    RunFor(0.3);
    EXPECT_NEAR(pane->scrollContent->verticalNormalizedPosition(), 1.f, 1e-3);
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find(RowName(mail))));
    RunFor(0.3);
    EXPECT_EQ(mini->numShow, levels) << "choosing gift mails does not pile up levels";

    ASSERT_TRUE(RunUntil([&] { return pane->btnClaim->gameObject()->activeInHierarchy(); }, 5));
    ASSERT_TRUE(driver->Tap(pane->btnClaim->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return GameConstan::GetGem() == gems + 25; }, 10));
    // One view per gift item, in the gift's order, so index 0 is the gems.
    ASSERT_EQ(pane->lstItemReward.size(), 2u);
    ItemRewardIAP2020* gemView = pane->lstItemReward[0].get();
    ASSERT_NE(gemView, nullptr);
    EXPECT_EQ(gemView->Type_, REWARD_TYPE::Gems);
    EXPECT_FALSE(gemView->txtValue->gameObject()->activeSelf()) << "a flying view hides its amount";
    engine::GameObject* gemCell = engine::GameObject::Find("Gift15");
    ASSERT_NE(gemCell, nullptr);
    EXPECT_NEAR(gemView->transform()->position().x, gemCell->transform()->position().x, 0.5);
    // The balance has already risen by 25 here: the payment does not wait for the flight, only the
    // counter's animation does.
    EXPECT_EQ(*gemLandings, 0) << "the gem counter plays when the gems land, not before";
    RunFor(AnimationController::FlightSeconds + 0.5);
    // At least one landing is asked for, so the test does not fix how many times the event fires
    // during a flight.
    EXPECT_GE(*gemLandings, 1);
    EXPECT_TRUE(pane->lstItemReward[0]) << "the views stay over the cells until the mailbox closes";

    ASSERT_TRUE(driver->Tap(box->btnClose->gameObject()));
    ASSERT_TRUE(RunUntil([] { return MailManage::instance.get() == nullptr; }, 5));
    // The bar may have gone together with the mailbox, which is accepted too.
    if (MiniTopbar* bar = MiniTopbar::Instance()) {
        EXPECT_EQ(bar->numShow, 0) << "the mailbox leaves no level behind";
    }
}

// The mail tab's heart flies from the row's icon and lands on the heart counter.
TEST_F(MailOnServer, TheMailTabsHeartFliesToTheHeartCounter) {
    GameConstan::SetHeart(2);
    const EmailData gift = Gift(json::array({{{"type", 13}, {"quantity", 1}}}), "Social");
    int* hearts = Count<EventName::PlusHeart>("hearts");
    // The tab sits in the hub, whose main panel shows the mini top bar with the hearts.
    UIController::Instance()->InitMiniTopbar(false, true, false, true);
    RunFor(0.5);
    // Checked up front, because without a place to land the later wait for the flight would prove
    // nothing.
    ASSERT_FALSE(MailRewardFlight::Nowhere(MailRewardFlight::GetPosEnd(REWARD_TYPE::Heart, nullptr)));
    engine::GameObject* tab = Object("TabMail", nullptr, true);
    engine::GameObject* list = Object("ContentInbox", tab, true);
    SocialMail* mailTab = tab->AddComponent<SocialMail>();
    // No frame has run since the component was added, so the shared instance must be set by adding
    // it.
    ASSERT_EQ(SocialMail::Instance.get(), mailTab);
    // The chat's own row, with its icon and its reward view.
    const engine::Json* chat = engine::Prefabs::Load("Prefabs/Social/TeamChat");
    ASSERT_NE(chat, nullptr);
    const engine::Json* rowNode = nullptr;
    // Walks the prefab tree depth first. The std::function lets the lambda call itself, and the
    // search does not stop at a match, so the last node named ItemMail wins. The result points
    // into the loaded prefab rather than to a copy.
    std::function<void(const engine::Json&)> findRow = [&](const engine::Json& node) {
        if (node.value("name", "") == "ItemMail") rowNode = &node;
        if (auto children = node.find("children"); children != node.end())
            for (const engine::Json& child : *children) findRow(child);
    };
    findRow(*chat);
    ASSERT_NE(rowNode, nullptr);
    engine::GameObject* rowObject = engine::Prefabs::Build(*rowNode, list->transform(), nullptr, "the mail tab's row");
    ASSERT_NE(rowObject, nullptr);
    rowObject->SetActive(true);
    SocialItemMail* row = rowObject->GetComponent<SocialItemMail>();
    ASSERT_NE(row, nullptr);
    row->idMail = gift.id;
    engine::Handle<SocialItemMail> alive(row);
    row->ClaimMail();
    ASSERT_TRUE(RunUntil([&] { return !alive; }, 10));
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    ASSERT_EQ(list->transform()->childCount(), 1) << "the heart flies under the tab's list, the row has gone";
    // The row has gone, so the one remaining child is the heart; a handle follows it until landing
    // destroys it.
    engine::Handle<engine::GameObject> flying(list->transform()->GetChild(0)->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !flying; }, 3)) << "the heart goes on landing";
    EXPECT_GE(*hearts, 1);
}

// The name is what follows "from", or empty when the text has none. Content is cut at 26
// characters. In the German text ü and ö take two bytes each in UTF-8, so a cut at 26 bytes would
// split the ö.
TEST(SocialMailRow, NamesTheSenderAndCutsTheContent) {
    EXPECT_EQ(SocialItemMail::NameOf("A life from Chef Ana"), "Chef Ana");
    EXPECT_EQ(SocialItemMail::NameOf("A life for you"), "");
    EXPECT_EQ(SocialItemMail::ShortContent("short"), "short");
    EXPECT_EQ(SocialItemMail::ShortContent("A life from Chef Ana, with all my love"), "A life from Chef Ana, with");
    EXPECT_EQ(SocialItemMail::ShortContent("Ein Leben für dich von Jörg, Küche 7"), "Ein Leben für dich von Jör") << "26 characters, not bytes";
}

TEST(MailGiftText, ReadsTheGiftCellsAmounts) {
    // Types 19 to 21 read as durations in seconds: 90 gives 1m30s, and 120 gives 2m with the zero
    // seconds left out. Types 14 and 15 show the bare number, and types 3 and 13 put an x before
    // it.
    struct Case {
        int type, quantity;
        const char* text;
    } cases[] = {{19, 90, "1m30s"}, {20, 120, "2m"}, {21, 45, "45s"}, {14, 2, "2"}, {15, 30, "30"}, {3, 3, "x3"}, {13, 1, "x1"}};
    for (const Case& c : cases) EXPECT_EQ(MailGift::QuantityText(c.type, c.quantity), c.text) << c.type << "/" << c.quantity;
}

TEST(MailGiftText, ReadsBothGiftFormsAndRefusesBrokenOnes) {
    // A mail of type 1 holds a plain array of items, while the type 3 mail below wraps its array
    // in an object under "reward".
    EmailData normal{.id = 1, .email_type = 1, .gift = R"([{"type":13,"quantity":1}])"};
    EXPECT_TRUE(MailGift::IsHeartGift(MailGift::ParseRewards(normal)));
    EmailData forceSet{.id = 2, .email_type = 3, .gift = R"({"reward":[{"type":15,"quantity":5}],"res":[]})"};
    const auto items = MailGift::ParseRewards(forceSet);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->at(0).quantity, 5);
    // Empty text, text that is not JSON, an object where an array belongs and an item whose type
    // is a string all yield no value, rather than an empty list.
    for (const char* broken : {"", "not json", R"({"type":13})", R"([{"type":"13"}])"}) {
        EmailData mail{.id = 3, .email_type = 1, .gift = broken};
        EXPECT_FALSE(MailGift::ParseRewards(mail).has_value()) << broken;
    }
    // Who gets a row and who counts.
    EXPECT_FALSE(MailGift::HasRow(EmailData{.sent_by = "Social", .email_type = 1, .gift = "[]"}));
    EXPECT_FALSE(MailGift::Counts(EmailData{.sent_by = "Social", .email_type = 1}));
    // Having a row and being counted are separate: type 4 counts but gets no row, while the
    // friend's mail above gets neither.
    EXPECT_FALSE(MailGift::HasRow(EmailData{.email_type = 4}));
    EXPECT_TRUE(MailGift::Counts(EmailData{.email_type = 4}));
    EXPECT_FALSE(MailGift::HasRow(EmailData{.email_type = 1}));
}

// A mail's time left reads in hours and minutes up to two days and in days and hours beyond.
TEST(MailExpiry, DaysPastTwoDays) {
    struct Case { engine::TimeSpan left; const char* shown; };
    // One day and 23 hours read as 24 + 23 = 47 hours, and exactly two days already switch to the
    // day form. There the minutes are dropped, not rounded: 29 days, 23 hours and 57 minutes stay
    // at 29d 23h.
    const Case cases[] = {
        {engine::TimeSpan(0, 5, 7, 0), "5h 7m"},
        {engine::TimeSpan(1, 23, 59, 0), "47h 59m"},
        {engine::TimeSpan(2, 0, 0, 0), "2d 0h"},
        {engine::TimeSpan(29, 23, 57, 0), "29d 23h"},
    };
    for (const Case& c : cases) EXPECT_EQ(EmailItem::ExpiryText(c.left), c.shown);
}

}  // namespace
