#pragma once
// The packed language terms: the current language's are read from them while they match its JSON
// file (engine/core/PackedFile.h); the build's packing tool writes them.
#include <string>

namespace engine {

// <PackedDataPath()>/l10n/<language>.bin.
std::string PackedTermsFile(const std::string& language);
// Reads every language's JSON file and packs its terms into `folder`; false when one fails.
bool WritePackedTerms(const std::string& folder);

}  // namespace engine
