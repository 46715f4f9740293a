// The star strip under a map level button reads as stars: filled ones for the stars earned.
#include <gtest/gtest.h>

#include <string>

#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "support/LevelBot.h"
#include "support/MapSceneFixture.h"

namespace {

// Stores a stage for two levels of world 1, opens the map and reads the star strip under the
// buttons of levels 1 to 3. The stages go in before OpenMap, so the map is built with them in
// place.
class LevelStars : public testsupport::MapSceneFixture {};

TEST_F(LevelStars, TheStripShowsTheStarsEarnedAsGlyphs) {
    testsupport::PassTutorials();
    data->SetLevelStage(1, 1, 2);
    data->SetLevelStage(1, 2, 1);
    data->SetWorldMapKeys(1, 2);
    GameData::OnSetLevelUnlock(1, 3);
    OpenMap(1);
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    const std::pair<int, const char*> cases[] = {{1, "\u2605\u2605\u2606"}, {2, "\u2605\u2606\u2606"}, {3, "\u2606\u2606\u2606"}};
    for (const auto& [level, glyphs] : cases) {
        DragSelectLevel* button = levels->Button(level);
        ASSERT_NE(button, nullptr) << level;
        engine::Transform* strip = button->transform()->Find("Stars");
        ASSERT_TRUE(strip && strip->gameObject()->activeInHierarchy()) << "level " << level;
        auto* text = strip->gameObject()->GetComponentInChildren<engine::Text>();
        ASSERT_NE(text, nullptr) << "level " << level;
        EXPECT_EQ(text->text(), glyphs) << "level " << level;
    }
}

}  // namespace
