#pragma once
// The root of a restaurant's upgrade board: lays out one item cell per item of the restaurant's
// upgrade table, in item order, hops them in, and sounds one unboxing at a time.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "upgrades/ItemUpgradeHandlde.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
}

class UpgradeItemManager : public SceneSingleton<UpgradeItemManager> {
public:
    static UpgradeItemManager* Instance() { return Current(); }

    // The board's cards, position = item id - 1.
    std::vector<engine::Handle<ItemUpgradeHandlde>> LstItemUpgrade;
    // The cell template the board builds its cards from.
    std::string cell;
    // The board every restaurant of the built-in ones uses.
    static constexpr const char* BoardTemplate = "Prefabs/Upgrade/UpgradeBoard";
    // The cards' group, when the board has one (a child "GroupItem"); the cards are built inside it, or
    // inside its rows when it stacks rows (children with a layout group of their own).
    engine::Handle<engine::HorizontalOrVerticalLayoutGroup> GroupItem;
    // Where the cards' group sits and how far apart its rows or cards are for restaurant 11 on a tablet.
    engine::Vec3 posTableGroup{-45.f, 35.f, 0.f};
    int spacingGroup = 115;
    bool playSound = false;
    float wait_show_done = 0.5f;
    float delay_per_item = 0.04f;
    float item_jump_duration = 0.15f;

    // Every item of the current restaurant is at level 3.
    bool AllFull() const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPlaySoundOpenFood();
    bool listening_ = false;
};
