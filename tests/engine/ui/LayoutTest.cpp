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
        RowChange{"FirstChildMovedAway", [](GameObject*, std::vector<RectTransform*>& k) { k[0]->SetParent(nullptr); }, -1, 200, 100}),
    [](const ::testing::TestParamInfo<RowChange>& info) { return std::string(info.param.name); });

}  // namespace
