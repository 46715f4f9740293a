/*
 * Runs one tier row of the season pass strip: it fills a premium and a free cell from the tables
 * for its ID, shows which can be claimed, and pays claims out. Awake binds the children, the first
 * OnEnable builds the cells, and later refreshes redraw them from the current level, the pass and
 * the stored claims. A tap reaches ReadReward, which records the claim, grants the rewards and
 * then shows them as a flight, a box or a reveal. Claims are kept per tier through a suffix in the
 * shared change_key, so that key has to be set before a claim is read or written.
 */
#include "events/SeasonPassItem.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/state/GameSetting.h"
#include "core/util/OptionalChild.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataSeasonPassKey.h"
#include "data/stores/PointSeasonPass.h"
#include "effects/AnimationController.h"
#include "events/BoxRewardSSP.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "events/RewardPopupSSP.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassControl.h"

REGISTER_COMPONENT(SeasonPassItem);

namespace {

// Null while there is no data model. Callers then read the pass as not owned and a tier as not
// claimed, and RecordClaim writes nothing.
DataSeasonPass* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->dataSeasonPass : nullptr;
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void OfferPass() {
    if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->Clickbtn2();
}

}  // namespace

// The purchase counts when the stored text is exactly "OK"; an empty value, another text or a
// missing store all read as not owned.
bool SeasonPassItem::PassOwned() {
    DataSeasonPass* store = Store();
    return store && store->SSP_PURCHASE() == "OK";
}

bool SeasonPassItem::ClaimedFree(int id) {
    DataSeasonPass* store = Store();
    // The tier is passed through this shared key suffix, not as an argument: tier 7 reads under
    // "_7". Another claim check overwrites it, so it is set again before each access and its value
    // must not be relied on afterwards.
    DataKey::DataSeasonPassKey::change_key = "_" + std::to_string(id);
    return store && store->SSP_CLAIM_FREE() == "CLAIMED";
}

bool SeasonPassItem::ClaimedBuy(int id) {
    DataSeasonPass* store = Store();
    DataKey::DataSeasonPassKey::change_key = "_" + std::to_string(id);
    return store && store->SSP_CLAIM_BUY() == "CLAIMED";
}

// Marks one track of a tier as claimed; the two tracks have separate entries, so claiming the free
// reward leaves the premium one open. The written text must match the "CLAIMED" that ClaimedFree
// and ClaimedBuy compare with.
void SeasonPassItem::RecordClaim(int id, bool isPurchase) {
    DataSeasonPass* store = Store();
    if (!store) return;
    DataKey::DataSeasonPassKey::change_key = "_" + std::to_string(id);
    if (isPurchase) store->SetSSP_CLAIM_BUY("CLAIMED");
    else store->SetSSP_CLAIM_FREE("CLAIMED");
}

// Pays one reward into the player's data and, on success, appends it to `shown`, the list the
// reveal is built from. False means nothing was given and nothing was appended: no data manager,
// an amount of zero or less, an unlisted type, or a timed booster the caller did not allow.
bool SeasonPassItem::Grant(int type, int amount, const std::string& source, bool timedBoosters, RewardList& shown) {
    DataManager* data = DataManager::GetInstance();
    if (!data || amount <= 0) return false;
    DataCurrency& currency = data->m_DataCurrency();
    // For unique items, which are owned or not: the amount from the table is ignored and the item
    // is listed with a count of 1, however large that amount was.
    const auto owned = [&](void (DataCurrency::*set)(std::string_view)) {
        (currency.*set)("owned");
        shown.emplace_back(static_cast<REWARD_TYPE>(type), 1);
        return true;
    };
    switch (type) {
        case 0: GameConstan::AddInfinityHeart(amount); break;
        case 1: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
            // Booster n is counter n - 1.
            currency.AddBooster(static_cast<BOOST_TYPE>(type - 1), amount, source, "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
            break;
        case 26: currency.AddBooster(BOOST_TYPE::BOOST26, amount, source, "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED); break;
        case 13:
            // The heart maximum is set to 8 before the hearts are added, so the addition comes
            // after the new maximum is in place.
            GameConstan::SetMaxHeart(8);
            GameConstan::AddHeart(amount);
            break;
        case 14: GameConstan::AddCoin(source, TYPE_ECONOMY::EARN, "Reward_" + source, amount); break;
        case 15: GameConstan::AddGem(source, TYPE_ECONOMY::EARN, "Reward_" + source, amount); break;
        case 17: currency.SetTotalCard(currency.TotalCard() + amount); break;
        case 19: return owned(&DataCurrency::SetFrame_pawlet);
        case 20: return owned(&DataCurrency::SetAvartar_pawlet_1);
        case 21: return owned(&DataCurrency::SetAvartar_pawlet_2);
        case 22: return owned(&DataCurrency::SetAvartar_pawlet_3);
        case 23: return owned(&DataCurrency::SetEmoji_pawlet_1);
        case 24: return owned(&DataCurrency::SetEmoji_pawlet_2);
        case 25: return owned(&DataCurrency::SetEmoji_pawlet_3);
        case 28: case 29: case 30: case 31: case 32:
            // The caller decides whether timed boosters may be paid. A refusal returns before the
            // list is touched, so the reveal does not show a reward that was not given. Rows pass
            // true.
            if (!timedBoosters) return false;
            // A spell already running is lengthened, not restarted.
            currency.AddBoostInfi(static_cast<REWARD_TYPE>(type), amount);
            break;
        default: return false;
    }
    shown.emplace_back(static_cast<REWARD_TYPE>(type), amount);
    return true;
}

// Presents rewards that were already granted; it pays nothing itself. Two or more open the season
// box, one plays the matching counter animation, and an empty list does nothing. The caller's list
// is empty afterwards in all three cases. ReadReward sends a single reward to StartFlight instead
// of here.
void SeasonPassItem::Reveal(RewardList& rewards, int look) {
    if (rewards.empty()) return;
    if (rewards.size() >= 2) {
        OpenSeasonBox(rewards, look);
        return;
    }
    const REWARD_TYPE type = rewards.front().first;
    EventDispatcher& bus = EventDispatcher::Instance();
    if (type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny) bus.Dispatch<EventName::PlusHeart>();
    else if (type == REWARD_TYPE::Coins) bus.Dispatch<EventName::AnimCoinTopbar>();
    else if (type == REWARD_TYPE::Gems) bus.Dispatch<EventName::AnimGemTopbar>();
    // Sent for a reward of any type, after the counter event, so that listeners to booster amounts
    // refresh too.
    bus.Dispatch<EventName::UpdateQuatinyBoost>();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunGem();
    rewards.clear();
}

// Asks the UI to open the box, then looks it up through its instance, which is why the lookup
// follows the Init call. `look` picks the box, 1 to 3.
void SeasonPassItem::OpenSeasonBox(RewardList& rewards, int look) {
    if (UIController* ui = UIController::Instance()) ui->InitBoxRewardSSP();
    if (BoxRewardSSP* box = BoxRewardSSP::InstanceSSP.get()) {
        box->idAnim = look;
        for (const auto& [type, amount] : rewards) box->CreateOneItems(type, amount, true);
    } else {
        engine::Log::Warning("SeasonPassItem: no season box opened; the rewards were given unseen");
    }
    // Cleared even when no box opened: the rewards were paid before, and leaving them here would
    // show them again with the next claim.
    rewards.clear();
}

// The counterpart of OpenSeasonBox for the first tier's premium bundle. It takes no box look, and
// it empties the list in the same way.
void SeasonPassItem::OpenSeasonReveal(RewardList& rewards) {
    if (UIController* ui = UIController::Instance()) ui->InitRewardSSP();
    if (RewardPopupSSP* reveal = RewardPopupSSP::InstanceSSP.get()) {
        for (const auto& [type, amount] : rewards) reveal->CreateOneItems(type, amount);
    } else {
        engine::Log::Warning("SeasonPassItem: no season reveal opened; the rewards were given unseen");
    }
    rewards.clear();
}

// Passes 1 to 3 through and turns everything else into box 1 with a warning, so the sprite name
// built from the result ends in one of those three numbers. `source` serves only to name the
// culprit in the log.
int SeasonPassItem::BoxLook(int bundleType, const std::string& source) {
    if (bundleType >= 1 && bundleType <= 3) return bundleType;
    engine::Log::Warning(source + " has box look " + std::to_string(bundleType) + ", not 1 to 3; box 1 shown");
    return 1;
}

// Timed boosters (28 to 32) carry seconds and are written as minutes with any leftover seconds
// behind: 1800 gives "30m", 90 gives "1m30". Other types give a count, so 50 gives "x50".
std::string SeasonPassItem::CountText(int type, int amount) {
    if (type >= 28 && type <= 32) {
        const int minutes = amount / 60, seconds = amount % 60;
        return std::to_string(minutes) + "m" + (seconds ? std::to_string(seconds) : "");
    }
    return "x" + std::to_string(amount);
}

// Binds the row in two groups. Children the row cannot work without are required, and one missing
// ends Awake before any button is wired; the other methods test bindingFailed for the same reason.
// Optional parts may be left out by a template, so uses of them have to allow for an empty handle.
void SeasonPassItem::Awake() {
    imgRewardBuy = engine::Handle<engine::Image>(Require<engine::Image>("Buy/Icon"));
    imgRewardFree = engine::Handle<engine::Image>(Require<engine::Image>("Free/Icon"));
    imgIconLevel = engine::Handle<engine::Image>(Require<engine::Image>("Level"));
    imgFrameBuy = engine::Handle<engine::Image>(Require<engine::Image>("Buy"));
    imgFrameFree = engine::Handle<engine::Image>(Require<engine::Image>("Free"));
    txtCountBuy = engine::Handle<engine::Text>(Require<engine::Text>("Buy/Count"));
    txtCountFree = engine::Handle<engine::Text>(Require<engine::Text>("Free/Count"));
    txtLevel = engine::Handle<engine::Text>(Require<engine::Text>("Level/Text"));
    btnItemBuy = engine::Handle<engine::GameObject>(RequireChild("Buy/Icon"));
    btnItemFree = engine::Handle<engine::GameObject>(RequireChild("Free/Icon"));
    btnClaimBuy = engine::Handle<engine::GameObject>(RequireChild("Buy/BtnClaim"));
    btnClaimFree = engine::Handle<engine::GameObject>(RequireChild("Free/BtnClaim"));
    imgtickBuyClaimed = engine::Handle<engine::GameObject>(RequireChild("Buy/Tick"));
    imgtickFreeClaimed = engine::Handle<engine::GameObject>(RequireChild("Free/Tick"));
    imgLockBuy = engine::Handle<engine::GameObject>(RequireChild("Buy/Lock"));
    LockLevel = engine::Handle<engine::GameObject>(RequireChild("LockLevel"));
    obIconLock = engine::Handle<engine::GameObject>(RequireChild("LockLevel/Icon"));
    if (bindingFailed()) return;
    imgBlack = OptionalChild(*this, "Level/Black");
    progresItem = OptionalChild<engine::ProgressBar>(*this, "Progress");
    animLockBuy = OptionalChild<engine::SkeletonGraphic>(*this, "Buy/LockAnim");
    EffectIconLock = OptionalChild(*this, "LockLevel/Effect");
    EffectLineTop = OptionalChild(*this, "LineTop");
    EffectLineBot = OptionalChild(*this, "LineBot");
    EffectIconLock2 = OptionalChild(*this, "LockLevel/Effect2");
    obLineTop = OptionalChild(*this, "Track/Top");
    oblineBot = OptionalChild(*this, "Track/Bot");
    imgLineLEft = OptionalChild<engine::Image>(*this, "Track/Left");
    imgLineRight = OptionalChild<engine::Image>(*this, "Track/Right");
    if (engine::GameObject* anchor = OptionalChild(*this, "Buy/PosFrame").get()) PosFrame_Avar = engine::Handle<engine::Transform>(anchor->transform());
    if (engine::GameObject* anchor = OptionalChild(*this, "Buy/PosAvar").get()) PosAvar_Anim = engine::Handle<engine::Transform>(anchor->transform());
    for (const auto& effect : {EffectIconLock, EffectIconLock2, EffectLineTop, EffectLineBot}) Show(effect, false);
    // The listeners keep a handle instead of a raw `this`, so a click that arrives after the row
    // is destroyed finds null and does nothing.
    engine::Handle<SeasonPassItem> self(this);
    // One helper wires all four buttons. An object without a Button component is passed over
    // silently, leaving that part of the row untappable.
    const auto bind = [self](const engine::Handle<engine::GameObject>& object, void (SeasonPassItem::*action)()) {
        if (auto* button = object->GetComponent<engine::Button>())
            button->onClick.AddListener([self, action] {
                if (SeasonPassItem* row = self.get()) (row->*action)();
            });
    };
    bind(btnClaimFree, &SeasonPassItem::ClickbtnClaimFree);
    bind(btnClaimBuy, &SeasonPassItem::ClickbtnClaimBuy);
    bind(btnItemFree, &SeasonPassItem::ClickbtnItemFree);
    bind(btnItemBuy, &SeasonPassItem::ClickbtnItemBuy);
}

// Draws the free cell. A bundle of two or more becomes one box picture without a count, a single
// reward gets its own icon, and an empty map clears the text while the icon keeps the template's
// sprite.
void SeasonPassItem::FillCell(const RewardMap& rewards, engine::Image* icon, engine::Text* count) {
    if (rewards.size() >= 2) {
        const int look = TierLook();
        icon->SetSprite("SeasonPass/reward_box" + std::to_string(look));
        count->SetText("");
        return;
    }
    if (rewards.empty()) {
        count->SetText("");
        return;
    }
    const auto [type, amount] = *rewards.begin();
    icon->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(type)));
    if (type == 14) GameSetting::ChangeUICoin(icon);
    // Types 19 to 25 are unique items such as frames and avatars, so a count would say nothing and
    // is left blank.
    count->SetText(type >= 19 && type <= 25 ? "" : CountText(type, amount));
}

// Makes a live copy of one of the screen's skeletons inside this row's cell. It returns null if
// the source, the anchor or the copy is missing. A null `animation` starts none, which is how the
// frame reward uses it.
engine::GameObject* SeasonPassItem::CloneSkeleton(engine::SkeletonGraphic* source, engine::Transform* anchor, const char* animation) {
    if (!source || !anchor) {
        engine::Log::Warning("SeasonPassItem: tier " + std::to_string(ID) + " has no skeleton or anchor for its reward");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), anchor);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition({0, 0, 0});
    auto* skeleton = copy->GetComponent<engine::SkeletonGraphic>();
    skeleton->Initialize(true);
    // Switched on explicitly, because a copy takes over the active state of its source and that
    // may be off.
    copy->SetActive(true);
    if (animation) skeleton->animationState().SetAnimation(0, animation, true);
    // The screen keeps a list of these copies. Without an open screen the copy is still returned,
    // just not listed.
    if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->AllAnimClone.emplace_back(copy);
    return copy;
}

namespace {

// Moves a transform within its plane and keeps its depth, so placing an icon does not change its
// z.
void SetLocalXY(engine::Transform* t, float x, float y) { t->SetLocalPosition({x, y, t->localPosition().z}); }

void SetScaleXY(engine::Transform* t, float s) { t->SetLocalScale({s, s, t->localScale().z}); }

}  // namespace

// Draws the premium cell and notes which object shows the reward. `display` starts as the icon and
// is replaced by the skeleton copy for frames and avatars; `label` names the kind of visual. On a
// featured row both go into itemspecialreward, which the screen uses for its copy, so
// specialReward has to be set before the row is first enabled.
void SeasonPassItem::InitUIRewardBuy() {
    engine::Image* icon = imgRewardBuy.get();
    engine::GameObject* count = txtCountBuy->gameObject();
    std::string label = "image";
    engine::GameObject* display = icon->gameObject();
    // Tested before the reward map, so the first tier shows this picture whatever its table entry
    // holds. Claiming still pays what the map lists.
    if (ID == 0) {
        // The first tier's premium reward is the end of ads, drawn larger than a cell's icon.
        icon->SetSprite(RewardIconSprite(REWARD_TYPE::NoAds));
        SetLocalXY(icon->transform(), 5.3f, 16.3f);
        if (engine::RectTransform* rect = icon->rectTransform()) rect->SetSizeDelta({117.56f, 110.61f});
        count->SetActive(false);
    } else if (DicRewardBuy.size() >= 2) {
        if (TypeBundle.empty()) engine::Log::Warning("Dien sai DB TypeBundle");
        // Unlike the free cell, an unknown bundle type does not fall back to box 1 here: 0 skips
        // the block below and the template's icon stays.
        const int look = TypeBundle == "1" ? 1 : TypeBundle == "2" ? 2 : TypeBundle == "3" ? 3 : 0;
        if (look > 0) {
            icon->SetSprite("SeasonPass/reward_box" + std::to_string(look));
            // The third box sits higher in its cell, at y 15 instead of 8.
            SetLocalXY(icon->transform(), 0, look == 3 ? 15.f : 8.f);
            // The sprite is set first, since the native size is taken from the picture now shown.
            icon->SetNativeSize();
        }
        count->SetActive(false);
    } else if (DicRewardBuy.size() == 1) {
        const auto [type, amount] = *DicRewardBuy.begin();
        switch (type) {
            case 19:
                engine::Log::Info("ID co reward frame: " + std::to_string(ID));
                icon->gameObject()->SetActive(false);
                count->SetActive(false);
                if (SeasonPassControl* screen = SeasonPassControl::Instance.get())
                    display = CloneSkeleton(screen->Frame_Avar.get(), PosFrame_Avar.get(), nullptr);
                label = "Frame";
                break;
            case 20: case 21: case 22: {
                // One name serves as both the label and the animation to loop: type 21 gives index
                // 1, "avt2". The order must follow the type numbers.
                static const char* const names[] = {"avt1", "avt2", "avt3"};
                label = names[type - 20];
                icon->gameObject()->SetActive(false);
                count->SetActive(false);
                if (SeasonPassControl* screen = SeasonPassControl::Instance.get())
                    display = CloneSkeleton(screen->Avar_Anim.get(), PosAvar_Anim.get(), names[type - 20]);
                break;
            }
            case 23: case 24: case 25: {
                struct Place { float x, y, scale; const char* label; };
                // One entry per type from 23 to 25, so type 24 takes the second: y 20 at scale
                // 0.32. The scale is needed because the icon is first set to its sprite's native
                // size, which is far larger than the cell shows.
                static const Place places[] = {{0, 15, 0.34f, "emoji"}, {0, 20, 0.32f, "emoji2"}, {-5, 19, 0.31f, "emoji"}};
                const Place& at = places[type - 23];
                icon->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(type)));
                icon->SetNativeSize();
                SetLocalXY(icon->transform(), at.x, at.y);
                SetScaleXY(icon->transform(), at.scale);
                count->SetActive(false);
                label = at.label;
                break;
            }
            default:
                icon->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(type)));
                txtCountBuy->SetText("x" + std::to_string(amount));
                if (type == 14) GameSetting::ChangeUICoin(icon);
                break;
        }
    } else {
        txtCountBuy->SetText("");
    }
    if (specialReward) itemspecialreward = {label, engine::Handle<engine::GameObject>(display)};
    UpdateUIRewardBuy();
}

// The cells are built on the first enable and merely refreshed on later ones, so skeletons are not
// cloned again each time the screen opens. ID has to be set before that first enable, because the
// tables are looked up by it once.
void SeasonPassItem::OnEnable() {
    if (bindingFailed()) return;
    if (!built_) {
        built_ = true;
        const auto rewards = ConnectDB::SeasonPassRewardData.find(ID);
        if (rewards != ConnectDB::SeasonPassRewardData.end()) {
            // Entry 0 of a tier is the premium track and entry 1 the free one. A tier with no row,
            // or with fewer entries, leaves the matching map empty.
            if (!rewards->second.empty()) DicRewardBuy = rewards->second[0];
            if (rewards->second.size() > 1) DicRewardFree = rewards->second[1];
        }
        const auto row = ConnectDB::SeasonPassData.find(ID);
        if (row != ConnectDB::SeasonPassData.end()) {
            TypeBundle = row->second.TypeBundle;
            TypeFameBuy = row->second.TypeFameBuy;
            TypeFameFree = row->second.TypeFameFree;
        }
        InitUIRewardBuy();
        FillCell(DicRewardFree, imgRewardFree.get(), txtCountFree.get());
    }
    UpdateUI();
    UpdateUIRewardBuy();
    UpdateUIRewardFree();
}

void SeasonPassItem::OnDisable() {
    // Leaves a notice for the map's button when the row goes away with something unclaimed. The
    // flag is raised here and not lowered, since one row cannot speak for the others.
    if (isCanClaimFree || isCanClaimBuy) SeasonPassControl::isShownotice = true;
}

// True for the last row of the strip when the next level is the last gift itself. IDs start at 0,
// so with 30 tiers this is row 29, reached at level 29 if the gift's ID is 30.
bool SeasonPassItem::AtLastGift() const {
    if (ConnectDB::LasGiftSSPData.empty()) return false;
    return static_cast<int>(ConnectDB::SeasonPassData.size()) == ID + 1 &&
           PointSeasonPass::GetCurrentLevel() + 1 == ConnectDB::LasGiftSSPData.front().ID;
}

namespace {

bool LastGiftReached() {
    if (ConnectDB::LasGiftSSPData.empty()) return false;
    // Points are counted toward the level after the current one, which is the last gift when
    // AtLastGift holds; both callers test that first.
    return PointSeasonPass::GetCurrentPoint(PointSeasonPass::GetCurrentLevel() + 1) >= ConnectDB::LasGiftSSPData.front().Point;
}

// The share of the last gift's points already collected.
float LastGiftShare() {
    // A gift without a positive point goal would divide by zero, so its share is 0. Otherwise 150
    // of 200 points gives 0.75, and points beyond the goal stay at 1.
    if (ConnectDB::LasGiftSSPData.empty() || ConnectDB::LasGiftSSPData.front().Point <= 0) return 0.f;
    const float share = static_cast<float>(PointSeasonPass::GetCurrentPoint(PointSeasonPass::GetCurrentLevel() + 1)) /
                        static_cast<float>(ConnectDB::LasGiftSSPData.front().Point);
    return std::clamp(share, 0.f, 1.f);
}

}  // namespace

// Sets the bar that leads to the next tier, from 0 empty to 1 full, either at once or over half a
// second. Rows without a bar ignore the call.
void SeasonPassItem::MoveBar(float fill, bool animate) {
    if (!progresItem) return;
    if (animate) progresItem->AnimateTo(fill, 0.5f);
    else progresItem->SetValue(fill);
}

void SeasonPassItem::ResetIconLock() {
    // Icon 0 is the closed lock and icon 1 the open one. Indexing without a check relies on
    // Configure having refused any list that does not hold exactly two.
    if (auto* image = obIconLock ? obIconLock->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprIconLock[0]);
}

void SeasonPassItem::SetIconUnlock() {
    if (auto* image = obIconLock ? obIconLock->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprIconLock[1]);
}

// The lock sits on the way from this tier to the next: it shows on the tier reached last (with a rise
// waiting, on the tier before, whose way the screen is about to open) and before the last gift.
void SeasonPassItem::UpdateUI() {
    if (bindingFailed()) return;
    const int level = PointSeasonPass::GetCurrentLevel();
    const bool rise = SeasonPassControl::isUnlockNextLevel;
    txtLevel->SetText(std::to_string(ID));
    // While a rise waits, the new level is already stored but not yet shown. At level 5 with a
    // rise, row 5 still looks locked and row 4 carries the lock; once the rise is played, row 5
    // looks reached and carries it.
    const bool locked = ID > level || (rise && ID == level);
    imgIconLevel->SetSprite(locked ? sprIconLevel[0] : sprIconLevel[1]);
    if (locked) txtLevel->SetColor(engine::Color{1, 1, 1, 1});
    Show(imgBlack, false);
    UpdateFrames();
    // The last row needs its own case: its bar measures points toward the last gift, while other
    // bars are simply full or empty. It returns early so the general rules below do not overwrite
    // it.
    if (AtLastGift()) {
        engine::Log::Info("case last gift item");
        if (LastGiftReached()) {
            imgIconLevel->SetSprite(sprIconLevel[1]);
            Show(LockLevel, false);
            MoveBar(1.f, true);
        } else {
            Show(LockLevel, true);
            ResetIconLock();
            MoveBar(LastGiftShare(), true);
        }
        return;
    }
    const bool lockHere = (rise && ID == level - 1) || (!rise && ID == level);
    Show(LockLevel, lockHere);
    if (lockHere) ResetIconLock();
    // The way out of the tier reached last opens with the rise the screen is about to play.
    if (rise && ID == level - 1) MoveBar(1.f, true);
    else if (!rise && ID == level) MoveBar(0.f, true);
    else MoveBar(ID < level ? 1.f : 0.f, true);
}

// Redraws the lock and bar for the level change, mostly without animation. The row just below the
// current level, row 4 at level 5, is the exception: with a rise waiting, its bar fills visibly
// and its lock icon goes back to closed. Rows below the level are full, the rest empty.
void SeasonPassItem::UpdateUILevel() {
    if (bindingFailed()) return;
    if (AtLastGift()) {
        if (LastGiftReached()) {
            imgIconLevel->SetSprite(sprIconLevel[1]);
            Show(imgBlack, false);
            MoveBar(1.f, false);
        } else {
            Show(LockLevel, false);
            MoveBar(LastGiftShare(), true);
        }
        return;
    }
    Show(LockLevel, false);
    const int level = PointSeasonPass::GetCurrentLevel();
    if (level == ID + 1) {
        if (SeasonPassControl::isUnlockNextLevel) {
            ResetIconLock();
            MoveBar(1.f, true);
        } else {
            MoveBar(1.f, false);
        }
        return;
    }
    MoveBar(ID < level ? 1.f : 0.f, false);
}

// Sets the premium cell from three facts: pass owned, tier reached, reward claimed. The claim
// button needs the first two and not the third. The lock depends on the pass alone, so it also
// covers tiers not yet reached.
void SeasonPassItem::UpdateUIRewardBuy() {
    if (bindingFailed()) return;
    const int level = PointSeasonPass::GetCurrentLevel();
    const bool claimed = ClaimedBuy(ID);
    const bool owned = PassOwned();
    Show(btnClaimBuy, owned && !claimed && ID <= level);
    Show(imgtickBuyClaimed, claimed && level >= ID);
    Show(imgLockBuy, !owned);
    if (owned && animLockBuy) animLockBuy->gameObject()->SetActive(false);
    // Same condition as the claim button, kept for OnDisable, which raises the map notice from it.
    isCanClaimBuy = owned && !claimed && level >= ID;
}

// The free cell follows the same rules without the pass, so reaching the tier is enough.
void SeasonPassItem::UpdateUIRewardFree() {
    if (bindingFailed()) return;
    const int level = PointSeasonPass::GetCurrentLevel();
    const bool claimed = ClaimedFree(ID);
    Show(btnClaimFree, !claimed && level >= ID);
    Show(imgtickFreeClaimed, claimed && level >= ID);
    isCanClaimFree = !claimed && level >= ID;
}

void SeasonPassItem::AnimUnlockWhenbuy() {
    if (bindingFailed()) return;
    StartRoutine(UnlockBuy());
}

// Plays the premium lock opening after a purchase: half a second of the unlock animation, then a
// fade of 0.2 s, about 0.7 s in total. Without the animated lock the static one just disappears.
engine::Routine SeasonPassItem::UnlockBuy() {
    Show(imgLockBuy, false);
    if (engine::SkeletonGraphic* lock = animLockBuy.get()) {
        lock->gameObject()->SetActive(true);
        lock->animationState().SetAnimation(0, "unlock", false);
        co_await engine::Wait(0.5f);
        engine::Tweens::Fade(lock, 0.f, 0.2f).SetTarget(lock->gameObject());
        co_await engine::Wait(0.2f);
        lock->gameObject()->SetActive(false);
    }
    // Comes last because the refresh switches the lock skeleton off once the pass is owned, which
    // would cut the animation short.
    UpdateUIRewardBuy();
}

void SeasonPassItem::ClickbtnClaimFree() {
    Click();
    // Checked again on the tap, so the claim rests on the stored state and not on whether the
    // button happened to be visible.
    if (ClaimedFree(ID) || PointSeasonPass::GetCurrentLevel() < ID) return;
    ReadReward(DicRewardFree, false);
    isCanClaimFree = false;
}

void SeasonPassItem::ClickbtnClaimBuy() {
    Click();
    // The pass is tested before the level here, so without it a tap leads to the offer even on a
    // tier not yet reached. ClickbtnItemBuy tests in the other order.
    if (!PassOwned()) {
        OfferPass();
        return;
    }
    if (ClaimedBuy(ID) || PointSeasonPass::GetCurrentLevel() < ID) return;
    ReadReward(DicRewardBuy, true);
    isCanClaimBuy = false;
}

// The icon claims like the button does, but explains a refusal: box 3 for a tier not reached, box
// 2 for one already claimed.
void SeasonPassItem::ClickbtnItemFree() {
    Click();
    if (PointSeasonPass::GetCurrentLevel() < ID) {
        InitTextBox(3, btnItemFree.get());
        return;
    }
    if (ClaimedFree(ID)) {
        InitTextBox(2, btnItemFree.get());
        return;
    }
    ReadReward(DicRewardFree, false);
    isCanClaimFree = false;
}

// The order of the tests decides the answer. An unreached tier shows box 3 with the pass and box 1
// without it; a reached tier without the pass opens the offer; a claimed one shows box 2; what
// remains is paid.
void SeasonPassItem::ClickbtnItemBuy() {
    Click();
    if (PointSeasonPass::GetCurrentLevel() < ID) {
        InitTextBox(PassOwned() ? 3 : 1, btnItemBuy.get());
        return;
    }
    if (!PassOwned()) {
        OfferPass();
        return;
    }
    if (ClaimedBuy(ID)) {
        InitTextBox(2, btnItemBuy.get());
        return;
    }
    ReadReward(DicRewardBuy, true);
    isCanClaimBuy = false;
}

// Brings up the small top bar so the counters can be seen changing, creating it if there is none.
// With `hide` it is put to sleep after 2.4 s; that routine is started on the bar, not on this row.
void SeasonPassItem::Showminitopbar(bool hide) {
    MiniTopbar* mini = MiniTopbar::Instance();
    if (mini) {
        if (!mini->show) mini->onShow(true, true, false, true);
    } else if (UIController* ui = UIController::Instance()) {
        ui->InitMiniTopbar(true, true, false, true);
        mini = MiniTopbar::Instance();
    }
    if (hide && mini) mini->StartRoutine(mini->SleepMiniTopBar(2.4f));
}

// The single path by which a row pays out. Callers must have checked level, claim and pass, since
// nothing here tests them again.
void SeasonPassItem::ReadReward(const RewardMap& rewards, bool isPurchase) {
    // Recorded before anything is granted, so a tier with nothing to grant cannot stay claimable and
    // no second tap can pay it again.
    RecordClaim(ID, isPurchase);
    Rewards.clear();
    for (const auto& [type, amount] : rewards) Reward(type, amount, isPurchase);
    if (rewards.empty())
        engine::Log::Warning("SeasonPassItem: tier " + std::to_string(ID) + " of \"SeasonPass\" has no " +
                         (isPurchase ? "premium" : "free") + " reward; recorded as claimed");
    // Decided by what the table lists, while the choice of show below goes by what was actually
    // granted. Two listed rewards of which one is granted leave the bar up and still end in a
    // flight.
    if (!rewards.empty()) Showminitopbar(rewards.size() < 2);
    // Three shows: the first tier's premium bundle has its own reveal, a single reward flies from
    // its cell, and Reveal handles the rest, doing nothing if no reward was granted.
    if (isPurchase && ID == 0 && Rewards.size() >= 2) OpenSeasonReveal(Rewards);
    else if (Rewards.size() == 1) {
        StartFlight(Rewards.front().first, isPurchase);
        // The flight took the type by value, so the list can be emptied while it is still running.
        Rewards.clear();
    } else Reveal(Rewards, TierLook());
    UpdateUIRewardBuy();
    UpdateUIRewardFree();
}

// Reads the tier's box number from its text. Anything but "1", "2" or "3" becomes 0, which BoxLook
// reports under this tier's name and replaces with box 1.
int SeasonPassItem::TierLook() const {
    const int type = TypeBundle == "1" ? 1 : TypeBundle == "2" ? 2 : TypeBundle == "3" ? 3 : 0;
    return BoxLook(type, "SeasonPassItem: tier " + std::to_string(ID) + " of \"SeasonPass\"");
}

void SeasonPassItem::Reward(int type, int amount, bool isPurchase) {
    // The result is not used: a type that cannot be granted is left out of Rewards and the tier's
    // other rewards are still paid.
    Grant(type, amount, "SSPItem", true, Rewards);
    RecordClaim(ID, isPurchase);
}

void SeasonPassItem::InitTextBox(int id, engine::GameObject* parent) { SeasonPassControl::ShowInfoBox(id, parent); }

bool SeasonPassItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"sprIconLock", "sprIconLevel", "sprFrameItem"}, error) ||
        !engine::ReadProp(props, "sprIconLock", sprIconLock, error) || !engine::ReadProp(props, "sprIconLevel", sprIconLevel, error) ||
        !engine::ReadProp(props, "sprFrameItem", sprFrameItem, error))
        return false;
    // The sizes are enforced here because the drawing code indexes these lists directly: locks and
    // badges by 0 and 1, frames up to 2.
    if (sprIconLock.size() != 2 || sprIconLevel.size() != 2 || sprFrameItem.size() != 3) {
        error = "needs two lock icons, two level badges and three cell frames";
        return false;
    }
    return true;
}

// Picks the cell backgrounds from the tier's frame types: 28 and 27 for the premium cell, 26 for
// the free one. Another value logs a warning and leaves the sprite that was there.
void SeasonPassItem::UpdateFrames() {
    if (TypeFameBuy == 28) imgFrameBuy->SetSprite(sprFrameItem[2]);
    else if (TypeFameBuy == 27) imgFrameBuy->SetSprite(sprFrameItem[1]);
    else engine::Log::Warning("Dien sai DB FrameBuy");
    if (TypeFameFree == 26) imgFrameFree->SetSprite(sprFrameItem[0]);
    else engine::Log::Warning("Dien sai DB FramFREE");
}

void SeasonPassItem::StartFlight(REWARD_TYPE type, bool isPurchase) { StartRoutine(newReward(type, isPurchase)); }

namespace {

// The trails take the reward's colour and keep their own alpha.
engine::Color TrailColor(REWARD_TYPE type, float alpha) {
    switch (type) {
        case REWARD_TYPE::HeartIntiny:
        case REWARD_TYPE::Heart: return {0.9686f, 0.3882f, 0.3176f, alpha};
        case REWARD_TYPE::Coins: return {1.f, 0.9864f, 0.f, alpha};
        case REWARD_TYPE::Gems: return {1.f, 0.2216f, 0.9308f, alpha};
        default: return {0.f, 0.466f, 1.f, alpha};
    }
}

// Where a flying reward lands. Hearts, coins, gems and medals go straight to the position for
// their counter.
engine::Vec3 FlightTarget(REWARD_TYPE type) {
    const bool counter = type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Coins ||
                         type == REWARD_TYPE::Gems || type == REWARD_TYPE::Medal;
    if (counter) return GameSetting::GetPosEnd(type);
    // Everything else goes to the map's menu, a little below and to the left of its button.
    const engine::Vec3 menu = GameSetting::GetPosEnd(type);
    // The shift applies only when the map's menu exists: a position of (10, 5, 0) becomes (6, 4,
    // 0).
    return ButtonMap::Instance() ? engine::Vec3{menu.x - 4.f, menu.y - 1.f, menu.z} : menu;
}

}  // namespace

// Prepares a copy of the reward's icon and sends it off; the reward itself was granted before. The
// icon is looked up after the short wait, so the copy shows the cell as it is then.
engine::Routine SeasonPassItem::newReward(REWARD_TYPE type, bool isPurchase) {
    co_await engine::Wait(0.2f);
    engine::Image* icon = (isPurchase ? imgRewardBuy : imgRewardFree).get();
    if (!icon) co_return;
    engine::Transform* from = icon->transform();
    engine::GameObject* copy = engine::Instantiate(icon->gameObject(), from->parent());
    // Same parent and same local position, so the copy starts exactly over the icon.
    copy->transform()->SetLocalPosition(from->localPosition());
    // Done before the trails are added: for an icon without children, a trail would otherwise be
    // child 0 and be hidden.
    if (copy->transform()->childCount() > 0) copy->transform()->GetChild(0)->gameObject()->SetActive(false);
    // The copy is no button: a tap on it in flight claims nothing.
    if (auto* button = copy->GetComponent<engine::Button>()) button->SetEnabled(false);
    SeasonPassControl* screen = SeasonPassControl::Instance.get();
    engine::GameObject* trails[2] = {nullptr, nullptr};
    if (screen)
        for (int i = 0; i < 2; ++i)
            if (engine::GameObject* effect = (i == 0 ? screen->EffectFly1 : screen->EffectFly2).get()) {
                // The trails are children of the copy, so they move and shrink with it.
                trails[i] = engine::Instantiate(effect, copy->transform());
                trails[i]->transform()->SetLocalPosition({0, 0, 0});
                trails[i]->SetActive(true);
                if (auto* particles = trails[i]->GetComponent<engine::ParticleSystem>()) particles->Play();
            }
    auto* canvas = copy->GetComponent<engine::Canvas>();
    // A canvas of its own with its own sorting lets the copy draw on the "Warning" layer and not
    // in the order of its row. An existing one is reused.
    if (!canvas) canvas = copy->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Warning");
    FlyItem(copy, type, trails[0], trails[1]);
}

// Shrinks the copy to nothing in 0.35 s while AnimationController flies the picture, using the
// copy's sprite and starting from its position. Hearts take the plain curve, other rewards the
// double one.
void SeasonPassItem::FlyItem(engine::GameObject* copy, REWARD_TYPE type, engine::GameObject* effect1, engine::GameObject* effect2) {
    for (engine::GameObject* effect : {effect1, effect2})
        if (auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr)
            particles->startColor = TrailColor(type, particles->startColor.a);
    engine::Tweens::Scale(copy->transform(), 0.f, 0.35f).SetEase(engine::Ease::Linear).SetTarget(copy);
    const bool heart = type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny;
    auto* image = copy->GetComponent<engine::Image>();
    // The landing comes later, when the screen, the row or the copy may be gone. The callback
    // therefore holds handles and tests them before use.
    engine::Handle<engine::GameObject> flying(copy);
    engine::Handle<SeasonPassItem> self(this);
    AnimationController::Move(image ? image->sprite() : std::string(), GameSetting::GetSize(type, copy), GameSetting::GetColor(type),
                              copy->transform()->position(), FlightTarget(type),
                              heart ? AnimationController::GiftMoveType::Bezier : AnimationController::GiftMoveType::Multi_Bezier_Double,
                              [type, heart, flying, self] {
                                  GameSetting::PlaySoundRun(type);
                                  // The counters and events come before the check for the screen,
                                  // so the map is brought up to date even if the player closed the
                                  // season pass during the flight.
                                  if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
                                  if (TopBarMap* map = TopBarMap::Instance()) map->UpdateCoinsGemEffect();
                                  EventDispatcher& bus = EventDispatcher::Instance();
                                  if (heart) bus.Dispatch<EventName::PlusHeart>();
                                  else if (type == REWARD_TYPE::Coins) bus.Dispatch<EventName::AnimCoinTopbar>();
                                  else if (type == REWARD_TYPE::Gems) bus.Dispatch<EventName::AnimGemTopbar>();
                                  bus.Dispatch<EventName::UpdateQuatinyBoost>();
                                  if (!SeasonPassControl::Instance.get() || !self) return;
                                  // The copy sits in this row's cell, so it needs removing here
                                  // only while the row exists; it goes 0.7 s after landing.
                                  if (flying) engine::Destroy(flying.get(), 0.7f);
                                  GameSetting::PlaySoundRun(type);
                              });
}
