#pragma once
// A praise that pops up over the counter: one of three words, with a smile, for 2 s.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class PlayYummy : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> ObjSkeleton;  // "Words"
    engine::Handle<engine::GameObject> ObjSmile;     // "Smile"

    void PlayAnim();
    void HideObject();
    // The word the last praise chose: "good", "tasty" or "yummy".
    const char* lastWord() const { return lastWord_; }

    void Awake() override;

private:
    const char* lastWord_ = "";
};
