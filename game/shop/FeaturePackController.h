#pragma once
// The feature pack: a timed pack in three sizes, chosen by the player's spending segment or
// climbing from pack 1 to 3 as packs are taken or run out. The same view is the map's popup, a
// panel of the shop and, with is_attach, the card shown beside another popup. Taking it buys
// through the store and grants on the store's confirmation.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/constants/FeatureKey.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"
#include "shop/OfferRewardCells.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FeaturePackController : public SceneSingleton<FeaturePackController, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static FeaturePackController* instance();

    // The pack "IDPack" names, 1 when missing.
    static int CurrentPack();
    static bool Taken(int idPack);
    // The segment's pack in segment mode ("Minnow" 1, "Dolphine" 2, "Whale" 3); 0 otherwise.
    static int PackOfSegment();
    // The product key the take button sells for a pack; empty when the pack is not on offer.
    static std::string ProductKey(int idPack);
    // "2d : 05h" from a day on, else "07:04:09".
    static std::string TimeText(engine::TimeSpan left);
    // Grants pack `idPack` once per confirmed purchase of `productKey`: its contents, the taken
    // mark, the next pack, the booked spend and the reveal. False when the table lacks the pack.
    static bool GrantPack(int idPack, const std::string& productKey, bool attached);

    Feature::FeatureData featureData;
    bool is_attach = false;
    bool LoadIAPDone = false;

    engine::Handle<engine::GameObject> imgBlack, bg, btnClose, btnBuyIAP, objMore, objClock, objGroup1, objGroup2, objIAP;
    engine::Handle<engine::Text> txtPrice, txtSale, txtMore, txtTime;
    OfferRewardCells rewards;

    void LoadRowAndView();
    void FillRewards();
    void CountTime();
    void SetUpTakeButton();
    void buyIAPs();
    void Close();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Standalone() const;
    void LayOutRows(const std::vector<engine::GameObject*>& boosters);
    void OnReload();
    // The key the take button is bound to; empty while it opens the no-internet notice.
    std::string boundKey_;
    bool listening_ = false;
    bool opened_ = false;
};
