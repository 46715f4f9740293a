#pragma once
// The great deal: a weekly ladder of three timed packs, one step at a time, that starts again each
// Monday. Steps 1 and 2 may offer a cheaper pack beside them. The same view is the map's popup,
// a panel of the shop and, with is_attach, the card shown beside another popup. Taking a pack buys
// through the store and grants on the store's confirmation.
#include <optional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/constants/GreatDealKey.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "shop/OfferRewardCells.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class IAPGreatDeal : public SceneSingleton<IAPGreatDeal, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static constexpr int LastStep = 3;
    static IAPGreatDeal* instance();
    // The popup was opened from the map's button: its closing does not resume the automatic popups.
    static inline bool clickBtnGreat = false;

    // Clears the day's loss mark on a new day and starts the ladder again on the first Monday
    // after the last reset (both on the UTC calendar).
    static void ResetWeeklyOnMonday();
    static void CheckTimeIDGreatDeal() {}
    // The row of a step or of an alternative pack (4 beside step 1, 5 beside step 2).
    static std::optional<GreatDeal::GreatDealData> Row(int id);
    // The row of a live step (1 to 3); none past the last step.
    static std::optional<GreatDeal::GreatDealData> StepRow(int step);
    // The product key of a step's pack, and of the cheaper pack beside it; empty when none.
    static std::string StepKey(int step);
    static std::string AlternativeKey(int step);
    // The price before the sale: the currency and the price grown back by `salePercent`.
    static std::string GetPriceOriginOfSale(const std::string& key, int salePercent);
    static std::string TxtRewardInf(int seconds);
    // Grants `row` once per confirmed purchase and moves the ladder on from `step`; false when
    // nothing could be granted.
    static bool GrantStep(int step, const GreatDeal::GreatDealData& row, const std::string& productKey);

    GreatDeal::GreatDealData greatDealData;
    bool is_attach = false;
    bool LoadIAPDone = false;

    engine::Handle<engine::GameObject> imgBlack, bg, btnClose, objIAP, popup1, popup2, objMore, btnBuyIAP, btnBuyIAP1, btnBuyIAP2;
    engine::Handle<engine::Text> txtMore, txtSale, txtPrice, txtTime, txtTime2;
    engine::Handle<engine::Text> txtMore1, txtSale1, txtPrice1, txtMore2, txtSale2, txtPrice2;
    OfferRewardCells single, group1, group2;

    void LoadDataAndUI();
    void LoadUIABGreat();
    void CountTime();
    void ShowUIIAP();
    // The badge of the pack `key` sold at `salePercent` off: hidden (with `badge`) when it has nothing true to say.
    void ShowBadge(engine::Text* label, engine::GameObject* badge, const std::string& key, int salePercent,
                   bool cardLayout = false) const;
    void buyIAPs(const std::string& key);
    void buyIAPs2(const std::string& key);
    void Close();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Standalone() const;
    bool SingleLayout() const;
    void HideDeal();
    void RestartTick();
    void OnReload();
    void Take(const GreatDeal::GreatDealData& row, const std::string& key, bool alternative);
    // The keys the take buttons are bound to; empty while they open the no-internet notice.
    std::string boundKey_, boundAltKey_;
    bool listening_ = false;
    bool opened_ = false;
};
