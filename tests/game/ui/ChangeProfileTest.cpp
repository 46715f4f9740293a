// The profile popup: what a confirm sends to the game server, and what the player's choices do.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/ChangeProfile.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "support/InternetSwitch.h"
#include "ui/settings/SettingControler.h"

namespace {

// Builds the profile popup for user 41 against a fake server and checks both ends of a confirm:
// the JSON that went out and what the stores hold afterwards. A test first sets the state the
// popup starts from (the server's login reply, the cached profile, the social picture), then calls
// Open(), makes its choices, and lets Confirm() tap the button. Sent() then gives back the last
// request's "new_profile". The cache, GameSetting::DicProfile, is static and keyed by user id, so
// the fixture clears it on both sides of each test.
class ProfilePopup : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        internet.Place(*driver);
        data = Make<DataManager>("DataManager");
        GameSetting::IDWorldMap = 1;
        GameData::OnSetLevelUnlock(1, 10);
        engine::GameObject* canvas = Object("Canvas", nullptr, /*rect*/ true);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<UIController>();
        GameSetting::DicProfile.reset();
        // This id is also the key into DicProfile and the number in the fallback name, so a test
        // that sends an empty name expects "Chef41".
        DataLoginUtils::SetSyncUserId(41);
        DataLoginUtils::SetSyncLoginType(0);
        DataLoginUtils::SetSyncFullName("Old Name");
        // Scripted here so that it is in place before the popup opens. A test that needs another
        // profile calls Reply again with the same endpoint before Open().
        server.Reply("user_login_by_device_id", R"({"status":"0","data":{"avatar_id":1,"fullname":"Old Name","avatar_frame":1}})");
    }
    void TearDown() override {
        GameSetting::DicProfile.reset();
        EngineTest::TearDown();
    }

    // Gives null when no popup exists after the two frames, so each test asserts on the result
    // before using it.
    ChangeProfile* Open() {
        UIController::Instance()->InitChangeProfile();
        Frame();
        Frame();
        return engine::FindObjectOfType<ChangeProfile>();
    }
    // Avatars and frames share numbers (the defaults are avatar 1 and frame 1), so the id alone is
    // not enough and the kind must match too.
    ItemChangeProfile* Item(ChangeProfile* popup, TypeChangeProfile kind, int id) {
        for (auto& item : popup->lstItem)
            if (item && item->Type_ == kind && item->id == id) return item.get();
        return nullptr;
    }
    // The "new_profile" the last confirm sent.
    nlohmann::json Sent() {
        // Without such a request the result is a JSON null, so the checks on it fail in an
        // ordinary way and no null pointer is read.
        const APIPost* post = server.Last("user_change_profile");
        if (!post) return nullptr;
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // not an object.
        return nlohmann::json::parse(testsupport::FakeGameServer::Field(*post, "new_profile"), nullptr, false);
    }
    // A failed tap ends only this helper, and the calling test goes on. The request and the
    // handling of its reply must both fit into the two frames, as callers read the results
    // straight away.
    void Confirm(ChangeProfile* popup) {
        ASSERT_TRUE(driver->Tap(popup->btnOK->gameObject()));
        Frame();
        Frame();
    }

    testsupport::FakeGameServer server;
    testsupport::InternetSwitch internet;
    DataManager* data = nullptr;
};

TEST_F(ProfilePopup, AnUntouchedConfirmWithoutACacheSendsTheDefaultsAndAChefName) {
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->InputField->SetText("");
    Confirm(popup);
    const nlohmann::json sent = Sent();
    ASSERT_TRUE(sent.is_object());
    // The whole object is compared, so an extra or missing key fails as well. The ids are JSON
    // numbers here, while the form fields below are text.
    EXPECT_EQ(sent, nlohmann::json({ { "avatar_id", 1 }, { "avatar_url", "" }, { "fullname", "Chef41" }, { "avatar_frame", 1 } }));
    const APIPost* post = server.Last("user_change_profile");
    EXPECT_EQ(testsupport::FakeGameServer::Field(*post, "user_id"), "41");
    EXPECT_EQ(testsupport::FakeGameServer::Field(*post, "login_type"), "0");
    // Accepted: the name and the cache follow, and the settings popup is back.
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Chef41");
    // SetUp left the cache without a value, so one found here was made by the accepted confirm.
    ASSERT_TRUE(GameSetting::DicProfile.has_value());
    EXPECT_EQ(GameSetting::DicProfile->at(41).fullname, "Chef41");
    EXPECT_EQ(engine::FindObjectOfType<ChangeProfile>(), nullptr);
    EXPECT_NE(SettingControler::Instance(), nullptr);
}

TEST_F(ProfilePopup, AnUntouchedConfirmKeepsTheCachedChoiceAndDropsOtherPlayers) {
    GameSetting::DicProfile.emplace();
    // The values stand in the order avatar, picture address, name, frame: 8 has to come back as
    // avatar_id and 2 as avatar_frame.
    GameSetting::DicProfile->emplace(41, ChangeProfileParam{ 8, "", "Ana", 2 });
    GameSetting::DicProfile->emplace(77, ChangeProfileParam{ 2, "", "Bo", 1 });
    server.Reply("user_login_by_device_id", R"({"status":"0","data":{"avatar_id":8,"fullname":"Ana","avatar_frame":2}})");
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->InputField->text(), "Ana");
    // The server's profile ticks the cached choice and chooses nothing.
    for (auto& item : popup->lstItem) EXPECT_FALSE(item->isSelect) << item->id;
    // The tick and isSelect are separate states: the tick marks the current profile, isSelect a
    // choice. With nothing selected, the confirm has to take 8 and 2 from the current profile.
    EXPECT_TRUE(Item(popup, TypeChangeProfile::Avatar, 8)->imgTick->activeSelf());
    Confirm(popup);
    EXPECT_EQ(Sent()["avatar_id"], 8);
    EXPECT_EQ(Sent()["avatar_frame"], 2);
    EXPECT_EQ(GameSetting::DicProfile->size(), 1u);
    EXPECT_EQ(GameSetting::DicProfile->count(77), 0u);
}

TEST_F(ProfilePopup, ARefusedChangeLeavesTheNameTheCacheAndTheAvatarAsTheyWere) {
    server.Reply("user_change_profile", R"({"status":"1","msg":"name taken"})");
    // Avatar 2 is neither the default 1 nor the 7 tapped below, so a changed value would show
    // where it came from.
    data->m_DataSocial().SetavatarId(2);
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The avatars must be brought up before one can be tapped, whereas a frame can be tapped right
    // after opening.
    popup->ClickbtnAvar();
    ItemChangeProfile* avatar = Item(popup, TypeChangeProfile::Avatar, 7);
    ASSERT_NE(avatar, nullptr);
    ASSERT_TRUE(driver->Tap(avatar->gameObject()));
    popup->InputField->SetText("New Name");
    Confirm(popup);
    // These two checks show that the change did go out, so the unchanged values below are the
    // effect of the refusal and not of a request that was never sent.
    EXPECT_EQ(Sent()["avatar_id"], 7);
    EXPECT_EQ(Sent()["fullname"], "New Name");
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Old Name");
    EXPECT_FALSE(GameSetting::DicProfile.has_value());
    EXPECT_EQ(data->m_DataSocial().avatarId(), 2);
}

TEST_F(ProfilePopup, TheNameStopsAtTwelveCharacters) {
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Sixteen letters go in and the first twelve are read back with no frame between, so the cut
    // happens while the text is being set.
    popup->InputField->SetText("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(popup->InputField->text(), "ABCDEFGHIJKL");
}

TEST_F(ProfilePopup, TappingTheChosenFrameAgainLeavesNoneAndTheConfirmFallsBack) {
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    ItemChangeProfile* frame = Item(popup, TypeChangeProfile::Frame, 1);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isSelect);  // no cache: the first frame is chosen
    ASSERT_TRUE(driver->Tap(frame->gameObject()));
    EXPECT_FALSE(frame->isSelect);
    Confirm(popup);
    // Neither a choice nor a cached profile is left, so the confirm sends frame 1 and not an empty
    // value.
    EXPECT_EQ(Sent()["avatar_frame"], 1);
}

TEST_F(ProfilePopup, AnAvatarAndTheSocialPictureExcludeEachOther) {
    data->m_DataSocial().SetavatarUrl("https://pictures.social.example/9/picture");
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ClickbtnAvar();
    ItemChangeProfile* social = Item(popup, TypeChangeProfile::AvatarFaceBook, 3);
    ItemChangeProfile* avatar = Item(popup, TypeChangeProfile::Avatar, 2);
    ItemChangeProfile* frame = Item(popup, TypeChangeProfile::Frame, 1);
    ASSERT_TRUE(social && avatar && frame);
    ASSERT_TRUE(social->gameObject()->activeSelf());
    ASSERT_TRUE(driver->Tap(social->gameObject()));
    EXPECT_TRUE(social->isSelect);
    EXPECT_EQ(popup->Priview->txtSourceAvar->text(), "Facebook avatar.");
    ASSERT_TRUE(driver->Tap(avatar->gameObject()));
    EXPECT_TRUE(avatar->isSelect);
    EXPECT_FALSE(social->isSelect);
    EXPECT_TRUE(frame->isSelect);  // another kind stays chosen
    // Going back to the social picture checks the exclusion in the other direction.
    ASSERT_TRUE(driver->Tap(social->gameObject()));
    EXPECT_FALSE(avatar->isSelect);
}

TEST_F(ProfilePopup, AnUnownedPawletAvatarPreviewsTheFirstDefaultPicture) {
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A picture's place in lstSprAvar is not its id less one: avatar 5 falls back to place 0 here,
    // and avatar 9 below shows place 5.
    popup->ChangeAvarReView(5);
    EXPECT_EQ(popup->Priview->imgAvar->sprite(), popup->Priview->lstSprAvar[0]);
    EXPECT_EQ(popup->Priview->txtSourceAvar->text(), "Default avatar.");
    // Not owned, it is not offered either.
    popup->ClickbtnAvar();
    // An avatar that is not offered keeps its entry in lstItem and is only inactive, so Item()
    // still finds it.
    EXPECT_FALSE(Item(popup, TypeChangeProfile::Avatar, 5)->gameObject()->activeSelf());
    EXPECT_TRUE(Item(popup, TypeChangeProfile::Avatar, 7)->gameObject()->activeSelf());
    popup->ChangeAvarReView(9);
    EXPECT_EQ(popup->Priview->imgAvar->sprite(), popup->Priview->lstSprAvar[5]);
}

// Each frame to choose from holds the avatar the player shows, not an empty ring, and follows a
// new choice of avatar.
TEST_F(ProfilePopup, EachFrameShowsThePlayersAvatarInside) {
    ChangeProfile* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Both choices are made in the same open popup, so frames filled only once, at opening, would
    // fail the second round.
    for (int choice : {2, 9}) {
        popup->ClickbtnAvar();
        ItemChangeProfile* avatar = Item(popup, TypeChangeProfile::Avatar, choice);
        ASSERT_TRUE(avatar && avatar->gameObject()->activeSelf()) << "avatar " << choice;
        ASSERT_TRUE(driver->Tap(avatar->gameObject()));
        popup->ClickbtnFrame();
        Frame();
        const std::string shown = popup->Priview->imgAvar->sprite();
        int frames = 0;
        for (auto& frame : popup->lstCloneFrame) {
            if (!frame || !frame->gameObject()->activeInHierarchy()) continue;
            ++frames;
            engine::Transform* inside = frame->transform()->Find("Avatar");
            ASSERT_NE(inside, nullptr) << "frame " << frame->id << " is a bare ring";
            ASSERT_TRUE(inside->gameObject()->activeInHierarchy()) << "frame " << frame->id;
            auto* picture = inside->gameObject()->GetComponent<engine::Image>();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->sprite(), shown) << "frame " << frame->id << " after avatar " << choice;
            const engine::Rect ring = frame->gameObject()->rectTransform()->WorldRect();
            const engine::Rect face = inside->gameObject()->rectTransform()->WorldRect();
            EXPECT_TRUE(face.x > ring.x && face.y > ring.y && face.xMax() < ring.xMax() && face.yMax() < ring.yMax())
                << "the avatar stands inside its ring";
        }
        // Hidden entries are skipped above, so without this count a popup showing no frame at all
        // would pass.
        EXPECT_GE(frames, 1);
    }
}

}  // namespace
