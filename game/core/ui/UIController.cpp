#include "core/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"

void UIController::INITGoal() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* goal = engine::Prefabs::Instantiate("Prefabs/Goal", canvas ? canvas->transform() : nullptr);
    if (goal) goal->SetActive(true);
}
