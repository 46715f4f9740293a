/*
 * Gives each test its own temporary folder and a newly initialised engine, with the random seed
 * and clock fixed so runs repeat. SetUp redirects the paths and drops cached state before
 * Engine::Init, and the driver is created last. TearDown shuts the engine down before deleting the
 * folder.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Prefabs.h"

namespace testsupport {

void EngineTest::SetUp() {
    char pattern[] = "/tmp/grillmoor-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern must be a writable array.
    const char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    std::filesystem::path root(made);
    dataDir = (root / "data").string();
    assetsDir = (root / "assets").string();
    std::filesystem::create_directories(dataDir);
    std::filesystem::create_directories(assetsDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::Application::SetCachePath((root / "cache").string());
    engine::Application::SetDataPath(assetsDir);
    // Preferences and templates left from an earlier test are dropped once the paths point at the
    // new folder.
    engine::Prefs::Close();
    engine::Prefabs::ClearCache();
    engine::Random::Seed(1);
    engine::Log::StartCapture();
    SetUtcNow("2026/12/26 10:00:00");
    engine::Engine::Init();
    driver.emplace();
}

void EngineTest::TearDown() {
    engine::Engine::Shutdown();
    engine::Prefs::Close();
    engine::Prefabs::ClearCache();
    engine::Log::StopCapture();
    std::error_code ec;
    // The parent of dataDir is the temporary root, so assets and cache go too. With an error code
    // passed, a failed removal doesn't throw.
    std::filesystem::remove_all(std::filesystem::path(dataDir).parent_path(), ec);
}

engine::GameObject* EngineTest::Object(const std::string& name, engine::GameObject* parent, bool rect) {
    return engine::GameObject::Create(name, parent ? parent->transform() : nullptr, rect);
}

void EngineTest::SetUtcNow(const std::string& text) {
    engine::DateTime t;
    ASSERT_TRUE(engine::DateTime::TryParseExact(text, "yyyy/MM/dd HH:mm:ss", engine::DateTimeKind::Utc, t)) << text;
    engine::Clock::SetUtcNow(t);
}

void EngineTest::WriteAsset(const std::string& relativePath, const std::string& text) {
    std::filesystem::path file = std::filesystem::path(assetsDir) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    // Without this, a template already loaded could be served from the cache instead of the text
    // just written.
    engine::Prefabs::ClearCache();
}

bool EngineTest::ScaleLeavesOne(const engine::Transform* t, double seconds) {
    bool moved = false;
    for (double at = 0; at < seconds; at += 0.05) {
        RunFor(0.05);
        const engine::Vec3 s = t->localScale();
        // A scale of 1.01 counts as unmoved, 1.03 as moved. The loop runs its full time either
        // way, and a change that comes and goes between two samples is missed.
        moved = moved || std::abs(s.x - 1.f) > 0.02f || std::abs(s.y - 1.f) > 0.02f;
    }
    return moved;
}

}  // namespace testsupport
