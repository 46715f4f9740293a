#pragma once
// The restaurant's running welcome pack offered inside another popup (daily bonus, daily tasks,
// food fest, failed level): the pack's contents, its price and its countdown on the device's local
// clock. Taking it buys the same product as the pack's own popup; the store's confirmation grants
// the same contents, tells the host popup and shows the reveal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class UIAttach_Welcome : public engine::Behaviour {
public:
    // Set by the chooser before the panel is activated: 1 welcome, 2 super welcome, 3 mega pack.
    int id_pack = 1;
    engine::DateTime time_end;
    engine::Handle<engine::Text> txtPackName, txt_cd;
    engine::Handle<engine::GameObject> main1, main2, item_heart;
    engine::Handle<engine::Text> txtCoin1, txtGem1, txtInfinityHeart1, txtPrice1;
    engine::Handle<engine::Text> txtCoin2, txtGem2, txtInfinityHeart2, txtPrice2;
    engine::Handle<engine::Button> btnBuy1, btnBuy2;
    // Booster items by booster id (index id - 1); the helping hand (26) shows in item 4.
    std::vector<engine::Handle<engine::GameObject>> objBoost;

    // The term of the pack's name.
    static std::string PackName(int idPack);
    // Hours of unlimited hearts keep their fraction here: 90 minutes read 1.5h.
    static std::string HeartText(int minutes);
    // The take of a pack: the grant of its popup, the host told, the reveal in a level or on the map.
    static void GrantAttached(int idPack);

    void CheckPackToShow();
    void BuyIAPPack(int idPack);
    // Which take the visible button runs; 0 while none is bound.
    int boundPack() const { return boundPack_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPack1();
    void ShowPack2Or3();
    int boundPack_ = 0;
    std::string txtPackNamePath_, txtCdPath_;
};
