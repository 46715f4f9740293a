#pragma once
// The key-gate popup: the keys held against the keys the next ten levels need. Its open button
// moves the world's key gate ten levels on, unless the gate in front is a restaurant's first level
// (its reveal opens that one) or the keys are not all there.
#include <any>
#include <string>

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
    // The picture of a level button that drops into place for each newly opened level.
    std::string objButtonLevel = "Map/UnlockLevelButton";

    void OnShow();
    // True when the gate moved.
    bool ClickUnlock();
    void OnHide();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReShow();
    bool MayAdvance() const;
    engine::Routine EffectUnlock();
    void DropInButton(int index);
    void EndEffect();

    engine::Handle<engine::GameObject> BG, Hand, imgBlack;
    engine::Handle<engine::Transform> canvas;
    engine::Handle<engine::Text> txtKey;
};
