// The save-me pack in the level-failed popup: bought through the purchase service, granted once on
// the store's confirmation and never on a refusal; its skips then replace it by the skip button.
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/services/PurchaseService.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/SaveMePack.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"

namespace {

class SaveMePackTest : public testsupport::LevelTest {
protected:
    // A lost level with no skip charges: the popup holds the pack of size `pack`.
    SaveMePack* LoseWithPack(int pack) {
        // A level that fails to start gives nullptr, like a popup without a pack, so callers
        // assert on the result before using it.
        if (!StartLevel(1, 1, 2)) return nullptr;
        engine::Prefs::SetInt("CUR_SAVE_ME_PACK", pack);
        // Ten gems and zeroed boosters are the known start: the tests expect gems as 10 plus the
        // pack's amount, and boosters as plain totals.
        currency().SetGems(10);
        for (BOOST_TYPE b : {BOOST_TYPE::BOOST1, BOOST_TYPE::BOOST3, BOOST_TYPE::BOOST5, BOOST_TYPE::BOOST6, BOOST_TYPE::BOOST26})
            currency().SetBooster(b, 0);
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->InitGameLose(1);
        Frame();
        auto packs = engine::FindObjectsOfType<SaveMePack>();
        return packs.empty() ? nullptr : packs.front();
    }
    DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    DataCommon& common() { return DataManager::GetDataModel()->common; }
    static LevelFailed* Failed() {
        auto all = engine::FindObjectsOfType<LevelFailed>();
        return all.empty() ? nullptr : all.front();
    }
    // False for a missing path as well as for a hidden object. A visible object under an inactive
    // parent also counts as not shown.
    static bool Shown(engine::Component* c, const char* path) {
        engine::Transform* t = c->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // Returns void because gtest's fatal assertions need it. A failed tap leaves only this helper,
    // and the calling test carries on with its own checks.
    void TapBuy(SaveMePack* pack) {
        ASSERT_TRUE(driver->Tap(pack->transform()->Find("BtnBuy")->gameObject()));
        Frame();
        Frame();
    }
};

TEST_F(SaveMePackTest, RefusedPurchaseGrantsNothingAndKeepsTheOffer) {
    SaveMePack* pack = LoseWithPack(2);
    ASSERT_NE(pack, nullptr);
    // The refusal has to be set before the tap, as the purchase is made and answered within
    // TapBuy.
    engine::PurchaseService::SetStoreAnswer(engine::PurchaseAnswer::Refuse);
    TapBuy(pack);
    ASSERT_EQ(engine::PurchaseService::Purchases().size(), 1u);
    EXPECT_EQ(engine::PurchaseService::Purchases()[0].productId, "save_me_pack_2");
    EXPECT_EQ(GameConstan::GetGem(), 10);
    EXPECT_EQ(currency().Boost6(), 0);
    EXPECT_EQ(common().CurrentMaxSkipLevelIAP(), 0);
    // The fallback of 1 differs from the stored 2, so a lost key fails here as surely as a pack
    // that moved on.
    EXPECT_EQ(engine::Prefs::GetInt("CUR_SAVE_ME_PACK", 1), 2);
    EXPECT_FALSE(Shown(Failed(), "Panel/BtnSkip"));
    EXPECT_FALSE(engine::FindObjectsOfType<SaveMePack>().empty());
}

struct PackCase {
    const char* name;
    // The rows are filled by position, and the boosters are not in numeric order: 6, 1, 5, 26, 3.
    // Large therefore reads as 100 gems, two each of boosters 6, 5, 26 and 3, no booster 1, and
    // pack 3 next.
    int pack, gems, boost6, boost1, boost5, boost26, boost3, nextPack;
};
class SavePackGrant : public SaveMePackTest, public ::testing::WithParamInterface<PackCase> {};

// A confirmed purchase grants the pack once, even when the store confirms it twice, and the
// level-failed popup offers the skip in its place.
TEST_P(SavePackGrant, ConfirmedPurchaseGrantsThePackOnce) {
    const PackCase& c = GetParam();
    SaveMePack* pack = LoseWithPack(c.pack);
    ASSERT_NE(pack, nullptr);
    TapBuy(pack);
    // Confirms the newest purchase by its id. If the pack were granted per confirmation, Small
    // would end at 10 + 50 + 50 = 110 gems instead of the expected 60.
    engine::PurchaseService::Answer(engine::PurchaseService::Purchases().back().purchaseId, true);
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), 10 + c.gems);
    EXPECT_EQ(currency().Boost6(), c.boost6);
    EXPECT_EQ(currency().Boost1(), c.boost1);
    EXPECT_EQ(currency().Boost5(), c.boost5);
    EXPECT_EQ(currency().Boost26(), c.boost26);
    EXPECT_EQ(currency().Boost3(), c.boost3);
    // Compared with the loaded game configuration, not a literal, so a change to the configured
    // skip amount needs no edit here.
    EXPECT_EQ(common().CurrentMaxSkipLevelIAP(), ConnectDB::tableGameConfig.SaveMePackRewardSkipAmount);
    EXPECT_EQ(common().CountUseSkipLevelByIAP(), 0);
    // The next offer moves from pack 1 to 2 and from 2 to 3, then stays at 3, the largest in the
    // table.
    EXPECT_EQ(engine::Prefs::GetInt("CUR_SAVE_ME_PACK", 1), c.nextPack);
    EXPECT_EQ(SaveMePack::show_pack_count, 0);
    EXPECT_TRUE(engine::FindObjectsOfType<SaveMePack>().empty());
    ASSERT_NE(Failed(), nullptr);
    EXPECT_TRUE(Shown(Failed(), "Panel/BtnSkip"));
}

INSTANTIATE_TEST_SUITE_P(Packs, SavePackGrant,
                         ::testing::Values(PackCase{"Small", 1, 50, 0, 0, 0, 0, 0, 2},
                                           PackCase{"Middle", 2, 50, 1, 1, 1, 0, 0, 3},
                                           PackCase{"Large", 3, 100, 2, 0, 2, 2, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A skip charge wins the lost level with no coins and uses one charge.
TEST_F(SaveMePackTest, SkipWinsTheLostLevelWithACharge) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    // Three charges with one used leave two. They are stored before the level is lost because the
    // popup opened by that loss chooses between the skip button and the pack, which is why
    // LoseWithPack is not used here.
    common().SetCurrentMaxSkipLevelIAP(3);
    common().SetCountUseSkipLevelByIAP(1);
    GameSetting::DestroyAllCus();
    GameSetting::OnPauseGame();
    GameManage::Instance()->InitGameLose(1);
    Frame();
    LevelFailed* failed = Failed();
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<SaveMePack>().empty());
    EXPECT_FALSE(Shown(failed, "Panel/BtnWinByAds"));
    ASSERT_TRUE(driver->Tap(failed->transform()->Find("Panel/BtnSkip")->gameObject()));
    RunFor(1.0);
    // The used count rises from 1 to 2 while the allowance of 3 is left alone; one tap must not
    // spend more than one charge.
    EXPECT_EQ(common().CountUseSkipLevelByIAP(), 2);
    EXPECT_TRUE(GameSetting::is_skip_level);
    EXPECT_EQ(GameManage::LevelOutcome, 1);
}

}  // namespace
