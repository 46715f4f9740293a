// The what's-new popup as a player sees it over the map: its panel holds what it shows, with no
// wide empty band between the note, the gift and the button, for a short note and a long one, and
// it stays clear of the map's top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/WhatNew.h"
#include "support/MapSceneFixture.h"
#include "support/ScreenFit.h"

namespace {

// The widest stretch of the panel's height, in pixels, that nothing drawn on it crosses: from its
// top edge to the first text or picture, between them, and from the last to its bottom edge.
float WidestEmptyBand(engine::GameObject* panel) {
    const engine::Rect box = testsupport::SeenRect(panel);
    std::vector<std::pair<float, float>> spans;  // bottom, top (screen y runs up)
    for (const engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
        if (!testsupport::Visible(*text) || text->text().empty()) continue;
        const engine::Rect ink = testsupport::InkRect(*text);
        if (ink.height > 0) spans.push_back({ink.y, ink.yMax()});
    }
    for (const engine::Image* image : panel->GetComponentsInChildren<engine::Image>()) {
        if (image->gameObject() == panel || !testsupport::Visible(*image)) continue;
        const engine::Rect drawn = testsupport::DrawnRect(*image);
        spans.push_back({drawn.y, drawn.yMax()});
    }
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    float widest = 0, reached = box.yMax();  // walking down from the top edge
    for (const auto& [bottom, top] : spans) {
        widest = std::max(widest, reached - top);
        reached = std::min(reached, bottom);
    }
    return std::max(widest, reached - box.y);
}

struct NoteCase {
    const char* name;
    int repeats;  // of the sentence below; 0 keeps the version's own note
    testsupport::WindowSize window;
};

class WhatNewLayout : public testsupport::MapSceneFixture, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(WhatNewLayout, ThePanelHoldsItsNoteGiftAndButtonWithoutAnEmptyBand) {
    const NoteCase c = GetParam();
    testsupport::SetWindow(c.window);
    // A stored version the map does not thank keeps its own popup out of the way.
    engine::Prefs::SetString("ThanksVersion", "99.0");
    MarkMapTutorialsDone();
    OpenMap(1);
    UIController::Instance()->InitWhatNew();
    Frame();
    engine::GameObject* object = engine::GameObject::Find("WhatNew");
    ASSERT_NE(object, nullptr);
    WhatNew* popup = object->GetComponent<WhatNew>();
    ASSERT_NE(popup, nullptr);
    if (c.repeats > 0) {
        std::string note;
        for (int i = 0; i < c.repeats; ++i) note += "New dishes, new decorations and a faster kitchen wait for you. ";
        popup->txtContent->SetText(note);
        popup->FitToContent();
    }
    Frame();
    ASSERT_FALSE(popup->txtContent->text().empty());
    engine::GameObject* panel = popup->txtContent->transform()->parent()->gameObject();
    const engine::Rect box = testsupport::SeenRect(panel);
    const float band = WidestEmptyBand(panel);
    EXPECT_LE(band, box.height / 6) << "an empty band of " << band << " px in a panel " << testsupport::Describe(box);
    const std::string misfit = testsupport::TextMisfit(*popup->txtContent, popup->txtContent->rectTransform()->WorldRect(),
                                                       std::fabs(popup->txtContent->rectTransform()->lossyScale().y));
    EXPECT_TRUE(misfit.empty()) << misfit;
    engine::GameObject* bar = engine::GameObject::Find("Canvas/TopBarMap");
    ASSERT_NE(bar, nullptr);
    const engine::Rect barRect = bar->rectTransform()->WorldRect();
    EXPECT_LE(box.yMax(), barRect.y + 1) << "the panel " << testsupport::Describe(box) << " runs under the top bar "
                                         << testsupport::Describe(barRect);
}

INSTANTIATE_TEST_SUITE_P(Notes, WhatNewLayout,
                         ::testing::Values(NoteCase{"Short", 0, testsupport::CheckedWindows[0]},
                                           NoteCase{"ShortSmall", 0, testsupport::CheckedWindows[1]},
                                           NoteCase{"Long", 12, testsupport::CheckedWindows[0]},
                                           NoteCase{"LongSmall", 12, testsupport::CheckedWindows[1]}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
