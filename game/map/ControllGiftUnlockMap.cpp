/*
 * Places a gift box on the level button of the world's current gate and gives its rewards when the
 * keys suffice. GiftController hands the box its table row before enabling it, and the box then
 * drops out or loads its rewards. A tap, an arriving key or an UnlockGift event leads to
 * TakeGrant, which lets each gate pay once, then to the credits and the moved gate. The reveal
 * routine ends with DestroyGift and InitGift, and the latter places the next gate's box. A new
 * restaurant's box hands over to the map's card instead.
 */
#include "map/ControllGiftUnlockMap.h"

#include <algorithm>
#include <charconv>

#include "effects/BoxReward2020.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "map/DragSelectLevel.h"
#include "map/KeyEffect.h"
#include "map/LevelRestaurant.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ControllGiftUnlockMap);
REGISTER_COMPONENT(GiftController);

namespace {

// Without player data both the keys and the gate read as 0.
int Keys() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

int Gate() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorld(GameSetting::IDWorldMap).KeyUnlock() : 0;
}

void SetGate(int gate) {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataWorld(GameSetting::IDWorldMap).SetKeyUnlock(gate);
}

}  // namespace

// Names the stored mark of an opened gate: world 2, gate 15 gives "Unlock215". TakeGrant writes it
// and InitGift looks for it.
std::string ControllGiftUnlockMap::GateKey(int world, int gate) { return "Unlock" + std::to_string(world) + std::to_string(gate); }

// Reads whole numbers split by commas, with or without square brackets: "[3, 14]" and "3,14" both
// give 3 and 14. An empty list succeeds with no items. On failure `out` is left empty, never half
// filled.
bool ControllGiftUnlockMap::ParseList(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::string_view s(text);
    if (!s.empty() && s.front() == '[') {
        if (s.back() != ']') return false;
        s = s.substr(1, s.size() - 2);
    }
    while (!s.empty()) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        const size_t comma = s.find(',');
        std::string_view item = s.substr(0, comma);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // Rejects an empty item as in "1,,2", a number too large for int, and one with letters
        // after it such as "3x".
        if (item.empty() || ec != std::errc() || end != item.data() + item.size()) {
            out.clear();
            return false;
        }
        out.push_back(value);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return true;
}

// Adds one reward to the player's data at once. False means nothing was given: there is no player
// data, or the kind is none of those handled here. fromTap changes only the labels recorded with
// coins, not the amount.
bool ControllGiftUnlockMap::Credit(REWARD_TYPE kind, int quantity, int gate, bool fromTap) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    const int k = static_cast<int>(kind);
    const std::string g = std::to_string(gate);
    if (kind == REWARD_TYPE::HeartIntiny) {
        GameConstan::AddInfinityHeart(quantity);
    } else if ((k >= 1 && k <= 12) || kind == REWARD_TYPE::HelpingHand) {
        // Reward kinds 1 to 12 are boosters 0 to 11, hence the minus one. HelpingHand lies outside
        // that run and is mapped by name.
        const BOOST_TYPE type = kind == REWARD_TYPE::HelpingHand ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(k - 1);
        data->m_DataCurrency().AddBooster(type, quantity, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    } else if (kind == REWARD_TYPE::Coins) {
        if (fromTap) GameConstan::AddCoin("Unlock_Gift" + g, TYPE_ECONOMY::EARN, "Reward Unlock Gift" + g, quantity);
        else GameConstan::AddCoin("Unlock Gift" + g, TYPE_ECONOMY::EARN, "Unlock Gift" + g, quantity);
    } else if (kind == REWARD_TYPE::Gems) {
        GameConstan::AddGem("Unlock Gift" + g, TYPE_ECONOMY::EARN, "Unlock Gift" + g, quantity);
    } else if (kind == REWARD_TYPE::Card) {
        data->m_DataCurrency().SetTotalCard(data->m_DataCurrency().TotalCard() + quantity);
    } else if (k >= 28 && k <= 32) {
        data->m_DataCurrency().AddBoostInfi(kind, quantity, "", "");
    } else {
        return false;
    }
    return true;
}

// Must run before the box is enabled, because OnEnable compares the gate and reads the two lists.
// A restaurant of 0 means that the gate opens none.
void ControllGiftUnlockMap::SetRow(const ItemRewardBox& row, int restaurant) {
    LevelUnlockGift = row.Level;
    LevelUnlockNew = row.LevelUnlock;
    jsonIDReward = row.LstIDReward;
    jsonQuantity = row.LstReward;
    ShowMisteryGift = row.GiftBoxx;
    res_unlock = restaurant;
    is_new_res_gift = restaurant > 0;
}

void ControllGiftUnlockMap::Awake() {
    engine::Transform* hand = transform()->Find("HandPoint");
    // A missing hand or key point falls back to the box itself, so these handles point at
    // something either way.
    handPoint = engine::Handle<engine::GameObject>(hand ? hand->gameObject() : gameObject());
    engine::Transform* show = transform()->Find("ShowKeyPoint");
    engine::Transform* receive = transform()->Find("ReceiveKeyPoint");
    show_key_point = engine::Handle<engine::GameObject>(show ? show->gameObject() : gameObject());
    receive_key_point = engine::Handle<engine::GameObject>(receive ? receive->gameObject() : gameObject());
    if (engine::Transform* burst = transform()->Find("ReceiveKeyParticle"))
        particle_receive_key = engine::Handle<engine::ParticleSystem>(burst->gameObject()->GetComponent<engine::ParticleSystem>());
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Handle<ControllGiftUnlockMap> self(this);
        button->onClick.AddListener([self] {
            if (ControllGiftUnlockMap* box = self.get()) box->ClickButton();
        });
    }
}

void ControllGiftUnlockMap::OnEnable() {
    UnlockGiftBox = false;
    // Starting below zero makes the first idle shake come three seconds later than anim_delay
    // alone would.
    anim_cd = -3.f;
    receiving_ = false;
    // A landmark box goes only once the gate has passed it; an ordinary one must match the gate
    // exactly. At gate 30 a landmark box for 40 stays, while an ordinary one for 40 is removed.
    if (isLandMark ? LevelUnlockGift < Gate() : Gate() != LevelUnlockGift) {
        engine::Destroy(gameObject());
        return;
    }
    LoadReward();
    // The key won at the gate flies into this box, whichever kind it is.
    if (UIMapHandle* map = UIMapHandle::Instance(); map && !isLandMark)
        map->currentGiftBox = engine::Handle<ControllGiftUnlockMap>(this);
    // The listeners outlast a disable and are removed only in OnDestroy, so the flag keeps a
    // second enable from adding them twice.
    if (!listening_) {
        listening_ = true;
        auto& bus = EventDispatcher::Instance();
        bus.AddListener<EventName::UnlockGift>(EVENT_HANDLER(UnlockLevel));
        bus.AddListener<EventName::DestroyGift>(EVENT_HANDLER(DestroyObjectGift));
    }
}

void ControllGiftUnlockMap::Start() { TakeOrigin(); }

// The resting pose is taken once, by Start or by the first Bounce, whichever comes first. Taken
// later, it could be a pose from the middle of an animation.
void ControllGiftUnlockMap::TakeOrigin() {
    if (originTaken_) return;
    originTaken_ = true;
    origin_position = transform()->localPosition();
    origin_scale = transform()->localScale();
}

void ControllGiftUnlockMap::Update() {
    // The box nudges only while the map waits for the player to open a new restaurant's gift.
    if (UIMapHandle* map = UIMapHandle::Instance(); map && !map->isNewResUnlockGift) return;
    anim_cd += engine::Time::deltaTime;
    if (anim_cd < anim_delay) return;
    anim_cd = 0.f;
    PlayAnimShake();
}

void ControllGiftUnlockMap::OnDisable() { engine::Tweens::Kill(gameObject()); }

void ControllGiftUnlockMap::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventName::UnlockGift>(EVENT_HANDLER(UnlockLevel));
    bus.RemoveListener<EventName::DestroyGift>(EVENT_HANDLER(DestroyObjectGift));
}

void ControllGiftUnlockMap::LoadReward() {
    const bool kinds = ParseList(jsonIDReward, lstIDReward);
    const bool amounts = ParseList(jsonQuantity, lstQuantityReward);
    // The lists are paired by index, and CreditAll walks the second by the length of the first, so
    // unequal lengths must not get through.
    if (!kinds || !amounts || lstIDReward.size() != lstQuantityReward.size()) {
        engine::Log::Error("ControllGiftUnlockMap: the Reward_Box row of gate " + std::to_string(LevelUnlockGift) +
                           " has unreadable or unequal reward lists ('" + jsonIDReward + "', '" + jsonQuantity +
                           "'); the box gives nothing");
        lstIDReward.clear();
        lstQuantityReward.clear();
    }
}

// Decides what a tap does, and is also run when an arriving key has settled. A restaurant's gate
// with enough keys goes to the card; otherwise the box either shows what is still needed or opens
// once.
void ControllGiftUnlockMap::ClickButton() {
    UIMapHandle* map = UIMapHandle::Instance();
    // A restaurant's gate hands over to the restaurant's own card, which credits the gate's rewards.
    // It comes before the start-up chain's guard: that chain waits for this very gift.
    if (is_new_res_gift && res_unlock > 0) {
        if (map && map->isNewResUnlockGift && map->isThreadNewResGift && GameSetting::isUnBoxGiftByNewKey) return;
        // The gate is a level number, and one key fewer is enough: gate 10 needs 9. With fewer
        // keys the tap falls through to the ordinary path below.
        if (Keys() >= Gate() - 1) {
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
            if (map) {
                map->ShowNewResUnlockGift(res_unlock);
                map->isNewResUnlockGift = true;
            }
            // The box goes without moving the gate or storing its mark.
            CheckAndHide();
            return;
        }
    }
    if (map && map->is_check_show_something && !map->isThreadNormalGift) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // An ordinary box opens when the keys stand at one below the gate, 9 for gate 10; any other
    // count shows the info popup.
    if (Keys() != Gate() - 1) {
        if (UIController* ui = UIController::Instance()) ui->InitPopupInfoRes(LevelUnlockGift);
        return;
    }
    // Set at the first accepted tap, so further taps during the reveal neither score the daily
    // tasks nor open the box again.
    if (UnlockGiftBox || GameSetting::isTapUnlock) return;
    UnlockGiftBox = true;
    GameSetting::AddScoreDailyTask(32, 1);
    GameSetting::AddScoreDailyTask(31, 1);
    if (ShowMisteryGift == 0) {
        UnlockGift();
        return;
    }
    // The mystery popup gives what the box holds; the box only moves the gate.
    if (!TakeGrant()) return;
    SetGate(LevelUnlockNew);
    if (UIController* ui = UIController::Instance()) ui->InitMysteryGift();
    // No reveal routine runs on this path, so the box removes itself here.
    engine::Destroy(gameObject());
}

// The mark is stored before anything is credited, so a second way into the same gate, such as the
// event after a tap, finds it and gives nothing.
bool ControllGiftUnlockMap::TakeGrant() {
    const std::string key = GateKey(GameSetting::IDWorldMap, LevelUnlockGift);
    if (DataUtils::HasKey(key)) {
        engine::Log::Info("ControllGiftUnlockMap: the box of gate " + std::to_string(LevelUnlockGift) + " was opened before");
        return false;
    }
    DataUtils::SetString(key, "Ok");
    return true;
}

// The rewards are given here, before the reveal starts. Rewards keeps the same pairs for
// CreateDataBoxReward to put in the popup.
void ControllGiftUnlockMap::CreditAll(bool fromTap) {
    Rewards.clear();
    for (size_t i = 0; i < lstIDReward.size(); ++i) {
        const auto kind = static_cast<REWARD_TYPE>(lstIDReward[i]);
        Credit(kind, lstQuantityReward[i], LevelUnlockGift, fromTap);
        Rewards.emplace_back(kind, lstQuantityReward[i]);
    }
}

// opening_ is set first, because it stops an idle shake from scaling the box back up and stops
// DestroyObjectGift from removing it while its routine still runs. The box is hidden by scale and
// stays active for that routine.
void ControllGiftUnlockMap::MoveGate() {
    opening_ = true;
    SetGate(LevelUnlockNew);
    gameObject()->transform()->SetLocalScale({0, 0, 0});
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(CreateDataBoxReward());
}

void ControllGiftUnlockMap::UnlockGift() {
    if (!TakeGrant()) return;
    CreditAll(true);
    MoveGate();
}

// Every listening box gets the event, and only the one for that gate answers. Unlike a tap, this
// does not count the keys. An open reward popup makes it return before the grant is taken.
void ControllGiftUnlockMap::UnlockLevel(int gate) {
    if (gate != LevelUnlockGift) return;
    if (UIMapHandle::PopupOpen("BoxReward")) return;
    if (!TakeGrant()) return;
    CreditAll(false);
    MoveGate();
}

// Runs on the hidden box from the opening of the reward popup until it closes, then clears the
// state the map waits on and asks for the next box.
engine::Routine ControllGiftUnlockMap::CreateDataBoxReward() {
    UIMapHandle* map = UIMapHandle::Instance();
    if (map) map->is_creating_ui_boxReward = true;
    co_await engine::NextFrame();
    // Items go in one frame after InitBoxReward was called; the automatic opening is set only if
    // they were accepted.
    if (BoxReward2020::AddItems(Rewards, true)) BoxReward2020::Instance()->SetAutoOpenGiftBox(1.2f);
    co_await engine::WaitUntil([] { return !UIMapHandle::PopupOpen("BoxReward"); });
    Rewards.clear();
    // Removes other boxes standing for this gate; this one is spared by opening_ until the last
    // line.
    EventDispatcher::Instance().Dispatch<EventName::DestroyGift>(LevelUnlockGift);
    SetGate(LevelUnlockNew);
    // Looked up again, because the map may have gone while the popup was open.
    map = UIMapHandle::Instance();
    if (map) {
        map->is_creating_ui_boxReward = false;
        // The second argument is the distance between the gates: from 10 to 15 it is 5.
        map->EffectNewLanding(LevelUnlockNew, LevelUnlockNew - LevelUnlockGift);
    }
    GameSetting::isTapUnlock = false;
    // Sent after the gate has moved, since the placer reads the current gate to choose the button
    // and the row.
    EventDispatcher::Instance().Dispatch<EventName::InitGift>();
    engine::Destroy(gameObject());
}

// Lets the key's arrival play out and then acts as a tap would. The map's flag is cleared after
// that click, even if the box itself is gone.
void ControllGiftUnlockMap::ReceiveKeyAndOpen() {
    engine::Handle<ControllGiftUnlockMap> self(this);
    PlayAnimReceiveKey([self] {
        if (ControllGiftUnlockMap* box = self.get()) box->ClickButton();
        if (UIMapHandle* map = UIMapHandle::Instance()) map->isNormalUnlockGift = false;
    });
}

void ControllGiftUnlockMap::CheckAndHide() {
    if (is_new_res_gift) engine::Destroy(gameObject());
}

void ControllGiftUnlockMap::PlayAnimReceiveKey(std::function<void()> done) {
    if (particle_receive_key) particle_receive_key->Play();
    // The key's arrival takes over from an idle shake still running.
    StopRoutine(animation_);
    animation_ = StartRoutine(ReceiveKey(std::move(done)));
    // Blocks idle shakes until ReceiveKey has finished waiting; a shake would stop the routine
    // that opens the box.
    receiving_ = true;
}

void ControllGiftUnlockMap::PlayAnimShake() {
    // An opening box has been scaled away; a shake would bring it back.
    if (receiving_ || opening_ || UnlockGiftBox) return;
    StopRoutine(animation_);
    animation_ = StartRoutine(Bounce(0.03f, 0.1f));
}

void ControllGiftUnlockMap::TestAnim() { PlayAnimReceiveKey([] {}); }

engine::Routine ControllGiftUnlockMap::ReceiveKey(std::function<void()> done) {
    co_await Bounce(0.25f, 0.15f);
    // The new restaurant's card comes up over the box; it waits for the box to settle first.
    const UIMapHandle* map = UIMapHandle::Instance();
    co_await engine::WaitRealtime(map && map->isNewResUnlockGift ? 0.75f : 0.1f);
    // The box opens by itself only over a bare map and a resting hand: a screen the player opened
    // meanwhile, or one just closed on the way to a button, keeps the tap for the player.
    co_await engine::WaitUntil([] { return !UIMapHandle::ScreenOpenOverMap() && UIMapHandle::HandSettled(); });
    // Cleared before done, which may destroy the box.
    receiving_ = false;
    if (done) done();
}

// Plays a squash, then a wobble together with a hop, then a smaller squash, and ends at the
// resting pose. Awaiting it means waiting for the whole movement.
engine::Routine ControllGiftUnlockMap::Bounce(float squash, float settle) {
    engine::Transform* box = transform();
    engine::GameObject* self = gameObject();
    TakeOrigin();
    // A killed tween can leave the box halfway, so position, scale and turn are put back before
    // the new ones start.
    engine::Tweens::Kill(self);
    box->SetLocalPosition(origin_position);
    box->SetLocalScale(origin_scale);
    box->SetLocalRotationZ(0.f);
    const float half = animReceive_duration_scale / 2.f;
    // Widens the box by as much as it lowers it: from scale 1, a squash of 0.25 gives 1.25 by
    // 0.75.
    const auto squashed = [this](float by) { return engine::Vec3{origin_scale.x + by, origin_scale.y - by, origin_scale.z}; };
    const auto turn = [box](float degrees, float duration) {
        return engine::Tweens::LocalRotate(box, {0, 0, degrees}, duration);
    };
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(box, squashed(squash), half))
        .Append(engine::Tweens::Scale(box, origin_scale, half))
        .SetTarget(self);
    co_await engine::Wait(2.f * half);
    // The wobble takes 0.1 of delay and 0.6 of turning, and ends upright. Like the others it is
    // tied to the game object, so that killing by that object stops it.
    engine::Tweens::NewSequence()
        .AppendInterval(0.1f)
        .Append(turn(6.f, 0.1f))
        .Append(turn(-6.f, 0.2f))
        .Append(turn(3.f, 0.1f))
        .Append(turn(-3.f, 0.1f))
        .Append(turn(0.f, 0.1f))
        .SetTarget(self);
    // The hop is given in the map's jump units.
    const float top = origin_position.y + animReceive_verticle_offset * KeyEffect::JumpUnitPixels;
    // The fall is quicker than the rise: a shake duration of 0.6 gives 0.3 up and 0.2 down.
    const float rise = animReceive_duration_shake / 2.f, fall = animReceive_duration_shake / 3.f;
    engine::Tweens::NewSequence()
        .AppendInterval(0.08f)
        .Append(engine::Tweens::LocalMoveY(box, top, rise).SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens::LocalMoveY(box, origin_position.y, fall).SetEase(engine::Ease::InSine))
        .SetTarget(self);
    // Wobble and hop run side by side, so the wait is for the longer one. With the 0.6 above the
    // hop ends at 0.58 and the wobble at 0.7, so it waits 0.7.
    co_await engine::Wait(std::max(0.1f + 0.6f, 0.08f + rise + fall));
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(box, squashed(settle), half))
        .Append(engine::Tweens::Scale(box, origin_scale, half))
        .SetTarget(self);
    co_await engine::Wait(2.f * half);
}

void ControllGiftUnlockMap::DestroyObjectGift(int gate) {
    // The box that dispatched it goes at the end of its own reveal.
    if (gate == LevelUnlockGift && !opening_) engine::Destroy(gameObject());
}

// ---- the placer ----

bool GiftController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"giftUnlockMap"}, error)) return false;
    return engine::ReadProp(props, "giftUnlockMap", giftUnlockMap, error);
}

void GiftController::OnEnable() {
    if (!listening_) {
        listening_ = true;
        EventDispatcher::Instance().AddListener<EventName::InitGift>(EVENT_HANDLER(InitGift));
    }
    // Placing waits one frame; if the gate's level button is still not there, InitGift places
    // nothing and a later InitGift event can try again.
    StartRoutine(PlaceNextFrame());
}

void GiftController::OnDestroy() {
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::InitGift>(EVENT_HANDLER(InitGift));
}

engine::Routine GiftController::PlaceNextFrame() {
    co_await engine::NextFrame();
    InitGift();
}

// Places the current gate's box, or nothing if the world has no rows, the gate was already opened,
// its button does not exist or no row names that gate. Safe to call repeatedly, as the checks
// below find an earlier box.
void GiftController::InitGift() {
    const int world = GameSetting::IDWorldMap;
    const int gate = Gate();
    auto rows = ConnectDB::dicRewardBox.find(world);
    if (rows == ConnectDB::dicRewardBox.end()) return;
    if (DataUtils::HasKey(ControllGiftUnlockMap::GateKey(world, gate))) return;
    ManageLevel* manager = ManageLevel::Instance();
    DragSelectLevel* button = manager ? manager->Button(gate) : nullptr;
    if (!button) return;
    // One box per gate: a second placing request finds the first.
    for (ControllGiftUnlockMap* box : button->gameObject()->GetComponentsInChildren<ControllGiftUnlockMap>(true))
        if (box->LevelUnlockGift == gate && !box->gameObject()->IsDestroyed()) return;
    // Stays 0 unless a restaurant other than id 1 starts at this gate; SetRow takes any positive
    // id as a restaurant's gift.
    int restaurant = 0;
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(world))
        if (r.LevelStart == gate && r.id != 1) restaurant = r.id;
    for (const ItemRewardBox& row : rows->second) {
        if (row.Level != gate) continue;
        engine::GameObject* go = engine::Prefabs::Instantiate(giftUnlockMap, button->transform());
        if (!go) return;
        // Switched off around SetRow and on again, so that OnEnable runs with the row in place.
        // Otherwise its gate check could destroy the box and its lists would not be this row's.
        go->SetActive(false);
        if (auto* box = go->GetComponent<ControllGiftUnlockMap>()) box->SetRow(row, restaurant);
        go->SetActive(true);
        return;
    }
}
