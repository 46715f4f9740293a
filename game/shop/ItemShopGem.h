#pragma once
// A gem pack tile of the shop: the pack's gems, the share saved, its unlimited hearts, ribbons and
// price; its pack item grants the pack. The small gem shop shows two of them.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class IAPItem;

class ItemShopGem : public SceneSingleton<ItemShopGem> {
public:
    static ItemShopGem* Instance() { return Current(); }
    // 1 to 8; the small gem shop sets it before showing the tile.
    int idPack = 1;
    engine::Handle<engine::Text> txtPrice, txtGem, txtInfinityHeart, txtLabel, txtMore;
    engine::Handle<engine::GameObject> objLabel1, objLabel2;
    engine::Handle<engine::Image> imgPack;
    engine::Handle<IAPItem> iapItem;

    // The share a pack of `gems` at `price` saves against the gems a dollar of the base pack, in
    // whole percent; 0 when it saves nothing or a price is unknown.
    static int SavePercent(float price, int gems, float basePrice, int baseGems);
    // The base of the savings: the cheapest pack (1 to 8) with a known price and gems; 0 when none.
    static int BasePack();
    // The pack (1 to 8) that gives the most gems for its price; 0 while no price is known.
    static int BestValuePack();
    static float PackPrice(int idPack);
    static int PackGems(int idPack);

    void RefreshPrice();
    void SetPricePack();
    void SetLabelPack();
    void SetData();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitPrices();
};

// Unlimited-heart minutes as a badge: whole hours with "h" past 59, else minutes with "m".
std::string HeartBadge(int minutes);
