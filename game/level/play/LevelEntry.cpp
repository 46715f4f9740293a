/*
 * Turns a WORLD:LEVEL[:TIER] text into a running level. Parse reads the numbers, RestaurantOf maps
 * them to a restaurant, and Start fills GameSetting and the level's tables before the scene is
 * requested. Restaurants 1 to 4 load the scene at once; from 5 on, a bundle that is not on disk is
 * downloaded and installed first. The last step comes later, through a scene listener that calls
 * StartGameplay, and pendingStart links the two halves.
 */
#include "level/play/LevelEntry.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/constants/GameConstan.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "map/DownloadHandle.h"
#include "core/util/ListUrl.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "level/play/GameManage.h"
#include "shop/IAPControler.h"

namespace {

// True from Start until the level scene arrives or the attempt fails. It keeps other loads of the
// same scene from being started through this entry.
bool pendingStart = false;
std::unique_ptr<engine::HttpRequest> bundleRequest;

// The whole piece has to be a number: "12" passes, while "12a" leaves a rest and fails, as do a
// leading space or plus sign and a value too big for int. "-3" does parse, so callers check the
// range. `out` may be written even when the result is false.
bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Runs for each loaded scene, so it first filters out those that are not the awaited level scene.
void StartWhenLoaded(engine::Scene& scene) {
    if (!pendingStart || scene.buildIndex() != GameConstan::id_MainScene) return;
    // The bundle's request has delivered; held on, it would outlive the web client at exit.
    bundleRequest.reset();
    // Lowered even when no driver is found: one Start gives one attempt.
    pendingStart = false;
    if (GameManage* level = GameManage::Instance()) level->StartGameplay();
    else engine::Log::Error("LevelEntry: the level scene has no level driver");
}

}  // namespace

bool LevelEntry::Parse(std::string_view text, int& world, int& level, int& tier) {
    const size_t first = text.find(':');
    if (first == std::string_view::npos) return false;
    const size_t second = text.find(':', first + 1);
    // The default for a text without a second colon. The outputs are written as parsing goes, so
    // they mean nothing after a false return.
    tier = 1;
    if (!ReadNumber(text.substr(0, first), world)) return false;
    // For "2:31:3" the colons are at 1 and 4, so the level is the 4 - 1 - 1 = 2 characters from
    // index 2, "31".
    if (!ReadNumber(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1),
                    level))
        return false;
    // A trailing colon, as in "1:2:", leaves an empty tier and is refused, not read as tier 1.
    if (second != std::string_view::npos && !ReadNumber(text.substr(second + 1), tier)) return false;
    return world >= 1 && level >= 1 && tier >= 1 && tier <= 4;
}

// Levels are numbered through a whole world, not per restaurant: in the fallback, world 2 level 45
// is above 30 and at most 60, so restaurant 6. The fallback tests only upper bounds and relies on
// a level of at least 1, which Parse ensures.
int LevelEntry::RestaurantOf(int world, int level) {
    if (const int restaurant = MapData::RestaurantOfLevel(world, level); restaurant > 0) return restaurant;
    // Without the tables (a test's bare database) the shipped split of the worlds holds.
    if (world == 1) {
        if (level <= 10) return 1;
        if (level <= 30) return 2;
        if (level <= 60) return 3;
        return level <= 90 ? 4 : 0;
    }
    if (world == 2) {
        if (level <= 30) return 5;
        if (level <= 60) return 6;
        if (level <= 90) return 7;
        return level <= 130 ? 8 : 0;
    }
    if (world == 3) {
        if (level <= 40) return 9;
        if (level <= 80) return 10;
        return level <= 120 ? 11 : 0;
    }
    return 0;
}

bool LevelEntry::Exists(int world, int level) {
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
    return RestaurantOf(world, level) != 0;
}

std::string LevelEntry::MissingLine(int world, int level) {
    return "world " + std::to_string(world) + " has no level " + std::to_string(level);
}

bool LevelEntry::Start(int world, int level, int tier) {
    // Settled before anything is written, so a refused level leaves the settings and stores as
    // they were.
    const int restaurant = RestaurantOf(world, level);
    if (restaurant == 0) {
        engine::Log::Error("LevelEntry: " + MissingLine(world, level));
        return false;
    }
    // The start-up scene is skipped, so the player's stores are opened here.
    if (!DataManager::GetInstance()) {
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        holder->AddComponent<DataManager>();
        // The scene load that follows would otherwise destroy the holder.
        engine::MarkPersistent(holder);
    }
    ConnectDB::LoadDataGame();
    IAPControler::LoadPrices();
    IAPControler::DeliverPendingPurchases();
    GameSetting::IDWorldMap = world;
    GameSetting::IDRestaurant = restaurant;
    GameSetting::Num_Levels = level;
    // Stored from zero, so tier 2 becomes 1; the table loads below take the tier counted from one.
    GameSetting::Tier_Level = tier - 1;
    // The fourth tier is the restaurant's extra play of a level.
    GameSetting::isPlayLevelExtra = tier == 4;
    GameSetting::STATUSGAME = STATUSGAME::SceneGamePlay;
    // A level played earlier in this run must not make the new one look started, ended or paused
    // (the map, which this entry skips, clears the pause when it opens).
    GameSetting::isStartGame = GameSetting::isGamewin = GameSetting::isGameLose = false;
    GameSetting::isOnPause = GameSetting::isPauseGame = false;
    ConnectDB::LoadUnlockFood(restaurant);
    Common::LoadFoodPrice(restaurant);
    ConnectDB::LoadInfoGameplay(level, tier);
    // Restaurant 6 at tier 2 reads "Cus_Order62".
    ConnectDB::LoadCusNum("Cus_Order" + std::to_string(restaurant) + std::to_string(tier), level);
    if (GameSetting::_infoCusLevel.empty())
        engine::Log::Warning("LevelEntry: level " + std::to_string(level) + " of restaurant " + std::to_string(restaurant) +
                             " has no customer orders");

    // The static's initializer runs once, so repeated calls to Start still leave a single
    // listener.
    static const bool listening = [] {
        engine::SceneManager::AddSceneLoadedListener(StartWhenLoaded);
        return true;
    }();
    (void)listening;
    // Raised before both paths, because the listener reads it on arrival and the failure branches
    // lower it.
    pendingStart = true;
    // True from the download path means only that the request was made; the level may still fail
    // to start.
    if (restaurant >= 5 && !BundleInstalled(restaurant)) return FetchBundleThenLoad(restaurant);
    return LoadLevelScene();
}

bool LevelEntry::BundleInstalled(int restaurant) {
    return engine::Files::Exists(
        engine::Files::Join(engine::Application::persistentDataPath(), "res" + std::to_string(restaurant)));
}

bool LevelEntry::LoadLevelScene() {
    if (!engine::SceneManager::LoadScene(GameConstan::id_MainScene)) {
        pendingStart = false;
        engine::Log::Error("LevelEntry: the level scene (build index 6) is not in the build list");
        return false;
    }
    return true;
}

// The restaurant's kitchen comes in its bundle: it is fetched from the content host first, and a
// bundle that does not arrive or does not open leaves the level unstarted.
bool LevelEntry::FetchBundleThenLoad(int restaurant) {
    // For restaurant 7 this is "res7.zip", next to the "res7" that BundleInstalled looks for.
    const std::string archive =
        engine::Files::Join(engine::Application::persistentDataPath(), "res" + std::to_string(restaurant) + ".zip");
    engine::HttpOptions options;
    options.url = ListUrl::UrlServer_Res(restaurant);
    options.holdsHeadlessClock = true;  // the content host
    options.toFile = archive;
    options.timeoutSeconds = 60.f;
    // The callback outlives this call, so it captures the path and number by value.
    bundleRequest = engine::Http::Send(options, [archive, restaurant](engine::HttpRequest& request) {
        const bool fetched = request.Succeeded();
        if (!fetched)
            engine::Log::Error("LevelEntry: restaurant " + std::to_string(restaurant) + "'s bundle could not be fetched from " +
                               request.url() + ": " + request.error);
        // Left to right: the archive is opened only after a successful fetch, and the scene loads
        // only once the installed bundle is found on disk.
        if (fetched && DownloadHandle::InstallBundleArchive(archive) && BundleInstalled(restaurant)) {
            LoadLevelScene();
        } else {
            pendingStart = false;
            engine::Log::Error("LevelEntry: restaurant " + std::to_string(restaurant) + " has no kitchen; the level does not start");
        }
        // Removed on success and failure alike, but only after the install has read it.
        engine::Files::Remove(archive);
    });
    return bundleRequest != nullptr;
}
