// Every product the game can ask the store for has a grant that does not need the screen that
// asked: a purchase still waiting for the store when the program ends is granted at the next start,
// once, whether it is a shop pack, a timed offer, a level's rescue pack or a feature's pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PurchaseService.h"
#include "features/PiggyBankManage.h"
#include "level/flow/SaveMePack.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "level/flow/UISurvivalPack.h"
#include "shop/IAPControler.h"
#include "data/iap/OfferPacks.h"
#include "support/MapSceneFixture.h"

namespace {

using engine::PurchaseAnswer;
using engine::PurchaseService;

class EveryProduct : public testsupport::MapSceneFixture {
protected:
    // The program ends and the next run starts on the same data folder, up to the delivery of the
    // purchases left by the last.
    void Restart() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::Engine::Init();
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        data = holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
        ConnectDB::LoadDataGame();
    }

    static std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> all;
        for (const std::string& key : engine::Prefs::AllKeys()) all[key] = engine::Prefs::GetString(key, "");
        return all;
    }

    // Every product a screen of the game can buy.
    static std::vector<std::string> Products() {
        std::set<std::string> ids;
        for (const char* table : {"KeysIAPGem", "KeysIAPGem1", "KeysIAPGem2", "KeysIAPGem3"}) {
            const nlohmann::json rows = ConnectDB::LoadTable(table);
            for (const auto& key : rows.at("1")) ids.insert(key.get<std::string>());
        }
        for (const IAPType kind : {IAPType::IAP_STARTERPARK, IAPType::IAP_STARTERPARK_SALESOFF, IAPType::IAP_BundlePack1,
                                   IAPType::IAP_BundlePack1_Sale})
            ids.insert(IAPControler::ProductKey(kind));
        for (const std::string& id : OfferPacks::RegisteredProducts()) ids.insert(id);
        for (const char* id : {"seasonpass01", "seasonpass02", "seasonpassale", "UnlimitedHearts"}) ids.insert(id);
        return {ids.begin(), ids.end()};
    }
};

TEST_F(EveryProduct, HeldWhenTheProgramEndsIsGrantedOnceAtTheNextStart) {
    const std::vector<std::string> products = Products();
    // The rescue packs of a level, the feature packs and the season pass are among them.
    for (const std::string& id : {SaveMePack::ProductId(1), SaveMePack::ProductId(3), UISurvivalPack::ProductId("Whale"),
                                  UIDynamicOfferBoostHandle::ProductId(6, "Minnow"), std::string(PiggyBankManage::ProductId),
                                  std::string("seasonpass01"), std::string("UnlimitedHearts"), std::string("gem11")})
        EXPECT_NE(std::find(products.begin(), products.end(), id), products.end()) << id;

    // Each bought by the screen that sells it, whose grant dies with the run.
    IAPControler::DeliverPendingPurchases();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    int screenGrants = 0;
    for (const std::string& id : products)
        ASSERT_GT(PurchaseService::Buy(id, [&screenGrants] { return ++screenGrants > 0; }), 0) << id;
    Frame();
    ASSERT_EQ(screenGrants, 0);

    // The next start asks the store again; it confirms one purchase at a time.
    Restart();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    IAPControler::DeliverPendingPurchases();
    Frame();
    std::map<std::string, int> ids;
    for (const engine::PurchaseRecord& r : PurchaseService::Purchases()) ids[r.productId] = r.purchaseId;
    ASSERT_EQ(ids.size(), products.size());
    for (const std::string& id : products) {
        const auto before = Snapshot();
        PurchaseService::Answer(ids[id], PurchaseAnswer::Confirm);
        Frame();
        EXPECT_NE(Snapshot(), before) << id << " granted nothing";
    }
    for (const engine::PurchaseRecord& r : PurchaseService::Purchases())
        EXPECT_TRUE(r.granted) << r.productId << " stays undelivered";
    EXPECT_FALSE(Logged("was not granted")) << "no purchase is left undelivered";
    EXPECT_EQ(screenGrants, 0);

    // And the start after grants none of them again.
    Restart();
    const auto before = Snapshot();
    IAPControler::DeliverPendingPurchases();
    Frame();
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
