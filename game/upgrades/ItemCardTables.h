#pragma once
// What each restaurant's older upgrade card knows of its items: the picture of each level and its
// size on the card, what the info panel shows, the gate levels that hold an item back and the
// counter of bought upgrades. One table per restaurant; the card classes only pick theirs.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// What the info panel shows for an item.
enum class CardLayout { Machine, Pan, Oven, Food, Plate };

struct CardPictureSize {
    enum class Kind { Native, Scaled, Fixed, ByLevel, Placed };
    Kind kind = Kind::Placed;
    float factor = 1.f;       // Scaled: times the sprite's own size
    engine::Vec2 size{};      // Fixed: at every level; ByLevel: at level 2
    engine::Vec2 sizeTop{};   // ByLevel: at level 3 (other levels keep the placed size)
};

struct CardItem {
    CardItem(std::string picture_, CardPictureSize size_, CardLayout layout_, std::string panelName_ = {})
        : picture(std::move(picture_)), size(size_), layout(layout_), panelName(std::move(panelName_)) {}
    std::string picture;  // "{0}" stands for the level
    CardPictureSize size;
    CardLayout layout = CardLayout::Food;
    std::string panelName;  // given to the info panel (restaurant 8 only)
};

struct CardTable {
    CardTable() = default;
    CardTable(int restaurant_, std::vector<CardItem> items_, std::vector<int> keyGates_)
        : restaurant(restaurant_), items(std::move(items_)), keyGates(std::move(keyGates_)) {}
    int restaurant = 0;  // 0: the current restaurant
    std::vector<CardItem> items;  // item id i is items[i - 1]
    std::vector<int> keyGates;
    bool builtInPictures = false;
    bool clampsRowIndex = false;      // keeps the row index inside an item's rows
    std::vector<int> fullAtLevel2;    // items with a single upgrade
    bool logsPlayerLevel = false;
    bool storesType = false;
    bool titlesFromCard = false;      // panel titles and kinds come from the card's own values
    int noPanelItem = 0;              // an item that shows no info panel
};

// The table of restaurant 1..8 (8 also serves every restaurant above it); nullptr outside.
const CardTable* CardTableOf(int restaurant);

// The picture name of a level: the format with "{0}" replaced.
std::string CardPictureName(const std::string& format, int level);

// The upgrade counter entry of a card's restaurant.
std::string CardCounterKey(const CardTable& table, int currentRestaurant);

enum class CardState { Locked, Open, Full };

// The lock rule of a card: below the item's unlock level it is locked; a full item is never held
// back; at a gate level equal to the unlock level it waits until the map has opened that gate.
CardState DecideCardState(const CardTable& table, int id, int level, int playerLevel, int levelUnlock, bool gateOpened);
