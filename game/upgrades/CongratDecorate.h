#pragma once
// The congratulation shown once the last item of a decoration set has been built with cards.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CongratDecorate : public PopupBase {
public:
    engine::Handle<engine::GameObject> btnClose, imgBlack;

    NamePopups GetNamePopup() override { return NamePopups::CongratDecorate; }
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
};
