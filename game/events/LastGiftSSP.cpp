/*
 * Shows the gift's progress and takes it from a click to the granted rewards. Both click handlers
 * require the pass and end in Claim, which checks the record and the points, records the claim and
 * hands the rewards to ReadReward for granting and display. The claim record, the pass and the
 * points are kept outside, in SeasonPassItem and PointSeasonPass, so the update methods read them
 * afresh. SetID has to come before those updates, since the record and the tier test both go by
 * ID.
 */
#include "events/LastGiftSSP.h"

#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassControl.h"

REGISTER_COMPONENT(LastGiftSSP);

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

}  // namespace

void LastGiftSSP::Awake() {
    btnBuy = engine::Handle<engine::GameObject>(RequireChild("Frame/BtnClaim"));
    imgTick = engine::Handle<engine::GameObject>(RequireChild("Frame/Tick"));
    animLockBuy = engine::Handle<engine::GameObject>(RequireChild("Frame/Lock"));
    imgIconReward = engine::Handle<engine::GameObject>(RequireChild("Frame/Icon"));
    txtPoint = engine::Handle<engine::Text>(Require<engine::Text>("Frame/Points"));
    if (bindingFailed()) return;
    RewardData = ConnectDB::LastGiftSSPReward;
    if (!ConnectDB::LasGiftSSPData.empty()) TypeBundle = ConnectDB::LasGiftSSPData.front().TypeBundle;
    // The listeners hold a handle and test it, so a click that arrives after the gift is gone does
    // nothing.
    engine::Handle<LastGiftSSP> self(this);
    if (auto* button = btnBuy->GetComponent<engine::Button>())
        button->onClick.AddListener([self] { if (self) self->ClickbtnClaim(); });
    if (auto* button = imgIconReward->GetComponent<engine::Button>())
        button->onClick.AddListener([self] { if (self) self->ClickbtnItemBuy(); });
}

std::string LastGiftSSP::KEYREWARDBUY() { return SeasonPassItem::ClaimedBuy(ID) ? "CLAIMED" : ""; }

// Goes by the table's first row, not by this object's ID and Point. For a gift with ID 31 and
// Point 500, the current level must be exactly 30 and GetCurrentPoint(31) at least 500. An empty
// table is never reached.
bool LastGiftSSP::Reached() {
    if (ConnectDB::LasGiftSSPData.empty()) return false;
    const LastGiftSSPData& gift = ConnectDB::LasGiftSSPData.front();
    const int level = PointSeasonPass::GetCurrentLevel();
    return gift.ID == level + 1 && PointSeasonPass::GetCurrentPoint(level + 1) >= gift.Point;
}

bool LastGiftSSP::AtLastTier() const { return PointSeasonPass::GetCurrentLevel() + 1 == ID; }

// The button goes by the tier here, and Claim tests the points itself. The lock is only ever
// hidden by this method; UpdateUI can also bring it back.
void LastGiftSSP::UpdateUIRewardBuy() {
    if (bindingFailed()) return;
    const bool claimed = KEYREWARDBUY() == "CLAIMED";
    Show(btnBuy, !claimed && AtLastTier());
    Show(imgTick, claimed);
    if (SeasonPassItem::PassOwned()) Show(animLockBuy, false);
}

void LastGiftSSP::UpdateUI() {
    if (bindingFailed()) return;
    const int cost = ConnectDB::LasGiftSSPData.empty() ? Point : ConnectDB::LasGiftSSPData.front().Point;
    // Before the last tier the count stays at 0, and past the cost it is capped: 720 points
    // towards 500 read "500/500".
    const int have = AtLastTier() ? std::max(0, PointSeasonPass::GetCurrentPoint(ID)) : 0;
    txtPoint->SetText(std::to_string(std::min(have, cost)) + "/" + std::to_string(cost));
    if (Reached()) {
        const bool claimed = KEYREWARDBUY() == "CLAIMED";
        Show(btnBuy, !claimed);
        Show(imgTick, claimed);
    } else {
        Show(btnBuy, false);
    }
    Show(animLockBuy, !SeasonPassItem::PassOwned());
}

void LastGiftSSP::ClickbtnClaim() {
    Click();
    if (!SeasonPassItem::PassOwned()) {
        if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->Clickbtn2();
        return;
    }
    Claim();
}

// The order of the tests decides the answer: a player below the last tier gets an info box with or
// without the pass, then a missing pass leads to its offer, and only then does an earlier claim
// matter.
void LastGiftSSP::ClickbtnItemBuy() {
    Click();
    if (PointSeasonPass::GetCurrentLevel() + 1 < ID) {
        SeasonPassControl::ShowInfoBox(SeasonPassItem::PassOwned() ? 3 : 1, imgIconReward.get());
        return;
    }
    if (!SeasonPassItem::PassOwned()) {
        if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->Clickbtn2();
        return;
    }
    if (KEYREWARDBUY() == "CLAIMED") {
        SeasonPassControl::ShowInfoBox(2, imgIconReward.get());
        return;
    }
    Claim();
}

void LastGiftSSP::Claim() {
    // The icon and the button both pay only once the points beyond the last tier cover the gift.
    if (KEYREWARDBUY() == "CLAIMED") return;
    if (!Reached()) {
        SeasonPassControl::ShowInfoBox(3, imgIconReward.get());
        return;
    }
    engine::Log::Info("Click Claim,");
    // Recorded before anything is granted, so a repeated call stops at the first test of Claim.
    SeasonPassItem::RecordClaim(ID, true);
    ReadReward(RewardData, true);
}

// Grant receives Rewards to fill, and the display is chosen by what it then holds, not by the size
// of the map. Two or more entries open the box when ID is not 0, a single one opens the plain
// reveal, and none opens nothing.
void LastGiftSSP::ReadReward(const std::map<int, int>& rewards, bool isPurchase) {
    Rewards.clear();
    for (const auto& [type, amount] : rewards) Reward(type, amount, isPurchase);
    if (rewards.empty()) engine::Log::Warning("LastGiftSSP: \"SeasonPass_LastGift\" has no reward; recorded as claimed");
    if (Rewards.size() >= 2 && ID != 0)
        SeasonPassItem::OpenSeasonBox(Rewards, SeasonPassItem::BoxLook(TypeBundle, "LastGiftSSP: \"SeasonPass_LastGift\""));
    else if (!Rewards.empty())
        SeasonPassItem::OpenSeasonReveal(Rewards);
    Show(btnBuy, false);
    UpdateUIRewardBuy();
}

void LastGiftSSP::Reward(int type, int amount, bool isPurchase) {
    SeasonPassItem::Grant(type, amount, "LastGiftSSP", false, Rewards);
    // Claim has already recorded this; the line also covers callers that come in through
    // ReadReward or Reward directly.
    if (isPurchase) SeasonPassItem::RecordClaim(ID, true);
}

// Besides removing the lock, this clears the screen's PlayingPurchaseSSP flag.
void LastGiftSSP::AnimPurchase() {
    Show(animLockBuy, false);
    if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->PlayingPurchaseSSP = false;
}
