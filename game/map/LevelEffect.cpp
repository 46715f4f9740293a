/*
 * Writes text into a label that Awake looks up once, on its own object first and otherwise on the
 * child TxtLevel; without a label, SetText does nothing.
 */
#include "map/LevelEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LevelEffect);

void LevelEffect::Awake() {
    txtLevel = engine::Handle<engine::Text>(gameObject()->GetComponent<engine::Text>());
    if (!txtLevel)
        if (engine::Transform* label = transform()->Find("TxtLevel"))
            txtLevel = engine::Handle<engine::Text>(label->gameObject()->GetComponent<engine::Text>());
}

void LevelEffect::SetText(const std::string& text) {
    if (txtLevel) txtLevel->SetText(text);
}
