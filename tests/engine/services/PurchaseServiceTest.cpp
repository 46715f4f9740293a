#include <string>

#include "engine/services/PurchaseService.h"
#include "support/EngineTest.h"

using engine::PurchaseAnswer;
using engine::PurchaseService;

namespace {

class PurchaseServiceTest : public testsupport::EngineTest {
protected:
    int grants = 0;
    int refusals = 0;
    int Buy(const std::string& product) {
        return PurchaseService::Buy(product, [this] { ++grants; }, [this] { ++refusals; });
    }
};

TEST_F(PurchaseServiceTest, ConfirmedPurchaseGrantsOnceAfterTheStoreAnswers) {
    const int id = Buy("save_me_pack_1");
    ASSERT_GT(id, 0);
    EXPECT_EQ(grants, 0);  // nothing before the store's answer
    Frame();
    EXPECT_EQ(grants, 1);
    PurchaseService::Answer(id, true);  // the store repeats its confirmation
    Frame();
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(Logged("unknown or finished purchase", engine::LogLevel::Warning));
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_TRUE(PurchaseService::Purchases()[0].confirmed);
}

TEST_F(PurchaseServiceTest, RefusedPurchaseGrantsNothing) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Refuse);
    Buy("survival_pack_1");
    RunFor(0.2);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(PurchaseService::Purchases()[0].confirmed);
    EXPECT_TRUE(PurchaseService::Purchases()[0].answered);
}

// A double tap on a buy button while the store is still answering buys once.
TEST_F(PurchaseServiceTest, SameProductWaitingForTheStoreIsNotBoughtAgain) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    const int first = Buy("save_me_pack_1");
    EXPECT_TRUE(PurchaseService::Pending("save_me_pack_1"));
    EXPECT_EQ(Buy("save_me_pack_1"), 0);
    EXPECT_GT(Buy("survival_pack_1"), 0);
    RunFor(0.5);
    EXPECT_EQ(grants, 0);
    PurchaseService::Answer(first, true);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(PurchaseService::Pending("save_me_pack_1"));
    EXPECT_GT(Buy("save_me_pack_1"), 0);  // a new purchase once the first one is answered
}

TEST_F(PurchaseServiceTest, EmptyProductIsRefusedWithALogLine) {
    EXPECT_EQ(Buy(""), 0);
    Frame();
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(PurchaseService::Purchases().empty());
    EXPECT_TRUE(Logged("without a product id"));
}

}  // namespace
