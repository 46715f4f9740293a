/*
 * Gives the fuzz targets their scratch folders and restarts the engine between inputs. DataDir and
 * AssetsDir both hang off one lazily made root. InitOnce has to run before EndInput, which shuts
 * down a running engine.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace fuzzsupport {
namespace {

std::string& Root() {
    // mkdtemp rewrites the X's in place, hence the writable array, and its result points into that
    // array, so it is copied out.
    static std::string root = [] {
        char pattern[] = "/tmp/grillmoor-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        std::filesystem::create_directories(std::string(made) + "/data");
        std::filesystem::create_directories(std::string(made) + "/assets");
        return std::string(made);
    }();
    return root;
}

}  // namespace

const std::string& DataDir() {
    static const std::string dir = Root() + "/data";
    return dir;
}

const std::string& AssetsDir() {
    static const std::string dir = Root() + "/assets";
    return dir;
}

std::string SourceAssets() { return GRILLMOOR_SOURCE_ASSETS; }

void InitOnce(bool sourceAssets) {
    // Later calls return at once, so the first caller's sourceAssets holds for the whole process.
    static bool done = false;
    if (done) return;
    done = true;
    engine::Application::SetPersistentDataPath(DataDir());
    engine::Application::SetDataPath(sourceAssets ? SourceAssets() : AssetsDir());
    engine::Log::StartCapture(/*muteConsole*/ true);
    engine::Random::Seed(1);
    engine::Engine::Init();
    // The folder goes when the run ends, crash or not being the fuzzer's concern.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Root(), ec);
    });
}

void WriteAsset(const std::string& relative, std::string_view text) {
    const std::filesystem::path file = std::filesystem::path(AssetsDir()) / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncation keeps a shorter input from inheriting the previous one's tail, and the temporary
    // stream closes the file before returning.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void EndInput() {
    engine::Log::ClearCaptured();
    engine::Engine::Shutdown();
    engine::Engine::Init();
}

}  // namespace fuzzsupport
