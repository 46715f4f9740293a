#pragma once
// The helper pack: gems and the helper pack's boosters for one price, opened from the map. It buys
// through the store and grants on the store's confirmation; its panel then gives way to the reveal,
// and the popup closes behind it.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class HelperPack : public SceneSingleton<HelperPack, PopupBase> {
public:
    static HelperPack* instance();
    // Grants the pack once per confirmed purchase: its gems and boosters, the booked spend and the reveal.
    static void GrantHelperPack();

    engine::Handle<engine::Image> imgBoost;
    engine::Handle<engine::Text> txtPrice, txtGem, txtBoost;
    engine::Handle<engine::GameObject> btnBuy, btnClose, BG, imgBlack;
    // The featured booster's picture for "Helper" 1 to 4.
    std::vector<std::string> spBoost;

    NamePopups GetNamePopup() override { return NamePopups::HelperPack; }
    int GetPriority() override { return 1; }
    void RefreshData();
    void buyIAPs();
    void BuyCompleteHelperPack();
    void Close();
    void HideHelperPack();
    void HideComplete() { PopupBase::Hide(); }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReShow();
    bool listening_ = false;
};
