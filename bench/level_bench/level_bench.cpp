// The cost of a level: one frame of a busy kitchen (restaurant 1's and the largest shipped one), a
// whole level played by the bot without a window as a multiple of real time (restaurant 1's, and
// the first level of each restaurant), and the program itself: a warm start to its first scene,
// and levels 1:1 and 1:10 from start to exit.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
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
#include "core/util/ListUrl.h"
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
    bool Start(engine::HeadlessDriver& driver, int level) { return Start(driver, 1, level); }
    // A level of a restaurant that comes as a bundle fetches it from the host the build makes.
    bool Start(engine::HeadlessDriver& driver, int world, int level) {
        ListUrl::SetHost(std::string("file://") + GRILLMOOR_BUILD_HOST);
        if (!LevelEntry::Start(world, level, 1)) return false;
        return driver.RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 60);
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
// customers sit, then fills every pan, and times single frames from there. Goal: at least 50 times
// faster than a general-purpose engine's frame of the same kitchen (63 us measured side by side),
// so about 1.2 us.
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

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The bot playing a level of restaurant 1 headless, as game seconds per wall second; the argument
// is the level.
void BM_WholeLevelByBot(benchmark::State& state) {
    double speed = 0;
    double cpuSpeed = 0;
    for (auto _ : state) {
        Session session;
        engine::HeadlessDriver driver;
        if (!session.Start(driver, static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not start");
            return;
        }
        AutoPlayer bot(driver);
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = CpuSeconds();
        const AutoPlayer::Result r = bot.Play(900);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        const double cpu = CpuSeconds() - cpuBegin;
        speed = wall > 0 ? r.gameSeconds / wall : 0;
        cpuSpeed = cpu > 0 ? r.gameSeconds / cpu : 0;
        state.counters["gameSeconds"] = r.gameSeconds;
        state.counters["win"] = r.win ? 1 : 0;
    }
    state.counters["xRealTime"] = speed;
    state.counters["xCpuTime"] = cpuSpeed;  // the same on a quiet machine; steadier on a busy one
}
BENCHMARK(BM_WholeLevelByBot)->ArgName("level")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bot playing the first level of each restaurant headless, as game seconds per wall second;
// the arguments are the world and the restaurant's first level in it.
void BM_FirstLevelOfRestaurant(benchmark::State& state) {
    double speed = 0;
    for (auto _ : state) {
        Session session;
        engine::HeadlessDriver driver;
        if (!session.Start(driver, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
            state.SkipWithError("the level did not start");
            return;
        }
        AutoPlayer bot(driver);
        const auto begin = std::chrono::steady_clock::now();
        const AutoPlayer::Result r = bot.Play(900);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        speed = wall > 0 ? r.gameSeconds / wall : 0;
        state.counters["restaurant"] = GameSetting::IDRestaurant;
        state.counters["win"] = r.win ? 1 : 0;
    }
    state.counters["xRealTime"] = speed;
}
BENCHMARK(BM_FirstLevelOfRestaurant)
    ->ArgNames({"world", "level"})
    ->Args({1, 1})->Args({1, 11})->Args({1, 31})->Args({1, 61})
    ->Args({2, 1})->Args({2, 31})->Args({2, 61})->Args({2, 91})
    ->Args({3, 1})->Args({3, 41})->Args({3, 81})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Restaurant 8 once its orders want pizzas with all four toppings: sixteen pizza states on three
// slots make the bot's choice of topping its costliest decision of any kitchen.
void BM_PizzaKitchenByBot(benchmark::State& state) {
    double speed = 0, frameRate = 0;
    for (auto _ : state) {
        Session session;
        engine::HeadlessDriver driver;
        if (!session.Start(driver, 2, static_cast<int>(state.range(0)))) {
            state.SkipWithError("the level did not start");
            return;
        }
        AutoPlayer bot(driver);
        const auto begin = std::chrono::steady_clock::now();
        const AutoPlayer::Result r = bot.Play(900);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        speed = wall > 0 ? r.gameSeconds / wall : 0;
        frameRate = wall > 0 ? static_cast<double>(r.frames) / wall : 0;
        state.counters["win"] = r.win ? 1 : 0;
    }
    state.counters["xRealTime"] = speed;
    state.counters["framesPerSecond"] = frameRate;
}
BENCHMARK(BM_PizzaKitchenByBot)->ArgName("level")->Arg(117)->Arg(130)->Unit(benchmark::kMillisecond)->Iterations(1);

// Restaurant 3's kitchen has the most stations of the shipped ones; its last level has all of them
// open. Four seated customers and every pan of every food cooking, then single frames.
void BM_BusyLargestKitchenFrame(benchmark::State& state) {
    Session session;
    engine::HeadlessDriver driver;
    if (!session.Start(driver, 60)) {
        state.SkipWithError("level 1:60 did not start");
        return;
    }
    if (!driver.RunUntil([] { return SeatedCustomers() >= 4; }, 120)) {
        state.SkipWithError("four customers never sat");
        return;
    }
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
            ItemClickBase* s = KitchenLevel::Station(i);
            if (!s || !s->gameObject()->activeInHierarchy()) continue;
            const StationRule::Kind kind = s->Rule().kind;
            if (kind == StationRule::Kind::Ingredient || kind == StationRule::Kind::MachineStart) driver.Tap(s->gameObject());
        }
    for (auto _ : state) driver.Frame();
    state.counters["seated"] = SeatedCustomers();
    state.counters["stations"] = KitchenLevel::StationCount();
}
BENCHMARK(BM_BusyLargestKitchenFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The program beside this bench, run as a player would start it, on a data folder kept across
// iterations so every run after the first is a warm start.
struct Program {
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "grillmoor";
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("grillmoor-process-bench-" + std::to_string(::getpid()));
    ~Program() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    // Runs the program to its end; false when it cannot be started or fails. `cpu` gets its
    // user and system time, `out` what it printed.
    bool Run(std::vector<std::string> args, double& cpu, std::string* out = nullptr) const {
        std::filesystem::create_directories(dataDir);
        const std::string outFile = (dataDir / "stdout.txt").string();
        args.insert(args.begin(), {exe.string(), "--headless", "--data-dir", dataDir.string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int rc = ::posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (rc != 0) return false;
        int status = 0;
        rusage usage{};
        if (::wait4(child, &status, 0, &usage) != child) return false;
        cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        if (out) {
            std::ifstream in(outFile);
            out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// Warm start to the first scene: the program runs one frame of it and ends.
void BM_WarmStartToFirstScene(benchmark::State& state) {
    Program program;
    double cpu = 0, cpuTotal = 0;
    if (!program.Run({"--run-for", "0.017"}, cpu)) {  // the first start creates the data folder
        state.SkipWithError("the program does not run");
        return;
    }
    for (auto _ : state) {
        if (!program.Run({"--run-for", "0.017"}, cpu)) {
            state.SkipWithError("the program failed");
            return;
        }
        cpuTotal += cpu;
    }
    state.counters["cpuMs"] = benchmark::Counter(cpuTotal * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WarmStartToFirstScene)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// A level of restaurant 1 (the argument) played by the bot as a whole process, start-up and exit
// included, against the game time its result line reports.
void BM_WholeProcessLevel(benchmark::State& state) {
    Program program;
    double cpu = 0, cpuTotal = 0;
    const std::vector<std::string> args = {"--level", "1:" + std::to_string(state.range(0)), "--autoplay", "--seed", "7"};
    std::string result;
    const size_t at = program.Run(args, cpu, &result) ? result.find("gameSeconds=") : std::string::npos;
    const double gameSeconds = at == std::string::npos ? 0 : std::atof(result.c_str() + at + 12);
    if (gameSeconds <= 0) {
        state.SkipWithError("the program does not play the level");
        return;
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!program.Run(args, cpu)) {
            state.SkipWithError("the program failed");
            return;
        }
        cpuTotal += cpu;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpuMs"] = benchmark::Counter(cpuTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["xRealTime"] = wall > 0 ? gameSeconds * runs / wall : 0;
    state.counters["xCpuTime"] = cpuTotal > 0 ? gameSeconds * runs / cpuTotal : 0;
}
BENCHMARK(BM_WholeProcessLevel)->ArgName("level")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

}  // namespace
