#pragma once
// The map's watch-an-ad popup: its step rewards per ad segment come from the game database; the
// open popup shows its reward ladder in a list that scrolls sideways.
#include <map>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "data/database/AdsTableRows.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class PopupWatchAds : public SceneSingleton<PopupWatchAds> {
public:
    static inline std::map<int, ItemRewardAdsMap> dicReward;
    // The ladder starts again: its rewards, its day and its rest stamp are emptied and its count is 0.
    static void ResetData();

    // The open popup; null when it is closed.
    static PopupWatchAds* instance() { return Current(); }

    // Width of one reward item of the list, and how many the list shows at once.
    static constexpr float ItemWidth = 200.f;
    static constexpr int ItemsShown = 3;

    engine::Handle<engine::GameObject> objGem, btnScroll;
    engine::Handle<engine::RectTransform> content;
    std::vector<engine::Handle<engine::GameObject>> items;

    // The transform of the ladder's last reward item; null without items.
    engine::Transform* GetPosItemAdsMax() const;
    // Moves the list to its end, one item width per step it can scroll, and hides the scroll button.
    void ScrollMax();

    void Awake() override;
};
