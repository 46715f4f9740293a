#pragma once
// The packed art catalogue: ArtCatalog::Load reads it instead of the catalogue's JSON files while it
// matches them file for file (engine/core/PackedFile.h); the build's packing tool writes it.
#include <string>

namespace engine {

// <PackedDataPath()>/art-catalog.bin.
std::string PackedArtCatalogFile();
// Clears the catalogue, reads its JSON files as Load does and packs what they gave into `file`.
bool WritePackedArtCatalog(const std::string& file);

}  // namespace engine
