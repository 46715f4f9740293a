// Every way into the game refuses to start while an interface it calls through is not installed.
#include <gtest/gtest.h>

#include <string>

#include "boot/GameStart.h"
#include "core/util/Required.h"
#include "engine/platform/Log.h"
#include "game/boot/BootFixture.h"

namespace {

struct ScoreBoard {
    virtual ~ScoreBoard() = default;
    virtual int Best() = 0;
};

class GameStartCheck : public bootsupport::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        AddScene(0, "DownloadData");
        (void)Required<ScoreBoard>::Installed();  // the slot is in use, as a lower part's call would make it
    }
    static int LinesNaming(const std::string& name) {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured())
            n += line.level == engine::LogLevel::Error && line.text.find(name + " is not installed") != std::string::npos;
        return n;
    }
};

TEST_F(GameStartCheck, TheStartUpSceneIsNotLoadedWhileASlotIsEmpty) {
    EXPECT_FALSE(GameStart::Begin());
    Frame();
    EXPECT_NE(ActiveBuildIndex(), 0);
    EXPECT_EQ(LinesNaming("ScoreBoard"), 1);
}

TEST_F(GameStartCheck, ALevelFromTheCommandLineIsNotStartedWhileASlotIsEmpty) {
    EXPECT_FALSE(GameStart::BeginLevel(1, 1, 1));
    Frame();
    EXPECT_NE(ActiveName(), "Level");
    EXPECT_EQ(LinesNaming("ScoreBoard"), 1);
}

}  // namespace
