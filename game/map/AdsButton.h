#pragma once
// One video balloon of the map: it shows whether it pays coins or gems and, when tapped, asks the
// map's top bar for the video; it goes once its video has paid.
#include <any>

#include "core/events/EventName.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class AdsButton : public engine::Behaviour {
public:
    AdsButton() { receivesFrameCalls_ = false; }

    int typeReward = 0;  // 0 coins, 1 gems
    engine::Handle<engine::Image> imgReward;
    engine::Handle<engine::Button> eventTrigger;
    engine::Handle<engine::GameObject> txtCoin, txtGem;

    void ClickBtnWatch();
    void DetroyAdsButton(EventName evn);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};
