// The level's answers to the lower tiers, installed as the program starts.
#include "core/play/LevelGate.h"

#include "core/util/Required.h"
#include "engine/core/GameObject.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/PopupPause.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"

namespace {

// Keeps no state of its own: a call looks up the level singleton it needs at that moment and
// passes the request on. This is why one object can serve level after level, and why callers on
// the map need no check first. Without the singleton a command does nothing, a question answers
// false and an object lookup gives null.
class Gate final : public LevelGate {
public:
    // InLevel and Playing ask different singletons, so one being true does not promise the other.
    // StartPlay depends on the one Playing tests, the screen commands on the one InLevel tests.
    bool InLevel() const override { return UIGameplayManager::Instance() != nullptr; }
    bool Playing() const override { return GameManage::Instance() != nullptr; }
    void StartPlay() override {
        if (GameManage* level = GameManage::Instance()) level->StartGameplay();
    }
    void BackToMap() override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->CheckBackMap();
    }
    void ShowLoading() override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->Loading();
    }
    engine::GameObject* TutorialHost() const override {
        UIGameplayManager* level = UIGameplayManager::Instance();
        return level ? level->ObjectTut.get() : nullptr;
    }
    // Read from a static, so it answers without a running level too, with whatever value was last
    // stored there.
    std::string WinLoseKind() const override { return GameManage::UserinteractWinlose; }
    bool PauseWarningShown() const override { return PopupPause::Instance() != nullptr; }
    void ResetBoosterCounts() override {
        if (BoostGameplay* bar = BoostGameplay::Instance()) bar->ResetNumBoost();
    }
    void ShowBoosterInfo(int id) override {
        if (BoostGameplay* bar = BoostGameplay::Instance()) bar->InitPopupInfoBoost(id);
    }
    void ShowNeedMoreCustomers() override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->onShowNMC();
    }
    void ShowNeedMoreTime() override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->onShowNMT();
    }
    void ShowChance(int kind) override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->onShowChance(kind);
    }
    void ShowGameLose() override {
        if (UIGameplayManager* level = UIGameplayManager::Instance()) level->onShowGameLose();
    }
    // The pointer is borrowed from the bar and lasts no longer than it does, so look it up again
    // rather than keep it. A piece the switch does not list falls through to null.
    engine::GameObject* TopBarPart(TopBarPiece piece) const override {
        TopBar* bar = TopBar::instance();
        if (!bar) return nullptr;
        switch (piece) {
            case TopBarPiece::Bar: return bar->gameObject();
            case TopBarPiece::GoalIcon: return bar->iconCoins.get();
            case TopBarPiece::DoubleCoins: return bar->x2Coin.get();
            case TopBarPiece::NoBurn: return bar->noFire.get();
            case TopBarPiece::HelpingHand: return bar->Boost26.get();
        }
        return nullptr;
    }
    // Goes straight to LevelEntry with no singleton check, since a level can be started when none
    // is running.
    bool StartLevel(int world, int level, int tier) override { return LevelEntry::Start(world, level, tier); }
    int RestaurantOf(int world, int level) const override { return LevelEntry::RestaurantOf(world, level); }
};

// Must stay above the installed flag: objects in one source file are initialized in order, so the
// gate exists before its address is handed out. Being static, it also outlives the callers that
// hold the pointer during play.
Gate gate;
// Before main: every program that links the level answers the lower tiers from its first frame.
[[maybe_unused]] const bool installed = (Required<LevelGate>::Install(&gate), true);

}  // namespace
