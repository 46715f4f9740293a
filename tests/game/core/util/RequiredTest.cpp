// A slot that a lower part of the game calls through and a higher part fills at start-up.
#include <string>

#include "core/util/Required.h"
#include "core/util/RequiredCheck.h"
#include "engine/platform/Log.h"
#include "support/EngineTest.h"

namespace {

struct PriceOracle {
    virtual ~PriceOracle() = default;
    virtual int PriceOf(int food) = 0;
};

struct FixedPrices : PriceOracle {
    int PriceOf(int food) override { return food * 10; }
};

class RequiredSlot : public testsupport::EngineTest {
protected:
    // Log lines of one start check that say a slot is missing.
    static int MissingLines(bool& passed, const std::string& naming = "") {
        engine::Log::ClearCaptured();
        passed = CheckRequiredAtStart();
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error && line.text.find("is not installed") != std::string::npos &&
                line.text.find(naming) != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(RequiredSlot, AnEmptySlotFailsTheStartCheckWithOneLineNamingItAndAFilledOnePasses) {
    EXPECT_FALSE(Required<PriceOracle>::Installed());
    bool passed = true;
    EXPECT_EQ(MissingLines(passed, "PriceOracle"), 1);
    EXPECT_FALSE(passed);
    // Slots of other parts may be empty in a program that links only the lower tiers.
    const int others = MissingLines(passed) - 1;

    FixedPrices prices;
    Required<PriceOracle>::Install(&prices);
    EXPECT_TRUE(Required<PriceOracle>::Installed());
    EXPECT_EQ(Required<PriceOracle>::Get().PriceOf(3), 30);
    EXPECT_EQ(MissingLines(passed, "PriceOracle"), 0);
    EXPECT_EQ(MissingLines(passed), others);
    EXPECT_EQ(passed, others == 0);

    Required<PriceOracle>::Install(nullptr);
    EXPECT_EQ(MissingLines(passed, "PriceOracle"), 1);
    EXPECT_FALSE(passed);
}

TEST_F(RequiredSlot, CallingThroughAnEmptySlotStopsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Required<PriceOracle>::Get(), "PriceOracle is not installed");
}

}  // namespace
