#pragma once
// The popup of a level already won with three stars: it names the level, and its find button closes
// it and takes the player to a level worth playing, a level still owing its key first of all.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PopupNojob : public PopupBase {
public:
    static constexpr const char* Namepopup = "Nojob";
    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<engine::Text> Level;
    int Priority = 10;
    int maxLevelUnlockMap = 0;
    int newLevelUnlock = 0;
    int _indexLevelKey = 0;

    NamePopups GetNamePopup() override { return NamePopups::Nojob; }
    int GetPriority() override { return Priority; }
    void Closed() { Hide(); }
    void HideObject() { PopupBase::Hide(); }
    void ClickFindKey();
    void LoadTarget() {}
    // The level the find button leads to from the values taken when the popup was shown; 0 for none.
    int FindLevel() const;
    // The search limit of a world: 60, 90 or 80.
    static int SearchLimit(int world);

    void Awake() override;
    void OnEnable() override;
};
