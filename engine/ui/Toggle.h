#pragma once
// An on/off widget whose check graphic shows while on; toggles in a ToggleGroup are exclusive.
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() { receivesFrameCalls_ = false; }
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIRef<GameObject> graphic;    // the check mark, active while on
    UIRef<ToggleGroup> groupRef;  // template "group": a path such as ".."
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return groupRef.Get(this); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void OnDestroy() override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
