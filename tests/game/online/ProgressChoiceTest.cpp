// A second device took the account: the push is refused and the game settles which progress wins,
// on the map, then syncs again.
#include <gtest/gtest.h>

#include "data/store/DataLoginUtils.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/APIServerManager.h"
#include "online/ConfirmLogin.h"
#include "support/FakeGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

// Plays a refused push through on the open map: the fake server answers one push with status 2 and
// a copy of other progress, and the game either asks through ConfirmLogin or keeps its own. SetUp
// gives the device level 14 and 30 gems and waits for the login. The tests queue the refusal first
// and then change the gems, which makes a push due. Both outcomes end in a push that claims the
// account with is_force_update "1".
class ProgressChoice : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("APIServerManager");
        api = holder->AddComponent<APIServerManager>();
        // Must be in place before OpenMap: no test calls the login itself, it happens while the
        // map runs.
        server.Reply("user_login_by_device_id", R"({"status":"0","data":{"user_id":41}})");
        GameData::OnSetLevelUnlock(1, 14);
        MarkMapTutorialsDone();
        data->m_DataCurrency().SetGems(30);
        OpenMap(1);
        ASSERT_TRUE(RunUntil([this] { return api->isLogin; }, 5));
    }
    // The next push is refused: the account's progress now belongs to the device that sent `serverCopy`.
    void RefuseNextPush(const std::string& serverCopy) {
        nlohmann::json reply = {{"status", "2"}, {"data", {{"show_choice_popup", 1}, {"all_data", serverCopy}}}};
        // Queued replies are used up one push at a time, so the claim that follows is no longer
        // refused.
        server.Queue("user_sync_data", APIReply::Ok(reply.dump()));
    }
    std::vector<APIPost> Pushes() const { return server.All("user_sync_data"); }

    testsupport::FakeGameServer server;
    APIServerManager* api = nullptr;
};

TEST_F(ProgressChoice, AServerAheadIsShownAndTakenThenTheDeviceClaimsTheAccount) {
    // Level 30 against the local 14 puts the server ahead, so the player is asked.
    RefuseNextPush(R"({"cr_i":"{\"pg\":200}","world1_i":"{\"unlock\":30,\"map_coin\":900}"})");
    data->m_DataCurrency().SetGems(31);
    ASSERT_TRUE(RunUntil([] { return ConfirmLogin::Instance() != nullptr; }, 5));
    EXPECT_FALSE(api->IsSyncRunning()) << "no push while the choice is open";
    ConfirmLogin* popup = ConfirmLogin::Instance();
    EXPECT_EQ(popup->txtLevel->text, "Lv30");
    EXPECT_EQ(popup->txtGem->text, "200");
    EXPECT_TRUE(UIMapHandle::PopupOpen("ConfirmLogin"));
    // Counted before the tap, so the wait below ends only on a push made after the choice.
    const size_t before = Pushes().size();
    ASSERT_TRUE(driver->Tap(popup->btnConfirm->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Pushes().size() > before; }, 10));
    EXPECT_EQ(GameData::OnGetLevel(1), 30);
    EXPECT_EQ(data->m_DataCurrency().Gems(), 200);
    EXPECT_EQ(testsupport::FakeGameServer::Field(Pushes().back(), "is_force_update"), "1");
    EXPECT_FALSE(api->IsChooseData);
}

TEST_F(ProgressChoice, ALocalProgressAheadIsKeptAndPushedRatherThanLeftUnsent) {
    // Level 3 is behind the local 14, so no popup appears and the level stays.
    RefuseNextPush(R"({"cr_i":"{\"pg\":2}","world1_i":"{\"unlock\":3}"})");
    data->m_DataCurrency().SetGems(31);
    ASSERT_TRUE(RunUntil([this] { return server.Count("user_sync_data") >= 2; }, 10));
    EXPECT_EQ(ConfirmLogin::Instance(), nullptr);
    EXPECT_EQ(GameData::OnGetLevel(1), 14);
    // Index 0 is the refused push, 1 the claim. It is copied because Pushes returns a temporary
    // vector.
    const APIPost claim = Pushes()[1];
    EXPECT_EQ(testsupport::FakeGameServer::Field(claim, "is_force_update"), "1");
    // The store is JSON text inside JSON text, so its quotes carry backslashes in the field
    // searched here.
    EXPECT_NE(testsupport::FakeGameServer::Field(claim, "data_sync").find("\\\"pg\\\":31"), std::string::npos)
        << "the change refused with the first push is in the claim";
    data->m_DataCurrency().SetGems(32);
    ASSERT_TRUE(RunUntil([this] { return server.Count("user_sync_data") >= 3; }, 4)) << "the sync goes on";
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
}

}  // namespace
