#pragma once
// The first-scene controller of the start-up, so far only the two ways of continuing into the game,
// which it counts: the choice of the first scene is not built yet.
struct DataController {
    static void StartGame();
    // The update check before the first scene; until it is built it goes straight on to StartGame.
    static void CheckUpdateVersion();
    static void doLoginAndLoadScene();

    static int startGameCalls();
    static int checkUpdateCalls();
    static int loginAndLoadCalls();
};
