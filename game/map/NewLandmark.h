#pragma once
// The key progress popup of a landmark still short of keys: the keys held out of those it needs, and
// a button that leads to the next level still owing its key.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ProgressBar;
class Text;
}  // namespace engine

class NewLandmark : public SceneSingleton<NewLandmark, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static NewLandmark* Instance() { return Current(); }

    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<engine::GameObject> btnFindkey, btnclose;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Text> TextKey;
    int Maxkey = 0;

    void SetMaxKey(int value);
    void UpdateUI();
    void FindKey();
    void Hide() override;
    // The level the find button leads to: the first of the gate's ten levels still owing its key
    // when the player stands at the gate short of keys, else the level reached; 0 for none.
    static int FindKeyLevel();

    void Awake() override;
    void OnEnable() override;
};
