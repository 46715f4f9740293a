/*
 * Calls ManageLike on six hidden like lines and checks which line it shows, where the flight
 * starts and which path it gets. ShowLikeEffect depends on the static restaurant, goal kind and
 * layout in GameSetting, so tests set these before the call. The line then flies over the
 * following frames along the children of the scene object named by its path.
 */
#include <gtest/gtest.h>

#include "core/state/GameSetting.h"
#include "effects/LikeEffect.h"
#include "level/play/ManageLike.h"
#include "support/EngineTest.h"

namespace {

class LikeLines : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = Make<ManageLike>("ManageLike");
        for (int i = 0; i < 6; ++i) {
            auto* like = Make<LikeEffect>("Like" + std::to_string(i), manager->gameObject());
            // All lines rest at (1, 2), so a case that expects 1 and 2 says that the restaurant
            // does not move the start.
            like->transform()->SetLocalPosition({1, 2, 0});
            like->gameObject()->SetActive(false);
            manager->LstObjLikes.emplace_back(like);
        }
    }
    LikeEffect* Line(int i) { return manager->LstObjLikes[i].get(); }
    ManageLike* manager = nullptr;
};

TEST_F(LikeLines, OnlyLikesLevelsSendALikeFlying) {
    GameSetting::IDRestaurant = 1;
    GameSetting::Type_Level = 1;
    manager->ShowLikeEffect(0);
    EXPECT_FALSE(Line(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Line(0)->path.empty());

    GameSetting::Type_Level = 3;
    manager->ShowLikeEffect(0);
    EXPECT_TRUE(Line(0)->gameObject()->activeSelf());
    EXPECT_EQ(Line(0)->path, "CoinLine1");

    // It pulses, flies along the scene's path and comes back to rest, hidden.
    engine::GameObject* path = Object("CoinLine1");
    // The path object is made after ShowLikeEffect but before any frame runs, so the flight has to
    // find it by name later than the call.
    Object("P1", path)->transform()->SetLocalPosition({300, 400, 0});
    Object("P2", path)->transform()->SetLocalPosition({500, 900, 0});
    RunFor(1.3);
    EXPECT_GT(Line(0)->transform()->position().y, 2.f);
    // 1.3 and 0.6 seconds make 1.9, by which time the line must be hidden again at its resting
    // place and size.
    RunFor(0.6);
    EXPECT_FALSE(Line(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Line(0)->transform()->localPosition().y, 2.f);
    EXPECT_FLOAT_EQ(Line(0)->transform()->localScale().x, 1.f);
}

// Per restaurant and line: where the flight starts and which path it takes in each layout.
struct LineCase {
    // tablet goes to isSceneIPAD, x and y are the expected _localPos, and an empty path means that
    // the line has none.
    int restaurant, line;
    bool tablet;
    float x, y;
    const char* path;
};
class LikeLineTable : public LikeLines, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LikeLineTable, PlacesTheFlightAndPicksThePath) {
    const LineCase& c = GetParam();
    GameSetting::Type_Level = 3;
    GameSetting::IDRestaurant = c.restaurant;
    GameSetting::isSceneIPAD = c.tablet;
    manager->ShowLikeEffect(c.line);
    EXPECT_EQ(Line(c.line)->path, c.path);
    EXPECT_FLOAT_EQ(Line(c.line)->_localPos.x, c.x);
    EXPECT_FLOAT_EQ(Line(c.line)->_localPos.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, LikeLineTable,
                         ::testing::Values(LineCase{1, 2, true, 1, 2, "CoinLine3"}, LineCase{1, 2, false, 1, 2, "Line3"},
                                           LineCase{4, 2, false, 176, 171, "Line3"},
                                           LineCase{4, 3, true, 176, 171, "CoinLine3"},
                                           LineCase{5, 5, true, -483, 134.9f, "Line4"},
                                           LineCase{10, 1, true, 1, 2, ""}));

}  // namespace
