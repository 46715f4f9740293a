#pragma once
// Markers that the level and map scenes carry; they translate nothing themselves.
#include "engine/core/Component.h"

class TranslateGameplay : public engine::Behaviour {
public:
    TranslateGameplay() { receivesFrameCalls_ = false; }
};

class TranslateMap : public engine::Behaviour {
public:
    TranslateMap() { receivesFrameCalls_ = false; }
};
