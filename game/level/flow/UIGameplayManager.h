#pragma once
// The level scene's user-interface manager; only the part the tutorials reach so far: its
// presence and the holder object that tutorial runners are attached to.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIGameplayManager : public engine::Behaviour {
public:
    // The manager of the loaded level scene; null outside it.
    static UIGameplayManager* Instance() { return instance_.get(); }

    engine::Handle<engine::GameObject> ObjectTut;

protected:
    void Awake() override { instance_ = engine::Handle<UIGameplayManager>(this); }

private:
    static inline engine::Handle<UIGameplayManager> instance_;
};
