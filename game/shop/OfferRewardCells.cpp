/*
 * Binds a fixed set of reward cells by child name and fills them with a pack's amounts. Bind comes
 * first. Fill only switches cells on, so a view that is reused needs HideAll before it, or cells
 * of the previous pack stay visible.
 */
#include "shop/OfferRewardCells.h"

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/iap/OfferPacks.h"
#include "shop/ShopViewLookup.h"

namespace {

OfferRewardCells::Cell BindCell(engine::Transform* root, const std::string& name) {
    return {shopview::OptionalObject(root, name), shopview::Optional<engine::Text>(root, name + "/Txt")};
}

void Show(OfferRewardCells::Cell& cell, const std::string& text) {
    if (cell.obj) cell.obj->SetActive(true);
    if (cell.txt) cell.txt->SetText(text);
}

}  // namespace

void OfferRewardCells::Bind(engine::Transform* root, engine::Transform* boosters) {
    gem = BindCell(root, "Gem");
    coin = BindCell(root, "Coin");
    hearts = BindCell(root, "IH");
    imgCoin = shopview::Optional<engine::Image>(root, "Coin");
    // Booster cells may sit under a parent of their own; with none given they are looked up under
    // root.
    for (size_t i = 0; i < BoostIds.size(); ++i) boosts[i] = BindCell(boosters ? boosters : root, "Boost" + std::to_string(BoostIds[i]));
}

void OfferRewardCells::HideAll() {
    for (Cell* cell : {&gem, &coin, &hearts})
        if (cell->obj) cell->obj->SetActive(false);
    for (Cell& cell : boosts)
        if (cell.obj) cell.obj->SetActive(false);
}

// Gives null for an id that has no cell, which Fill takes as a reward to skip.
OfferRewardCells::Cell* OfferRewardCells::Boost(int id) {
    for (size_t i = 0; i < BoostIds.size(); ++i)
        if (BoostIds[i] == id) return &boosts[i];
    return nullptr;
}

std::string OfferRewardCells::BoostText(int id, int quantity) {
    // Ids 28 to 32 are timed and the rest counted, so id 5 with 2 reads "x2".
    return id >= 28 && id <= 32 ? OfferPacks::TimedBoostText(quantity) : "x" + std::to_string(quantity);
}

// Returns the booster cells shown, in the order of ids; gem, coin and heart cells are not in the
// list. An id listed twice reuses its cell, so the later quantity stays and the cell is returned
// twice.
std::vector<engine::GameObject*> OfferRewardCells::Fill(int gems, int coins, int heartMinutes, const std::vector<int>& ids,
                                                        const std::vector<int>& quantities, bool worldCoin) {
    if (gems > 0) Show(gem, std::to_string(gems));
    if (coins > 0) {
        Show(coin, std::to_string(coins));
        if (worldCoin && imgCoin) GameSetting::ChangeUICoin(imgCoin.get());
    }
    if (heartMinutes > 0) Show(hearts, OfferPacks::HeartText(heartMinutes));
    std::vector<engine::GameObject*> shown;
    for (size_t i = 0; i < ids.size(); ++i) {
        Cell* cell = Boost(ids[i]);
        if (!cell || !cell->obj) continue;
        Show(*cell, BoostText(ids[i], i < quantities.size() ? quantities[i] : 0));
        shown.push_back(cell->obj.get());
    }
    return shown;
}
