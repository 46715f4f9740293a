#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public uitest::UiTest {
protected:
    std::vector<RectTransform*> Children(GameObject* parent, int n, Vec2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Box("C" + std::to_string(i), {0, 0}, size, parent, false)->rectTransform());
        return out;
    }
};

// A 3-column grid from the upper-left of a 400 x 300 panel whose lower-left is at (100, 100).
TEST_F(LayoutTest, GridPlacesChildrenAsATable) {
    GameObject* panel = Box("Grid", {300, 250}, {400, 300}, nullptr, false);
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({20, 0, 30, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto cells = Children(panel, 7);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->rectTransform());
    for (int i = 0; i < 7; ++i) {
        const int column = i % 3, row = i / 3;
        const Rect r = cells[i]->WorldRect();
        EXPECT_FLOAT_EQ(r.x, 100 + 20 + column * 110) << i;
        EXPECT_FLOAT_EQ(r.yMax(), 400 - 30 - row * 55) << i;
        EXPECT_FLOAT_EQ(r.width, 100);
    }
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 30 + 3 * 55 - 5);
}

TEST_F(LayoutTest, HorizontalRowGivesSurplusToFlexibleChildren) {
    GameObject* row = Box("Row", {500, 500}, {600, 100}, nullptr, false);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(20);
    h->SetPadding({10, 10, 0, 0});
    h->SetChildForceExpandWidth(false);
    auto kids = Children(row, 3);
    kids[0]->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* flex = kids[1]->gameObject()->AddComponent<LayoutElement>();
    flex->SetPreferredWidth(50);
    flex->SetFlexibleWidth(1);
    kids[2]->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    Frame();  // laid out in LateUpdate
    // 600 - 20 padding - 40 spacing - 250 preferred leaves 290 for the flexible one.
    EXPECT_FLOAT_EQ(kids[0]->WorldRect().x, 200 + 10);
    EXPECT_FLOAT_EQ(kids[1]->WorldRect().width, 340);
    EXPECT_FLOAT_EQ(kids[2]->WorldRect().x, 200 + 10 + 100 + 20 + 340 + 20);
    EXPECT_FLOAT_EQ(kids[2]->WorldRect().height, 100);
}

TEST_F(LayoutTest, FitterSizesAColumnToItsRows) {
    GameObject* column = Box("Column", {500, 500}, {300, 10}, nullptr, false);
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetPadding({0, 0, 5, 5});
    v->SetChildControlHeight(false);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    auto rows = Children(column, 4, {300, 40});
    rows[3]->gameObject()->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(column->rectTransform()->size().y, 5 + 3 * 40 + 2 * 10 + 5);
    EXPECT_FLOAT_EQ(rows[1]->WorldRect().yMax(), column->rectTransform()->WorldRect().yMax() - 5 - 50);
}

// A child that was hidden while its column settled takes its place once shown.
TEST_F(LayoutTest, ChildShownAfterSettlingJoinsItsColumn) {
    GameObject* column = Box("Column", {500, 500}, {300, 200}, nullptr, false);
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandHeight(false);
    auto rows = Children(column, 3, {300, 40});
    rows[1]->gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) Frame();
    const float top = column->rectTransform()->WorldRect().yMax();
    ASSERT_FLOAT_EQ(rows[2]->WorldRect().yMax(), top - 50);
    rows[1]->gameObject()->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(rows[1]->WorldRect().yMax(), top - 50);
    EXPECT_FLOAT_EQ(rows[2]->WorldRect().yMax(), top - 100);
}

// A settled row is not laid out again each frame, yet every change that moves its children still
// reaches them on the next frame.
struct RowChange {
    const char* name;
    std::function<void(GameObject* row, std::vector<RectTransform*>& kids)> change;
    float firstX, secondX, secondWidth;  // the first two children's world x (the first's unless it
                                         // is gone, below zero) and the second's width
};

class LayoutAfterChange : public LayoutTest, public ::testing::WithParamInterface<RowChange> {};

TEST_P(LayoutAfterChange, ReachesTheChildrenOnTheNextFrame) {
    // A 600-wide row from x 200, children 100 wide side by side with 10 between.
    GameObject* row = Box("Row", {500, 500}, {600, 100}, nullptr, false);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    h->SetChildForceExpandWidth(false);
    auto kids = Children(row, 3);
    for (RectTransform* k : kids) k->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_FLOAT_EQ(kids[1]->WorldRect().x, 310);

    GetParam().change(row, kids);
    Frame();
    if (GetParam().firstX >= 0) {
        EXPECT_FLOAT_EQ(kids[0]->WorldRect().x, GetParam().firstX);
    }
    EXPECT_FLOAT_EQ(kids[1]->WorldRect().x, GetParam().secondX);
    EXPECT_FLOAT_EQ(kids[1]->WorldRect().width, GetParam().secondWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutAfterChange,
    ::testing::Values(
        RowChange{"FirstChildGrows", [](GameObject*, std::vector<RectTransform*>& k) { k[0]->gameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(150); },
                  200, 360, 100},
        RowChange{"FirstChildDeactivated", [](GameObject*, std::vector<RectTransform*>& k) { k[0]->gameObject()->SetActive(false); }, 200, 200, 100},
        RowChange{"ChildInsertedInFront",
                  [](GameObject* row, std::vector<RectTransform*>&) {
                      GameObject* extra = GameObject::Create("Extra", row->transform(), true);
                      extra->AddComponent<LayoutElement>()->SetPreferredWidth(50);
                      extra->transform()->SetAsFirstSibling();
                  },
                  260, 370, 100},
        RowChange{"FirstChildDestroyed", [](GameObject*, std::vector<RectTransform*>& k) { DestroyImmediate(k[0]->gameObject()); }, -1, 200, 100},
        RowChange{"SpacingWidened", [](GameObject* row, std::vector<RectTransform*>&) { row->GetComponent<HorizontalLayoutGroup>()->SetSpacing(30); },
                  200, 330, 100},
        RowChange{"ChildMovedByHand", [](GameObject*, std::vector<RectTransform*>& k) { k[1]->SetAnchoredPositionX(k[1]->anchoredPosition().x + 77); }, 200, 310, 100},
        RowChange{"RowShiftedByItsParentRect", [](GameObject* row, std::vector<RectTransform*>&) { row->rectTransform()->SetAnchoredPositionX(row->rectTransform()->anchoredPosition().x + 40); },
                  240, 350, 100},
        RowChange{"FirstChildsHintsTurnedOff", [](GameObject*, std::vector<RectTransform*>& k) { k[0]->gameObject()->GetComponent<LayoutElement>()->SetEnabled(false); },
                  200, 210, 100},
        RowChange{"LastChildMovedToTheFront", [](GameObject*, std::vector<RectTransform*>& k) { k[2]->SetAsFirstSibling(); },
                  310, 420, 100},
        RowChange{"FirstChildMovedAway", [](GameObject*, std::vector<RectTransform*>& k) { k[0]->SetParent(nullptr); }, -1, 200, 100}),
    [](const ::testing::TestParamInfo<RowChange>& info) { return std::string(info.param.name); });

// A settled row that fills its panel lays out again when the panel's size changes, though nothing
// below the row changed.
struct PanelChange {
    const char* name;
    std::function<void(GameObject* panel, GameObject* row, GameObject* wide)> change;
    float secondX, secondWidth;  // the row's second child afterwards
};

class LayoutAfterPanelChange : public LayoutTest, public ::testing::WithParamInterface<PanelChange> {};

TEST_P(LayoutAfterPanelChange, ReachesTheChildrenOnTheNextFrame) {
    // A 600-wide panel from x 200, and a 1200-wide one from x -100; the row stretches over the
    // first and splits it among three children.
    GameObject* panel = Box("Panel", {500, 500}, {600, 100}, nullptr, false);
    GameObject* wide = Box("Wide", {500, 200}, {1200, 100}, nullptr, false);
    GameObject* row = Box("Row", {0, 0}, {0, 0}, panel, false);
    row->rectTransform()->SetAnchorMax({1, 1});
    row->AddComponent<HorizontalLayoutGroup>();
    auto kids = Children(row, 3);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_FLOAT_EQ(kids[1]->WorldRect().x, 400);
    ASSERT_FLOAT_EQ(kids[1]->WorldRect().width, 200);

    GetParam().change(panel, row, wide);
    Frame();
    EXPECT_FLOAT_EQ(kids[1]->WorldRect().x, GetParam().secondX);
    EXPECT_FLOAT_EQ(kids[1]->WorldRect().width, GetParam().secondWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutAfterPanelChange,
    ::testing::Values(
        PanelChange{"PanelWidened", [](GameObject* p, GameObject*, GameObject*) { p->rectTransform()->SetSizeDeltaX(900); }, 350, 300},
        PanelChange{"PanelNarrowed", [](GameObject* p, GameObject*, GameObject*) { p->rectTransform()->SetSizeDeltaX(300); }, 450, 100},
        PanelChange{"RowMovedIntoAWiderPanel", [](GameObject*, GameObject* r, GameObject* w) { r->transform()->SetParent(w->transform(), false); },
                    300, 400},
        PanelChange{"PanelMovedOnly", [](GameObject* p, GameObject*, GameObject*) { p->rectTransform()->SetAnchoredPositionX(540); }, 440, 200}),
    [](const ::testing::TestParamInfo<PanelChange>& info) { return std::string(info.param.name); });

// Two settled rows side by side on one canvas; a change below one of them reaches its children on
// the frame it is made, while the other row, whose tree nothing touched, does not even walk it.
struct WatchedChange {
    const char* name;
    std::function<void(std::vector<RectTransform*>& kids)> change;
    float secondX, secondWidth;  // the changed row's second child afterwards
};

class LayoutWatchTest : public LayoutTest {
protected:
    struct Row {
        GameObject* go;
        HorizontalLayoutGroup* group;
        std::vector<RectTransform*> kids;
    };
    // A 600-wide row from x 200 whose three children are 100 wide with 10 between.
    Row MakeRow(const std::string& name, float y) {
        GameObject* go = Box(name, {500, y}, {600, 100}, nullptr, false);
        auto* h = go->AddComponent<HorizontalLayoutGroup>();
        h->SetSpacing(10);
        h->SetChildForceExpandWidth(false);
        auto kids = Children(go, 3);
        for (RectTransform* k : kids) k->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
        return {go, h, kids};
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }
};

class LayoutWatchAfterChange : public LayoutWatchTest, public ::testing::WithParamInterface<WatchedChange> {};

TEST_P(LayoutWatchAfterChange, OnlyTheChangedRowWalksItsTree) {
    Row changed = MakeRow("Changed", 300);
    Row quiet = MakeRow("Quiet", 600);
    Settle();
    ASSERT_FLOAT_EQ(changed.kids[1]->WorldRect().x, 310);
    const uint64_t quietWalks = quiet.group->settledInputs().walks();
    const uint64_t changedWalks = changed.group->settledInputs().walks();

    GetParam().change(changed.kids);
    Frame();
    EXPECT_FLOAT_EQ(changed.kids[1]->WorldRect().x, GetParam().secondX);
    EXPECT_FLOAT_EQ(changed.kids[1]->WorldRect().width, GetParam().secondWidth);
    EXPECT_GT(changed.group->settledInputs().walks(), changedWalks);
    EXPECT_EQ(quiet.group->settledInputs().walks(), quietWalks);
    EXPECT_FLOAT_EQ(quiet.kids[1]->WorldRect().x, 310);

    // Settled again, the changed row stops walking too.
    Frame();
    const uint64_t settledWalks = changed.group->settledInputs().walks();
    Frame();
    EXPECT_EQ(changed.group->settledInputs().walks(), settledWalks);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutWatchAfterChange,
    ::testing::Values(
        WatchedChange{"ChildSizeSet", [](std::vector<RectTransform*>& k) { k[0]->SetSizeDeltaX(150); }, 310, 100},
        WatchedChange{"ChildDeactivated", [](std::vector<RectTransform*>& k) { k[0]->gameObject()->SetActive(false); }, 200, 100},
        WatchedChange{"ChildHintChanged", [](std::vector<RectTransform*>& k) { k[0]->gameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(150); },
                      360, 100},
        WatchedChange{"ChildHintsTurnedOff", [](std::vector<RectTransform*>& k) { k[1]->gameObject()->GetComponent<LayoutElement>()->SetEnabled(false); },
                      310, 0}),
    [](const ::testing::TestParamInfo<WatchedChange>& info) { return std::string(info.param.name); });

// A rect that moves every frame outside any layout (as a tween moves a badge) makes no settled row
// walk, though it moves the layout generation each time.
TEST_F(LayoutWatchTest, RectMovingOutsideTheRowsWalksNoRow) {
    Row row = MakeRow("Row", 300);
    GameObject* badge = Box("Badge", {100, 100}, {40, 40}, nullptr, false);
    Settle();
    const uint64_t walks = row.group->settledInputs().walks();
    for (int i = 1; i <= 5; ++i) {
        const uint64_t generation = LayoutGeneration();
        badge->rectTransform()->SetAnchoredPositionX(badge->rectTransform()->anchoredPosition().x + 3);
        EXPECT_NE(LayoutGeneration(), generation);
        Frame();
    }
    EXPECT_EQ(row.group->settledInputs().walks(), walks);
    EXPECT_FLOAT_EQ(row.kids[2]->WorldRect().x, 420);
}

// Objects that come and go, or are moved, outside a settled row make it walk nothing; one that
// comes below it, however deep, lays the row out again.
TEST_F(LayoutWatchTest, ObjectsComingAndGoingElsewhereWalkNoRow) {
    Row row = MakeRow("Row", 300);
    GameObject* other = Box("Other", {100, 100}, {40, 40}, nullptr, false);
    Settle();
    const uint64_t walks = row.group->settledInputs().walks();
    const uint64_t tree = TreeGeneration();
    GameObject* effect = Box("Effect", {0, 0}, {10, 10}, other);
    Frame();
    DestroyImmediate(effect);
    Box("Another", {0, 0}, {10, 10}, nullptr)->transform()->SetParent(other->transform(), false);
    Frame();
    EXPECT_NE(TreeGeneration(), tree);
    EXPECT_EQ(row.group->settledInputs().walks(), walks);

    // A grandchild that asks for more width widens its row's first child.
    auto* fitter = row.kids[0]->gameObject()->AddComponent<HorizontalLayoutGroup>();
    fitter->SetChildForceExpandWidth(false);
    Frame();
    row.kids[0]->gameObject()->GetComponent<LayoutElement>()->SetEnabled(false);
    Frame();
    GameObject* wide = Box("Wide", {0, 0}, {10, 10}, row.kids[0]->gameObject(), false);
    wide->AddComponent<LayoutElement>()->SetPreferredWidth(150);
    Frame();
    EXPECT_FLOAT_EQ(row.kids[0]->WorldRect().width, 150);
    EXPECT_FLOAT_EQ(row.kids[1]->WorldRect().x, 360);
}

// A settled row that stretches across its parent follows the parent it is moved under, and the
// parent's own move, though nothing below the row changed.
TEST_F(LayoutWatchTest, StretchedRowFollowsAMoveToAnotherParent) {
    struct Case {
        const char* name;
        bool moveTheParent;  // move the row's parent rather than the row
    };
    for (const Case& test : {Case{"row moved", false}, Case{"parent moved", true}}) {
        GameObject* narrow = Box(std::string("Narrow ") + test.name, {500, 300}, {300, 100}, nullptr, false);
        GameObject* wide = Box(std::string("Wide ") + test.name, {500, 600}, {900, 100}, nullptr, false);
        GameObject* holder = Box("Holder", {0, 0}, {0, 0}, narrow, false);
        holder->rectTransform()->SetAnchorMin({0, 0});
        holder->rectTransform()->SetAnchorMax({1, 1});
        Row row = MakeRow("Row", 0);
        row.group->SetChildControlWidth(true);
        row.group->SetChildForceExpandWidth(true);
        row.go->transform()->SetParent(holder->transform(), false);
        row.go->rectTransform()->SetAnchorMin({0, 0});
        row.go->rectTransform()->SetAnchorMax({1, 1});
        row.go->rectTransform()->SetAnchoredPosition({0, 0});
        row.go->rectTransform()->SetSizeDelta({0, 0});
        Settle();
        // Three children forced to share 300 with 10 between.
        ASSERT_NEAR(row.kids[0]->WorldRect().width, (300 - 20) / 3.f, 1e-3f) << test.name;

        if (test.moveTheParent) holder->transform()->SetParent(wide->transform(), false);
        else row.go->transform()->SetParent(wide->transform(), false);
        Frame();
        EXPECT_NEAR(row.kids[0]->WorldRect().width, (900 - 20) / 3.f, 1e-3f) << test.name;
        EXPECT_NEAR(row.kids[0]->WorldRect().x, 50, 1e-3f) << test.name;
    }
}

// Writing the value a rect already holds is no change: a settled frame, whose rebuilds write the
// same sizes and positions, leaves the layout generation where it was.
TEST_F(LayoutWatchTest, SameValueWrittenMovesNothing) {
    Row row = MakeRow("Row", 300);
    Settle();
    const uint64_t generation = LayoutGeneration();
    RectTransform* kid = row.kids[0];
    kid->SetAnchoredPosition(kid->anchoredPosition());
    kid->SetSizeDelta(kid->sizeDelta());
    kid->gameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(100);
    row.group->SetSpacing(10);
    Frame();
    EXPECT_EQ(LayoutGeneration(), generation);
}

// A child moved by hand and put back before the frame's layout: one comparison finds the tree as
// it was, and later frames do not compare it again.
TEST_F(LayoutWatchTest, ValuePutBackIsComparedOnce) {
    Row row = MakeRow("Row", 300);
    GameObject* badge = Box("Badge", {100, 100}, {40, 40}, nullptr, false);
    Settle();
    const Vec2 at = row.kids[1]->anchoredPosition();
    row.kids[1]->SetAnchoredPosition(at + Vec2{5, 0});
    row.kids[1]->SetAnchoredPosition(at);
    const uint64_t walks = row.group->settledInputs().walks();
    Frame();
    EXPECT_EQ(row.group->settledInputs().walks(), walks + 1);
    badge->rectTransform()->SetAnchoredPositionX(7);  // moves the generation, marks no row
    Frame();
    EXPECT_EQ(row.group->settledInputs().walks(), walks + 1);
    EXPECT_FLOAT_EQ(row.kids[1]->WorldRect().x, 310);
}

}  // namespace
