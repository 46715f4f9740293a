#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/ShapeRenderer.h"

using namespace engine;

namespace {

class Rendering : public testsupport::EngineTest {
protected:
    void TearDown() override {
        RenderSystem::SetRenderer(nullptr);
        ArtCatalog::Clear();
        EngineTest::TearDown();
    }
    Canvas* MakeCanvas() {
        Canvas* c = Object("Canvas", nullptr, true)->AddComponent<Canvas>();
        c->referenceResolution = {320, 180};
        return c;
    }
    template <class T> T* MakeUI(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* go = Object(name, parent, true);
        go->rectTransform()->SetAnchoredPosition(pos);
        go->rectTransform()->SetSizeDelta(size);
        return go->AddComponent<T>();
    }
    // A label on a fresh canvas that takes the largest size from `minSize` to `maxSize` that fits.
    Text* BestFitLabel(const std::string& text, int minSize, int maxSize) {
        Text* t = MakeUI<Text>("Label", MakeCanvas()->gameObject(), {0, 0}, {100, 100});
        t->SetText(text);
        t->SetResizeTextForBestFit(true);
        t->SetResizeTextMinSize(minSize);
        t->SetResizeTextMaxSize(maxSize);
        return t;
    }
};

// A small canvas with one placeholder, drawn offscreen in software and saved as a PNG.
TEST_F(Rendering, ScreenshotShowsThePlaceholderOnTheBackground) {
    ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/box": { "size": [100, 60], "color": "#e02020" } } })"),
                      "test");
    ASSERT_TRUE(Window::PrepareOffscreen(320, 180));
    Canvas* canvas = MakeCanvas();
    Image* box = MakeUI<Image>("Box", canvas->gameObject(), {-60, 0}, {120, 80});  // x 40..160, y 50..130
    box->SetSprite("Test/box");
    Frame();

    const std::string file = dataDir + "/shot.png";
    ASSERT_TRUE(RenderSystem::renderer().SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(rgba->h, 180);
    auto pixel = [&](int x, int yUp) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const auto background = pixel(300, 170);
    const auto inside = pixel(50, 60);  // inside the box, clear of the rounded corner and the label
    EXPECT_NE(inside, background);
    EXPECT_GT(inside[0], 180);  // the catalogue's red
    EXPECT_LT(inside[1], 80);
    EXPECT_EQ(pixel(200, 90), background);  // beside it, untouched
    SDL_FreeSurface(rgba);
}

// Records the triangles of every shape so fills can be measured.
class RecordingRenderer : public Renderer {
public:
    std::vector<std::vector<Vec2>> shapes;
    Vec2 OutputSize() const override { return {320, 180}; }
    void BeginFrame(Color) override { shapes.clear(); stats_.Clear(); }
    void FillTriangles(const std::vector<Vec2>& t, Color) override { shapes.push_back(t); }
    void DrawTextRun(const std::string& s, Vec2, const TextStyle&) override { stats_.labels.push_back(s); }
    // A picture is recorded as the quad it covers on the screen, in two triangles.
    void DrawPicture(const Picture& picture, Rect local, const Affine& toScreen, Color tint) override {
        Renderer::DrawPicture(picture, local, toScreen, tint);
        auto at = [&](float x, float y) {
            const Vec3 p = toScreen.Apply({x, y, 0});
            return Vec2{p.x, p.y};
        };
        const Vec2 a = at(local.x, local.y), b = at(local.xMax(), local.y), c = at(local.xMax(), local.yMax()),
                   d = at(local.x, local.yMax());
        shapes.push_back({a, b, c, a, c, d});
    }
    void Present() override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool SavePng(const std::string&) override { return false; }

protected:
    void ApplyClip(const Rect*) override {}
};

float Area(const std::vector<Vec2>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
    return a;
}

bool Covers(const std::vector<Vec2>& t, Vec2 p) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
        float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

// Filled images cover the right share of their box, from the right side.
TEST_F(Rendering, FilledImagesCoverTheirShareFromTheirOrigin) {
    struct Case { FillMethod method; int origin; bool clockwise; float amount; float share; Vec2 in, out; };
    // Probes are fractions of the 100x100 box.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, 1, true, 0.6f, 0.6f, {0.5f, 0.9f}, {0.5f, 0.2f}},
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.4f}, {0.8f, 0.4f}},
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
        {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.7f, 0.2f}, {0.3f, 0.2f}},
        {FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.2f, 0.5f}, {0.3f, 0.8f}},
    };
    Canvas* canvas = MakeCanvas();
    Image* img = MakeUI<Image>("Fill", canvas->gameObject(), {0, 0}, {100, 100});  // x 110..210, y 40..140
    img->SetType(ImageType::Filled);
    RecordingRenderer rec;
    SystemInfo::SetScreen(320, 180, 96);
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        RenderSystem::DrawFrame(rec);
        ASSERT_EQ(rec.shapes.size(), 1u);
        const auto& tris = rec.shapes[0];
        const int row = static_cast<int>(&c - cases);
        EXPECT_NEAR(Area(tris), c.share * 100 * 100, 60.f) << "case " << row;
        EXPECT_TRUE(Covers(tris, {110 + c.in.x * 100, 40 + c.in.y * 100})) << "case " << row;
        EXPECT_FALSE(Covers(tris, {110 + c.out.x * 100, 40 + c.out.y * 100})) << "case " << row;
    }
}

// A turned image (a wheel that spun) is drawn turned at its own size, not as its larger screen bounds.
TEST_F(Rendering, ATurnedImageCoversItsOwnAreaNotItsBounds) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeUI<Image>("Wheel", canvas->gameObject(), {0, 0}, {100, 100});
    img->SetColor({1, 0, 0, 1});  // a plain square, no corners rounded off
    img->transform()->SetLocalEulerAngles({0, 0, 22.5f});
    RecordingRenderer rec;
    SystemInfo::SetScreen(320, 180, 96);
    RenderSystem::DrawFrame(rec);
    ASSERT_EQ(rec.shapes.size(), 1u);
    EXPECT_NEAR(Area(rec.shapes[0]), 100 * 100, 60.f) << "the bounds of a square turned 22.5 degrees are 131 px wide";
    EXPECT_TRUE(Covers(rec.shapes[0], {160, 90}));
    EXPECT_FALSE(Covers(rec.shapes[0], {160 - 64, 90 - 64})) << "the bounds' corner lies outside the turned square";
}

// A picture kept to its aspect on a turned image (an icon on a wheel that spun) is fitted inside its
// own rect and turned with it, not fitted to the rect's larger screen bounds.
TEST_F(Rendering, ATurnedPictureKeptToItsAspectFitsItsOwnRect) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeUI<Image>("Icon", canvas->gameObject(), {0, 0}, {200, 100});
    img->SetPicture(Pictures::FromRgba(2, 2, std::vector<uint8_t>(16, 255)));
    img->SetPreserveAspect(true);
    img->transform()->SetLocalEulerAngles({0, 0, 30.f});
    RecordingRenderer rec;
    SystemInfo::SetScreen(320, 180, 96);
    RenderSystem::DrawFrame(rec);
    ASSERT_EQ(rec.shapes.size(), 1u);
    EXPECT_NEAR(Area(rec.shapes[0]), 100 * 100, 60.f) << "a square picture in a 200x100 rect is 100 px a side";
    EXPECT_TRUE(Covers(rec.shapes[0], {160, 90}));
    EXPECT_FALSE(Covers(rec.shapes[0], {160 - 48, 90 - 48})) << "a corner of an upright square lies outside the turned one";
}

// A frame that would show the same picture leaves the window alone; any change to what is seen
// draws again, including one made above the object that shows it.
struct SceneChange {
    const char* name;
    bool redraws;
};

class RedrawAfterChange : public Rendering, public ::testing::WithParamInterface<SceneChange> {
protected:
    // Counts the frames the backend was asked to draw.
    class CountingRenderer : public RecordingRenderer {
    public:
        int frames = 0;
        void BeginFrame(Color background) override {
            ++frames;
            RecordingRenderer::BeginFrame(background);
        }
    };
};

TEST_P(RedrawAfterChange, DrawsOnlyWhatChanged) {
    SystemInfo::SetScreen(320, 180, 96);
    GameObject* camera = Object("Cam");
    camera->AddComponent<Camera>();
    camera->SetTag("MainCamera");
    SpriteRenderer* dish = Make<SpriteRenderer>("Dish");
    dish->sprite = "Test/dish";
    dish->size = {2, 2};
    Canvas* canvas = MakeCanvas();
    GameObject* panel = Object("Panel", canvas->gameObject(), true);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Image* icon = MakeUI<Image>("Icon", panel, {-60, 0}, {100, 60});
    icon->SetSprite("Test/icon");
    Text* label = MakeUI<Text>("Label", panel, {70, 0}, {140, 80});
    label->SetText("ready");
    auto owned = std::make_unique<CountingRenderer>();
    CountingRenderer* r = owned.get();
    RenderSystem::SetRenderer(std::move(owned));
    Frame();
    Frame();
    ASSERT_EQ(r->frames, 1);
    ASSERT_EQ(RenderSystem::lastFrameStats().labels.back(), "ready");

    const std::string change = GetParam().name;
    if (change == "ParentMoved") panel->rectTransform()->SetAnchoredPositionX(panel->rectTransform()->anchoredPosition().x + 5);
    if (change == "ColourChanged") icon->SetColor({1, 0, 0, 1});
    if (change == "TextChanged") label->SetText("done");
    if (change == "SpriteChanged") icon->SetSprite("Test/other");
    if (change == "Hidden") label->gameObject()->SetActive(false);
    if (change == "GraphicAdded") MakeUI<Image>("Extra", panel, {0, 50}, {20, 20});
    if (change == "ScreenResized") SystemInfo::SetScreen(640, 360, 96);
    if (change == "CameraMoved") camera->transform()->SetPosition({1, 0, -10});
    if (change == "SpriteMoved") dish->transform()->SetPosition({0.5f, 0, 0});
    if (change == "StopsTakingTaps") icon->SetRaycastTarget(false);
    if (change == "ShadowAdded") label->gameObject()->AddComponent<Shadow>();
    if (change == "FontSizeChanged") label->SetFontSize(label->fontSize() + 2);
    if (change == "FillChanged") icon->SetType(ImageType::Filled);
    if (change == "IconRecoloured")
        ArtCatalog::Merge(nlohmann::json::parse(R"({ "sprites": { "Test/icon": { "color": "#20e020" } } })"), "test");
    if (change == "LanguageFontSet") Fonts::SetLanguageFont(Fonts::languageFont());
    if (change == "ParentHidden") panel->SetActive(false);
    if (change == "HiddenChildShownAgain") {
        label->gameObject()->SetActive(false);
        label->gameObject()->SetActive(true);
    }
    if (change == "TextOfSameLength") label->SetText("reads");
    if (change == "NestedColourTweened") Tweens::ColorTo(label, {1, 0, 0, 1}, 1.f);
    if (change == "GroupFaded") group->SetAlpha(0.5f);
    if (change == "GroupTurnedOff") group->SetEnabled(false);
    if (change == "GraphicTurnedOff") icon->SetEnabled(false);
    if (change == "GraphicRemoved") DestroyImmediate(icon);
    if (change == "SiblingsSwapped") label->transform()->SetAsFirstSibling();
    if (change == "SpriteHidden") dish->gameObject()->SetActive(false);
    if (change == "SpriteResized") dish->size = {3, 3};
    if (change == "CameraZoomed") camera->GetComponent<Camera>()->orthographicSize *= 2;
    if (change == "PanelScaled") panel->transform()->SetLocalScale({1.5f, 1.5f, 1});
    if (change == "SameValuesWrittenBack") {
        label->SetText("ready");
        icon->SetSprite("Test/icon");
        icon->SetColor(icon->color());
        group->SetAlpha(group->alpha());
        panel->transform()->SetLocalScale(panel->transform()->localScale());
    }
    if (change == "IconFilled") {
        icon->SetType(ImageType::Filled);
        icon->SetFillAmount(0.5f);
    }
    const long changedBefore = RenderSystem::changedFrames();
    Frame();
    EXPECT_EQ(r->frames, GetParam().redraws ? 2 : 1);
    EXPECT_EQ(RenderSystem::changedFrames(), changedBefore + (GetParam().redraws ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Rendering, RedrawAfterChange,
                         ::testing::Values(SceneChange{"Nothing", false}, SceneChange{"ParentMoved", true},
                                           SceneChange{"ColourChanged", true}, SceneChange{"TextChanged", true},
                                           SceneChange{"SpriteChanged", true}, SceneChange{"Hidden", true},
                                           SceneChange{"GraphicAdded", true}, SceneChange{"ScreenResized", true},
                                           SceneChange{"CameraMoved", true}, SceneChange{"SpriteMoved", true},
                                           SceneChange{"StopsTakingTaps", true}, SceneChange{"ShadowAdded", true},
                                           SceneChange{"FontSizeChanged", true}, SceneChange{"FillChanged", true},
                                           SceneChange{"IconRecoloured", true}, SceneChange{"LanguageFontSet", true},
                                           SceneChange{"ParentHidden", true}, SceneChange{"HiddenChildShownAgain", false},
                                           SceneChange{"TextOfSameLength", true}, SceneChange{"NestedColourTweened", true},
                                           SceneChange{"GroupFaded", true}, SceneChange{"GroupTurnedOff", false},
                                           SceneChange{"GraphicTurnedOff", true}, SceneChange{"GraphicRemoved", true},
                                           SceneChange{"SiblingsSwapped", true}, SceneChange{"SpriteHidden", true},
                                           SceneChange{"SpriteResized", true}, SceneChange{"CameraZoomed", true},
                                           SceneChange{"PanelScaled", true}, SceneChange{"SameValuesWrittenBack", false},
                                           SceneChange{"IconFilled", true}),
                         [](const ::testing::TestParamInfo<SceneChange>& info) { return std::string(info.param.name); });

// A frame is skipped without a look at the canvases only while no setter has moved the counters, so
// every setter of something drawn must move them when, and only when, its value changes.
TEST_F(Rendering, DrawnValueSettersMoveTheDrawCounterOnlyOnChange) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = canvas->gameObject();
    Image* img = MakeUI<Image>("Icon", go, {0, 0}, {10, 10});
    Text* text = MakeUI<Text>("Label", go, {0, 0}, {10, 10});
    CanvasGroup* group = go->AddComponent<CanvasGroup>();
    Mask* mask = img->gameObject()->AddComponent<Mask>();
    ShineEffect* shine = img->gameObject()->AddComponent<ShineEffect>();
    Shadow* shadow = text->gameObject()->AddComponent<Shadow>();
    Outline* outline = text->gameObject()->AddComponent<Outline>();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"colour", [&] { img->SetColor({1, 0, 0, 1}); }},
        {"raycast target", [&] { img->SetRaycastTarget(false); }},
        {"sprite", [&] { img->SetSprite("Test/other"); }},
        {"image type", [&] { img->SetType(ImageType::Filled); }},
        {"fill method", [&] { img->SetFillMethod(FillMethod::Radial90); }},
        {"fill origin", [&] { img->SetFillOrigin(2); }},
        {"fill amount", [&] { img->SetFillAmount(0.25f); }},
        {"fill direction", [&] { img->SetFillClockwise(false); }},
        {"aspect", [&] { img->SetPreserveAspect(true); }},
        {"text", [&] { text->SetText("new"); }},
        {"font", [&] { text->SetFont("Other"); }},
        {"font size", [&] { text->SetFontSize(50); }},
        {"bold", [&] { text->SetBold(true); }},
        {"alignment", [&] { text->SetAlignment(TextAnchor::LowerRight); }},
        {"horizontal overflow", [&] { text->SetHorizontalOverflow(HorizontalWrap::Overflow); }},
        {"vertical overflow", [&] { text->SetVerticalOverflow(VerticalWrap::Overflow); }},
        {"best fit", [&] { text->SetResizeTextForBestFit(true); }},
        {"min size", [&] { text->SetResizeTextMinSize(3); }},
        {"max size", [&] { text->SetResizeTextMaxSize(50); }},
        {"line spacing", [&] { text->SetLineSpacing(1.5f); }},
        {"rich text", [&] { text->SetSupportRichText(false); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"group ignores parents", [&] { group->SetIgnoreParentGroups(true); }},
        {"mask graphic", [&] { mask->SetShowMaskGraphic(false); }},
        {"override sorting", [&] { canvas->SetOverrideSorting(true); }},
        {"canvas order", [&] { canvas->SetSortingOrder(4); }},
        {"canvas layer", [&] { canvas->SetSortingLayerName("Popup"); }},
        {"shadow colour", [&] { shadow->SetEffectColor({1, 1, 1, 1}); }},
        {"shadow distance", [&] { shadow->SetEffectDistance({2, -2}); }},
        {"outline colour", [&] { outline->SetEffectColor({1, 1, 1, 1}); }},
        {"outline distance", [&] { outline->SetEffectDistance({3, -3}); }},
        {"shine location", [&] { shine->SetLocation(0.5f); }},
        {"shine width", [&] { shine->SetWidth(0.5f); }},
        {"shine softness", [&] { shine->SetSoftness(0.5f); }},
        {"shine brightness", [&] { shine->SetBrightness(2); }},
        {"shine rotation", [&] { shine->SetRotation(30); }},
        {"shine highlight", [&] { shine->SetHighlight(2); }},
    };
    for (const Case& c : cases) {
        const uint64_t before = DrawGeneration();
        c.change();
        EXPECT_NE(DrawGeneration(), before) << c.name;
        const uint64_t changed = DrawGeneration();
        c.change();  // the same value again
        EXPECT_EQ(DrawGeneration(), changed) << c.name;
    }
}

// A filled bar whose amount moves through its setter is drawn again; one left alone is not.
TEST_F(Rendering, WindowRedrawsAFillBarOnlyWhenItsAmountMoves) {
    SystemInfo::SetScreen(320, 180, 96);
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeUI<Image>("Bar", canvas->gameObject(), {0, 0}, {100, 20});
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.5f);
    auto owned = std::make_unique<RecordingRenderer>();
    RecordingRenderer* r = owned.get();
    RenderSystem::SetRenderer(std::move(owned));
    Frame();
    const long drawn = RenderSystem::changedFrames();
    Frame();
    EXPECT_EQ(RenderSystem::changedFrames(), drawn);
    bar->SetFillAmount(0.75f);
    Frame();
    EXPECT_EQ(RenderSystem::changedFrames(), drawn + 1);
    ASSERT_EQ(r->shapes.size(), 1u);
    EXPECT_NEAR(Area(r->shapes[0]), 0.75f * 100 * 20, 60.f);
    Frame();
    EXPECT_EQ(RenderSystem::changedFrames(), drawn + 1);
}

// The headless backend sees every frame, sized to the screen, and a window's backend only the frames
// that changed, whichever was set before it and however it came to be set.
struct BackendCase {
    const char* name;
    std::function<void()> install;  // leaves the backend under test in place
    bool headless;
};

class RenderingBackend : public Rendering, public ::testing::WithParamInterface<BackendCase> {};

TEST_P(RenderingBackend, HeadlessSeesEveryFrameAndAWindowOnlyChangedOnes) {
    SystemInfo::SetScreen(320, 180, 96);
    Canvas* canvas = MakeCanvas();
    MakeUI<Image>("Icon", canvas->gameObject(), {0, 0}, {100, 60})->SetSprite("Test/icon");
    GetParam().install();
    Frame();
    const long drawn = RenderSystem::changedFrames();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(RenderSystem::changedFrames(), drawn + (GetParam().headless ? 3 : 0));
    if (GetParam().headless) {
        EXPECT_EQ(RenderSystem::renderer().OutputSize(), (Vec2{320, 180}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rendering, RenderingBackend,
    ::testing::Values(
        BackendCase{"HeadlessSet", [] { RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>()); }, true},
        BackendCase{"HeadlessMadeOnFirstUse", [] { RenderSystem::SetRenderer(nullptr); }, true},
        BackendCase{"WindowSet", [] { RenderSystem::SetRenderer(std::make_unique<RecordingRenderer>()); }, false},
        BackendCase{"HeadlessAfterAWindow",
                    [] {
                        RenderSystem::SetRenderer(std::make_unique<RecordingRenderer>());
                        RenderSystem::DrawFrame(RenderSystem::renderer());
                        RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>());
                    },
                    true},
        BackendCase{"WindowAfterHeadless",
                    [] {
                        RenderSystem::SetRenderer(std::make_unique<HeadlessRenderer>());
                        RenderSystem::DrawFrame(RenderSystem::renderer());
                        RenderSystem::SetRenderer(std::make_unique<RecordingRenderer>());
                    },
                    false}),
    [](const ::testing::TestParamInfo<BackendCase>& info) { return std::string(info.param.name); });

// Writing back the values a frame was drawn with draws nothing, and a change after that is still seen.
TEST_F(Rendering, WindowSeesAChangeAfterValuesWereWrittenBackUnchanged) {
    SystemInfo::SetScreen(320, 180, 96);
    Canvas* canvas = MakeCanvas();
    Image* icon = MakeUI<Image>("Icon", canvas->gameObject(), {-60, 0}, {100, 60});
    icon->SetSprite("Test/icon");
    Text* label = MakeUI<Text>("Label", canvas->gameObject(), {70, 0}, {140, 80});
    label->SetText("ready");
    RenderSystem::SetRenderer(std::make_unique<RecordingRenderer>());
    Frame();
    const long drawn = RenderSystem::changedFrames();
    for (int i = 0; i < 3; ++i) {
        // A transform setter moves the counter even when it writes the same value.
        icon->transform()->SetLocalScale(icon->transform()->localScale());
        label->SetText("ready");
        icon->SetColor(icon->color());
        Frame();
    }
    EXPECT_EQ(RenderSystem::changedFrames(), drawn);
    label->SetText("done");
    Frame();
    EXPECT_EQ(RenderSystem::changedFrames(), drawn + 1);
    const std::vector<std::string>& labels = RenderSystem::lastFrameStats().labels;
    EXPECT_NE(std::find(labels.begin(), labels.end(), "done"), labels.end());
}

// Every camera draws its sprites by layer, order and depth, then the canvases go on top.
TEST_F(Rendering, HeadlessFramesDrawWorldInSortingOrderThenCanvases) {
    SystemInfo::SetScreen(1280, 720, 96);
    Object("Cam")->AddComponent<Camera>()->gameObject()->SetTag("MainCamera");
    struct Sprite { const char* name; const char* layer; int order; float z; };
    const Sprite sprites[] = {
        {"popup", "Popup", 0, 0}, {"far", "Default", 1, 5}, {"near", "Default", 1, -5},
        {"first", "Default", 0, 0}, {"top", "TableTop", -3, 0},
    };
    for (const Sprite& s : sprites) {
        SpriteRenderer* sr = Make<SpriteRenderer>(s.name);
        sr->sprite = s.name;
        sr->size = {2, 2};
        sr->sortingLayerName = s.layer;
        sr->sortingOrder = s.order;
        sr->transform()->SetPosition({0, 0, s.z});
    }
    Make<SpriteRenderer>("hidden")->gameObject()->SetActive(false);
    Canvas* canvas = MakeCanvas();
    MakeUI<Text>("Label", canvas->gameObject(), {0, 0}, {300, 60})->SetText("hud");
    Frame();
    EXPECT_EQ(RenderSystem::lastFrameStats().labels,
              (std::vector<std::string>{"first", "far", "near", "top", "popup", "hud"}));
    EXPECT_EQ(Camera::main()->WorldToScreenPoint({1, -1, 0}), (Vec3{640 + 72, 360 - 72, 0}));
    EXPECT_EQ(Camera::main()->ScreenToWorldPoint({640 + 72, 360 - 72, 0}), (Vec3{1, -1, 0}));
}

// Best fit takes the largest size at which a long label fits its box.
TEST_F(Rendering, BestFitShrinksALongLabelIntoASmallRect) {
    Text* t = BestFitLabel("Serve every customer before the timer runs out", 6, 40);
    const Rect box{0, 0, 160, 40};
    TextLayout fitted = LayoutText(*t, box, 1.f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 40);
    EXPECT_GE(fitted.fontSize, 6);
    EXPECT_LE(fitted.extent.x, 160.5f);
    EXPECT_LE(fitted.extent.y, 40.5f);
    EXPECT_EQ(fitted.linesShown, fitted.linesTotal);
    t->SetResizeTextForBestFit(false);
    t->SetFontSize(fitted.fontSize + 1);  // the largest that fits: one size up does not
    EXPECT_FALSE(LayoutText(*t, box, 1.f).fits);

    t->SetFontSize(40);
    TextLayout big = LayoutText(*t, box, 1.f);
    EXPECT_FALSE(big.fits);
    EXPECT_LT(big.linesShown, big.linesTotal);  // truncated to what the height holds
}

// A box that shrinks and grows a little at a time (a window dragged) starts each search from the
// size the label had: every answer must still be the largest size that fits, as a fixed-size label
// of that size and of the next one up show.
TEST_F(Rendering, BestFitStaysTheLargestThatFitsWhileTheBoxMoves) {
    Text* t = BestFitLabel("Serve every customer before the timer runs out", 6, 40);
    Text* plain = BestFitLabel(t->text(), 6, 40);
    plain->SetResizeTextForBestFit(false);
    auto fits = [&](Rect box, int size) {
        plain->SetFontSize(size);
        const TextLayout l = LayoutText(*plain, box, 1.f);
        return l.fits && !l.brokeWord;
    };
    std::vector<float> widths;
    for (float w = 420; w >= 40; w -= 7) widths.push_back(w);
    for (float w = 41; w <= 420; w += 11) widths.push_back(w);
    for (float w : widths) {
        const Rect box{0, 0, w, 44};
        const int size = LayoutText(*t, box, 1.f).fontSize;
        if (size > 6) EXPECT_TRUE(fits(box, size)) << "width " << w << " size " << size;
        if (size < 40) EXPECT_FALSE(fits(box, size + 1)) << "width " << w << " size " << size;
    }
}

// Best fit shrinks a long word until it stands whole rather than take a larger size that breaks it
// between letters; without best fit a word breaks only when it alone is wider than the box.
TEST_F(Rendering, BestFitKeepsWordsWhole) {
    Text* t = BestFitLabel("Achievements", 10, 60);
    const Rect box{0, 0, 160, 120};
    TextLayout fitted = LayoutText(*t, box, 1.f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_FALSE(fitted.brokeWord);
    EXPECT_EQ(fitted.linesTotal, 1);

    t->SetResizeTextForBestFit(false);
    t->SetFontSize(fitted.fontSize + 4);
    EXPECT_TRUE(LayoutText(*t, box, 1.f).brokeWord) << "the word alone is wider than the box";
    t->SetText("Achievements list");
    t->SetFontSize(fitted.fontSize);
    TextLayout words = LayoutText(*t, box, 1.f);
    EXPECT_FALSE(words.brokeWord) << "words that fit alone wrap between them";
    EXPECT_EQ(words.linesTotal, 2);

    // A hyphenated compound wraps after its hyphen before it breaks between letters.
    t->SetText("Booster-Achievements");
    TextLayout compound = LayoutText(*t, box, 1.f);
    EXPECT_FALSE(compound.brokeWord);
    ASSERT_EQ(compound.linesTotal, 2);
    ASSERT_FALSE(compound.runs.empty());
    EXPECT_EQ(compound.runs.front().text, "Booster-");
}

// The rich-text subset, one row per tag behaviour.
TEST(RichTextTags, ParseIntoStyledSpans) {
    struct Case { const char* text; const char* plain; size_t spans; };
    const Case cases[] = {
        {"<color=#ff0000>red</color> plain", "red plain", 2},
        {"<size=20>big</size><b>bold</b>", "bigbold", 2},
        {"<color=#00ff0080><b>both</b></color>", "both", 1},
        {"a < b and <unknown>", "a < b and <unknown>", 1},
        // Markup that cannot be applied is dropped, never printed.
        {"<color=nothex>x</color>", "x", 1},
        {"<u>under</u></b> line", "under line", 2},
        {"<color=yellow>30</color>/0", "30/0", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripRichText(c.text), c.plain) << c.text;
        EXPECT_EQ(ParseRichText(c.text).size(), c.spans) << c.text;
    }
    auto spans = ParseRichText("<color=#00ff0080><b>both</b></color>");
    ASSERT_EQ(spans.size(), 1u);
    ASSERT_TRUE(spans[0].color.has_value());
    EXPECT_NEAR(spans[0].color->a, 128 / 255.f, 1e-3f);
    EXPECT_TRUE(spans[0].bold);
    EXPECT_EQ(ParseRichText("<size=20>big</size>")[0].size, 20);
    auto named = ParseRichText("<color=yellow>30</color>/0");
    ASSERT_TRUE(named.front().color.has_value());
    EXPECT_EQ(named.front().color->b, 0.f);
    EXPECT_EQ(named.front().color->r, 1.f);
}

// Best fit answers for the label as it is now: the box's size and the way its text reads decide the
// size, where the box sits does not.
TEST_F(Rendering, BestFitFollowsTheBoxAndHowTheTextReads) {
    Text* t = BestFitLabel("<size=30>Daily</size> reward", 6, 60);
    const int wide = LayoutText(*t, {0, 0, 300, 40}, 1.f).fontSize;
    const int narrow = LayoutText(*t, {0, 0, 90, 40}, 1.f).fontSize;
    EXPECT_LT(narrow, wide);
    EXPECT_EQ(LayoutText(*t, {0, 0, 300, 40}, 1.f).fontSize, wide);
    const TextLayout moved = LayoutText(*t, {500, 200, 300, 40}, 1.f);
    EXPECT_EQ(moved.fontSize, wide);
    ASSERT_FALSE(moved.runs.empty());
    EXPECT_GE(moved.runs.front().topLeft.x, 500.f) << "laid out where the box now is";

    t->SetSupportRichText(false);  // the tags now read as text, and take room
    EXPECT_LT(LayoutText(*t, {0, 0, 300, 40}, 1.f).fontSize, wide);
}

// The headless backend counts shapes without building them; it must count what the triangle path
// of every other backend would get, for boxes of every kind.
class TriangleCounter : public testsupport::ShapeRenderer {
public:
    TriangleCounter() : ShapeRenderer({100, 100}) {}
    void BeginFrame(Color) override { stats_.Clear(); }
    void FillTriangles(const std::vector<Vec2>& triangles, Color) override {
        ++stats_.shapes;
        stats_.triangles += static_cast<int>(triangles.size() / 3);
    }
};

TEST(HeadlessShapes, CountAsTheTrianglePathWould) {
    struct Case { Rect r; float radius; Color color; };
    const Case cases[] = {
        {{0, 0, 100, 60}, 12, {1, 0, 0, 1}},  // rounded
        {{0, 0, 100, 60}, 0.2f, {1, 0, 0, 1}},  // too small a radius to round
        {{0, 0, 0.6f, 40}, 12, {1, 0, 0, 1}},  // so thin the radius is clamped under rounding
        {{5, 5, 0, 0}, 3, {1, 0, 0, 1}},  // empty
        {{0, 0, 100, 60}, 12, {1, 0, 0, 0}},  // transparent
        {{0, 0, -20, 30}, 6, {0, 1, 0, 0.5f}},  // negative width
    };
    const Affine turn = Affine::TRS({10, 20, 0}, 30, {2, 2});
    for (const Case& c : cases) {
        HeadlessRenderer headless;
        TriangleCounter reference;
        for (Renderer* r : {static_cast<Renderer*>(&headless), static_cast<Renderer*>(&reference)}) {
            r->BeginFrame({});
            r->FillRect(c.r, c.color);
            r->FillRoundedRect(c.r, c.radius, c.color);
            r->FillRoundedQuad(c.r, c.radius, turn, c.color);
        }
        EXPECT_EQ(headless.stats().shapes, reference.stats().shapes) << c.r.width << "x" << c.r.height << " r" << c.radius;
        EXPECT_EQ(headless.stats().triangles, reference.stats().triangles) << c.r.width << "x" << c.r.height << " r" << c.radius;
    }
}

// Lines as a label lays them out: runs grouped by the line they sit on.
std::vector<std::string> LaidLines(const Text& t, Rect box) {
    std::vector<std::string> lines;
    float y = 0;
    for (const TextRunLayout& run : LayoutText(t, box, 1.f).runs) {
        if (lines.empty() || run.topLeft.y != y) lines.emplace_back();
        y = run.topLeft.y;
        lines.back() += run.text;
    }
    return lines;
}

// Spaces, tabs, carriage returns and hyphens as labels treat them, one row per case.
TEST_F(Rendering, LabelsSplitTheirTextIntoLines) {
    struct Case { std::string text; bool wrap; float width; std::vector<std::string> lines; };
    const Case cases[] = {
        {"one\ttwo", false, 500, {"one two"}},                   // a tab reads as a space
        {"one\r\ntwo", false, 500, {"one", "two"}},               // a carriage return is dropped
        {"on\re two", false, 500, {"one two"}},
        {"aaaa bbbb", true, 70, {"aaaa", "bbbb"}},                // the wrapped line starts on its word
        {"aaaa    bbbb", true, 70, {"aaaa", "bbbb"}},
        {"ab  ", false, 500, {"ab"}},                           // trailing spaces go
        {"x\n\ny", false, 500, {"x", "y"}},                      // an empty line holds no run
        {"a" + std::string(300, ' ') + "b", false, 5000, {"a" + std::string(300, ' ') + "b"}},
        {"<b>Lv 3</b> ready", false, 500, {"Lv 3 ready"}},
    };
    Canvas* canvas = MakeCanvas();
    Text* t = MakeUI<Text>("Label", canvas->gameObject(), {0, 0}, {100, 100});
    t->SetFontSize(20);
    for (const Case& c : cases) {
        t->SetText(c.text);
        t->SetHorizontalOverflow(c.wrap ? HorizontalWrap::Wrap : HorizontalWrap::Overflow);
        t->SetVerticalOverflow(VerticalWrap::Overflow);
        EXPECT_EQ(LaidLines(*t, {0, 0, c.width, 400}), c.lines) << c.text;
    }
    // A long run of spaces is as wide as its spaces.
    t->SetText("a" + std::string(300, ' ') + "b");
    t->SetHorizontalOverflow(HorizontalWrap::Overflow);
    const TextLayout long_ = LayoutText(*t, {0, 0, 5000, 400}, 1.f);
    ASSERT_EQ(long_.runs.size(), 1u);
    const std::string font = Fonts::Resolve("");
    EXPECT_FLOAT_EQ(long_.runs[0].width, Fonts::MeasureWidth(font, 20, false, "a") +
                                             300 * Fonts::MeasureWidth(font, 20, false, " ") +
                                             Fonts::MeasureWidth(font, 20, false, "b"));
}

// Lines break where the text's language allows (UAX #14): between ideographs, but never before
// closing punctuation nor after opening punctuation, full-width forms included; words with a
// space that must not break stay whole. Each box is a little wider than `fits`.
TEST_F(Rendering, LinesBreakWhereTheirLanguageAllows) {
    struct Case { std::string text, fits; std::vector<std::string> lines; };
    const Case cases[] = {
        {"你好。世界", "你好", {"你", "好。", "世界"}},
        {"好，好！", "好，", {"好，", "好！"}},                 // U+FF0C and U+FF01
        {"あ「いう」", "あ「", {"あ", "「い", "う」"}},
        {"今日は（晴れ）です", "今日は（", {"今日は", "（晴れ）", "です"}},
        {"well-known words", "well-known", {"well-known", "words"}},
        {"one-two", "one-", {"one-", "two"}},                  // after a hyphen, as before
        {"Ready? (yes)", "Ready? (", {"Ready?", "(yes)"}},
        {"and/or 1/2", "and/o", {"and/", "or", "1/2"}},        // after a slash, but not within a number
        {"but/if 4/7", "but/i", {"but/", "if", "4/7"}},        // the shape above, known by now
    };
    Canvas* canvas = MakeCanvas();
    Text* t = MakeUI<Text>("Label", canvas->gameObject(), {0, 0}, {100, 100});
    t->SetFontSize(20);
    t->SetHorizontalOverflow(HorizontalWrap::Wrap);
    t->SetVerticalOverflow(VerticalWrap::Overflow);
    const std::string font = Fonts::Resolve("");
    for (const Case& c : cases) {
        t->SetText(c.text);
        const float width = Fonts::MeasureWidth(font, 20, false, c.fits) + 1;
        EXPECT_EQ(LaidLines(*t, {0, 0, width, 400}), c.lines) << c.text << " in " << width << " px";
    }
}

// The rules that need no ICU give what ICU gives, for every text they take; and ICU breaks ASCII
// text of one shape (where letters, digits and each other character stand) alike, so the layout
// asks it once per shape.
TEST(LineBreaks, SimpleRulesAndShapesAgreeWithIcu) {
    std::vector<int32_t> simple, icu, other;
    std::mt19937 random(7);
    auto pick = [&](const std::string& from) { return from[random() % from.size()]; };
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", digits = "0123456789";
    const std::string simplePunctuation = " \n.,:;!?", anyPunctuation = " \t\n!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    int taken = 0;
    for (int n = 0; n < 6000; ++n) {
        const std::string& punctuation = n % 2 ? simplePunctuation : anyPunctuation;
        std::string text, same;
        for (size_t k = 0, length = 1 + random() % 12; k < length; ++k) {
            const int kind = static_cast<int>(random() % 3);
            text += kind == 0 ? pick(letters) : kind == 1 ? pick(digits) : pick(punctuation);
            same += kind == 0 ? pick(letters) : kind == 1 ? pick(digits) : text.back();
        }
        ASSERT_TRUE(engine::LineBreaks::FindWithIcu(text, icu));
        ASSERT_TRUE(engine::LineBreaks::FindWithIcu(same, other));
        ASSERT_EQ(icu, other) << "\"" << text << "\" and \"" << same << "\" break apart";
        if (engine::LineBreaks::FindSimply(text, simple)) {
            ++taken;
            ASSERT_EQ(simple, icu) << "\"" << text << "\"";
        }
    }
    EXPECT_GT(taken, 1000) << "the simple rules take most plain text";
    ASSERT_TRUE(engine::LineBreaks::FindSimply("Level 3! Ready, go: 99 coins.", simple));
    EXPECT_FALSE(engine::LineBreaks::FindSimply("(a)", simple));
    EXPECT_FALSE(engine::LineBreaks::FindSimply("a.5", simple));
    EXPECT_FALSE(engine::LineBreaks::FindSimply("你好", simple));
}

// A layout as text, every run with its place, width and style, so two layouts compare whole.
std::string Describe(const TextLayout& l) {
    std::string out = std::to_string(l.fontSize) + "/" + std::to_string(l.linesShown) + "/" +
                      std::to_string(l.linesTotal) + " " + std::to_string(l.extent.x) + "x" +
                      std::to_string(l.extent.y) + (l.fits ? " fits" : "") + (l.brokeWord ? " broke" : "");
    for (const TextRunLayout& r : l.runs)
        out += "|" + r.text + "@" + std::to_string(r.topLeft.x) + "," + std::to_string(r.topLeft.y) + " w" +
               std::to_string(r.width) + " " + r.style.font + " " + std::to_string(r.style.pixelSize) +
               (r.style.bold ? "b" : "") + " " + std::to_string(r.style.color.r);
    return out;
}

// A label keeps what it parsed and measured from one layout to the next, and labels with the same
// text share a layout: after any change that shapes it, a label lays out as a new label with the
// same settings does, and not as it did before.
TEST_F(Rendering, ALabelLaysOutAfreshAfterWhatShapesItChanges) {
    Fonts::Register("SwappedFace", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    Fonts::Register("SwappedMono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    struct Case {
        const char* what;
        void (*change)(Text&);
        Rect box;  // after the change
    };
    const Rect box{10, 20, 200, 60};
    const Case cases[] = {
        {"text", [](Text& t) { t.SetText("Dessert ready"); }, box},
        {"text of the same length", [](Text& t) { t.SetText("Coffee x13"); }, box},
        {"font size", [](Text& t) { t.SetFontSize(30); }, box},
        {"width", [](Text&) {}, Rect{10, 20, 60, 60}},
        {"height", [](Text&) {}, Rect{10, 20, 200, 20}},
        {"bold", [](Text& t) { t.SetBold(true); }, box},
        {"font", [](Text& t) { t.SetFont("DejaVuSansMono"); }, box},
        {"font of a name as long", [](Text& t) { t.SetFont("SwappedMono"); }, box},
        {"rich text off", [](Text& t) { t.SetSupportRichText(false); }, box},
        {"colour", [](Text& t) { t.SetColor({0.25f, 0.5f, 0.75f, 1}); }, box},
        {"line spacing", [](Text& t) { t.SetLineSpacing(2.f); }, box},
        {"overflow", [](Text& t) { t.SetHorizontalOverflow(HorizontalWrap::Overflow); }, box},
        {"best fit", [](Text& t) { t.SetResizeTextForBestFit(true); }, box},
        {"what the font name stands for",
         [](Text&) { Fonts::Register("SwappedFace", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"); }, box},
    };
    const auto describe = Describe;
    GameObject* canvas = MakeCanvas()->gameObject();
    auto label = [&] {
        Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
        t->SetText("<b>Coffee</b> x12 ready for table");
        t->SetFont("SwappedFace");
        t->SetFontSize(20);
        t->SetResizeTextMaxSize(24);
        return t;
    };
    for (const Case& c : cases) {
        Fonts::Register("SwappedFace", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        Text* kept = label();
        // Laid out again below in another box, so it keeps what it parsed and measured.
        LayoutText(*kept, {10, 20, 300, 60}, 1.f);
        const std::string before = describe(LayoutText(*kept, box, 1.f));
        c.change(*kept);
        const std::string after = describe(LayoutText(*kept, c.box, 1.f));
        Text* fresh = label();
        c.change(*fresh);
        // Laid out after unrelated labels, so that nothing it shares with the kept one is reused.
        for (int i = 0; i < 16; ++i) {
            Text* other = label();
            other->SetText("Filler " + std::to_string(i));
            LayoutText(*other, box, 1.f);
        }
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(after, describe(LayoutText(*fresh, c.box, 1.f))) << c.what;
    }
}

// A wrap is laid out from the scratch the first time it is asked for, kept on the second and
// served from where it is kept after that: each way places the same runs, lines cut at the box
// and styles by span included.
TEST_F(Rendering, LabelsSharingAWrapPlaceItAsTheFirstOneDid) {
    GameObject* canvas = MakeCanvas()->gameObject();
    const Rect box{10, 20, 120, 50};
    int n = 0;
    for (TextAnchor alignment : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        const std::string text = "<b>Coffee</b> x" + std::to_string(++n) +
                                 " <color=#ff0000>ready</color> for table seven by the window";
        std::vector<std::string> layouts;
        for (int i = 0; i < 3; ++i) {
            Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
            t->SetText(text);
            t->SetFontSize(16);
            t->SetAlignment(alignment);
            const TextLayout l = LayoutText(*t, box, 1.f);
            ASSERT_LT(l.linesShown, l.linesTotal) << "the box cuts lines off";
            ASSERT_GE(l.runs.size(), 3u) << "bold, plain and coloured runs";
            layouts.push_back(Describe(l));
        }
        EXPECT_EQ(layouts[1], layouts[0]) << "kept on its second request";
        EXPECT_EQ(layouts[2], layouts[0]) << "from where it was kept";
    }
}

// Laid out into a layout that held another label's runs, a label gets what a new layout gets: no
// run, text or style of the one before is left over.
TEST_F(Rendering, ALayoutFilledAgainHoldsOnlyTheNewLabel) {
    GameObject* canvas = MakeCanvas()->gameObject();
    auto label = [&](const std::string& text, int size) {
        Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
        t->SetText(text);
        t->SetFontSize(size);
        return t;
    };
    Text* many = label("<b>Soup</b> of the <color=#00ff00>day</color> with bread and a very long name", 18);
    Text* one = label("Tea", 30);
    const Rect box{0, 0, 150, 200};
    for (auto [first, second] : {std::pair{many, one}, std::pair{one, many}}) {
        TextLayout reused;
        LayoutText(*first, box, 1.f, reused);
        LayoutText(*second, box, 1.f, reused);
        EXPECT_EQ(Describe(reused), Describe(LayoutText(*second, box, 1.f))) << second->text();
    }
}

// What a layout shows without where: its size, lines and runs by text, width and style.
std::string Shape(const TextLayout& l) {
    std::string out = std::to_string(l.fontSize) + "/" + std::to_string(l.linesShown) + "/" +
                      std::to_string(l.linesTotal) + " " + std::to_string(l.extent.x) + "x" +
                      std::to_string(l.extent.y) + (l.brokeWord ? " broke" : "");
    float lineTop = 0;
    for (size_t i = 0; i < l.runs.size(); ++i) {
        const TextRunLayout& r = l.runs[i];
        out += (i == 0 || r.topLeft.y != lineTop ? "\n" : "|") + r.text + " w" + std::to_string(r.width) + " " +
               std::to_string(r.style.pixelSize);
        lineTop = r.topLeft.y;
    }
    return out;
}

// A label laid out in one box and then moved into boxes of other sizes and scales: wherever its lines
// stay as they were it is moved, not laid out, and lands exactly where a new label's layout puts it;
// wherever they do not, it is laid out again.
TEST_F(Rendering, ALabelMovedToABoxThatKeepsItsLinesIsPlacedAsAFreshLayoutIs) {
    GameObject* canvas = MakeCanvas()->gameObject();
    struct Case {
        const char* what;
        const char* text;
        TextAnchor alignment;
        bool bestFit;
        VerticalWrap vertical;
    };
    const Case cases[] = {
        {"short, centred", "Tea", TextAnchor::MiddleCenter, false, VerticalWrap::Truncate},
        {"wrapping, upper left", "Soup of the day with bread and butter", TextAnchor::UpperLeft, false, VerticalWrap::Truncate},
        {"rich, lower right", "<b>Coffee</b> x12 <color=#ff0000>ready</color> for table seven", TextAnchor::LowerRight, false,
         VerticalWrap::Overflow},
        {"a line feed, centred", "Level 3\nready to play now", TextAnchor::MiddleCenter, false, VerticalWrap::Truncate},
        {"best fit", "Dessert of the house for two", TextAnchor::UpperCenter, true, VerticalWrap::Truncate},
        {"a word wider than the box", "Supercalifragilistic soup", TextAnchor::MiddleRight, false, VerticalWrap::Overflow},
    };
    const Rect first{10, 20, 120, 48};
    for (const Case& c : cases) {
        int moved = 0, laidAgain = 0;
        for (float ppu : {1.f, 1.02f, 1.1f})
            for (float width = 40; width <= 260; width += 3)
                for (float height : {20.f, 48.f, 90.f}) {
                    auto label = [&] {
                        Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
                        t->SetText(c.text);
                        t->SetFontSize(18);
                        t->SetAlignment(c.alignment);
                        t->SetResizeTextForBestFit(c.bestFit);
                        t->SetResizeTextMinSize(8);
                        t->SetResizeTextMaxSize(30);
                        t->SetVerticalOverflow(c.vertical);
                        return t;
                    };
                    Text* t = label();
                    TextLayout layout;
                    LayoutText(*t, first, 1.f, layout);
                    LayoutText(*t, first, 1.f, layout);  // the second layout is the one a label keeps
                    const std::string before = Shape(layout);
                    const Rect box{5 + width / 10, 30 - height / 10, width, height};
                    const TextLayout fresh = LayoutText(*label(), box, ppu);
                    const std::string at = c.what + std::string(" in ") + std::to_string(width) + "x" +
                                           std::to_string(height) + " at " + std::to_string(ppu);
                    if (LayoutTextInBox(*t, box, ppu, layout)) {
                        ++moved;
                        EXPECT_EQ(Describe(layout), Describe(fresh)) << at;
                    } else {
                        ++laidAgain;
                        // Only a best-fit label may lay out again with its lines unmoved: its size
                        // may have had to be tried.
                        if (!c.bestFit) {
                            EXPECT_NE(Shape(fresh), before) << at << " kept its lines";
                        }
                    }
                }
        EXPECT_GT(moved, 0) << c.what;
        EXPECT_GT(laidAgain, 0) << c.what;
    }
}

// A label laid out again, or changed, is not moved from what it was before.
TEST_F(Rendering, OnlyALabelsLastLayoutIsMoved) {
    GameObject* canvas = MakeCanvas()->gameObject();
    Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
    t->SetText("Soup of the day");
    t->SetFontSize(18);
    const Rect box{10, 20, 200, 40}, wider{10, 20, 220, 40};
    TextLayout older, last;
    LayoutText(*t, box, 1.f, older);
    LayoutText(*t, box, 1.f, older);
    LayoutText(*t, box, 1.f, last);
    EXPECT_FALSE(LayoutTextInBox(*t, wider, 1.f, older)) << "another layout was made since";
    EXPECT_TRUE(LayoutTextInBox(*t, wider, 1.f, last));
    Text first;  // never laid out, so it keeps nothing
    first.SetText("Soup of the day");
    TextLayout none = LayoutText(first, box, 1.f);
    EXPECT_FALSE(LayoutTextInBox(first, wider, 1.f, none));
}

// A counter's new value moves into the runs it had when only digits outside tags changed, in a
// face whose digits are alike; any other change lays the label out again. Either way it shows what a
// new label with that text shows, and so does its next full layout.
TEST_F(Rendering, ACounterWhoseDigitsChangeKeepsItsLinesAndShowsTheNewValue) {
    GameObject* canvas = MakeCanvas()->gameObject();
    struct Case {
        const char* before;
        const char* after;
        bool bestFit;
        bool moved;
    };
    const Case cases[] = {
        {"Score 12/3", "Score 45/3", false, true},
        {"<b>Lv 12</b> ready", "<b>Lv 98</b> ready", false, true},
        {"Table 12 <color=#ff0000>ready</color> for pickup now", "Table 34 <color=#ff0000>ready</color> for pickup now",
         false, true},
        {"Coins 1234", "Coins 5678", true, true},
        {"Score 9", "Score 10", false, false},
        {"Score 12", "Scare 12", false, false},
        {"<size=20>Lv 1</size> ready", "<size=30>Lv 1</size> ready", false, false},
        {"<size=0>Lv 5", "<size=9>Lv 5", false, false},
        {"<color=#ff0000>1</color>2", "<color=#ff0001>1</color>2", false, false},
    };
    const Rect box{10, 20, 90, 60}, moved{14, 26, 96, 62}, other{0, 0, 200, 30};
    for (const Case& c : cases) {
        auto label = [&](const char* text) {
            Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
            t->SetText(text);
            t->SetFontSize(16);
            t->SetResizeTextForBestFit(c.bestFit);
            t->SetResizeTextMaxSize(24);
            return t;
        };
        Text* t = label(c.before);
        TextLayout layout;
        LayoutText(*t, box, 1.f, layout);
        LayoutText(*t, box, 1.f, layout);
        t->SetText(c.after);
        const bool wasMoved = LayoutTextInBox(*t, moved, 1.f, layout);
        EXPECT_EQ(wasMoved, c.moved) << c.before << " -> " << c.after;
        if (!wasMoved) LayoutText(*t, moved, 1.f, layout);
        EXPECT_EQ(Describe(layout), Describe(LayoutText(*label(c.after), moved, 1.f))) << c.after;
        // What it keeps of its words reads the new text too.
        EXPECT_EQ(Describe(LayoutText(*t, other, 1.f)), Describe(LayoutText(*label(c.after), other, 1.f))) << c.after;
    }
}

// A window edge dragged a pixel at a time: every frame draws each label where a new label of the
// same settings would be laid out in its box, while the drag moves some line breaks and best-fit
// sizes and leaves others.
TEST_F(Rendering, ADraggedWindowEdgeDrawsLabelsAsFreshLayoutsDo) {
    class TextRecorder : public testsupport::ShapeRenderer {
    public:
        TextRecorder() : ShapeRenderer({1280, 720}) {}
        std::string runs;
        void BeginFrame(Color) override { runs.clear(); }
        void FillTriangles(const std::vector<Vec2>&, Color) override {}
        void DrawTextRun(const std::string& s, Vec2 at, const TextStyle& style) override {
            runs += "|" + s + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
                    std::to_string(style.pixelSize) + (style.bold ? "b" : "");
        }
    };
    Canvas* canvas = MakeCanvas();
    canvas->referenceResolution = {1280, 720};
    struct Spec {
        const char* text;
        Vec2 pos, size;
        TextAnchor alignment;
        bool bestFit;
    };
    const Spec specs[] = {
        {"Tea", {-500, 200}, {80, 40}, TextAnchor::MiddleCenter, false},
        {"Soup of the day with bread", {-300, 200}, {140, 80}, TextAnchor::UpperLeft, false},
        {"<b>Coffee</b> x12 ready for table seven", {0, 100}, {150, 90}, TextAnchor::LowerRight, false},
        {"Dessert of the house for two", {200, -100}, {120, 60}, TextAnchor::MiddleCenter, true},
        {"Level 3\nready to play", {-200, -200}, {100, 50}, TextAnchor::UpperRight, true},
    };
    std::vector<Text*> labels;
    for (const Spec& s : specs) {
        Text* t = MakeUI<Text>("Label", canvas->gameObject(), s.pos, s.size);
        t->SetText(s.text);
        t->SetFontSize(16);
        t->SetAlignment(s.alignment);
        t->SetResizeTextForBestFit(s.bestFit);
        labels.push_back(t);
    }
    TextRecorder rec;
    std::set<std::string> shapesSeen[std::size(specs)];
    for (int width = 1100; width <= 1500; width += 2) {
        SystemInfo::SetScreen(width, 720, 96);
        // Counters ticking while the edge moves, every other frame.
        if (width % 4 == 0) {
            labels[0]->SetText("Coins " + std::to_string(1000 + width * 7 % 9000));
            labels[2]->SetText("<b>Coffee</b> x" + std::to_string(10 + width % 90) + " ready for table seven");
        }
        RenderSystem::DrawFrame(rec);
        std::string expected;
        for (size_t i = 0; i < labels.size(); ++i) {
            const Text& t = *labels[i];
            auto copy = t.Clone();
            const TextLayout fresh = LayoutText(static_cast<const Text&>(*copy), t.rectTransform()->WorldRect(),
                                                std::fabs(t.rectTransform()->lossyScale().y));
            for (const TextRunLayout& r : fresh.runs)
                expected += "|" + r.text + "@" + std::to_string(r.topLeft.x) + "," + std::to_string(r.topLeft.y) + " " +
                            std::to_string(r.style.pixelSize) + (r.style.bold ? "b" : "");
            shapesSeen[i].insert(Shape(fresh));
        }
        ASSERT_EQ(rec.runs, expected) << "at width " << width;
    }
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_GT(shapesSeen[i].size(), 2u) << specs[i].text << " changed its lines";
}

// Faces found for one layout are gone once the fonts are closed: the next layout finds them again
// and measures as before.
TEST_F(Rendering, LabelsMeasureAsBeforeAfterTheFontsAreClosed) {
    GameObject* canvas = MakeCanvas()->gameObject();
    const Rect box{0, 0, 400, 60};
    auto width = [&](const std::string& text) {
        Text* t = MakeUI<Text>("Label", canvas, {0, 0}, {100, 100});
        t->SetText(text);
        t->SetFontSize(20);
        const TextLayout l = LayoutText(*t, box, 1.f);
        return l.runs.empty() ? -1.f : l.runs[0].width;
    };
    const float before = width("Soup");
    Fonts::CloseAll();
    EXPECT_FLOAT_EQ(width("Soup of the day"), Fonts::MeasureWidth(Fonts::Resolve(""), 20, false, "Soup of the day"));
    EXPECT_FLOAT_EQ(width("Soup"), before);
}

// Keeps the box and colour of the last rounded box a frame filled: an image's placeholder.
class BoxRenderer : public testsupport::ShapeRenderer {
public:
    BoxRenderer() : ShapeRenderer({320, 180}) {}
    Rect box;
    Color color;
    int boxes = 0;
    void BeginFrame(Color) override { boxes = 0; }
    void FillTriangles(const std::vector<Vec2>&, Color) override {}
    void FillRoundedRect(Rect r, float, Color c) override {
        box = r;
        color = c;
        ++boxes;
    }
};

// An image keeps the catalogue entry it drew with; whatever changes which entry or what the entry
// says must show on the next frame, as a lookup afresh would give it.
TEST_F(Rendering, AnImageDrawsItsSpriteAsTheCatalogueNowHasIt) {
    const auto catalog = [](const char* json) { return nlohmann::json::parse(json); };
    const auto wide = catalog(R"({ "sprites": { "Test/a": { "size": [100, 50], "color": "#e02020" },
                                                "Test/b": { "size": [50, 100], "color": "#20e020" } } })");
    const auto tall = catalog(R"({ "sprites": { "Test/a": { "size": [40, 100], "color": "#2020e0" } } })");
    const auto bundle = catalog(R"({ "sprites": { "Bundle/d": { "size": [20, 100], "color": "#c0c000" } },
                                     "atlases": { "Bundle": { "size": [100, 20], "sprites": ["c"] } } })");
    struct Case {
        const char* name;
        const char* sprite;  // drawn once before the change
        std::function<void(Image&)> change;
    };
    const Case cases[] = {
        {"sprite renamed", "Test/a", [](Image& i) { i.SetSprite("Test/b"); }},
        {"sprite set by a template", "Test/a",
         [](Image& i) {
             std::string error;
             ASSERT_TRUE(i.Configure(nlohmann::json{{"sprite", "Test/b"}}, error)) << error;
         }},
        {"catalogue reloaded", "Test/a",
         [&](Image&) {
             ArtCatalog::Clear();
             ArtCatalog::Merge(tall, "reload");
         }},
        {"entry replaced", "Test/a", [&](Image&) { ArtCatalog::Merge(tall, "bundle"); }},
        {"bundle's sprite added", "Bundle/d", [&](Image&) { ArtCatalog::Merge(bundle, "bundle"); }},
        {"bundle's atlas added", "Bundle/c", [&](Image&) { ArtCatalog::Merge(bundle, "bundle"); }},
        {"bundle's art dropped", "Test/a", [&](Image&) { ArtCatalog::Remove(wide); }},
        {"re-enabled after a reload", "Test/a",
         [&](Image& i) {
             i.SetEnabled(false);
             ArtCatalog::Merge(tall, "bundle");
             i.SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtCatalog::Clear();
        ArtCatalog::Merge(wide, "test");
        auto owned = std::make_unique<BoxRenderer>();
        BoxRenderer& r = *owned;
        RenderSystem::SetRenderer(std::move(owned));
        Canvas* canvas = MakeCanvas();
        Image* img = MakeUI<Image>("Box", canvas->gameObject(), {0, 0}, {100, 100});
        img->SetSprite(c.sprite);
        img->SetPreserveAspect(true);  // the drawn box shows the entry's size
        Frame();
        ASSERT_EQ(r.boxes, 1);
        c.change(*img);
        Frame();
        ASSERT_EQ(r.boxes, 1);
        const SpriteInfo& now = ArtCatalog::SpriteOrDefault(img->sprite());
        const Color expected = now.color ? *now.color : ArtCatalog::ColorForName(img->sprite());
        EXPECT_FLOAT_EQ(r.color.r, expected.r);
        EXPECT_FLOAT_EQ(r.color.g, expected.g);
        EXPECT_FLOAT_EQ(r.color.b, expected.b);
        EXPECT_NEAR(r.box.width / r.box.height, now.size.x / now.size.y, 1e-3f);
        img->SetNativeSize();
        EXPECT_EQ(img->rectTransform()->size(), now.size);
        DestroyImmediate(canvas->gameObject());
    }
}

}  // namespace
