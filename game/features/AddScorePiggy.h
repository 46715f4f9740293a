#pragma once
// The piggy bank's gems for a won level, kept in the common store, where the bank's popup and the
// map's piggy button read them. A cycle's countdown and its closing are plain preference entries.
struct AddScorePiggy {
    // From the piggy bank's unlock level on: the first win of a cycle-start level empties a closed or
    // expired bank; then the win adds its gems while the bank's cycle runs.
    static void AddPiggyBankPoint(int levelStage);
    // One win's gems, up to the bank's capacity; an expired cycle closes the bank instead.
    static void CollectPiggy();
    // Empties a bank that is closed or whose cycle has ended; a running cycle is left alone.
    static void ResetKeyPiggy();
    // Level numbers that start a new piggy-bank cycle in a world.
    static bool IsCycleStart(int world, int level);

    static constexpr const char* EndKey = "COUNT_DOWN_TIMER_PIGGYBANK";
    static constexpr const char* BoughtKey = "Buy_piggy_bank";
    static constexpr const char* UnlockKey = "unlock_piggy";
};
