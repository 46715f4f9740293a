#include "effects/DisableDish.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(DisableDish);

void DisableDish::Awake() { Bind(); }

// The slot asks right after building the picture, which may be before the picture's Awake.
void DisableDish::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!dishPath_.empty()) ObjDish = engine::Handle<engine::GameObject>(RequireChild(dishPath_));
}

void DisableDish::OnActiveDish(bool isActive) {
    Bind();
    if (ObjDish) ObjDish->SetActive(isActive);
}

bool DisableDish::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"ObjDish"}, error) && engine::ReadProp(props, "ObjDish", dishPath_, error);
}
