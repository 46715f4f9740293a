/*
 * Writes widget templates as JSON assets, instantiates them under the fixture's canvas and checks
 * the result through the live objects. One test drags a copied slider and compares it with its
 * source; the other expects a template to be refused.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class TemplateWidgetTest : public uitest::UiTest {};

// Copies of a template point at their own children, and a drag sets the slider in whole steps.
TEST_F(TemplateWidgetTest, SliderFromTemplateDrivesItsOwnFillWhenCopied) {
    WriteAsset("prefabs/Test/Volume.json", R"({
      "name": "Volume", "rect": { "anchor": "bottom-left", "pos": [500, 400], "size": [400, 40] },
      "components": [ { "type": "Image" },
                      { "type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "fillRect": "Fill" } ],
      "children": [ { "name": "Fill", "rect": { "anchor": "stretch" }, "components": [ { "type": "Image" } ] } ] })");
    GameObject* original = Prefabs::Instantiate("Test/Volume", canvasObject->transform());
    ASSERT_NE(original, nullptr);
    GameObject* copy = Instantiate(original, canvasObject->transform());
    // Sets the copy 400 units above the original, whose rect is 40 high, so the drag at y 800 can
    // only reach the copy.
    copy->rectTransform()->SetAnchoredPosition({500, 800});
    Frame();

    driver->Drag({310, 800}, {473, 800}, 0.2f);  // 173 of the 400 px from x 300: 4.3 rounds to 4
    Slider* slider = copy->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 4);
    // The fill's right anchor is the value's share of the range: 4 of 0 to 10 gives 0.4.
    EXPECT_FLOAT_EQ(copy->transform()->Find("Fill")->AsRect()->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(original->transform()->Find("Fill")->AsRect()->anchorMax().x, 0.f);
    EXPECT_FLOAT_EQ(original->GetComponent<Slider>()->value(), 0);
}

TEST_F(TemplateWidgetTest, UnknownWidgetKeyFailsTheTemplate) {
    WriteAsset("prefabs/Test/Bad.json", R"({ "name": "Bad", "rect": {}, "components": [ { "type": "ScrollRect", "speed": 3 } ] })");
    // One unknown key refuses the whole template, and the log has to name that key.
    EXPECT_EQ(Prefabs::Instantiate("Test/Bad", canvasObject->transform()), nullptr);
    EXPECT_TRUE(Logged("speed"));
}

}  // namespace
