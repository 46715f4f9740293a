#pragma once
// The tournament's information pages: their elements come in one after another, each fading in.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class EventTutContent : public SceneSingleton<EventTutContent, PopupBase> {
public:
    static EventTutContent* Instance() { return Current(); }

    engine::Handle<engine::Text> txtContent1, txtContent2, txtNote;
    // The page elements in reveal order; element 5 is the one that closes the pages.
    std::vector<engine::Handle<engine::GameObject>> group;

    NamePopups GetNamePopup() override { return NamePopups::EventTutContent; }
    void Hide() override;
    // How many elements have come in so far.
    int Revealed() const { return revealed_; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    engine::Routine RevealOne(int index);
    int revealed_ = 0;
};
