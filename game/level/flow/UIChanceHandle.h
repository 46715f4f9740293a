#pragma once
// The second-chance popup of a level whose condition was broken (food burnt, food thrown away, a
// customer left): a booster 9 forgives the break and resumes the level.
#include <string>

#include "core/events/SharedEnums.h"
#include "level/flow/RescuePopup.h"

namespace engine {
class Text;
}

class UIChanceHandle : public RescuePopupOf<UIChanceHandle> {
public:
    static UIChanceHandle* Instance() { return Open(); }

    // NO_BURN 4, NO_RECYLE 5 or NO_CUSTOMER_LEAVE 6; other values leave the content as it is.
    int levelType = 0;
    engine::Handle<engine::Image> imgIcon;

    void OnSetContent(int type);

    void Awake() override;
    void OnEnable() override;

protected:
    const Kind& kind() const override;
    void FillLabels() override;
    void OnGemsShort(int gems) override;
    bool ApplyBoosterRescue() override;
    bool ApplyFreeRescue(int reward) override;
    void LoseLevel() override;
};
