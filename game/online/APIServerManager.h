#pragma once
// The game-server client, so far only its login state and the login call, which it counts.
#include "core/events/SingletonPersistent.h"

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    bool isLogin = false;
    static inline bool isCallLogin = false;

    // Marks a login call as started; the server exchange itself is not part of the game yet.
    void DoLogin();
    int loginCallCount() const { return loginCallCount_; }

private:
    int loginCallCount_ = 0;
};
