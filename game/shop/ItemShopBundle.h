#pragma once
// A bundle-pack tile of the shop; with is_attach it is the bundle card shown beside another popup.
// Stand-in: it only shows which pack it offers.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ItemShopBundle : public engine::Behaviour {
public:
    // Set before the tile is activated.
    int idPack = 1;
    bool is_attach = false;
    engine::Handle<engine::Text> txtTitle;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    std::string txtTitlePath_;
};
