#pragma once
// The attention effect of a popup button; disabling the component stops it. So far the effect
// itself is not drawn.
#include "engine/core/Component.h"

class EFPopupBtn : public engine::Behaviour {};
