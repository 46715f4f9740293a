/*
 * Declares a scene singleton popup whose handles are bound in Awake and used from OnEnable onward.
 */
#pragma once
// The small congratulation of the decoration missions.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
// Forward declarations are enough for the handles declared here; the .cpp includes the full types.
class Button;
class GameObject;
class Text;
}  // namespace engine

class MissionComplete : public SceneSingleton<MissionComplete, PopupBase> {
public:
    static MissionComplete* instance() { return Current(); }
    // When a second copy opens, the first remains the one that instance() returns.
    static constexpr bool KeepFirst = true;

    engine::Handle<engine::GameObject> imgBlack, objContent;
    engine::Handle<engine::Button> btnOK;
    engine::Handle<engine::Text> txtCongratulation, txtContent, txtOK;

    NamePopups GetNamePopup() override { return NamePopups::MissionComplete; }
    void OnClickCloseButton();

    void Awake() override;
    void OnEnable() override;

private:
};
