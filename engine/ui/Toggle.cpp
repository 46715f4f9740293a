/*
 * Keeps the on/off state of toggles and makes those sharing a group exclusive. State changes after
 * set-up go through Toggle::Set, which updates the graphic, has the group turn the others off and
 * then reports the change. Groups hold handles and check each one before use, so a destroyed
 * toggle may linger in the list without harm.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& h : toggles_)
        if (h.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Handles that no longer lead to a toggle are dropped in the same pass.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Walks a copy, because SetIsOn(false) runs onValueChanged listeners, and one that registers
    // or unregisters a toggle would change toggles_ during the loop. Turning off never notifies
    // the group, so this does not recurse.
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get(); t && t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Ignores allowSwitchOff, so even a group that must keep a choice ends with none.
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get()) t->Set(false, sendCallback);
}

bool ToggleGroup::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"allowSwitchOff"}, error)) return false;
    if (!ReadProp(props, "allowSwitchOff", allowSwitchOff, error)) return false;
    return true;
}

std::unique_ptr<Component> ToggleGroup::Clone() const {
    auto g = std::make_unique<ToggleGroup>();
    CopyIdentityTo(*g);
    // The member list is not copied; cloned toggles register themselves in Start.
    g->allowSwitchOff = allowSwitchOff;
    return g;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group()) old->UnregisterToggle(this);
    groupRef.Set(g);
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins over the group's current choice.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

// Configure writes isOn_ directly, so the graphic and the group catch up here. If two toggles of a
// group are configured on, the one started last stays on.
void Toggle::Start() {
    ShowGraphic();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* g = group();
    if (isOn_ == value) return;
    // Stored before the group is notified, so listeners of the toggles being turned off already
    // see this one on.
    isOn_ = value;
    ShowGraphic();
    if (value && g) {
        g->RegisterToggle(this);
        g->NotifyToggleOn(this);
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (GameObject* check = graphic.Get(this)) check->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    // The chosen toggle of a group that cannot switch off stays on when tapped again.
    if (ToggleGroup* g = group(); isOn_ && g && !g->allowSwitchOff) return;
    Set(!isOn_, true);
}

bool Toggle::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"isOn", "graphic", "group", "interactable", "transition", "targetGraphic", "normalColor",
                                "highlightedColor", "pressedColor", "disabledColor"},
                        error) ||
        !ConfigureSelectable(props, error))
        return false;
    if (!ReadProp(props, "isOn", isOn_, error)) return false;
    if (!ReadProp(props, "graphic", graphic.path, error)) return false;
    if (!ReadProp(props, "group", groupRef.path, error)) return false;
    return true;
}

std::unique_ptr<Component> Toggle::Clone() const {
    auto t = std::make_unique<Toggle>();
    CopySelectableTo(*t);
    t->isOn_ = isOn_;
    t->graphic = graphic.CloneFor(this);
    t->groupRef = groupRef.CloneFor(this);
    return t;
}

}  // namespace engine
