#pragma once
// The upgrade screen's detail view of one kitchen item: picture, name, stars, the current and next
// values and the price of the next level with its buy button, or the level at which a locked item
// opens. Buying pays and raises the level in one step, or hands a shortfall to the gem offer or the
// coin-to-gem conversion.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace engine

class InfoUpgrade : public SceneSingleton<InfoUpgrade> {
public:
    // The panel while it is shown.
    static InfoUpgrade* Instance() { return Current(); }
    // The upgrade button, which lessons point at.
    engine::GameObject* btnUpgrade() const { return btnUpgradeObject.get(); }
    static int IndexUpgrade(int index);

    // The item shown; 0 when none.
    int IDItem = 0;
    // The level the panel was filled for: a buy is refused once the item has left it.
    int indexUp = 0;
    int coinsPrice = 0, gemsPrice = 0;
    int Cur1 = 0, Up1 = 0, Cur2 = 0, Up2 = 0, timeBurn = 0;
    // Value kinds of the two rows: 1 price, 2 time, 3 slots, 0 none.
    int type1 = 0, type2 = 0;
    std::string spriteItem1;
    // The two titles of the last fill from a per-restaurant card.
    std::string title1, title2;
    // The last fill from an item cell, kept to refill the panel after an advertisement reward.
    int _time1 = 0, _time2 = 0, _costCoin1 = 0, _costCoin2 = 0, _slot1 = 0, _slot2 = 0, _priceCoin = 0, _priceGem = 0;
    std::string _imageName;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    void SetUIItem(int id, int index, int time1, int time2, int costCoin1, int costCoin2, int Slot1, int Slot2,
                   int PriceCoin, int PriceGem, const std::string& imageName);
    void ShowLockItem(int id, int levelUnlock);
    // The fill from an older per-restaurant card: the titles come translated, the kinds as given;
    // the second line shows only when _cur2 is not 0. itemName names the picture when not empty.
    void ShowUnlockItem(int index, int id, int _cur1, int _up1, int _cur2, int _up2, int _coins, int _gems,
                        const std::string& _title1, const std::string& _title2, int _typeOp1, int _typeOp2,
                        int _timeBurn, const std::string& itemName);
    // The buy button.
    void OnClickUpgradeButton();
    bool OnCheckUpgradePrice(int coin, int gem) const;
    void OnCheckConvertGem();
    void AddCoinsGem(int coins, int gems);
    void OnUpgradeSuccess(int id, int lev);
    void OnUpdateProgress(int index);
    void SetUIBlur(bool open);
    void WatchAds();
    // The item's picture at a level, as a per-restaurant card names it.
    void ShowPicture(const std::string& sprite, int index);

    // The purchase of the panel's item for the given coins and gems, one member per restaurant; the
    // coin-to-gem conversion calls the current restaurant's through UpgradeCurrent.
    void UpgradeRes1(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes2(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes3(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes4(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes5(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes6(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes7(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes8(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeRes(int coins, int gems) { Purchase(coins, gems); }
    void UpgradeCurrent(int coins, int gems);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Purchase(int coins, int gems);
    // The live values and the kitchen's one-shot flag and achievement of a raised item.
    void ApplyEffect(int id);
    void SetItemName(int id);
    void SetPicture(int index, const std::string& name);
    void SetRow(int row, int kind, int cur, int up);
    void SetFullRow(int row, int kind, int value);
    void ShowPrice();
    // The next level's burn time under the values, for the pans; hidden otherwise.
    void ShowBurnTime(bool full);
    // The advertisement for coins: while coins are short and today's views are not used up.
    bool AdsOffered() const;
    void ShowUpgradeFull();
    void SetHeaders();
    void RewardAds();
    engine::Routine ShowRewardAds();

    engine::Handle<engine::Image> imgBlack, ImgItem1, imgStar, imgType1, imgType2, bgLock, imgCoinPrice;
    engine::Handle<engine::GameObject> ObjUnlock, ObjLock, ObjInfo1, ObjInfo2, ObjOption2, objmax, ObjCoins, objGems,
        ContentKittchen, ContentFood, btnUpgradeObject, btnWatchAds;
    engine::Handle<engine::Text> txtName, txtLock, txtCur1, txtUp1, txtCur2, txtUp2, txtTitle1, txtTitle2, txtMax1,
        txtMax2, txtCoins, txtGem, txtBurn;
    bool bound_ = false;
};
