#pragma once
// Art of a later world's map that comes from that world's map bundle: the image takes the bundle's
// sprite of the given name and keeps its placeholder when the bundle is not loaded.
#include <string>

#include "engine/core/Component.h"

class MapBundleArt : public engine::Behaviour {
public:
    std::string sprite;  // template value "bundleSprite": the sprite's name inside the bundle, e.g. "bg_map"

    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Awake() override;
};
