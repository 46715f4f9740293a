// A second device took the account: the local game server refuses the next push and the game
// settles which progress wins, on the map, then syncs again with nothing lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/APIServerManager.h"
#include "online/ConfirmLogin.h"
#include "online/EventManager.h"
#include "support/LocalGameServer.h"
#include "support/MapSceneFixture.h"

namespace {

using nlohmann::json;

// Returns the value of the first form field with this name. The "<absent>" marker keeps a field
// that was not sent apart from one sent empty, and it reads clearly in a failed comparison.
std::string Field(const APIPost& post, const std::string& name) {
    for (const auto& [key, value] : post.form)
        if (key == name) return value;
    return "<absent>";
}

// Signs a device in against a running local server and waits until its first push is stored, so a
// test starts with both sides at 30 gems and the device at level 14. Requests travel over HTTP,
// and progress pushes are copied on the way out. A test then scripts a conflict, changes the gems
// to provoke a push, and compares the game, the recorded requests and the stored copy.
class ProgressChoice : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        ASSERT_TRUE(server.Running()) << server.Error();
        // The base URL is static and outlives the test, so the old value is kept for TearDown to
        // put back.
        savedBase_ = GameSetting::SERVER_API_BASE_URL;
        GameSetting::SERVER_API_BASE_URL = server.BaseUrl();
        APIServerManager::SetTransport([this](const APIPost& post, APIExtensions::Done done) {
            // Recorded before it is sent, so a push counts here even while its answer is
            // outstanding or after it is refused. Waits on the size are therefore paired with
            // Settled().
            if (post.command == "user_sync_data") pushes.push_back(post);
            APIExtensions::PostOverHttp(post, std::move(done));
        });
        // Must be the same id that Stored() asks the server about.
        DataLoginUtils::SetSyncDeviceId("dev-a");
        engine::GameObject* holder = engine::GameObject::Create("APIServerManager");
        api = holder->AddComponent<APIServerManager>();
        GameData::OnSetLevelUnlock(1, 14);
        MarkMapTutorialsDone();
        data->m_DataCurrency().SetGems(30);
        OpenMap(1);
        // Settled() alone could hold before anything was sent; a recorded push shows that the
        // first sync really took place.
        ASSERT_TRUE(RunUntil([this] { return api->isLogin && Settled() && !pushes.empty(); }, 10));
        ASSERT_EQ(Stored()["progress"]["cr_i"]["pg"], 30);
    }
    void TearDown() override {
        GameSetting::SERVER_API_BASE_URL = savedBase_;
        MapSceneFixture::TearDown();
    }
    // True when no push is in flight, no whole push or claim of the account is still owed, and no
    // change is pending.
    static bool Settled() {
        return !DataSyncUtils::IsPushInFlight() && DataLoginUtils::SyncAllDatas() == 0 &&
               DataLoginUtils::SyncForceLastDeviceId() == 0 && !DataSyncUtils::IsNeedSync();
    }
    // Another device pushes these whole stores just before this device's next push reaches the server.
    void AnotherDevicePushes(const json& stores) {
        json doc = json::object();
        // Wraps a store as the full form of the document, with its entries as JSON text:
        // {"pg":200} under cr_i becomes {"cr_i":{"ch":"{\"pg\":200}"}}.
        for (const auto& [store, entries] : stores.items()) doc[store] = {{"ch", entries.dump()}};
        json rule = {{"command", "user_sync_data"}, {"mode", "other_device"}, {"data_sync", doc}};
        // A fatal assertion in a helper leaves the helper but not the test that called it.
        ASSERT_FALSE(server.Behave(rule.dump()).empty());
    }
    // With exceptions off, text that does not parse gives a discarded value instead of throwing
    // here.
    json Stored() { return json::parse(server.Progress("dev-a"), nullptr, false); }

    testsupport::LocalGameServer server;
    APIServerManager* api = nullptr;
    std::vector<APIPost> pushes;

private:
    std::string savedBase_;
};

TEST_F(ProgressChoice, AServerAheadIsShownAndTakenThenTheDeviceClaimsTheAccount) {
    std::vector<std::string> heard;
    // Only the address matters: it is the key under which the two handlers are added and later
    // removed.
    const int owner = 0;
    EventManager::onBeforeChooseDataEvent.Add(&owner, [&] { heard.push_back("choosing"); });
    EventManager::onAfterChooseDataEvent.Add(&owner, [&] { heard.push_back("chosen"); });
    // Level 30 and 200 gems both exceed the device's 14 and 31. The rule has to be in place before
    // SetGems, since that change is what sends the push into the conflict.
    AnotherDevicePushes({{"cr_i", {{"pg", 200}}}, {"world1_i", {{"unlock", 30}, {"map_coin", 900}}}});
    data->m_DataCurrency().SetGems(31);
    ASSERT_TRUE(RunUntil([] { return ConfirmLogin::Instance() != nullptr; }, 5));
    EXPECT_FALSE(api->IsSyncRunning()) << "no push while the choice is open";
    ConfirmLogin* popup = ConfirmLogin::Instance();
    EXPECT_EQ(heard, (std::vector<std::string>{"choosing"}));
    EXPECT_EQ(popup->txtLevel->text(), "Lv30");
    EXPECT_EQ(popup->txtGem->text(), "200");
    EXPECT_EQ(popup->txtCoin->text(), "900");
    EXPECT_TRUE(UIMapHandle::PopupOpen("ConfirmLogin"));
    // Taken before the tap, so the wait below needs a push made after the choice.
    const size_t before = pushes.size();
    ASSERT_TRUE(driver->Tap(popup->btnConfirm->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return pushes.size() > before && Settled(); }, 10));
    EXPECT_EQ(GameData::OnGetLevel(1), 30);
    // The 31 gems set locally give way to the copy that was chosen.
    EXPECT_EQ(data->m_DataCurrency().Gems(), 200);
    EXPECT_EQ(Field(pushes.back(), "is_force_update"), "1");
    EXPECT_FALSE(api->IsChooseData);
    EXPECT_EQ(heard, (std::vector<std::string>{"choosing", "chosen"}));
    // The handlers capture a local vector by reference, so they must be gone before the test
    // returns.
    EventManager::onBeforeChooseDataEvent.Remove(&owner);
    EventManager::onAfterChooseDataEvent.Remove(&owner);
    json stored = Stored();
    EXPECT_EQ(stored["last_device"], "dev-a") << "the account is this device's again";
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 200);

    // Play goes on and reaches the server.
    data->m_DataCurrency().SetGems(201);
    ASSERT_TRUE(RunUntil([this] { return Settled() && Stored()["progress"]["cr_i"]["pg"] == 201; }, 10));
    // The later gem push must not set the level back.
    EXPECT_EQ(Stored()["progress"]["world1_i"]["unlock"], 30);
}

TEST_F(ProgressChoice, ALocalProgressAheadIsKeptAndPushedRatherThanLeftUnsent) {
    AnotherDevicePushes({{"cr_i", {{"pg", 2}}}, {"world1_i", {{"unlock", 3}}}});
    data->m_DataCurrency().SetGems(31);
    const size_t before = pushes.size();
    // Two pushes are expected: the one that meets the conflict, at index before, and the claim
    // that follows it, at before + 1.
    ASSERT_TRUE(RunUntil([&] { return pushes.size() >= before + 2 && Settled(); }, 10));
    EXPECT_EQ(ConfirmLogin::Instance(), nullptr);
    EXPECT_EQ(GameData::OnGetLevel(1), 14);
    const APIPost claim = pushes[before + 1];
    EXPECT_EQ(Field(claim, "is_force_update"), "1");
    json stored = Stored();
    EXPECT_EQ(stored["last_device"], "dev-a");
    EXPECT_EQ(stored["progress"]["cr_i"]["pg"], 31) << "the change refused with the first push is in the claim";
    EXPECT_EQ(stored["progress"]["world1_i"]["unlock"], 14);

    data->m_DataCurrency().SetGems(32);
    // The 4 s limit leaves room for the usual 3 s repetition but not for a 5 s retry delay, so a
    // settled conflict must not slow later pushes.
    ASSERT_TRUE(RunUntil([this] { return Settled() && Stored()["progress"]["cr_i"]["pg"] == 32; }, 4)) << "the sync goes on";
}

// A server that meets every push with a conflict and an empty copy: the device keeps its progress
// and claims the account, but asks again only after growing delays, with a log line.
TEST_F(ProgressChoice, AServerThatAnswersEveryPushWithAnEmptyConflictIsAskedEverMoreSlowly) {
    ASSERT_FALSE(server.Behave(json{{"command", "user_sync_data"}, {"mode", "reply"}, {"count", 0},
                                    {"body", R"({"status":"5","data":{"show_choice_popup":1,"all_data":""},"msg":"","msg_params":"{}"})"}}
                                   .dump())
                     .empty());
    const size_t before = pushes.size();
    data->m_DataCurrency().SetGems(31);
    RunFor(60);
    const size_t asked = pushes.size() - before;
    // The lower bound shows that the device keeps asking, the upper one that it slows down: a push
    // every 3 s would make about 20 in this time.
    EXPECT_GE(asked, 4u);
    EXPECT_LE(asked, 10u) << "60 s of conflicts";
    EXPECT_TRUE(Logged("conflict again", engine::LogLevel::Warning));
    EXPECT_EQ(ConfirmLogin::Instance(), nullptr) << "an empty copy is never ahead";
    EXPECT_EQ(data->m_DataCurrency().Gems(), 31);
    server.ClearBehaviour();
    // The wait is long because a delay begun under the last conflict may still have to run out.
    ASSERT_TRUE(RunUntil([this] { return Settled() && Stored()["progress"]["cr_i"]["pg"] == 31; }, 20)) << "and syncs once it may";
}

}  // namespace
