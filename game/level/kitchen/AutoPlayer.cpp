#include "level/kitchen/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "data/store/DataManager.h"
#include "engine/ui/Button.h"
#include "level/flow/GameWin.h"
#include "level/flow/GoalController.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"

namespace {
constexpr int DrinkId = 1;
constexpr int PlainDonut = 2;
// A plate tapped again this soon would count as a double tap and throw its dish away.
constexpr float PlateCooldown = 0.6f;

struct Topping {
    TypeMovePos bin;
    std::pair<int, int> rules[2];  // source dish -> dish with this topping
};
constexpr Topping Toppings[] = {
    {TypeMovePos::POINT6, {{8, 6}, {2, 4}}},
    {TypeMovePos::POINT7, {{4, 6}, {2, 8}}},
    {TypeMovePos::POINT8, {{7, 5}, {2, 3}}},
    {TypeMovePos::POINT9, {{3, 5}, {2, 7}}},
};

bool IsPan(TypeMovePos p) { return p >= TypeMovePos::PAN1 && p <= TypeMovePos::PAN4; }
bool IsDonut(int id) { return id >= 2 && id <= 8; }
int PlateCount() { return GameSettingStations::Res1_Storage_Up.get() == 1 ? 2 : 4; }
int PanCount() { return GameSettingStations::Pan_Donut_Up.get() == 1 ? 2 : 4; }

bool Usable(ItemClickBase* s) { return s && s->gameObject()->activeInHierarchy(); }

ClockBase* ClockOf(ItemClickBase* s) {
    s->Bind();
    return s->_clock.get();
}

// The plates the kitchen uses now, in order.
std::vector<StorageBase*> Plates() {
    std::vector<StorageBase*> out;
    const int n = std::min(PlateCount(), KitchenLevel::StorageCount());
    for (int i = 0; i < n; ++i)
        if (StorageBase* s = KitchenLevel::Storage(i); s && s->gameObject()->activeInHierarchy()) out.push_back(s);
    return out;
}
}  // namespace

bool AutoPlayer::LevelWon() { return GameSetting::isGamewin || GameManage::LevelOutcome == 1; }

// A missed goal first offers the rescues; the level is lost once the driver says so.
bool AutoPlayer::LevelLost() {
    if (LevelWon()) return false;
    return GameManage::LevelOutcome == 2 || GameSetting::isGameLose;
}

bool AutoPlayer::TapObject(engine::GameObject* go) {
    if (!go) return false;
    // A tap may close (and remove) what it tapped.
    const int id = go->GetInstanceID();
    if (!driver_.Tap(go)) return false;
    lastTap_[id] = engine::Time::time;
    ++taps_;
    return true;
}

void AutoPlayer::ReadDemand() {
    needed_.clear();
    for (const auto& handle : GameSetting::LstCustomerCreate) {
        CustomerObject* c = handle.get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->isOrder || c->isServe || c->isHungry) continue;
        for (int id : c->ProductID)
            if (id > 0) ++needed_[id];
    }
}

void AutoPlayer::CountLeavers() {
    for (const auto& handle : GameSetting::LstCustomerCreate)
        if (CustomerObject* c = handle.get(); c && c->isHungry) leavers_.insert({c->GetInstanceID(), c->ID_Cus});
}

bool AutoPlayer::ServeFromPlates() {
    const float now = engine::Time::time;
    for (StorageBase* plate : Plates()) {
        if (!plate->isFull || needed_[plate->IDFood] <= 0) continue;
        auto last = lastTap_.find(plate->gameObject()->GetInstanceID());
        if (last != lastTap_.end() && now - last->second < PlateCooldown) continue;
        return TapObject(plate->gameObject());
    }
    return false;
}

bool AutoPlayer::ServeDrink() {
    if (needed_[DrinkId] <= 0) return false;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (!Usable(s) || s->TypePos != TypeMovePos::POINT10) continue;
        const int cups = std::min<int>(GameSettingStations::DonutMachine_Juice_Up.get(), static_cast<int>(s->Lstclock.size()));
        for (int c = 0; c < cups; ++c)
            if (s->Lstclock[c] && s->Lstclock[c]->isComplete) return TapObject(s->gameObject());
    }
    return false;
}

bool AutoPlayer::AddTopping() {
    // What the plates hold beyond what the seated customers want: the dishes free to be topped.
    std::map<int, int> surplus;
    for (StorageBase* plate : Plates())
        if (plate->isFull) ++surplus[plate->IDFood];
    for (auto& [id, n] : surplus) n -= std::max(0, needed_[id]);
    auto missing = [&](int id) {
        int have = 0;
        for (StorageBase* plate : Plates())
            if (plate->isFull && plate->IDFood == id) ++have;
        return needed_[id] - have;
    };
    // A half-topped dish counts towards the two-topping dish it leads to.
    auto worth = [&](int id) {
        if (missing(id) > 0) return true;
        if (id == 3 || id == 7) return missing(5) > std::max(0, surplus[3]) + std::max(0, surplus[7]);
        if (id == 4 || id == 8) return missing(6) > std::max(0, surplus[4]) + std::max(0, surplus[8]);
        return false;
    };
    for (const Topping& t : Toppings) {
        ItemClickBase* bin = nullptr;
        for (int i = 0; i < KitchenLevel::StationCount() && !bin; ++i)
            if (ItemClickBase* s = KitchenLevel::Station(i); Usable(s) && s->TypePos == t.bin) bin = s;
        if (!bin) continue;
        // The bin tops the first plate holding one of its sources; tap only when that helps.
        for (StorageBase* plate : Plates()) {
            if (!plate->isFull) continue;
            const auto* rule = std::find_if(std::begin(t.rules), std::end(t.rules),
                                            [&](const auto& r) { return r.first == plate->IDFood; });
            if (rule == std::end(t.rules)) continue;
            if (surplus[plate->IDFood] > 0 && worth(rule->second)) return TapObject(bin->gameObject());
            break;
        }
    }
    return false;
}

bool AutoPlayer::TakeDonePan() {
    const auto plates = Plates();
    if (std::none_of(plates.begin(), plates.end(), [](StorageBase* p) { return !p->isFull; })) return false;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (!Usable(s) || !IsPan(s->TypePos)) continue;
        ClockBase* clock = ClockOf(s);
        if (clock && clock->isComplete && !clock->Burn) return TapObject(s->gameObject());
    }
    return false;
}

bool AutoPlayer::TrashBurntPan() {
    if (GameSetting::Condition_Level == 1) return false;  // throwing food away would lose the level
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (!Usable(s) || !IsPan(s->TypePos)) continue;
        ClockBase* clock = ClockOf(s);
        if (!clock || !clock->Burn) continue;
        TapObject(s->gameObject());
        return TapObject(s->gameObject());
    }
    return false;
}

bool AutoPlayer::StartDough() {
    int wanted = 0;
    for (auto& [id, n] : needed_)
        if (IsDonut(id)) wanted += std::max(0, n);
    const auto plates = Plates();
    int onPlates = 0;
    for (StorageBase* p : plates)
        if (p->isFull && IsDonut(p->IDFood)) ++onPlates;
    ItemClickBase* dough = nullptr;
    int inPans = 0, freePans = 0;
    const int pans = PanCount();
    int panIndex = 0;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (!s) continue;
        if (s->TypePos == TypeMovePos::POINT1 && Usable(s)) dough = s;
        if (!IsPan(s->TypePos) || panIndex++ >= pans) continue;
        ClockBase* clock = ClockOf(s);
        if (!clock) continue;
        if (clock->isNull && !clock->Burn) ++inPans;
        else if (!clock->isNull) ++freePans;
    }
    // Never cook more than the plates can take, or done donuts would burn in their pans.
    const int room = static_cast<int>(plates.size()) - onPlates - inPans;
    // One donut ahead of the orders: the next customer most likely wants one, and a spare plain
    // donut can still take any topping.
    const int spare = 1;
    if (!dough || freePans == 0 || room <= 0 || wanted + spare - onPlates - inPans <= 0) return false;
    return TapObject(dough->gameObject());
}

bool AutoPlayer::CloseGoalPopup() {
    for (GoalController* goal : engine::FindObjectsOfType<GoalController>(false))
        if (goal->gameObject()->activeInHierarchy() && !goal->finished()) return TapObject(goal->gameObject());
    return false;
}

bool AutoPlayer::FinishWin(double timeoutSeconds, const std::function<void()>& onShown) {
    auto shown = [] { return GameWin::Instance() && GameWin::Instance()->isShowEnded; };
    if (!driver_.RunUntil(shown, timeoutSeconds)) return false;
    if (onShown) onShown();
    GameWin* screen = GameWin::Instance();
    if (!screen->btnTaptpContinue || !TapObject(screen->btnTaptpContinue->gameObject())) return false;
    return driver_.RunUntil([] { return GameWin::Instance() == nullptr; }, timeoutSeconds);
}

void AutoPlayer::ReadStores(Result& r) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    r.stars = data->GetLevelStage(r.world, r.level);
    r.keys = data->GetWorldMapKeys(r.world);
}

void AutoPlayer::Step() {
    CountLeavers();
    // The goal popup stands before the level's play only.
    if (!idle && !GameSetting::isStartGame && CloseGoalPopup()) return;
    if (idle || !GameSetting::isStartGame || GameSetting::isOnPause || KitchenLevel::StationCount() == 0) {
        driver_.Frame();
        return;
    }
    ReadDemand();
    if (ServeFromPlates() || ServeDrink() || TrashBurntPan() || TakeDonePan() || AddTopping() || StartDough()) return;
    driver_.Frame();
}

AutoPlayer::Result AutoPlayer::Play(double timeoutSeconds) {
    startFrame_ = driver_.framesRun();
    startTime_ = engine::Time::timeAsDouble;
    failedShown_ = false;
    int lostFrames = 0;
    while (!LevelWon() && !failedShown_ && engine::Time::timeAsDouble - startTime_ < timeoutSeconds) {
        if (AnswerLossPopup()) continue;
        // A loss without its level-failed popup (a scene without the template) ends after a second.
        if (LevelLost() && LossOver() && ++lostFrames > 60) break;
        Step();
    }
    return Snapshot();
}

int AutoPlayer::PlayAndReport(engine::HeadlessDriver& driver, double timeoutSeconds, bool acceptRescue,
                              const std::function<void()>& onResultShown) {
    AutoPlayer bot(driver);
    bot.acceptRescue = acceptRescue;
    const double begin = engine::Time::timeAsDouble;
    while (!GameSetting::isStartGame && engine::Time::timeAsDouble - begin < 60) bot.Step();
    if (!GameSetting::isStartGame) {
        std::printf("level=%d:%d tier=%d result=unstarted\n", GameSetting::IDWorldMap, GameSetting::Num_Levels,
                    GameSetting::Tier_Level + 1);
        return 1;
    }
    Result r = bot.Play(timeoutSeconds);
    if (r.win && !bot.FinishWin(60, onResultShown))
        std::fprintf(stderr, "grillmoor: the win screen did not close by tapping\n");
    ReadStores(r);
    std::printf("%s\n", ResultLine(r).c_str());
    return r.finished ? 0 : 1;
}

AutoPlayer::Result AutoPlayer::Snapshot() const {
    Result r;
    r.world = GameSetting::IDWorldMap;
    r.level = GameSetting::Num_Levels;
    r.tier = GameSetting::Tier_Level + 1;  // kept from 0 in the game state
    r.win = LevelWon();
    r.finished = r.win || LevelLost();
    r.coins = GameSetting::Current_Coins;
    r.dishes = GameSetting::Current_Dishes;
    r.likes = GameSetting::Current_Likes;
    r.served = GameManage::totalCusServe;
    r.left = static_cast<int>(leavers_.size());
    r.gameSeconds = engine::Time::timeAsDouble - startTime_;
    r.frames = driver_.framesRun() - startFrame_;
    return r;
}

std::string AutoPlayer::ResultLine(const Result& r) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level=%d:%d tier=%d result=%s coins=%d dishes=%d likes=%d served=%d left=%d gameSeconds=%.1f frames=%ld "
                  "stars=%d keys=%d",
                  r.world, r.level, r.tier, r.win ? "win" : (r.finished ? "loss" : "unfinished"), r.coins, r.dishes,
                  r.likes, r.served, r.left, r.gameSeconds, r.frames, r.stars, r.keys);
    return line;
}

// ---- the loss side ----

namespace {

engine::GameObject* ActiveChild(engine::GameObject* popup, const char* path) {
    engine::Transform* t = popup->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

template <class T>
engine::GameObject* OpenPopup() {
    for (T* popup : engine::FindObjectsOfType<T>())
        if (popup->gameObject()->activeInHierarchy() && !popup->gameObject()->IsDestroyed()) return popup->gameObject();
    return nullptr;
}

}  // namespace

bool AutoPlayer::LossOver() { return OpenPopup<LevelFailed>() == nullptr; }

bool AutoPlayer::AnswerRescue(engine::GameObject* popup, int price) {
    if (acceptRescue) {
        engine::GameObject* use = ActiveChild(popup, "Panel/BtnOK");
        if (!use) use = ActiveChild(popup, "Panel/BtnWatch");
        if (!use && GameConstan::GetGem() >= price) use = ActiveChild(popup, "Panel/BtnBuy1");
        if (use && TapObject(use)) {
            ++rescuesTaken_;
            // The answer of an advertisement or a purchase arrives a frame or two later.
            driver_.RunFor(0.1);
            return true;
        }
    }
    engine::GameObject* close = ActiveChild(popup, "Panel/BtnClose");
    if (!close || !TapObject(close)) return false;
    ++rescuesDeclined_;
    driver_.RunFor(0.1);
    return true;
}

bool AutoPlayer::AnswerLossPopup() {
    if (engine::GameObject* keep = OpenPopup<DontGiveUp>()) {
        if (engine::GameObject* give = ActiveChild(keep, "Panel/BtnGiveUp"); give && TapObject(give)) {
            driver_.RunFor(0.1);
            return true;
        }
    }
    const std::pair<engine::GameObject*, int> rescues[] = {{OpenPopup<NeedBuyCus>(), GameSetting::PriceBoost_7},
                                                           {OpenPopup<NeedBuyTimes>(), GameSetting::PriceBoost_8},
                                                           {OpenPopup<UIChanceHandle>(), GameSetting::PriceBoost_9}};
    for (const auto& [rescue, price] : rescues)
        if (rescue && AnswerRescue(rescue, price)) return true;
    // The booster offer after a loss is for the next try, which the bot does not play: close it.
    if (engine::GameObject* offer = OpenPopup<UIDynamicOfferBoostHandle>()) {
        engine::GameObject* close = ActiveChild(offer, "MainAds/BtnClose");
        if (!close) close = ActiveChild(offer, "MainIAP/BtnClose");
        if (close && TapObject(close)) {
            ++rescuesDeclined_;
            driver_.RunFor(0.1);
            return true;
        }
    }
    if (engine::GameObject* failed = OpenPopup<LevelFailed>()) {
        engine::GameObject* close = ActiveChild(failed, "Panel/BtnCloseRed");
        if (!close) close = ActiveChild(failed, "Panel/BtnClose");
        if (close && TapObject(close)) {
            failedShown_ = true;
            driver_.RunFor(0.1);
            return true;
        }
    }
    return false;
}
