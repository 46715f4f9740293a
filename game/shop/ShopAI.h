#pragma once
// The small gem shop for a shortfall of gems: the smallest gem pack that covers the gap and the
// next larger one, and a button on to the full shop's gem page.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
}
class ItemShopGem;

class ShopAI : public SceneSingleton<ShopAI, PopupBase> {
public:
    static ShopAI* Instance() { return Current(); }

    // Offers the first pack n (1 to 7) whose gems cover `gems` and pack n + 1; pack 8 twice when
    // none does. The packs are taken in order, whatever their amounts.
    void CheckShowPack(int gems);
    // The first tile's pack for `gems`.
    static int PackFor(int gems);
    void ShowMiniTopbar();
    void ClickMoreOffer();
    void Close();
    // At once, or once the full shop exists when the more-offers button asked for it.
    void Hide() override;

    int ValueGemConvert = 0;
    bool isDelayHide = false, isShowMoreOffer = false;
    engine::Handle<ItemShopGem> itemShopGem1, itemShopGem2;
    engine::Handle<engine::GameObject> objBG, objMoreOffer, btnClose;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideWhenShopOpens();
    bool hiding_ = false;
};
