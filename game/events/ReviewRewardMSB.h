#pragma once
// The short-lived bubble that previews what a milestone or an event pays: one icon with its amount
// per reward part, closing itself after a few seconds.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "events/ItemRewardPopup.h"

namespace engine {
class GameObject;
}

// A preview icon: amounts read as the preview bubble writes them.
class ItemReviewMSB : public ItemRewardPopup {
public:
    std::string SetValueReward(int value) override;
    // The text of `value` for a part of kind `type`.
    static std::string ValueText(REWARD_TYPE type, int value);
};

class ReviewRewardMSB : public SceneSingleton<ReviewRewardMSB, PopupBase> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static constexpr float LifeSeconds = 5.f;
    // The live one, shown or hidden; null once it is destroyed.
    static ReviewRewardMSB* Instance() { return Current(); }

    engine::Handle<engine::GameObject> itemTemplate, Parent, btnClose;
    std::vector<engine::Handle<ItemReviewMSB>> Clones;

    NamePopups GetNamePopup() override { return NamePopups::ReviewRewardMSB; }
    void Hide() override;

    void CreateOneItem(REWARD_TYPE type, int amount);
    void ClearClone();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine AutoClose();
    engine::Routine CloseIfEmpty();
};
