#pragma once
// The combo view of a view template: which boosters combo pack `IDCombo` (1 to 6) holds and how
// many of each. Slot i stands for booster id i + 1; its child "Txt" shows the count.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ComboIAP : public engine::Behaviour {
public:
    int IDCombo = 0;
    std::vector<engine::Handle<engine::GameObject>> lstBoost;
    std::vector<engine::Handle<engine::Text>> LstTxtBoostNum;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override { SetInfoCombo(); }
    void SetInfoCombo();

private:
    std::vector<std::string> slotPaths_;
};
