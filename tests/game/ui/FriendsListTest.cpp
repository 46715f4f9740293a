// The friends popup and friend rows: world names and level texts, the player's ranking row, the
// inbox badge, choosing friends to ask, friend pictures with their fall-backs and shared cache, and
// the dotted line's layout.
#include <gtest/gtest.h>

#include <httplib.h>

#include <map>
#include <thread>

#include "core/events/EventDispatcher.h"
#include "core/events/EventPayloads.h"
#include "core/rows/InfoFriends.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/store/DataLoginUtils.h"
#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "engine/render/Picture.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SocialNetwork.h"
#include "social/SocialResouces.h"
#include "social/TextDot.h"
#include "social/friends/MyFriends.h"
#include "support/PopupCanvasFixture.h"

namespace {

// The chosen friends and the picture cache are statics, so they are cleared for each test. A
// friend left checked by one test would otherwise be counted in the next.
class FriendsList : public testsupport::PopupCanvasFixture {
protected:
    void SetUp() override {
        PopupCanvasFixture::SetUp();
        FriendAvatar::Cache().clear();
        GameSetting::LstIDFriends.clear();
        GameSetting::LstNameFriends.clear();
        GameSetting::LstInfoAsk.reset();
        GameSetting::LstInfoSend.reset();
    }
    void TearDown() override {
        FriendAvatar::Cache().clear();
        PopupCanvasFixture::TearDown();
    }
    // Gives null if the popup doesn't open or lacks the component. The frame in between lets the
    // popup do its first showing, which fills the list.
    MyFriends* Open() {
        engine::GameObject* go = PopupRegistry::OpenTemplate("MyFriends", *ui);
        Frame();
        return go ? go->GetComponent<MyFriends>() : nullptr;
    }
    static std::string TextOf(engine::GameObject* row, const char* path) {
        engine::Transform* t = row->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Looks at the child's own switch and not at its parents'. A child that doesn't exist counts
    // as not shown.
    static bool Shown(engine::GameObject* row, const char* path) {
        engine::Transform* t = row->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
};

TEST(FriendLevels, WorldNamesAndLevelTextsFollowTheWorldBounds) {
    struct Case {
        int level, second;
        const char *world, *text;
    };
    // Each pair of rows holds the first and last level of a world. Levels count on across worlds,
    // so the bounds are taken off again: 71 - 70 gives 1, 160 - 70 gives 90, and 250 - 160 gives
    // 90. The second number is passed through unchanged.
    const Case cases[] = {
        {1, 1, "Island Resort", "1-1"},    {70, 1, "Island Resort", "70-1"},  {71, 1, "Beach Resort", "1-1"},
        {160, 2, "Beach Resort", "90-2"},  {161, 1, "Romantic Euro", "1-1"}, {250, 3, "Romantic Euro", "90-3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FriendWorldName(c.level), c.world) << c.level;
        EXPECT_EQ(FriendLevelText(c.level, c.second), c.text) << c.level;
    }
}

TEST_F(FriendsList, ThePlayerRanksFirstAtLeastLevelOneAndTheTopChefCarriesNoRank) {
    DataLoginUtils::SetSyncFullName("Ana");
    MyFriends* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MyFriends::Instance.get(), popup);
    // The first showing builds the ranking.
    ASSERT_EQ(popup->lstFriends.size(), 2u);
    engine::GameObject* me = popup->lstFriends[0]->gameObject();
    engine::GameObject* top = popup->lstFriends[1]->gameObject();
    EXPECT_EQ(TextOf(me, "Name"), "Ana");
    EXPECT_EQ(TextOf(me, "World"), "Island Resort");
    EXPECT_EQ(TextOf(me, "Level"), "1-1") << "a fresh player reads level 1";
    EXPECT_TRUE(Shown(me, "Rank")) << "rank 1 is a picture";
    EXPECT_FALSE(Shown(me, "RankLabel"));
    EXPECT_FALSE(Shown(me, "Check"));
    EXPECT_EQ(TextOf(top, "Name"), "Top Chef");
    EXPECT_EQ(TextOf(top, "Level"), "90-3");
    EXPECT_FALSE(Shown(top, "Rank"));
    EXPECT_FALSE(Shown(top, "RankLabel"));
    // The Top Chef has a row but no entry here, so it can't push the player down from rank 1.
    EXPECT_EQ(popup->lstLevels, std::vector<int>{1}) << "only the player is sorted";

    // After a second of real time the loading text goes and the Send tab is the one shown.
    RunFor(1.2);
    EXPECT_FALSE(popup->objLoading->activeSelf());
    EXPECT_TRUE(popup->objPanelSend->activeSelf());
    EXPECT_TRUE(popup->objListSendAsk->activeSelf());
    EXPECT_FALSE(popup->objPanelInbox->activeSelf());
    EXPECT_FLOAT_EQ(popup->txtTabs[0]->color().b, 0.f) << "the chosen tab's orange";
    // Has to switch off all five panels, the two that were just shown included.
    popup->ShowWave();
    for (auto* panel : {popup->objPanelSend.get(), popup->objPanelInbox.get(), popup->objPanelAsk.get(),
                        popup->objListSendAsk.get(), popup->objListInbox.get()})
        EXPECT_FALSE(panel->activeSelf()) << panel->name();
}

// Before the player chooses a name their own row reads the name the other screens give them.
TEST_F(FriendsList, ThePlayersOwnRowReadsTheDefaultNameUntilOneIsChosen) {
    // With an empty name the row is built from the user id, here Chef4321.
    DataLoginUtils::SetSyncUserId(4321);
    DataLoginUtils::SetSyncFullName("");
    MyFriends* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->lstFriends.empty());
    EXPECT_EQ(TextOf(popup->lstFriends[0]->gameObject(), "Name"), "Chef4321");
}

TEST_F(FriendsList, TheInboxBadgeCountsAsksAndGiftsAndOnlyEverSwitchesTheMapNoticeOff) {
    MyFriends* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Collects each event's value, so the test sees how often the notice was sent as well as what
    // it said.
    std::vector<bool> notices;
    engine::GameObject* owner = Object("NoticeListener");
    EventDispatcher::Instance().AddListener<EventName::ChangeActiveImgNoticeLoggined>(
        EventHandlerFor<EventName::ChangeActiveImgNoticeLoggined>::Of(owner, "notice", [&](bool on) { notices.push_back(on); }));
    // 2 asks and 1 gift add up to 3 on the badge. The map's notice gets no event for that.
    popup->SetNotiInbox(2, 1);
    EXPECT_TRUE(popup->objNoti->activeSelf());
    EXPECT_EQ(popup->txtNoti->text(), "3");
    EXPECT_TRUE(notices.empty());
    // With nothing waiting the badge goes, and exactly one event with false is sent.
    popup->SetNotiInbox(0, 0);
    EXPECT_FALSE(popup->objNoti->activeSelf());
    EXPECT_EQ(notices, std::vector<bool>{false});
}

TEST_F(FriendsList, CheckingAFriendTwiceKeepsOneEntryAndUncheckingRemovesIt) {
    FriendsInfo* a = Make<FriendsInfo>("A");
    FriendsInfo* b = Make<FriendsInfo>("B");
    a->ShowInfo("Bo", "f1");
    b->ShowInfo("Cy", "f2");
    a->OnCheck(true);
    b->OnCheck(true);
    // Checked again after the other friend, so a second entry for f1 would show up at the end of
    // both lists.
    a->OnCheck(true);
    EXPECT_EQ(GameSetting::LstIDFriends, (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(GameSetting::LstNameFriends, (std::vector<std::string>{"Bo", "Cy"}));
    a->OnCheck(false);
    // Unchecking someone who is no longer listed must not take out the entry that is left, f2.
    a->OnCheck(false);
    EXPECT_EQ(GameSetting::LstIDFriends, std::vector<std::string>{"f2"});
    EXPECT_EQ(GameSetting::LstNameFriends, std::vector<std::string>{"Cy"}) << "the name leaves with its id";
}

// Friend pictures served by a local web server, named by the game server's friend list; the
// social network's picture host is set to the same server, so a request built from it is counted.
class FriendPictures : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FriendAvatar::Cache().clear();
        res = Make<SocialResouces>("SocialResouces");
        // The first part of the path is the friend's id, and it picks the kind of answer: an
        // error, a picture 10 wide, or one 12 wide. Each request is counted, which is how the
        // tests tell a fetch from a shared picture.
        web.Get(R"(/(\w+)/picture)", [this](const httplib::Request& req, httplib::Response& r) {
            ++hits;
            const std::string id = req.matches[1];
            if (id == "broken") {
                r.status = 404;
                return;
            }
            // 10 and 12 lie on either side of what is accepted: the narrower picture arrives
            // without an error but is treated as blank.
            r.set_content(Png(id == "narrow" ? 10 : 12), "image/png");
        });
        // Takes a free port, so parallel runs don't collide. The port is known before the thread
        // starts, and the addresses below are built from it.
        port = web.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { web.listen_after_bind(); });
        // A stop before the listen loop starts would leave the loop running and the join waiting.
        while (!web.is_running()) std::this_thread::yield();
        const std::string host = "http://127.0.0.1:" + std::to_string(port);
        // The file has to be written before the configuration is started and fetched, since the
        // picture host is read from it.
        ASSERT_TRUE(engine::Files::WriteTextAtomic(engine::RemoteConfig::FilePath(),
                                             std::string("{\"") + FacebookManager::PictureHostSetting + "\": \"" + host + "\"}"));
        engine::RemoteConfig::Initialize();
        bool fetched = false;
        engine::RemoteConfig::FetchAndActivate([&](bool ok) { fetched = ok; });
        // The fetch answers through a callback, so the friends are set only once the host setting
        // is in force.
        ASSERT_TRUE(RunUntil([&] { return fetched; }, 3));
        std::map<std::string, InfoFriends> friends;
        // The ids the server's answer knows. An id outside this list, such as stranger, has no
        // address.
        for (const char* id : {"77", "broken", "narrow", "kim", "lee"}) {
            InfoFriends f;
            f.username = id;
            f.avatar_url = host + "/" + id + "/picture";
            friends.emplace(id, f);
        }
        GameSetting::_lstInfoFriends = friends;
        GameSetting::infoHeightscore.reset();
    }
    // The server is stopped before the join, which would otherwise wait for good. The thread uses
    // this fixture, so it has to end before the members are destroyed.
    void TearDown() override {
        web.stop();
        serving.join();
        FriendAvatar::Cache().clear();
        GameSetting::_lstInfoFriends.reset();
        EngineTest::TearDown();
    }
    // Makes a plain picture of the given width and a height of 12, with 4 bytes to a pixel, and
    // returns the bytes of its PNG file. The width is part of the file's name, so the two sizes
    // don't overwrite each other.
    std::string Png(int width) {
        const engine::PicturePtr p = engine::Pictures::FromRgba(width, 12, std::vector<uint8_t>(width * 12 * 4, 90));
        std::string error, bytes;
        const std::string path = dataDir + "/p" + std::to_string(width) + ".png";
        EXPECT_TRUE(engine::Pictures::SavePng(*p, path, error)) << error;
        EXPECT_TRUE(engine::Files::ReadText(path, bytes));
        return bytes;
    }
    // Starts with a sprite of its own, so a test can tell an image left alone, still mine, from
    // one set to the placeholder.
    engine::Image* Img(const std::string& name, const std::string& sprite = "mine") {
        engine::Image* img = Make<engine::Image>(name);
        img->SetSprite(sprite);
        return img;
    }
    // Runs frames until the downloads end.
    void Settle() {
        for (int i = 0; i < 2000 && res->downloadsRunning() > 0; ++i) {
            Frame();
            engine::Http::WaitForDelivery(0.01);
        }
        Frame();
    }
    SocialResouces* res = nullptr;
    httplib::Server web;
    std::thread serving;
    int port = 0;
    int hits = 0;
};

TEST_F(FriendPictures, AddressIsTheOneTheServersAnswerNamesAndNoOther) {
    EXPECT_EQ(FriendAvatar::PictureAddress("77"), "http://127.0.0.1:" + std::to_string(port) + "/77/picture");
    EXPECT_EQ(FriendAvatar::PictureAddress(""), "");
    // An unknown friend gives an empty address, the same as an empty id, although a picture host
    // is configured.
    EXPECT_EQ(FriendAvatar::PictureAddress("stranger"), "") << "no address is built from the social network's host";
}

// A friend the answer gives no picture keeps the default and asks no host at all.
TEST_F(FriendPictures, AFriendWithoutAPictureInTheAnswerKeepsTheDefaultAndAsksNoHost) {
    engine::Image* row = Img("Stranger");
    FriendAvatar::Show(row, "stranger", false, true);
    Settle();
    EXPECT_EQ(row->sprite(), "avt");
    EXPECT_FALSE(row->picture());
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(res->downloadsRunning(), 0);
}

TEST_F(FriendPictures, AMissingIdKeepsThePlaceholderOrTheRowsOwnPicture) {
    engine::Image* plain = Img("Plain");
    engine::Image* own = Img("Own");
    // The two calls differ only in the third argument. With false the placeholder avt is set, and
    // with true the row keeps the picture it had.
    FriendAvatar::Show(plain, "", false, true);
    FriendAvatar::Show(own, "", true, true);
    Settle();
    EXPECT_EQ(plain->sprite(), "avt");
    EXPECT_EQ(own->sprite(), "mine");
    EXPECT_EQ(hits, 0);
}

TEST_F(FriendPictures, AFailedOrBlankPictureShowsTheDefaultAndIsNotKeptSoTheNextRowTriesAgain) {
    // Two ways to fail with the same result: broken gets an error from the server, narrow gets a
    // picture that is too small.
    for (const char* id : {"broken", "narrow"}) {
        engine::Image* first = Img(std::string("First") + id);
        FriendAvatar::Show(first, id, false, true);
        EXPECT_EQ(first->sprite(), "avt") << id << ": the placeholder while it loads";
        Settle();
        // The sprite changes from avt to avata_default, so the end of a failed download can be
        // told from one still running.
        EXPECT_EQ(first->sprite(), "avata_default") << id;
        EXPECT_FALSE(first->picture()) << id;
        EXPECT_FALSE(FriendAvatar::Cache().count(id)) << id;
    }
    // Read after both failures, so the one extra hit can only come from the new row.
    const int before = hits;
    FriendAvatar::Show(Img("Again"), "broken", false, true);
    Settle();
    EXPECT_EQ(hits, before + 1) << "a failed picture is fetched again";
}

TEST_F(FriendPictures, AGoodPictureIsSharedByIdOnlyWhenTheRowStoresIt) {
    engine::Image* score = Img("Score");
    // The last argument decides about sharing. Here it is false, so the row gets its picture but
    // the cache stays without it.
    FriendAvatar::Show(score, "kim", true, false);
    Settle();
    ASSERT_TRUE(score->picture());
    EXPECT_FALSE(FriendAvatar::Cache().count("kim")) << "a high-score row does not share its picture";

    engine::Image* row = Img("Row");
    FriendAvatar::Show(row, "lee", false, true);
    Settle();
    ASSERT_TRUE(row->picture());
    ASSERT_TRUE(FriendAvatar::Cache().count("lee"));
    const int before = hits;
    engine::Image* next = Img("Next");
    FriendAvatar::Show(next, "lee", false, true);
    // Checked before any frame has run, so the picture can't come from a new download. It is the
    // same object as the first row's and not a copy.
    EXPECT_EQ(next->picture(), row->picture()) << "shown at once from the shared pictures";
    Settle();
    EXPECT_EQ(hits, before);
}

class DottedLine : public testsupport::EngineTest {};

TEST_F(DottedLine, TheDotsFillTheSpaceBetweenTheTextsAndALongBeginTextIsHeldToItsLimit) {
    engine::GameObject* root = Object("Line", nullptr, true);
    // Makes one of the line's labels under the name TextDot's layout goes by, at a given distance
    // from the left.
    auto label = [&](const char* name, const std::string& text, float x) {
        engine::GameObject* go = Object(name, root, true);
        auto* t = go->AddComponent<engine::Text>();
        t->SetText(text);
        go->transform()->SetLocalPosition({x, 0, 0});
        return t;
    };
    engine::Text* begin = label("Begin", "Coins", 0);
    // The position of the end text sets the total width, here 400.
    engine::Text* end = label("End", "12", 400);
    label("Dot", "..........", 0);
    TextDot* line = root->AddComponent<TextDot>();
    // The widths depend on the font, so they are measured and not written down as numbers.
    const float a = TextDot::PreferredWidth(*begin), e = TextDot::PreferredWidth(*end);
    ASSERT_GT(a, 0.f) << "the label's text has a width";
    // The first text has to be below the limit, or the plain case would already test the held
    // width.
    ASSERT_LT(a, line->MaxBeginTextWidth);
    line->UpdateUI();
    auto* dot = root->transform()->Find("Dot")->gameObject()->rectTransform();
    EXPECT_FLOAT_EQ(line->WIDTH_TOTAL, 400.f);
    EXPECT_FLOAT_EQ(begin->gameObject()->rectTransform()->sizeDelta().x, a);
    // The dots get what the two texts leave: with widths of 60 and 20, for example, 400 - 60 - 20
    // gives 320.
    EXPECT_FLOAT_EQ(dot->sizeDelta().x, 400.f - a - e);
    EXPECT_FLOAT_EQ(dot->anchoredPosition().x, a);

    begin->SetText("A very long name of a reward that runs on");
    // Makes sure the text really is too long, as otherwise the limit would not come into play.
    ASSERT_GT(TextDot::PreferredWidth(*begin), line->MaxBeginTextWidth);
    line->UpdateUI();
    EXPECT_FLOAT_EQ(begin->gameObject()->rectTransform()->sizeDelta().x, line->MaxBeginTextWidth);
    // The dots start at the limit and not at the text's full width, so the begin text can't push
    // them into the end text.
    EXPECT_FLOAT_EQ(dot->anchoredPosition().x, line->MaxBeginTextWidth);
    EXPECT_FLOAT_EQ(dot->sizeDelta().x, 400.f - line->MaxBeginTextWidth - e);
}

}  // namespace
