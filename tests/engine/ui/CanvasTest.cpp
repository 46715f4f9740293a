/*
 * Checks how canvases are listed, scaled to a screen, sorted, collected into graphics, faded,
 * clipped and built from JSON templates, using small scenes built through the engine's public
 * calls. Most tests set up a tree, make one change after a result has been read or laid out, and
 * then ask again, so an answer kept from before the change shows up as a failure. Expected values
 * come from an independent source where there is one, such as a fresh scene scan, or from
 * arithmetic on the rects. Layout runs either directly through UpdateLayoutForScreen with a chosen
 * size or through Frame, which uses the current RenderSystem screen. Destroy needs a following
 * Frame before its effect is checked, while DestroyImmediate is checked at once.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CanvasLayout : public testsupport::EngineTest {
protected:
    // The canvas goes on a new object. Without a parent it starts at the top of the tree, which is
    // what makes it a root candidate in the tests below.
    Canvas* MakeCanvas(const std::string& name, GameObject* parent = nullptr) {
        return Object(name, parent, true)->AddComponent<Canvas>();
    }
    // Position and size are in the canvas's own units, relative to the object's anchors and pivot.
    // Under a canvas laid out for 1920x1080, position {0, 0} with size {100, 100} gives a square
    // centred on pixel (960, 540).
    Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* go = Object(name, parent, true);
        go->rectTransform()->SetAnchoredPosition(pos);
        go->rectTransform()->SetSizeDelta(size);
        return go->AddComponent<Image>();
    }
};

// One input and its answer for ScaleFactorFor. A match of 0 follows the width, 1 follows the
// height, and values between blend the two ratios.
struct ScreenCase {
    Vec2 screen;
    float match;
    float expectedScale;
};

// The live canvas list answers as a scan of the scene would: only enabled canvases on active
// objects whose whole chain is alive.
TEST_F(CanvasLayout, ActiveCanvasesAreThoseASceneScanFinds) {
    Canvas* shown = MakeCanvas("Shown");
    Canvas* hiddenParent = MakeCanvas("UnderHidden", Object("Hidden", nullptr, true));
    // The parent is switched off after the canvas was created under it, so the canvas's own
    // enabled flag stays true and only the chain above hides it.
    hiddenParent->gameObject()->parent()->SetActive(false);
    Canvas* disabled = MakeCanvas("Disabled");
    disabled->SetEnabled(false);
    GameObject* doomed = Object("Doomed", nullptr, true);
    Canvas* underDoomed = MakeCanvas("UnderDoomed", doomed);
    // Removal is deferred, so the canvas under this object is not asserted on its own until a
    // Frame has passed. Before that the test only demands that the list and the scan agree.
    Destroy(doomed);
    Canvas* copy = Instantiate(shown->gameObject())->GetComponent<Canvas>();

    // The list and the scan promise no common order, so both are ordered by pointer before
    // comparing. The vector is taken by value, leaving the caller's list untouched.
    auto sorted = [](std::vector<Canvas*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto active = Canvas::ActiveCanvases();
    // Captures active by reference, so the same lambda answers for the new list once active is
    // reassigned after the frame.
    auto has = [&](Canvas* c) { return std::find(active.begin(), active.end(), c) != active.end(); };
    EXPECT_TRUE(has(shown));
    EXPECT_TRUE(has(copy));
    EXPECT_FALSE(has(hiddenParent));
    EXPECT_FALSE(has(disabled));
    EXPECT_EQ(sorted(active), sorted(FindObjectsOfType<Canvas>()));
    Frame();
    active = Canvas::ActiveCanvases();
    EXPECT_FALSE(has(underDoomed));
    // Two remain, the shown canvas and its copy. The other three are ruled out by an inactive
    // parent, a disabled component and a destroyed ancestor.
    EXPECT_EQ(active.size(), 2u);
    EXPECT_EQ(sorted(active), sorted(FindObjectsOfType<Canvas>()));
}

// A list read once and then asked again after one change of what is live and active answers as a
// fresh scan: each change below leaves the objects in the tree where they were or moves them.
struct ActivityCase {
    // Printed when a case fails, and also read by the test: a name containing "nested" makes the
    // canvas start disabled. Renaming a case can therefore change its setup.
    const char* name;
    // Given a canvas under a holder and a spare object (inactive), makes one change after the list was read.
    void (*change)(Canvas* canvas, GameObject* holder, GameObject* spare);
};

// Every case builds a fresh holder, canvas and spare, reads both lists, applies its change, and
// then compares the lists with a scan made afterwards.
TEST_F(CanvasLayout, ActiveCanvasListFollowsEachChangeAfterItWasRead) {
    const ActivityCase cases[] = {
        {"holder turned off", [](Canvas*, GameObject* holder, GameObject*) { holder->SetActive(false); }},
        {"canvas turned off", [](Canvas* c, GameObject*, GameObject*) { c->SetEnabled(false); }},
        {"canvas's object turned off", [](Canvas* c, GameObject*, GameObject*) { c->gameObject()->SetActive(false); }},
        {"canvas removed", [](Canvas* c, GameObject*, GameObject*) { DestroyImmediate(c); }},
        {"object removed", [](Canvas* c, GameObject*, GameObject*) { DestroyImmediate(c->gameObject()); }},
        {"moved under an inactive object",
         [](Canvas* c, GameObject*, GameObject* spare) { c->transform()->SetParent(spare->transform()); }},
        {"inactive object with a canvas turned on",
         [](Canvas*, GameObject*, GameObject* spare) {
             // The canvas is added while the spare is still inactive, so it is the activation, not
             // the adding, that must bring it into the list.
             spare->AddComponent<Canvas>();
             spare->SetActive(true);
         }},
        {"canvas added to an active object", [](Canvas*, GameObject* holder, GameObject*) { holder->AddComponent<Canvas>(); }},
        {"canvas copied", [](Canvas* c, GameObject*, GameObject*) { Instantiate(c->gameObject()); }},
        {"canvas above turned off so a nested one becomes a root",
         [](Canvas* c, GameObject* holder, GameObject*) {
             // The holder's canvas is disabled as soon as it is added, so when the nested one is
             // enabled nothing drawing stands above it and it has to be listed as a root.
             holder->AddComponent<Canvas>()->SetEnabled(false);
             c->SetEnabled(true);
         }},
    };
    auto sorted = [](std::vector<Canvas*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const auto& test : cases) {
        GameObject* holder = Object(std::string("Holder ") + test.name, nullptr, true);
        Canvas* canvas = MakeCanvas("Canvas", holder);
        GameObject* spare = Object("Spare", nullptr, true);
        spare->SetActive(false);
        // A nested canvas is a root only while nothing above draws.
        if (std::string(test.name).find("nested") != std::string::npos) canvas->SetEnabled(false);
        // The results are dropped on purpose. Reading both lists here lets them settle on the
        // state before the change; without these calls the later reads could be first reads and
        // would prove nothing about staying up to date.
        Canvas::ActiveCanvases();
        Canvas::ActiveRootCanvases();
        test.change(canvas, holder, spare);

        // The scan runs after the change and serves as the reference for both lists.
        const auto scan = sorted(FindObjectsOfType<Canvas>());
        EXPECT_EQ(sorted(Canvas::ActiveCanvases()), scan) << test.name;
        // Filled by walking the sorted scan, so it is already in pointer order and can be compared
        // with the sorted root list directly.
        std::vector<Canvas*> roots;
        for (Canvas* c : scan)
            if (c->isRootCanvas()) roots.push_back(c);
        EXPECT_EQ(sorted(Canvas::ActiveRootCanvases()), roots) << test.name;
        // Some changes leave canvases outside these two trees, as a copy may be, so the loop after
        // this one removes the whole tree of any canvas still found. Otherwise leftovers would
        // carry over into the next case.
        for (GameObject* go : {holder, spare})
            if (!go->IsDestroyed()) DestroyImmediate(go);
        while (Canvas* left = FindObjectOfType<Canvas>(true)) DestroyImmediate(left->transform()->root()->gameObject());
    }
}

// A root canvas laid out once and laid out again for the same screen puts back whatever was
// changed on its rect, its object's parent or its scaling rule in between.
TEST_F(CanvasLayout, SecondLayoutForTheSameScreenPutsBackWhatChanged) {
    // Each change receives the canvas, its rect and the parent's transform, so one table can
    // disturb the canvas itself, its placement or the space it sits in.
    struct Case {
        const char* name;
        void (*change)(Canvas* canvas, RectTransform* rt, Transform* parent);
    };
    // Each entry disturbs one thing, to catch a layout that skips work after comparing too little.
    // The depth case keeps the current x and y scale and alters only z, so a comparison of x and y
    // alone would miss it.
    const Case cases[] = {
        {"anchor min", [](Canvas*, RectTransform* rt, Transform*) { rt->SetAnchorMin({0, 0}); }},
        {"anchor max", [](Canvas*, RectTransform* rt, Transform*) { rt->SetAnchorMax({1, 1}); }},
        {"pivot", [](Canvas*, RectTransform* rt, Transform*) { rt->SetPivot({0, 1}); }},
        {"size", [](Canvas*, RectTransform* rt, Transform*) { rt->SetSizeDelta({10, 10}); }},
        {"position", [](Canvas*, RectTransform* rt, Transform*) { rt->SetAnchoredPosition({5, -7}); }},
        {"rotation", [](Canvas*, RectTransform* rt, Transform*) { rt->SetLocalRotationZ(30); }},
        {"scale", [](Canvas*, RectTransform* rt, Transform*) { rt->SetLocalScale({2, 2, 1}); }},
        {"depth scale", [](Canvas*, RectTransform* rt, Transform*) { rt->SetLocalScale({rt->localScale().x, rt->localScale().y, 3}); }},
        {"parent moved", [](Canvas*, RectTransform*, Transform* parent) { parent->SetLocalPosition({40, 30, 0}); }},
        {"parent scaled", [](Canvas*, RectTransform*, Transform* parent) { parent->SetLocalScale({2, 0.5f, 1}); }},
        {"match rule", [](Canvas* c, RectTransform*, Transform*) { c->matchWidthOrHeight = 0; }},
        {"reference resolution", [](Canvas* c, RectTransform*, Transform*) { c->referenceResolution = {960, 540}; }},
    };
    const Vec2 screen{1280, 720};
    for (const auto& test : cases) {
        // A plain parent that is not a canvas, so the canvas below stays a root while its parent
        // can still move and scale it.
        Transform* parent = Object(std::string("Parent ") + test.name)->transform();
        Canvas* canvas = MakeCanvas("Canvas", parent->gameObject());
        RectTransform* rt = canvas->gameObject()->rectTransform();
        // Laid out twice for the same size, so the canvas is in its settled state before the
        // change. The third call then has an unchanged screen and must notice the difference from
        // the canvas and its surroundings alone.
        canvas->UpdateLayoutForScreen(screen);
        canvas->UpdateLayoutForScreen(screen);
        test.change(canvas, rt, parent);
        canvas->UpdateLayoutForScreen(screen);

        // Computed after the change from the canvas's current fields, so the two scaling rule
        // cases expect the new scale and the others the old one. With a reference of 960x540 on
        // 1280x720, s is 4/3.
        const float s = Canvas::ScaleFactorFor(screen, canvas->referenceResolution, canvas->matchWidthOrHeight);
        EXPECT_EQ(rt->anchorMin(), (Vec2{0.5f, 0.5f})) << test.name;
        EXPECT_EQ(rt->anchorMax(), (Vec2{0.5f, 0.5f})) << test.name;
        EXPECT_EQ(rt->pivot(), (Vec2{0.5f, 0.5f})) << test.name;
        // The size is in canvas units, so the screen is divided by the scale: at s = 4/3, 1280x720
        // becomes 960x540.
        EXPECT_NEAR(rt->sizeDelta().x, screen.x / s, 1e-2f) << test.name;
        EXPECT_NEAR(rt->sizeDelta().y, screen.y / s, 1e-2f) << test.name;
        EXPECT_EQ(rt->localRotationZ(), 0.f) << test.name;
        EXPECT_EQ(rt->localScale().z, 1.f) << test.name;
        // The combined scale must equal s whatever the parent has. With the parent scaled by {2,
        // 0.5}, the canvas's local scale has to become s / 2 across and 2 * s up.
        EXPECT_NEAR(rt->lossyScale().x, s, 1e-5f) << test.name;
        EXPECT_NEAR(rt->lossyScale().y, s, 1e-5f) << test.name;
        // The world rect has to start at the origin even after the parent moved to (40, 30), so
        // the layout must cancel the parent's offset as well as its scale.
        const Rect world = rt->WorldRect();
        EXPECT_NEAR(world.x, 0, 1e-2f) << test.name;
        EXPECT_NEAR(world.y, 0, 1e-2f) << test.name;
        EXPECT_NEAR(world.width, screen.x, 1e-2f) << test.name;
        EXPECT_NEAR(world.height, screen.y, 1e-2f) << test.name;
        DestroyImmediate(parent->gameObject());
    }
}

// Two screens, each matched by width, by height and halfway in log space.
TEST_F(CanvasLayout, ScaleFactorFollowsTheScreenAndMatchRule) {
    // For 960x1080 against 1920x1080 the ratios are 0.5 for width and 1 for height. Halfway in log
    // space is the square root of their product, 0.7071, where a plain average would give 0.75.
    // The 1280x720 screen has the same shape as the reference, so its three rules agree on 2/3.
    const ScreenCase cases[] = {
        {{1280, 720}, 0.f, 1280.f / 1920}, {{1280, 720}, 1.f, 720.f / 1080}, {{1280, 720}, 0.5f, 2.f / 3},
        {{960, 1080}, 0.f, 0.5f},          {{960, 1080}, 1.f, 1.f},          {{960, 1080}, 0.5f, 0.70710678f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1920, 1080}, c.match), c.expectedScale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// The root rect covers the screen exactly, so anchored children land on screen pixels.
TEST_F(CanvasLayout, RootCanvasMapsReferenceUnitsOntoTheScreen) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Matching by height alone makes the expected scale simply the screen height over the
    // reference height.
    canvas->matchWidthOrHeight = 1.f;
    GameObject* corner = Object("Corner", canvas->gameObject(), true);
    RectTransform* rt = corner->rectTransform();
    // Anchors and pivot all sit at the upper right, so the position is the gap between the
    // parent's upper right corner and the child's own.
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({-20, -10});

    struct Expect { Vec2 screen; float scale; Rect corner; };
    // At scale 1 the child's corner is at (1900, 1070), and taking off its 100x50 size gives
    // (1800, 1020). At scale 0.5 the gap shrinks to 10 and 5 and the size to 50x25, giving (900,
    // 510).
    const Expect cases[] = {
        {{1920, 1080}, 1.f, {1920 - 120, 1080 - 60, 100, 50}},
        {{960, 540}, 0.5f, {960 - 60, 540 - 30, 50, 25}},
    };
    for (const auto& c : cases) {
        // The same canvas is laid out again at a second size, so the child must follow without
        // being touched itself.
        canvas->UpdateLayoutForScreen(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        Rect root = canvas->gameObject()->rectTransform()->WorldRect();
        EXPECT_NEAR(root.x, 0, 1e-3f);
        EXPECT_NEAR(root.y, 0, 1e-3f);
        EXPECT_NEAR(root.width, c.screen.x, 1e-2f);
        EXPECT_NEAR(root.height, c.screen.y, 1e-2f);
        Rect got = rt->WorldRect();
        EXPECT_NEAR(got.x, c.corner.x, 1e-2f);
        EXPECT_NEAR(got.y, c.corner.y, 1e-2f);
        EXPECT_NEAR(got.width, c.corner.width, 1e-2f);
        EXPECT_NEAR(got.height, c.corner.height, 1e-2f);
    }
}

// Keeps the order and repeats of the input, so an object carrying two graphics appears twice.
// Tests compare these names rather than pointers, which makes failures readable.
std::vector<std::string> Names(const std::vector<Graphic*>& gs) {
    std::vector<std::string> out;
    for (auto* g : gs) out.push_back(g->gameObject()->name());
    return out;
}

// Whether a canvas is a root, and which one is, follows the canvases above it as they are turned
// off, moved away, added and removed.
TEST_F(CanvasLayout, RootCanvasFollowsTheCanvasesAbove) {
    Canvas* outer = MakeCanvas("Outer");
    // A plain object sits between the two canvases, so the search for a canvas above has to go
    // past the direct parent.
    GameObject* panel = Object("Panel", outer->gameObject(), true);
    Canvas* inner = MakeCanvas("Inner", panel);
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);

    outer->SetEnabled(false);
    EXPECT_TRUE(inner->isRootCanvas()) << "a canvas turned off above does not count";
    EXPECT_EQ(inner->rootCanvas(), inner);
    // Switching the outer canvas back on must undo the change, so the inner one cannot keep the
    // root status it gained.
    outer->SetEnabled(true);
    EXPECT_FALSE(inner->isRootCanvas());

    inner->transform()->SetParent(nullptr);
    EXPECT_TRUE(inner->isRootCanvas()) << "moved out from under the outer canvas";

    GameObject* holder = Object("Holder", nullptr, true);
    // The holder has no canvas yet, so moving under it leaves the inner canvas a root. The next
    // step changes the answer without moving or touching the inner canvas at all.
    inner->transform()->SetParent(holder->transform());
    EXPECT_TRUE(inner->isRootCanvas());
    Canvas* added = holder->AddComponent<Canvas>();
    EXPECT_FALSE(inner->isRootCanvas()) << "a canvas added to an object above";
    EXPECT_EQ(inner->rootCanvas(), added);
    DestroyImmediate(added);
    EXPECT_TRUE(inner->isRootCanvas()) << "and removed again";
}

// The frame lays out each root canvas as the canvases stand that frame: one that becomes a root, or
// whose scaling rule changes, is fitted to the screen on the next frame.
struct FrameRootCase {
    // Used as the test's name suffix, so it must be unique and made only of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Each change also sets the returned canvas's reference resolution to 960x540, which the test
    // relies on when it computes the expected scale.
    Canvas* (*change)(Canvas* outer, Canvas* nested);  // returns the canvas that must now fit the screen
};

class FrameLayoutOfRoots : public CanvasLayout, public ::testing::WithParamInterface<FrameRootCase> {};

TEST_P(FrameLayoutOfRoots, NewRootFitsTheScreenOnTheNextFrame) {
    Canvas* outer = MakeCanvas("Outer");
    Canvas* nested = MakeCanvas("Nested", Object("Panel", outer->gameObject(), true));
    // Both start from the same known reference. Halving it to 960x540 doubles the scale factor, so
    // a layout left over from before the change cannot match the expected size.
    for (Canvas* c : {outer, nested}) c->referenceResolution = {1920, 1080};
    // A few frames pass first so that the layout has settled, and the change then arrives after
    // the work for an unchanged scene has already been done.
    for (int i = 0; i < 3; ++i) Frame();
    Canvas* root = GetParam().change(outer, nested);
    // A single frame is allowed: the change has to be picked up on the very next one.
    Frame();

    // The frame lays out for the current render size, so the expectation is computed from that
    // instead of a fixed resolution.
    const Vec2 screen = RenderSystem::ScreenSize();
    const float s = Canvas::ScaleFactorFor(screen, {960, 540}, root->matchWidthOrHeight);
    const Vec2 size = root->gameObject()->rectTransform()->sizeDelta();
    EXPECT_NEAR(size.x, screen.x / s, 1e-2f);
    EXPECT_NEAR(size.y, screen.y / s, 1e-2f);
    EXPECT_NEAR(root->transform()->lossyScale().x, s, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    CanvasLayout, FrameLayoutOfRoots,
    ::testing::Values(
        FrameRootCase{"OuterCanvasTurnedOff",
                      [](Canvas* outer, Canvas* nested) {
                          // Set while the canvas is still nested, so the new reference only
                          // matters for the screen fit once the canvas becomes a root.
                          nested->referenceResolution = {960, 540};
                          outer->SetEnabled(false);
                          return nested;
                      }},
        FrameRootCase{"OuterCanvasRemoved",
                      [](Canvas* outer, Canvas* nested) {
                          nested->referenceResolution = {960, 540};
                          DestroyImmediate(outer);
                          return nested;
                      }},
        FrameRootCase{"MovedToTheTop",
                      [](Canvas*, Canvas* nested) {
                          nested->referenceResolution = {960, 540};
                          nested->transform()->SetParent(nullptr);
                          return nested;
                      }},
        FrameRootCase{"CanvasMadeAfterSettling",
                      [](Canvas*, Canvas*) {
                          // Created with GameObject::Create because this lambda lives outside the
                          // fixture and cannot reach its helpers.
                          Canvas* late = GameObject::Create("Late", nullptr, true)->AddComponent<Canvas>();
                          late->referenceResolution = {960, 540};
                          return late;
                      }},
        FrameRootCase{"RootsReferenceResolutionChanged",
                      [](Canvas* outer, Canvas*) {
                          outer->referenceResolution = {960, 540};
                          return outer;
                      }}),

    [](const ::testing::TestParamInfo<FrameRootCase>& info) { return std::string(info.param.name); });

// Canvases by layer, then order, then creation; each draws its tree depth first and leaves
// nested override canvases, disabled canvases and inactive or disabled graphics alone.
TEST_F(CanvasLayout, DrawOrderFollowsSortingAndHierarchy) {
    // Created first and left at its default order, yet expected last: the layer is compared before
    // the sorting order, so even order 10 on the default layer comes earlier.
    Canvas* popup = MakeCanvas("Popup");
    popup->SetSortingLayerName("Popup");
    Canvas* b = MakeCanvas("B");
    b->SetSortingOrder(5);
    Canvas* c = MakeCanvas("C");
    // Shares order 5 with B, so creation order breaks the tie and B comes first.
    c->SetSortingOrder(5);
    Canvas* d = MakeCanvas("D");
    d->SetSortingOrder(-1);
    Canvas* unknownLayer = MakeCanvas("Unknown");
    unknownLayer->SetSortingLayerName("NoSuchLayer");
    unknownLayer->SetSortingOrder(-2);
    Canvas* hidden = MakeCanvas("Hidden");
    hidden->SetEnabled(false);

    MakeImage("b1", b->gameObject(), {}, {10, 10});
    // It does not override sorting, so it has no entry of its own in the sorted list and its image
    // b2 is drawn by B at this place in the tree.
    Canvas* nested = MakeCanvas("Nested", b->gameObject());
    MakeImage("b2", nested->gameObject(), {}, {10, 10});
    Canvas* over = MakeCanvas("Over", b->gameObject());
    // With its own sorting this canvas leaves B's list and gets a separate turn, at order 10 and
    // so after B and C.
    over->SetOverrideSorting(true);
    over->SetSortingOrder(10);
    MakeImage("e1", over->gameObject(), {}, {10, 10});
    GameObject* off = MakeImage("off", b->gameObject(), {}, {10, 10})->gameObject();
    // This image is active and enabled itself, and is left out only because the object above it is
    // inactive.
    MakeImage("underOff", off, {}, {10, 10});
    off->SetActive(false);
    MakeImage("disabled", b->gameObject(), {}, {10, 10})->SetEnabled(false);
    GameObject* last = Object("b3", b->gameObject(), true);
    last->AddComponent<Image>();
    last->AddComponent<Text>();  // two graphics on one object draw in component order
    // A nested canvas that is turned off takes its subtree with it: the image below is not handed
    // over to B, although it is enabled.
    Canvas* mutedNested = MakeCanvas("MutedNested", b->gameObject());
    MakeImage("muted", mutedNested->gameObject(), {}, {10, 10});
    mutedNested->SetEnabled(false);

    std::vector<std::string> order;
    for (Canvas* canvas : Canvas::SortedCanvases()) order.push_back(canvas->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Unknown", "D", "B", "C", "Over", "Popup"}));

    struct Case { Canvas* canvas; std::vector<std::string> graphics; };
    const Case cases[] = {
        {b, {"b1", "b2", "b3", "b3"}},
        {over, {"e1"}},
        {c, {}},
    };
    // Canvas C has no graphics at all, so its case checks that collecting from an empty canvas
    // yields an empty list.
    for (const auto& k : cases) {
        std::vector<Graphic*> gs;
        k.canvas->CollectGraphics(gs);
        EXPECT_EQ(Names(gs), k.graphics) << k.canvas->gameObject()->name();
    }
}

// A canvas keeps its graphics list while its own subtree holds the same objects; changes
// under it, however deep, and only those, are seen on the next collection.
TEST_F(CanvasLayout, GraphicsListFollowsChangesBelowItsCanvas) {
    Canvas* canvas = MakeCanvas("Screen");
    Canvas* elsewhere = MakeCanvas("Elsewhere");
    GameObject* panel = Object("Panel", canvas->gameObject(), true);
    // Created before image "a", so it comes first among the panel's children. That is why
    // everything below it is expected ahead of "a".
    GameObject* deep = Object("Deep", panel, true);
    MakeImage("a", panel, {}, {10, 10});
    auto collect = [&] {
        std::vector<Graphic*> gs;
        canvas->CollectGraphics(gs);
        return Names(gs);
    };
    // The first collection gives the canvas a list to keep, and every later step tests whether
    // that list is renewed. It is an ASSERT because the rest means nothing if the start is wrong.
    ASSERT_EQ(collect(), (std::vector<std::string>{"a"}));

    MakeImage("b", deep, {}, {10, 10});
    EXPECT_EQ(collect(), (std::vector<std::string>{"b", "a"}));
    // Added under another canvas, so the list here must stay the same until the image is moved in.
    GameObject* moving = MakeImage("c", elsewhere->gameObject(), {}, {10, 10})->gameObject();
    EXPECT_EQ(collect(), (std::vector<std::string>{"b", "a"}));
    // The moved image joins as the last child, after "b". Making it the first sibling then changes
    // only the order, which must be noticed even though the set of graphics is the same.
    moving->transform()->SetParent(deep->transform(), false);
    EXPECT_EQ(collect(), (std::vector<std::string>{"b", "c", "a"}));
    moving->transform()->SetAsFirstSibling();
    EXPECT_EQ(collect(), (std::vector<std::string>{"c", "b", "a"}));
    // A graphic on a parent is drawn before those on its children, so "Deep" goes ahead of "c" and
    // "b".
    deep->AddComponent<Text>();
    EXPECT_EQ(collect(), (std::vector<std::string>{"Deep", "c", "b", "a"}));

    DestroyImmediate(deep->GetComponent<Text>());
    EXPECT_EQ(collect(), (std::vector<std::string>{"c", "b", "a"}));
    Canvas* inner = deep->AddComponent<Canvas>();
    inner->SetOverrideSorting(true);  // draws its own subtree in its own turn
    EXPECT_EQ(collect(), (std::vector<std::string>{"a"}));
    // Removing the nested canvas returns its graphics to the outer one in their earlier order.
    DestroyImmediate(inner);
    EXPECT_EQ(collect(), (std::vector<std::string>{"c", "b", "a"}));
    moving->transform()->SetParent(elsewhere->transform(), false);
    EXPECT_EQ(collect(), (std::vector<std::string>{"b", "a"}));
    // The removal is only certain to show after the frame, so the collection waits for it.
    Destroy(deep);
    Frame();
    EXPECT_EQ(collect(), (std::vector<std::string>{"a"}));
}

// Groups multiply down the tree until one ignores its parents; a group that stops raycasts
// turns every graphic below it off for the pointer.
TEST_F(CanvasLayout, CanvasGroupsMultiplyAlphaAndGateRaycasts) {
    Canvas* canvas = MakeCanvas("Canvas");
    // At 1920x1080 the test counts one canvas unit as one pixel, which lets the pointer positions
    // below be read straight off the sizes.
    canvas->UpdateLayoutForScreen({1920, 1080});
    GameObject* outer = Object("Outer", canvas->gameObject(), true);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = Object("Inner", outer, true);
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.4f);
    Image* img = MakeImage("Img", inner, {0, 0}, {100, 100});
    img->SetColorAlpha(0.5f);

    // Outer group 0.5, inner group 0.4 and the image's own colour 0.5 multiply to 0.1. Ignoring
    // the parents drops the outer factor and gives 0.2.
    EXPECT_NEAR(img->EffectiveAlpha(), 0.5f * 0.4f * 0.5f, 1e-6f);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_NEAR(img->EffectiveAlpha(), 0.4f * 0.5f, 1e-6f);
    // A disabled group loses both its alpha and its ignore flag, so the outer group counts again:
    // 0.5 * 0.5 = 0.25.
    innerGroup->SetEnabled(false);
    EXPECT_NEAR(img->EffectiveAlpha(), 0.5f * 0.5f, 1e-6f);

    const Vec2 centre{960, 540};
    EXPECT_TRUE(img->RaycastHit(centre));
    // The image is 100 wide and centred on 960, so it ends at 1010 and x = 1020 misses it.
    EXPECT_FALSE(img->RaycastHit({960 + 60, 540}));
    // The inner group is still disabled here, so nothing between the image and the outer group
    // keeps the block from reaching it.
    outer->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(img->RaycastHit(centre));
}

// Nested masks clip to the overlap of their rects, for drawing and for the pointer alike.
TEST_F(CanvasLayout, MasksClipToTheIntersectionAbove) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->UpdateLayoutForScreen({1920, 1080});
    Image* viewport = MakeImage("Viewport", canvas->gameObject(), {0, 0}, {400, 200});  // x 760..1160, y 440..640
    viewport->gameObject()->AddComponent<Mask>();
    GameObject* inner = Object("Inner", viewport->gameObject(), true);
    inner->rectTransform()->SetAnchoredPosition({150, 0});
    inner->rectTransform()->SetSizeDelta({200, 400});  // x 1010..1210, y 340..740
    inner->AddComponent<RectMask2D>();
    // Far larger than both masks, covering x 610..1610 and y 40..1040, so each pointer miss below
    // is caused by a mask and not by the image's own edge.
    Image* content = MakeImage("Content", inner, {0, 0}, {1000, 1000});

    EXPECT_FALSE(Mask::ClipRectFor(viewport->gameObject()).has_value());  // a mask does not clip itself
    auto clip = Mask::ClipRectFor(content->gameObject());
    ASSERT_TRUE(clip.has_value());
    // The overlap runs from the larger lower edges to the smaller upper ones: x 1010..1160 gives
    // width 150, and y 440..640 gives height 200. A Mask and a RectMask2D count alike here.
    EXPECT_NEAR(clip->x, 1010, 1e-2f);
    EXPECT_NEAR(clip->y, 440, 1e-2f);
    EXPECT_NEAR(clip->width, 150, 1e-2f);
    EXPECT_NEAR(clip->height, 200, 1e-2f);

    EXPECT_TRUE(content->RaycastHit({1100, 500}));
    EXPECT_FALSE(content->RaycastHit({900, 500}));   // inside the content, outside the inner mask
    EXPECT_FALSE(content->RaycastHit({1100, 700}));  // inside the inner mask, outside the viewport
    viewport->gameObject()->GetComponent<Mask>()->SetEnabled(false);
    // With the viewport's mask off, only the inner rect clips. It reaches up to y 740, so the
    // point at 700 that missed before is now hit.
    EXPECT_TRUE(content->RaycastHit({1100, 700}));
}

// Templates set every engine value; bad values fail with a reason.
TEST_F(CanvasLayout, TemplatesConfigureTheDrawableComponents) {
    // The template is written to the path that the name "T/Label" resolves to, and puts several
    // components with non-default values on one object, so a field that is not read shows up as a
    // wrong value.
    WriteAsset("prefabs/T/Label.json", R"({ "name": "Label", "rect": { "size": [300, 80] },
        "components": [
          { "type": "Canvas", "sortingLayer": "Popup", "sortingOrder": 3, "referenceResolution": [1280, 720] },
          { "type": "Image", "sprite": "UI/bar", "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0.25 },
          { "type": "Text", "text": "<b>Hi</b>", "alignment": "upper-right", "overflow": "overflow", "bestFit": true },
          { "type": "CanvasGroup", "alpha": 0.5 }, { "type": "Mask", "showMaskGraphic": false } ] })");
    GameObject* go = Prefabs::Instantiate("T/Label");
    // ASSERT stops the test here on null, since the lines below dereference the object and its
    // components.
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(go->GetComponent<Canvas>()->sortingLayerName(), "Popup");
    EXPECT_EQ(go->GetComponent<Canvas>()->referenceResolution, (Vec2{1280, 720}));
    Text* text = go->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment(), TextAnchor::UpperRight);
    EXPECT_EQ(text->horizontalOverflow(), HorizontalWrap::Overflow);
    // PlainText drops the markup tags, while text() on the copy below still returns the string as
    // written.
    EXPECT_EQ(text->PlainText(), "Hi");
    EXPECT_FALSE(go->GetComponent<Mask>()->showMaskGraphic());

    // Copying must carry over the values read from the template, not just the component types.
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Text>()->text(), "<b>Hi</b>");
    EXPECT_NEAR(copy->GetComponent<CanvasGroup>()->alpha(), 0.5f, 1e-6f);

    WriteAsset("prefabs/T/Bad.json", R"({ "name": "Bad", "rect": {},
        "components": [ { "type": "Text", "alignment": "sideways" } ] })");
    // One unknown alignment word makes the whole instantiation return null instead of an object
    // with a default value, and the log has to name the field at fault.
    EXPECT_EQ(Prefabs::Instantiate("T/Bad"), nullptr);
    EXPECT_TRUE(Logged("alignment"));
}

}  // namespace
