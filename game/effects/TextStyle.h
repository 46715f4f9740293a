#pragma once
// A label's named text style, so far only which style it was last given.
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"

class TextStyle : public engine::Behaviour {
public:
    TextStyle() { receivesFrameCalls_ = false; }
    void ChangeStyleText(TYPE_TEXT type) { typeText_ = type; }
    TYPE_TEXT typeText() const { return typeText_; }

private:
    TYPE_TEXT typeText_{};
};
