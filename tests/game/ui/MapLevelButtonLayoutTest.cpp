// The level buttons of every world map as a player meets them: each face is big enough to tap, no
// two lie over one another, and none stands in the Play button's column, so no scroll of the map
// puts a level under that button or under the figure that stands above it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"
#include "support/WidgetLayout.h"

namespace {

class MapLevelButtons : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MapLevelButtons, AreTappableApartAndClearOfThePlayButton) {
    const int world = GetParam();
    GameData::OnSetLevelUnlock(world, 12);  // reached, gate and beyond-gate looks all on the map
    MarkMapTutorialsDone();
    OpenMap(world);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->Drag_Level.size(), 90u);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* play = engine::GameObject::Find("Canvas/BtnPlay");
    engine::GameObject* figure = engine::GameObject::Find("Canvas/MapCharacter/Figure");
    ASSERT_TRUE(canvas && play && figure);
    const engine::Rect screen = canvas->rectTransform()->WorldRect();
    const engine::Rect playRect = play->rectTransform()->WorldRect();
    const engine::Rect figureRect = figure->rectTransform()->WorldRect();
    EXPECT_FALSE(testsupport::Overlap(figureRect, playRect)) << "the figure stands on the Play button";
    // A face a finger hits: a twentieth of the reference width (96 of 1920 units).
    const float tappable = screen.width / 20.f;

    std::vector<engine::Rect> faces;
    for (size_t i = 0; i < levels->Drag_Level.size(); ++i) {
        DragSelectLevel* button = levels->Drag_Level[i].get();
        ASSERT_NE(button, nullptr) << "level " << i + 1;
        const engine::Rect face = button->gameObject()->rectTransform()->WorldRect();
        EXPECT_GE(face.width, tappable) << "level " << i + 1 << " " << testsupport::Describe(face);
        EXPECT_GE(face.height, tappable) << "level " << i + 1 << " " << testsupport::Describe(face);
        EXPECT_TRUE(face.xMax() <= playRect.x || face.x >= playRect.xMax())
            << "level " << i + 1 << " " << testsupport::Describe(face) << " can scroll under the Play button "
            << testsupport::Describe(playRect);
        EXPECT_TRUE(face.xMax() <= figureRect.x || face.x >= figureRect.xMax())
            << "level " << i + 1 << " " << testsupport::Describe(face) << " can scroll under the map's figure "
            << testsupport::Describe(figureRect);
        for (size_t j = 0; j < faces.size(); ++j)
            EXPECT_FALSE(testsupport::Overlap(face, faces[j]))
                << "level " << i + 1 << " " << testsupport::Describe(face) << " over level " << j + 1 << " "
                << testsupport::Describe(faces[j]);
        faces.push_back(face);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, MapLevelButtons, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
