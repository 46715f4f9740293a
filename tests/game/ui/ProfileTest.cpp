// The player's profile against the local game server: the settings show the account the server
// knows, and the profile popups rename it there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"
#include "online/APIServerManager.h"
#include "online/ChangeProfile.h"
#include "social/SocialDataManager.h"
#include "social/UIProfile.h"
#include "support/LocalGameServer.h"
#include "support/MapSceneFixture.h"
#include "ui/settings/SettingControler.h"

namespace {

using nlohmann::json;

// Logs a device in to a local game server from the map scene and edits the player's profile
// through the real popups. A change is followed to the places that keep it: the saved login data,
// the social data, the visible labels, and the server, which ServerProfile asks directly. Replies
// arrive while frames run, so the tests wait on a condition before reading a result. The server
// can be told to answer slowly or refuse, and the connection can be cut, to reach the paths
// besides plain success.
class Profile : public testsupport::MapSceneFixture {
protected:
    // The login must come first, as it supplies the user id that the default name and the server
    // query are built from. A failed assertion here keeps the test body from running.
    void SetUp() override {
        MapSceneFixture::SetUp();
        api = LogInOnTheMap(server, "dev-profile");
        ASSERT_NE(api, nullptr);
        uid = DataLoginUtils::SyncUserId();
        ASSERT_GT(uid, 0);
    }
    // The profile the server hands other players for this account.
    json ServerProfile() {
        // The reply comes through a callback, so frames are run until it has been called. A reply
        // without data leaves the result null, which then fails the caller's comparison.
        json out;
        bool done = false;
        // The ids travel as text holding a list, and the reply is keyed by the id as text: for
        // user 42 the request says "[42]" and the profile is under "42".
        APIServerManager::SendPostAPI(
            "user_data_get_list_id", {{"device_id", "dev-profile"}, {"user_ids", "[" + std::to_string(uid) + "]"}},
            [&](const APIResultBase& r) {
                done = true;
                if (r.dataResponse) out = (*r.dataResponse)[std::to_string(uid)];
            });
        EXPECT_TRUE(RunUntil([&] { return done; }, 10));
        return out;
    }
    UIProfile* OpenProfile() {
        UIController::Instance()->InitUIProfile();
        EXPECT_TRUE(RunUntil([] { return UIProfile::Instance.get() != nullptr; }, 5));
        Frame();
        return UIProfile::Instance.get();
    }
    // The name an account has until it is renamed: user 42 is "Chef42".
    std::string Chef() const { return "Chef" + std::to_string(uid); }

    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
    int uid = 0;
};

TEST_F(Profile, TheSettingsShowTheServersAccountAndTheProfilePopupRenamesItThere) {
    UIController::Instance()->InitSetting();
    ASSERT_TRUE(RunUntil([] { return SettingControler::Instance() != nullptr; }, 5));
    SettingControler* settings = SettingControler::Instance();
    ASSERT_TRUE(RunUntil([&] { return settings->txtUserName->text() == Chef(); }, 10)) << settings->txtUserName->text();
    EXPECT_NE(settings->txtUserId->text().find(std::to_string(uid)), std::string::npos) << settings->txtUserId->text();
    EXPECT_FALSE(Logged("\"fullname\"")) << "the server's reply is not written to the log";

    ASSERT_TRUE(driver->Tap(settings->btnChangeProfile->gameObject()));
    // Having an instance is not enough, since the popup must also be active before it can be
    // tapped.
    ASSERT_TRUE(RunUntil([] { return ChangeProfile::Instance.get() && ChangeProfile::Instance->gameObject()->activeInHierarchy(); }, 5));
    ChangeProfile* popup = ChangeProfile::Instance.get();
    // Typing starts only once the fetched name is in the field, so the new name is entered over it
    // and not before it.
    ASSERT_TRUE(RunUntil([&] { return popup->InputField->text() == Chef(); }, 10)) << "the server's name to start from";
    popup->InputField->SetText("Marta");
    ASSERT_TRUE(driver->Tap(popup->btnOK->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return DataLoginUtils::SyncFullName() == "Marta"; }, 10));
    // The login data shows what the game believes. This asks the server whether it took the name
    // as well.
    EXPECT_EQ(ServerProfile()["fullname"], "Marta");

    ASSERT_TRUE(RunUntil([] { return SettingControler::Instance() != nullptr; }, 5)) << "the settings come back";
    // The settings are fetched again after the popup, because the earlier pointer may belong to a
    // closed object.
    settings = SettingControler::Instance();
    EXPECT_TRUE(RunUntil([&] { return settings->txtUserName->text() == "Marta"; }, 10)) << settings->txtUserName->text();
}

// The server takes the new name after the settings came back and asked for the profile: the card
// still shows the name the server has now, and so does the team's member list.
TEST_F(Profile, ARenameTheServerConfirmsLateShowsOnTheSettingsCardAndInTheTeam) {
    // The team's list gets an entry with the old name, so that the rename has something to update.
    if (!SocialDataManager::Instance()) engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
    MemberData me;
    me.id = uid;
    me.name = Chef();
    SocialDataManager::dictMemberDatas[uid] = me;
    UIController::Instance()->InitSetting();
    ASSERT_TRUE(RunUntil([] { return SettingControler::Instance() != nullptr; }, 5));
    SettingControler* settings = SettingControler::Instance();
    ASSERT_TRUE(RunUntil([&] { return settings->txtUserName->text() == Chef(); }, 10));
    ASSERT_TRUE(driver->Tap(settings->btnChangeProfile->gameObject()));
    ASSERT_TRUE(RunUntil([] { return ChangeProfile::Instance.get() && ChangeProfile::Instance->gameObject()->activeInHierarchy(); }, 5));
    ChangeProfile* popup = ChangeProfile::Instance.get();
    ASSERT_TRUE(RunUntil([&] { return popup->InputField->text() == Chef(); }, 10));
    // Only the rename is delayed, by 1.5 seconds, which lets the settings return and load the old
    // name before it is confirmed.
    ASSERT_FALSE(server.Behave(R"({"command":"user_change_profile","mode":"slow","delay_ms":1500})").empty());
    popup->InputField->SetText("Marta");
    ASSERT_TRUE(driver->Tap(popup->btnOK->gameObject()));
    ASSERT_TRUE(RunUntil([] { return SettingControler::Instance() != nullptr; }, 5)) << "the settings come back";
    settings = SettingControler::Instance();
    // Where requests go side by side, the card first shows the name the server still has.
    RunUntil([&] { return settings->txtUserName->text() == Chef(); }, 1);
    ASSERT_TRUE(RunUntil([this] { return DataLoginUtils::SyncFullName() == "Marta"; }, 10));
    Frame();
    EXPECT_EQ(settings->txtUserName->text(), "Marta");
    EXPECT_EQ(SocialDataManager::dictMemberDatas[uid].name, "Marta");
    // The member list is static and would otherwise carry this player into later tests.
    SocialDataManager::dictMemberDatas.clear();
}

TEST_F(Profile, TheSocialProfileStartsFromTheDefaultNameAndContinuesOnTheServer) {
    UIProfile* popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtDefaultName->text(), Chef());
    EXPECT_EQ(popup->inputName->text(), "");
    EXPECT_EQ(popup->inputName->characterLimit, 12);
    popup->inputName->SetText("Bartholomew the Great");
    // "Bartholomew" has eleven letters, so the space after it is the twelfth and last character
    // kept.
    EXPECT_EQ(popup->inputName->text(), "Bartholomew ") << "twelve letters at most";

    // The continue button looks ready only for a name of three to twelve letters.
    for (auto [name, ready] : {std::pair{"", false}, std::pair{"Al", false}, std::pair{"Ana", true}, std::pair{"Zoë", true}}) {
        // Two letters are too few and three are enough. "Zoë" has three letters but four bytes in
        // UTF-8. Full red in the button's colour is what stands for ready here.
        popup->inputName->SetText(name);
        EXPECT_EQ(popup->imgContinue->color().r == 1.f, ready) << name;
    }

    ASSERT_TRUE(driver->Tap(engine::GameObject::Find("Avatar3")));
    EXPECT_EQ(popup->idAvatar, 3);
    // Avatars count from one and ticks from zero, so avatar 3 lights lstTick[2] and no other.
    for (size_t k = 0; k < popup->lstTick.size(); ++k)
        EXPECT_EQ(popup->lstTick[k]->activeSelf(), k + 1 == 3) << "tick " << k + 1;

    popup->inputName->SetText("Marta");
    // A handle can tell that its object is gone, so it is taken while the popup still exists.
    engine::Handle<engine::GameObject> shown(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnContinue->gameObject()));
    ASSERT_TRUE(Gone(shown)) << "the server's success closes it";
    EXPECT_TRUE(RunUntil([] { return UIMapHandle::PopupOpen("UISocial"); }, 5)) << "and opens the social hub";
    json profile = ServerProfile();
    EXPECT_EQ(profile["fullname"], "Marta");
    EXPECT_EQ(profile["avatar_id"], 3);
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Marta");
    // The avatar is kept on the device too, not just on the server.
    EXPECT_EQ(data->m_DataSocial().avatarId(), 3);
}

TEST_F(Profile, AnEmptyNameGoesAsTheDefaultAndARefusalLeavesThePopupAsTyped) {
    // The refusal is used up by the first request, so the second tap below succeeds without the
    // server being told anything new.
    ASSERT_FALSE(server.Behave(R"({"command":"user_change_profile","mode":"refuse"})").empty());
    UIProfile* popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    const std::string before = DataLoginUtils::SyncFullName();
    ASSERT_TRUE(driver->Tap(popup->btnContinue->gameObject()));
    // No change is expected, so there is no condition to wait for. One second gives the refusal
    // time to arrive.
    RunFor(1);
    ASSERT_EQ(UIProfile::Instance.get(), popup) << "still open after the refusal";
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(DataLoginUtils::SyncFullName(), before);
    EXPECT_EQ(popup->idAvatar, 1) << "no choice is avatar 1";

    engine::Handle<engine::GameObject> shown(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnContinue->gameObject()));
    ASSERT_TRUE(Gone(shown));
    json profile = ServerProfile();
    // The field was left empty throughout, so the name sent is the default one shown behind it.
    EXPECT_EQ(profile["fullname"], Chef());
    EXPECT_EQ(profile["avatar_id"], 1);
}

TEST_F(Profile, OfflineTheProfileStaysOnTheDevice) {
    // The server's profile is read before the connection is cut, to compare with later.
    const json before = ServerProfile();
    UIProfile* popup = OpenProfile();
    ASSERT_NE(popup, nullptr);
    internet.Set(false);
    ASSERT_TRUE(driver->Tap(engine::GameObject::Find("Avatar2")));
    engine::Handle<engine::GameObject> shown(popup->gameObject());
    ASSERT_TRUE(driver->Tap(popup->btnContinue->gameObject()));
    // Offline the popup closes without any answer from the server, and the name and avatar are
    // saved locally.
    ASSERT_TRUE(Gone(shown));
    EXPECT_EQ(engine::Prefs::GetString("fullName", ""), Chef());
    EXPECT_EQ(data->m_DataSocial().avatarId(), 2);
    // The connection has to be back before the server can be asked. The whole profile is compared,
    // so a change to any field would show.
    internet.Set(true);
    EXPECT_EQ(ServerProfile(), before) << "nothing was sent";
}

}  // namespace
