// The cost of restaurant 1's level: one frame of a busy kitchen, and a whole level played by the
// bot without a window, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/state/GameSetting.h"
#include "engine/loop/Engine.h"
#include "engine/input/Input.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Prefabs.h"
#include "level/kitchen/AutoPlayer.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"

namespace {

// A fresh engine on a scratch data folder, reading the shipped assets.
struct Session {
    Session() {
        dataDir = std::filesystem::temp_directory_path() / ("grillmoor-level-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Prefs::Close();
        engine::Prefabs::ClearCache();
        engine::Random::Seed(7);
        // Each session plays as if the program had just started: the end-of-level flags of a
        // previous level in this process must not end the next one.
        GameSetting::isGamewin = GameSetting::isGameLose = GameSetting::isStartGame = false;
        GameSetting::isNeedCus = GameSetting::isNeedTimer = false;
        GameSetting::LstCustomerCreate.clear();
        GameManage::LevelOutcome = 0;
        engine::Engine::Init();
        engine::RenderSystem::SetLayoutOnly(true);  // as the headless program runs
        engine::Input::hoverPointer = false;
        engine::ArtCatalog::Load();
        engine::SceneManager::LoadBuildSettings();
    }
    ~Session() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    bool Start(engine::HeadlessDriver& driver, int level) {
        if (!LevelEntry::Start(1, level, 1)) return false;
        return driver.RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30);
    }
    std::filesystem::path dataDir;
};

int SeatedCustomers() {
    int n = 0;
    for (const auto& c : GameSetting::LstCustomerCreate)
        if (c && c->isOrder && !c->isServe && !c->isHungry) ++n;
    return n;
}

// Taps the dough until every pan cooks.
void FillPans(engine::HeadlessDriver& driver) {
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
            ItemClickBase* s = KitchenLevel::Station(i);
            if (s && s->TypePos == TypeMovePos::POINT1 && s->gameObject()->activeInHierarchy()) driver.Tap(s->gameObject());
        }
}

// Restaurant 1's level 10 has every dish and a long customer line; the bench waits until four
// customers sit, then fills every pan, and times single frames from there.
void BM_BusyKitchenFrame(benchmark::State& state) {
    Session session;
    engine::HeadlessDriver driver;
    if (!session.Start(driver, 10)) {
        state.SkipWithError("level 1:10 did not start");
        return;
    }
    if (!driver.RunUntil([] { return SeatedCustomers() >= 4; }, 120)) {
        state.SkipWithError("four customers never sat");
        return;
    }
    FillPans(driver);
    for (auto _ : state) driver.Frame();
    state.counters["seated"] = SeatedCustomers();
}
BENCHMARK(BM_BusyKitchenFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_WholeLevelByBot(benchmark::State& state) {
    double speed = 0;
    for (auto _ : state) {
        Session session;
        engine::HeadlessDriver driver;
        if (!session.Start(driver, static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not start");
            return;
        }
        AutoPlayer bot(driver);
        const auto begin = std::chrono::steady_clock::now();
        const AutoPlayer::Result r = bot.Play(900);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        speed = wall > 0 ? r.gameSeconds / wall : 0;
        state.counters["gameSeconds"] = r.gameSeconds;
        state.counters["win"] = r.win ? 1 : 0;
    }
    state.counters["xRealTime"] = speed;
}
BENCHMARK(BM_WholeLevelByBot)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
