#pragma once
// Test fixture: a fresh engine, a temporary data folder, a settable clock, captured logs and the
// headless driver.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new root object (or child of `parent`) carrying a T.
    template <class T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return Object(name, parent)->AddComponent<T>();
    }
    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr, bool rect = false);

    void Frame() { driver->Frame(); }
    void RunFor(double seconds) { driver->RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& pred, double timeout) { return driver->RunUntil(pred, timeout); }
    // Runs `seconds` in steps of 0.05 s: whether `t`'s scale left (1, 1) by more than a little at any step.
    bool ScaleLeavesOne(const engine::Transform* t, double seconds);

    void SetUtcNow(const std::string& text);  // "yyyy/MM/dd HH:mm:ss"
    bool Logged(const std::string& fragment, engine::LogLevel level = engine::LogLevel::Error) const {
        return engine::Log::CapturedContains(fragment, level);
    }

    // Writes a template file under the temporary assets folder, e.g. ("prefabs/Test/Box", json).
    void WriteAsset(const std::string& relativePath, const std::string& text);

    std::optional<engine::HeadlessDriver> driver;
    std::string dataDir;
    std::string assetsDir;  // a scratch assets folder; Application::dataPath() points here
};

}  // namespace testsupport
