/*
 * Opens two kinds of map popup from JSON templates and drives them with taps and simulated time.
 * The fixture puts the popup under a canvas and remembers it, and its helpers read the popup's
 * scale and the background's alpha from that pointer, so Build has to come first. Both kinds share
 * one opening animation, after which the tests check what the buttons do: closing deactivates the
 * popup, and the play button opens a page and leaves the popup up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/UICupcakePopupEffectHandle.h"
#include "effects/UIMoreGameHandle.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/UrlOpener.h"
#include "support/EngineTest.h"

using nlohmann::json;

namespace {

// The tests place two buttons at x = -200 and x = 200. Being 200 wide, they cannot overlap, so a
// tap lands on one of them.
json Btn(const char* name, float x) {
    return {{"name", name},
            {"rect", {{"pos", {x, -200}}, {"size", {200, 90}}}},
            {"components", json::array({{{"type", "Image"}}, {{"type", "Button"}}})}};
}

// A map popup on a canvas, with its dimmed background and the buttons named.
class MapPromoPopup : public testsupport::EngineTest {
protected:
    // The popup is placed off centre, at (30, 40), so a test can see the component move it to
    // zero. No frame runs here, which lets the opening be checked from its very first state.
    // Returns null when the template fails to build.
    engine::GameObject* Build(json behaviour, json buttons) {
        json children = json::array({{{"name", "ImgBlack"},
                                      {"rect", {{"anchor", "stretch"}}},
                                      {"components", json::array({{{"type", "Image"}}})}}});
        for (const json& b : buttons) children.push_back(b);
        json popup = {{"name", "Popup"},
                      {"rect", {{"pos", {30, 40}}, {"size", {900, 600}}}},
                      {"behaviours", json::array({behaviour})},
                      {"children", children}};
        json canvas = {{"name", "Canvas"},
                       {"rect", {{"size", {1920, 1080}}}},
                       {"components", json::array({{{"type", "Canvas"}}})},
                       {"children", json::array({popup})}};
        engine::GameObject* root = engine::Prefabs::Build(canvas, nullptr, nullptr, "test:MapPromoPopup");
        popupObject = root ? root->transform()->Find("Popup")->gameObject() : nullptr;
        return popupObject;
    }
    float Dim() { return popupObject->transform()->Find("ImgBlack")->gameObject()->GetComponent<engine::Image>()->color().a; }
    float Scale() { return popupObject->transform()->localScale().x; }
    // The opening: from nothing over 1.02 to full size, the background dimming to 0.87 after it.
    void ExpectOpening() {
        // Must run before any time passes, right after the popup is built or activated again,
        // because the first two checks expect the untouched start state.
        EXPECT_FLOAT_EQ(Scale(), 0.f);
        EXPECT_FLOAT_EQ(Dim(), 0.f);
        RunFor(0.5);
        // Half a second in, the scale is at its overshoot while the background has barely begun to
        // dim, which shows that the two run one after the other.
        EXPECT_NEAR(Scale(), 1.02f, 0.01f);
        EXPECT_LT(Dim(), 0.05f);
        RunFor(0.5);
        EXPECT_NEAR(Scale(), 1.f, 1e-4f);
        EXPECT_NEAR(Dim(), 0.87f, 1e-3f);
    }
    engine::GameObject* popupObject = nullptr;
};

}  // namespace

TEST_F(MapPromoPopup, MoreGamesOpensPlaysTheStorePageAndClosesToOpenAgain) {
    ASSERT_TRUE(Build({{"type", "UIMoreGameHandle"}, {"btnClose", "BtnClose"}, {"btnPlayNow", "BtnPlay"},
                       {"imgBlack", "ImgBlack"}, {"storeLink", "https://grillmoor.example/other"}},
                      json::array({Btn("BtnClose", -200), Btn("BtnPlay", 200)})));
    // The template put the popup at (30, 40), so the component itself has moved it to the centre.
    EXPECT_EQ(popupObject->transform()->localPosition(), engine::Vec3::Zero());
    ExpectOpening();
    ASSERT_TRUE(driver->Tap(popupObject->transform()->Find("BtnPlay")->gameObject()));
    Frame();
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Opened().back(), "https://grillmoor.example/other");
    EXPECT_TRUE(popupObject->activeSelf());
    ASSERT_TRUE(driver->Tap(popupObject->transform()->Find("BtnClose")->gameObject()));
    RunFor(0.2);
    engine::Handle<engine::GameObject> kept(popupObject);
    ASSERT_TRUE(kept);
    // Closing switches the object off and leaves it in place, so the same object can be activated
    // again below.
    EXPECT_FALSE(popupObject->activeSelf());
    popupObject->SetActive(true);
    // The second opening has to start again from zero scale and a clear background, not from the
    // values the first one ended with.
    ExpectOpening();
}

TEST_F(MapPromoPopup, TheCupcakePopupClosesWithEitherButton) {
    // Each button gets a freshly built popup, and Build points popupObject at the new one. The
    // streamed name tells which button a failure belongs to.
    for (const char* which : {"BtnClose", "BtnOK"}) {
        ASSERT_TRUE(Build({{"type", "UICupcakePopupEffectHandle"}, {"btnClose", "BtnClose"}, {"btnOK", "BtnOK"},
                           {"imgBlack", "ImgBlack"}},
                          json::array({Btn("BtnClose", -200), Btn("BtnOK", 200)})));
        ExpectOpening();
        ASSERT_TRUE(driver->Tap(popupObject->transform()->Find(which)->gameObject())) << which;
        RunFor(0.2);
        EXPECT_FALSE(popupObject->activeSelf()) << which;
        // The background has its own active flag, so closing must switch it off separately from
        // the popup.
        EXPECT_FALSE(popupObject->transform()->Find("ImgBlack")->gameObject()->activeSelf()) << which;
    }
}

TEST_F(MapPromoPopup, ACupcakePopupWithoutButtonsStillOpens) {
    // Both button keys are missing from the behaviour, and the opening must not depend on them.
    ASSERT_TRUE(Build({{"type", "UICupcakePopupEffectHandle"}, {"imgBlack", "ImgBlack"}}, json::array()));
    ExpectOpening();
    EXPECT_TRUE(popupObject->activeSelf());
}
