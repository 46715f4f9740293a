#pragma once
// A root canvas that maps UI units one to one onto screen pixels, and helpers to lay boxes on it
// by their screen centre.
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace uitest {

// Writes down the pointer events an object receives.
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler, public engine::IPointerUpHandler, public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("endDrag"); }
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }

private:
    // Runs of drag events read as one, so sequences do not depend on the frame count.
    void Note(const std::string& e) {
        if (e == "drag" && !events.empty() && events.back() == "drag") return;
        events.push_back(e);
    }
};

class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen = {static_cast<float>(engine::SystemInfo::screenWidth()), static_cast<float>(engine::SystemInfo::screenHeight())};
        canvasObject = Object("Canvas", nullptr, true);
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->referenceResolution = screen;
        canvas->UpdateLayoutForScreen(screen);
    }

    // A rect under `parent` (the canvas by default) whose centre sits at `centre`, measured from
    // the parent's lower-left corner; with an Image unless told otherwise.
    engine::GameObject* Box(const std::string& name, engine::Vec2 centre, engine::Vec2 size, engine::GameObject* parent = nullptr,
                            bool image = true) {
        engine::GameObject* go = Object(name, parent ? parent : canvasObject, true);
        engine::RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        if (image) go->AddComponent<engine::Image>();
        return go;
    }

    engine::Vec2 screen;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
