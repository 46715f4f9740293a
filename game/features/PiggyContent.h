/*
 * Declares a popup with one current instance per scene, whose Awake finds the objects that
 * OnEnable and its routine work on.
 */
#pragma once
// The piggy bank's explanation; closing it goes back to the bank.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
}

class PiggyContent : public SceneSingleton<PiggyContent, PopupBase> {
public:
    static PiggyContent* Instance() { return Current(); }

    engine::Handle<engine::GameObject> imgBlack, Main;
    std::vector<engine::Handle<engine::GameObject>> group;

    // The popup system knows this popup as PopupTutPiggy, not by its class name.
    NamePopups GetNamePopup() override { return NamePopups::PopupTutPiggy; }
    void ClickBtnClose();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ShowGroup();
};
