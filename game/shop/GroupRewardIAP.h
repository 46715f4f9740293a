#pragma once
// The grouped pack reward popup: after the box, a granted pack's contents laid out by the kind of
// pack (one gem amount, or coins, gems and up to twelve booster pictures), then a claim that flies
// them to the top bars and closes the popup with the offer that sold the pack. It grants nothing:
// the amounts are the pack contents of the game settings, written to the stores before it opens.
#include <array>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

enum class PACK_IAP {
    GEMS_PACK1 = 0, GEMS_PACK2, GEMS_PACK3, GEMS_PACK4, GEMS_PACK5, GEMS_PACK6,
    STARTERPACK = 6, SPECIAL_OFFER = 7,
    COMBO_PACK1 = 8, COMBO_PACK2, COMBO_PACK3, COMBO_PACK4,
    STARTERKIT1 = 12, STARTERKIT2, STARTERKIT3, STARTERKIT4, STARTERKIT5, STARTERKIT6,
    BUNDLE1 = 18, BUNDLE2, BUNDLE3, BUNDLE4, BUNDLE5, BUNDLE6,
    HELPERPACK = 24, COMBO_PACK5 = 25, COMBO_PACK6 = 26, PIGGYBANK = 27,
};

class GroupRewardIAP : public SceneSingleton<GroupRewardIAP, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static GroupRewardIAP* Instance();
    // The reward id each booster slot (1 to 12) shows; no slot shows id 4.
    static constexpr std::array<int, 12> SlotIds = {1, 2, 3, 26, 5, 6, 7, 8, 9, 10, 11, 12};
    // Opens the popup over the screen that granted the pack and lays out `type`.
    static GroupRewardIAP* Open(int type);

    engine::Handle<engine::GameObject> box, NewBox, groupFull, groupSmall, coinsSmall, gemsSmall, ImgCoinSmall, ImgGemSmall;
    engine::Handle<engine::GameObject> iCon_Coins, iCon_Gems, ImgCoin, ImgGem, ClaimBtn, Point1, Effstyle, Blen, Congrat, CongratSmall;
    engine::Handle<engine::Text> txtCoinSmall, txtGemSmall, txtCoins, txtGems;
    // Cells of slots 1 to 12, and their count labels in slot order.
    std::vector<engine::Handle<engine::GameObject>> iCon_Boost;
    std::vector<engine::Handle<engine::Text>> lstTxtBoost;
    // 1 the small gem picture, 2 the coin picture, 3 the gem picture, 4 on the booster pictures.
    std::vector<engine::Handle<engine::GameObject>> LstEffect;
    std::vector<engine::Handle<engine::GameObject>> LstIcon;
    int packType = 0;
    float speedEffect = 4.f, radius = -5.3f;

    NamePopups GetNamePopup() override { return NamePopups::GroupRewardIAP; }
    void setValue(int Type_Pack);
    void OnSetValue(int type);
    void Claim_IAP();
    void Hide() override;
    void HidenIapGamePlay();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LayOut(int type);
    engine::Routine showbtnClaim();
    engine::Routine HideWait();
    engine::Routine ClosePopUp();
    void checkShowPopUp();
    void SetCoinGemCombo(int coins, int gems);
    void ShowBoosts(const std::vector<int>& ids);
    void SetDataTextBoost(const std::vector<int>& quantities);
    void SetDataTextBoost(int quantity);
    void ShowRewardHP();
    void FlyCurrency(bool coins, engine::GameObject* from, engine::GameObject* to);
    void JumpBoosts();
    void HideLabels();
    bool claimed_ = false;
    bool closing_ = false;
};
