// The program: reads the command line, sets up the platform, boots the start-up scene and runs.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Options {
    bool headless = false;
    double runFor = -1;
    std::string dataDir;
    std::string assetsDir;
    long long seed = -1;
    std::string now;
    std::string tz;
};

int RunHeadless(const Options& o) {
    engine::HeadlessDriver driver;
    if (o.runFor >= 0) driver.RunFor(o.runFor);
    else
        while (!engine::Application::isQuitRequested()) driver.Frame();
    engine::Engine::SendApplicationQuit();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("grillmoor: %ld frames, scene '%s' (build index %d), game time %.2f s\n", driver.framesRun(),
                scene->name().c_str(), scene->buildIndex(), engine::Time::timeAsDouble);
    engine::Engine::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Grillmoor: run a chain of restaurants, one timed level at a time."};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window, on a fixed step, as fast as possible");
    app.add_option("--run-for", o.runFor, "Stop after this many seconds of running time")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", o.dataDir, "Folder for saved progress and downloads");
    app.add_option("--assets-dir", o.assetsDir, "Folder of the game's read-only data");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(CLI::NonNegativeNumber);
    app.add_option("--now", o.now, "Start the wall clock at this UTC time (ISO 8601)");
    app.add_option("--tz", o.tz, "Local time zone (a zone name or an offset such as +07:00)");
    CLI11_PARSE(app, argc, argv);

    if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
    if (!o.assetsDir.empty()) engine::Application::SetDataPath(o.assetsDir);
    if (o.seed >= 0) engine::Random::Seed(static_cast<uint64_t>(o.seed));
    if (!o.tz.empty()) engine::Clock::SetTimeZone(o.tz);
    if (!o.now.empty()) {
        engine::DateTime start;
        if (!engine::DateTime::TryParseIso8601(o.now, start)) {
            std::fprintf(stderr, "--now: '%s' is not an ISO 8601 time\n", o.now.c_str());
            return 2;
        }
        if (o.headless) engine::Clock::SetUtcNow(start);
        else engine::Clock::RunFrom(start);
    }

    engine::Engine::Init();
    if (!engine::SceneManager::LoadBuildSettings()) return 1;
    engine::SceneManager::LoadScene(0);
    return RunHeadless(o);
}
