#pragma once
// Base of every popup: its identity and priority, and the overridable steps of showing, hiding
// (which removes the popup and announces DestroyPopup on the bus) and a short pop-in animation.
#include "core/events/SharedEnums.h"
#include "engine/core/GameObject.h"

class PopupBase : public engine::Behaviour {
public:
    ~PopupBase() override = 0;

    NamePopups Namepopup() const { return namepopup_; }

    virtual NamePopups GetNamePopup() { return Namepopup(); }
    // Never negative.
    virtual int GetPriority() { return Priority() < 0 ? 0 : Priority(); }
    virtual void Show();
    virtual void Hide();
    // Pops `obj` in from 0.85 of its scale, over 1.01 and 0.995, back to its scale, in real time.
    virtual void AnimShowPopup(engine::GameObject* obj);

protected:
    int Priority() const { return priority_; }
    // Removes an inactive popup and announces it; a visible popup is left alone.
    virtual void DestroyPopup();

private:
    NamePopups namepopup_ = NamePopups::Setting;
    int priority_ = 0;
    bool destroyRequested_ = false;
};
