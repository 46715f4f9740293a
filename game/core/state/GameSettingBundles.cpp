/*
 * Opens content bundles and copies the assets they list into GameSetting's name-to-address
 * dictionaries, one bundle slot at a time. An entry point picks the path, Reopen swaps the bundle
 * in the slot, and Fill merges one kind of asset into a dictionary. Slot and dictionaries are
 * shared state and must describe the same bundle, so they are replaced together. A bundle that
 * does not open leaves a null slot and empty dictionaries.
 */
#include "core/state/GameSettingBundles.h"

#include <map>
#include <memory>
#include <optional>

#include "core/state/GameSetting.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace {

using Kind = engine::AssetBundle::Kind;
using Assets = std::optional<std::map<std::string, std::string>>;

// The preference store outlives the process but the bundle slots start null on each run, so a
// saved id means something only while IsLoaded is true.
constexpr const char* CurrentBundleResKey = "CurrentBundleRes";
constexpr const char* CurrentBundleMapKey = "CurrentBundleMap";

bool IsLoaded(const std::shared_ptr<ContentBundle>& bundle) { return bundle && bundle->isLoaded(); }

void Release(std::shared_ptr<ContentBundle>& bundle) {
    // Resetting drops only this reference; another holder could keep the bundle alive, so it is
    // unloaded explicitly first.
    if (bundle) bundle->Unload(true);
    bundle.reset();
}

// A bundle left open under the same name would refuse the new one and keep its art registered.
void Reopen(std::shared_ptr<ContentBundle>& bundle, const std::string& path) {
    Release(bundle);
    bundle = engine::AssetBundle::LoadFromFile(path);
}

void Fill(ContentBundle& bundle, Kind kind, Assets& into) {
    // Adds to what is there, and a repeated name takes the newer address. Callers that want only
    // this bundle's names empty the dictionary beforehand.
    if (!into) into.emplace();
    for (auto& [name, address] : bundle.LoadAllAssets(kind)) (*into)[name] = address;
}

std::string Downloaded(const std::string& name) { return engine::Files::Join(engine::Application::persistentDataPath(), name); }

// Map bundles bring templates and skeletons the map's objects use by address; only sprites are looked up by name.
void LoadMapBundle(std::shared_ptr<ContentBundle>& bundle, Assets& sprites, const std::string& path) {
    Reopen(bundle, path);
    // Emptied before the null check, so a failed open cannot leave the previous map's names
    // behind.
    sprites.emplace();
    if (!bundle) return;
    // The returned names are ignored here; these two calls are made for their effect on the
    // bundle's contents.
    bundle->LoadAllAssets(Kind::Skeletons);
    bundle->LoadAllAssets(Kind::Templates);
    Fill(*bundle, Kind::Sprites, sprites);
}

void LoadDecorate(std::shared_ptr<ContentBundle>& bundle, Assets& atlases, const std::string& path) {
    // Three cases: a closed bundle is opened and read, an open one with atlases is left alone, and
    // an open one whose dictionary is absent or empty is only read again.
    if (!IsLoaded(bundle)) {
        Reopen(bundle, path);
        atlases.emplace();
        if (bundle) Fill(*bundle, Kind::Atlases, atlases);
        return;
    }
    if (atlases && !atlases->empty()) return;
    atlases.emplace();
    Fill(*bundle, Kind::Atlases, atlases);
}

void ReleaseDecorate(std::shared_ptr<ContentBundle>& bundle, Assets& atlases) {
    // The dictionary is cleared but stays present, which LoadDecorate treats like an absent one.
    if (IsLoaded(bundle)) Release(bundle);
    if (atlases) atlases->clear();
}

}  // namespace

std::string GameSettingBundles::GetPath(const std::string& name) {
    return engine::Files::Join(engine::Application::streamingAssetsPath(), name);
}

void GameSettingBundles::CheckLoadBundleRes(int id) {
    // With restaurant 3 open, asking for 3 returns at once, while asking for 5 releases 3 and
    // loads res5. With nothing open the saved id is not consulted.
    if (IsLoaded(GameSetting::myBundleRes)) {
        if (id == engine::Prefs::GetInt(CurrentBundleResKey, 0)) return;
        Release(GameSetting::myBundleRes);
    }
    LoadBundleRes(id);
}

void GameSettingBundles::LoadBundleRes(int id) {
    const std::string name = "res" + std::to_string(id);
    // The restaurant being opened decides where its bundle lives, not the restaurant being played.
    const bool packaged = id == 2 || id == 3 || id == 4;
    // Id 3 opens "res3" from the streaming assets folder; id 5 opens "res5" from the persistent
    // data folder.
    Reopen(GameSetting::myBundleRes, packaged ? GetPath(name) : Downloaded(name));
    GameSetting::listSpineRes.emplace();
    GameSetting::listSpriteRes.emplace();
    GameSetting::listObjRes.emplace();
    GameSetting::listAudioRes.emplace();
    if (!GameSetting::myBundleRes) return;
    ContentBundle& bundle = *GameSetting::myBundleRes;
    Fill(bundle, Kind::Skeletons, GameSetting::listSpineRes);
    Fill(bundle, Kind::Sprites, GameSetting::listSpriteRes);
    Fill(bundle, Kind::Templates, GameSetting::listObjRes);
    Fill(bundle, Kind::Sounds, GameSetting::listAudioRes);
    // Written last and only after a successful open, so the saved id never names a bundle that
    // failed to load here.
    engine::Prefs::SetInt(CurrentBundleResKey, id);
}

void GameSettingBundles::LoadBundleMap(int world) {
    LoadMapBundle(GameSetting::myBundleMap, GameSetting::listSpriteMap, Downloaded("map" + std::to_string(world)));
    // A map bundle that did not open is not the current one.
    if (GameSetting::myBundleMap) engine::Prefs::SetInt(CurrentBundleMapKey, world);
}

void GameSettingBundles::LoadBundleMap2(const std::string& file) {
    const std::string path = Downloaded(file);
    // Leaving before LoadMapBundle keeps the second map slot and its sprites as they were when the
    // file is absent.
    if (!engine::Files::Exists(path)) return;
    LoadMapBundle(GameSetting::myBundleMap2, GameSetting::listSpriteMap2, path);
}

void GameSettingBundles::ClearCacheMap2() {
    if (IsLoaded(GameSetting::myBundleMap)) Release(GameSetting::myBundleMap);
    if (GameSetting::listSpriteMap) GameSetting::listSpriteMap->clear();
}

void GameSettingBundles::LoadBundleDecorate(int id) {
    if (id == 1) {
        const std::string path = GetPath("decorate1");
        engine::Log::Info("path decorate1 :" + path);
        LoadDecorate(GameSetting::myBundleResort1, GameSetting::lstSpriteAtlasDecorateBundle1, path);
    } else if (id == 2) {
        const std::string path = Downloaded("decorate2");
        // Set 2 comes from the download folder, so its absence is an ordinary case: nothing
        // already loaded is touched. Ids other than 1 and 2 do nothing.
        if (!engine::Files::Exists(path)) {
            engine::Log::Info("Decoration set 2 is not downloaded yet: " + path);
            return;
        }
        LoadDecorate(GameSetting::myBundleResort2, GameSetting::lstSpriteAtlasDecorateBundle2, path);
    }
}

void GameSettingBundles::ClearCacheResort() {
    ReleaseDecorate(GameSetting::myBundleResort2, GameSetting::lstSpriteAtlasDecorateBundle2);
    ReleaseDecorate(GameSetting::myBundleResort1, GameSetting::lstSpriteAtlasDecorateBundle1);
}
