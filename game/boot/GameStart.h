#pragma once
// The ways the program enters the game once the engine is up. Each first checks that every interface a
// lower part of the game calls through was installed by the part that implements it: a game with one
// missing would skip that work silently, so it does not start at all.
struct GameStart {
    // The start-up scene. False, after one log line per missing interface, with nothing loaded.
    static bool Begin();
    // A level straight from the command line, skipping the start-up scene.
    static bool BeginLevel(int world, int level, int tier);
    // A mini game for the bot to play.
    static bool BeginMiniGame(int level);
};
