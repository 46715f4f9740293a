#pragma once
// The small top bar that popups show over their content: coins, gems and hearts, and the icons
// reward effects fly to. So far what others reach: its showing and its icons.
#include <array>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MiniTopbar : public SceneSingleton<MiniTopbar> {
public:
    // The live bar; null when none is open.
    static MiniTopbar* Instance() { return Current(); }

    // Shows the coin, gem and heart counters as asked (the booster counter stays hidden) and keeps
    // this showing in the bar's list of showings.
    void onShow(bool showCoin, bool showGem, bool showBoost, bool showHeart);
    // Redraws the counters from the player's current coins, gems and hearts.
    void UpdateTopbar(bool playAnimCoin, bool playAnimGem, bool playAnimBoost, bool playAnimHeart);

    bool show = false;
    bool showingHeart = false;
    engine::Handle<engine::GameObject> imgHeart, imgCoin, imgGem;
    // One entry per showing: coin, gem, booster, heart.
    std::vector<std::array<bool, 4>> showings;

protected:
    void Awake() override;
};
