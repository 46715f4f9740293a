#include "level/flow/ControlStar.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(ControlStar);

bool ControlStar::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"numberStar"}, error) && engine::ReadProp(props, "numberStar", numberStar, error);
}

void ControlStar::Awake() {
    if (gameObject()->HasList("starIcon"))
        for (const auto& star : gameObject()->List("starIcon")) starIcon.push_back(star);
}

void ControlStar::Start() { InvokeRepeating("LightNext", [this] { LightNext(); }, 0.25f, 0.55f); }

void ControlStar::LightNext() {
    // The repetition runs on after the last star and then changes nothing.
    if (i == numberStar || i < 0 || i >= static_cast<int>(starIcon.size())) return;
    if (starIcon[static_cast<size_t>(i)]) starIcon[static_cast<size_t>(i)]->SetActive(true);
    ++i;
}
