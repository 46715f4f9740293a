#pragma once
// The small gem shop for a shortfall of gems: the smallest gem pack that covers the gap and the
// next larger one, and a button to the full shop's gem page.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class ItemShopGem;

class ShopAI : public SceneSingleton<ShopAI, PopupBase> {
public:
    static ShopAI* Instance() { return Current(); }

    // The smallest pack n (1 to 8) whose gems cover `gems`, 8 when none does; shows it and n + 1.
    void CheckShowPack(int gems);
    // The smallest pack covering `gems`.
    static int PackFor(int gems);
    void OnClickMore();
    void Close();

    int gemsNeeded = 0;
    engine::Handle<ItemShopGem> tile1, tile2;
    engine::Handle<engine::GameObject> btnMore, btnClose;

    void Awake() override;
};
