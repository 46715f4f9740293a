#include "level/flow/GoalController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(GoalController);

bool GoalController::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"showSeconds"}, error) && engine::ReadProp(props, "showSeconds", showSeconds, error);
}

void GoalController::Start() {
    if (engine::Transform* t = transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) {
            static const char* goalTerms[] = {"GoalCoins", "GoalDishes", "GoalLikes", "GoalPoints"};
            const int kind = GameSetting::Type_Level;
            I18nExtension::SetTextI18n(text, goalTerms[kind >= 1 && kind <= 3 ? kind - 1 : 3],
                                       {{"GOAL", std::to_string(GameSetting::GOAL)}});
        }
    StartRoutine(ShowAndFly());
}

engine::Routine GoalController::ShowAndFly() {
    co_await engine::Wait(showSeconds);
    if (GameManage* level = GameManage::Instance()) level->LoadGame();
    gameObject()->SetActive(false);
}
