// The tests of a tier below the level's run without it: this stand-in answers for it as a game
// outside any level would, and fails any test that tries to start one.
#include <gtest/gtest.h>

#include "core/play/LevelGate.h"
#include "core/util/Required.h"

namespace {

class NoLevel final : public LevelGate {
public:
    bool InLevel() const override { return false; }
    bool Playing() const override { return false; }
    void StartPlay() override {}
    void BackToMap() override {}
    void ShowLoading() override {}
    engine::GameObject* TutorialHost() const override { return nullptr; }
    std::string WinLoseKind() const override { return ""; }
    bool PauseWarningShown() const override { return false; }
    void ResetBoosterCounts() override {}
    void ShowBoosterInfo(int) override {}
    void ShowNeedMoreCustomers() override {}
    void ShowNeedMoreTime() override {}
    void ShowChance(int) override {}
    void ShowGameLose() override {}
    engine::GameObject* TopBarPart(TopBarPiece) const override { return nullptr; }
    bool StartLevel(int world, int level, int) override {
        ADD_FAILURE() << "level " << world << ":" << level << " started in a program without the level";
        return false;
    }
    int RestaurantOf(int, int) const override { return 0; }
};

NoLevel gate;
[[maybe_unused]] const bool installed = (Required<LevelGate>::Install(&gate), true);

}  // namespace
