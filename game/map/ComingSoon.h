#pragma once
// The coming-soon notice for content not out yet: an OK button and nothing else.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ComingSoon : public PopupBase {
public:
    static constexpr const char* namePopup = "ComingSoon";
    engine::Handle<engine::GameObject> btnOk, imgBlack;

    NamePopups GetNamePopup() override { return NamePopups::ComingSoon; }
    void Hide() override;

    void Awake() override;
};
