#pragma once
// The first-scene controller of the start-up, so far only the two ways of continuing into the game,
// which it counts: the choice of the first scene is not built yet.
struct DataController {
    static void StartGame();
    static void doLoginAndLoadScene();

    static int startGameCalls();
    static int loginAndLoadCalls();
};
