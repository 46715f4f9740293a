#pragma once
// One kitchen item on the upgrade screen's board: its picture at its level, its stars and the price
// of the next level, in one of three states (locked, open, full). The first open showing unboxes the
// item once; a tap opens the info panel; a bought level pops the picture.
#include <string>
#include <vector>

#include "data/database/KitchenTableRows.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
class RectTransform;
}  // namespace engine

class ItemUpgradeHandlde : public engine::Behaviour {
public:
    // The item's level in the current restaurant is the last.
    bool IsFull() const;
    // The recommendation value of the next level (0 never) and the level from which the item opens.
    int GetRecommentUpgrade();
    int GetLevelUnlock();
    void OnSetItemData(int index, bool sortingOrder);
    void OnClickUpgradeButton();
    void ShowItemInfo();
    void OnUpgradeSuccess(int id);
    void Jump(float delay, float duration);
    void ShowRecommend(bool on);

    enum class State { Locked, Unlocked, Full };
    State state() const { return state_; }

    int id = 0;
    std::vector<ItemUpgrade> itemUpgrade;
    engine::Vec3 posDefauft{};
    engine::Handle<engine::GameObject> ObjLockItem, objUnlockItem, ObjRecomemend, ObjPrice, ObjStar, objPriceGem, EffectInit;
    engine::Handle<engine::Image> imgItem, imgStar1, imgStar2, btnImage;
    engine::Handle<engine::Text> txtPrice, txtPriceGem, txtName;
    engine::Handle<engine::Button> BtnUpgrade;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadRows();
    void ShowLevel(int L);
    void ShowLocked();
    void ShowUnlocked(int L);
    void ShowFull();
    void SetPicture(int L);
    void SetStars(int L);
    void SpawnEffect();
    void PopPicture();
    engine::Routine Unboxing();
    bool bound_ = false;
    State state_ = State::Locked;
};
