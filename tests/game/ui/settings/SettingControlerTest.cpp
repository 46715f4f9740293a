// The settings popup from its shipped template: switches, the profile card and the exits.
#include <gtest/gtest.h>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PushNotifications.h"
#include "engine/services/SupportChat.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "online/AIHelpServiceManager.h"
#include "online/OnesignalManager.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "support/InternetSwitch.h"
#include "ui/settings/SettingControler.h"

namespace {

// Each test gets a scene holding a canvas with its UIController, a DataManager, a fake game server
// and a switch for the connection. Tests open the popup through Open(), so the template and its
// bindings are exercised along with the behaviour.
class SettingPopup : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before the first Open(), because the popup is built from the template in the
        // source assets.
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        internet.Place(*driver);
        data = Make<DataManager>("DataManager");
        GameSetting::IDWorldMap = 1;
        // Level 10 against an edit limit of 5 leaves the profile button unlocked by default; the
        // unlock test lowers the level itself.
        GameSetting::LEVEL_UNLOCK_EDIT = 5;
        GameData::OnSetLevelUnlock(1, 10);
        engine::GameObject* canvas = Object("Canvas", nullptr, /*rect*/ true);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<UIController>();
        // Both are static, so a value left by an earlier test in the same process would otherwise
        // change how the next popup opens.
        SettingControler::loadAvatar = false;
        GameSetting::DicProfile.reset();
    }
    void TearDown() override {
        GameSetting::DicProfile.reset();
        EngineTest::TearDown();
    }

    // Opens one more settings popup through the scene's controller and returns it.
    SettingControler* Open() {
        // Popups already in the scene are remembered so the new one can be told apart from them.
        // The login-kind test relies on this, as it opens four in a row and closes none.
        std::vector<engine::Handle<SettingControler>> before;
        for (SettingControler* popup : engine::FindObjectsOfType<SettingControler>(true)) before.emplace_back(popup);
        UIController::Instance()->InitSetting();
        Frame();
        for (SettingControler* popup : engine::FindObjectsOfType<SettingControler>()) {
            bool known = false;
            for (const auto& old : before) known = known || old.get() == popup;
            if (known) continue;
            // An EXPECT, since gtest's fatal ASSERT macros cannot be used in a function that
            // returns a value. For the same reason a missing popup is reported by ADD_FAILURE with
            // a null result, which callers must check before going on.
            EXPECT_FALSE(popup->bindingFailed());
            return popup;
        }
        ADD_FAILURE() << "no settings popup opened";
        return nullptr;
    }
    // An unbound handle gives false instead of being dereferenced, so the caller's ASSERT_TRUE
    // fails cleanly.
    bool Tap(const engine::Handle<engine::Image>& view) { return view && driver->Tap(view->gameObject()); }
    bool Tap(const char* path) { return driver->Tap(path); }
    // Removes what the popup opened above itself, so later taps reach the popup again.
    void CloseOtherPopups(SettingControler* popup) {
        engine::GameObject* canvas = popup->gameObject()->parent();
        // Runs from the last child to the first because destroying a child shortens the list: with
        // the popup at 0 and two others at 1 and 2, going upwards would remove 1 and then miss the
        // one that slid into its place. Comparing before decrementing also ends the loop at 0
        // without wrapping the unsigned index.
        for (size_t i = canvas->children().size(); i-- > 0;)
            if (canvas->children()[i].get() != popup->gameObject()) engine::DestroyImmediate(canvas->children()[i].get());
    }
    // The placeholder text makes an unbound image show up as a readable mismatch in the failure
    // message.
    static std::string SpriteOf(const engine::Handle<engine::Image>& image) { return image ? image->sprite() : "<none>"; }

    testsupport::FakeGameServer server;
    testsupport::InternetSwitch internet;
    DataManager* data = nullptr;
};

TEST_F(SettingPopup, OpensFromItsTemplateAsTheSettingsPopup) {
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SettingControler::Instance(), popup);
    EXPECT_EQ(popup->GetNamePopup(), NamePopups::Setting);
    EXPECT_EQ(popup->GetPriority(), 3);
    EXPECT_EQ(popup->cacheAvar.size(), 23u);
    EXPECT_EQ(popup->Poicy_link, GameConstan::URL_POLICY);
    EXPECT_EQ(popup->txtUserId->text(), "UserID: 0");
    EXPECT_FALSE(Logged("Template"));
}

TEST_F(SettingPopup, NotificationSwitchStartsOnAndFlipsWithTheStoreAndThePushTag) {
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Nothing has been stored yet, so this is the state a new player sees: on.
    EXPECT_EQ(SpriteOf(popup->imgSettingNotifi), popup->sprBtnOn);
    EXPECT_EQ(SpriteOf(popup->imgNotifi), popup->sprNotiOn);

    ASSERT_TRUE(Tap(popup->imgSettingNotifi));
    // The fallback 7 is a value the switch never writes, so a missing entry cannot pass for a
    // stored 0 or 1. The sound and music checks below use the same trick.
    EXPECT_EQ(engine::Prefs::GetInt("OpenNotifi", 7), 0);
    ASSERT_FALSE(engine::PushNotifications::tags().empty());
    EXPECT_EQ(engine::PushNotifications::tags().back(), (std::pair<std::string, std::string>{"User", "OFF"}));
    EXPECT_EQ(SpriteOf(popup->imgNotifi), popup->sprNotiOff);

    ASSERT_TRUE(Tap(popup->imgSettingNotifi));
    EXPECT_EQ(engine::Prefs::GetInt("OpenNotifi", 7), 1);
    EXPECT_EQ(engine::PushNotifications::tags().back(), (std::pair<std::string, std::string>{"User", "ON"}));
    EXPECT_EQ(SpriteOf(popup->imgSettingNotifi), popup->sprBtnOn);
    // Two taps, two tags: opening the popup sends none by itself.
    EXPECT_EQ(engine::PushNotifications::tags().size(), 2u);
}

TEST_F(SettingPopup, SwitchesPersistAcrossAReopen) {
    // A live sound player is needed to see the mute follow the switch at once, not just the stored
    // value.
    AudioManage* audio = Make<AudioManage>("AudioManage");
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup->imgSettingSound));
    ASSERT_TRUE(Tap(popup->imgSettingMusic));
    EXPECT_TRUE(audio->_sound->mute);
    ASSERT_TRUE(Tap("Canvas/Setting/BG/BtnClose"));
    // Closing takes a moment, so time has to run before the popup is gone from the scene.
    RunFor(0.2);
    EXPECT_EQ(engine::FindObjectOfType<SettingControler>(), nullptr);

    // The first popup no longer exists, so the off state checked below cannot come from its
    // fields; it has to be picked up again on opening.
    SettingControler* reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->isSound);
    EXPECT_FALSE(reopened->isMusic);
    EXPECT_EQ(SpriteOf(reopened->imgSettingSound), reopened->sprBtnOff);
    EXPECT_EQ(SpriteOf(reopened->btnSound), reopened->sprSoundOff);
    EXPECT_EQ(SpriteOf(reopened->btnMusic), reopened->sprMusicOff);
    EXPECT_EQ(engine::Prefs::GetInt("SoundVol", 7), 0);
    EXPECT_EQ(engine::Prefs::GetInt("MusicVol", 7), 0);

    ASSERT_TRUE(Tap(reopened->imgSettingSound));
    EXPECT_EQ(engine::Prefs::GetInt("SoundVol", 7), 1);
    EXPECT_FALSE(audio->_sound->mute);
}

// Without an AudioManage in the scene the tap must still write the setting and must not depend on
// the player.
TEST_F(SettingPopup, SwitchesPersistWithoutASoundPlayer) {
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(popup->imgSettingMusic));
    EXPECT_EQ(engine::Prefs::GetInt("MusicVol", 7), 0);
}

TEST_F(SettingPopup, RateButtonShowsOnlyWhileNoRateEntryExists) {
    struct Case {
        const char* stored;  // null: no entry
        bool shown;
    };
    // What counts is whether the entry exists, not what it says: an empty string and "later" hide
    // the button just as "OK" does. The first round deletes the key, so it is the only one that
    // shows the button.
    for (const Case c : {Case{nullptr, true}, Case{"OK", false}, Case{"", false}, Case{"later", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored) engine::Prefs::SetString("Rate", c.stored);
        else engine::Prefs::DeleteKey("Rate");
        SettingControler* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->btnRateUs->activeSelf(), c.shown);
        EXPECT_FALSE(popup->btnLike->activeSelf());
        // Closed in every round, so the next one starts from a popup that reads the entry anew.
        popup->ClosedPopup();
        Frame();
    }
}

TEST_F(SettingPopup, RatingStoresTheEntryAndOpensTheStoreOnlyOnline) {
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    internet.Set(false);
    // Both handlers are called directly, because whatever the first opens above the popup could
    // keep a tap from reaching the policy button.
    popup->RateUs();
    popup->open_policy();
    EXPECT_FALSE(engine::Prefs::HasKey("Rate"));
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_TRUE(popup->btnRateUs->activeSelf());
    CloseOtherPopups(popup);

    internet.Set(true);
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Menu/BtnRateUs"));
    EXPECT_EQ(engine::Prefs::GetString("Rate"), "OK");
    EXPECT_FALSE(popup->btnRateUs->activeSelf());
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Menu/BtnPolicy"));
    // Comparing the whole list checks the order and that each online tap opened exactly one
    // address.
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{GameConstan::URL_UPDATE, GameConstan::URL_POLICY}));
}

// The login the popup sends follows the stored login kind; a never-stored kind uses the social one.
TEST_F(SettingPopup, AsksForTheProfileByTheStoredLoginKind) {
    struct Case {
        int loginType;
        const char* command;
    };
    // Only kind 0 logs in by device id; -1 stands for a kind that was never stored.
    for (const Case c : {Case{-1, "user_login_by_cloud_username"}, Case{0, "user_login_by_device_id"},
                         Case{1, "user_login_by_cloud_username"}, Case{2, "user_login_by_cloud_username"}}) {
        SCOPED_TRACE(c.loginType);
        // The popups of earlier rounds are still in the scene, so finding a single post after this
        // also shows that they do not send their login again.
        server.posts.clear();
        DataLoginUtils::SetSyncLoginType(c.loginType);
        ASSERT_NE(Open(), nullptr);
        ASSERT_EQ(server.posts.size(), 1u);
        EXPECT_EQ(server.posts[0].command, c.command);
    }
}

TEST_F(SettingPopup, ProfileReplyFillsTheCardAndAnUnreadableOneLeavesIt) {
    DataLoginUtils::SetSyncLoginType(0);
    // The reply must be in place before Open(), since the popup asks for the profile while it
    // opens.
    server.Reply("user_login_by_device_id",
                 R"({"status":"0","data":{"avatar_id":8,"avatar_url":"","fullname":"Chef Ana","avatar_frame":2}})");
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtUserName->text(), "Chef Ana");
    // Avatar and frame ids count from 1 while the sprite lists count from 0: avatar_id 8 is
    // cacheAvar[7] and avatar_frame 2 is cacheFrame[1].
    EXPECT_EQ(SpriteOf(popup->imgFrame), popup->cacheFrame[1]);
    EXPECT_EQ(SpriteOf(popup->imgAvar), popup->cacheAvar[7]);
    EXPECT_FALSE(GameSetting::UseAvarFacebook);

    // Three replies in a row: a wrongly typed id, text that is no JSON, and a readable profile
    // whose frame has no sprite. The last one still sets the name, while the frame picture stays
    // on the one from frame 2.
    popup->ParseResultToObject(R"({"avatar_id":"x","fullname":"Nobody"})");
    popup->ParseResultToObject("not json");
    popup->ParseResultToObject(R"({"avatar_id":2,"fullname":"Ana","avatar_frame":99})");  // no such frame
    EXPECT_EQ(popup->txtUserName->text(), "Ana");
    EXPECT_EQ(SpriteOf(popup->imgFrame), popup->cacheFrame[1]);
    // The parsed profile keeps the number as received, even though no picture could be shown for
    // it.
    EXPECT_EQ(popup->selft.avatar_frame, 99);
}

TEST_F(SettingPopup, SocialLoginWithoutAReplyIsLogged) {
    // No login kind is stored in this test, so the popup uses the social command, and that is the
    // one made unreachable.
    server.Unreachable("user_login_by_cloud_username");
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Logged("Settings: cannot reach the game server to log in", engine::LogLevel::Warning));
}

TEST_F(SettingPopup, UnownedPawletAvatarShowsTheDefaultAndResetsTheServerProfile) {
    GameSetting::DicProfile.emplace();
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Drops whatever opening the popup posted, so the counts below come from LoadAvar alone.
    server.posts.clear();

    data->m_DataCurrency().SetAvartar_pawlet_1("owned");  // another pawlet
    // Avatar 5 belongs to the second pawlet, so owning the first does not help: the picture falls
    // back to cacheAvar[0] and the server is told to go back to avatar_id 1.
    popup->LoadAvar(5);
    EXPECT_EQ(SpriteOf(popup->imgAvar), popup->cacheAvar[0]);
    Frame();
    ASSERT_EQ(server.Count("user_change_profile"), 1);
    EXPECT_NE(testsupport::FakeGameServer::Field(*server.Last("user_change_profile"), "new_profile").find("\"avatar_id\":1"),
              std::string::npos);

    data->m_DataCurrency().SetAvartar_pawlet_2("owned");
    popup->LoadAvar(5);
    Frame();
    EXPECT_EQ(SpriteOf(popup->imgAvar), popup->cacheAvar[4]);
    // Still one request: showing an avatar the player owns sends nothing.
    EXPECT_EQ(server.Count("user_change_profile"), 1);
}

TEST_F(SettingPopup, ProfileButtonWaitsForTheUnlockLevel) {
    DataLoginUtils::SetSyncUserId(0);
    // One below the limit of 5 set by the fixture. The second half uses exactly 5, which shows
    // that the limit itself already unlocks the button.
    GameData::OnSetLevelUnlock(1, 4);
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->imgEdit->activeSelf());
    // The tap does land on the button; it is the handler that does nothing while the level is too
    // low.
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Profile/BtnChangeProfile"));
    EXPECT_EQ(engine::GameObject::Find("UITipsSocial"), nullptr);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    popup->ClosedPopup();
    Frame();

    GameData::OnSetLevelUnlock(1, 5);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->imgEdit->activeSelf());
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Profile/BtnChangeProfile"));
    // Without a server id the button answers with the error tip.
    EXPECT_NE(engine::GameObject::Find("UITipsSocial"), nullptr);
}

TEST_F(SettingPopup, SupportOpensTheUnreadConversationOnceThenTheFaq) {
    ASSERT_TRUE(engine::SupportChat::Initialize("k", "help.example.org", "grill_app", {}));
    // The flag sends the first tap to the conversation with the "miss key" story node. It is
    // cleared on the way, so the second tap gets the FAQ.
    AIHelpServiceManager::hasNewMessage = true;
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->imgNotiAIHelp->activeSelf());
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Menu/BtnSupport"));
    ASSERT_TRUE(Tap("Canvas/Setting/BG/Menu/BtnSupport"));
    const auto& screens = engine::SupportChat::screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].kind, "conversation");
    EXPECT_EQ(screens[0].config.storyNode, "miss key");
    EXPECT_EQ(screens[1].kind, "faq");
    EXPECT_FALSE(AIHelpServiceManager::hasNewMessage);
}

TEST_F(SettingPopup, HidesTheNavigationWhileOpenAndKeepsAFreshAvatarUntilClosed) {
    std::vector<EventName> events;
    // Owned by an object of this test, so the listener ends with the test although the bus lives on.
    engine::GameObject* owner = Object("NaviListener");
    auto record = [&](EventName key) { events.push_back(key); };
    EventDispatcher::Instance().AddListener<EventName::HideNavi>(EventHandlerFor<EventName::HideNavi>::Of(owner, "navi", record));
    EventDispatcher::Instance().AddListener<EventName::ShowNavi>(EventHandlerFor<EventName::ShowNavi>::Of(owner, "navi", record));
    DataLoginUtils::SetSyncLoginType(0);
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"avatar_id":9,"fullname":"Ana"}})");
    // With this flag set, the reply's avatar 9 must not replace the picture, while the name from
    // the same reply is still applied.
    SettingControler::loadAvatar = true;
    SettingControler* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtUserName->text(), "Ana");
    EXPECT_EQ(SpriteOf(popup->imgAvar), popup->cacheAvar[0]);  // the template's avatar stays
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi}));

    ASSERT_TRUE(Tap("Canvas/Setting/BG/BtnClose"));
    // Checked without running a frame: the flag is cleared and ShowNavi is sent during the tap
    // itself, not once the popup has gone.
    EXPECT_FALSE(SettingControler::loadAvatar);
    EXPECT_EQ(events, (std::vector<EventName>{EventName::HideNavi, EventName::ShowNavi}));
}

}  // namespace
