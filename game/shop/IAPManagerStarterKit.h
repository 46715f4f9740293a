#pragma once
// The starter kits: two kits side by side, each with fixed contents and a sale price that holds
// for the kit's sale window (restarted after it ends when the kit's row says so), the regular
// price afterwards or once the kit was taken. Either price buys the same contents through the
// store; a kit can be taken any number of times.
// (The class keeps its own name: the table's on-off switch already holds the offer's usual one.)
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

enum class PackStaterKit { PACK1 = 0, PACK2 = 1, PACK3 = 2 };

// One kit's contents, filled when its panel becomes active.
class StaterKitItem : public engine::Behaviour {
public:
    PackStaterKit _packStaterKit = PackStaterKit::PACK1;
    bool completeEnable = false;
    engine::Handle<engine::Text> txtName, txtCoin, txtGem;
    engine::Handle<engine::GameObject> ObjCoin, ObjGem;
    // Icons by slot 1 to 11 (index slot - 1); slot 4 shows the helping hand (26).
    std::vector<engine::Handle<engine::GameObject>> ObjBoost;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
};

class IAPStarterKitPopup : public SceneSingleton<IAPStarterKitPopup, PopupBase> {
public:
    static IAPStarterKitPopup* Instance();

    // A kit's take, run once per confirmed purchase: contents, taken mark, reveal, spend. False
    // for a kit that is not sold.
    static bool GrantKit(int idPack, bool sale);
    // The discount of a kit's sale price against its regular one, raised to a multiple of 5; 0
    // when none can be shown.
    static int PercentSale(float regular, float sale);
    static const std::string& ProductKey(int idPack, bool sale);

    struct PriceBlock {
        engine::Handle<engine::Text> txtPrice, txtSale, txtPriceSale, txtTimer;
        engine::Handle<engine::GameObject> objPrice, objSale, sale;
        engine::Handle<engine::Button> btnBuy;
        // 0 nothing bound, 1 the sale form, 2 the regular form.
        int bound = 0;
    };
    PriceBlock pack[2];
    engine::DateTime timeCount1, timeCount2;
    engine::TimeSpan timeSpawn1, timeSpawn2;
    engine::Handle<engine::GameObject> BG, imgBlack, btnClose;

    NamePopups GetNamePopup() override { return NamePopups::IAPStarterKit; }
    void RefreshPrice();
    void OnShowSales(int k);
    void onHideSalePack(int k);
    void SetSaleCode(int k);
    void OnBuySale(int idPack);
    void OnBuy(int idPack);
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCountDownOfferPack(int k);
    engine::DateTime& timeCount(int k) { return k == 1 ? timeCount1 : timeCount2; }
    bool opened_ = false;
};
