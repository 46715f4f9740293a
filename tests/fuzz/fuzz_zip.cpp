// Zip archives as a download could bring them: listed, every entry read, and extracted into a
// folder that nothing may leave.
#include <filesystem>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/net/Zip.h"

namespace {

// Everything in the data folder outside the extraction box.
std::set<std::string> OutsideTheBox() {
    std::set<std::string> paths;
    const std::string box = fuzzsupport::DataDir() + "/box";
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(fuzzsupport::DataDir(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path() == box) {
            it.disable_recursion_pending();
            continue;
        }
        paths.insert(it->path().string());
    }
    return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    // Small limits keep each input fast; the limits themselves are what is under test.
    auto zip = engine::Zip::OpenMemory(std::string(fuzzsupport::Text(data, size)), "fuzz.zip",
                                       engine::Zip::Limits{ 1u << 20, 4u << 20 });
    if (zip) {
        std::string out;
        for (const engine::ZipEntry& entry : zip->Entries()) zip->Read(entry.name, out);
        const std::set<std::string> before = OutsideTheBox();
        zip->ExtractTo(fuzzsupport::DataDir() + "/box/unpack");
        // A write outside the box is a find, not a quiet pass.
        if (OutsideTheBox() != before) __builtin_trap();
        std::error_code ec;
        std::filesystem::remove_all(fuzzsupport::DataDir() + "/box", ec);
    }
    fuzzsupport::EndInput();
    return 0;
}
