// Start-up batch and level start over the shipped tables, as the start-up scene and the map run them.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace {

void UseShippedDatabase() {
    static const bool ready = [] {
        // A scratch persistent folder without a downloaded database: every table is the built-in copy.
        const auto dir = std::filesystem::temp_directory_path() / "grillmoor-database-bench";
        std::filesystem::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::Log::StartCapture(true);
        return true;
    }();
    (void)ready;
}

// Registered first so it meets every load-once table unloaded, as the first launch does.
void StartupBatchFirstRun(benchmark::State& state) {
    UseShippedDatabase();
    for (auto _ : state) ConnectDB::LoadDataGame();
}
BENCHMARK(StartupBatchFirstRun)->Iterations(1)->Unit(benchmark::kMillisecond);

void StartupBatch(benchmark::State& state) {
    UseShippedDatabase();
    for (auto _ : state) {
        ConnectDB::LoadDataGame();
        benchmark::DoNotOptimize(GameSetting::CoinCombo3);
    }
}
BENCHMARK(StartupBatch)->Unit(benchmark::kMillisecond);

void LevelStart(benchmark::State& state) {
    UseShippedDatabase();
    GameSetting::IDRestaurant = 3;
    for (auto _ : state) {
        ConnectDB::LoadInfoGameplay(45, 2);
        ConnectDB::LoadCusNum("Cus_Order32", 45);
        benchmark::DoNotOptimize(GameSetting::Max_Cus);
    }
}
BENCHMARK(LevelStart)->Unit(benchmark::kMillisecond);

void CookTimeLookup(benchmark::State& state) {
    UseShippedDatabase();
    GameSetting::IDRestaurant = 3;
    for (auto _ : state) benchmark::DoNotOptimize(ConnectDB::GetCookingTime(2, 2));
}
BENCHMARK(CookTimeLookup);

}  // namespace
