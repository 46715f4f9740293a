// Against a game server that has no team socket, the client asks for it again only after the
// growing delays a refused push waits, and says so once.
#include <gtest/gtest.h>

#include <atomic>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/Log.h"
#include "social/GameSocketManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class TeamSocketBackOff : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        http.server.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            ++asked;
            res.status = 404;
        });
        http.Start();
        savedBase_ = GameSetting::SERVER_API_BASE_URL;
        GameSetting::SERVER_API_BASE_URL = http.Url("/apix/");
        Make<DataManager>("DataManager");
        sockets = Make<GameSocketManager>("GameSocketManager");
    }
    void TearDown() override {
        if (sockets && sockets->socialSocket) sockets->socialSocket->Close();
        GameSetting::SERVER_API_BASE_URL = savedBase_;
        EngineTest::TearDown();
        http.Stop();
    }

    testsupport::LoopbackServer http;
    std::atomic<int> asked{0};
    GameSocketManager* sockets = nullptr;

private:
    std::string savedBase_;
};

TEST_F(TeamSocketBackOff, ANoSocketServerIsAskedAfterGrowingDelaysAndSaidOnce) {
    engine::Log::ClearCaptured();
    sockets->InitSocket();
    ASSERT_NE(sockets->socialSocket, nullptr);
    RunFor(60);
    // At 0 s, then 5, 12, 22, 36 and 50 s: as a refused push, not every few seconds.
    EXPECT_GE(asked.load(), 5);
    EXPECT_LE(asked.load(), 7);
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.level >= engine::LogLevel::Warning && line.text.find("SocketIo") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
