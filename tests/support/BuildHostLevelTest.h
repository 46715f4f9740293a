#pragma once
// Level tests whose later restaurants fetch their bundles from the content host the build makes,
// and whose restaurants 2 to 4 open the bundles the build ships beside the program.
// Header only: GRILLMOOR_BUILD_HOST and GRILLMOOR_BUILD_BUNDLES are defined for the test sources
// that include it.
#include <string>

#include "core/util/ListUrl.h"
#include "engine/platform/Application.h"
#include "support/LevelBot.h"

namespace testsupport {

class BuildHostLevelTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ListUrl::SetHost(std::string("file://") + GRILLMOOR_BUILD_HOST);
        engine::Application::SetStreamingAssetsPath(GRILLMOOR_BUILD_BUNDLES);
    }
    void TearDown() override {
        ListUrl::SetHost("");
        engine::Application::SetStreamingAssetsPath("");
        LevelTest::TearDown();
    }
};

}  // namespace testsupport
