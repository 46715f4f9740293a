// Packs the art catalogue and the language terms of an assets folder into the files a start reads
// instead of parsing them: pack --assets <assets> --out <packed> [--stamp <file>].
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/PackedFile.h"
#include "engine/l10n/LocalizationPack.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/ArtCatalogPack.h"

int main(int argc, char** argv) {
    std::string assets, out, stamp;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::printf("usage: %s --assets <assets folder> --out <packed folder> [--stamp <file>]\n"
                        "Packs the art catalogue and the language terms of the assets folder into the packed folder,\n"
                        "and writes the stamp file once done.\n", argv[0]);
            return 0;
        }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--assets") assets = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else if (flag == "--stamp") stamp = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --assets <assets folder> --out <packed folder> [--stamp <file>]\n", argv[0]);
        return 2;
    }
    engine::Application::SetDataPath(assets);
    // The JSON is the source: never read an older packed form while packing.
    engine::SetPackedDataPath(out + "/.none");
    const bool art = engine::WritePackedArtCatalog(engine::Files::Join(out, "art-catalog.bin"));
    const bool terms = engine::WritePackedTerms(engine::Files::Join(out, "l10n"));
    if (!art || !terms) {
        std::fprintf(stderr, "pack: could not pack %s into %s\n", assets.c_str(), out.c_str());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp) << "packed\n";
    return 0;
}
