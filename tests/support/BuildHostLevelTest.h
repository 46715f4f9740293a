#pragma once
// Level tests whose later restaurants fetch their bundles from the content host the build makes.
// Header only: GRILLMOOR_BUILD_HOST is defined for the test sources that include it.
#include <string>

#include "boot/ListUrl.h"
#include "support/LevelBot.h"

namespace testsupport {

class BuildHostLevelTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ListUrl::SetHost(std::string("file://") + GRILLMOOR_BUILD_HOST);
    }
    void TearDown() override {
        ListUrl::SetHost("");
        LevelTest::TearDown();
    }
};

}  // namespace testsupport
