#pragma once
// The delivery-race screen.
// Stand-in: only whether one is live, so opening it again shows the live one.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventRacingControl : public SceneSingleton<EventRacingControl> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static EventRacingControl* Instance() { return Current(); }

    // The race's button may show: no race is configured until the race itself is built.
    static bool CanShowButton() { return false; }
    // Seconds to the running race's end, or to the event's end between races; -1 without a readable end.
    static int GetTimeCountDown() { return -1; }
    // Decides an undecided race for the player once their wins reach their rank's goal.
    // Stand-in: the bots' progress comes with the race itself.
    static void checkWin();
};
