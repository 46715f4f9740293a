#pragma once
// The event leaderboard popup.
// Stand-in: only whether one is live, which keeps a second from opening.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventLeaderboard : public SceneSingleton<EventLeaderboard> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static EventLeaderboard* Instance() { return Current(); }
};
