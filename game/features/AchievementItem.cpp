/*
 * Shows one achievement type in a list row and carries out its claim. InitData copies the entry
 * and the stored score into the row, and a routine later draws them through CheckData, with
 * ViewFor choosing the tier. A claim raises and stores levelDone, calls for the gem update and
 * flies a gem to the top bar. AfterFlight then releases the popup and either slides the row out
 * and back with its next tier, or shrinks it and rebuilds the list. The threshold, reward and
 * content arrays are indexed by tier minus one.
 */
#include "features/AchievementItem.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/AchievementControl.h"
#include "map/MiniTopbar.h"

REGISTER_COMPONENT(AchievementItem);

namespace {

// Types whose description has no threshold in it.
bool PlainContent(int type) {
    for (int t : {10, 13, 16, 23, 27, 33, 36})
        if (t == type) return true;
    return false;
}

// Type 11 alone takes a suffix: it gives "Achievement/AchieName11b", while type 12 gives
// "Achievement/AchieName12".
std::string NameTerm(int type) {
    std::string term = "Achievement/AchieName" + std::to_string(type);
    return type == 11 ? term + "b" : term;
}

// Searches by type because a row's index can go stale when the entries are reordered. The pointer
// leads into ConnectDB's own list, so use it at once and do not keep it across a call that
// rebuilds the entries.
const AchievementObj* Entry(int type) {
    for (const AchievementObj& a : ConnectDB::ListAchivementObj)
        if (a.archivnetType == type) return &a;
    return nullptr;
}

}  // namespace

std::string AchievementItem::Numeral(int tier) {
    static const char* numerals[] = {"I", "II", "III", "IV", "V"};
    // Tier 4 gives "IV"; a tier outside 1 to 5 gives an empty string instead of reading past the
    // table.
    return tier >= 1 && tier <= 5 ? numerals[tier - 1] : "";
}

// Works from its arguments alone, so a row can ask again after raising levelDone. With one tier of
// three claimed, a score of 60 and thresholds starting 10, 50, 100, next is 1: the view is tier 2
// with threshold 50, and it can be claimed. With all three claimed it is tier 3, complete, and
// claimable stays false.
AchievementItem::TierView AchievementItem::ViewFor(int levelDone, int numAchievement, int score,
                                                   const std::array<int, 5>& thresholds) {
    TierView v;
    // The clamp keeps both lookups below inside the five thresholds; a type stored with no tiers
    // is treated as having one.
    const int tiers = std::clamp(numAchievement, 1, 5);
    // A stored count past the type's tiers (a changed table, a bad sync) reads as every tier claimed.
    if (levelDone >= tiers) {
        v.complete = true;
        v.tier = tiers;
        v.threshold = thresholds[static_cast<size_t>(tiers - 1)];
        return v;
    }
    // A negative stored count starts at the first tier. The return above already guarantees that
    // next is below tiers.
    const int next = std::max(levelDone, 0);
    v.tier = next + 1;
    v.threshold = thresholds[static_cast<size_t>(next)];
    v.claimable = score >= v.threshold;
    return v;
}

void AchievementItem::Awake() {
    txtName = Require<engine::Text>("Name");
    txtContent = Require<engine::Text>("Content");
    txtCompleted = Require<engine::Text>("Completed");
    objBar = engine::Handle<engine::GameObject>(RequireChild("Bar"));
    imgFill = Require<engine::Image>("Bar/Fill");
    txtProgress = Require<engine::Text>("Bar/Label");
    imgCup = Require<engine::Image>("Cup");
    imgBg = Require<engine::Image>(".");
    btnClaim = Require<engine::Button>("BtnClaim");
    imgClaim = Require<engine::Image>("BtnClaim");
    txtClaim = Require<engine::Text>("BtnClaim/Label");
    objReward = engine::Handle<engine::GameObject>(RequireChild("BtnClaim/Reward"));
    txtReward = Require<engine::Text>("BtnClaim/Reward/Amount");
    imgGem = engine::Handle<engine::GameObject>(RequireChild("BtnClaim/Reward/Gem"));
    if (bindingFailed()) return;
    engine::Handle<AchievementItem> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->ClickBtnClaim();
    });
}

void AchievementItem::InitData(int index) {
    if (bindingFailed() || index < 0 || index >= static_cast<int>(ConnectDB::ListAchivementObj.size())) return;
    // The texts and the button are hidden first because the drawing waits in WaitAndCheck, and a
    // reused row may still hold another entry's contents.
    txtCompleted->gameObject()->SetActive(false);
    txtContent->gameObject()->SetActive(false);
    txtName->gameObject()->SetActive(false);
    btnClaim->gameObject()->SetActive(false);
    objBar->SetActive(true);
    isClaim = false;
    isComplete = false;
    const AchievementObj& a = ConnectDB::ListAchivementObj[static_cast<size_t>(index)];
    archivnetType = a.archivnetType;
    levels = {a.level1, a.level2, a.level3, a.level4, a.level5};
    LstReward = {a.reward1, a.reward2, a.reward3, a.reward4, a.reward5};
    numAchievement = a.numberAchie;
    levelDone = a.levelDone;
    if (DataManager* data = DataManager::GetInstance()) scoreCurrent = data->GetDataAchievement().GetScoreAchiment(archivnetType);
    name = engine::Localization::GetTranslation(NameTerm(archivnetType));
    const std::string contentTerm = "Achievement/AchieContent" + std::to_string(archivnetType);
    // A plain type gets the same text in all five slots. For the others each slot names its own
    // threshold, so with levels starting 10, 50 the text in content[1] is built with 50.
    for (size_t t = 0; t < 5; ++t)
        content[t] = PlainContent(archivnetType) ? engine::Localization::GetTranslation(contentTerm)
                                                 : engine::Localization::Translate(contentTerm, {std::to_string(levels[t])});
    transform()->SetSiblingIndex(index);
    StartRoutine(WaitAndCheck());
}

// Puts the drawing off by at least a frame and until the row is active in the hierarchy. CheckData
// reads the fields only then, so it draws whatever entry the row holds at that moment.
engine::Routine AchievementItem::WaitAndCheck() {
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this] { return gameObject()->activeInHierarchy(); });
    CheckData();
}

// Draws from the row's own fields, not from ConnectDB, so a raised levelDone shows before the
// entries are rebuilt. The branch for an open tier relies on InitData having hidden the completed
// label and shown the bar.
void AchievementItem::CheckData() {
    if (bindingFailed()) return;
    const TierView v = ViewFor(levelDone, numAchievement, scoreCurrent, levels);
    // Type 23 shows its name unformatted; the other names take the tier's numeral, such as II for
    // tier 2.
    const std::string shownName = archivnetType == 23 ? name : engine::Localization::Format(name, {Numeral(v.tier)});
    txtName->gameObject()->SetActive(true);
    txtName->SetText(shownName);
    txtContent->gameObject()->SetActive(true);
    if (v.complete) {
        isComplete = true;
        objReward->SetActive(false);
        imgBg->SetSprite("Achievement/row_done");
        imgCup->SetSprite("Achievement/cup");
        txtContent->SetText(content[static_cast<size_t>(v.tier - 1)]);
        txtCompleted->gameObject()->SetActive(true);
        txtCompleted->SetText(engine::Localization::GetTranslation("AchievementCompleted"));
        btnClaim->gameObject()->SetActive(false);
        imgFill->SetFillAmount(1.f);
        objBar->SetActive(false);
        isClaimActive = false;
    } else {
        objReward->SetActive(true);
        txtReward->SetText(std::to_string(LstReward[static_cast<size_t>(v.tier - 1)]));
        imgBg->SetSprite("Achievement/row");
        txtContent->SetText(content[static_cast<size_t>(v.tier - 1)]);
        txtProgress->SetText(std::to_string(scoreCurrent) + "/" + std::to_string(v.threshold));
        // A score of 20 against 50 fills 0.4 of the bar, and 60 against 50 stops at 1. A threshold
        // of zero or less counts as full, which also avoids the division.
        imgFill->SetFillAmount(v.threshold > 0 ? std::min(1.f, static_cast<float>(scoreCurrent) / static_cast<float>(v.threshold)) : 1.f);
        btnClaim->gameObject()->SetActive(true);
        txtClaim->gameObject()->SetActive(true);
        imgCup->SetSprite(v.claimable ? "Achievement/cup" : "Achievement/cup_off");
        imgClaim->SetSprite(v.claimable ? "Achievement/btn_claim" : "Achievement/btn_claim_off");
        // A tier not yet reached keeps its button on show, greyed by the sprite above, but takes
        // no taps.
        btnClaim->interactable = v.claimable;
        isClaimActive = v.claimable;
    }
    isClaim = false;
}

// The new tier count is stored and the gem update called before the flight starts, so the saved
// progress does not depend on the animation reaching its end.
void AchievementItem::ClickBtnClaim() {
    AchievementControl* control = achie_control.get();
    // The popup's flag blocks claims from the other rows too, while isClaim holds back this row
    // alone until CheckData clears it.
    if ((control && control->is_collecting_reward) || isClaim) return;
    const TierView v = ViewFor(levelDone, numAchievement, scoreCurrent, levels);
    if (v.complete || !v.claimable) return;
    isClaim = true;
    if (control) control->is_collecting_reward = true;
    // Read before levelDone goes up: with one tier claimed, index 1 is the second tier's reward.
    // Swapping these two steps would pay the tier after it.
    rewardClaim = LstReward[static_cast<size_t>(levelDone)];
    levelDone += 1;
    // This flag sends CheckAchievementDone down the shrinking path instead of the slide to a next
    // tier.
    if (levelDone >= numAchievement) isComplete = true;
    DataManager* data = DataManager::GetInstance();
    if (data) data->GetDataAchievement().SetLevelDoneAchiment(archivnetType, levelDone);
    GameSetting::UpdateCoinGemEffect("Achievement", "Reward_Achievement", 0, rewardClaim, true);
    GemAchiitem = rewardClaim;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayIapSound();
    isClaimActive = false;
    btnClaim->interactable = false;
    MyFirebaseTracking::TrackClaimAchievent(archivnetType, txtName->text(), rewardClaim);

    engine::Handle<AchievementItem> self(this);
    auto land = [self] {
        if (AchievementItem* item = self.get()) item->AfterFlight();
    };
    EffectController* effects = EffectController::Instance();
    MiniTopbar* bar = MiniTopbar::Instance();
    // With nothing to fly or nowhere to fly to, the landing step runs at once. Returning without
    // it would leave is_collecting_reward set, and the popup could be neither closed nor claimed
    // from.
    if (!effects || !bar || !bar->imgGem) {
        land();
        return;
    }
    engine::GameObject* gem = engine::GameObject::Create("GemFly", transform(), true);
    gem->AddComponent<engine::Image>()->SetSprite("UI2020/icon_gem");
    gem->transform()->SetPosition(imgGem->transform()->position());
    const engine::Vec3 from = gem->transform()->position(), to = bar->imgGem->transform()->position();
    effects->MoveReward(gem, {from.x, from.y}, {to.x, to.y}, -3.f, 0.6f, land, true, 0.f);
}

void AchievementItem::AfterFlight() {
    // Released before this row's own animation, so the popup can be closed and other rows claimed
    // while the row is still moving.
    if (AchievementControl* control = achie_control.get()) control->is_collecting_reward = false;
    CheckAchievementDone();
}

void AchievementItem::CheckAchievementDone() {
    if (isComplete) {
        CheckData();
        PlayAnimComplete();
        return;
    }
    engine::Transform* t = transform();
    engine::Handle<AchievementItem> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // The row slides out to the left, is scaled to nothing for its jump to x 1000, takes its new
    // contents there, and gets its size back before it slides in from the right. Without the zero
    // scale the jump across the list could be seen.
    seq.Append(engine::Tweens::LocalMoveX(t, -700.f, 0.5f)).AppendCallback([self] {
        AchievementItem* item = self.get();
        if (!item) return;
        engine::Transform* tr = item->transform();
        tr->SetLocalScale({0, 0, 0});
        engine::Vec3 p = tr->localPosition();
        tr->SetLocalPosition({1000.f, p.y, p.z});
        item->CheckData();
        tr->SetLocalScale({1, 1, 1});
    });
    seq.Append(engine::Tweens::LocalMoveX(t, 0.f, 0.5f)).AppendCallback([self] {
        AchievementItem* item = self.get();
        if (!item) return;
        AchievementControl* control = item->achie_control.get();
        if (control)
            for (const AchievementObj& a : ConnectDB::ListAchivementObj)
                if (a.percentDone >= 1.f) control->numAchieisActive += 1;
        const TierView v = ViewFor(item->levelDone, item->numAchievement, item->scoreCurrent, item->levels);
        // The row now has nothing to claim. If the row below it has a finished entry, the order is
        // out of date, so this row shrinks away and the list is rebuilt; otherwise it stays where
        // it is.
        if (!v.claimable && !v.complete && control && control->numAchieisActive > 0 && item->CheckNextItemComplete())
            item->PlayAnimComplete();
    });
    seq.SetTarget(gameObject());
}

bool AchievementItem::CheckNextItemComplete() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return false;
    // Positions fall going down the list: with a spacing of 155, a row at -310 looks for a
    // neighbour at -465. Neighbours are found by position and not by child order.
    const float below = transform()->localPosition().y - AchievementControl::RowSpacing;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* sibling = parent->GetChild(i);
        if (sibling == transform()) continue;
        AchievementItem* other = sibling->gameObject()->GetComponent<AchievementItem>();
        if (!other || sibling->localPosition().y != below) continue;
        // The answer comes from the current entry, not from the neighbour's own flags. A type
        // without an entry counts as not finished.
        const AchievementObj* entry = Entry(other->archivnetType);
        return entry && entry->percentDone >= 1.f;
    }
    return false;
}

void AchievementItem::PlayAnimComplete() {
    AchievementControl* control = achie_control.get();
    // The scroll position is noted before the animation and put back after the rebuild, so the
    // player keeps their place. Without a scroll view it falls back to 1, the value the popup
    // opens with.
    const float scroll = control && control->scrollView ? control->scrollView->verticalNormalizedPosition() : 1.f;
    engine::Handle<AchievementItem> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(1.f).Append(engine::Tweens::Scale(transform(), 0.f, 0.5f)).AppendCallback([self, scroll] {
        AchievementItem* item = self.get();
        if (!item) return;
        // The scale has to come back before the rebuild, because the list may hand this same
        // object to another entry, which would then be invisible.
        item->transform()->SetLocalScale({1, 1, 1});
        item->CheckData();
        // The entries are refreshed before Rebuild, which takes its count and rows from them.
        ConnectDB::OnSetdataAchie();
        if (ScrollAchi* list = ScrollAchi::intance()) list->Rebuild();
        if (AchievementControl* c = item->achie_control.get())
            if (c->scrollView) c->scrollView->SetVerticalNormalizedPosition(scroll);
    });
    seq.SetTarget(gameObject());
}
