// The level buttons of every world map as a player meets them: each face is big enough to tap, no
// two lie over one another, and none stands in the Play button's column, so no scroll of the map
// puts a level under that button or under the figure that stands above it; wherever the map scrolls
// to the reached level, that level and the next lie clear of the buttons and bars drawn over it.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "core/ui/PopupBase.h"
#include "map/ButtonMap.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"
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

// What lies over the map's picture: the side and bottom button columns with every button a player
// can be shown there, the menu's shade, the top bar and the Play button.
std::vector<testsupport::Widget> MapCovers() {
    std::vector<testsupport::Widget> covers;
    if (engine::GameObject* bar = engine::GameObject::Find("Canvas/TopBarMap"))
        covers.push_back({bar, bar->rectTransform()->WorldRect()});
    if (engine::GameObject* play = engine::GameObject::Find("Canvas/BtnPlay"))
        covers.push_back({play, testsupport::SeenRect(play)});
    engine::GameObject* buttons = engine::GameObject::Find("Canvas/ButtonMap");
    if (!buttons) return covers;
    for (engine::Selectable* button : buttons->GetComponentsInChildren<engine::Selectable>(true)) {
        for (engine::Transform* t = button->transform(); t && t->gameObject() != buttons; t = t->parent())
            t->gameObject()->SetActive(true);
    }
    for (engine::Selectable* button : buttons->GetComponentsInChildren<engine::Selectable>())
        covers.push_back({button->gameObject(), testsupport::SeenRect(button->gameObject())});
    for (engine::Image* image : buttons->GetComponentsInChildren<engine::Image>())
        if (image->gameObject()->name() == "Blur") covers.push_back({image->gameObject(), testsupport::SeenRect(image->gameObject())});
    return covers;
}

// A map fixture that closes what the map opened by itself (an offer, its small top bar) and waits
// until the side buttons have slid back, as a player finds the map once those are gone.
class MapInView : public testsupport::MapSceneFixture {
protected:
    bool SettleMap() {
        std::set<const PopupBase*> closed;
        return RunUntil([&closed] {
            engine::GameObject* canvas = engine::GameObject::Find("Canvas");
            for (PopupBase* popup : canvas ? canvas->GetComponentsInChildren<PopupBase>() : std::vector<PopupBase*>{})
                if (closed.insert(popup).second) popup->Hide();
            const ButtonMap* buttons = ButtonMap::Instance();
            return buttons && !buttons->procesShowing && !buttons->procesHiding;
        }, 10);
    }
};

class MapTopBar : public MapInView {};

// Every button the map's top bar can show, the video button beside the coins included, lies whole
// on the screen and clear of the others.
TEST_F(MapTopBar, EveryButtonLiesOnTheScreenApartFromTheOthers) {
    MarkMapTutorialsDone();
    for (const testsupport::WindowSize window : testsupport::CheckedWindows) {
        testsupport::SetWindow(window);
        OpenMap(1);
        ASSERT_TRUE(SettleMap());
        engine::GameObject* bar = engine::GameObject::Find("Canvas/TopBarMap");
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        ASSERT_TRUE(bar && canvas);
        std::vector<testsupport::Widget> buttons;
        for (engine::Selectable* button : bar->GetComponentsInChildren<engine::Selectable>(true)) {
            for (engine::Transform* t = button->transform(); t && t->gameObject() != bar; t = t->parent()) t->gameObject()->SetActive(true);
            buttons.push_back({button->gameObject(), testsupport::SeenRect(button->gameObject())});
        }
        ASSERT_GE(buttons.size(), 6u);
        const engine::Rect screen = canvas->rectTransform()->WorldRect();
        const std::string at = std::to_string(window.width) + "x" + std::to_string(window.height) + ": ";
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(testsupport::Inside(buttons[i].rect, screen))
                << at << testsupport::PathBelow(bar, buttons[i].object) << " " << testsupport::Describe(buttons[i].rect)
                << " leaves the screen";
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(testsupport::Overlap(buttons[i].rect, buttons[j].rect))
                    << at << testsupport::PathBelow(bar, buttons[i].object) << " " << testsupport::Describe(buttons[i].rect)
                    << " over " << testsupport::PathBelow(bar, buttons[j].object) << " " << testsupport::Describe(buttons[j].rect);
        }
    }
}

class MapLevelsInView : public MapInView,
                        public ::testing::WithParamInterface<std::tuple<int, testsupport::WindowSize>> {};

// The map scrolls to the reached level; that level and the next stand clear of every button and
// bar drawn over the map, with every side button shown, in each world at each window size.
TEST_P(MapLevelsInView, NoButtonOverTheReachedOrTheNextLevel) {
    const auto [world, window] = GetParam();
    testsupport::SetWindow(window);
    GameData::OnSetLevelUnlock(world, 12);
    MarkMapTutorialsDone();
    OpenMap(world);
    ASSERT_TRUE(SettleMap());
    ManageLevel* levels = ManageLevel::Instance();
    ASSERT_NE(levels, nullptr);
    const std::vector<testsupport::Widget> before = MapCovers();
    ASSERT_GE(before.size(), 20u) << "the map's buttons are missing";
    // Columns slid away under a popup would leave nothing to find.
    const engine::Rect screen = engine::GameObject::Find("Canvas")->rectTransform()->WorldRect();
    for (const testsupport::Widget& cover : before)
        ASSERT_TRUE(testsupport::Inside(cover.rect, screen)) << cover.object->name() << " " << testsupport::Describe(cover.rect) << " is off the screen";
    const int count = static_cast<int>(levels->Drag_Level.size());
    for (int reached = 1; reached <= count; ++reached) {
        levels->Scrollmap1(reached - 1);
        const std::vector<testsupport::Widget> covers = MapCovers();
        for (int level : {reached, reached + 1}) {
            if (level > count) continue;
            DragSelectLevel* button = levels->Drag_Level[static_cast<size_t>(level - 1)].get();
            ASSERT_NE(button, nullptr);
            const engine::Rect face = testsupport::SeenRect(button->gameObject());
            for (const testsupport::Widget& cover : covers)
                if (testsupport::Overlap(face, cover.rect))
                    ADD_FAILURE() << "reached " << reached << ": level " << level << " " << testsupport::Describe(face)
                                  << " lies under " << cover.object->name() << " " << testsupport::Describe(cover.rect);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, MapLevelsInView,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::ValuesIn(testsupport::CheckedWindows)),
                         [](const auto& info) {
                             const testsupport::WindowSize w = std::get<1>(info.param);
                             return "World" + std::to_string(std::get<0>(info.param)) + "At" + std::to_string(w.width) + "x" +
                                    std::to_string(w.height);
                         });

}  // namespace

