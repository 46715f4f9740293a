#pragma once
// The key counter bubble under the level button of the world's key gate: keys collected, "/", keys
// the gate needs. One per map scene.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class Infokey : public SceneSingleton<Infokey> {
public:
    static Infokey* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::Text> txtCurrentKey;

    // Shows or hides the bubble for the current gate and puts it under level button `index` (0-based).
    void MoveInfoKey(int index);
    // The counter: the world's keys less `minusOne`, "/", `maxKey`.
    void OnUpdateKey(int maxKey, int minusOne);
    static int GetTotalLevelForCurrentWorld();
    // The usual refresh for the current gate K: under button K - 1, reading keys against K - 1.
    static void Refresh();

    void Awake() override;
    void Start() override;
};
