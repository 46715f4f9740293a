#pragma once
// The first-scene controller of the start-up, so far only the two ways of continuing into the game,
// which it counts: the choice of the first scene is not built yet.
struct DataController {
    static void StartGame();
    // The update check before the first scene; until it is built it goes straight on to StartGame.
    static void CheckUpdateVersion();
    static void doLoginAndLoadScene();

    // A bundle download reports a lost or stalled connection; the no-internet panel is not built yet,
    // so it is counted and logged.
    static void CheckDisconnect();
    // Whether the start-up controller is there: it shares the start-up scene with the boot object.
    static bool IsPresent();

    static int startGameCalls();
    static int disconnectCalls();
    static int checkUpdateCalls();
    static int loginAndLoadCalls();
};
