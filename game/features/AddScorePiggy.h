#pragma once
// The piggy bank's gems for a won level. The piggy bank's own popup comes with it; the gems are kept
// in the common store, where the map's piggy button and its automatic popup read them.
struct AddScorePiggy {
    // From the piggy bank's unlock level on: a cycle-start level won at stage 1 empties the bank; then,
    // while the bank's countdown runs and it is not bought out, the win adds its gems up to the maximum.
    static void AddPiggyBankPoint(int levelStage);
    // Level numbers that start a new piggy-bank cycle in a world.
    static bool IsCycleStart(int world, int level);
};
