// The map's side of what the effects and the server replies ask of its screens.
#include "core/ui/PopupBase.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"
#include "engine/core/GameObject.h"
#include "map/ButtonMap.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/ObjectMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "map/UINaviagteButtonHandle.h"
#include "map/UnlockNewWorld.h"

namespace {

// Holds no screen itself: its methods look up the live one at each call, so this one object serves
// across scene changes. Where a lookup gives null, a command does nothing and a query answers
// false, null or empty labels.
struct MapScreensOnMap final : MapScreens {
    bool MapOpen() override { return UIMapHandle::Instance() != nullptr; }

    void ShowNoInternet() override {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    }

    // Walks the whole list, so several popups of one name are all deactivated. They stay in the
    // list, and empty entries are skipped.
    void HideMapPopup(NamePopups name) override {
        if (UIMapHandle* map = UIMapHandle::Instance())
            for (const auto& popup : map->LstpopupInited)
                if (popup && popup->GetNamePopup() == name) popup->gameObject()->SetActive(false);
    }

    bool MapPopupOpen(std::string_view rootName) override { return UIMapHandle::PopupOpen(rootName); }

    void HoldMapTutorials() override {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->isStoptus = true;
    }

    // Tests the instance alone, without asking whether its object is active.
    bool LevelScreenOpen() override { return static_cast<bool>(LevelScreen::instance); }

    void HideUnlockNewWorld() override {
        if (UnlockNewWorld* popup = UnlockNewWorld::Instance()) popup->Hide();
    }

    // True tells the caller that a hand was up and has now been taken down. Clearing the flag
    // makes a second call return false until the hand is shown again.
    bool TakeNavigationHand() override {
        UINaviagteButtonHandle* navigation = UINaviagteButtonHandle::Instance();
        if (!navigation || !navigation->ShowHand) return false;
        navigation->DisableHand();
        navigation->ShowHand = false;
        return true;
    }

    engine::GameObject* LevelOnMap(int level) override {
        ObjectMap* map = ObjectMap::Instance();
        return map ? map->GetLevelOnMap(level) : nullptr;
    }

    engine::GameObject* PiggyBankButton() override {
        ButtonMap* buttons = ButtonMap::Instance();
        return buttons ? buttons->btnPiggyBank.get() : nullptr;
    }

    // The redraw depends on the gift flag, which this method reads but does not clear.
    void RedrawLevelsAfterNewRestaurantGift() override {
        UIMapHandle* mapHandle = UIMapHandle::Instance();
        if (mapHandle && mapHandle->isNewResUnlockGift)
            if (ManageLevel* levels = ManageLevel::Instance()) levels->ReUpdateUI();
    }

    bool MiniTopbarUp() override { return MiniTopbar::Instance() != nullptr; }

    // The bar keeps its instance after sliding away, so `show` travels with the labels to tell a
    // visible bar from a hidden one.
    TopbarLabels MiniTopbarLabels() override {
        MiniTopbar* mini = MiniTopbar::Instance();
        if (!mini) return {};
        return {mini->show, mini->txtCoin.get(), mini->txtGem.get()};
    }

    // For a counter without an icon child this is the whole counter group, as MiniTopbar::Awake
    // falls back to it.
    engine::GameObject* MiniTopbarIcon(bool gems) override {
        MiniTopbar* bar = MiniTopbar::Instance();
        return bar ? (gems ? bar->imgGem : bar->imgCoin).get() : nullptr;
    }

    // Works on a live bar and creates none. Each call that reaches the bar opens a request, which
    // a HideMiniTopbar has to close.
    void ShowMiniTopbar(bool coin, bool gem, bool boost, bool heart) override {
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(coin, gem, boost, heart);
    }

    void HideMiniTopbar(bool showMapTopbar) override {
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(showMapTopbar);
    }

    void UpdateMiniTopbar(bool animCoin, bool animGem, bool animBoost, bool animHeart) override {
        if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(animCoin, animGem, animBoost, animHeart);
    }

    bool MapTopbarUp() override { return TopBarMap::Instance() != nullptr; }

    TopbarLabels MapTopbarLabels() override {
        TopBarMap* bar = TopBarMap::Instance();
        if (!bar) return {};
        return {bar->Showing, bar->txtsCoin.get(), bar->txtsGem.get()};
    }

    void UpdateMapTopbarCoinGem() override {
        if (TopBarMap* bar = TopBarMap::Instance()) bar->updateCoinGem();
    }

    void UpdateMapTopbarCoinsGemEffect() override {
        if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
    }
};

MapScreensOnMap mapScreens;
// The comma expression installs the object during static initialization and yields true for the
// constant. `mapScreens` stands above it so that it is constructed first, and its static lifetime
// keeps the installed pointer valid while the game runs.
const bool installed = (Required<MapScreens>::Install(&mapScreens), true);

}  // namespace
