/*
 * Opens a zip of game assets, checks its manifest and hands the assets to the engine's catalogue,
 * template and sound registries under addresses that start with the bundle's name. Both loaders
 * end in Open, which reserves the name in one process-wide set only once the manifest has passed
 * its checks. LoadAllAssets then sends each asset of a kind to a Register method and notes what
 * succeeded, and UnregisterAll works from those notes alone. Closing a bundle and removing its
 * assets are therefore separate: assets outlive the zip and can still be removed after it has
 * closed.
 */
#include "engine/scene/AssetBundle.h"

#include <cctype>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/JsonParse.h"
#include "engine/net/Zip.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtPictures.h"
#include "engine/scene/Prefabs.h"

namespace engine {

using Json = nlohmann::json;

namespace {

constexpr const char* ManifestEntry = "bundle.json";
// Open checks manifest keys against this list, so a kind left out of it would be reported there as
// an unknown key.
constexpr AssetBundle::Kind AllKinds[] = {AssetBundle::Kind::Skeletons, AssetBundle::Kind::Sprites,
                                          AssetBundle::Kind::Templates, AssetBundle::Kind::Sounds,
                                          AssetBundle::Kind::Atlases};

// Never destroyed: bundles held in statics close after every ordinary static is gone.
std::set<std::string>& OpenNames() {
    static auto* names = new std::set<std::string>;
    return *names;
}

// Cache files are named by the asset, so only plain characters reach the file system.
std::string FileSafe(std::string_view text) {
    std::string out;
    // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can
    // be. "pan hit.v2" becomes "pan_hit_v2".
    for (char c : text) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out;
}

// The packer draws each asset's pictures into art/: "<asset>.png", an atlas's "<asset>/<sprite>.png"
// and a skeleton's "<asset>@<animation>.png"; they are handed to ArtPictures under the asset's address.
void RegisterPictures(const Zip& zip, const std::string& asset, const std::string& address, std::set<std::string>& names) {
    const std::string file = "art/" + ArtPictures::FileFor(asset);
    const std::string stem = file.substr(0, file.size() - 4);
    for (const ZipEntry& e : zip.Entries()) {
        const std::string& n = e.name;
        // The length test comes first: it keeps the subtractions here and below from wrapping
        // around. The shortest name that passes is the stem plus ".png", which leaves `rest`
        // empty.
        if (n.size() < stem.size() + 4 || n.compare(0, stem.size(), stem) != 0 || n.compare(n.size() - 4, 4, ".png") != 0)
            continue;
        const std::string rest = n.substr(stem.size(), n.size() - 4 - stem.size());
        if (!rest.empty() && rest[0] != '/' && rest[0] != '@') continue;
        std::string bytes;
        if (!zip.Read(n, bytes)) continue;
        const std::string name = address + rest;
        ArtPictures::Register(name, std::move(bytes));
        names.insert(name);
    }
}

}  // namespace

// Outlives Unload: the zip goes, but the manifest and the records below stay, so names can still
// be listed and registrations undone.
struct AssetBundle::Impl {
    std::unique_ptr<Zip> zip;
    Json manifest;
    std::string origin;
    bool open = false;
    std::map<Kind, std::set<std::string>> registered;  // addresses, by kind
    std::vector<std::string> cacheFiles;
    std::map<std::string, std::string> soundFiles;  // zip entry -> its cache file, written once
    std::set<std::string> pictures;                   // names handed to ArtPictures
};

// The names double as manifest keys and as the section names of catalogue fragments, so changing
// one changes the bundle format.
const char* AssetBundle::KindName(Kind kind) {
    switch (kind) {
        case Kind::Skeletons: return "skeletons";
        case Kind::Sprites: return "sprites";
        case Kind::Templates: return "templates";
        case Kind::Sounds: return "sounds";
        case Kind::Atlases: return "atlases";
    }
    return "";
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<Impl> impl) : name_(std::move(name)), impl_(std::move(impl)) {}

AssetBundle::~AssetBundle() {
    // Only an open bundle still owns its name. After Unload another bundle may have taken it, and
    // erasing it here would let a third one in.
    if (impl_->open) OpenNames().erase(name_);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // "kitchen.zip" is named "kitchen"; a file called just ".zip" keeps its whole name, as nothing
    // would be left of it.
    if (name.size() > 4 && name.ends_with(".zip")) name.resize(name.size() - 4);
    if (!Files::Exists(path)) {
        Log::Error("Bundle " + name + ": no file at " + path);
        return nullptr;
    }
    if (OpenNames().count(name)) {
        Log::Error("Bundle " + name + " is already open; " + path + " not opened again");
        return nullptr;
    }
    return Open(name, Zip::OpenFile(path));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& name, std::string bytes) {
    if (OpenNames().count(name)) {
        Log::Error("Bundle " + name + " is already open; not opened again");
        return nullptr;
    }
    return Open(name, Zip::OpenMemory(std::move(bytes), "bundle " + name));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& name, std::unique_ptr<Zip> zip) {
    // LoadFromMemory passes on whatever name it was given, and an empty one would make addresses
    // that begin with "/".
    if (name.empty()) {
        Log::Error("Bundle without a name refused");
        return nullptr;
    }
    if (!zip) {
        Log::Error("Bundle " + name + ": not a readable zip; nothing loaded");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Copied before the zip is moved into `impl`, because the messages below need it too.
    impl->origin = zip->origin();
    std::string text;
    if (!zip->Contains(ManifestEntry) || !zip->Read(ManifestEntry, text)) {
        Log::Error("Bundle " + name + " (" + impl->origin + "): no readable bundle.json; nothing loaded");
        return nullptr;
    }
    impl->manifest = engine::ParseJson(text);
    if (impl->manifest.is_discarded() || !impl->manifest.is_object()) {
        Log::Error("Bundle " + name + " (" + impl->origin + "): bundle.json is not a JSON object; nothing loaded");
        return nullptr;
    }
    for (auto it = impl->manifest.begin(); it != impl->manifest.end(); ++it) {
        // These two keys are accepted but not read here: the bundle's name comes from the caller,
        // whatever the manifest says.
        bool known = it.key() == "name" || it.key() == "version";
        for (Kind kind : AllKinds)
            if (it.key() == KindName(kind)) {
                known = true;
                if (!it->is_object()) {
                    Log::Error("Bundle " + name + " (" + impl->origin + "): \"" + it.key() +
                               "\" must map asset names to their data; nothing loaded");
                    return nullptr;
                }
            }
        if (!known) Log::Warning("Bundle " + name + ": unknown manifest key \"" + it.key() + "\" ignored");
    }
    impl->zip = std::move(zip);
    // Nothing is reserved until this point, so each failed return above leaves the name free for
    // another try.
    impl->open = true;
    OpenNames().insert(name);
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<AssetBundle>(new AssetBundle(name, std::move(impl)));
}

bool AssetBundle::isLoaded() const { return impl_->open; }

std::vector<std::string> AssetBundle::AssetNames(Kind kind) const {
    std::vector<std::string> names;
    // Reads only the manifest, so it answers after Unload as well. A kind the manifest leaves out
    // gives an empty list.
    if (auto it = impl_->manifest.find(KindName(kind)); it != impl_->manifest.end() && it->is_object())
        for (auto a = it->begin(); a != it->end(); ++a) names.push_back(a.key());
    return names;  // nlohmann keeps object keys sorted
}

std::map<std::string, std::string> AssetBundle::LoadAllAssets(Kind kind) {
    std::map<std::string, std::string> loaded;
    if (!impl_->open) {
        Log::Warning("Bundle " + name_ + " is unloaded; its " + KindName(kind) + " cannot be loaded");
        return loaded;
    }
    for (const std::string& asset : AssetNames(kind)) {
        if (asset.empty()) {
            Log::Error("Bundle " + name_ + ": an unnamed entry of \"" + KindName(kind) + "\" skipped");
            continue;
        }
        const std::string address = Address(asset);
        bool ok = false;
        switch (kind) {
            case Kind::Templates: ok = RegisterTemplate(asset, address); break;
            case Kind::Sounds: ok = RegisterSound(asset, address); break;
            // Skeletons, sprites and atlases are all catalogue entries and differ only in the
            // section they go to.
            default: ok = RegisterCatalogue(kind, asset, address); break;
        }
        if (!ok) continue;
        // Noted only on success, so UnregisterAll does not touch an address this bundle failed to
        // register. Loading a kind twice adds nothing to the set.
        impl_->registered[kind].insert(address);
        loaded[asset] = address;
    }
    return loaded;
}

bool AssetBundle::RegisterCatalogue(Kind kind, const std::string& asset, const std::string& address) {
    const Json& entry = impl_->manifest[KindName(kind)][asset];
    Json fragment = Json::object();
    // The entry goes in under its address instead of its short name: "pan" in bundle "kit" becomes
    // {"sprites": {"kit/pan": ...}}.
    fragment[KindName(kind)][address] = entry;
    // Merge names the bad entry itself.
    if (!ArtCatalog::Merge(fragment, "bundle " + name_)) return false;
    // Comes after the merge, so a refused entry leaves no pictures behind.
    RegisterPictures(*impl_->zip, asset, address, impl_->pictures);
    return true;
}

bool AssetBundle::RegisterTemplate(const std::string& asset, const std::string& address) {
    const Json& entry = impl_->manifest["templates"][asset];
    if (!entry.is_string()) {
        Log::Error("Bundle " + name_ + ": template '" + asset + "' must name a file in the bundle; skipped");
        return false;
    }
    std::string text;
    if (!impl_->zip->Read(entry.get<std::string>(), text)) return false;
    // The origin joins the zip and the entry, so a parse error names the file inside the bundle.
    return Prefabs::Register(address, text, impl_->origin + ":" + entry.get<std::string>());
}

bool AssetBundle::RegisterSound(const std::string& asset, const std::string& address) {
    const Json& entry = impl_->manifest["sounds"][asset];
    if (!entry.is_string()) {
        Log::Error("Bundle " + name_ + ": sound '" + asset + "' must name a file in the bundle; skipped");
        return false;
    }
    const std::string inZip = entry.get<std::string>();
    // Sounds naming the same entry share one file, so a small bundle cannot write a large entry many times.
    if (auto cached = impl_->soundFiles.find(inZip); cached != impl_->soundFiles.end()) {
        AudioClip::Register(address, cached->second);
        return true;
    }
    std::string bytes;
    if (!impl_->zip->Read(inZip, bytes)) return false;
    // The mixer plays from files. The entry's index keeps two entries whose names clean alike apart.
    const auto& entries = impl_->zip->Entries();
    // The read above succeeded, so the entry is expected in the list and its position serves as a
    // number unique within this zip.
    size_t index = 0;
    while (index < entries.size() && entries[index].name != inZip) ++index;
    const std::string folder = Files::Join(Files::Join(Application::persistentDataPath(), "bundle_cache"), FileSafe(name_));
    const std::filesystem::path inZipPath(inZip);
    // The extension is cleaned apart from the stem, since FileSafe would turn its dot into "_".
    // Entry 3, "sfx/pan hit.ogg", is written as "3_pan_hit.ogg".
    const std::string ext = inZipPath.extension().string();
    const std::string file = Files::Join(folder, std::to_string(index) + "_" + FileSafe(inZipPath.stem().string()) +
                                                     (ext.empty() ? "" : "." + FileSafe(ext.substr(1))));
    if (!Files::CreateDirectories(folder) || !Files::WriteTextAtomic(file, bytes)) {
        Log::Error("Bundle " + name_ + ": sound '" + asset + "' cannot be written to " + file + "; skipped");
        return false;
    }
    AudioClip::Register(address, file);
    impl_->cacheFiles.push_back(file);
    // Recorded only after the write succeeded, so a later load tries a failed one again.
    impl_->soundFiles[inZip] = file;
    return true;
}

void AssetBundle::UnregisterAll() {
    for (auto& [kind, addresses] : impl_->registered) {
        if (kind == Kind::Templates) {
            for (const std::string& a : addresses) Prefabs::Unregister(a);
        } else if (kind == Kind::Sounds) {
            for (const std::string& a : addresses) AudioClip::Unregister(a);
        } else {
            Json fragment = Json::object();
            // Only the addresses were kept, so each entry is an empty object standing under its
            // name.
            for (const std::string& a : addresses) fragment[KindName(kind)][a] = Json::object();
            ArtCatalog::Remove(fragment);
        }
    }
    impl_->registered.clear();
    for (const std::string& name : impl_->pictures) ArtPictures::Unregister(name);
    impl_->pictures.clear();
    // The clips were unregistered above, before the files they play from are deleted.
    for (const std::string& file : impl_->cacheFiles) Files::Remove(file);
    impl_->cacheFiles.clear();
    // Must be emptied along with the files: a later load would otherwise find the entry here and
    // register a clip whose file is gone.
    impl_->soundFiles.clear();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Comes before the open check, so Unload(true) still removes the assets of a bundle closed
    // earlier with Unload(false).
    if (unloadAllLoadedObjects) UnregisterAll();
    if (!impl_->open) return;
    impl_->open = false;
    impl_->zip.reset();
    // Reached once per bundle, because of the check above; a second Unload cannot free a name that
    // another bundle has taken since.
    OpenNames().erase(name_);
}

}  // namespace engine
