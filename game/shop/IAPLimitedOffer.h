#pragma once
// The limited offer: bundle 1 (gems and a set of boosters) on sale for a 75-hour window that starts
// again each time it runs out, until either form was taken; from then on the regular form alone.
// Either form buys through the store and grants the same contents on its confirmation.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class IAPLimitedOffer : public SceneSingleton<IAPLimitedOffer, PopupBase> {
public:
    static IAPLimitedOffer* instance();
    static constexpr int WindowHours = 75;

    // A take, run once per confirmed purchase.
    static void GrantBundle(bool sale);

    int priority = 3;
    engine::DateTime timeCount;
    engine::TimeSpan timeSpan;
    bool CheckSalecode = false;
    engine::Handle<engine::Text> gemReward, startPackPrice, txtSaleCost, txtSale, txtTimer;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;
    // Icons by booster id 1 to 12 (index id - 1).
    std::vector<engine::Handle<engine::GameObject>> ObjBoost;
    engine::Handle<engine::GameObject> btnBuy, btnClose, countDown, sale, imgBlack;
    // 1 the sale form, 2 the regular form.
    int bound = 0;

    NamePopups GetNamePopup() override { return NamePopups::LimitedOffer; }
    int GetPriority() override { return priority; }
    void RefreshData();
    void SetBoost();
    void OnShowSales();
    void OnHideSales();
    void SetSaleCode();
    void OnCountDownOffer();
    void buyIAPs();
    void buyIAPSales();
    void Close();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool opened_ = false;
};
