/*
 * Checks which points 2D colliders cover once position, rotation, scale and offset are applied,
 * and that an inactive object covers none.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Collider2DTest : public testsupport::EngineTest {};

struct PointCase {
    Vec2 point;
    bool inside;
};

// A 4x2 box with offset (1, 0) on an object at (10, 0), rotated 90 degrees and scaled 2:
// it covers x 8..12 (its height 2 doubled) and y -2..6 (its width 4 and offset 1 doubled, turned upright).
TEST_F(Collider2DTest, BoxHonoursPositionRotationScaleAndOffset) {
    GameObject* go = Object("Box");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalRotationZ(90);
    go->transform()->SetLocalScale({2, 2, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {4, 2};
    box->offset = {1, 0};
    // For (8.2, 5.5), taking off the position gives (-1.8, 5.5), turning back 90 degrees (5.5,
    // 1.8), halving (2.75, 0.9) and removing the offset (1.75, 0.9), inside the half size (2, 1).
    // The misses lie 0.5 beyond an edge.
    const PointCase cases[] = {{{10, 2}, true}, {{8.2f, 5.5f}, true}, {{10, -2.5f}, false}, {{12.5f, 2}, false}, {{10, 6.5f}, false}};
    for (const auto& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(Collider2DTest, CircleAndPolygonShapes) {
    auto* circle = Make<CircleCollider2D>("Circle");
    circle->radius = 1;
    circle->transform()->SetPosition({5, 5, 0});
    // On the diagonal, 0.7 each way is about 0.99 from the centre and 0.8 about 1.13, either side
    // of radius 1.
    EXPECT_TRUE(circle->OverlapPoint({5.7f, 5.7f}));
    EXPECT_FALSE(circle->OverlapPoint({5.8f, 5.8f}));

    auto* tri = Make<PolygonCollider2D>("Tri");
    tri->points = {{0, 0}, {4, 0}, {0, 4}};
    EXPECT_TRUE(tri->OverlapPoint({1, 1}));
    // (3, 3) is inside the triangle's bounding box but past its slanted edge, where x + y is 4.
    EXPECT_FALSE(tri->OverlapPoint({3, 3}));

    tri->gameObject()->SetActive(false);
    EXPECT_FALSE(tri->OverlapPoint({1, 1}));
    EXPECT_EQ(Physics2DQuery::OverlapPointAll({5, 5}).size(), 1u);
}

}  // namespace
