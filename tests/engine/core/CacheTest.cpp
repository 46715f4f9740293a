// The engine keeps component casts, world matrices, rects, hook lists and the camera list between
// calls; these tests change what each was worked out from and check the answer follows.
#include <ostream>
#include <string>
#include <vector>

#include "engine/loop/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Has no tie to Behaviour, so a lookup by this type must ask each component whether it also
// implements the interface.
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};

class Marker : public Behaviour {};
class SubMarker : public Marker {};
// The interface sits behind another base, so the cast has to move the pointer.
class Button2 : public Behaviour, public Tappable {
public:
    int Taps() const override { return 7; }
};

class CacheCheck : public testsupport::EngineTest {};

}  // namespace

// Walks one object through adding, immediate removal and removal at the end of a frame. After each
// step the same lookups are repeated, so an answer remembered from the previous set of components
// would show.
TEST_F(CacheCheck, ComponentAddedOrRemovedIsFoundOrNot) {
    GameObject* go = Object("Holder");
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);  // learns "no Marker" for a Transform-only object

    // Two things are checked at once: the "no Marker" answer just given must not outlast the
    // addition, and a subclass must satisfy a lookup by its base.
    auto* sub = go->AddComponent<SubMarker>();
    EXPECT_EQ(go->GetComponent<Marker>(), sub);
    EXPECT_EQ(go->GetComponent<SubMarker>(), sub);

    auto* button = go->AddComponent<Button2>();
    Tappable* tap = go->GetComponent<Tappable>();
    ASSERT_NE(tap, nullptr);
    // Tappable is the second base, so its address inside the object differs from that of the
    // Behaviour part. The static_cast applies that offset, and the lookup has to return the same
    // shifted pointer, or the virtual call to Taps() would go through the wrong table.
    EXPECT_EQ(tap, static_cast<Tappable*>(button));
    EXPECT_EQ(tap->Taps(), 7);
    EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{sub, button}));
    // A lookup started from a component searches the whole object it sits on, so the marker can
    // reach the button beside it.
    EXPECT_EQ(go->GetComponent<SubMarker>()->GetComponent<Tappable>(), tap);

    DestroyImmediate(sub);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{button}));

    // Deferred removal is the second way out. The one component left after the frame is the
    // Transform, which the object had from the start.
    Destroy(button);  // removed at the end of the frame
    Frame();
    EXPECT_EQ(go->GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);
}

// The tree is Top > Mid > Leaf. Components are added at both ends after a first search has come
// back empty, so each later search must see changes made on objects other than the one it starts
// from.
TEST_F(CacheCheck, LookupsBelowAndAboveFollowTheTree) {
    GameObject* top = Object("Top");
    GameObject* mid = Object("Mid", top);
    GameObject* leaf = Object("Leaf", mid);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), nullptr);
    auto* upper = top->AddComponent<Marker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), upper);
    auto* lower = leaf->AddComponent<SubMarker>();
    // The search downwards includes the object it starts on, hence upper comes first, and lower
    // matches through its base class.
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{upper, lower}));
    // Leaf's own active flag is untouched. It drops out because an ancestor is inactive, and
    // passing true brings it back.
    mid->SetActive(false);
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{upper}));
    EXPECT_EQ(top->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{upper, lower}));
    // Null for two reasons together: Top's own component is a plain Marker, and the one SubMarker
    // sits below the inactive Mid.
    EXPECT_EQ(top->GetComponentInChildren<SubMarker>(), nullptr);
}


// A scene-wide search skips the walk when no live component can match; the skip must follow
// components and objects as they come and go.
namespace {
// These types are separate from Marker and Button2 so that the tests below can start from a scene
// where no component of the kind is alive.
class Seldom : public Behaviour {};
class SeldomKind : public Seldom {};
class Tapper : public Behaviour, public Tappable {
public:
    int Taps() const override { return 1; }
};
}  // namespace

TEST_F(CacheCheck, SceneSearchFollowsComponentsAsTheyComeAndGo) {
    // With nothing alive to match, both searches come back empty. Whatever they remember about
    // these types must give way once a component appears.
    EXPECT_EQ(FindObjectOfType<Seldom>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Tappable>(true), nullptr);

    GameObject* holder = Object("Holder");
    auto* kind = holder->AddComponent<SeldomKind>();  // first seen through its base
    EXPECT_EQ(FindObjectOfType<Seldom>(), kind);
    // One live SeldomKind has to count as a match for its base and for its own type, whichever was
    // asked for first.
    EXPECT_EQ(FindObjectsOfType<SeldomKind>(), (std::vector<SeldomKind*>{kind}));

    GameObject* hidden = Object("Hidden");
    hidden->SetActive(false);
    // Added to an inactive object, so it is alive without being active. The skip must reckon with
    // it all the same: the plain search finds nothing, but the one that includes inactive objects
    // has to reach it.
    auto* tapper = hidden->AddComponent<Tapper>();
    EXPECT_EQ(FindObjectOfType<Tappable>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Tappable>(true), static_cast<Tappable*>(tapper));

    // The hidden object itself stays, so the search must notice the loss of a component and not
    // just of whole objects.
    DestroyImmediate(tapper);
    EXPECT_EQ(FindObjectOfType<Tappable>(true), nullptr);

    // A copy brings its own components, which outlive the original's.
    GameObject* shown = Object("Shown", nullptr, true);
    shown->AddComponent<Image>();
    GameObject* copy = Instantiate(shown);
    // Two Images were alive and one goes. If this removal wiped out the record for the type
    // instead of taking away one, the search for Graphic would be skipped and miss the copy.
    DestroyImmediate(shown);
    ASSERT_NE(copy->GetComponent<Image>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Graphic>(), copy->GetComponent<Image>());
    Destroy(copy);
    Frame();
    EXPECT_EQ(FindObjectOfType<Graphic>(true), nullptr);

    DestroyImmediate(kind);
    EXPECT_EQ(FindObjectOfType<Seldom>(), nullptr);
    // The kind has gone from one live component to none. The next one must end the skip again, and
    // removing it with its whole object must bring the skip back.
    auto* again = Object("Later")->AddComponent<SeldomKind>();
    EXPECT_EQ(FindObjectOfType<Seldom>(), again);
    DestroyImmediate(again->gameObject());
    EXPECT_TRUE(FindObjectsOfType<Seldom>(true).empty());
}
// A search with a single live match checks that match alone; it must answer as the walk would.
TEST_F(CacheCheck, SceneSearchWithOneMatchAnswersAsTheWalkWould) {
    GameObject* box = Object("Box");
    GameObject* inner = Object("Inner", box);
    auto* only = inner->AddComponent<Seldom>();
    EXPECT_EQ(FindObjectOfType<Seldom>(), only);

    // A disabled component fails the plain search even on an active object, while passing true
    // still finds it. The check of a single match therefore needs both the component's state and
    // the flag.
    only->SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Seldom>(), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Seldom>().empty());
    EXPECT_EQ(FindObjectOfType<Seldom>(true), only);
    only->SetEnabled(true);

    // Inner's own flag stays set and the component stays enabled, so looking at the match and its
    // object alone would wrongly accept it. The active state has to be taken from the ancestors
    // too.
    box->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Seldom>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Seldom>(true), (std::vector<Seldom*>{only}));
    box->SetActive(true);

    // A second match ahead of the first in the walk is the one found.
    GameObject* front = Object("Front", box);
    // Front was made after Inner and would come second below Box. Index 0 puts it first, so the
    // order of the tree decides the result, not the order of creation.
    front->transform()->SetSiblingIndex(0);
    auto* ahead = front->AddComponent<SeldomKind>();
    EXPECT_EQ(FindObjectOfType<Seldom>(), ahead);
    EXPECT_EQ(FindObjectsOfType<Seldom>(), (std::vector<Seldom*>{ahead, only}));

    // Takes the scene from two matches back to one, so the single-match path must settle on the
    // survivor and not on the one that was found last.
    Destroy(front);
    Frame();
    EXPECT_EQ(FindObjectOfType<Seldom>(), only);
    // Destroys the match through its grandparent object, two steps up from the component, so a
    // remembered pointer to it must not be returned.
    DestroyImmediate(box);
    EXPECT_EQ(FindObjectOfType<Seldom>(true), nullptr);
}

TEST_F(CacheCheck, MovingAParentMovesItsChildsWorldRect) {
    GameObject* panel = Object("Panel", nullptr, true);
    GameObject* icon = Object("Icon", panel, true);
    RectTransform* p = panel->rectTransform();
    RectTransform* c = icon->rectTransform();
    p->SetSizeDelta({200, 100});
    c->SetSizeDelta({20, 10});
    c->SetAnchoredPosition({5, 0});
    // Both pivots are central, so the lower-left corner is the anchored offset less half the size:
    // 5 - 10 = -5 across and 0 - 5 = -5 up.
    EXPECT_EQ(c->WorldRect(), (Rect{-5, -5, 20, 10}));

    p->SetAnchoredPosition({100, 50});  // the parent moves; the child has made no call since
    // The icon follows by the panel's move: 100 + 5 - 10 = 95 and 50 - 5 = 45.
    EXPECT_EQ(c->WorldRect(), (Rect{95, 45, 20, 10}));
    EXPECT_EQ(c->position(), (Vec3{105, 50, 0}));

    // Scale acts on the child's offset as well as its size. The offset of 5 becomes 10 and the
    // size 40 by 20, so the corner is at 100 + 10 - 20 = 90 and 50 - 10 = 40.
    p->SetLocalScale({2, 2, 1});
    EXPECT_EQ(c->WorldRect(), (Rect{90, 40, 40, 20}));

    // Before the turn the corner lies at (-10, -10) from the panel's pivot. A quarter turn
    // anticlockwise maps (x, y) to (-y, x), giving (10, -10), and adding the panel's (100, 50)
    // gives (110, 40). The turn goes through sine and cosine, hence the tolerance.
    p->SetLocalRotationZ(90);
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 110, 1e-3);  // lower-left of the icon turned a quarter about the panel
    EXPECT_NEAR(corners[0].y, 40, 1e-3);
}

TEST_F(CacheCheck, ParentSizeAndAnchorsReachTheChildsRect) {
    GameObject* panel = Object("Panel", nullptr, true);
    GameObject* bar = Object("Bar", panel, true);
    GameObject* fill = Object("Fill", bar, true);
    RectTransform* p = panel->rectTransform();
    RectTransform* b = bar->rectTransform();
    RectTransform* f = fill->rectTransform();
    p->SetSizeDelta({400, 300});
    // The bar's anchors span its whole parent and its size delta is zero, so its size comes
    // entirely from the panel. The fill takes the left half of the bar in the same way, which
    // makes a change of the panel travel down two levels.
    b->SetAnchorMin({0, 0});
    b->SetAnchorMax({1, 1});
    b->SetSizeDelta({0, 0});
    f->SetAnchorMin({0, 0});
    f->SetAnchorMax({0.5f, 1});
    f->SetSizeDelta({0, 0});
    f->SetPivot({0, 0});
    EXPECT_EQ(f->rect(), (Rect{0, 0, 200, 300}));
    // A local position is measured from the parent's pivot. The bar is 400 by 300 with a central
    // pivot, so its lower-left corner, where the fill's pivot sits, is at (-200, -150).
    EXPECT_EQ(f->localPosition(), (Vec3{-200, -150, 0}));

    // Neither the bar nor the fill is touched. The bar becomes 800 by 100 and the fill half of
    // that width, so both rects must be worked out afresh from the top.
    p->SetSizeDelta({800, 100});  // two levels up
    EXPECT_EQ(f->rect(), (Rect{0, 0, 400, 100}));
    EXPECT_EQ(f->WorldRect(), (Rect{-400, -50, 400, 100}));

    f->SetAnchorMax({1, 1});
    EXPECT_EQ(f->size(), (Vec2{800, 100}));
    // The bar's origin moves to its lower-left corner, which is the fill's pivot, so the local
    // position drops to zero. The bar's own position shifts by the opposite amount, and the two
    // cancel in the world.
    b->SetPivot({0, 0});  // the bar's rect and the fill's local position move; the world does not
    EXPECT_EQ(f->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(f->WorldRect(), (Rect{-400, -50, 800, 100}));
}

// A local position is measured from the parent's rect as it stands after any change above, though
// a step that only moves rects keeps the rects it already worked out.
struct RectChangeCase {
    const char* name;
    // Each change is given all four rects and uses the ones it needs. The lambdas capture nothing,
    // which is what lets them convert to a plain function pointer.
    void (*change)(RectTransform* panel, RectTransform* bar, RectTransform* item, RectTransform* other);
    Vec2 anchored;  // of the item at local (5, 5), measured from the lower-left corner of its parent
};

class LocalPositionAfterChange : public testsupport::EngineTest, public ::testing::WithParamInterface<RectChangeCase> {};

// Runs the same write before and after a change, and checks the anchored position worked back from
// it. A parent's rect kept from the first writes would give the old offset after the change.
TEST_P(LocalPositionAfterChange, IsMeasuredFromTheParentsNewRect) {
    RectTransform* panel = Object("Panel", nullptr, true)->rectTransform();
    RectTransform* bar = Object("Bar", panel->gameObject(), true)->rectTransform();
    RectTransform* item = Object("Item", bar->gameObject(), true)->rectTransform();
    RectTransform* other = Object("Other", nullptr, true)->rectTransform();
    panel->SetSizeDelta({400, 300});
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 1});
    bar->SetSizeDelta({0, 0});
    item->SetAnchorMin({0, 0});
    item->SetAnchorMax({0, 0});
    item->SetSizeDelta({10, 10});
    other->SetSizeDelta({100, 60});
    for (float x : {1.f, 5.f}) item->SetLocalPosition({x, 5, 0});  // as a tween's steps, rects kept
    // The bar is 400 by 300 around its centre, so its corner is at (-200, -150), and local (5, 5)
    // lies 205 and 155 away from it.
    EXPECT_EQ(item->anchoredPosition(), (Vec2{205, 155}));

    GetParam().change(panel, bar, item, other);
    item->SetLocalPosition({5, 5, 0});
    EXPECT_EQ(item->anchoredPosition(), GetParam().anchored);
    EXPECT_EQ(item->localPosition(), (Vec3{5, 5, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    CacheCheck, LocalPositionAfterChange,
    ::testing::Values(
        RectChangeCase{"GrandparentResized", [](RectTransform* p, RectTransform*, RectTransform*, RectTransform*) {
                           // The bar stretches to 800 by 100, its corner moves to (-400, -50), and
                           // 5 + 400 and 5 + 50 give the expected pair.
                           p->SetSizeDelta({800, 100});
                       }, {405, 55}},
        RectChangeCase{"ParentPivotMoved", [](RectTransform*, RectTransform* b, RectTransform*, RectTransform*) {
                           // With the pivot in the corner, the corner is the bar's origin, so the
                           // local and the anchored position agree.
                           b->SetPivot({0, 0});
                       }, {5, 5}},
        RectChangeCase{"ParentAnchorsNarrowed", [](RectTransform*, RectTransform* b, RectTransform*, RectTransform*) {
                           // The bar is now 200 wide around its centre, so the corner is at -100
                           // across. The height, and with it 155, stays.
                           b->SetAnchorMax({0.5f, 1});
                       }, {105, 155}},
        RectChangeCase{"ParentMovedOnly", [](RectTransform*, RectTransform* b, RectTransform*, RectTransform*) {
                           // Moves the bar without altering its rect, so this is the case where
                           // keeping the rect is right and the answer must not change.
                           b->SetAnchoredPosition({30, 0});
                       }, {205, 155}},
        RectChangeCase{"OwnAnchorsMoved", [](RectTransform*, RectTransform*, RectTransform* i, RectTransform*) {
                           // The reference point becomes the bar's upper-right corner at (200,
                           // 150), hence 5 - 200 and 5 - 150.
                           i->SetAnchorMin({1, 1});
                           i->SetAnchorMax({1, 1});
                       }, {-195, -145}},
        RectChangeCase{"OwnPivotMovedOnStretchedAnchors", [](RectTransform*, RectTransform*, RectTransform* i, RectTransform*) {
                           // Between spread anchors the pivot picks the reference point. A pivot
                           // of (1, 1) picks the upper-right corner, so the numbers equal those
                           // for anchors set there.
                           i->SetAnchorMax({1, 1});
                           i->SetPivot({1, 1});
                       }, {-195, -145}},
        RectChangeCase{"MovedToTheRoot", [](RectTransform*, RectTransform*, RectTransform* i, RectTransform*) {
                           // There is no parent rect to measure from, so the anchored position is
                           // the local one.
                           i->SetParent(nullptr, false);
                       }, {5, 5}},
        RectChangeCase{"MovedUnderAnotherParent", [](RectTransform*, RectTransform*, RectTransform* i, RectTransform* o) {
                           // The new parent is 100 by 60 and its corner lies at (-50, -30). A rect
                           // remembered for the old parent would still give 205 and 155.
                           i->SetParent(o, false);
                       }, {55, 35}}),
    [](const ::testing::TestParamInfo<RectChangeCase>& info) { return std::string(info.param.name); });

// A step that moves only the depth still changes the layout; one that changes nothing does not.
TEST_F(CacheCheck, LocalPositionWritesTheDepthAlone) {
    RectTransform* panel = Object("Panel", nullptr, true)->rectTransform();
    RectTransform* item = Object("Item", panel->gameObject(), true)->rectTransform();
    item->SetLocalPosition({5, 5, 0});
    const uint64_t before = LayoutGeneration();
    item->SetLocalPosition({5, 5, 2});
    EXPECT_NE(LayoutGeneration(), before);
    EXPECT_EQ(item->anchoredZ(), 2.f);
    EXPECT_EQ(item->localPosition(), (Vec3{5, 5, 2}));
    const uint64_t settled = LayoutGeneration();
    // Writing the value already held must leave the generation alone, or whatever is keyed to it
    // would be worked out again for nothing.
    item->SetLocalPosition({5, 5, 2});
    EXPECT_EQ(LayoutGeneration(), settled);
}

// A rect at the root keeps its world matrix between frames only while none of its own values
// change: each change here reaches the world rect read right after it.
TEST_F(CacheCheck, RootRectWorldFollowsItsOwnChanges) {
    struct Case {
        const char* name;
        void (*change)(RectTransform*);
        Rect world;
    };
    // Each case starts from a 100 by 50 rect centred on the origin. Moving it to (30, -10) puts
    // the corner at 30 - 50 = -20 and -10 - 25 = -35. The quarter turn swaps width and height
    // about the centre, giving a corner at (-25, -50).
    const Case cases[] = {
        {"anchored position", [](RectTransform* r) { r->SetAnchoredPosition({30, -10}); }, {-20, -35, 100, 50}},
        {"depth", [](RectTransform* r) { r->SetAnchoredZ(4); }, {-50, -25, 100, 50}},
        {"size", [](RectTransform* r) { r->SetSizeDelta({40, 20}); }, {-20, -10, 40, 20}},
        {"pivot", [](RectTransform* r) { r->SetPivot({0, 0}); }, {0, 0, 100, 50}},
        {"scale", [](RectTransform* r) { r->SetLocalScale({2, 3, 1}); }, {-100, -75, 200, 150}},
        {"rotation", [](RectTransform* r) { r->SetLocalRotationZ(90); }, {-25, -50, 50, 100}},
        {"local position", [](RectTransform* r) { r->SetLocalPosition({7, 8, 0}); }, {-43, -17, 100, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Object(std::string("Root ") + c.name, nullptr, true)->rectTransform();
        rt->SetSizeDelta({100, 50});
        ASSERT_EQ(rt->WorldRect(), (Rect{-50, -25, 100, 50})) << c.name;
        // Reading the rect and then the stamp twice makes sure the matrix has been worked out and
        // is being kept before the change arrives. Without that, the case could pass with nothing
        // kept at all.
        const uint64_t stamp = rt->worldStamp();
        ASSERT_EQ(rt->worldStamp(), stamp) << c.name << ": a second read finds it unchanged";
        c.change(rt);
        const Rect got = rt->WorldRect();
        EXPECT_NEAR(got.x, c.world.x, 1e-4f) << c.name;
        EXPECT_NEAR(got.y, c.world.y, 1e-4f) << c.name;
        EXPECT_NEAR(got.width, c.world.width, 1e-4f) << c.name;
        EXPECT_NEAR(got.height, c.world.height, 1e-4f) << c.name;
        // A rect has no depth, so the comparison above would pass even if this change were lost.
        // The world position is what shows it.
        if (std::string(c.name) == "depth") {
            EXPECT_EQ(rt->position().z, 4.f);
        }
        DestroyImmediate(rt->gameObject());
    }
}

TEST_F(CacheCheck, ReparentingMovesToTheNewParentsSpace) {
    GameObject* a = Object("A");
    GameObject* b = Object("B");
    GameObject* item = Object("Item", a);
    a->transform()->SetLocalPosition({10, 0, 0});
    b->transform()->SetLocalPosition({0, 30, 0});
    item->transform()->SetLocalPosition({1, 1, 0});
    EXPECT_EQ(item->transform()->position(), (Vec3{11, 1, 0}));

    // Passing false keeps the local values, so the item jumps: its local (1, 1) is now added to
    // B's (0, 30) and no longer to A's (10, 0).
    item->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(item->transform()->position(), (Vec3{1, 31, 0}));
    // Checks that the item follows its new parent's later moves, not just the place B had at the
    // moment of the switch.
    b->transform()->SetLocalPosition({0, 40, 0});
    EXPECT_EQ(item->transform()->position(), (Vec3{1, 41, 0}));
    a->transform()->SetParent(b->transform(), false);  // a sibling moving in changes nothing
    EXPECT_EQ(item->transform()->position(), (Vec3{1, 41, 0}));
    EXPECT_EQ(a->transform()->position(), (Vec3{10, 40, 0}));
    item->transform()->SetParent(nullptr, false);
    EXPECT_EQ(item->transform()->position(), (Vec3{1, 1, 0}));
}

namespace {
class OnlyUpdate : public Behaviour {
public:
    void Update() override {}
};
class OnlyLate : public Behaviour {
public:
    void LateUpdate() override {}
};
// Overrides one hook itself and takes the other from its base, so an inherited override must put
// it in the Update list as well.
class UpdateAndFixed : public OnlyUpdate {
public:
    void FixedUpdate() override {}
};
// Start is overridden but runs once and not every frame, so this class belongs in none of the
// three lists.
class NoHooks : public Behaviour {
public:
    void Start() override {}
};

struct HookCase {
    const char* name;
    Behaviour* (*make)(GameObject*);
    int update, late, fixed;
};

// GoogleTest finds this by argument lookup and prints the case name in messages. Without it, the
// struct would be shown as raw bytes.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class HookLists : public testsupport::EngineTest, public ::testing::WithParamInterface<HookCase> {};
}  // namespace

TEST_P(HookLists, BehaviourIsCalledOnlyForTheHooksItOverrides) {
    const HookCase& c = GetParam();
    Behaviour* b = c.make(Object("Holder"));
    EXPECT_EQ(Lifecycle::RegisteredCount(FrameHook::Update), c.update);
    EXPECT_EQ(Lifecycle::RegisteredCount(FrameHook::LateUpdate), c.late);
    EXPECT_EQ(Lifecycle::RegisteredCount(FrameHook::FixedUpdate), c.fixed);
    b->SetEnabled(false);
    // The count is read after a whole frame, so what is pinned is the state once the frame is
    // done, not the moment of disabling.
    Frame();
    EXPECT_EQ(Lifecycle::RegisteredCount(), 0);
    b->SetEnabled(true);
    // Without a hook given, a behaviour counts once however many lists it is in: the Inherited
    // case has one entry each for Update and FixedUpdate and still gives 1.
    EXPECT_EQ(Lifecycle::RegisteredCount(), c.update || c.late || c.fixed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, HookLists,
    ::testing::Values(HookCase{"OnlyUpdate", [](GameObject* g) -> Behaviour* { return g->AddComponent<OnlyUpdate>(); }, 1, 0, 0},
                      HookCase{"OnlyLate", [](GameObject* g) -> Behaviour* { return g->AddComponent<OnlyLate>(); }, 0, 1, 0},
                      HookCase{"Inherited", [](GameObject* g) -> Behaviour* { return g->AddComponent<UpdateAndFixed>(); }, 1, 0, 1},
                      HookCase{"None", [](GameObject* g) -> Behaviour* { return g->AddComponent<NoHooks>(); }, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CacheCheck, CameraListFollowsEnableDisableAndDepth) {
    auto* back = Make<Camera>("Back");
    auto* front = Make<Camera>("Front");
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, front}));
    EXPECT_EQ(Camera::main(), back);  // untagged: the first in the scene

    // No method is called on the list here, so the new depth has to be noticed at the next read.
    // At 5, back is drawn behind front in the order and comes last.
    back->depth = 5;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back}));
    // The tag outweighs the order: back is main although it now ends the list.
    back->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), back);

    // Covers both ways a camera can drop out, by its object and by the component itself. An
    // inactive camera loses the role of main even with the tag, and with none left main() is null.
    back->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front}));
    EXPECT_EQ(Camera::main(), front);
    front->SetEnabled(false);
    EXPECT_TRUE(Camera::allCameras().empty());
    EXPECT_EQ(Camera::main(), nullptr);

    // Both cameras return before one is destroyed, so the list has to regain two entries and then
    // lose the right one.
    back->gameObject()->SetActive(true);
    front->SetEnabled(true);
    DestroyImmediate(back->gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front}));
}
