#pragma once
// A bundle tile of the shop: a pack's coins, gems, unlimited hearts and boosters, its name, ribbons
// and price; its pack item grants the pack. With is_attach it is the bundle card shown inside
// another popup, whose purchase that popup hears of.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class IAPItem;

class ItemShopBundle : public SceneSingleton<ItemShopBundle> {
public:
    // The bundle tile shown last; null once it hides.
    static ItemShopBundle* Instance() { return Current(); }
    // Set before the tile is activated: 1 to 6.
    int idPack = 1;
    bool is_attach = false;
    engine::Handle<engine::Text> txtTitle, txtPackName, txtCoin, txtGem, txtLabel, txtInfinityHeart, txtPrice;
    engine::Handle<engine::GameObject> objCoin, objGem, objLabel1, objLabel2;
    // Indexed by reward id - 1; absent entries are kinds the tile cannot show.
    std::vector<engine::Handle<engine::GameObject>> objBoost;
    std::vector<engine::Handle<engine::Text>> txtBoost;
    engine::Handle<IAPItem> iapItem;

    void RefreshPrice();
    void SetPricePack();
    void SetNamePack();
    void SetLabelPack();
    void SetData();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitPrices();
    std::string txtTitlePath_;
};
