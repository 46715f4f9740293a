#pragma once
// The event leaderboard popup; so far only whether one is live, which keeps a second from opening.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventLeaderboard : public engine::Behaviour {
public:
    // The live one, shown or hidden; null once it is destroyed.
    static EventLeaderboard* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = engine::Handle<EventLeaderboard>(this); }

private:
    static inline engine::Handle<EventLeaderboard> instance_;
};
