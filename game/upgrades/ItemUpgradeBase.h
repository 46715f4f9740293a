#pragma once
// The older upgrade card of one kitchen item: its picture at its level, two stars, the coin price of
// the next level and one of three states (locked, open, full). Each restaurant's card class only
// selects its restaurant's table (ItemCardTables.h); the rules live here once.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "upgrades/ItemCardTables.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

class ItemUpgradeBase : public engine::Behaviour {
public:
    explicit ItemUpgradeBase(int tableRestaurant = 0) : tableRestaurant_(tableRestaurant) {}

    virtual void OnSetItemData(int id, bool flag);
    virtual void OnSetData(int idProduct, int level, const std::string& path, bool flag);
    virtual void OnUpdateProgress();
    virtual void ShowItemInfo();
    virtual void AddCoinsGem(int _coins, int _gems);
    virtual void OnLoadItemData(int id, int index);

    void OnClickUpgradeButton();
    void OnShowLockItem();
    void OnUpgradeSuccess(int id);
    // The picture's pop after a bought level; a mirrored picture stays mirrored.
    void OnPlayEffect();
    // The screen's recommendation mark on this card.
    void ShowRecommend(bool on);
    bool Recommended() const;

    CardState state() const { return state_; }
    const CardTable* table() const { return CardTableOf(tableRestaurant_); }
    // The item's level in the restaurant whose rows the card reads.
    int ItemLevel() const;
    // The sprite a picture format names at a level: restaurant 1's built-in pictures, the others'
    // from the loaded restaurant content.
    std::string PictureSprite(const std::string& path, int level) const;

    int id = 0;
    std::string itemName;
    std::array<int, 3> itemData{}, itemDataUpgrade{};  // main value, burn time, places
    int levelUnlock = 0;
    int coinPrice = 0, gemPrice = 0;
    int indexRecomed = 0;
    int type = 0;
    bool isUpFull = false, isSetData = false;
    // Restaurant 8's panel titles (terms) and value kinds, set per card.
    std::string tittle1, tittle2;
    int typeOp1 = 0, typeOp2 = 0;
    engine::Vec3 posDefauft{};
    engine::Vec3 _itemScale{1.f, 1.f, 1.f};
    engine::Vec2 pictureBox_{};  // the template's picture box, read before the first sizing

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const CardItem* Item() const;
    int Restaurant() const;
    void ShowLocked();
    void ShowOpen(int level, const std::string& path);
    void ShowFull(const std::string& path);
    void SetPicture(const std::string& path, int level);
    void ApplySize(const CardItem& item, int level);
    void SetStars(int filled);
    void SetAction(void (ItemUpgradeBase::*action)());
    engine::Routine playUnbox();
    void SpawnEffect();

    int tableRestaurant_;
    CardState state_ = CardState::Locked;
    engine::Handle<engine::GameObject> ObjLockItem, objUnlockItem, ObjPrice, ObjMax, ObjStar, ObjRecomemend, EffectInit;
    engine::Handle<engine::Image> imgCoin;
    engine::Handle<engine::Image> imgItem, imgStar1, imgStar2, btnImage;
    engine::Handle<engine::Text> txtPrice;
    engine::Handle<engine::Button> BtnUpgrade;
    engine::Handle<engine::Button> cardButton;  // the whole card, so a tap on its picture or lock counts
};

// One card class per restaurant; each picks its restaurant's table. ItemRes8 serves the current one.
class ItemDonut : public ItemUpgradeBase {
public:
    ItemDonut() : ItemUpgradeBase(1) {}
    void AddCoinsGem(int _coins, int _gems) override;
};
class ItemRes2 : public ItemUpgradeBase {
public:
    ItemRes2() : ItemUpgradeBase(2) {}
};
class ItemRes3 : public ItemUpgradeBase {
public:
    ItemRes3() : ItemUpgradeBase(3) {}
};
class ItemRes4 : public ItemUpgradeBase {
public:
    ItemRes4() : ItemUpgradeBase(4) {}
};
class ItemRes5 : public ItemUpgradeBase {
public:
    ItemRes5() : ItemUpgradeBase(5) {}
};
class ItemRes6 : public ItemUpgradeBase {
public:
    ItemRes6() : ItemUpgradeBase(6) {}
};
class ItemRes7 : public ItemUpgradeBase {
public:
    ItemRes7() : ItemUpgradeBase(7) {}
};
class ItemRes8 : public ItemUpgradeBase {
public:
    ItemRes8() : ItemUpgradeBase(8) {}
};
