/*
 * Finds a scroll view in Awake, from the path Configure stored, then switches it on or off at each
 * fixed step by the number of touches.
 */
#include "core/ui/ScrolViewControler.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(ScrolViewControler);

void ScrolViewControler::Awake() {
    // A scroll view assigned beforehand wins over the configured path.
    if (scrollRect) return;
    engine::ScrollRect* found = scrollRectPath_.empty() ? GetComponent<engine::ScrollRect>()
                                                         : Require<engine::ScrollRect>(scrollRectPath_);
    scrollRect = engine::Handle<engine::ScrollRect>(found);
}

void ScrolViewControler::FixedUpdate() {
    // One touch enables it and two disable it; any enabled state set elsewhere is overwritten at
    // the next step.
    if (scrollRect) scrollRect->SetEnabled(engine::Input::touchCount() < 2);
}

bool ScrolViewControler::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"scrollRect"}, error)) return false;
    if (props.contains("scrollRect")) {
        if (!props["scrollRect"].is_string()) {
            error = "scrollRect must be the path of a child";
            return false;
        }
        scrollRectPath_ = props["scrollRect"].get<std::string>();
    }
    return true;
}
