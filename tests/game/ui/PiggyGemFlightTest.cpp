// The piggy-bank gem flight: back on the map after a win that filled the piggy bank, a gem flies
// from the won level's button to the piggy-bank button, which then counts the new gems up.
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/ObjectMap.h"
#include "support/MapSceneFixture.h"

namespace {

class PiggyGemFlight : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::Localization::Reload();
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
        MarkMapTutorialsDone();
        GameData::OnSetLevelUnlock(1, 14);
        GameSetting::Num_Levels = 13;
        GameSetting::GemPiggyMax = 300;
        DataManager::GetDataModel()->common.SetPigyBankGem(40);
        // What the win left for the map.
        GameSetting::GemCollectPiggy = 15;
        GameSetting::CollectPiggy = true;
    }
    void Open() {
        LoadMap(1);
        testsupport::HoldAutoLevelScreen();
        buttons = ButtonMap::Instance();
        effects = EffectController::Instance();
        ASSERT_TRUE(buttons && effects);
    }
    std::string Label() const { return buttons->txtGemPiggy ? buttons->txtGemPiggy->text() : "<none>"; }
    // The gem copies flying under the effect layer.
    int GemsInFlight() const {
        int n = 0;
        engine::Transform* layer = effects->ParentEffect.get();
        for (int i = 0; layer && i < layer->childCount(); ++i) {
            engine::GameObject* child = layer->GetChild(i)->gameObject();
            // A flying copy is named after its pooled original.
            if (child->name().rfind(std::string(EffectName::GemFly) + "(Clone)", 0) == 0 && child->activeInHierarchy()) ++n;
        }
        return n;
    }
    ButtonMap* buttons = nullptr;
    EffectController* effects = nullptr;
};

// The gem waits a second, flies from the won level to the bank, and the bank's label counts from
// the gems before the win up to the bank's gems; the map's chain is then free to go on.
TEST_F(PiggyGemFlight, GemFliesFromTheWonLevelToTheBankWhichCountsUp) {
    GameSetting::OpenPiggy = 1;
    Open();
    ASSERT_TRUE(buttons->btnPiggyBank && buttons->btnPiggyBank->activeInHierarchy());
    ASSERT_NE(ObjectMap::Instance()->GetLevelOnMap(13), nullptr);
    RunFor(0.5);
    EXPECT_TRUE(effects->RunEffectPiggy);
    EXPECT_EQ(Label(), "25");
    EXPECT_EQ(GemsInFlight(), 0) << "the gem waits a second";
    RunFor(0.6);
    EXPECT_GE(GemsInFlight(), 1);
    EXPECT_TRUE(GameSetting::CollectPiggy);
    ASSERT_TRUE(RunUntil([this] { return !effects->RunEffectPiggy; }, 2));
    EXPECT_FALSE(GameSetting::CollectPiggy);
    RunFor(0.6);
    EXPECT_EQ(Label(), "40");
    RunFor(1.0);  // a landed copy shrinks away and goes a second later
    EXPECT_EQ(GemsInFlight(), 0);
}

// With the bank's button hidden nothing flies, and nothing is left waiting for the gems.
TEST_F(PiggyGemFlight, HiddenBankButtonLeavesNothingWaiting) {
    GameSetting::OpenPiggy = 0;
    Open();
    RunFor(1.2);
    EXPECT_EQ(GemsInFlight(), 0);
    EXPECT_FALSE(effects->RunEffectPiggy);
    EXPECT_FALSE(GameSetting::CollectPiggy);
}

}  // namespace
