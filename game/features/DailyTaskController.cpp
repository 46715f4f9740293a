/*
 * Runs the daily task screen: rows of tasks that pay a reward once their score reaches the goal,
 * and three chests that open at 2, 4 and 8 claimed tasks. Rows and chests read the same saved
 * marks and the shared task list in GameSetting, so the screen can be redrawn from them at any
 * moment. A row's claim saves its mark, grants the reward, flies the icon to the top bar, then
 * slides the row behind the other shown rows. A row still short of its goal instead leads to the
 * place where the task is played, or swaps its task for a video or gems. While a reward is in
 * flight, is_collecting_reward blocks further claims, chest taps and the close button. A
 * one-second countdown renews the tasks when their time runs out.
 */
#include "features/DailyTaskController.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "core/constants/GameConstan.h"
#include "core/constants/GetSpriteBoost.h"
#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/AnimationController.h"
#include "features/DailyBonusController.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/store/GameData.h"
#include "engine/tween/Tween.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"
#include "map/ObjectMap.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(DailyTaskItem);
REGISTER_COMPONENT(DailyTaskController);

namespace {

// Counts the videos already spent on swaps, for all rows together. While it is below the price
// row's NumAds a swap costs a video, after that it costs gems.
constexpr const char* RefreshAdsKey = "DAILYTASK_NUM_WATCHED_F5";

// The key's presence is the claim mark: CheckData, ClickBtnClaim and CountClaimed test HasKey and
// do not look at the value. Undoing a claim therefore means deleting the key, not blanking it.
std::string DoneKey(int idTask) { return "DONE_DAILY_TASK" + std::to_string(idTask); }

// Takes the sound as a member pointer, so the null test for a scene without an AudioManage is
// written once.
void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

// A GameObject handle is switched directly, a component handle through the object that carries it.
// The constexpr branch is needed because only the chosen call has to compile for the given type.
template <class T> void Active(const engine::Handle<T>& c, bool on) {
    if (!c) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
    else c->gameObject()->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Kinds 1, 3 to 11 and 26. The last lies outside the run, so Grant maps it by name instead of by
// the usual offset.
bool IsBooster(int kind) { return kind == 1 || (kind >= 3 && kind <= 11) || kind == 26; }

// The reward kinds of tasks, chests and gifts; any other kind grants nothing.
bool Grant(int kind, int amount, std::string_view description, bool timedAndHearts) {
    // False means nothing was given: no data manager, an amount of zero or less, or a kind that is
    // not accepted. Callers use it to leave the reward out of the flight or the box. Task rows
    // pass timedAndHearts as false, which shuts out kind 26, unlimited hearts and kinds 28 to 32;
    // chests pass true.
    DataManager* data = DataManager::GetInstance();
    if (!data || amount <= 0) return false;
    if (kind == static_cast<int>(REWARD_TYPE::Coins)) {
        GameSetting::UpdateCoinGemEffect("", description, amount, 0, true);
    } else if (kind == static_cast<int>(REWARD_TYPE::Gems)) {
        GameSetting::UpdateCoinGemEffect("", description, 0, amount, true);
    } else if (IsBooster(kind) && (timedAndHearts || kind != 26)) {
        // Booster kinds are one above their BOOST_TYPE value, so kind 3 becomes value 2. Kind 26
        // does not follow that offset.
        data->m_DataCurrency().AddBooster(kind == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(kind - 1), amount, "", "",
                                          nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
    } else if (timedAndHearts && kind == static_cast<int>(REWARD_TYPE::HeartIntiny)) {
        GameConstan::AddInfinityHeart(amount);
    } else if (timedAndHearts && kind >= 28 && kind <= 32) {
        data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(kind), amount);
    } else {
        return false;
    }
    return true;
}

// The kind's icon; without the scene's sprite table the shared reward icons serve.
std::string RewardSprite(int kind) {
    // An empty name from the scene's table falls back to the shared icons as well, not only a
    // missing table.
    const GetSpriteBoost* sprites = GetSpriteBoost::Instance();
    std::string sprite = sprites ? sprites->GetSprite(kind) : std::string();
    return sprite.empty() ? RewardIconSprite(static_cast<REWARD_TYPE>(kind)) : sprite;
}

// Called after a claim mark is saved, by rows and chests alike, so the map's notice is worked out
// from the new state.
void RefreshBadge() {
    if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
}

// The group (1..8) that shows the task today, else the first whose rows hold it, and the task's
// place in it; group 0 when none does.
std::pair<int, int> GroupOf(int idTask) {
    // Stays at group 0 until a row matches, which callers read as an unknown task.
    std::pair<int, int> first{0, 0};
    for (const auto& [group, tasks] : ConnectDB::_tableDailyTask)
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (tasks[i].IdTask != idTask) continue;
            // The saved place counts from 1, with 0 for nothing saved. A task at index 2 is the
            // one shown when the key holds 3; an unset key matches no row.
            if (DataUtils::GetInt("SHOW_DAILY_TASK" + std::to_string(group), 0) == static_cast<int>(i) + 1)
                return {group, static_cast<int>(i)};
            // Only the first match is remembered. The search goes on, because a later group may be
            // the one that shows the task today.
            if (first.first == 0) first = {group, static_cast<int>(i)};
        }
    return first;
}

}  // namespace

// ---- a row ----

bool DailyTaskItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id"}, error)) return false;
    if (props.contains("id")) {
        // The type test stands first, so the value is read as an int only when it is an integer.
        if (!props["id"].is_number_integer() || props["id"].get<int>() < 0 || props["id"].get<int>() >= DailyTaskController::Tasks) {
            error = "DailyTaskItem: id must be a row from 0 to 7";
            return false;
        }
        id = props["id"].get<int>();
    }
    return true;
}

void DailyTaskItem::Awake() { Bind(); }

// The screen lays its rows out as it opens, which can come before a row's own first frame.
void DailyTaskItem::Bind() {
    // Awake and InitData both come here, in either order. The flag lets the body run once; a
    // second run would add the click listeners again and one tap would act twice.
    if (bound_) return;
    bound_ = true;
    txtName = engine::Handle<engine::Text>(Require<engine::Text>("Name"));
    txtProgress = engine::Handle<engine::Text>(Require<engine::Text>("Bar/Progress"));
    imgBar = engine::Handle<engine::Image>(Require<engine::Image>("Bar/Fill"));
    imgReward = engine::Handle<engine::Image>(Require<engine::Image>("Reward/Icon"));
    txtReward = engine::Handle<engine::Text>(Require<engine::Text>("Reward/Amount"));
    txtMedal = engine::Handle<engine::Text>(Require<engine::Text>("Medal/Count"));
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("BtnClaim"));
    txtButton = engine::Handle<engine::Text>(Require<engine::Text>("BtnClaim/Label"));
    btnRefresh = engine::Handle<engine::Button>(Require<engine::Button>("BtnRefresh"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BtnRefresh/Price"));
    objDone = engine::Handle<engine::GameObject>(RequireChild("Done"));
    // The listeners hold a handle and test it when the click comes, so a click after the row is
    // gone does nothing.
    engine::Handle<DailyTaskItem> self(this);
    if (btnClaim) btnClaim->onClick.AddListener([self] { if (self) self->ClickBtnClaim(); });
    if (btnRefresh) btnRefresh->onClick.AddListener([self] { if (self) self->ClickbtnRefesh(); });
}

// Fills the row from one entry of today's list. The index is a place in GameSetting::LstDailyObj,
// not the row's own id; Refresh passes the row's current position and NewInitData the place of the
// swapped task.
void DailyTaskItem::InitData(int index) {
    Bind();
    const auto& list = GameSetting::LstDailyObj;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        // Fewer tasks today than rows: the rest stay empty.
        idTask = 0;
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const DailyTaskObj& task = list[static_cast<size_t>(index)];
    idTask = task.idTask;
    Goal = task.Goal;
    Metal = task.Metal;
    rewardType = task.rewardType;
    numReward = task.numReward;
    // The score is read here and kept. CheckData draws from the kept value, so a new score appears
    // only after another InitData.
    scoreCurrent = GameSetting::GetScoreDailyTask(idTask);
    static const char* const nameTerms[] = {
        "DailyTask/DailyName1", "DailyTask/DailyName2", "DailyTask/DailyName3", "DailyTask/DailyName4",
        "DailyTask/DailyName5", "DailyTask/DailyName6", "DailyTask/DailyName7", "DailyTask/DailyName8",
        "DailyTask/DailyName9", "DailyTask/DailyName10", "DailyTask/DailyName11", "DailyTask/DailyName12",
        "DailyTask/DailyName13", "DailyTask/DailyName14", "DailyTask/DailyName15", "DailyTask/DailyName16",
        "DailyTask/DailyName17", "DailyTask/DailyName18", "DailyTask/DailyName19", "DailyTask/DailyName20",
        "DailyTask/DailyName21", "DailyTask/DailyName22", "DailyTask/DailyName23", "DailyTask/DailyName24",
        "DailyTask/DailyName25", "DailyTask/DailyName26", "DailyTask/DailyName27", "DailyTask/DailyName28",
        "DailyTask/DailyName29", "DailyTask/DailyName30", "DailyTask/DailyName31", "DailyTask/DailyName32",
    };
    // A task id the texts do not know shows no name rather than a missing term.
    std::string name = idTask >= 1 && idTask <= 32 ? I18nExtension::GetTextI18n(nameTerms[idTask - 1]) : std::string();
    name = engine::Localization::Format(name, {Goal});
    SetText(txtName, name);
    CheckData();
}

// Draws one of three states. With a goal of 5, a score of 3 gives the Goto button and a bar filled
// to 0.6; a score of 5 without a done mark gives the claim button and a full bar; a score of 5
// with the mark gives only the done sign. The score is tested before the mark, so a row short of
// its goal is drawn as open even if a mark exists.
void DailyTaskItem::CheckData() {
    if (imgReward) {
        if (const std::string sprite = RewardSprite(rewardType); !sprite.empty()) imgReward->SetSprite(sprite);
        // Coins are the world's own coins.
        if (rewardType == static_cast<int>(REWARD_TYPE::Coins)) GameSetting::ChangeUICoin(imgReward.get());
        if (engine::RectTransform* rect = imgReward->gameObject()->rectTransform()) rect->SetSizeDelta({35, 35});
    }
    SetText(txtReward, std::to_string(numReward));
    SetText(txtMedal, std::to_string(Metal));
    const std::string progress = std::to_string(scoreCurrent) + "/" + std::to_string(Goal);
    if (scoreCurrent < Goal) {
        Active(btnClaim, true);
        Active(objDone, false);
        if (imgBar) {
            // The fill's parent is the whole Bar object, which also holds the progress text, so
            // switching it shows or hides both.
            imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(true);
            imgBar->SetFillAmount(static_cast<float>(scoreCurrent) / static_cast<float>(Goal));
        }
        SetText(txtProgress, progress);
        SetText(txtButton, I18nExtension::GetTextI18n("Goto") + " >>");
        if (btnClaim) btnClaim->GetComponent<engine::Image>()->SetSprite("DailyTask/btn_blue");
        // Only an open task can be swapped; the other two branches hide the refresh button
        // themselves.
        UpdateUIbtnRefreshClaim();
    } else if (DataUtils::HasKey(DoneKey(idTask))) {
        Active(btnClaim, false);
        if (imgBar) imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(false);
        Active(objDone, true);
        Active(btnRefresh, false);
    } else {
        Active(btnClaim, true);
        Active(objDone, false);
        if (imgBar) {
            imgBar->gameObject()->transform()->parent()->gameObject()->SetActive(true);
            imgBar->SetFillAmount(1.f);
        }
        SetText(txtProgress, progress);
        SetText(txtButton, I18nExtension::GetTextI18n("Clam"));
        if (btnClaim) btnClaim->GetComponent<engine::Image>()->SetSprite("UI2020/btn_green");
        Active(btnRefresh, false);
    }
}

// One button does both jobs: it leads to the task while the score is short and claims once the
// goal is reached. Both wait while another row's reward is in flight.
void DailyTaskItem::ClickBtnClaim() {
    DailyTaskController* popup = DailyTaskController::intance();
    if (popup && popup->is_collecting_reward) return;
    Sound(&AudioManage::PlayButtonNormalClick);
    if (scoreCurrent < Goal) {
        checkGO();
        return;
    }
    // The claim mark goes first, so a second tap, a reopened screen or a restart finds it paid.
    if (isClaim || DataUtils::HasKey(DoneKey(idTask))) return;
    isClaim = true;
    // Set before anything is granted and released in FlyReward once the icon lands. As long as it
    // is set ClosedPopup refuses to close, so each path from here has to reach that release.
    if (popup) popup->is_collecting_reward = true;
    DataUtils::SetString(DoneKey(idTask), "ok");
    const bool granted = Grant(rewardType, numReward, "Reward_DailyTask", false);
    // A refused reward does not stop the claim: the row still goes through the flight and slide
    // steps and ends as done.
    if (!granted)
        engine::Log::Warning("DailyTask: task " + std::to_string(idTask) + " has a reward kind tasks do not give (" +
                             std::to_string(rewardType) + "); the claim is marked");
    GameSetting::OnSetdataDailyTask();
    const bool coins = granted && rewardType == static_cast<int>(REWARD_TYPE::Coins);
    const bool gems = granted && rewardType == static_cast<int>(REWARD_TYPE::Gems);
    // At most one of the three flags is true; a refused reward passes all three as false.
    FlyReward(coins, gems, granted && !coins && !gems);
    RefreshBadge();
    Sound(&AudioManage::PlayIapSound);
}

// Shows the top bar for the reward's kind, flies the icon there, and continues in CheckTaskDone
// through the landed callback.
void DailyTaskItem::FlyReward(bool coins, bool gems, bool boost) {
    if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(coins, gems, boost, false);
    MiniTopbar* bar = MiniTopbar::Instance();
    engine::Handle<DailyTaskItem> self(this);
    auto landed = [self] {
        // The flag lives on the screen and is cleared before the row is looked at, so it is
        // released even if the row is gone by the time the icon lands.
        if (DailyTaskController* popup = DailyTaskController::intance()) popup->is_collecting_reward = false;
        if (MiniTopbar* top = MiniTopbar::Instance()) top->onHide(true);
        if (self) self->CheckTaskDone();
    };
    // The gem icon of the bar is the target for each kind of reward. Without a bar or that icon
    // the flight is skipped.
    engine::GameObject* target = bar && bar->imgGem ? bar->imgGem.get() : nullptr;
    engine::GameObject* flown = nullptr;
    if (target && imgReward) {
        const GameSetting::FlyColors colors{engine::Color::FromBytes(0xFF, 0x2A, 0x7F),
                                                        engine::Color::FromBytes(0xFF, 0xDC, 0xEA)};
        flown = AnimationController::Move(imgReward->sprite(), {36, 36}, colors, imgReward->transform()->position(),
                                          target->transform()->position(), AnimationController::GiftMoveType::Multi_Bezier_Double,
                                          landed);
    }
    // Nothing to fly to, or nothing flew: the claim must not hold the screen.
    if (!flown) landed();
}

// Runs after the landing. Without the screen there is no list to slide in, so the row is redrawn
// in place and freed at once.
void DailyTaskItem::CheckTaskDone() {
    DailyTaskController* popup = DailyTaskController::intance();
    if (!popup) {
        isClaim = false;
        CheckData();
        return;
    }
    popup->AnimProcess(true);
    // A slide still running from an earlier claim ends first, so the two never move one row.
    popup->SettleRows();
    // Must come after SettleRows, since the EndSlide called there clears the same flag on the row
    // it settles.
    slidePending_ = true;
    StartRoutine(AnimMoveAchie());
}

// The wait lasts as long as the tweens it starts: 0.5 s delay plus 0.5 s movement, so EndSlide
// runs after one second.
engine::Routine DailyTaskItem::AnimMoveAchie() {
    constexpr float Delay = 0.5f, Duration = 0.5f;
    if (DailyTaskController* popup = DailyTaskController::intance()) popup->SlideUpBelow(this, Delay, Duration);
    co_await engine::Wait(Delay + Duration);
    EndSlide();
}

// Reached from the routine's end and from SettleRows, whichever comes first. If another row lands
// 0.3 s into this slide, SettleRows finishes it at once; the routine wakes later, finds the flag
// cleared and returns without moving the row again.
void DailyTaskItem::EndSlide() {
    if (!slidePending_) return;
    slidePending_ = false;
    // The shrink tween is stopped before the scale is restored, otherwise it would go on pulling
    // the row towards zero.
    engine::Tweens::Kill(gameObject());
    transform()->SetLocalScale(engine::Vec3{1, 1, 1});
    if (DailyTaskController* popup = DailyTaskController::intance()) popup->MoveRowToEnd(this);
    CheckData();
    // Released last; from here the saved done mark alone stops a second claim.
    isClaim = false;
}

// Chooses where the Goto button leads. Ids from 1 to 32 without a case of their own go to the next
// level; ids outside that range, such as 0 or 33, lead nowhere.
DailyTaskItem::Go DailyTaskItem::GoFor(int task) {
    switch (task) {
        case 5: case 6: return Go::Upgrade;
        case 11: case 12: case 29: case 30: return Go::Decoration;
        case 7: case 9: case 10: case 20: case 31: case 32: return Go::Close;
        default: return task >= 1 && task <= 32 ? Go::NextLevel : Go::Nothing;
    }
}

// Each bound is the first level of the next restaurant: in world 1, level 10 gives 1 and level 11
// gives 2; in world 2, level 90 gives 7 and level 91 gives 8. Any other world gives 0, for which
// checkGO opens no upgrade.
int DailyTaskItem::RestaurantAt(int world, int level) {
    if (world == 1) return level < 11 ? 1 : level < 31 ? 2 : level < 61 ? 3 : 4;
    if (world == 2) return level < 31 ? 5 : level < 61 ? 6 : level < 91 ? 7 : 8;
    return 0;
}

// Acts on the map first and closes the screen afterwards. Nothing returns with the screen still
// open, Upgrade closes in its own way, and the remaining cases fall out of the switch to
// ClosedPopup.
void DailyTaskItem::checkGO() {
    DailyTaskController* popup = DailyTaskController::intance();
    switch (GoFor(idTask)) {
        case Go::Nothing: return;
        case Go::Upgrade: {
            const int world = GameSetting::IDWorldMap;
            const int restaurant = RestaurantAt(world, GameData::OnGetLevel(world));
            // The order has to match RestaurantAt's numbers: restaurant 5 reads index 4, which is
            // OnClickUpgradeRes5.
            static constexpr void (ObjectMap::*open[])() = {
                &ObjectMap::OnClickUpgradeRes1, &ObjectMap::OnClickUpgradeRes2, &ObjectMap::OnClickUpgradeRes3,
                &ObjectMap::OnClickUpgradeRes4, &ObjectMap::OnClickUpgradeRes5, &ObjectMap::OnClickUpgradeRes6,
                &ObjectMap::OnClickUpgradeRes7, &ObjectMap::OnClickUpgradeRes8};
            if (ObjectMap* map = ObjectMap::Instance(); map && restaurant > 0) (map->*open[restaurant - 1])();
            // This close leaves the top bar alone, unlike ClosedPopup. The return keeps the second
            // close below from running too.
            if (popup) popup->ClosedPopupWhenGoUpgade();
            return;
        }
        case Go::Decoration: {
            DataManager* data = DataManager::GetInstance();
            if (ButtonMap* buttons = ButtonMap::Instance()) {
                if (data && data->GetDataWorld(2).FIRSTPLAYMAP2().empty()) buttons->ClickBtnResort();
                else buttons->ShowChooseDecorate();
            }
            break;
        }
        case Go::Close: break;
        case Go::NextLevel:
            // Both flags and isAutoShowLevel are set before the level manager is called, so its
            // step check runs with them on.
            GameSetting::isFirstTimeLoginGame = true;
            ManageLevel::isBreakLevelDifferentGroup = true;
            if (ManageLevel* levels = ManageLevel::Instance()) {
                levels->isAutoShowLevel = true;
                levels->CheckSomeStepOrAutoSelectLevel();
            }
            break;
    }
    if (popup) popup->ClosedPopup();
}

// Finds the task a swap would bring, going round the group from the place after the current one.
// In a group of three at index 2 it tries indexes 0 and 1. Returns 0 when the task belongs to no
// group or the group holds no other id.
int DailyTaskItem::NextTaskInGroup(int task) {
    const auto [group, place] = GroupOf(task);
    if (group == 0) return 0;
    // GroupOf took the group from this same table, so at() finds it.
    const auto& rows = ConnectDB::_tableDailyTask.at(group);
    for (size_t step = 1; step < rows.size(); ++step) {
        const int candidate = rows[(static_cast<size_t>(place) + step) % rows.size()].IdTask;
        // A group may list one id twice; a row with the same id would be no swap.
        if (candidate != task) return candidate;
    }
    return 0;
}

void DailyTaskItem::UpdateUIbtnRefreshClaim() {
    // A group without another task has nothing to swap in, so its rows offer no refresh.
    const bool canSwap = scoreCurrent < Goal && NextTaskInGroup(idTask) != 0;
    Active(btnRefresh, canSwap);
    if (!canSwap) return;
    // Without a loaded price row a default one stands in, here and in ClickbtnRefesh, so the icon
    // and the charge follow the same values.
    const ::DailyTaskRefresh price = ConnectDB::DailyTaskRefresh.value_or(::DailyTaskRefresh{});
    // With NumAds at 2, counts 0 and 1 show the video icon without a number; from count 2 on the
    // price is shown.
    const bool ads = DataUtils::GetInt(RefreshAdsKey, 0) < price.NumAds;
    SetText(txtPrice, ads ? "" : std::to_string(price.Numprice));
    if (auto* image = btnRefresh->GetComponent<engine::Image>())
        image->SetSprite(ads ? "Map/icon_video" : price.Typeprice == 15 ? "UI2020/icon_gem" : "DailyTask/btn_refresh");
}

// Tries to swap the task: by video while the shared count allows it, then by gems. Each refusal
// returns before anything is spent.
void DailyTaskItem::ClickbtnRefesh() {
    Sound(&AudioManage::PlayButtonNormalClick);
    // Set only by WatchAds, from the request until the video reports back, so a second tap cannot
    // ask for another one.
    if (refreshing_) return;
    // The price is taken only together with the task it buys.
    const int next = NextTaskInGroup(idTask);
    if (next == 0 || scoreCurrent >= Goal) {
        engine::Log::Info("DailyTask: task " + std::to_string(idTask) + " has no other task in its group; nothing is spent");
        return;
    }
    const ::DailyTaskRefresh price = ConnectDB::DailyTaskRefresh.value_or(::DailyTaskRefresh{});
    if (DataUtils::GetInt(RefreshAdsKey, 0) < price.NumAds) {
        WatchAds();
        return;
    }
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(false, true, false, false);
    // Only a gem price above zero can be paid here; with any other price the task stays as it is.
    if (price.Typeprice != static_cast<int>(REWARD_TYPE::Gems) || price.Numprice <= 0) return;
    const int gems = GameConstan::GetGem();
    if (gems < price.Numprice) {
        // The shop is told what is missing: a price of 10 with 4 gems held passes 6. The swap is
        // not resumed afterwards, the player taps again.
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(price.Numprice - gems);
        return;
    }
    GameConstan::MinusGems("DailyTask", "RefreshDailyTask", price.Numprice, true);
    NewInitData(next);
}

// Pays for a swap with a rewarded video. The count and the task change only in the callback, and
// only when it reports the video as watched.
void DailyTaskItem::WatchAds() {
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    MaxController* ads = MaxController::Instance();
    if (!ads) return;
    // Set after both early returns, since only the callback clears it; set any earlier, a missing
    // connection would leave the button dead.
    refreshing_ = true;
    engine::Handle<DailyTaskItem> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        // If the row is gone when the video ends, neither the count nor the task changes.
        if (!self) return;
        self->refreshing_ = false;
        if (!watched) return;
        // Worked out again instead of being carried over from the tap, because the row may have
        // been given another task while the video played.
        const int next = NextTaskInGroup(self->idTask);
        if (next == 0) return;
        // Raised before the redraw, so the new row already shows the price that applies now.
        DataUtils::SetInt(RefreshAdsKey, DataUtils::GetInt(RefreshAdsKey, 0) + 1);
        self->NewInitData(next);
        // The count is shared, so the other rows may have to change from video to gems at the same
        // moment. Hidden rows hold no task and are skipped.
        if (DailyTaskController* popup = DailyTaskController::intance())
            for (auto& row : popup->rows) if (row && row->gameObject()->activeSelf()) row->CheckData();
    }, "ReFresh_DaityTask", "Refresh_DaityTask");
}

// Puts newTask in this row. The choice is saved first, then the shared list is updated, and the
// row is filled from that list.
void DailyTaskItem::NewInitData(int newTask) {
    const auto [group, place] = GroupOf(newTask);
    if (group == 0) return;
    // Saved counting from 1, the form GroupOf compares with: index 0 is stored as 1.
    DataUtils::SetInt("SHOW_DAILY_TASK" + std::to_string(group), place + 1);
    // Both score keys go, so no saved points pass from the old task to the new one or wait for
    // either when it comes up again.
    DataUtils::DeleteKey("ScoreTask" + std::to_string(idTask));
    DataUtils::DeleteKey("ScoreTask" + std::to_string(newTask));
    GameSetting::OnSetdataDailyTask();
    auto& list = GameSetting::LstDailyObj;
    // Looked up by id, since a claimed row may have moved and the row's place on screen need not
    // be the task's place in the list.
    const auto at = std::find_if(list.begin(), list.end(), [newTask](const DailyTaskObj& t) { return t.idTask == newTask; });
    if (at == list.end()) return;
    InitData(static_cast<int>(at - list.begin()));
}

// ---- the screen ----

bool DailyTaskController::Claimed(int index) { return DataUtils::GetString(ClaimKey(index), "") == "Ok"; }

// Claimed tasks needed for each chest. Callers check index 2 against Tasks instead, so the last
// chest asks for the full set.
int DailyTaskController::ChestNeeds(int index) { return index == 0 ? 2 : index == 1 ? 4 : 8; }

// Counts marks of the tasks in today's list only, so a mark belonging to any other task adds
// nothing.
int DailyTaskController::CountClaimed() {
    int done = 0;
    for (const DailyTaskObj& task : GameSetting::LstDailyObj)
        if (DataUtils::HasKey(DoneKey(task.idTask))) ++done;
    return done;
}

// Collects the template's parts. The order of ButtonClaimGift matters: a button's index is also
// the chest's index in the gift table, the claim key and ChestNeeds.
void DailyTaskController::Awake() {
    ButtonClaimGift.clear();
    // Empty entries are kept, so the chests behind them keep their index; the row list below drops
    // its empty ones.
    if (gameObject()->HasList("ButtonClaimGift"))
        for (const auto& go : gameObject()->List("ButtonClaimGift")) ButtonClaimGift.emplace_back(go);
    for (size_t i = 0; i < ButtonClaimGift.size(); ++i)
        if (auto* button = ButtonClaimGift[i] ? ButtonClaimGift[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this), i] {
                if (self) self->TapChest(static_cast<int>(i));
            });
    rows.clear();
    if (gameObject()->HasList("rows"))
        for (const auto& go : gameObject()->List("rows"))
            if (auto* row = go ? go->GetComponent<DailyTaskItem>() : nullptr) rows.emplace_back(row);
    // The places of the list are the template's; a claimed row moves between them.
    rowSlots_.clear();
    // Read before any slide has moved a row; SlideUpBelow and MoveRowToEnd send rows back to these
    // places.
    for (const auto& row : rows)
        if (engine::RectTransform* rect = row ? row->gameObject()->rectTransform() : nullptr) rowSlots_.push_back(rect->anchoredPosition());
    if (engine::Transform* medal = transform()->Find("Main/Medal")) Medal = engine::Handle<engine::GameObject>(medal->gameObject());
    if (engine::Transform* t = transform()->Find("Main/Time")) txtTime = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    if (engine::Transform* t = transform()->Find("Main/Progress/Count"))
        txtCount = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    if (engine::Transform* t = transform()->Find("Main/Progress/Fill"))
        imgProgress = engine::Handle<engine::Image>(t->gameObject()->GetComponent<engine::Image>());
    bubbleSlots.clear();
    if (engine::Transform* bubble = transform()->Find("Main/Progress/Bubble")) {
        objBubble = engine::Handle<engine::GameObject>(bubble->gameObject());
        for (int i = 0; i < 3; ++i)
            if (engine::Transform* slot = bubble->Find("Slot" + std::to_string(i)))
                bubbleSlots.emplace_back(slot->gameObject());
        // Stays hidden until a tap on a chest that is not ready yet.
        objBubble->SetActive(false);
    }
}

void DailyTaskController::OnEnable() {
    SceneSingleton::OnEnable();
    // A flight cut short by hiding the screen may never have cleared the flag, and the reopened
    // screen could then not be closed.
    is_collecting_reward = false;
    // The tables have to be there before Refresh, since the rows look up their group and the swap
    // price while drawing. Tasks and gifts are loaded only when empty, the price on each opening.
    if (ConnectDB::_tableDailyTask.empty()) ConnectDB::LoadDataDailyTask();
    if (ConnectDB::_tableGiftDailyTask.empty()) ConnectDB::LoadGiftDailyTask();
    ConnectDB::LoadDataFreshDailyTask();
    if (engine::Transform* t = transform()->Find("Main/Content"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(I18nExtension::GetTextI18n("DailyContent"));
    if (engine::Transform* t = transform()->Find("Main/TimeLabel"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(I18nExtension::GetTextI18n("DailyTime"));
    if (engine::Transform* black = transform()->Find("ImgBlack")) GameSetting::setAlphaBlack(black->gameObject(), 0.f);
    Refresh();
    // The flag pairs this with the removal in OnDisable, so one purchase is not answered twice.
    if (!listeningOffer_) EventDispatcher::Instance().AddListener<EventName::PurchaseAttachOffer>(EVENT_HANDLER(WhenBuyAttachOffer));
    listeningOffer_ = true;
    ShowAttachOffer();
    MyFirebaseTracking::TrackShowPopup("DailyTask", STATE_POPUP::OPEN);
}

void DailyTaskController::OnDisable() {
    if (listeningOffer_) EventDispatcher::Instance().RemoveListener<EventName::PurchaseAttachOffer>(EVENT_HANDLER(WhenBuyAttachOffer));
    listeningOffer_ = false;
    SceneSingleton::OnDisable();
}

void DailyTaskController::OnDestroy() {
    MyFirebaseTracking::TrackShowPopup("DailyTask", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void DailyTaskController::Start() {
    // The screen's close button is ours: a plain hide would leave the map without its navigation.
    engine::Transform* close = transform()->Find("Main/BtnClose");
    if (auto* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = engine::Handle<DailyTaskController>(this)] {
            if (self) self->ClosedPopup();
        });
    }
    StartRoutine(Countdown());
}

// An index without a stored place gives a default position instead of reading past the list.
engine::Vec2 DailyTaskController::RowSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(rowSlots_.size())) return {};
    return rowSlots_[static_cast<size_t>(index)];
}

// Starts the movement only; the order of the list changes later, in MoveRowToEnd. Shown rows below
// the claimed one move up by one place while that row shrinks to nothing.
void DailyTaskController::SlideUpBelow(DailyTaskItem* row, float delay, float duration) {
    // Remembered so that SettleRows can end this slide early when another row lands.
    sliding_ = engine::Handle<DailyTaskItem>(row);
    const auto at = std::find_if(rows.begin(), rows.end(), [row](const auto& r) { return r.get() == row; });
    if (at == rows.end()) return;
    for (auto below = at + 1; below != rows.end(); ++below) {
        DailyTaskItem* item = below->get();
        engine::RectTransform* rect = item && item->gameObject()->activeSelf() ? item->gameObject()->rectTransform() : nullptr;
        if (!rect) continue;
        // The row at index 3 heads for place 2. Only its height is animated.
        const engine::Vec2 up = RowSlot(static_cast<int>(below - rows.begin()) - 1);
        // The row's object is named as the target, which is what lets Kill on that object find and
        // stop this tween.
        engine::Tweens::AnchorPosY(rect, up.y, duration).SetDelay(delay).SetTarget(item->gameObject());
    }
    engine::Tweens::Scale(row->transform(), 0.f, duration).SetDelay(delay).SetTarget(row->gameObject());
}

// Ends a running slide at once, leaving the rows in their final order and places. Harmless when
// none runs or the row no longer exists.
void DailyTaskController::SettleRows() {
    if (DailyTaskItem* row = sliding_.get()) row->EndSlide();
    sliding_ = {};
}

// Makes the slide's result permanent: reorders the list, then sets the rows exactly on their
// places.
void DailyTaskController::MoveRowToEnd(DailyTaskItem* row) {
    if (sliding_.get() == row) sliding_ = {};
    const auto at = std::find_if(rows.begin(), rows.end(), [row](const auto& r) { return r.get() == row; });
    if (at == rows.end()) return;
    // Copied before the erase, which invalidates the iterator.
    engine::Handle<DailyTaskItem> moved = *at;
    rows.erase(at);
    // Behind the last shown row; rows left empty today stay below it.
    auto end = rows.begin();
    // With A, B, C shown and D hidden, taking out A leaves B, C, D; the end falls behind C and the
    // result is B, C, A, D.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (*it && (*it)->gameObject()->activeSelf()) end = it + 1;
    rows.insert(end, moved);
    for (size_t i = 0; i < rows.size() && i < rowSlots_.size(); ++i) {
        DailyTaskItem* item = rows[i].get();
        if (!item) continue;
        // Tweens are stopped before the position is set, or an unfinished one would pull the row
        // off its place again.
        engine::Tweens::Kill(item->gameObject());
        if (engine::RectTransform* rect = item->gameObject()->rectTransform()) rect->SetAnchoredPosition(rowSlots_[i]);
    }
}

// Rows take the tasks in list order from the top, so a claimed row that had moved to the end may
// show another task afterwards.
void DailyTaskController::Refresh(bool runAnim) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->InitData(static_cast<int>(i));
    AnimProcess(runAnim);
}

// Recounts the claims and redraws the progress bar and chests from them.
void DailyTaskController::AnimProcess(bool runAnim) {
    totalComplete = CountClaimed();
    if (txtCount) {
        txtCount->SetText(std::to_string(totalComplete) + "/" + std::to_string(Tasks));
        txtCount->gameObject()->SetActive(totalComplete < Tasks);
    }
    if (imgProgress) {
        // Each claim is one eighth of the bar: 3 claims fill 0.375, and an animated update runs
        // there from 0.25.
        const float fill = std::min(1.f, static_cast<float>(totalComplete) * 0.125f);
        // An earlier fill still running would otherwise overwrite the new value.
        engine::Tweens::Kill(imgProgress->gameObject());
        if (runAnim && totalComplete > 0) {
            imgProgress->SetFillAmount(std::max(0.f, fill - 0.125f));
            engine::Tweens::FillAmount(imgProgress.get(), fill, 0.5f).SetUpdate(true).SetTarget(imgProgress->gameObject());
        } else {
            imgProgress->SetFillAmount(fill);
        }
    }
    for (size_t i = 0; i < ButtonClaimGift.size(); ++i) {
        if (!ButtonClaimGift[i]) continue;
        const int index = static_cast<int>(i);
        // With 4 claims the first two chests are ready and the third is not. TapChest repeats this
        // rule, and the two must agree or a glowing chest would only show its contents.
        const bool ready = !Claimed(index) && (index == 2 ? totalComplete == Tasks : totalComplete >= ChestNeeds(index));
        if (engine::Transform* check = ButtonClaimGift[i]->transform()->Find("Check")) check->gameObject()->SetActive(Claimed(index));
        if (engine::Transform* glow = ButtonClaimGift[i]->transform()->Find("Glow")) glow->gameObject()->SetActive(ready);
    }
}

// Counts afresh from the saved marks instead of using totalComplete, which dates from the last
// redraw. A ready chest is claimed, a closed one shows what it holds.
void DailyTaskController::TapChest(int index) {
    if (is_collecting_reward || Claimed(index)) return;
    const int done = CountClaimed();
    const bool ready = index == 2 ? done == Tasks : done >= ChestNeeds(index);
    if (ready) ClaimGift(index);
    else ShowRewardGift(index);
}

void DailyTaskController::ShowRewardGift(int index) {
    if (is_collecting_reward || !objBubble) return;
    Sound(&AudioManage::PlayButtonClick);
    // A second tap on the same chest closes the bubble; a tap on another chest goes on and refills
    // it.
    if (objBubble->activeSelf() && indexGiftClick == index) {
        HideBubbleReward();
        return;
    }
    // Ends the previous bubble's timeout, which would otherwise close the new bubble too early.
    // The countdown stops with it and so is started again.
    StopAllRoutines();
    StartRoutine(Countdown());
    const int set = DataUtils::GetInt("DAILY_TASK_GIFT", 1);
    const auto rowsOfSet = ConnectDB::_tableGiftDailyTask.find(set);
    if (index < 0 || index >= static_cast<int>(ButtonClaimGift.size()) || !ButtonClaimGift[static_cast<size_t>(index)] ||
        rowsOfSet == ConnectDB::_tableGiftDailyTask.end() || index >= static_cast<int>(rowsOfSet->second.size()))
        return;
    indexGiftClick = index;
    const GiftBoxDaily& gift = rowsOfSet->second[static_cast<size_t>(index)];
    // A chest holds up to three rewards; a kind below zero marks an empty slot, which is hidden.
    const std::pair<int, int> slots[] = {{gift.Type1, gift.Num1}, {gift.TypeBoost1, gift.Numboost1}, {gift.TypeBoost2, gift.Numboost2}};
    for (size_t i = 0; i < bubbleSlots.size() && i < 3; ++i) {
        engine::GameObject* slot = bubbleSlots[i].get();
        if (!slot) continue;
        const auto [kind, amount] = slots[i];
        slot->SetActive(kind >= 0);
        if (kind < 0) continue;
        if (engine::Transform* icon = slot->transform()->Find("Icon"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
                if (const std::string sprite = RewardSprite(kind); !sprite.empty()) image->SetSprite(sprite);
                const float side = kind == static_cast<int>(REWARD_TYPE::Coins) ? 40.f : 35.f;
                if (engine::RectTransform* rect = icon->gameObject()->rectTransform()) rect->SetSizeDelta({side, side});
            }
        if (engine::Transform* label = slot->transform()->Find("Label"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(ItemDailyBonus::RewardLabel(kind, amount));
    }
    // Above the chest it describes.
    if (engine::RectTransform* bubble = objBubble->rectTransform())
        if (engine::RectTransform* chest = ButtonClaimGift[static_cast<size_t>(index)]->rectTransform())
            bubble->SetAnchoredPosition({chest->anchoredPosition().x, chest->anchoredPosition().y + 60.f + chest->sizeDelta().y * 0.5f +
                                                                       bubble->sizeDelta().y * 0.5f});
    objBubble->SetActive(true);
    // Moved behind its siblings in the order, so they do not cover it.
    objBubble->transform()->SetAsLastSibling();
    StartRoutine(BubbleTimeout());
}

engine::Routine DailyTaskController::BubbleTimeout() {
    co_await engine::WaitRealtime(3.f);
    HideBubbleReward();
}

void DailyTaskController::HideBubbleReward() {
    if (objBubble) objBubble->SetActive(false);
    // No chest has index -1, so the next tap is not taken for a second one.
    indexGiftClick = -1;
}

// Replaces the offer card: the old one is destroyed before a new one is asked for, so two never
// stand side by side. The panel shifts to -135 when an active card is present and back to 0
// otherwise.
void DailyTaskController::ShowAttachOffer() {
    if (attachedOffer) engine::Destroy(attachedOffer.get());
    attachedOffer = {};
    UIController* ui = UIController::Instance();
    // The card's place beside the panel is the template's.
    engine::Transform* holder = transform()->Find("AttachHolder");
    engine::GameObject* offer = ui && holder ? ui->GetAttachOffer(holder) : nullptr;
    if (offer) attachedOffer = engine::Handle<engine::GameObject>(offer);
    // The panel makes room for the card beside it.
    if (engine::Transform* main = transform()->Find("Main"))
        if (engine::RectTransform* rect = main->gameObject()->rectTransform())
            rect->SetAnchoredPosition({offer && offer->activeSelf() ? -135.f : 0.f, -10.f});
}

// A purchase asks for the offer again, which also puts the panel where the new answer needs it.
void DailyTaskController::WhenBuyAttachOffer() { ShowAttachOffer(); }

// Updates the time at once and then every real second, with no end of its own; ShowRewardGift
// stops and restarts it.
engine::Routine DailyTaskController::Countdown() {
    while (true) {
        CountTime();
        co_await engine::WaitRealtime(1.f);
    }
}

void DailyTaskController::CountTime() {
    engine::DateTime end;
    // Without a readable end time the label stays as it is and nothing is reset.
    if (!GameSetting::TryParseExactFormat(DataUtils::GetString("COUNT_TIME_DAILYTASK_1", ""), end)) return;
    const engine::TimeSpan left = end - engine::Clock::Now();
    // Fractions are cut off, so less than one second left already counts as zero and triggers the
    // reset.
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    if (seconds <= 0) {
        ResetData();
        return;
    }
    char text[32];
    // 3725 seconds read 01:02:05. Hours are not wrapped at a day, so 90000 seconds read 25:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (txtTime) txtTime->SetText(text);
}

// The map clears the old day and draws new tasks before the rows are refreshed; the other way
// round they would show the old list.
void DailyTaskController::ResetData() {
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        map->ResetDataDaily();
        map->CheckRandomDaily();
    }
    Refresh();
}

// The close button and most Goto targets end here. Refused while a reward box is open or a reward
// is flying.
void DailyTaskController::ClosedPopup() {
    if (BoxReward2020::Instance() || is_collecting_reward) return;
    Close(true);
}

// Used when an upgrade was opened from a row. It keeps the top bar on screen and does not test the
// flight flag, which ClickBtnClaim has already done.
void DailyTaskController::ClosedPopupWhenGoUpgade() {
    if (BoxReward2020::Instance()) return;
    Close(false);
}

// Both ways of closing meet here, so the map gets its navigation back in either case.
void DailyTaskController::Close(bool hideTopbar) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (MiniTopbar* bar = MiniTopbar::Instance(); bar && hideTopbar) bar->onHide(true);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckShowAchievement();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

// Gives the contents of one chest. It does not test the number of claims itself; TapChest does
// that before calling.
void DailyTaskController::ClaimGift(int index) {
    if (BoxReward2020::Instance()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (Claimed(index)) return;
    const int set = DataUtils::GetInt("DAILY_TASK_GIFT", 1);
    const auto rowsOfSet = ConnectDB::_tableGiftDailyTask.find(set);
    // Tested before the mark is saved, so a chest without a table row stays unclaimed and can be
    // tried again.
    if (index < 0 || rowsOfSet == ConnectDB::_tableGiftDailyTask.end() || index >= static_cast<int>(rowsOfSet->second.size())) {
        engine::Log::Warning("DailyTaskController: the \"DailyTaskGif\" table has no chest " + std::to_string(index + 1) +
                             " in gift set " + std::to_string(set) + "; nothing claimed");
        return;
    }
    // Saved before the rewards are granted, as with the rows, so a further tap or a reopened
    // screen finds the chest taken.
    DataUtils::SetString(ClaimKey(index), "Ok");
    RefreshBadge();
    const GiftBoxDaily& gift = rowsOfSet->second[static_cast<size_t>(index)];
    std::vector<std::pair<REWARD_TYPE, int>> shown;
    // Only rewards that were really granted reach the box. Empty slots, amounts of zero and
    // unknown kinds are left out.
    for (auto [kind, amount] : {std::pair{gift.Type1, gift.Num1}, std::pair{gift.TypeBoost1, gift.Numboost1},
                                std::pair{gift.TypeBoost2, gift.Numboost2}})
        if (kind >= 0 && Grant(kind, amount, "Reward_DailyTask", true)) shown.emplace_back(static_cast<REWARD_TYPE>(kind), amount);
    // The rewards are already in the player's account; the box only shows them. It has to be
    // opened before the items can be added.
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    if (!BoxReward2020::AddItems(shown)) engine::Log::Warning("DailyTaskController: no reward box opened; the chest was given unseen");
    // Redraws the chests, which turns this one's glow off and its check mark on.
    AnimProcess();
}
