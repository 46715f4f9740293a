#pragma once
// The full shop: one popup with the bundle, gem pack and booster pages under the small top bar,
// the gifts' notice badge, the late reveal of the close button, and the chain of screens that
// reopen when it closes.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "shop/ItemShopBoost.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class LoadingIAP;

class ShopController : public SceneSingleton<ShopController, PopupBase> {
public:
    // The open shop; null when it is closed.
    static ShopController* Instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::ShopController; }

    // Opens the shop on the bundles, gem or booster tab; another value changes nothing.
    void OnShowShop(GameSupport::TAB_IAP tabIAP);
    void OnClickBtnBundles();
    void OnClickBtnGem();
    // The booster tab button: shows the tab, and past world 1's level 24 teaches its daily and
    // weekly gifts while they are not learnt.
    void OnClickBtnBoost();
    void ShowMore() { OnClickBtnGem(); }
    void CheckShowNotice();
    void ShowTabletLayout();
    float PanelFit() const;
    void ShowShopPopup();
    void HideShop();
    // The close button, on press.
    void Close();
    // The store's busy bar: shown while a purchase made in the shop waits for the store's answer,
    // hidden once it comes (or by itself after a while).
    void ShowLoadingIAP(bool shown);
    // Whether the close button has been revealed (it cannot be pressed before).
    bool closeShown() const { return closeShown_; }

    // The three pages; exactly one is active once a tab is chosen.
    engine::Handle<engine::GameObject> tabBundles, tabGem, tabBoost;
    engine::Handle<engine::GameObject> btnBundles, btnGem, btnBoost, btnClose, Notice;
    engine::Handle<engine::GameObject> imgBG, imgBlack, contentbundle, contentGem, contentBoost, bundle5, tabgem4;
    engine::Handle<engine::Text> txtTabBundles, txtTabGem, txtTabBoost;
    // The booster tiles in order; the tenth is booster 10's.
    std::vector<engine::Handle<ItemShopBoost>> itemShopBoost;
    engine::Handle<LoadingIAP> loadingIAP;
    engine::Handle<engine::GameObject> DailyGift, WeeklyGift, btnDailyGift;
    // Moved, scaled or swapped on a tablet; the gem page's extra backgrounds are optional in the template.
    engine::Handle<engine::GameObject> objMenu, btnMore, bgMore, bgGem4;
    GameSupport::TAB_IAP tab = GameSupport::TAB_IAP::BUNDLES;
    bool isUpgrade = false;
    engine::DateTime timeCount;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChooseTab(GameSupport::TAB_IAP tabIAP);
    void ShowbtnClose(float delay);
    bool listening_ = false;
    bool closeShown_ = false;
    bool closing_ = false;
};
