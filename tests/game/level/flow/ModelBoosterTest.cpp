// The four looks of a booster slot, on the shipped slot of the booster bar.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/play/ModelBooster.h"
#include "level/flow/itemBoost.h"
#include "support/EngineTest.h"

namespace {

class ModelBoosterLooks : public testsupport::EngineTest {
protected:
    // The data path comes first because the art catalogue and the slot's template are both loaded
    // from the shipped assets. Bind then names a part it cannot find, which becomes the failure
    // message.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        engine::ArtCatalog::Load();
        slot = engine::Prefabs::Instantiate("UI/Gameplay/GamePause")->transform()->Find("BG/Boosters/Content/Boost1")->gameObject();
        std::string missing;
        ASSERT_TRUE(model.Bind(slot, missing)) << missing;
    }
    // Reads the object's own flag and says nothing about its parents, so a text inside a hidden
    // badge can still count as shown.
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }

    engine::GameObject* slot = nullptr;
    ModelBooster model;
    BoosterSprite sprites;
};

TEST_F(ModelBoosterLooks, EachLookSetsBackgroundBadgeCountLockAndTimer) {
    // One row per look. The sprites are given as pointers to members of BoosterSprite, so a row
    // says which field must be used and not which name it holds; badgeSprite is null where the
    // badge is hidden.
    struct Case {
        const char* look;
        int count;
        const std::string BoosterSprite::*bg;
        bool badge;
        const std::string BoosterSprite::*badgeSprite;
        bool countShown, lock, timer;
    };
    const Case cases[] = {
        {"unlocked", 12, &BoosterSprite::sprBgNotUse, true, &BoosterSprite::sprCircleNomal, true, false, false},
        {"unlocked", 0, &BoosterSprite::sprBgNotUse, true, &BoosterSprite::sprCircleAdd, false, false, false},
        {"use", 0, &BoosterSprite::sprBgUse, true, &BoosterSprite::sprCircleCheck, false, false, false},
        {"locked", 0, &BoosterSprite::sprBgLock, false, nullptr, false, true, false},
        {"unlimited", 0, &BoosterSprite::sprBgUse, false, nullptr, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.look << " " << c.count);
        // Every row starts from the same look with a count of 3, so nothing left by the row before
        // can satisfy an expectation.
        model.ShowUnlockBoost(sprites, 3);  // a known start, with the timer hidden
        // A std::string makes the comparisons below compare text; on the plain const char* they
        // would compare addresses.
        const std::string look = c.look;
        if (look == "unlocked") model.ShowUnlockBoost(sprites, c.count);
        else if (look == "use") model.ShowUseBoost(sprites);
        else if (look == "locked") model.ShowLockBoost(sprites);
        else model.ShowBoostInf(sprites);
        EXPECT_EQ(model.imgBG->sprite(), sprites.*c.bg);
        EXPECT_EQ(Shown(model.imgQuanity.get()), c.badge);
        // A null member pointer must not be applied to sprites, so the badge picture is compared
        // only for looks that show a badge.
        if (c.badgeSprite) {
            EXPECT_EQ(model.imgQuanity->sprite(), sprites.*c.badgeSprite);
        }
        // The text's own flag matters only while the badge is shown. For "locked" and "unlimited"
        // the left side is false whatever that flag says, while "unlocked" with 0 needs the text
        // itself hidden.
        EXPECT_EQ(Shown(model.txtQuantity.get()) && c.badge, c.countShown);
        EXPECT_EQ(Shown(model.imgLock.get()), c.lock);
        EXPECT_EQ(model.objTime->activeSelf(), c.timer);
        EXPECT_EQ(Shown(model.imgIcon.get()), look != "locked");
    }
}

// The count written last stays in the text behind a lock, and a count of 12 reads "12".
TEST_F(ModelBoosterLooks, LockKeepsTheLastCountHidden) {
    model.ShowUnlockBoost(sprites, 12);
    EXPECT_EQ(model.txtQuantity->text(), "12");
    model.ShowLockBoost(sprites);
    EXPECT_EQ(model.txtQuantity->text(), "12");
    EXPECT_FALSE(Shown(model.imgQuanity.get()));
}

// A slot without its parts is refused by name.
TEST_F(ModelBoosterLooks, MissingPartIsNamed) {
    // The badge is removed at once, so the Bind below already misses it. A new ModelBooster is
    // used because the fixture's model was bound in SetUp, while the badge was still there.
    engine::DestroyImmediate(slot->transform()->Find("Badge")->gameObject());
    ModelBooster broken;
    std::string missing;
    EXPECT_FALSE(broken.Bind(slot, missing));
    EXPECT_EQ(missing, "Boost1/Badge");
}

// A placed booster picture takes the picture its type names and the count "2"; the types without
// a picture keep what their template shows.
class ItemBoostPicture : public testsupport::EngineTest {};

TEST_F(ItemBoostPicture, EachTypeTakesItsPictureAndTheCountTwo) {
    // The position in this list is what a type selects: NO_BURNT takes p0 and TIME_COOK takes p5.
    // The template's "tmpl" and "9" differ from every written value, so NMT and ND2 show that
    // nothing was touched.
    const std::vector<std::string> pictures = {"p0", "p1", "p2", "p3", "p4", "p5"};
    struct Case { const char* type; const char* sprite; const char* count; };
    const Case cases[] = {
        {"NO_BURNT", "p0", "2"}, {"X2_COINS", "p1", "2"}, {"COOK_FAST", "p2", "2"}, {"SPEED", "p3", "2"},
        {"DHC", "p4", "2"}, {"TIME_COOK", "p5", "2"}, {"NMT", "tmpl", "9"}, {"ND2", "tmpl", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // json::array is spelled out for the one-element lists because nlohmann reads a braced
        // list of string-keyed pairs as an object, and nested braces alone would leave the shape
        // unclear.
        nlohmann::json node = {
            {"name", "Boost"},
            {"components", nlohmann::json::array({{{"type", "Image"}, {"sprite", "tmpl"}}})},
            {"behaviours", nlohmann::json::array({{{"type", "itemBoost"}, {"typeBoost", c.type}, {"boostImage", pictures}}})},
            {"children", nlohmann::json::array({{{"name", "Number"},
                                                 {"components", nlohmann::json::array({{{"type", "Text"}, {"text", "9"}}})}}})}};
        engine::GameObject* root = engine::Prefabs::Build(node, nullptr, nullptr, "test:itemBoost");
        ASSERT_TRUE(root);
        // No frame runs in this test, so Start is called by hand before the picture and the count
        // are read.
        root->GetComponent<itemBoost>()->Start();
        EXPECT_EQ(root->GetComponent<engine::Image>()->sprite(), c.sprite);
        EXPECT_EQ(root->transform()->Find("Number")->gameObject()->GetComponent<engine::Text>()->text(), c.count);
        engine::DestroyImmediate(root);
    }
}

}  // namespace
