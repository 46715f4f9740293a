#pragma once
// The dish instruction bar at the level screen's edge: slides out to show a dish and its
// ingredients with plus signs between them, and back in.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
}

class UIInstructionHandle : public SceneSingleton<UIInstructionHandle> {
public:
    UIInstructionHandle() { receivesFrameCalls_ = false; }

    // The first enabled bar, until it is disabled.
    static inline const engine::Handle<UIInstructionHandle>& Instance = current_;
    static constexpr bool KeepFirst = true;
    std::vector<engine::Handle<engine::Image>> imgIngredient;
    std::vector<engine::Handle<engine::Image>> imgPlus;  // sign i stands after slot i
    engine::Handle<engine::Image> imgItem;
    engine::Handle<engine::Image> imgBar;
    engine::Handle<engine::Button> btnBar;
    std::string spriteQuestion = "Instruction/question";
    engine::Vec2 startBarPosX{-285, 0};
    engine::Vec2 endBarPosX{-24, 0};
    bool isLock = false;
    int id = 0;

    void OnMoveOut();
    void OnMoveIn();
    void OnDelayCall() { OnMoveIn(); }
    void OnClickInstructionButton();
    void OnSetData(int idRestaurant, int idFood);
    void OnSetDataBurger(int idFood);
    void OnSetDataBBQ() { OnMoveOut(); }
    void OnSetDataSeafood() { OnMoveOut(); }
    void OnSetDataSteakHouse() { OnMoveOut(); }
    void OnSetDataMexican() { OnMoveOut(); }
    void OnSetInstruction(const std::string& dish, const std::vector<std::string>& ingredients);
    // The catalogued picture of that name; empty, with a log line, when the catalogue lacks it.
    static std::string OnLoadSprite(const std::string& path);

    void Awake() override;
    void Start() override;
    // "imgIngredient", "imgPlus": image paths in order; "imgItem", "imgBar", "btnBar": paths;
    // "spriteQuestion": a sprite name.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Slide(engine::Vec2 to, engine::Ease ease, bool backLater);
    void Unlock();
    std::vector<std::string> ingredientPaths_, plusPaths_;
    std::string itemPath_, barPath_, buttonPath_;
};
