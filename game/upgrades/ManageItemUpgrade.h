#pragma once
// The upgrade board of a restaurant that has its own card class: one card per item of the card's
// table, the kitchen's stations under the cook group and its foods under the carrot group, and one
// unboxing sound at a time.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "upgrades/ItemUpgradeBase.h"

namespace engine {
class GameObject;
}

class ManageItemUpgrade : public SceneSingleton<ManageItemUpgrade> {
public:
    static ManageItemUpgrade* Instance() { return Current(); }

    std::vector<engine::Handle<ItemUpgradeBase>> LstItemTabCook, LstItemTabCarrot;
    engine::Handle<engine::GameObject> GroupCook, GroupCarrot;
    bool playSound = false;

    // The card class the board builds (ItemDonut, ItemRes2 ... ItemRes8), the template of one card
    // and, by item id - 1, each card's own values (restaurant 8's titles and value kinds).
    std::string card, cell;
    engine::Json cards = engine::Json::array();

    // The card of an item, wherever its tab put it; null when the board has none.
    ItemUpgradeBase* Card(int id) const;
    // Every card in item order.
    std::vector<engine::Handle<ItemUpgradeBase>> Cards() const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlaySoundOpenFood();
    bool listening_ = false;
    bool built_ = false;
};
