/*
 * Counts the reward cells directly under a horizontal layout group and sets the spacing that suits
 * their number. It runs from Start and can be called again when the cells have changed.
 */
#include "shop/AdjustItemRewardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "effects/ItemRewardIAP2020.h"

REGISTER_COMPONENT(AdjustItemRewardLayout);

// Negative spacing makes neighbours overlap: 4 cells give -230. Counts outside 3 to 5, zero
// included, get -30.
float AdjustItemRewardLayout::SpacingFor(int cells) {
    switch (cells) {
        case 3: return -330.f;
        case 4: return -230.f;
        case 5: return -65.f;
        default: return -30.f;
    }
}

void AdjustItemRewardLayout::AdjustLayout() {
    if (!itemRewardAP2020Group) itemRewardAP2020Group = engine::Handle<engine::HorizontalLayoutGroup>(
        gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true));
    engine::HorizontalLayoutGroup* group = itemRewardAP2020Group.get();
    if (!group) return;
    engine::Transform* row = group->transform();
    int cells = 0;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->GetChild(i)->gameObject()->GetComponent<ItemRewardIAP2020>()) ++cells;
    group->SetSpacing(SpacingFor(cells));
    // The padding is copied, changed and set back, so the right, top and bottom values stay as the
    // layout has them.
    engine::RectOffset padding = group->padding();
    padding.left = -10;
    group->SetPadding(padding);
}
