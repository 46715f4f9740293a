#pragma once
// The key-gate popup: the keys held against the keys the next ten levels need. Its open button
// moves the world's key gate ten levels on, unless the gate in front is a restaurant's first level
// (its reveal opens that one) or the keys are not all there.
#include <any>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class UnlockLevel : public SceneSingleton<UnlockLevel, PopupBase> {
public:
    static UnlockLevel* Instance() { return Current(); }

    int _indexLevelKey = 0;
    bool clicked = false;

    void OnShow();
    // True when the gate moved.
    bool ClickUnlock();
    void OnHide();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReShow();
    bool MayAdvance() const;
    engine::Routine EffectUnlock();

    engine::Handle<engine::GameObject> BG, Hand, imgBlack;
    engine::Handle<engine::Text> txtKey;
};
