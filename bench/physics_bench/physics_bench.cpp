// One physics step of the busiest pull-pin level (the most items), its food pin pulled so the items
// tumble into the basin. Target: under 0.2 ms a step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameAutoPlay.h"
#include "events/MiniGamePullPin.h"

namespace {

constexpr int BusiestLevel = 20;

// Brings a level to a moving state through the headless driver, then times bare physics steps that
// carry on from that state, so each iteration sees a later moment of the same fall.
void BM_PullPinPhysicsStep(benchmark::State& state) {
    // The process id keeps the folders of benches running at the same time apart.
    const auto dataDir = std::filesystem::temp_directory_path() / ("grillmoor-physics-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::Application::SetPersistentDataPath(dataDir.string());
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::Application::SetHeadless(true);
    engine::RenderSystem::SetLayoutOnly(true);
    engine::HeadlessDriver driver;
    engine::ArtCatalog::Load();
    engine::SceneManager::LoadBuildSettings();
    if (!MiniGameAutoPlay::Start(BusiestLevel)) {
        // SkipWithError only marks the run as failed; it does not leave the function, hence the
        // explicit shutdown and return.
        state.SkipWithError("the mini-game level did not start");
        engine::Engine::Shutdown();
        return;
    }
    driver.RunUntil([] { return PullPinGamePlay::Instance && PullPinGamePlay::Instance->spawned; }, 20);
    driver.RunFor(1.0);
    // Short-circuit order matters: the instance is tested before its list, and the list's size
    // before element 0.
    if (!PullPinGamePlay::Instance || PullPinGamePlay::Instance->lstPin.empty() || !PullPinGamePlay::Instance->lstPin[0]) {
        state.SkipWithError("the level has no pins");
        engine::Engine::Shutdown();
        return;
    }
    PullPinGamePlay::Instance->lstPin[0]->Pull();
    driver.RunFor(0.5);
    state.counters["bodies"] = engine::Physics2D::BodyCount();
    // Calls the step directly, so the timing leaves out the rest of a driver frame.
    for (auto _ : state) engine::Physics2D::Step(1.f / 50.f);
    engine::Engine::Shutdown();
    std::filesystem::remove_all(dataDir);
}
// A fixed count keeps the simulated span equal between runs: 200 steps of 1/50 s cover 4 s after
// the pull's first half second.
BENCHMARK(BM_PullPinPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
