#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Files.h"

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
        return PurchaseService::Buy(product, [this] {
            ++grants;
            return true;
        }, [this] { ++refusals; });
    }
    // The program ends and starts again on the same data folder; the new run's fulfiller counts
    // what it delivers, or fails every grant it is asked for.
    void Restart(bool delivers = true) {
        engine::Engine::Shutdown();
        engine::Engine::Init();
        PurchaseService::SetFulfiller([this, delivers](const std::string& product) {
            if (delivers) delivered.push_back(product);
            return delivers;
        });
        PurchaseService::DeliverPending();
        Frame();
    }
    std::string Receipts() const { return engine::Files::Join(dataDir, "purchases.json"); }
    std::vector<std::string> delivered;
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

// A purchase left pending when the program ends is asked again at the next start and, once
// confirmed, granted there exactly once.
TEST_F(PurchaseServiceTest, PendingPurchaseIsDeliveredOnceAtTheNextStart) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    Buy("gem03");
    RunFor(0.2);
    EXPECT_EQ(grants, 0);
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"gem03"});
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_TRUE(PurchaseService::Purchases()[0].granted);
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"gem03"}) << "a granted purchase is not granted again";
}

// A confirmed purchase whose grant delivered nothing (its pack was missing) keeps its receipt
// undelivered, through a start that fails again too, until a start delivers it once.
TEST_F(PurchaseServiceTest, AGrantThatDeliversNothingLeavesTheReceiptForALaterStart) {
    PurchaseService::Buy("featurepack01sale", [] { return false; });
    Frame();
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_TRUE(PurchaseService::Purchases()[0].confirmed);
    EXPECT_FALSE(PurchaseService::Purchases()[0].granted);
    EXPECT_TRUE(Logged("was not granted"));
    Restart(/*delivers*/ false);
    EXPECT_FALSE(PurchaseService::Purchases()[0].granted);
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"featurepack01sale"});
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"featurepack01sale"}) << "delivered once";
}

// The program ended after the store's confirmation was recorded and before the grant was marked.
TEST_F(PurchaseServiceTest, ConfirmedPurchaseNotYetGrantedIsGrantedOnceAfterARestart) {
    std::ofstream(Receipts()) << R"([{"id":4,"product":"combo02","state":"confirmed","granted":false},
                                     {"id":5,"product":"gem01","state":"confirmed","granted":true},
                                     {"id":6,"product":"gem02","state":"refused","granted":false},
                                     {"id":7,"product":"gem04","state":"cancelled","granted":false}])";
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"combo02"});
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"combo02"});
    EXPECT_GT(Buy("gem05"), 7) << "ids go on after the stored ones";
}

TEST_F(PurchaseServiceTest, CancelledPurchaseGrantsNothingNowOrLater) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Cancel);
    Buy("gem02");
    RunFor(0.2);
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(refusals, 1);
    Restart();
    EXPECT_TRUE(delivered.empty());
}

// A receipts file that does not read grants nothing, is kept aside whole, and purchases go on.
TEST_F(PurchaseServiceTest, UnreadableReceiptsAreSetAsideWithOneLine) {
    std::ofstream(Receipts()) << R"([{"id":"x","product":"gem01","state":"confirmed"}])";
    Restart();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(Logged("purchases.json holds a receipt that does not read"));
    EXPECT_TRUE(engine::Files::Exists(Receipts() + ".bad"));
    EXPECT_GT(Buy("gem01"), 0);
    Frame();
    EXPECT_EQ(grants, 1);
}

// Damage of every kind a receipts file can carry: each is set aside with a log line, the start goes
// on, and nothing in it is granted.
class DamagedReceipts : public PurchaseServiceTest, public ::testing::WithParamInterface<const char*> {};
TEST_P(DamagedReceipts, AreSetAsideAndTheStartGoesOn) {
    std::ofstream(Receipts()) << GetParam();
    Restart();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(Logged("it is kept as purchases.json.bad"));
    EXPECT_TRUE(engine::Files::Exists(Receipts() + ".bad"));
    EXPECT_GT(Buy("gem01"), 0);
    Frame();
    EXPECT_EQ(grants, 1);
}
INSTANTIATE_TEST_SUITE_P(Files, DamagedReceipts, ::testing::Values(
    R"([{"id":1,"product":"gem01","state":"confirmed","granted":"no"}])",
    R"([{"id":1,"product":"gem01","state":"confirmed","granted":0}])",
    R"([{"id":1,"product":"gem01","state":"granted"}])",
    R"([{"id":1.5,"product":"gem01","state":"confirmed"}])",
    R"([{"id":1,"product":7,"state":"confirmed"}])",
    R"({"id":1})"));

// A receipts file cut short or damaged in one place: every receipt that reads goes on, a confirmed one
// not yet granted is granted once, the file as it was is kept aside, and new purchases are numbered
// above every id either file names.
TEST_F(PurchaseServiceTest, ReceiptsThatReadAreSalvagedFromADamagedFile) {
    std::ofstream(Receipts()) << R"([{"id":3,"product":"gem01","state":"confirmed","granted":false},
                                     {"id":4,"product":"gem02","state":"confirmed","granted":true}, 7,
                                     {"id":12,"product":"gem03","state":"granted"},
                                     {"id":5,"product":"gem04","state":"confirmed","granted":false},
                                     {"id":9,"product":"gem05","state":"conf)";
    Restart();
    EXPECT_EQ(delivered, (std::vector<std::string>{"gem01", "gem04"}));
    EXPECT_TRUE(Logged("it is kept as purchases.json.bad, and the 3 receipts in it that read go on"));
    EXPECT_TRUE(engine::Files::Exists(Receipts() + ".bad"));
    Restart();
    EXPECT_EQ(delivered, (std::vector<std::string>{"gem01", "gem04"})) << "granted once";
    EXPECT_GT(Buy("gem06"), 12) << "above the ids of receipts that did not read";

    // A second damaged file is kept beside the first, and ids go on above both.
    std::ofstream(Receipts()) << R"([{"id":2,"product":"gem07","state":"confirmed","granted":false}, {"id":)";
    Restart();
    EXPECT_EQ(delivered, (std::vector<std::string>{"gem01", "gem04", "gem07"}));
    EXPECT_TRUE(engine::Files::Exists(Receipts() + ".bad2"));
    EXPECT_GT(Buy("gem08"), 12);
}

// One purchase written twice is granted once at most; two purchases that share an id are each
// granted once, and neither comes back at the start after.
TEST_F(PurchaseServiceTest, ReceiptsSharingAnIdAreEachDeliveredOnce) {
    std::ofstream(Receipts()) << R"([{"id":4,"product":"combo02","state":"pending","granted":false},
                                     {"id":4,"product":"combo02","state":"confirmed","granted":false},
                                     {"id":5,"product":"gem01","state":"confirmed","granted":true},
                                     {"id":5,"product":"gem01","state":"confirmed","granted":false},
                                     {"id":6,"product":"gem02","state":"confirmed","granted":false},
                                     {"id":6,"product":"gem03","state":"confirmed","granted":false}])";
    Restart();
    EXPECT_EQ(delivered, (std::vector<std::string>{"combo02", "gem02", "gem03"}));
    Restart();
    Restart();
    EXPECT_EQ(delivered, (std::vector<std::string>{"combo02", "gem02", "gem03"})) << "each once, at one start only";
    std::vector<int> ids;
    for (const engine::PurchaseRecord& r : PurchaseService::Purchases()) ids.push_back(r.purchaseId);
    EXPECT_EQ(ids.size(), 4u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids are unique again";
}

// A receipt id at the top of the int range neither overflows the next id nor clashes with it.
TEST_F(PurchaseServiceTest, AReceiptIdAtTheTopOfTheRangeLeavesRoomForTheNext) {
    std::ofstream(Receipts()) << R"([{"id":2147483647,"product":"gem02","state":"confirmed","granted":false},
                                     {"id":1000000000,"product":"gem03","state":"confirmed","granted":true}])";
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"gem02"});
    const int id = Buy("gem01");
    ASSERT_GT(id, 0);
    Frame();
    EXPECT_EQ(grants, 1);
    for (const engine::PurchaseRecord& r : PurchaseService::Purchases()) {
        EXPECT_GT(r.purchaseId, 0);
        if (r.productId != "gem01") {
            EXPECT_NE(r.purchaseId, id);
        }
    }
    Restart();
    EXPECT_EQ(delivered, std::vector<std::string>{"gem02"}) << "nothing delivered twice";
}

// The window's sheet answers instead of the test store: its cancel grants nothing.
TEST_F(PurchaseServiceTest, ConfirmationSheetDecides) {
    std::function<void(engine::PurchaseAnswer)> answer;
    PurchaseService::SetCatalog({{"gem01", 0.99}}, "English");
    engine::StoreProduct shown;
    PurchaseService::SetSheet([&](const engine::StoreProduct& product, std::function<void(PurchaseAnswer)> a) {
        shown = product;
        answer = std::move(a);
    });
    Buy("gem01");
    RunFor(0.2);
    EXPECT_EQ(shown.productId, "gem01");
    EXPECT_DOUBLE_EQ(shown.localizedPrice, 0.99);
    EXPECT_EQ(grants, 0);
    answer(PurchaseAnswer::Cancel);
    EXPECT_EQ(refusals, 1);
    Buy("gem01");
    answer(PurchaseAnswer::Confirm);
    EXPECT_EQ(grants, 1);
}

struct LocalPriceCase {
    const char* language;
    double usd;
    const char* code;
    double local;
};
class StorePrices : public testsupport::EngineTest, public ::testing::WithParamInterface<LocalPriceCase> {};
TEST_P(StorePrices, ComeInTheCurrencyOfTheLanguage) {
    const LocalPriceCase& c = GetParam();
    PurchaseService::SetCatalog({{"p", c.usd}, {"broken", -1.0}}, c.language);
    ASSERT_EQ(PurchaseService::Products().size(), 1u);
    EXPECT_EQ(PurchaseService::Products()[0].isoCurrencyCode, c.code);
    EXPECT_DOUBLE_EQ(PurchaseService::Products()[0].localizedPrice, c.local);
}
INSTANTIATE_TEST_SUITE_P(Languages, StorePrices,
                         ::testing::Values(LocalPriceCase{"English", 4.99, "USD", 4.99},
                                           LocalPriceCase{"Vietnamese", 0.99, "VND", 24000},
                                           LocalPriceCase{"Japanese", 9.99, "JPY", 1500},
                                           LocalPriceCase{"Korean", 1.99, "KRW", 2600},
                                           LocalPriceCase{"German", 4.99, "EUR", 4.99},
                                           LocalPriceCase{"Klingon", 1.99, "USD", 1.99}));

}  // namespace
