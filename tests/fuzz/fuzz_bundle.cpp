// Content bundles: a zip whose manifest names art, templates and sounds, every kind loaded then unloaded.
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    using Kind = engine::AssetBundle::Kind;
    if (auto bundle = engine::AssetBundle::LoadFromMemory("fuzz", std::string(fuzzsupport::Text(data, size)))) {
        for (Kind kind : { Kind::Sprites, Kind::Atlases, Kind::Skeletons, Kind::Templates, Kind::Sounds }) {
            bundle->AssetNames(kind);
            bundle->LoadAllAssets(kind);
        }
        bundle->Unload(true);
    }
    engine::ArtCatalog::Clear();
    std::error_code ec;
    std::filesystem::remove_all(fuzzsupport::DataDir() + "/bundle_cache", ec);
    fuzzsupport::EndInput();
    return 0;
}
