/*
 * Runs a race between the player and four bots and shows it on its screen. Progress lives in the
 * stored racing record, while the current rank's reward row and bot rows sit in `GameSetting`,
 * shared by the rules, the clock and the screen. `StartRace` resets the record and starts
 * `TimeBotRacing`, whose one-second ticks give bot 4 its points and check for a winner. The
 * screen's `Start` loads the rows, checks the result again, and then plays the win or lose
 * sequence or just draws the lanes. A win is paid once, and paying moves the player up a rank.
 */
#include "events/EventRacingControl.h"

#include <algorithm>
#include <optional>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/state/GameSettingDay.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataEventRacing.h"
#include "events/EventRacingStore.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/AttentionLoops.h"
#include "effects/BoxReward2020.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/ItemRacing.h"
#include "events/RewardBubble.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(EventRacingControl);
REGISTER_COMPONENT(TimeBotRacing);

namespace {

// Rebuilds one static store over the current data manager's record on each call. Callers share
// that slot, so nothing may be kept in the store itself, and they must handle null when there is
// no data manager.
RacingStore* Race() {
    static std::optional<RacingStore> store;
    DataManager* data = DataManager::GetInstance();
    if (!data) return nullptr;
    store.emplace(data->m_DataEventRacing());
    return &*store;
}

// Seconds from `now` to a stored time; false when the text is empty or does not parse.
bool SecondsUntil(const std::string& text, engine::DateTime now, double& seconds) {
    // A past time gives a negative number; on failure `seconds` is left as it was.
    engine::DateTime t;
    if (text.empty() || !GameSettingDay::TryParseExactFormat(text, t)) return false;
    seconds = (t - now).TotalSeconds();
    return true;
}

// Null when the table has no row for the rank. Callers then keep the reward row they already had
// or give up.
const TableRewardRacing* RewardRow(int rank) {
    auto it = ConnectDB::dicrewardRacing.find(rank);
    return it == ConnectDB::dicrewardRacing.end() ? nullptr : &it->second;
}

// Depends on the shared reward row, so the row of the current rank must be loaded before scores
// are compared with it.
int Target() { return GameSetting::rewardRacing.WinLevel; }

void SelectRows(int rank) {
    auto it = ConnectDB::dicTableBotPlayRacing.find(rank);
    // A rank without a table empties the list; `BotRow` then returns null and the bots stand at 0
    // points.
    GameSetting::lstTableItemRacing = it == ConnectDB::dicTableBotPlayRacing.end() ? std::vector<TableItemRacing>{} : it->second;
}

// Bots are numbered from 1 and the rows from 0: bot 4 is row 3.
const TableItemRacing* BotRow(int n) {
    if (n < 1 || n > static_cast<int>(GameSetting::lstTableItemRacing.size())) return nullptr;
    return &GameSetting::lstTableItemRacing[static_cast<size_t>(n - 1)];
}

ByteBrewTracking::Params TrackParams(int rank) {
    return {{"Leaderboard", std::to_string(rank)}, {"user_id", std::to_string(DataLoginUtils::SyncUserId())}};
}

}  // namespace

// Both callbacks are empty, so a caller learns nothing here about success or failure.
void EventRacingControl::GetDataRacing() { APIServerManager::SendPostAPI(ApiEventRacing(), [](const APIResultBase&) {}, [](long, const std::string&) {}); }

void EventRacingControl::GetDataName() { APIServerManager::SendPostAPI(ApiNameUser(), [](const APIResultBase&) {}, [](long, const std::string&) {}); }

void EventRacingControl::ApplySchedule(const EventRacingInfo& info) {
    RacingStore* race = Race();
    if (!race) return;
    engine::DateTime from;
    // A schedule whose start does not parse or has not come yet is ignored and the stored one
    // stays.
    if (!GameSettingDay::TryParseExactFormat(info.time_from, from)) return;
    if ((TimeUtils::GetStableLocalTime() - from).TotalSeconds() <= 0) return;
    // A new event id wipes the old race. This has to come before the setters, or it would delete
    // the values just stored.
    if (info.id != race->id()) race->DeleteAll();
    race->SetId(info.id);
    race->SetTimeTo(info.time_to);
    race->SetTimeFrom(info.time_from);
    race->SetLevelUnlock(info.level_unlock);
    race->SetTimeLeaderboard(info.time_leaderboard);
    ShowEventRacing = true;
}

// The button needs an applied schedule, a high enough level, a server time inside the event's
// dates, and bot names. A date that is empty or does not parse hides it too.
bool EventRacingControl::CanShowButton() {
    RacingStore* race = Race();
    if (!ShowEventRacing || !race) return false;
    if (GameData::OnGetLevel(1) < race->levelUnlock()) return false;
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    double toStart = 0, toEnd = 0;
    if (!SecondsUntil(race->time_from(), now, toStart) || toStart > 0) return false;
    if (!SecondsUntil(race->time_to(), now, toEnd) || toEnd <= 0) return false;
    // At least eight names are needed, twice the four that one race uses.
    return nameBot && nameBot->size() > 7;
}

int EventRacingControl::GetTimeCountDown() {
    RacingStore* race = Race();
    if (!race) return -1;
    double seconds = 0;
    // A started race counts to its own end, otherwise the event's end counts. An unknown time
    // gives -1, which callers treat like a finished one. Fractions are cut, so 0.9 seconds left
    // already reads as 0.
    if (!SecondsUntil(race->start() == 1 ? race->time() : race->time_to(), TimeUtils::GetStableServerTime(), seconds)) return -1;
    return static_cast<int>(seconds);
}

int EventRacingControl::RaceSeconds() {
    RacingStore* race = Race();
    if (!race) return 0;
    double untilStart = 0;
    if (!SecondsUntil(race->timeStart(), TimeUtils::GetStableServerTime(), untilStart)) return 0;
    // The start lies in the past, so the difference is negative and is turned round: a race begun
    // 90 seconds ago gives 90.
    return static_cast<int>(-untilStart);
}

int EventRacingControl::BotPoints(int n) {
    const TableItemRacing* row = BotRow(n);
    RacingStore* race = Race();
    if (!row || !race) return 0;
    // A row with a `TimeChange` takes the score the clock counts, whose pace adapts to the player.
    // The other bots get a point per `TimeMax` seconds since the start, so with 300 a bot has 3
    // points after 900 seconds, whether or not the game was open. A `TimeMax` of 0 gives 0 and
    // avoids dividing by it.
    if (row->TimeChange != 0) return race->scoreBot();
    return row->TimeMax == 0 ? 0 : RaceSeconds() / row->TimeMax;
}

std::string EventRacingControl::BotName(int n) {
    DataManager* data = DataManager::GetInstance();
    // The stored index is where this race's four names begin: at 4, bot 2 takes entry 5. Too small
    // a pool or an index outside it falls back to "player2".
    const int index = (data ? data->m_DataCurrency().indexName() : 0) + n - 1;
    const auto& pool = nameBot;
    if (pool && pool->size() >= 5 && index >= 0 && index < static_cast<int>(pool->size()))
        return (*pool)[static_cast<size_t>(index)].fullname;
    return "player" + std::to_string(n);
}

void EventRacingControl::checkWin() {
    RacingStore* race = Race();
    // A settled result is final; without this a later check could change who won.
    if (!race || race->isWinRacing() > 0) return;
    // The shared reward row may belong to another rank or be unfilled. With no positive target the
    // check stops, since a score of 0 would otherwise already win.
    if (GameSetting::rewardRacing.Rank != race->rank() || GameSetting::rewardRacing.WinLevel <= 0) {
        const TableRewardRacing* row = RewardRow(race->rank());
        if (!row || row->WinLevel <= 0) return;
        GameSetting::rewardRacing = *row;
    }
    // The player is tested before the bots, so a bot that is also at the target changes the result
    // from 1 to 2.
    if (race->scoreUser() >= Target()) race->SetIsWinRacing(1);
    // The loop goes through all four bots even after one has won, because it also stores their
    // scores, which `LanePoints` shows once the race is settled.
    for (int n = 1; n <= 4; ++n) checkBotWin(n);
}

void EventRacingControl::checkBotWin(int index) {
    RacingStore* race = Race();
    if (!race) return;
    const int points = BotPoints(index);
    race->SetScoreBotN(index, points);
    if (points < Target()) return;
    race->SetIsWinRacing(2);
    // A beaten player is kept one below the target, so with a target of 10 a score of 10 becomes 9
    // and the lanes show one side winning.
    if (race->scoreUser() >= Target()) race->SetScoreUser(Target() - 1);
}

// Adapts the pace of bot 4, held as seconds per point, so a smaller number is faster. With
// `TimeMin` 200, `TimeMax` 300 and `TimeChange` 20, a player in the lead takes it from 300 to 280,
// and a player who is level or behind takes it from 280 back to 300.
void EventRacingControl::CheckTimeBot() {
    RacingStore* race = Race();
    const TableItemRacing* row = BotRow(4);
    if (!race || !row) return;
    const int pace = race->timeBot();
    if (race->scoreUser() > race->scoreBot() && pace > row->TimeMin) {
        race->SetTimeBot(pace - row->TimeChange);
        engine::Log::Info("Trừ time Bot : " + std::to_string(race->timeBot()));
    } else if (pace < row->TimeMax) {
        race->SetTimeBot(pace + row->TimeChange);
        engine::Log::Info("Cộng time Bot : " + std::to_string(race->timeBot()));
    }
}

// Several bots can stand at the target when a lost race is opened, so one is picked and the others
// at the target are put one below it. Among bots 1 to 3 the smallest `TimeMax` is picked, and on a
// tie the lower number.
void EventRacingControl::checkIDBotWin() {
    RacingStore* race = Race();
    if (!race) return;
    const int w = Target();
    int winner = 0, fastest = 0;
    for (int n = 1; n <= 3; ++n) {
        const TableItemRacing* row = BotRow(n);
        if (row && (winner == 0 || row->TimeMax < fastest)) winner = n, fastest = row->TimeMax;
    }
    // Bot 4 has a changing pace, so its current one is compared, and only if it has reached the
    // target.
    if (race->timeBot() < fastest && race->scoreBotN(4) >= w) winner = 4;
    for (int n = 1; n <= 4; ++n)
        if (n != winner && race->scoreBotN(n) >= w) race->SetScoreBotN(n, w - 1);
}

void EventRacingControl::ChekLostUser() {
    RacingStore* race = Race();
    if (!race) return;
    const int w = Target();
    for (int n = 1; n <= 4; ++n)
        if (race->scoreBotN(n) > w) return;
    race->SetScoreBotN(4, w);
}

void EventRacingControl::StartRace() {
    RacingStore* race = Race();
    DataManager* data = DataManager::GetInstance();
    if (!race || !data) return;
    // Switches between 1 and 2 from race to race; `BuildLanes` reverses the order of the bots by
    // it.
    race->SetListBot(race->listBot() == 1 ? 2 : 1);
    race->SetIsWinRacing(0);
    iswin = false;  // a fresh race has no result to show
    const engine::DateTime now = TimeUtils::GetStableServerTime();
    // The race gets its own end, a number of hours from now, and its start time, from which bots 1
    // to 3 get their points. Once the start flag is 1 the countdown reads this end instead of the
    // event's.
    race->SetTime(GameSettingDay::ConvertTimeToString(now.AddHours(race->timeLeaderboard())));
    race->SetTimeStart(GameSettingDay::ConvertTimeToString(now));
    race->SetStart(1);
    race->SetLevelStart(GameData::OnGetLevel(1) + GameData::OnGetLevel(2) + GameData::OnGetLevel(3));
    race->SetScoreBot(0);
    race->SetScoreUser(0);
    GameSetting::scoreRacing.fill(0.f);

    const int pool = nameBot ? static_cast<int>(nameBot->size()) : 0;
    DataCurrency& currency = data->m_DataCurrency();
    // Moves on to the next four names if they fit, else back to the first. With 12 names, index 0
    // becomes 4, and from 4 the test 12 < 12 fails, so it returns to 0.
    currency.SetindexName(currency.indexName() + 8 < pool ? currency.indexName() + 4 : 0);
    engine::Log::Info("EventRacingControl: " + std::to_string(pool) + " bot names");
    race->SetIndexRandom(engine::Random::Range(1, 6));
    ItemRacing::scoreMax = 0.f;

    // The player's avatar is never a bot's; 3 is not an avatar of its own and counts as 1.
    int own = 1;
    if (GameSetting::DicProfile)
        if (auto it = GameSetting::DicProfile->find(DataLoginUtils::SyncUserId()); it != GameSetting::DicProfile->end())
            own = it->second.avatar_id;
    std::vector<int> taken;
    // Draws until four different avatars are found, skipping repeats and the player's own. The key
    // takes the size after adding, so they are stored as `Id_avatar_bot1` to `Id_avatar_bot4`.
    while (taken.size() < 4) {
        int id = engine::Random::Range(2, 24);
        if (id == 3) id = 1;
        if (id == own || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
        taken.push_back(id);
        data->SetRacing("Id_avatar_bot" + std::to_string(taken.size()), id);
    }
    // Started last, as the clock reads the rank and the record prepared above.
    if (TimeBotRacing* clock = TimeBotRacing::Ensure()) clock->StartLoop(true);
}

std::vector<std::pair<REWARD_TYPE, int>> EventRacingControl::RewardList() {
    std::vector<std::pair<REWARD_TYPE, int>> out;
    const TableRewardRacing& r = GameSetting::rewardRacing;
    if (r.Coins != 0) out.emplace_back(REWARD_TYPE::Coins, r.Coins);
    if (r.Gems != 0) out.emplace_back(REWARD_TYPE::Gems, r.Gems);
    if (r.intHeart != 0) out.emplace_back(REWARD_TYPE::HeartIntiny, r.intHeart);
    // A first id of -1 means the row has no boosters. Ids and amounts are paired by position, so
    // the shorter list sets the end.
    if (!r.LstIDBoost.empty() && r.LstIDBoost.front() != -1)
        for (size_t i = 0; i < r.LstIDBoost.size() && i < r.LstQuantityReward.size(); ++i)
            out.emplace_back(static_cast<REWARD_TYPE>(r.LstIDBoost[i]), r.LstQuantityReward[i]);
    return out;
}

void EventRacingControl::AddRewardBoost() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const TableRewardRacing& r = GameSetting::rewardRacing;
    for (size_t i = 0; i < r.LstIDBoost.size() && i < r.LstQuantityReward.size(); ++i) {
        const int id = r.LstIDBoost[i], amount = r.LstQuantityReward[i];
        // Ids 1 to 11 are one above their booster's value, so id 5 becomes value 4; 26 has a value
        // of its own, and 28 to 32 go to `AddBoostInfi`. An id outside these, such as -1, gives
        // nothing.
        if ((id >= 1 && id <= 11) || id == 26)
            data->m_DataCurrency().AddBooster(id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1), amount, {}, {},
                                              nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        else if (id >= 28 && id <= 32)
            data->m_DataCurrency().AddBoostInfi(static_cast<REWARD_TYPE>(id), amount);
    }
}

bool EventRacingControl::ClickWinRewardRacing() {
    RacingStore* race = Race();
    // Only a won race that is still running pays: paying clears the start, so a second call (a
    // second tap, a replayed sequence) finds nothing to pay.
    if (!race || race->isWinRacing() != 1 || race->start() != 1) {
        engine::Log::Info("EventRacingControl: no won race to pay");
        return false;
    }
    const int rank = race->rank();
    // Reloads the row of the rank that was raced, as the shared one may have been changed since.
    if (const TableRewardRacing* row = RewardRow(rank)) GameSetting::rewardRacing = *row;
    // Cleared before anything is given, so a call made while paying is already turned away.
    race->SetStart(0);
    const TableRewardRacing& r = GameSetting::rewardRacing;
    if (r.Coins != 0 || r.Gems != 0 || r.intHeart != 0 || !r.LstIDBoost.empty()) {
        AddRewardBoost();
        if (r.Coins != 0) GameConstan::AddCoin("DELIVERY RACING", TYPE_ECONOMY::EARN, "Reward_Racing", r.Coins);
        if (r.Gems != 0) GameConstan::AddGem("DELIVERY RACING", TYPE_ECONOMY::EARN, "Reward_Racing", r.Gems);
        if (r.intHeart != 0) GameConstan::AddInfinityHeart(r.intHeart);
    }
    ByteBrewTracking::TrackCustom("WinEventRacing", TrackParams(rank));
    engine::Log::Info("Tracking WinEventRacing " + std::to_string(rank));
    // Raised only after tracking, which reports the rank that was won; the next race then reads
    // the next rank's rows.
    race->SetRank(rank + 1);
    return true;
}

TimeBotRacing* TimeBotRacing::Ensure() {
    // Reuses the live clock, so that two of them do not add points to the same bot.
    if (TimeBotRacing* clock = Instance()) return clock;
    engine::GameObject* go = engine::GameObject::Create("TimeBotRacing");
    return go ? go->AddComponent<TimeBotRacing>() : nullptr;
}

void TimeBotRacing::Start() {
    engine::Handle<TimeBotRacing> self(this);
    // Picks up a race that was still running when the clock is created. After the three seconds
    // `run` is tested, because `StartRace` may have started the loop in the meantime. Passing
    // false keeps the stored pace of bot 4.
    Invoke("TimeBotRacingStart", [self] {
        RacingStore* race = Race();
        if (!self || !race || race->start() != 1 || self->run) return;
        ConnectDBEvents::LoadRewardItemRacing();
        if (const TableRewardRacing* row = RewardRow(race->rank())) GameSetting::rewardRacing = *row;
        self->StartLoop(false);
    }, 3.f);
}

void TimeBotRacing::StartLoop(bool selectRows) {
    RacingStore* race = Race();
    if (!race) return;
    if (selectRows) {
        SelectRows(race->rank());
        // A new race begins with bot 4 at its slowest pace.
        if (const TableItemRacing* row = BotRow(4)) race->SetTimeBot(row->TimeMax);
    }
    // An earlier loop is stopped first, or two would count and double the speed of bot 4.
    if (loop_) StopRoutine(loop_);
    counter = 0;
    run = true;
    loop_ = StartRoutine(Loop());
}

void TimeBotRacing::Tick() {
    RacingStore* race = Race();
    if (!race) return;
    ++counter;
    // At a pace of 300 the bot scores on the 300th tick. The point is added before the pace is
    // adapted, so the comparison uses the new score. The winner is checked here only at such a
    // point, not on each tick.
    if (static_cast<float>(counter) >= static_cast<float>(race->timeBot())) {
        race->SetScoreBot(race->scoreBot() + 1);
        EventRacingControl::CheckTimeBot();
        EventRacingControl::checkWin();
        counter = 0;
    }
}

engine::Routine TimeBotRacing::Loop() {
    while (true) {
        // Fetched again on each pass because the wait below lets other code run and rebuild the
        // store.
        RacingStore* race = Race();
        if (!race || race->isWinRacing() != 0) break;
        // Real time, so a paused or slowed game does not hold the bot back.
        co_await engine::WaitRealtime(1.f);
        Tick();
    }
    run = false;
}

void TimeBotRacing::OnDisable() {
    StopAllRoutines();
    loop_ = {};
    // Cleared along with the routine, as a stopped loop does not reach its own last line and would
    // still count as running.
    run = false;
}

// ---- the race screen ----

int EventRacingControl::LanePoints(int n) {
    RacingStore* race = Race();
    if (!race) return 0;
    // While the race is open the points are worked out live. After the result they come from the
    // record, because bots 1 to 3 would otherwise go on gaining points with time.
    return race->isWinRacing() == 0 ? BotPoints(n) : race->scoreBotN(n);
}

void EventRacingControl::LoseRace() {
    RacingStore* race = Race();
    if (!race) return;
    // Ends the race but leaves the rank alone, so the next race is run at the same one.
    race->SetStart(0);
    ByteBrewTracking::TrackCustom("LoseEventRacing", TrackParams(race->rank()));
    engine::Log::Info("Tracking LoseEventRacing " + std::to_string(race->rank()));
}

std::string EventRacingControl::MissionText(int target) {
    std::string text = engine::Localization::GetTranslation("Racing/Text_mission");
    text = engine::Localization::Format(text, {target});
    return text;
}

void EventRacingControl::UIReward() {
    const auto list = RewardList();
    // Appends to `Reward`, so a second call without clearing it would list the rewards twice.
    Reward.insert(Reward.end(), list.begin(), list.end());
}

void EventRacingControl::Awake() {
    bg = engine::Handle<engine::GameObject>(RequireChild("Main"));
    itemRacing = engine::Handle<ItemRacing>(Require<ItemRacing>("Main/Lanes/Player"));
    itemBot = engine::Handle<engine::GameObject>(RequireChild("Main/LaneBot"));
    parent = engine::Handle<engine::GameObject>(RequireChild("Main/Lanes"));
    txtbtn = engine::Handle<engine::Text>(Require<engine::Text>("Main/TxtTime"));
    txtScoreWin = engine::Handle<engine::Text>(Require<engine::Text>("Main/TxtTarget"));
    txtMisson = engine::Handle<engine::Text>(Require<engine::Text>("Main/TxtMission"));
    txtBtnPlay = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnPlay/Text"));
    txtFinished = engine::Handle<engine::GameObject>(RequireChild("Main/TxtFinished"));
    btnPlay = engine::Handle<engine::GameObject>(RequireChild("Main/BtnPlay"));
    howDoesItWork = engine::Handle<engine::GameObject>(RequireChild("HowDoesItWork"));
    animWin = engine::Handle<engine::GameObject>(RequireChild("Main/AnimWin"));
    objBoxReward = engine::Handle<RewardBubble>(Require<RewardBubble>("Main/RewardBubble"));
    GroupBoxReward = engine::Handle<engine::GameObject>(RequireChild("Main/GroupBoxReward"));
    btnBox = engine::Handle<engine::GameObject>(RequireChild("Main/GroupBoxReward/BtnBox"));
    animMC = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("Main/MC"));
    auto* play = Require<engine::Button>("Main/BtnPlay");
    auto* close = Require<engine::Button>("Main/BtnClose");
    auto* box = Require<engine::Button>("Main/GroupBoxReward/BtnBox");
    auto* info = Require<engine::Button>("Main/BtnInfo");
    auto* help = Require<engine::Button>("HowDoesItWork");
    // The bound objects are used without checks from here on. A screen with a missing part leaves
    // before it becomes the instance or gets listeners.
    if (bindingFailed()) return;
    TakeInstance();
    if (GameSetting::isSceneIPAD) animMC->gameObject()->SetActive(false);
    engine::Handle<EventRacingControl> self(this);
    // Ties a button to a member function through a handle, so a click after the screen is
    // destroyed does nothing.
    const auto bind = [self](engine::Button* button, void (EventRacingControl::*action)()) {
        button->onClick.AddListener([self, action] {
            if (EventRacingControl* screen = self.get()) (screen->*action)();
        });
    };
    bind(play, &EventRacingControl::ClickPlayRacing);
    bind(close, &EventRacingControl::ClosePopup);
    bind(box, &EventRacingControl::ClickBoxReward);
    bind(info, &EventRacingControl::ClickInfo);
    help->onClick.AddListener([self] {
        if (self) self->howDoesItWork->SetActive(false);
    });
    itemBot->SetActive(false);
    objBoxReward->gameObject()->SetActive(false);
    howDoesItWork->SetActive(false);
    animWin->SetActive(false);
    txtFinished->SetActive(false);
    // The gift shakes only once a result is shown; both sequences switch it on.
    if (auto* shake = btnBox->GetComponent<EffectGift>()) shake->SetEnabled(false);
    AnimShowPopup(bg.get());
}

// The lanes wake with the screen, so the race is drawn once they are awake.
void EventRacingControl::Start() {
    if (bindingFailed()) return;
    RacingStore* race = Race();
    if (!race) return;
    // The bot rows and the reward row must be in place before `checkWin`, which compares scores
    // with them. That check can settle the race right here, since bots 1 to 3 gain points while
    // the game is closed.
    SelectRows(race->rank());
    if (const TableRewardRacing* row = RewardRow(race->rank())) GameSetting::rewardRacing = *row;
    GameSetting::scoreUserRacing = race->scoreUser();
    checkWin();
    // Filled before the win sequence, which copies this list for the reward box.
    UIReward();
    if (race->isWinRacing() == 1) {
        // Despite the name, it is set for a loss as well: it tells the buttons that a result is on
        // screen.
        iswin = true;
        StartRoutine(WinSequence());
    } else if (race->isWinRacing() == 2) {
        iswin = true;
        checkIDBotWin();
        StartRoutine(LoseSequence());
    }
    BuildLanes();
    txtBtnPlay->SetText(engine::Localization::GetTranslation("Racing/Button_Play"));
    txtScoreWin->SetText(std::to_string(Target()));
    txtMisson->SetText(MissionText(Target()));
    clickBox = false;
}

void EventRacingControl::BuildLanes() {
    RacingStore* race = Race();
    if (!race) return;
    if (race->isWinRacing() == 2 && iswin) ChekLostUser();
    const int w = Target();
    const int rows = std::min<int>(4, static_cast<int>(GameSetting::lstTableItemRacing.size()));
    for (int k = 0; k < rows; ++k) {
        // With `listBot` at 1 the bots are added as 1, 2, 3, 4, otherwise as 4, 3, 2, 1.
        const int n = race->listBot() == 1 ? k + 1 : 4 - k;
        const TableItemRacing* row = BotRow(n);
        if (!row) continue;
        engine::GameObject* copy = engine::Instantiate(itemBot.get(), parent->transform());
        auto* lane = copy ? copy->GetComponent<ItemRacing>() : nullptr;
        if (!lane) {
            if (copy) engine::Destroy(copy);
            continue;
        }
        copy->SetActive(true);
        lane->SetupBot(n, *row, w);
        lanes.emplace_back(lane);
    }
    itemRacing->SetupPlayer(w);
    // The random place counts from 1: a 3 becomes index 2. The clamp keeps it valid when the rank
    // has fewer than four bot rows.
    itemRacing->transform()->SetSiblingIndex(std::clamp(race->indexRandom() - 1, 0, rows));
}

void EventRacingControl::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    MyFirebaseTracking::TrackShowPopup("EventRacing", STATE_POPUP::OPEN);
    // Stops a countdown left from before, so that only one updates the label.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

void EventRacingControl::OnDisable() {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    MyFirebaseTracking::TrackShowPopup("EventRacing", STATE_POPUP::CLOSE);
    SceneSingleton::OnDisable();
}

engine::Routine EventRacingControl::Countdown() {
    while (true) {
        const int left = GetTimeCountDown();
        if (left <= 0) {
            // Time running out also closes a started race, so it no longer counts as running when
            // the popup is opened again.
            if (RacingStore* race = Race()) race->SetStart(0);
            // Dropped before hiding, so that an `OnDisable` caused by `Hide` does not try to stop
            // the routine that is still executing.
            countdown_ = {};
            PopupBase::Hide();
            co_return;
        }
        txtbtn->SetText(ButtonMap::GetTimeStringUIMap(left));
        co_await engine::Wait(1.f);
    }
}

// Plays for about two and a half seconds before it pays. The race stays won and started until
// then, so a sequence that is cut short can be played and paid when the screen next opens.
engine::Routine EventRacingControl::WinSequence() {
    co_await engine::Wait(0.4f);
    if (auto* shake = btnBox->GetComponent<EffectGift>()) shake->SetEnabled(true);
    co_await engine::Wait(0.3f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayWinRacing();
    animWin->SetActive(true);
    animMC->animationState().SetAnimation(0, "popup win", false);
    txtbtn->gameObject()->SetActive(false);
    txtFinished->SetActive(true);
    co_await engine::Wait(1.8f);
    btnBox->SetActive(false);
    txtBtnPlay->SetText(engine::Localization::GetTranslation("Racing/Button_Finish"));
    animMC->animationState().SetAnimation(0, "popup win_loop", true);
    animWin->SetActive(false);
    // Copied before paying, so that the box shows this race's rewards whatever happens to the
    // member list.
    const std::vector<std::pair<REWARD_TYPE, int>> shown = Reward;
    // The box is opened only when this call really paid; otherwise the popup just hides.
    if (ClickWinRewardRacing()) {
        if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
        if (!BoxReward2020::AddItems(shown)) engine::Log::Warning("EventRacingControl: no reward box opened; the race's reward was given unseen");
        Reward.clear();
        if (ButtonMap* buttons = ButtonMap::Instance()) buttons->SetActivebtnRacing();
    }
    PopupBase::Hide();
}

engine::Routine EventRacingControl::LoseSequence() {
    co_await engine::Wait(0.4f);
    if (auto* shake = btnBox->GetComponent<EffectGift>()) shake->SetEnabled(true);
    co_await engine::Wait(0.8f);
    if (auto* clip = GroupBoxReward->GetComponent<engine::Animation>()) clip->Play("LoseReward");
    txtbtn->gameObject()->SetActive(false);
    txtFinished->SetActive(true);
    engine::Handle<EventRacingControl> self(this);
    // The button grows to 1.2 and shrinks back, and its label changes to the finish text at the
    // peak. The handle is tested there because the screen may be gone by then.
    engine::Tweens::Scale(btnPlay->transform(), 1.2f, 0.4f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(btnPlay.get())
        .OnComplete([self] {
            if (!self) return;
            engine::Tweens::Scale(self->btnPlay->transform(), 1.f, 0.4f).SetEase(engine::Ease::OutQuad).SetTarget(self->btnPlay.get());
            self->txtBtnPlay->SetText(engine::Localization::GetTranslation("Racing/Button_Finish"));
        });
    animMC->animationState().SetAnimation(0, "popup lose", true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLoseSound();
}

void EventRacingControl::ClickPlayRacing() {
    if (click) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    RacingStore* race = Race();
    // With no result the button leads back to the map to pick a level; `click` blocks a second tap
    // while the popup closes.
    if (!iswin) {
        click = true;
        PopupBase::Hide();
        GameSetting::isFirstTimeLoginGame = true;
        ManageLevel::isBreakLevelDifferentGroup = true;
        if (ManageLevel* levels = ManageLevel::Instance()) {
            levels->isAutoShowLevel = true;
            levels->CheckSomeStepOrAutoSelectLevel();
        }
        return;
    }
    // A lost race leads to the info popup only once its start flag is cleared. After a win the
    // button does nothing, as the win sequence pays and hides by itself.
    if (race && race->isWinRacing() == 2 && race->start() == 0) {
        click = true;
        PopupBase::Hide();
        iswin = false;
        if (UIController* ui = UIController::Instance()) ui->InitPopupEventRacingInfo();
    }
}

void EventRacingControl::ClosePopup() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (!iswin) {
        PopupBase::Hide();
        return;
    }
    RacingStore* race = Race();
    // A shown result cannot be closed while the race is still marked as started, which keeps a win
    // on screen until it is paid.
    if (race && race->start() != 0) return;
    iswin = false;
    if (UIController* ui = UIController::Instance()) ui->InitPopupEventRacingInfo();
    PopupBase::Hide();
}

void EventRacingControl::ClickBoxReward() {
    if (iswin) return;
    if (clickBox) {
        clickBox = false;
        objBoxReward->gameObject()->SetActive(false);
        return;
    }
    clickBox = true;
    objBoxReward->gameObject()->SetActive(true);
    // The bubble is filled on its first opening only; later taps just show or hide the same items.
    if (checkreward) return;
    checkreward = true;
    for (const auto& [type, amount] : Reward) objBoxReward->CreateOneItems(type, amount);
}

void EventRacingControl::ClickInfo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (GameSetting::isSceneIPAD) howDoesItWork->transform()->SetLocalScale({0.66f, 0.66f, 1.f});
    howDoesItWork->SetActive(true);
}
