#pragma once
// The welcome pack and the super welcome pack offered as a level is left. This part only keeps the
// way back to the map going once the player closes it, as the level scene waits on the offer to
// load the map.
// Stand-in: the offer itself is the titled panel of PopupStandIn.
#include "engine/core/Component.h"

class IAPManagerStarterPack : public engine::Behaviour {
public:
    void Start() override;
};

// The super welcome pack closes the same way.
class UISpecialOfferHandle : public IAPManagerStarterPack {};
