// The program: reads the command line, sets up the platform, boots the start-up scene and runs.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "GameInfo.h"
#include "boot/GameStart.h"
#include "core/util/ListUrl.h"
#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataSyncUtils.h"
#include "engine/render/ArtPictures.h"
#include "engine/audio/Audio.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameAutoPlay.h"
#include "features/ManagerHeart.h"
#include "level/kitchen/AutoPlayer.h"
#include "boot/bot/AutoPlayerMap.h"
#include "level/play/LevelEntry.h"
#include "online/APIServerManager.h"
#include "ui/qa/MapRoad.h"
#include "ui/qa/QaScreens.h"
#include "map/SkeletonIRVExample.h"
#include "social/qa/SocialRoad.h"

namespace {

struct Options {
    bool headless = false;
    bool spriteNames = false;
    double runFor = -1;
    std::string dataDir;
    std::string assetsDir;
    long long seed = -1;
    std::string now;
    std::string tz;
    std::string screenshot;
    double after = 0;
    std::string size;
    std::string level;
    bool autoplay = false;
    std::string contentHost;
    bool autoplayRescue = false;
    int campaign = 0;
    int minigame = 0;
    std::string server;
    std::string reachabilityUrl;
    std::string deviceId;
    std::string open;
    std::string socialRoad;
    std::string mapRoad;
};

[[noreturn]] void EndProcess(int rc);

// Set by SIGTERM or SIGINT; a headless run notices it between two frames.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

void PrintSummary(long frames) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::printf("grillmoor: %ld frames, scene '%s' (build index %d), game time %.2f s\n", frames,
                scene->name().c_str(), scene->buildIndex(), engine::Time::timeAsDouble);
}

// A headless run that ends gives the progress push still due a few seconds to reach the server,
// so the next run, on this device or another, finds it there. Meanwhile the game clock keeps to the
// wall clock: the server spaces an account's pushes on its own clock, and a push it refused as too
// soon, sent again a few game seconds later, would otherwise still be too soon.
void FinishPush(engine::HeadlessDriver& driver) {
    APIServerManager* api = APIServerManager::Instance();
    if (!api || !api->isLogin) return;
    const auto wallStart = std::chrono::steady_clock::now();
    const double gameStart = engine::Time::timeAsDouble;
    driver.RunUntil([api, wallStart, gameStart] {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        const double ahead = engine::Time::timeAsDouble - gameStart - wall.count();
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(ahead, 0.1)));
        return !api->IsPushInFlight() && !DataSyncUtils::IsNeedSync() && DataLoginUtils::SyncAllDatas() == 0 &&
               DataLoginUtils::SyncForceLastDeviceId() == 0;
    }, 40.0);
}

// The headless clock runs on game time, ahead of the wall clock. A run that started on the wall
// clock (no --now) leaves the times a later run measures from where the wall clock stands at its
// end, so a later run reads the real time since then rather than a clock set back.
void RecordWallTime(const Options& o) {
    static bool recorded = false;
    if (!o.now.empty() || recorded) return;
    recorded = true;
    const engine::DateTime wall = engine::Clock::SystemUtcNow();
    const engine::TimeSpan ahead = engine::Clock::UtcNow() - wall;
    if (ahead.TotalSeconds() <= 0) return;
    ManagerHeart::MoveStoredTimes(-ahead);
    engine::Clock::SetUtcNow(wall);  // the run ends at the wall clock's time, with what it stored
}

// A headless run asked to stop saves what a quit saves, prints its summary line and ends with the
// shell's code for the signal (143 for SIGTERM).
void StopOnSignal(const Options& o) {
    engine::HeadlessDriver::beforeFrame = [&o](engine::HeadlessDriver& driver) {
        if (!stopSignal) return;
        engine::HeadlessDriver::beforeFrame = nullptr;
        const int rc = 128 + stopSignal;
        std::fflush(stdout);
        engine::Engine::SendApplicationQuit();
        RecordWallTime(o);
        PrintSummary(driver.framesRun());
        std::fprintf(stderr, "grillmoor: stopped by signal %d; progress saved\n", static_cast<int>(stopSignal));
        EndProcess(rc);
    };
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
}

int RunHeadless(const Options& o) {
    engine::HeadlessDriver driver;
    // The run's own limit holds whatever the network does: a reply that never ends holds its clock no longer.
    if (o.runFor >= 0) driver.LimitHeldWaits(o.runFor);
    engine::RenderSystem::SetLayoutOnly(true);  // nobody sees these frames
    engine::Input::hoverPointer = false;        // and no mouse rests on them
    int rc = 0;
    if (o.campaign > 0) {
        AutoPlayerMap::onWallClock = o.now.empty();
        rc = AutoPlayerMap::Campaign(driver, o.campaign, o.autoplayRescue);
        FinishPush(driver);
    } else if (!o.socialRoad.empty()) {
        rc = SocialRoad::Walk(driver, o.socialRoad, o.runFor >= 0 ? o.runFor : 90);
        FinishPush(driver);
    } else if (!o.mapRoad.empty()) {
        rc = MapRoad::Walk(driver, o.mapRoad, o.runFor >= 0 ? o.runFor : 120);
        FinishPush(driver);
    } else if (o.minigame > 0) {
        rc = MiniGameAutoPlay::PlayAndReport(driver, o.minigame, o.runFor >= 0 ? o.runFor : 120);
    } else if (o.autoplay) {
        rc = AutoPlayer::PlayAndReport(driver, o.runFor >= 0 ? o.runFor : 3600, o.autoplayRescue);
        FinishPush(driver);
    } else {
        if (o.runFor >= 0) driver.RunFor(o.runFor);
        else
            while (!engine::Application::isQuitRequested()) driver.Frame();
        engine::Engine::SendApplicationQuit();
        PrintSummary(driver.framesRun());
    }
    RecordWallTime(o);
    engine::Engine::Shutdown();
    return rc;
}

// Runs the fixed-step driver for `after` seconds drawing offscreen, then saves the last frame; with
// the bot, the picture is the result screen once it is fully shown.
int RunScreenshot(const Options& o, int width, int height) {
    if (!engine::Window::PrepareOffscreen(width, height)) return 1;
    engine::HeadlessDriver driver;
    bool saved = false;
    int rc = 0;
    if (!o.socialRoad.empty()) {
        // The picture is where the walk ended: the hub with the team's chat or mail.
        rc = SocialRoad::Walk(driver, o.socialRoad, o.runFor >= 0 ? o.runFor : 90);
        driver.RunFor(0.5);
        saved = engine::RenderSystem::renderer().SavePng(o.screenshot);
    } else if (o.campaign > 0) {
        // The picture is the start screen of the level the map proposes.
        if (!AutoPlayerMap::OpenStartScreen(driver, o.runFor >= 0 ? o.runFor : 600)) rc = 1;
        saved = engine::RenderSystem::renderer().SavePng(o.screenshot);
    } else if (o.autoplay) {
        bool taken = false;
        rc = AutoPlayer::PlayAndReport(driver, o.runFor >= 0 ? o.runFor : 3600, o.autoplayRescue, [&] {
            saved = engine::RenderSystem::renderer().SavePng(o.screenshot);
            taken = true;
        });
        if (!taken) saved = engine::RenderSystem::renderer().SavePng(o.screenshot);
    } else {
        driver.RunFor(o.after);
        if (driver.framesRun() == 0) driver.Frame();  // there is always a frame to save
#if GRILLMOOR_QA_TOOLS
        if (!o.open.empty()) {
            if (QaScreens::Open(o.open, driver)) std::printf("grillmoor: opened %s\n", o.open.c_str());
            else rc = 1;
        }
#endif
        saved = engine::RenderSystem::renderer().SavePng(o.screenshot);
    }
    engine::Engine::SendApplicationQuit();
    PrintSummary(driver.framesRun());
    if (saved) std::printf("grillmoor: wrote %s (%dx%d)\n", o.screenshot.c_str(), width, height);
    RecordWallTime(o);
    engine::Engine::Shutdown();
    engine::RenderSystem::SetRenderer(nullptr);
    return saved ? rc : 1;
}

int RunWindowed(const Options& o) {
    if (!engine::Window::Open()) {
        std::fprintf(stderr, "grillmoor: no window could be opened; try --headless\n");
        return 1;
    }
    // Opened with the window rather than at the first sound, so a device that will not open is
    // reported at start-up and tried again from then on.
    engine::Audio::Backend();
    long frames = engine::Window::Run(o.runFor);
    engine::Engine::SendApplicationQuit();
    PrintSummary(frames);
    engine::Engine::Shutdown();
    engine::Window::Close();
    return 0;
}

// Ends the program once the run is over: the preference store is closed and every stream flushed,
// and the tables, templates and objects still in memory go with the process instead of being
// freed one by one, which took longer than a short headless run itself.
[[noreturn]] void EndProcess(int rc) {
    engine::Prefs::CloseForExit();
    // A download cut off here must not leave its partial file behind.
    engine::Http::AbortAll();
    std::fflush(nullptr);
    std::_Exit(rc);
}

// A bound on a number option whose message names the bound (CLI11's own prints the largest double).
CLI::Validator AtLeast(double low) {
    return CLI::Validator(
        [low](std::string& value) -> std::string {
            char* end = nullptr;
            const double n = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || !(n >= low)) {
                char bound[32];
                std::snprintf(bound, sizeof bound, "%g", low);
                return "'" + value + "' is not a number of at least " + bound;
            }
            return {};
        },
        "");
}

bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') &&
           width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Application::SetProductName(GameTitle);
    CLI::App app{"Grillmoor: run a chain of restaurants, one timed level at a time."};
    Options o;
    app.set_version_flag("--version", std::string(GameTitle) + " " GRILLMOOR_VERSION " (" GRILLMOOR_BUILD ")",
                         "Print the program's version and build, then exit");
    app.add_flag("--headless", o.headless, "Run without a window, on a fixed step, as fast as possible");
    app.add_option("--run-for", o.runFor, "Stop after this many seconds of running time")->check(AtLeast(0));
    app.add_option("--data-dir", o.dataDir, "Folder for saved progress and downloads");
    app.add_option("--assets-dir", o.assetsDir, "Folder of the game's read-only data");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(AtLeast(0));
    app.add_option("--now", o.now, "Start the wall clock at this UTC time (ISO 8601)");
    app.add_option("--tz", o.tz, "Local time zone (a zone name or an offset such as +07:00)");
    app.add_option("--screenshot", o.screenshot, "Draw offscreen and save the last frame to this PNG file, then exit");
    app.add_option("--after", o.after, "With --screenshot: seconds of game time to run first")->check(AtLeast(0));
    app.add_option("--size", o.size, "With --screenshot: the picture's size, WIDTHxHEIGHT (default 1280x720)");
    app.add_option("--level", o.level, "Start straight into a level: WORLD:LEVEL[:TIER], e.g. 1:1");
    app.add_option("--content-host", o.contentHost,
                   "Base address of the file host of the database and the content bundles (file:// or http(s)://)");
    app.add_flag("--autoplay", o.autoplay, "With --headless --level: the bot plays the level to its end and prints one result line; with --screenshot the picture is the result screen");
    app.add_option("--minigame", o.minigame,
                   "With --headless --autoplay and no --level: the bot plays this pull-pin level by tapping its pins and "
                   "prints one result line; with --screenshot the picture is the puzzle after --after seconds")
        ->check(AtLeast(1));
    app.add_flag("--autoplay-rescue", o.autoplayRescue,
                 "With --autoplay: on a loss the bot takes the rescue offers it can instead of declining them");
    app.add_option("--campaign", o.campaign,
                   "With --headless --autoplay and no --level: the bot plays this many levels from the saved progress, "
                   "through the map and the level start screen, and prints a result line for each; with "
                   "--screenshot the picture is the start screen of the level the map proposes")
        ->check(AtLeast(1));
    app.add_option("--server", o.server,
                   "Base address of the game server's commands (http(s)://...); without it the game stays offline");
    app.add_option("--reachability-url", o.reachabilityUrl,
                   "The known address (http(s):// or file://) whose answer tells that the game is online; by default "
                   "the content host's version file");
    app.add_option("--device-id", o.deviceId, "The device id the game logs in with, in place of this device's own");
#if GRILLMOOR_QA_TOOLS
    app.add_option("--social-road", o.socialRoad,
                   "With --headless and --server: walk the teams by taps as create:TEAM, join:TEAM or mail, and print "
                   "one \"road ...\" line; with --screenshot the picture is where the walk ended");
    app.add_option("--map-road", o.mapRoad,
                   "With --headless: on the map, by taps, buy the pack TILE of the shop's gem page through the test "
                   "store (shop:TILE, e.g. shop:Gem1) or claim the season's free rewards from its button (season), "
                   "and print one \"road ...\" line");
    app.add_flag("--sprite-names", o.spriteNames, "Write the sprite's name on each box drawn for a sprite without a picture (for testers)");
    app.add_option("--open", o.open,
                   "With --screenshot: after --after seconds, open a screen and picture it: over a --level, the "
                   "pause popup (pause) or the level-failed screen of a loss (failed); on the map, the upgrade "
                   "screen (upgrade), the decoration room (decoration), the daily tasks (tasks), the wheel (wheel), "
                   "the shop's gem page from the top bar (shop) or any registered popup, with what the game passes it where a player meets it (popup:NAME)")
        ->check([](const std::string& v) {
            const bool known = v == "pause" || v == "failed" || v == "upgrade" || v == "decoration" || v == "tasks" ||
                               v == "wheel" || v == "shop" || (v.rfind("popup:", 0) == 0 && v.size() > 6);
            return known ? std::string() : "pause, failed, upgrade, decoration, tasks, wheel or popup:NAME";
        });
#endif
    // A usage error is one line and exit code 2, as for the checks below.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help
        std::string line = e.what();
        for (char& c : line)
            if (c == '\n') c = ' ';
        std::fprintf(stderr, "grillmoor: %s\n", line.c_str());
        return 2;
    }
    engine::ArtPictures::showNames = o.spriteNames;

    int shotWidth = 1280, shotHeight = 720;
    if (!o.size.empty() && !ParseSize(o.size, shotWidth, shotHeight)) {
        std::fprintf(stderr, "--size: '%s' is not WIDTHxHEIGHT\n", o.size.c_str());
        return 2;
    }
    const bool screenshot = !o.screenshot.empty();
    const bool headless = o.headless || screenshot;
    // Known before the start-up scene loads anything that may reach the sound device.
    engine::Application::SetHeadless(headless);
    if (o.autoplayRescue && !o.autoplay) {
        std::fprintf(stderr, "--autoplay-rescue needs --autoplay\n");
        return 2;
    }
    if (o.campaign > 0 && (!o.autoplay || !headless || !o.level.empty())) {
        std::fprintf(stderr, "--campaign needs --autoplay and --headless (or --screenshot), without --level\n");
        return 2;
    }
    if (o.minigame > 0 && ((screenshot ? o.autoplay : !o.autoplay || !headless) || !o.level.empty() || o.campaign > 0)) {
        std::fprintf(stderr, "--minigame needs --autoplay and --headless (or --screenshot alone), without --level or --campaign\n");
        return 2;
    }
#if GRILLMOOR_QA_TOOLS
    if (!o.mapRoad.empty() && (!o.headless || screenshot || o.autoplay || !o.level.empty())) {
        std::fprintf(stderr, "--map-road needs --headless, without --screenshot, --autoplay or --level\n");
        return 2;
    }
    if (!o.open.empty() && (!screenshot || o.autoplay || o.campaign > 0 || QaScreens::InLevel(o.open) == o.level.empty())) {
        std::fprintf(stderr, "--open needs --screenshot without --autoplay; pause and failed need --level, "
                             "upgrade and decoration run without it\n");
        return 2;
    }
#endif
    if (o.autoplay && o.campaign == 0 && o.minigame == 0 && (!headless || o.level.empty())) {
        std::fprintf(stderr, "--autoplay needs --headless (or --screenshot) and --level\n");
        return 2;
    }

    if (!o.contentHost.empty()) {
        const std::string& h = o.contentHost;
        if (h.rfind("file://", 0) != 0 && h.rfind("http://", 0) != 0 && h.rfind("https://", 0) != 0) {
            std::fprintf(stderr, "--content-host: '%s' is not a file://, http:// or https:// address\n", h.c_str());
            return 2;
        }
        ListUrl::SetHost(h);
    }
    if (!o.server.empty()) {
        std::string& url = o.server;
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            std::fprintf(stderr, "--server: '%s' is not an http:// or https:// address\n", url.c_str());
            return 2;
        }
        if (url.back() != '/') url += '/';  // command names follow the base address directly
        GameSetting::SERVER_API_BASE_URL = url;
    }
    if (!o.reachabilityUrl.empty()) {
        const std::string& r = o.reachabilityUrl;
        if (r.rfind("file://", 0) != 0 && r.rfind("http://", 0) != 0 && r.rfind("https://", 0) != 0) {
            std::fprintf(stderr, "--reachability-url: '%s' is not a file://, http:// or https:// address\n", r.c_str());
            return 2;
        }
        SkeletonIRVExample::reachabilityUrl = r;
    }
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
        if (headless) engine::Clock::SetUtcNow(start);
        else engine::Clock::RunFrom(start);
    }

    int levelWorld = 0, levelNumber = 0, levelTier = 1;
    if (!o.level.empty() && !LevelEntry::Parse(o.level, levelWorld, levelNumber, levelTier)) {
        std::fprintf(stderr, "--level: '%s' is not WORLD:LEVEL[:TIER]\n", o.level.c_str());
        return 2;
    }

    const std::string assets = engine::Application::dataPath();
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "grillmoor: the game data folder %s is missing; it must sit beside the program "
                     "(or be named with --assets-dir)\n", assets.c_str());
        return 1;
    }
    // Nothing may start on a data folder that cannot hold progress: it would play and save nothing.
    if (std::string why; engine::Application::PreparePersistentDataPath(why) == engine::Application::DataFolder::Unusable) {
        std::fprintf(stderr, "grillmoor: %s\n", why.c_str());
        return 2;
    }
    // A level that does not exist is a usage error, found before anything starts.
    if (!o.level.empty() && !LevelEntry::Exists(levelWorld, levelNumber)) {
        std::fprintf(stderr, "--level: %s\n", LevelEntry::MissingLine(levelWorld, levelNumber).c_str());
        return 2;
    }
    if (o.minigame > 0 && !MiniGameAutoPlay::Exists(o.minigame)) {
        std::fprintf(stderr, "--minigame: %s\n", MiniGameAutoPlay::MissingLine(o.minigame).c_str());
        return 2;
    }

    engine::Engine::Init();
    if (!o.deviceId.empty()) DataLoginUtils::SetSyncDeviceId(o.deviceId);
    engine::RenderSystem::Install();
    // Read when a sprite, clip or skeleton is first asked for: a headless start often names none.
    if (std::filesystem::exists(std::filesystem::path(engine::Application::dataPath()) / "art" / "catalog.json"))
        engine::ArtCatalog::LoadOnFirstUse();
    // From here on the engine holds objects that live until the process ends: every way out goes
    // through EndProcess, as the end of a run does.
    if (!engine::SceneManager::LoadBuildSettings()) EndProcess(1);
    const bool started = o.minigame > 0 ? GameStart::BeginMiniGame(o.minigame)
                         : o.level.empty()  ? GameStart::Begin()
                                            : GameStart::BeginLevel(levelWorld, levelNumber, levelTier);
    if (!started) EndProcess(1);
    if (headless) StopOnSignal(o);
    EndProcess(screenshot ? RunScreenshot(o, shotWidth, shotHeight) : headless ? RunHeadless(o) : RunWindowed(o));
}
