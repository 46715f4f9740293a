#pragma once
// What the kitchen, the map and the shops ask of the tutorial or tell it, without knowing it: the
// tutorial tier implements this and installs it at start-up (Required<TutorialGate>).
#include "core/tutorial/TypeMoreTutorial.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

struct TutorialGate {
    virtual ~TutorialGate() = default;

    // A step of a tutorial shows now (the overlay is up and holds the game).
    virtual bool StepShowing() const = 0;
    // The burn lesson holds the stations.
    virtual bool BurnStepHolds() const = 0;
    // A lesson holds the customers where they are.
    virtual bool HoldsCustomers() const = 0;
    virtual void HoldCustomers() = 0;
    // The level broke a condition: the step showing lets the game go.
    virtual void EndStep() = 0;
    // The broken condition's lesson is over: the step goes and its pieces with it.
    virtual void ClearStep() = 0;
    // Every tap is held until the next step sets its own.
    virtual void BlockInput() = 0;

    // The feature tutorial `kind` may start now; Start puts it on `host`.
    virtual bool CanStart(TypeMoreTutorial kind) const = 0;
    virtual void Start(TypeMoreTutorial kind, engine::GameObject* host) = 0;
    // A feature tutorial runs on `host`.
    virtual bool RunsOn(engine::GameObject* host) const = 0;
    // The decoration lesson left half done waits to go on; ResumeDecorate goes on with it on `host`.
    virtual bool DecorateResumeDue() const = 0;
    virtual void ResumeDecorate(engine::GameObject* host) = 0;
    // The upgrade lesson of the level start screen, when it is due.
    virtual void CheckUpgradeTutorial() = 0;

    // The hint hand of the kitchen: whether it shows, and taking it away (only when it points at
    // `at`, with `at` given).
    virtual bool HintShowing() const = 0;
    virtual void DropHint(const engine::Object* at = nullptr) = 0;
};
