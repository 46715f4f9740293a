#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/platform/Files.h"

namespace platform_test {

class TestFolder {
public:
    TestFolder() {
        char pattern[] = "/tmp/grillmoor-platform-XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TestFolder() { engine::Files::RemoveAll(path_); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return engine::Files::Join(path_, name); }

private:
    std::string path_;
};

}  // namespace platform_test
