#pragma once
// One cell of the backpack: a booster's icon and count; a tap shows its name and description.
#include <string>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class itemBackpack : public engine::Behaviour {
public:
    REWARD_TYPE TYPE = REWARD_TYPE::SupperCook;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtCount;
    engine::Handle<engine::Button> btnItem;
    std::string strNameBoost, strContentBoost;

    void SetIcon();
    void SetCount(const std::string& text);
    void SetType(REWARD_TYPE type) { TYPE = type; }
    void SetName(const std::string& text) { strNameBoost = text; }
    void SetContent(const std::string& text) { strContentBoost = text; }
    void ClickItem();

    void Awake() override;
    void OnDestroy() override;
};
