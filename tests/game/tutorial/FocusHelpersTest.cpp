// The focus components of single popups: the closing hole and the focus group moved onto a button.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "support/EffectCanvasTest.h"
#include "tutorial/FocusCover.h"
#include "tutorial/FocusHelpers.h"

namespace {

class FocusHelpers : public testsupport::EffectCanvasTest {
protected:
    // A 1000 x 800 cover of four panels, and a 100 x 50 target whose centre is 200 right of and
    // 100 above the cover's.
    void SetUp() override {
        EffectCanvasTest::SetUp();
        cover = Object("Cover", canvas, true);
        cover->rectTransform()->SetSize({1000, 800});
        cover->AddComponent<engine::Image>();
        for (const char* name : {"Top", "Bottom", "Left", "Right"}) Object(name, cover, true)->AddComponent<engine::Image>();
        engine::GameObject* t = Object("Target", canvas, true);
        t->rectTransform()->SetSize({100, 50});
        t->transform()->SetLocalPosition({200, 100, 0});
        target = t->AddComponent<engine::Image>();
    }
    template <class Helper>
    Helper* Focus() {
        engine::GameObject* holder = Object("Focus", canvas, true);
        holder->SetActive(false);
        auto* helper = holder->AddComponent<Helper>();
        helper->target = engine::Handle<engine::Image>(target);
        helper->_coverImage = engine::Handle<engine::Image>(cover->GetComponent<engine::Image>());
        holder->SetActive(true);
        return helper;
    }
    engine::Rect Panel(const char* name) const { return cover->transform()->Find(name)->As<engine::RectTransform>()->rect(); }
    engine::GameObject* cover = nullptr;
    engine::Image* target = nullptr;
};

}  // namespace

TEST_F(FocusHelpers, TheQuickHelperSnapsOntoItsTarget) {
    auto* focus = Focus<UIFocusHelper>();
    Frame();
    Frame();
    Frame();
    EXPECT_NEAR(focus->center.x, 200.f, 0.5f);
    EXPECT_NEAR(focus->center.y, 100.f, 0.5f);
    EXPECT_NEAR(focus->currentX, 50.f, 0.5f);
    EXPECT_NEAR(focus->currentY, 25.f, 0.5f);
    // The left panel ends where the hole begins, the right one starts where it ends.
    auto* left = cover->transform()->Find("Left")->As<engine::RectTransform>();
    auto* right = cover->transform()->Find("Right")->As<engine::RectTransform>();
    EXPECT_NEAR(left->sizeDelta().x, 500.f + 150.f, 1.f);
    EXPECT_NEAR(right->anchoredPosition().x, 500.f + 250.f, 1.f);
}

// The slow helper starts with a hole as large as the screen and closes in over about a second.
TEST_F(FocusHelpers, TheSlowHelperClosesInOverASecond) {
    auto* focus = Focus<UIFocusHelper1>();
    Frame();
    const float start = focus->currentX;
    EXPECT_GT(start, 600.f) << "the farthest cover edge from the centre is 700 away";
    RunFor(0.2);
    EXPECT_GT(focus->currentX, 100.f) << "still closing";
    EXPECT_LT(focus->currentX, start);
    RunFor(1.5);
    EXPECT_NEAR(focus->currentX, 50.f, 1.f);
    EXPECT_NEAR(focus->currentY, 25.f, 1.f);
}

TEST_F(FocusHelpers, TheFocusGroupMovesOntoItsButtonWhenShown) {
    engine::GameObject* group = Object("Group", canvas, true);
    engine::GameObject* button = Object("Button", canvas, true);
    button->transform()->SetLocalPosition({-300, 120, 0});
    engine::GameObject* holder = Object("Lesson", canvas, true);
    holder->SetActive(false);
    auto* tus = holder->AddComponent<TransformTus1>();
    tus->GroupFocus = engine::Handle<engine::Transform>(group->transform());
    tus->btnFocus = engine::Handle<engine::Transform>(button->transform());
    holder->SetActive(true);
    EXPECT_NEAR(group->transform()->position().x, button->transform()->position().x, 0.01f);
    EXPECT_NEAR(group->transform()->position().y, button->transform()->position().y, 0.01f);
}

// The more-time lesson outside a level has no button to point at: the group stays where it was.
TEST_F(FocusHelpers, WithNoButtonFoundTheGroupStays) {
    engine::GameObject* group = Object("Group", canvas, true);
    group->transform()->SetLocalPosition({40, 40, 0});
    const engine::Vec3 before = group->transform()->position();
    engine::GameObject* holder = Object("Lesson", canvas, true);
    holder->SetActive(false);
    auto* tus = holder->AddComponent<TransformTus>();
    tus->GroupFocus = engine::Handle<engine::Transform>(group->transform());
    tus->isNMT = true;
    holder->SetActive(true);
    EXPECT_FALSE(tus->btnFocus);
    EXPECT_EQ(group->transform()->position().x, before.x);
    EXPECT_EQ(group->transform()->position().y, before.y);
}

// A circle's hole is round: its strips darken the square's corners and leave the whole circle lit.
TEST_F(FocusHelpers, TheRoundEdgesLeaveTheCircleLitAndDarkenTheCorners) {
    auto* rect = cover->rectTransform();
    const auto panels = FindFocusPanels(rect);
    std::vector<engine::Handle<engine::Image>> edges;
    const engine::Rect all = rect->rect();
    const engine::Rect hole{-100, -100, 200, 200};  // a circle of radius 100 round the cover's centre
    LayRoundEdges(rect, panels, edges, &hole, 0.75f);
    ASSERT_FALSE(edges.empty());
    auto covered = [&](engine::Vec2 p) {
        for (const auto& edge : edges) {
            if (!edge || !edge->gameObject()->activeSelf()) continue;
            auto* e = edge->rectTransform();
            const engine::Rect r{all.x + e->anchoredPosition().x, all.y + e->anchoredPosition().y, e->sizeDelta().x, e->sizeDelta().y};
            if (p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.yMax()) return true;
        }
        return false;
    };
    struct Point {
        engine::Vec2 at;
        bool dark;
    };
    const Point points[] = {{{0, 0}, false},     {{97, 0}, false},   {{0, -97}, false},  {{68, 68}, false},
                            {{-95, -95}, true},  {{95, 95}, true},   {{95, -95}, true},  {{-95, 95}, true},
                            {{80, 80}, true},    {{-50, 99}, true}};
    for (const Point& p : points) EXPECT_EQ(covered(p.at), p.dark) << "(" << p.at.x << ", " << p.at.y << ")";
    for (const auto& edge : edges) EXPECT_NEAR(edge->color().a, 0.75f, 1e-4f);

    // Without a hole nothing of the strips is left on the screen.
    LayRoundEdges(rect, panels, edges, nullptr, 0.75f);
    for (const Point& p : points) EXPECT_FALSE(covered(p.at)) << "(" << p.at.x << ", " << p.at.y << ")";
}
