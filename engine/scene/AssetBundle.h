#pragma once
// A content bundle: a zip with a "bundle.json" manifest of named assets by kind (the README's layout
// section gives the format). Opening registers nothing; loading a kind registers its assets with the
// engine under "<bundle>/<asset>" (art catalogue, templates, sound clips), and Unload(true) takes
// them away again. Only one bundle of a name is open at a time, so two never share addresses.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Zip;

class AssetBundle {
public:
    enum class Kind { Skeletons, Sprites, Templates, Sounds, Atlases };

    // The bundle is named by its file name without ".zip". Null with a log line when the file is
    // missing, is not a zip, has no readable manifest, or a bundle of that name is already open.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& name, std::string bytes);
    ~AssetBundle();  // releases the bundle; what it registered stays until Unload(true)
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const;  // open, not yet unloaded
    std::string Address(std::string_view asset) const { return name_ + "/" + std::string(asset); }

    // The manifest's names of one kind, sorted.
    std::vector<std::string> AssetNames(Kind kind) const;
    // Registers every asset of the kind and answers name -> engine address. An asset that cannot be
    // registered (a template or sound file missing from the zip, a bad entry) is logged and left out.
    std::map<std::string, std::string> LoadAllAssets(Kind kind);
    // Closes the bundle; with `unloadAllLoadedObjects` everything it registered is removed too.
    void Unload(bool unloadAllLoadedObjects);

    static const char* KindName(Kind kind);

    struct Impl;  // the zip and manifest, kept out of this header

private:
    AssetBundle(std::string name, std::unique_ptr<Impl> impl);
    static std::shared_ptr<AssetBundle> Open(const std::string& name, std::unique_ptr<Zip> zip);
    bool RegisterCatalogue(Kind kind, const std::string& asset, const std::string& address);
    bool RegisterTemplate(const std::string& asset, const std::string& address);
    bool RegisterSound(const std::string& asset, const std::string& address);
    void UnregisterAll();
    std::string name_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
