/*
 * Drives a ScrollRect, and a RecyclingList placed on one, with simulated pointer input and checks
 * where the content ends up. MakeList hangs the content from the viewport's top edge, so its
 * anchored y is the distance scrolled: 0 shows the top, and the content height minus 300 shows the
 * bottom. MakeRecycling builds on that list with 50 px rows whose text is their index, which lets
 * a test tell from a label which row a reused object currently stands for.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// A 400 x 300 viewport centred at (500, 400) over a 1000 px tall content hung from its top.
class ScrollTest : public uitest::UiTest {
protected:
    ScrollRect* MakeList(MovementType movement, float contentHeight = 1000) {
        // In world space the view covers x 300 to 700 and y 250 to 550; the pointer positions in
        // the tests rely on this.
        GameObject* view = Box("List", {500, 400}, {400, 300});
        GameObject* content = Object("Content", view, true);
        RectTransform* rt = content->rectTransform();
        // Anchors and pivot sit on the top edge, so a taller content grows downwards and y 0 stays
        // the top. The anchors span the width, so a zero x size delta means as wide as the view.
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, contentHeight});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content.Set(rt);
        scroll->horizontal = false;
        scroll->movementType = movement;
        return scroll;
    }
    float ContentY(ScrollRect* s) { return s->contentRect()->anchoredPosition().y; }
};

TEST_F(ScrollTest, ClampedStopsAtTheEdges) {
    ScrollRect* s = MakeList(MovementType::Clamped);
    Frame();
    driver->Drag({500, 400}, {500, 200}, 0.2f);  // pulls the top edge down: nothing above
    EXPECT_FLOAT_EQ(ContentY(s), 0);
    // 900 px of upward travel, more than the 700 there are to scroll.
    driver->Drag({500, 300}, {500, 1200}, 0.3f);
    RunFor(1);
    EXPECT_FLOAT_EQ(ContentY(s), 700);  // 1000 - 300: the bottom edge
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, ElasticOvershootsAndSpringsBack) {
    ScrollRect* s = MakeList(MovementType::Elastic);
    // Without inertia, the return after the release is the elastic pull's work alone.
    s->inertia = false;
    Frame();
    driver->PointerDown(500, 400);
    for (float y = 390; y >= 200; y -= 10) driver->PointerMove(500, y);
    const float stretched = ContentY(s);
    // The finger went 200 px down from the press, and the content must follow by part of that.
    EXPECT_LT(stretched, -20);
    EXPECT_GT(stretched, -200);  // less than the finger moved
    driver->PointerUp(500, 200);
    RunFor(1);
    EXPECT_NEAR(ContentY(s), 0, 0.5f);
}

TEST_F(ScrollTest, NormalizedPositionMapsTopToOne) {
    ScrollRect* s = MakeList(MovementType::Clamped);
    Frame();
    EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), 1);
    s->SetVerticalNormalizedPosition(0.5f);
    // Half of the 700 px hidden outside the view.
    EXPECT_FLOAT_EQ(ContentY(s), 350);
    EXPECT_FLOAT_EQ(s->normalizedPosition().y, 0.5f);
}

TEST_F(ScrollTest, FlingKeepsMovingThenStops) {
    ScrollRect* s = MakeList(MovementType::Clamped, 5000);
    Frame();
    driver->Drag({500, 300}, {500, 500}, 0.1f);
    const float released = ContentY(s);
    RunFor(0.2);
    EXPECT_GT(ContentY(s), released);
    RunFor(5);
    // Compared exactly: the velocity has to reach zero, not merely become small.
    EXPECT_EQ(s->velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, DraggingTheListCancelsTheButtonUnderTheFinger) {
    ScrollRect* s = MakeList(MovementType::Clamped);
    s->inertia = false;
    int clicks = 0;
    // Lies over the top 100 px of the content, world y 450 to 550, so the drag below starts in its
    // middle.
    GameObject* item = Box("Item", {200, 950}, {400, 100}, s->contentRect()->gameObject());
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    // The item travels with the finger, so the finger is still within its rect at the release; the
    // drag itself has to cancel the click.
    driver->Drag({500, 500}, {500, 600}, 0.1f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(ContentY(s), 100);
}

class RecyclingListTest : public ScrollTest {
protected:
    RecyclingList* MakeRecycling(int count) {
        // The content starts with no height: its scroll range has to come from the list's row
        // count.
        ScrollRect* s = MakeList(MovementType::Clamped, 0);
        GameObject* tmpl = Box("Row", {0, 0}, {400, 50}, s->contentRect()->gameObject(), false);
        tmpl->AddComponent<Text>();
        auto* list = s->gameObject()->AddComponent<RecyclingList>();
        list->itemTemplate.Set(tmpl);
        list->SetItemBuilder([this](int index, GameObject* item) {
            item->GetComponent<Text>()->SetText(std::to_string(index));
            ++builds;
        });
        list->SetCount(count);
        return list;
    }
    // A missing item gives "(none)", so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string Label(GameObject* item) { return item ? item->GetComponent<Text>()->text() : "(none)"; }
    int builds = 0;
};

TEST_F(RecyclingListTest, KeepsOnlyVisibleItemsAndReusesThemWhileScrolling) {
    RecyclingList* list = MakeRecycling(100);
    Frame();
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_EQ(list->lastVisibleIndex(), 5);
    EXPECT_EQ(Label(list->ItemAt(5)), "5");
    const int created = list->createdItemCount();
    // Six 50 px rows fill the 300 px view; a seventh is needed when the top and bottom rows are
    // both cut.
    EXPECT_LE(created, 7);

    driver->Drag({500, 300}, {500, 525}, 0.3f);  // 225 px: rows 4..10 show
    RunFor(0.5);
    list->GetComponent<ScrollRect>()->StopMovement();
    Frame();
    const int first = list->firstVisibleIndex();
    // Inertia may carry the list beyond row 4, so the first index is a lower bound and the label
    // is checked against whatever row it is.
    EXPECT_GE(first, 4);
    EXPECT_EQ(Label(list->ItemAt(first)), std::to_string(first));
    EXPECT_EQ(list->ItemAt(0), nullptr);

    list->ScrollToIndex(60);
    Frame();
    EXPECT_EQ(list->firstVisibleIndex(), 60);
    EXPECT_EQ(Label(list->ItemAt(60)), "60");
    EXPECT_EQ(Label(list->ItemAt(65)), "65");
    EXPECT_FLOAT_EQ(list->ItemAt(60)->rectTransform()->WorldRect().yMax(), 550);  // flush with the view's top
    EXPECT_LE(list->createdItemCount(), 7);

    // Rows 94 to 99 fill the view here. No frame runs before the checks, so the call itself must
    // bind the rows.
    list->ScrollToIndex(99);  // the end cannot scroll past the last row
    EXPECT_EQ(list->lastVisibleIndex(), 99);
    EXPECT_EQ(Label(list->ItemAt(99)), "99");
}

TEST_F(RecyclingListTest, ShrinkingTheCountDropsRowsPastTheEnd) {
    RecyclingList* list = MakeRecycling(100);
    Frame();
    list->SetCount(3);
    Frame();
    EXPECT_EQ(list->lastVisibleIndex(), 2);
    EXPECT_EQ(list->ItemAt(3), nullptr);
    EXPECT_EQ(Label(list->ItemAt(2)), "2");
    // Again without a frame: the rows must be gone as soon as the count is set.
    list->SetCount(0);
    EXPECT_EQ(list->ItemAt(0), nullptr);
}

}  // namespace
