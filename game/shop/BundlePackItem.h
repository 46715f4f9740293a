#pragma once
// The contents view of a bundle pack: its name, its gems and up to twelve booster icons with one
// quantity for all. Only the first bundle has contents in the database; the others keep their layout.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

enum class PackBundle { PACK1 = 0, PACK2 = 1, PACK3 = 2, PACK4 = 3, PACK5 = 4, PACK6 = 5 };

struct BundlePack {
    engine::Handle<engine::Text> txtName, txtGem, txtExtra;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;
    // ObjBoost1 .. ObjBoost12: the icon of booster id N at index N - 1.
    std::array<engine::Handle<engine::GameObject>, 12> ObjBoost;
};

struct BundlePackPrice {
    engine::Handle<engine::Text> txtPrice, txtPriceSale, txtSale;
    engine::Handle<engine::GameObject> btnBuy;
};

class BundlePackItem : public engine::Behaviour {
public:
    // How long the icons wait after the view opens, in real time, before the grid takes them.
    static constexpr float LoadDelay = 0.2f;

    PackBundle _packBundle = PackBundle::PACK1;
    BundlePack _bundlePack;
    engine::Handle<engine::GameObject> LstBoost;
    std::string extra;

    void LoadData();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine LoadLater();
};
