// Where a placeholder writes its sprite's name: small in the box's top-left corner, and not at all
// when the object shows a text of its own.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/SystemInfo.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One text draw as the backend received it. Screen y points up here, so a run near the top of the
// screen has a large topLeft.y.
struct TextRun {
    std::string text;
    Vec2 topLeft;
    int pixels;
};

// Keeps text draws and drops triangles and clips, so a run is recorded even where a clip would
// hide it.
class RunRecorder : public Renderer {
public:
    std::vector<TextRun> runs;
    Vec2 OutputSize() const override { return {320, 180}; }
    // One recorder serves several frames in a test; without this clear, the runs of earlier rows
    // would pile up in later ones.
    void BeginFrame(Color) override { runs.clear(); stats_.Clear(); }
    void FillTriangles(const std::vector<Vec2>&, Color) override {}
    void DrawTextRun(const std::string& s, Vec2 at, const TextStyle& style) override { runs.push_back({s, at, style.pixelSize}); }
    void Present() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::string&) override { return false; }

protected:
    void ApplyClip(const Rect*) override {}
};

class PlaceholderLabel : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen equals the canvas's reference resolution, so one canvas unit is one pixel: a
        // centred box 200 wide spans 160 - 100 = 60 to 260.
        SystemInfo::SetScreen(320, 180, 96);
        canvas = Object("Canvas", nullptr, true)->AddComponent<Canvas>();
        canvas->referenceResolution = {320, 180};
    }
    void TearDown() override {
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    // The fixture puts no sprites in the catalogue, so the image draws as a placeholder, labelled
    // with the part after the slash: "UI/panel" reads "panel".
    Image* Box(const std::string& name, GameObject* parent, Vec2 size) {
        GameObject* go = Object(name, parent, true);
        go->rectTransform()->SetSizeDelta(size);
        Image* img = go->AddComponent<Image>();
        img->SetSprite("UI/" + name);
        return img;
    }
    Text* Caption(GameObject* parent, const std::string& text) {
        GameObject* go = Object("Caption", parent, true);
        go->rectTransform()->SetSizeDelta({100, 30});
        Text* t = go->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(16);
        return t;
    }
    // Runs an engine frame first, then draws straight into the recorder. Texts come back in
    // drawing order, a parent before its children, and rec.runs stays readable until the next
    // draw.
    std::vector<std::string> Drawn() {
        Frame();
        RenderSystem::DrawFrame(rec);
        std::vector<std::string> out;
        for (const TextRun& r : rec.runs) out.push_back(r.text);
        return out;
    }
    Canvas* canvas = nullptr;
    RunRecorder rec;
};

TEST_F(PlaceholderLabel, SitsSmallInTheTopLeftCornerOfItsBox) {
    Box("panel", canvas->gameObject(), {200, 100});  // centred: x 60..260, y 40..140
    ASSERT_EQ(Drawn(), std::vector<std::string>{"panel"});
    const TextRun& run = rec.runs[0];
    EXPECT_LT(run.pixels, 14);
    EXPECT_GE(run.topLeft.x, 60.f);
    EXPECT_LT(run.topLeft.x, 70.f) << "away from the left edge";
    EXPECT_LE(run.topLeft.y, 140.f);
    EXPECT_GT(run.topLeft.y, 130.f) << "away from the top edge";
}

// One row per way an object can carry, or not carry, a caption of its own.
TEST_F(PlaceholderLabel, GivesWayToTheObjectsOwnText) {
    // captionActive and captionEmpty count only when childCaption is set; a grandchild caption is
    // active and reads "Play".
    struct Case {
        const char* what;
        bool childCaption, captionActive, captionEmpty, grandchildCaption;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"a child caption", true, true, false, false, {"Play"}},
        {"an inactive child caption", true, false, false, false, {"button"}},
        {"an empty child caption", true, true, true, false, {"button"}},
        {"a caption two levels down belongs to the inner box", false, true, false, true, {"button", "Play"}},
        {"no caption", false, true, false, false, {"button"}},
    };
    for (const Case& c : cases) {
        Image* button = Box("button", canvas->gameObject(), {160, 60});
        if (c.childCaption) {
            Text* t = Caption(button->gameObject(), c.captionEmpty ? "" : "Play");
            t->gameObject()->SetActive(c.captionActive);
        }
        // The inner box has a sprite too, but its own caption silences its label, so "inner" is
        // not expected. The outer "button" label stays, as the caption is not its direct child.
        if (c.grandchildCaption) Caption(Box("inner", button->gameObject(), {120, 40})->gameObject(), "Play");
        EXPECT_EQ(Drawn(), c.drawn) << c.what;
        // The rows share one canvas, so a button left behind would add its text to the next row's
        // result.
        DestroyImmediate(button->gameObject());
    }
}

}  // namespace
