#pragma once
// The mystery gift popup: four closed boxes drawn from the "GiftboxLandmark" table; the first box
// tapped opens for free, each further one after a rewarded advertisement.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ItemMysteryGift;

class MysteryGift : public SceneSingleton<MysteryGift, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static MysteryGift* Instance() { return Current(); }
    static constexpr int BoxCount = 4;
    // Given when the popup goes away before its free box was opened.
    static constexpr int GemsWithoutClaim = 2;

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> btnClose;
    engine::Handle<engine::GameObject> ParentItem;
    std::string PrefabItem = "Prefabs/ItemMysteryGift";
    std::vector<engine::Handle<ItemMysteryGift>> lstClones;
    // From a box's tap until its reward has flown; the close waits for it.
    bool Rewarding = false;
    bool FreeClaim = true;
    std::vector<int> IDRandom;
    int Rand = -1;

    NamePopups GetNamePopup() override { return NamePopups::MysteryGift; }
    void InitItemMystery();
    void Hide() override;
    void UpdateStatusClaim();
    void ClearlstItem();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    // The row indexes of up to BoxCount distinct rows of kinds a box can grant.
    std::vector<int> DrawRows();
    engine::Routine CloseWhenRewarded();
    bool bound_ = false;
    bool closing_ = false;
};
