#pragma once
// What the handlers of the later restaurants share on top of the base: their unlock steps as
// tables (key, unlock level, reveals, stations sized), the restore of earlier unlocks, the looks
// that follow upgrade levels, and the restaurant's music from its bundle.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level/play/ManageRestarant.h"

class ResUnlockHandle : public ManageRestarant {
protected:
    struct RevealAt {
        int effect;
        int food;  // index into LstFood
    };
    struct UnlockStep {
        int unlock;  // the entry's unlock level; 0 never unlocks
        std::string key;
        std::vector<RevealAt> reveals;
        bool direct = false;                 // the food shows at once instead of after its reveal step
        std::function<void()> size = {};     // stations sized with the entry
    };

    // Runs the steps in order: each whose level is reached and whose key is missing reveals its
    // foods, sizes its stations, plays the one-time unlock sound when `sound` and writes its key.
    void RunUnlockSteps(const std::vector<UnlockStep>& steps, bool sound);
    // Shows at once what earlier levels unlocked, in the order of `order` (indices into `steps`;
    // empty: the steps' own order).
    void RunRestore(const std::vector<UnlockStep>& steps, const std::vector<size_t>& order = {});
    // `image` shows `prefix` + the item's upgrade level.
    void Look(const engine::Handle<engine::Image>& image, const std::string& prefix, int item, bool native);
    // Plays the bundle clip `clip` looped as the level's music; without it, or without a sound
    // manager, the level stays silent.
    static void PlayResMusic(const std::string& clip, float volume);
    // The first L entries of `objects` on, L the upgrade level of `item`.
    void SizeAll(const std::vector<engine::Handle<engine::GameObject>>& objects, int item);

    static engine::Handle<engine::Image> FirstImage(engine::GameObject* owner, std::string_view list);
};
