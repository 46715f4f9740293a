#pragma once
// The map scene's server start-up: makes sure the player gets logged in (retrying while offline),
// decides the launch's update check, syncs the game clock with the server's and, once the map's
// driver exists, asks for the mail and this week's food festival.
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class UserDataLogin : public engine::Behaviour {
public:
    bool getTimeSeverDone = false;

    void Start() override;
    // The offline login retry, every 0.1 s for as long as the scene lives.
    void CheckLogin();
    void GetTimeServer();
    void CheckUpdateAvailable();

private:
    engine::Routine LoadDataMailEvent();
};
