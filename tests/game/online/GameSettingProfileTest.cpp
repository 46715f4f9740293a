// Sending the player's profile, push ids, local notifications, app events, price labels and the
// QA unlock of the shared game state.
#include <gtest/gtest.h>

#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "engine/platform/Prefs.h"
#include "engine/services/LocalNotifications.h"
#include "engine/ui/Text.h"
#include "online/SocialNetwork.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"

namespace {

// Drives the static GameSetting calls against a fake server and checks what they post, store,
// schedule or show. SetUp makes a DataManager and signs the player in as id 42, which is also the
// key of the player's own entry in GameSetting::DicProfile. The profile tests fill that map, send,
// run a frame so that the reply is handled, and then read the posted new_profile field or the map
// itself. The other tests set static fields or call static savers first, then make the call that
// reads them. DicProfile is static and would leak from one test into the next, so it is reset on
// both sides of each test.
class GameSettingProfileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        DataLoginUtils::SetSyncUserId(42);
        DataLoginUtils::SetSyncFullName("Chef Ana");
        GameSetting::DicProfile.reset();
    }
    void TearDown() override {
        GameSetting::DicProfile.reset();
        EngineTest::TearDown();
    }
    static ChangeProfileParam Profile(int avatar, const std::string& url, const std::string& name, int frame) {
        ChangeProfileParam p;
        p.avatar_id = avatar;
        p.avatar_url = url;
        p.fullname = name;
        p.avatar_frame = frame;
        return p;
    }
    // Falls back to a marker text when no such post was made, so a comparison fails with a
    // readable message instead of dereferencing null.
    std::string SentProfile() const {
        const APIPost* post = server.Last("user_change_profile");
        return post ? testsupport::FakeGameServer::Field(*post, "new_profile") : "<nothing sent>";
    }

    testsupport::FakeGameServer server;
    DataManager* data = nullptr;
};

// SetUp leaves DicProfile disengaged, which is not the same as an empty map: SendNewProfile then
// posts nothing and the avatar id stays 7 instead of being reset to 1.
TEST_F(GameSettingProfileTest, NewProfileWithoutAProfileListSendsNothing) {
    data->m_DataSocial().SetavatarId(7);
    GameSetting::SendNewProfile();
    Frame();
    EXPECT_TRUE(server.posts.empty());
    EXPECT_EQ(data->m_DataSocial().avatarId(), 7);
}

// The avatar address and frame come from the player's own entry, or are none and 1 without one.
struct NewProfileCase {
    // Whether DicProfile has an entry under 42. The entry of player 7 is there in both cases.
    bool playerListed;
    // Compared as exact text, so member order and spacing count as well as the values.
    const char* expected;
};
class NewProfileContents : public GameSettingProfileTest, public ::testing::WithParamInterface<NewProfileCase> {};

TEST_P(NewProfileContents, ResetsTheAvatarAndKeepsNameAndFrame) {
    // Engages the optional with an empty map. Entry 7 belongs to another player, and none of its
    // values (avatar 9, name Other, frame 4) may turn up in the post.
    GameSetting::DicProfile.emplace();
    (*GameSetting::DicProfile)[7] = Profile(9, "https://pics.example/other.jpg", "Other", 4);
    // Of this entry only the address and frame 3 reach the post. Avatar 12 is replaced by 1, and
    // the name Old by Chef Ana, the full name stored in DataLoginUtils.
    if (GetParam().playerListed) (*GameSetting::DicProfile)[42] = Profile(12, "https://pics.example/ana.jpg", "Old", 3);
    data->m_DataSocial().SetavatarId(12);

    GameSetting::SendNewProfile();
    Frame();

    // Has to be fatal: the pointer from Last is dereferenced below without a null check.
    ASSERT_EQ(server.Count("user_change_profile"), 1);
    EXPECT_EQ(SentProfile(), GetParam().expected);
    const APIPost& post = *server.Last("user_change_profile");
    EXPECT_EQ(testsupport::FakeGameServer::Field(post, "user_id"), "42");
    // The reset reaches the local social data too: 12 before the send, 1 after it.
    EXPECT_EQ(data->m_DataSocial().avatarId(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerEntry, NewProfileContents,
    ::testing::Values(
        NewProfileCase{false, R"({"avatar_id":1,"avatar_url":"","fullname":"Chef Ana","avatar_frame":1})"},
        NewProfileCase{true,
                       R"({"avatar_id":1,"avatar_url":"https://pics.example/ana.jpg","fullname":"Chef Ana","avatar_frame":3})"}));

// An accepted send replaces the whole map by one entry under the player's id: 7 and 8 go, and 42
// changes from avatar 2 and frame 1 to the 14 and 6 that were sent.
TEST_F(GameSettingProfileTest, SuccessLeavesOnlyThePlayersProfile) {
    GameSetting::DicProfile.emplace();
    (*GameSetting::DicProfile)[7] = Profile(9, "", "Other", 4);
    (*GameSetting::DicProfile)[8] = Profile(2, "", "Third", 1);
    (*GameSetting::DicProfile)[42] = Profile(2, "", "Old", 1);

    const ChangeProfileParam sent = Profile(14, "", "Chef Ana", 6);
    GameSetting::SendProfile(sent);
    EXPECT_EQ(GameSetting::DicProfile->size(), 3u);  // nothing changes before the reply
    Frame();

    ASSERT_EQ(GameSetting::DicProfile->size(), 1u);
    const ChangeProfileParam& kept = GameSetting::DicProfile->at(42);
    EXPECT_EQ(kept.avatar_id, 14);
    EXPECT_EQ(kept.avatar_frame, 6);
}

// Covers both ways a send can fail, a reply that refuses and no reply at all. In either case the
// two entries stay and the player's avatar is still 2.
TEST_F(GameSettingProfileTest, RefusedOrLostSendChangesNothing) {
    GameSetting::DicProfile.emplace();
    (*GameSetting::DicProfile)[7] = Profile(9, "", "Other", 4);
    (*GameSetting::DicProfile)[42] = Profile(2, "", "Old", 1);

    // The reply arrives intact here; it is the status "1" in its body that makes it a refusal.
    server.Reply("user_change_profile", R"({"status":"1","message":"busy"})");
    GameSetting::SendProfile(Profile(14, "", "Chef Ana", 6));
    Frame();
    EXPECT_EQ(GameSetting::DicProfile->size(), 2u);

    server.Unreachable("user_change_profile");
    GameSetting::SendProfile(Profile(14, "", "Chef Ana", 6));
    Frame();
    EXPECT_EQ(GameSetting::DicProfile->size(), 2u);
    EXPECT_EQ(GameSetting::DicProfile->at(42).avatar_id, 2);
    EXPECT_TRUE(Logged("fail", engine::LogLevel::Info));
}

TEST_F(GameSettingProfileTest, JsonFormKeepsItsMemberOrderAndRefusesBrokenText) {
    // The order is the one the members are written in, not the sorted one, which would put
    // avatar_frame first. The quote in the address is escaped, while the ë stays as plain UTF-8.
    EXPECT_EQ(GameSetting::ConvertNewProfileTojson(Profile(3, "u\"rl", "Zoë", 2)),
              R"({"avatar_id":3,"avatar_url":"u\"rl","fullname":"Zoë","avatar_frame":2})");

    // The byte 0xff never occurs in valid UTF-8, so this name cannot be written as JSON. An empty
    // string is the sign of that failure, and SendProfile answers it by posting nothing.
    const ChangeProfileParam broken = Profile(3, "", std::string("bad \xff name"), 2);
    EXPECT_EQ(GameSetting::ConvertNewProfileTojson(broken), "");
    EXPECT_TRUE(Logged("ConvertNewProfileTojson"));
    GameSetting::SendProfile(broken);
    Frame();
    EXPECT_EQ(server.Count("user_change_profile"), 0);
}

TEST_F(GameSettingProfileTest, PriceLabelsFallBackWhenAKeyHasNoEntry) {
    // The label text and the number live in separate maps. Both hold pack_1 only, so pack_2 takes
    // the path without an entry: 0 as number, an empty text, or the fallback the caller passes in.
    GameSetting::localPriceDictionary = {{"pack_1", "$1.99"}};
    GameSetting::_priceDictionary = {{"pack_1", 1.99f}};
    EXPECT_EQ(GameSetting::getIAPPriceInt("pack_2"), 0.f);
    EXPECT_FLOAT_EQ(GameSetting::getIAPPriceInt("pack_1"), 1.99f);
    EXPECT_EQ(GameSetting::getIAPPriceText("pack_2"), "");

    auto* label = Object("Price", nullptr, true)->AddComponent<engine::Text>();
    GameSetting::setIAPPriceText(label, "pack_2", "BUY");
    EXPECT_EQ(label->text(), "BUY");
    GameSetting::setIAPPriceText(label, "pack_1", "BUY");
    EXPECT_EQ(label->text(), "$1.99");
    // Nothing to compare here: a null label has to be tolerated, and the test passes by getting
    // past the call.
    GameSetting::setIAPPriceText(nullptr, "pack_1", "BUY");
}

TEST_F(GameSettingProfileTest, AppEventsWaitForTheSocialNetwork) {
    // An event logged before the network is initialized is dropped, not queued. After the second,
    // identical call the list holds one event, where a queue would have given two.
    GameSetting::OnLogEvent("open_setting", 3);
    EXPECT_TRUE(SocialNetwork::appEvents().empty());
    SocialNetwork::isInitialized = true;
    GameSetting::OnLogEvent("open_setting", 3);
    ASSERT_EQ(SocialNetwork::appEvents().size(), 1u);
    // The event name doubles as the parameter key, and the number 3 arrives as text.
    EXPECT_EQ(SocialNetwork::appEvents()[0].parameters.at("open_setting"), "3");
}

TEST_F(GameSettingProfileTest, PushIdsAndLocalNotifications) {
    EXPECT_EQ(GameSetting::GetOneSignalUserID(), "");
    GameSetting::SaveOneSignalUserID("push-user");
    GameSetting::SaveOneSignalUserToken("push-token");
    EXPECT_EQ(GameSetting::GetOneSignalUserID(), "push-user");
    // The token is saved through GameSetting but read back through DataLoginUtils, which shows
    // where it is kept.
    EXPECT_EQ(DataLoginUtils::GetOneSignalToken(), "push-token");

    GameSetting::showLocalNotification("Your hearts are full", 1800.f, 2);
    ASSERT_EQ(engine::LocalNotifications::Scheduled().size(), 1u);
    const engine::LocalNotification& n = engine::LocalNotifications::Scheduled()[0];
    // The caller passes no id, so only its range can be checked: from 0 to one below the largest
    // 32-bit signed integer.
    EXPECT_GE(n.id, 0);
    EXPECT_LE(n.id, 2147483646);
    EXPECT_EQ(n.delaySeconds, 1800.f);
    EXPECT_EQ(n.title, "Grillmoor");
    EXPECT_EQ(n.text, "Your hearts are full");
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_EQ(n.smallIconColor.g, 0.5f);
}

TEST_F(GameSettingProfileTest, QaUnlockNeedsUnlockAll) {
    GameSetting::lvUnlockBoost_1 = 5;
    GameSetting::lvUnlockBoost_2 = 0;
    // With this flag off, even level 40 must leave the preferences and the tutorials untouched.
    GameSetting::isUnlockAll = false;
    GameSetting::UsingTestButton(40);
    for (const char* key : {"IsFinish1", "IsFinish2", "IsFinish3", "BossterNofire", "BossterTimer", "Congratulation"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_FALSE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE));

#if GRILLMOOR_QA_TOOLS
    GameSetting::isUnlockAll = true;
    // A value already stored must survive the unlock. BossterTimer keeps its 1, while
    // BossterNofire, which has no entry yet, is filled with 3.
    engine::Prefs::SetInt("BossterTimer", 1);
    GameSetting::UsingTestButton(42);
    EXPECT_EQ(engine::Prefs::GetString("IsFinish3"), "Ok");
    EXPECT_EQ(engine::Prefs::GetInt("BossterNofire"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("BossterTimer"), 1);  // already there
    EXPECT_EQ(engine::Prefs::GetInt("Congratulation"), 1);
    EXPECT_TRUE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE));
#endif
}

TEST_F(GameSettingProfileTest, QaUnlockBelowLevelFourLeavesTheTutorials) {
#if GRILLMOOR_QA_TOOLS
    GameSetting::isUnlockAll = true;
    GameSetting::lvUnlockBoost_1 = 2;
    // Level 3 is above the 2 set for lvUnlockBoost_1 and BossterNofire gets its 3, but it is below
    // four, so neither IsFinish1 nor the upgrade tutorial is marked.
    GameSetting::UsingTestButton(3);
    EXPECT_EQ(engine::Prefs::GetInt("BossterNofire"), 3);
    EXPECT_FALSE(engine::Prefs::HasKey("IsFinish1"));
    EXPECT_FALSE(GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_UPGRADE));
#else
    // Reports the test as skipped, where an empty body would count as passed.
    GTEST_SKIP() << "the QA unlock exists only with the QA tools";
#endif
}

}  // namespace
