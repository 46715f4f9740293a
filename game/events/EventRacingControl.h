#pragma once
// The delivery race: the schedule taken from the game server, the race against four bots (three at
// a fixed pace, one whose pace follows the player), its outcome and its reward; and the race screen,
// which draws the player's and the bots' lanes and plays the race's end.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/BotInfo.h"
#include "core/events/SingletonPersistent.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

struct EventRacingInfo;
class ItemRacing;
class RewardBubble;
namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

class EventRacingControl : public SceneSingleton<EventRacingControl, PopupBase> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static EventRacingControl* Instance() { return Current(); }

    // A schedule reply was taken into the store since the game started.
    static inline bool ShowEventRacing = false;
    // The race screen is showing a result.
    static inline bool iswin = false;
    static inline bool clickBox = false;
    // The bot name pool of the latest name reply; absent until one arrives.
    static inline std::optional<std::vector<BotInfo>> nameBot;

    static void GetDataRacing();
    static void GetDataName();
    // Takes a schedule whose start has passed on the local clock; a new event id empties the store.
    static void ApplySchedule(const EventRacingInfo& info);

    // The race may be shown now: a schedule this run, the level reached, inside the event window and
    // more than seven bot names.
    static bool CanShowButton();
    // Seconds to the running race's end, or to the event's end between races; -1 without a readable end.
    static int GetTimeCountDown();
    // Whole seconds since the race started on the server clock; 0 without a readable start.
    static int RaceSeconds();
    // Bot n's points now: race time over its pace, or the adaptive bot's stored points.
    static int BotPoints(int n);
    // The name of bot n (1 to 4): the pool's entry in the race's window, or "player" + n when the
    // pool is short or the window runs past its end.
    static std::string BotName(int n);

    // Decides an undecided race; once decided nothing changes it.
    static void checkWin();
    static void checkBotWin(int index);
    // After each point of the adaptive bot: it speeds up while the player leads, else slows down.
    static void CheckTimeBot();
    // A lost race shows one winner at the finish.
    static void checkIDBotWin();
    static void ChekLostUser();

    // The info popup's start: a fresh race against the next four names.
    static void StartRace();
    // What the current race pays, as pairs of reward type and amount.
    static std::vector<std::pair<REWARD_TYPE, int>> RewardList();
    // Pays a won race once and moves on to the next race; any other state pays nothing.
    static bool ClickWinRewardRacing();
    static void AddRewardBoost();
    // The points lane n shows: live while the race is undecided, else as the decision stored them.
    static int LanePoints(int n);
    // A bot reached the target: the race ends unpaid and the same race may be run again.
    static void LoseRace();
    // The mission line for a race of `target` won levels.
    static std::string MissionText(int target);
    // Where the reward box beside the lanes stands: the row of the lane first at the highest points.
    static inline engine::Vec3 posRewardBox{4.7f, -0.6f, 0.f};

    engine::Handle<engine::GameObject> bg, itemBot, parent, txtFinished, btnPlay, howDoesItWork, animWin,
        GroupBoxReward, btnBox;
    engine::Handle<ItemRacing> itemRacing;
    engine::Handle<RewardBubble> objBoxReward;
    engine::Handle<engine::Text> txtbtn, txtScoreWin, txtMisson, txtBtnPlay;
    engine::Handle<engine::SkeletonGraphic> animMC;
    std::vector<std::pair<REWARD_TYPE, int>> Reward;
    std::vector<engine::Handle<ItemRacing>> lanes;  // the bot lanes, in the order made
    bool click = false, checkreward = false;

    void UIReward();
    void ClickPlayRacing();
    void ClosePopup();
    void ClickBoxReward();
    void ClickInfo();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildLanes();
    engine::Routine Countdown();
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::RoutineHandle countdown_{};
};

// The bot clock: while a race runs, the adaptive bot gains a point each time its pace has passed.
class TimeBotRacing : public SingletonPersistent<TimeBotRacing> {
public:
    bool run = false;
    int counter = 0;
    // Finds or makes the clock (one root object that outlives scenes).
    static TimeBotRacing* Ensure();
    // Restarts the loop with the counter at 0; with `selectRows`, takes the race's bot rows and
    // resets the adaptive pace first.
    void StartLoop(bool selectRows);
    // One second of the loop, for the loop itself and for tests.
    void Tick();

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
    engine::RoutineHandle loop_{};
};
