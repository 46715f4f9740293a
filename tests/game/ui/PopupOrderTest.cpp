// In-level popups draw, and take taps, above the kitchen, the customers and their order bubbles.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/StatusObject.h"
#include "support/LevelBot.h"

namespace {

// The canvas whose turn draws `go`: the nearest enabled one that sorts on its own.
engine::Canvas* DrawingCanvas(engine::GameObject* go) {
    // Starts at the object itself and climbs. A nested canvas that does not override sorting is
    // passed over, because it draws in its parent canvas's turn. Null means no enabled canvas was
    // found.
    for (engine::GameObject* p = go; p; p = p->parent())
        if (auto* c = p->GetComponent<engine::Canvas>(); c && c->enabled() && (c->overrideSorting() || c->isRootCanvas()))
            return c;
    return nullptr;
}

// A higher index draws later and so lies on top. The result is -1 when the drawing canvas is not
// in the sorted list.
int TurnOf(engine::GameObject* go) {
    const std::vector<engine::Canvas*> sorted = engine::Canvas::SortedCanvases();
    auto it = std::find(sorted.begin(), sorted.end(), DrawingCanvas(go));
    return it == sorted.end() ? -1 : static_cast<int>(it - sorted.begin());
}

// The name counts only for a direct child of "Canvas", so an object with the same name deeper in
// the scene does not match. The object itself is tested too.
bool Under(engine::GameObject* go, const char* rootChild) {
    for (engine::GameObject* p = go; p; p = p->parent())
        if (p->name() == rootChild && p->parent() && p->parent()->name() == "Canvas") return true;
    return false;
}

// `open` shows the popup and returns its object, or null when it cannot be found, which the test
// asserts on.
struct PopupCase {
    const char* name;
    std::function<engine::GameObject*(UIGameplayManager&)> open;
};

// GoogleTest finds this by overload and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class PopupOrder : public testsupport::LevelTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupOrder, SortsAfterEveryCanvasOfTheLevel) {
    ASSERT_TRUE(StartLevel(1, 3, 2));
    // Customers at the counter with their order bubbles up.
    ASSERT_TRUE(RunUntil([] {
        // The order bubbles bring canvases of their own, so two customers must be ordering before
        // the comparison means much.
        int ordering = 0;
        for (CustomerObject* c : engine::FindObjectsOfType<CustomerObject>())
            if (c->StatusObj && c->StatusObj->ObjCanvas && c->StatusObj->ObjCanvas->gameObject()->activeInHierarchy()) ++ordering;
        return ordering >= 2;
    }, 60));
    UIGameplayManager* ui = UIGameplayManager::Instance();
    ASSERT_NE(ui, nullptr);
    engine::GameObject* popup = GetParam().open(*ui);
    ASSERT_NE(popup, nullptr);
    Frame();
    ASSERT_TRUE(popup->activeInHierarchy());
    const int popupTurn = TurnOf(popup);
    // A turn of -1 would fail each comparison below with a misleading message, so it is caught
    // here.
    ASSERT_GE(popupTurn, 0);

    // The list is read after the popup opened, so its indices match popupTurn.
    const std::vector<engine::Canvas*> sorted = engine::Canvas::SortedCanvases();
    int levelCanvases = 0;
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) {
        engine::GameObject* owner = sorted[i]->gameObject();
        // The popup's own layer is left out, as are the layers not required to be below it. The
        // root canvas stays in, since it is not under any of these children.
        if (Under(owner, "Popups") || Under(owner, "Tutorial") || Under(owner, "LoadingNew") || Under(owner, "ParentEffect"))
            continue;
        ++levelCanvases;
        EXPECT_LT(i, popupTurn) << GetParam().name << " draws under " << owner->name() << " (layer "
                                << sorted[i]->sortingLayerName() << ", order " << sorted[i]->sortingOrder() << ")";
    }
    // Without this count the loop would also pass if it had compared nothing.
    EXPECT_GT(levelCanvases, 2) << "the root canvas and the customers' own canvases were looked at";
    // What must stay above a popup still does: the lessons and the loading cover.
    engine::Transform* canvas = ui->transform()->root();
    for (const char* above : {"Tutorial", "LoadingNew"}) {
        engine::Transform* t = canvas->Find(above);
        ASSERT_NE(t, nullptr) << above;
        EXPECT_GT(TurnOf(t->gameObject()), popupTurn) << above;
    }
}

// The first two popups are held by the manager, while the other two are looked up by name under
// the popup root once shown. GoogleTest allows no spaces in a parameter name, so "leave the level"
// becomes "leave_the_level".
INSTANTIATE_TEST_SUITE_P(
    InLevel, PopupOrder,
    ::testing::Values(
        PopupCase{"pause", [](UIGameplayManager& ui) { ui.onShowGamePause(); return ui.uiGamePause.get(); }},
        PopupCase{"leave the level", [](UIGameplayManager& ui) { ui.onShowWarningPause(); return ui.warningPause.get(); }},
        PopupCase{"second chance", [](UIGameplayManager& ui) {
            ui.onShowChance(1);
            engine::Transform* t = ui.PopupRoot()->Find("UIChance");
            return t ? t->gameObject() : nullptr;
        }},
        PopupCase{"customer left", [](UIGameplayManager& ui) {
            ui.onShowNMC();
            engine::Transform* t = ui.PopupRoot()->Find("NeedBuyCus");
            return t ? t->gameObject() : nullptr;
        }}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

}  // namespace
