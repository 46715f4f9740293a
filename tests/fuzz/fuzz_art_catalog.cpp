// Art-catalogue files: a part file under art/catalog/ loaded beside the main one, then merged and
// removed again as a bundle's art is.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/render/ArtCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    const std::string_view text = fuzzsupport::Text(data, size);
    fuzzsupport::WriteAsset("art/catalog.json", "{}");
    fuzzsupport::WriteAsset("art/catalog/fuzz.json", text);
    engine::ArtCatalog::Load();
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    engine::ArtCatalog::Merge(parsed, "fuzz");
    engine::ArtCatalog::Remove(parsed);
    engine::ArtCatalog::Clear();
    fuzzsupport::EndInput();
    return 0;
}
