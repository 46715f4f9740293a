#pragma once
// The reward cells of a timed pack's view: gems, coins, unlimited hearts and one cell per booster
// id, each an object with a "Txt" label. A cell the template leaves out is skipped.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

struct OfferRewardCells {
    // The boosters a pack view has a cell for: counts, and the timed ones (28 to 32) in seconds.
    static constexpr std::array<int, 15> BoostIds = {1, 3, 5, 6, 7, 8, 9, 10, 11, 26, 28, 29, 30, 31, 32};

    struct Cell {
        engine::Handle<engine::GameObject> obj;
        engine::Handle<engine::Text> txt;
    };
    Cell gem, coin, hearts;
    engine::Handle<engine::Image> imgCoin;
    std::array<Cell, BoostIds.size()> boosts;

    // "Gem", "Coin" and "IH" under `root`; "Boost" + id under `boosters` (the root when null).
    void Bind(engine::Transform* root, engine::Transform* boosters = nullptr);
    void HideAll();
    // Shows what the pack holds; with `worldCoin` the coin picture becomes the current world's.
    // Returns the booster cells shown, in list order (ids without a cell are skipped).
    std::vector<engine::GameObject*> Fill(int gems, int coins, int heartMinutes, const std::vector<int>& ids,
                                          const std::vector<int>& quantities, bool worldCoin);
    Cell* Boost(int id);
    // "x" and the count; timed boosters as minutes and seconds.
    static std::string BoostText(int id, int quantity);
};
