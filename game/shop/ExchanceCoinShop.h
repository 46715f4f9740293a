#pragma once
// The coin exchange of a world's first hour: the coins left on the previous world map buy
// boosters, cards, unlimited-heart time or coins of the current world, each offer within its limit
// per world; some offers ask for one rewarded video per reward kind first. ErrorChance is the small
// notice that the coins do not reach.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One offer of the exchange.
class ItemExchanceCoin : public engine::Behaviour {
public:
    int index = 0;
    int ID = 0;
    REWARD_TYPE Type = REWARD_TYPE::HeartIntiny;
    bool isWatchAds = false;
    int ValueAmount = 1, ValueLimit = 0, ValuePrice = 0, ValuePrice1Item = 0;
    float durationShow = 0.1f, durationBack = 0.4f;
    engine::Handle<engine::Text> txtHeader, txtHave, txtLimit, txtAmount, txtPrice;
    engine::Handle<engine::Image> imgIcon, imgCoin;
    engine::Handle<engine::GameObject> btnTru, btnCong, btnBuy, imgWatchVideo;
    // Plus usable, plus spent, minus usable, minus spent.
    std::vector<std::string> spritesBtnCongtru{"ExchangeCoin/btn_plus", "ExchangeCoin/btn_plus_off",
                                               "ExchangeCoin/btn_minus", "ExchangeCoin/btn_minus_off"};
    // Exchange possible, limit reached.
    std::vector<std::string> sprButton{"ExchangeCoin/btn_exchange", "ExchangeCoin/btn_spent"};
    // A plus or minus held this long repeats every frame until it is let go.
    bool HoldCong = false, HoldTru = false;
    float timeHoldCong = 0.f, timeHoldTru = 0.f;
    float timeHold = 0.5f;

    void SetLimit(int limit);
    void SetPrice(int price);
    void SetWatchAds(int ads);
    void SetID(int id);
    void Setindex(int i) { index = i; }
    void SetTimeAnim(float show, float back);
    void SetHave_Icon_Name();
    void UpdateUI();
    // Units of this kind taken on the current world.
    int GetValueChanged();
    void SetValueChaned(int n);
    void ClickCong();
    void ClickTru();
    void ClickBuy();
    void WatchAds();
    void EventPoiterDownCong();
    void EventPoiterUpCong();
    void EventPoiterDownTru();
    void EventPoiterUpTru();
    void Reset();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetCongSprite(int i);
    void SetTruSprite(int i);
    std::string KindName() const;
    std::string VideoKey() const;
    bool VideoWatched();
};

class ExchanceCoinShop : public SceneSingleton<ExchanceCoinShop, PopupBase> {
public:
    static ExchanceCoinShop* Instance() { return Current(); }
    NamePopups GetNamePopup() override { return NamePopups::ExchanceCoinShop; }

    engine::Handle<engine::Text> txtTime, txtCurrentCoin;
    engine::Handle<engine::GameObject> Content, btnClose, itemTemplate;
    engine::Handle<engine::Image> imgCurrentCoin;
    // The previous world's coin: world 1's on world 2, world 2's on world 3.
    std::vector<std::string> lstSpriteCoin;
    // Moved and scaled on a tablet.
    engine::Handle<engine::GameObject> ParentTablet, obcurrentcoin, obHeader;
    std::vector<engine::Handle<ItemExchanceCoin>> itemExchanceCoins;

    void InitItem();
    void UpdateUI();
    void CountCurrentCoin(int cost);
    void CountTimeExChange();
    void ClearItem();
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

class ErrorChance : public SceneSingleton<ErrorChance, PopupBase> {
public:
    static inline bool Showing = false;
    NamePopups GetNamePopup() override { return NamePopups::ErrorChance; }
    void Hide() override;
    void Awake() override;
    void OnDestroy() override;
};

// Coins of the world before the current one, which the exchange spends.
int PreviousWorldCoins();
// The map's coin of a world (1 to 3); empty for any other world, whose icons keep the template's.
std::string WorldCoinSprite(int world);
