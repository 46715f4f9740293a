#pragma once
// The note the map shows instead of a decoration scene while the player's level is below the level
// that opens decorations.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OpenDecoInfo : public PopupBase {
public:
    engine::Handle<engine::GameObject> BG, imgBlack, btnOK, btnClose;
    engine::Handle<engine::Text> txtTitle;

    NamePopups GetNamePopup() override { return NamePopups::OpenDecoInfo; }
    void OnHide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
