#pragma once
// The popup that tells the player the next level stands behind a key gate: the keys held against the
// keys the gate needs, and a find button that leads to a level still giving a key.
#include <any>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"

namespace engine {
class Text;
}

class FindKey : public SceneSingleton<FindKey, PopupBase> {
public:
    static FindKey* Instance() { return Current(); }

    engine::Handle<engine::GameObject> imgBlack, main;
    engine::Handle<engine::Text> txtKey;
    engine::Handle<engine::GameObject> btnFindKey, btnClose;
    int _indexLevelKey = 0;

    NamePopups GetNamePopup() override { return NamePopups::FindKey; }
    int GetPriority() override { return 4; }

    // The find button: true when it led somewhere and the popup closed.
    bool ClickFindKey();
    void OnHide();
    void ReShow();
    void OnShow() {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
};
