#pragma once
// The welcome chain of a restaurant: the welcome, super welcome and mega packs, each a timed popup
// of the same shape. A pack's end is stored the first time it is shown in the restaurant and never
// moves; it stays on offer there until it is taken or its time has run out. Taking it buys its
// sale product, and only the store's confirmation grants the pack and marks it taken there.
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class WelcomePackPopup : public PopupBase {
public:
    // A step of the chain: 1 welcome, 2 super welcome, 3 mega.
    virtual int Step() const = 0;

    // The step's keys in the current restaurant.
    static std::string CountdownKey(int step);
    static std::string TakenKey(int step);
    static int Hours(int step);
    // The product the popup and the attached panel take, and the one showing the former price.
    static const std::string& SaleKey(int step);
    // Writes the pack into the player's stores and the pending reward list, marks it taken in the
    // current restaurant; in a level it opens the reveal. Run once per confirmed purchase.
    static void GrantPack(int step);
    // The grant alone: stores, pending reward list and taken mark, without a reveal.
    static void GrantContents(int step);
    // The pack's values as the table filled them.
    struct Values {
        int coins = 0, gems = 0, hearts = 0, more = 0;
        const std::vector<int>* boosts = nullptr;
        const std::vector<int>* counts = nullptr;
    };
    static Values PackValues(int step);
    // The open popup of a step, or null.
    static WelcomePackPopup* Open(int step);

    engine::DateTime timeCount;
    engine::TimeSpan timeSpan;
    engine::Handle<engine::Text> txtTime, txtRewardCoin, txtRewardGem, txtInfinityHeart, txtMore, txtPrice, txtPriceSale;
    std::vector<engine::Handle<engine::Text>> txtRewardBoost;
    std::vector<engine::Handle<engine::Image>> imgBoost;
    engine::Handle<engine::GameObject> objHeart, objMore, objCountDown, btnBuy, btnClose, imgBlack, main, groupReward;
    engine::Handle<engine::Image> imgCoins;

    // Refills the rewards, the price fallback and the countdown; also run when the prices arrive.
    void RefreshData();
    void OnCountDownOffer();
    void OnShowSales();
    // The badge of the sale against the regular price shown beside it, or the pack's bonus content.
    void ShowBadge();
    void buyIAPSales();
    void Close();
    // Whether the take button does anything yet.
    bool buyBound() const { return buyBound_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { OnCountDownOffer(); }

protected:
    void SetRewardBoost();

private:
    bool buyBound_ = false;
    bool opened_ = false;
    bool pricesMissingAtOpen_ = false;
    bool salesShown_ = false;
};

class IAPManagerStarterPack : public WelcomePackPopup {
public:
    static IAPManagerStarterPack* instance();
    int Step() const override { return 1; }
    NamePopups GetNamePopup() override { return NamePopups::WelcomePack; }
};

class UISpecialOfferHandle : public WelcomePackPopup {
public:
    static UISpecialOfferHandle* Instance();
    int Step() const override { return 2; }
    NamePopups GetNamePopup() override { return NamePopups::SuperWelcomePack; }
};

class IAPManagerMegaPack : public WelcomePackPopup {
public:
    static IAPManagerMegaPack* Instance();
    int Step() const override { return 3; }
    NamePopups GetNamePopup() override { return NamePopups::MegaPack; }
};
