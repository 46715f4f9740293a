/*
 * Shows the contents of a granted pack and animates them to the top bar when the player claims.
 * Open creates the popup and starts LayOut, which waits, fills the cells for the kind of pack,
 * keeps that kind in packType and starts showbtnClaim. Claim_IAP reads packType to choose the
 * flights, then HideWait calls Hide, which closes at once or goes through ClosePopUp while an
 * offer screen is open. LstEffect links layout and claim: for most currency flights and for the
 * boosters, a picture's active flag decides whether it flies.
 */
#include "shop/GroupRewardIAP.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>
#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "effects/CoinGemEffect.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/PiggyBankManage.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "shop/HelperPack.h"
#include "shop/IAPControler.h"
#include "shop/IAPLimitedOffer.h"
#include "shop/IAPManagerStarterKit.h"
#include "shop/IAPManagerStarterPack.h"
#include "shop/ShopController.h"
#include "shop/ShopViewLookup.h"

REGISTER_COMPONENT(GroupRewardIAP);

using shopview::Optional;
using shopview::OptionalObject;

namespace {

// Runs during static initialisation. The name must stay equal to the one Open passes to
// OpenTemplate.
const bool registered = PopupRegistry::Register("GroupRewardIAP", "Prefabs/GroupRewardIAP");

bool ShopOpen() { return ShopController::Instance() != nullptr; }
bool OnMap() { return UIMapHandle::Instance() != nullptr; }

engine::Vec2 At(engine::GameObject* object) {
    const engine::Vec3 p = object->transform()->position();
    return {p.x, p.y};
}

// Asks the picture's own flag, which the layout sets separately from that of its cell. An empty
// handle counts as not visible.
bool Visible(const engine::Handle<engine::GameObject>& picture) { return picture && picture->activeSelf(); }

// Many children are optional, so this helper and Say skip empty handles, and the layout code can
// name a cell without testing it first.
void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Say(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The combo packs in the order of their kinds: 8 to 11, then 25 and 26.
int ComboOf(int type) {
    // Type 8 gives 1 and 11 gives 4; 25 gives 5 and 26 gives 6. Zero means the type is no combo,
    // so callers can use the result as a condition and, less one, as an index into tables of six.
    if (type >= 8 && type <= 11) return type - 7;
    if (type == 25 || type == 26) return type - 20;
    return 0;
}

}  // namespace

GroupRewardIAP* GroupRewardIAP::Instance() { return Current(); }

// Returns null when there is no UIController, the template does not open or it lacks this
// component. Otherwise NewBox shows at once and the contents follow later, because OnSetValue only
// starts the LayOut routine.
GroupRewardIAP* GroupRewardIAP::Open(int type) {
    UIController* ui = UIController::Instance();
    engine::GameObject* popup = ui ? PopupRegistry::OpenTemplate("GroupRewardIAP", *ui) : nullptr;
    auto* group = popup ? popup->GetComponent<GroupRewardIAP>() : nullptr;
    if (!group) return nullptr;
    group->setValue(type);
    group->OnSetValue(type);
    return group;
}

// Only the two groups and the claim button are required; if one is missing, Awake stops before it
// fills the lists or wires the button. The other children are looked up as optional, and their
// handles may stay empty.
void GroupRewardIAP::Awake() {
    engine::Transform* root = transform();
    box = OptionalObject(root, "Box");
    NewBox = OptionalObject(root, "NewBox");
    Blen = OptionalObject(root, "Blen");
    Effstyle = OptionalObject(root, "Effstyle");
    Congrat = OptionalObject(root, "Congrat");
    CongratSmall = OptionalObject(root, "CongratSmall");
    Point1 = OptionalObject(root, "Point1");
    groupSmall = RequireChild("GroupSmall");
    groupFull = RequireChild("GroupFull");
    ClaimBtn = RequireChild("ClaimBtn");
    if (bindingFailed()) return;
    coinsSmall = OptionalObject(root, "GroupSmall/Coins");
    ImgCoinSmall = OptionalObject(root, "GroupSmall/Coins/Img");
    txtCoinSmall = Optional<engine::Text>(root, "GroupSmall/Coins/Txt");
    gemsSmall = OptionalObject(root, "GroupSmall/Gems");
    ImgGemSmall = OptionalObject(root, "GroupSmall/Gems/Img");
    txtGemSmall = Optional<engine::Text>(root, "GroupSmall/Gems/Txt");
    iCon_Coins = OptionalObject(root, "GroupFull/Coins");
    ImgCoin = OptionalObject(root, "GroupFull/Coins/Img");
    txtCoins = Optional<engine::Text>(root, "GroupFull/Coins/Txt");
    iCon_Gems = OptionalObject(root, "GroupFull/Gems");
    ImgGem = OptionalObject(root, "GroupFull/Gems/Img");
    txtGems = Optional<engine::Text>(root, "GroupFull/Gems/Txt");
    // Entry 0 is an empty filler that keeps the currency pictures at 1 to 3. The picture of slot n
    // then lands at index n + 3: slot 1 at 4, slot 12 at 15. Claim_IAP, JumpBoosts and Hide depend
    // on these positions.
    LstEffect = {{}, ImgGemSmall, ImgCoin, ImgGem};
    for (size_t slot = 1; slot <= SlotIds.size(); ++slot) {
        const std::string cell = "GroupFull/Boosts/Boost" + std::to_string(slot);
        // Each slot pushes an entry even when its child is absent, so the four lists stay aligned
        // by slot.
        iCon_Boost.push_back(OptionalObject(root, cell));
        lstTxtBoost.push_back(Optional<engine::Text>(root, cell + "/Txt"));
        LstEffect.push_back(OptionalObject(root, cell + "/Img"));
        LstIcon.push_back(OptionalObject(root, cell + "/Icon"));
    }
    // Hidden until showbtnClaim runs, so a press cannot come before LayOut has stored packType.
    SetShown(ClaimBtn, false);
    engine::Handle<GroupRewardIAP> self(this);
    if (auto* button = ClaimBtn->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->Claim_IAP();
        });
}

void GroupRewardIAP::OnEnable() {
    // LayOut and ShowRewardHP switch this image off for some packs, so each showing starts with it
    // on again.
    if (Blen)
        if (auto* image = Blen->GetComponent<engine::Image>()) image->SetEnabled(true);
    TakeInstance();
    SetShown(Congrat, true);
    SetShown(CongratSmall, true);
}

void GroupRewardIAP::OnDisable() {
    GiveUpInstance();
}

void GroupRewardIAP::setValue(int) { SetShown(NewBox, true); }

void GroupRewardIAP::OnSetValue(int type) { StartRoutine(LayOut(type)); }

engine::Routine GroupRewardIAP::LayOut(int type) {
    // Waits in real time, so a stopped time scale does not hold the contents back.
    co_await engine::WaitRealtime(2.5f);
    SetShown(box, false);
    SetShown(Effstyle, true);
    packType = type;
    const auto lay = [this](int coins, int gems, const std::vector<int>& ids) {
        SetCoinGemCombo(coins, gems);
        ShowBoosts(ids);
    };
    if (type >= 0 && type <= 5) {
        // Types 0 to 5 index this table directly: type 2 reads GemsPack3Sales. The range test
        // above must match its six entries.
        const int gems[] = {GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales, GameSetting::GemsPack3Sales,
                            GameSetting::GemsPack4Sales, GameSetting::GemsPack5Sales, GameSetting::GemsPack6Sales};
        SetShown(ImgGemSmall, true);
        SetShown(groupFull, false);
        SetShown(groupSmall, true);
        SetShown(gemsSmall, true);
        SetShown(coinsSmall, false);
        Say(txtGemSmall, "+" + std::to_string(gems[type]));
    } else if (type == static_cast<int>(PACK_IAP::STARTERPACK) || type == static_cast<int>(PACK_IAP::SPECIAL_OFFER)) {
        const bool starter = type == static_cast<int>(PACK_IAP::STARTERPACK);
        SetCoinGemCombo(starter ? GameSetting::CoinsStarterPack : GameSetting::CoinSpecialOffer,
                        starter ? GameSetting::GemStarterPack : GameSetting::GemSpecialOffer);
        SetShown(ImgCoin, true);
        SetShown(ImgGem, true);
        ShowBoosts(starter ? GameSetting::lstBoostStarterPack : GameSetting::lstBoostSpecial);
        SetDataTextBoost(starter ? GameSetting::QuatityBoostStarterPack : IAPControler::SpecialOfferCounts());
        // Inside a level these two packs are shown without the Blen image; OnEnable switches it on
        // again.
        if (Required<LevelGate>::Get().InLevel() && Blen)
            if (auto* image = Blen->GetComponent<engine::Image>()) image->SetEnabled(false);
    } else if (const int combo = ComboOf(type)) {
        const int coins[] = {GameSetting::CoinsCombo1Sales, GameSetting::CoinsCombo2Sales, GameSetting::CoinsCombo3Sales,
                             GameSetting::CoinsCombo4Sales, GameSetting::CoinsCombo5Sales, GameSetting::CoinsCombo6Sales};
        const int gems[] = {GameSetting::GemsCombo1Sales, GameSetting::GemsCombo2Sales, GameSetting::GemsCombo3Sales,
                            GameSetting::GemsCombo4Sales, GameSetting::GemsCombo5Sales, GameSetting::GemsCombo6Sales};
        // Pointers let one list be used without copying six. The coin, gem, id and quantity tables
        // share one order, so type 25, which is combo 5, reads index 4 in each of them.
        const std::vector<int>* ids[] = {&GameSetting::lstBoostCombo1, &GameSetting::lstBoostCombo2, &GameSetting::lstBoostCombo3,
                                         &GameSetting::lstBoostCombo4, &GameSetting::lstBoostCombo5, &GameSetting::lstBoostCombo6};
        const std::vector<int>* quantities[] = {&GameSetting::QuatityBoostCombo1, &GameSetting::QuatityBoostCombo2,
                                                &GameSetting::QuatityBoostCombo3, &GameSetting::QuatityBoostCombo4,
                                                &GameSetting::QuatityBoostCombo5, &GameSetting::QuatityBoostCombo6};
        lay(coins[combo - 1], gems[combo - 1], *ids[combo - 1]);
        SetShown(ImgGem, true);
        // Must follow lay, because SetCoinGemCombo switches this picture on for any coin amount
        // other than 0. With the picture off, flyShown leaves the coins out at claim time, and
        // their cell stays as it is until Hide.
        SetShown(ImgCoin, false);
        SetDataTextBoost(*quantities[combo - 1]);
    } else if (type == static_cast<int>(PACK_IAP::STARTERKIT1) || type == static_cast<int>(PACK_IAP::STARTERKIT2)) {
        const bool first = type == static_cast<int>(PACK_IAP::STARTERKIT1);
        lay(first ? GameSetting::P1_Coin : GameSetting::P2_Coin, first ? GameSetting::P1_Gem : GameSetting::P2_Gem,
            first ? GameSetting::lstBoostStarterKit1 : GameSetting::lstBoostStarterKit2);
        SetShown(ImgGem, true);
        SetShown(ImgCoin, false);
        SetDataTextBoost(first ? GameSetting::QuantityBoostKit1 : GameSetting::QuantityBoostKit2);
    } else if (type == static_cast<int>(PACK_IAP::BUNDLE1)) {
        lay(0, GameSetting::B1_Gem, GameSetting::lstBoostBundle);
        SetShown(ImgGem, true);
        SetShown(ImgCoin, false);
        SetDataTextBoost(GameSetting::QuatityBoostBundle);
    } else if (type == static_cast<int>(PACK_IAP::HELPERPACK)) {
        // Zero coins hide the coin cell; the single booster cell is chosen by ShowRewardHP instead
        // of by a list of ids.
        SetCoinGemCombo(0, GameSetting::GemHelperPack);
        ShowRewardHP();
    }
    // Started for every type, including one that matches no branch above, so the popup can still
    // be claimed and closed.
    StartRoutine(showbtnClaim());
}

// A zero amount hides the cell but does not touch its picture or text. With coins 0 and gems 50,
// the gem cell alone shows and reads +50. The coin picture keeps its own flag in that case, so a
// caller whose coins must not fly switches ImgCoin off itself.
void GroupRewardIAP::SetCoinGemCombo(int coins, int gems) {
    SetShown(groupFull, true);
    SetShown(groupSmall, false);
    SetShown(iCon_Coins, coins != 0);
    if (coins != 0) {
        SetShown(ImgCoin, true);
        Say(txtCoins, "+" + std::to_string(coins));
    }
    SetShown(iCon_Gems, gems != 0);
    if (gems != 0) {
        SetShown(ImgGem, true);
        Say(txtGems, "+" + std::to_string(gems));
    }
}

void GroupRewardIAP::ShowBoosts(const std::vector<int>& ids) {
    // Sets all twelve cells, so nothing remains from an earlier state. The ids {1, 26} show slots
    // 1 and 4, because slot 4 stands for id 26; an id with no slot, such as 4, shows nothing.
    for (size_t slot = 0; slot < SlotIds.size(); ++slot)
        SetShown(iCon_Boost[slot], std::find(ids.begin(), ids.end(), SlotIds[slot]) != ids.end());
}

// Label i shows entry i of the list, whether or not its slot is shown; past the list's end it
// shows nothing rather than a count the pack does not hold.
void GroupRewardIAP::SetDataTextBoost(const std::vector<int>& quantities) {
    // The list {3, 2} puts x3 on the first label, x2 on the second and empty text on the other
    // ten. The labels are switched on here because HideLabels switches them off.
    for (size_t i = 0; i < lstTxtBoost.size(); ++i) {
        if (!lstTxtBoost[i]) continue;
        lstTxtBoost[i]->gameObject()->SetActive(true);
        lstTxtBoost[i]->SetText(i < quantities.size() ? "x" + std::to_string(quantities[i]) : "");
    }
}

// For packs whose quantity is a single number: the same count goes on each label, including those
// in hidden cells.
void GroupRewardIAP::SetDataTextBoost(int quantity) {
    for (auto& label : lstTxtBoost) {
        if (!label) continue;
        label->gameObject()->SetActive(true);
        label->SetText("x" + std::to_string(quantity));
    }
}

void GroupRewardIAP::ShowRewardHP() {
    if (Blen)
        if (auto* image = Blen->GetComponent<engine::Image>()) image->SetEnabled(false);
    SetShown(ImgGem, true);
    for (auto& cell : iCon_Boost) SetShown(cell, false);
    // Helper types 1 to 4 feature slots 1, 2, 3 and 5.
    constexpr int slotOf[] = {0, 1, 2, 3, 5};
    // HelperPack::RefreshData copies this value from the store. Type 4 maps to slot 5 and so to
    // index 4; the 0 at the front of the table only lets types count from 1. A value outside 1 to
    // 4 leaves the boosters hidden and the gems alone on view.
    const int type = GameSetting::HP_TypeBoost;
    if (type < 1 || type > 4) return;
    const size_t index = static_cast<size_t>(slotOf[type] - 1);
    SetShown(iCon_Boost[index], true);
    const std::vector<int>& quantities = GameSetting::QuatityBoostHelperPack;
    Say(lstTxtBoost[index], "x" + std::to_string(quantities.empty() ? 0 : quantities.front()));
}

engine::Routine GroupRewardIAP::showbtnClaim() {
    co_await engine::WaitRealtime(0.3f);
    engine::Transform* button = ClaimBtn->transform();
    // Scaled to zero before it is activated, so the button does not flash at full size. The first
    // step goes from zero to zero and acts as a 0.1 second pause; the button then overshoots to
    // 1.02 and settles at 1 in width and height, 0.45 seconds after the start.
    button->SetLocalScale({0, 0, 0});
    ClaimBtn->SetActive(true);
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::Tweens::Scale(button, {0, 0, 0}, 0.1f).SetEase(engine::Ease::OutQuad));
    pop.Append(engine::Tweens::Scale(button, {1.02f, 1.02f, 1.02f}, 0.2f).SetEase(engine::Ease::OutQuad));
    pop.Append(engine::Tweens::Scale(button, {1.f, 1.f, 0.f}, 0.15f).SetEase(engine::Ease::OutQuad));
    pop.SetUpdate(true);
}

// The sound and the hiding of Congrat and CongratSmall come before the null test, so they happen
// even when no flight can start. Callers may therefore pass null for a top bar that is not there.
// Both positions are read during the call, so the source cell can be emptied right after it.
void GroupRewardIAP::FlyCurrency(bool coins, engine::GameObject* from, engine::GameObject* to) {
    SetShown(Congrat, false);
    SetShown(CongratSmall, false);
    if (AudioManage* audio = AudioManage::instance.get()) coins ? audio->PlayClickCoin() : audio->PlayClickGem();
    EffectController* effects = EffectController::Instance();
    if (!effects || !from || !to) return;
    const engine::Vec2 start = At(from), end = At(to);
    engine::Handle<engine::GameObject> target(to);
    // The landings hold no reference to the popup, which may be gone by then.
    effects->MoveObjectTrail(coins ? "CoinFly(Clone)" : "GemFly(Clone)", start, end, speedEffect, radius, [coins, target] {
        // The singletons are looked up again on landing, since they may have changed during the
        // flight. The landing effect appears where the target is by then, not where it was at the
        // start.
        if (AudioManage* audio = AudioManage::instance.get()) coins ? audio->PlayRunCoin() : audio->PlayRunGem();
        if (EffectController* landing = EffectController::Instance(); landing && target)
            landing->RunEffectTransForm(At(target.get()), "EffectCoin(Clone)", {});
    });
    // Both trails use the same ends, speed and radius as the main flight; the landing sound and
    // effect belong to that flight alone.
    for (const char* trail : {"EffectPoint(Clone)", "EffectPointV3(Clone)"})
        effects->MoveEffectParabol(trail, start, end, speedEffect, radius, 0.f, {});
}

void GroupRewardIAP::JumpBoosts() {
    MiniTopbar* mini = MiniTopbar::Instance();
    if (!mini || !mini->imgBoost || !Point1) return;
    // Index 4 is the first booster picture; the entries below it are currencies, which FlyCurrency
    // moves. A picture that is hidden or has no CoinGemEffect is passed over.
    for (size_t i = 4; i < LstEffect.size(); ++i)
        if (Visible(LstEffect[i]))
            if (auto* picture = LstEffect[i]->GetComponent<CoinGemEffect>())
                picture->JumpEffect(Point1->transform(), mini->imgBoost->transform());
}

void GroupRewardIAP::HideLabels() {
    for (auto& label : lstTxtBoost)
        if (label) {
            label->gameObject()->SetActive(false);
            label->SetText("x0");
        }
}

void GroupRewardIAP::Claim_IAP() {
    // No code in this class clears claimed_, so a popup object can be claimed once, and a second
    // press before it closes starts no second set of flights.
    if (claimed_) return;
    claimed_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    MiniTopbar* mini = MiniTopbar::Instance();
    engine::GameObject* miniCoin = mini ? mini->imgCoin.get() : nullptr;
    engine::GameObject* miniGem = mini ? mini->imgGem.get() : nullptr;
    const bool shop = ShopOpen();
    const int type = packType;
    const auto clearGems = [this] {
        SetShown(iCon_Gems, false);
        Say(txtGems, "");
    };
    const auto clearCoins = [this] {
        SetShown(iCon_Coins, false);
        Say(txtCoins, "");
    };
    // Coins, then gems, each from its picture when shown; its cell empties whether or not it flies.
    const auto flyShown = [&](bool reach) {
        // The reach argument decides only whether a flight starts. A picture that is switched off
        // skips both the flight and the emptying of its cell.
        if (Visible(LstEffect[2])) {
            if (reach) FlyCurrency(true, LstEffect[2].get(), miniCoin);
            clearCoins();
        }
        if (Visible(LstEffect[3])) {
            if (reach) FlyCurrency(false, LstEffect[3].get(), miniGem);
            clearGems();
        }
    };
    if (type >= 0 && type <= 5) {
        if (shop) {
            JumpBoosts();
            FlyCurrency(false, LstEffect[1].get(), miniGem);
        } else {
            // Without the small top bar, the gems go to the map's own top bar. If that is absent
            // too, the target stays null and FlyCurrency plays its sound without a flight.
            engine::GameObject* target = miniGem;
            if (!target && OnMap())
                if (TopBarMap* bar = TopBarMap::Instance()) target = bar->imgGems.get();
            FlyCurrency(false, LstEffect[1].get(), target);
        }
        SetShown(gemsSmall, false);
        Say(txtGemSmall, "");
    } else if (type == static_cast<int>(PACK_IAP::STARTERPACK) || type == static_cast<int>(PACK_IAP::SPECIAL_OFFER)) {
        HideLabels();
        JumpBoosts();
        FlyCurrency(false, LstEffect[3].get(), miniGem);
        FlyCurrency(true, LstEffect[2].get(), miniCoin);
        clearGems();
        clearCoins();
    } else if (ComboOf(type)) {
        // Combos need the shop or the small top bar for anything to move. With neither, visible
        // currency cells are emptied and the boosters stay put.
        flyShown(shop || mini);
        HideLabels();
        if (shop || mini) JumpBoosts();
    } else if (type >= static_cast<int>(PACK_IAP::STARTERKIT1) && type <= static_cast<int>(PACK_IAP::STARTERKIT6)) {
        flyShown(mini != nullptr);
        HideLabels();
        if (IAPStarterKitPopup::Instance()) JumpBoosts();
    } else if (type >= static_cast<int>(PACK_IAP::BUNDLE1) && type <= static_cast<int>(PACK_IAP::BUNDLE6)) {
        HideLabels();
        // A top bar can exist without being slid in. In that state the boosters do not jump, but
        // on the map the gems still fly to it.
        const bool slidIn = mini && mini->show;
        if (slidIn) JumpBoosts();
        if (Visible(LstEffect[3])) {
            // Without the small top bar the gems have nowhere to fly; their cell still empties.
            if (slidIn || (OnMap() && mini)) FlyCurrency(false, LstEffect[3].get(), miniGem);
            clearGems();
        }
    } else if (type == static_cast<int>(PACK_IAP::HELPERPACK)) {
        if (Visible(LstEffect[3])) {
            if (mini) FlyCurrency(false, LstEffect[3].get(), miniGem);
            clearGems();
        }
        HideLabels();
        if (mini && mini->show) JumpBoosts();
    } else if (type == static_cast<int>(PACK_IAP::PIGGYBANK)) {
        if (OnMap()) FlyCurrency(false, LstEffect[1].get(), miniGem);
        SetShown(gemsSmall, false);
        Say(txtGemSmall, "");
    }
    StartRoutine(HideWait());
    // A claim inside a level also schedules the possible return to the map, unless the shop is
    // open.
    if (Required<LevelGate>::Get().InLevel() && !shop) checkShowPopUp();
}

engine::Routine GroupRewardIAP::HideWait() {
    SetShown(Effstyle, false);
    SetShown(ClaimBtn, false);
    // Leaves time for the flights that Claim_IAP has just started; the top bar is updated after
    // them and before the popup closes.
    co_await engine::Wait(2.5f);
    if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
    Hide();
}

void GroupRewardIAP::checkShowPopUp() {
    engine::Handle<GroupRewardIAP> self(this);
    // The 3 second delay ends after the 2.5 second wait in HideWait, so closing has begun by then.
    // The handle test drops the call if the popup is already gone.
    Invoke("HidenIapGamePlay", [self] {
        if (self) self->HidenIapGamePlay();
    }, 3.f);
}

void GroupRewardIAP::HidenIapGamePlay() {
    // Without isGamewin the player stays in the level after the claim.
    if (!GameSetting::isGamewin) return;
    Required<LevelGate>::Get().BackToMap();
}

void GroupRewardIAP::Hide() {
    // Once a delayed close has begun, further calls return here, so ClosePopUp is not started
    // twice.
    if (closing_) return;
    SetShown(groupFull, false);
    SetShown(groupSmall, false);
    SetShown(ClaimBtn, false);
    // Written as 4 + i < size() because size() - 4 would wrap to a huge unsigned number on an
    // empty list, which is what remains when Awake stops early. Index 4 + i here and index i in
    // LstIcon belong to the same slot.
    for (size_t i = 0; 4 + i < LstEffect.size(); ++i) {
        SetShown(LstEffect[4 + i], false);
        if (i < LstIcon.size()) SetShown(LstIcon[i], true);
        for (auto* label : {txtCoinSmall.get(), txtGemSmall.get(), txtCoins.get(), txtGems.get()})
            if (label) label->gameObject()->SetActive(true);
    }
    // Any of these five offer screens must close together with the popup, so their presence
    // selects the delayed path; with none open, the popup closes immediately.
    const bool hostOpen = IAPManagerStarterPack::instance() || UISpecialOfferHandle::Instance() || IAPLimitedOffer::instance() ||
                          HelperPack::instance() || PiggyBankManage::Instance();
    if (!hostOpen) {
        PopupBase::Hide();
        return;
    }
    closing_ = true;
    StartRoutine(ClosePopUp());
}

engine::Routine GroupRewardIAP::ClosePopUp() {
    co_await engine::Wait(1.f);
    // The screens are looked up again, because one may have gone during the wait. HelperPack goes
    // through its own Close, which also deals with the top bar and the time scale. Of the others,
    // the first one found is switched off after the top bar is hidden.
    if (HelperPack* helper = HelperPack::instance()) {
        helper->Close();
    } else {
        engine::GameObject* host = nullptr;
        if (IAPManagerStarterPack* welcome = IAPManagerStarterPack::instance()) host = welcome->gameObject();
        else if (UISpecialOfferHandle* special = UISpecialOfferHandle::Instance()) host = special->gameObject();
        else if (IAPLimitedOffer* limited = IAPLimitedOffer::instance()) host = limited->gameObject();
        else if (PiggyBankManage* piggy = PiggyBankManage::Instance()) host = piggy->gameObject();
        if (host) {
            if (MiniTopbar* mini = MiniTopbar::Instance()) mini->onHide(true);
            host->SetActive(false);
        }
    }
    // Calls the base directly, because this class's own Hide would return at its closing_ test.
    PopupBase::Hide();
}
