// The map driver's feature tutorials, daily resets, video button and achievement check.
#include <algorithm>
#include <cstdio>

#include "core/events/EventDispatcher.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupBase.h"
#include "core/ui/UIController.h"
#include "core/util/DateTimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DataAchievement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "map/ButtonMap.h"
#include "map/DragSelectLevel.h"
#include "map/Infokey.h"
#include "map/LevelEffect.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/NewRestaurant.h"
#include "map/ObjectMap.h"
#include "map/ResMapBuilding.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

namespace {

// Runs the map's side features: lessons, the level unlock show, daily tasks, the video button and
// achievement notices. Lessons and effects are routines that wait for each other through flags
// such as is_showing_tutorial and is_delay_effect_unlock, and DelayEffectUnlock hands back to
// RefreshShowPopup when its show is over. Daily tasks, the video allowance and announced
// achievements are kept as saved keys, so they survive a restart and are judged against the clock
// or the score at each check. Buttons of the video offer are reached through dispatched events,
// while the routines read the shared fields afresh after each wait.
bool Done(std::string_view key) { return GameSetting::HasTutorial(key); }

void ScrollMapTo(int level) {
    EventDispatcher::Instance().Dispatch<EventName::ScrollMap>(MapScrollRequest{level, 0.f});
}

// The event is named and the payload type is deduced from the argument, so callers write
// std::string() for an empty text; a bare literal would be passed on as a character array.
template <EventName E, class... A>
void Send(A&&... payload) {
    EventDispatcher::Instance().Dispatch<E>(std::forward<A>(payload)...);
}

// A popup the player opened in the moments before a lesson would sit under the lesson's block
// panel, out of reach (a pack's reveal among them). The small top bar stays up between popups.
bool PopupOverMap() {
    // Popups that exist but are hidden do not count, since the test looks at the whole parent
    // chain.
    for (PopupBase* popup : engine::FindObjectsOfType<PopupBase>())
        if (popup->gameObject()->activeInHierarchy() && !dynamic_cast<MiniTopbar*>(popup)) return true;
    return false;
}

// Two is the least width, not a limit: 7 gives "07" and 120 gives "120". Negative values are
// raised to 0.
std::string TwoDigits(int v) {
    char text[12];  // room for any int
    std::snprintf(text, sizeof text, "%02d", std::max(0, v));
    return text;
}

}  // namespace

// ---- feature tutorials ----

bool UIMapHandle::RequestTutorial(TypeMoreTutorial type, int scrollLevel) {
    if (scrollLevel > 0) ScrollMapTo(scrollLevel);
    StartRoutine(ShowTut(type, true));
    return true;
}

// True means that a lesson is running or has just been requested. The first match wins, so the
// order of the checks decides between lessons that are due together. Finished lessons are
// recognised by their saved flags.
bool UIMapHandle::CheckShowTut() {
    if (is_showing_tutorial) return true;
    if (isStoptus) return false;
    const int world = GameSetting::IDWorldMap;
    const int level = GameData::OnGetLevel(0);
    const int key = GameSetting::GetKeyUnlock();
    if (world == 1 && level == 3 && key == 3 && !Done("UNLOCKGIFT")) return RequestTutorial(TypeMoreTutorial::UnlockGift, 2);
    if (world == 1 && level == 2 && !Done("TUTORIAL_NEXT_LEVEL")) return RequestTutorial(TypeMoreTutorial::TutorialLevel2, 0);
    // In world 1 the mini-game lesson waits for its level; in other worlds it is due at once. With
    // levelShow 10, level 9 of world 1 passes it over and level 10 requests it.
    if (!Done("TUTORIAL_MINIGAME") && !(world == 1 && level < ConnectDB::dicTableMiniGame.levelShow))
        return RequestTutorial(TypeMoreTutorial::TutorialMiniGame, 0);
    if (world == 2) {
        DataManager* data = DataManager::GetInstance();
        if (data && GameData::OnGetLevel(2) == 1 && !data->GetDataRes(5).UnlockRes().empty() && !Done("TUTORIAL_NEW_COIN"))
            return RequestTutorial(TypeMoreTutorial::TutorialNewCoin, 0);
        return false;
    }
    if (world != 1) return false;
    const int lv = GameData::OnGetLevel(1);
    struct Row {
        int unlock;
        bool needsGate;
        const char* flag;
        TypeMoreTutorial type;
    };
    // A boost lesson is due only while the level equals its unlock level. Rows that need the gate
    // also want the key gate beyond that level: for unlock level 7, a gate of 7 holds the lesson
    // back and 8 lets it through.
    const Row rows[] = {
        {GameSetting::lvUnlockBoost_1, true, "TUTORIAL_BOOST_1", TypeMoreTutorial::TutorialBoot1},
        {GameSetting::lvUnlockBoost_11, true, "TUTORIAL_BOOST_11", TypeMoreTutorial::TutorialBoot11},
        {GameSetting::lvUnlockBoost_3, false, "TUTORIAL_BOOST_3", TypeMoreTutorial::TutorialBoot3},
        {GameSetting::lvUnlockBoost_5, false, "TUTORIAL_BOOST_5", TypeMoreTutorial::TutorialBootPatience},
        {GameSetting::lvUnlockBoost_10, true, "TUTORIAL_BOOST_10", TypeMoreTutorial::TutorialCupcake},
        {GameSetting::lvUnlockBoost_6, false, "TUTORIAL_BOOST_6", TypeMoreTutorial::TutorialFastCooking},
        {GameSetting::lvUnlockBoost_26, false, "TUTORIAL_BOOST_26", TypeMoreTutorial::TutorialBoot26},
    };
    for (const Row& row : rows)
        if (lv == row.unlock && (!row.needsGate || key > row.unlock) && !Done(row.flag))
            return RequestTutorial(row.type, row.unlock);
    if (lv == GameSetting::LEVEL_UNLOCK_SOCIAL && !Done("TUTORIAL_SOCIAL"))
        return RequestTutorial(TypeMoreTutorial::TutorialSocial, 0);
    // Either flag is enough to drop the lesson.
    if (lv == GameSetting::LEVEL_UNLOCK_DECORATE && !Done("TUTORIAL_DECORATE_MAP") && !Done("TUTORIAL_DECORATE"))
        return RequestTutorial(TypeMoreTutorial::TutorialDecorate, 0);
    return false;
}

// Holds the lesson until the key card and star effects have ended, then hands it to the tutorial
// gate.
engine::Routine UIMapHandle::ShowTut(TypeMoreTutorial type, bool overMap) {
    // Raised before the first wait so that CheckShowTut does not request a second lesson while
    // this one is still waiting.
    is_showing_tutorial = true;
    co_await engine::NextFrame();
    co_await engine::Wait(0.5f);
    co_await engine::WaitUntil([] { return !GameSetting::isEffectKeyCard; });
    co_await engine::WaitUntil([] { return !GameSetting::isEffect3star; });
    // The last wait before the start, so a popup that opened during the earlier ones is noticed as
    // well.
    if (overMap) co_await engine::WaitUntil([] { return !PopupOverMap(); });
    engine::GameObject* host = ObjectTut ? ObjectTut.get() : gameObject();
    Required<TutorialGate>::Get().Start(type, host);
    // The flag covers the start and one second after it, not the whole lesson; a false value does
    // not mean that the player has finished.
    co_await engine::Wait(1.f);
    is_showing_tutorial = false;
}

void UIMapHandle::EffectNewLanding(int idLevel, int CountLevelOpen) { StartRoutine(DelayEffectUnlock(idLevel, CountLevelOpen)); }

// Plays the unlock of a group of levels, then either starts the new-coin lesson of world 2 or
// tells the gifts and the popup list to refresh.
engine::Routine UIMapHandle::DelayEffectUnlock(int idLevel, int CountLevelOpen) {
    is_delay_effect_unlock = true;
    // Input is blocked before the effects begin, so a tap cannot get in ahead of the first boost
    // lesson.
    if (GameData::OnGetLevel(1) == 7 && !Done("TUTORIAL_BOOST_1"))
        Required<TutorialGate>::Get().BlockInput();
    effectUnlock = true;
    // Not awaited: the level numbers fall while the bubble moves and the 1.8 seconds below run.
    StartRoutine(DelayAnimEffect(idLevel, CountLevelOpen));
    if (Infokey* bubble = Infokey::Instance()) {
        // One less than the gate, which is the index the last falling number gets in
        // DelayAnimEffect: gate 10 gives 9.
        const int gate = GameSetting::GetKeyUnlock() - 1;
        bubble->OnUpdateKey(gate, 0);
        bubble->MoveInfoKey(gate);
    }
    co_await engine::Wait(1.8f);
    is_delay_effect_unlock = false;
    if (ObjectMap* objects = ObjectMap::Instance()) objects->CheckShowObjectCloneTut();

    if (GameSetting::IDWorldMap == 2) {
        DataManager* data = DataManager::GetInstance();
        // Kept as a lambda because it is asked twice, before and after a wait during which the
        // answer can change.
        auto newCoinDue = [data] {
            return data && !data->GetDataRes(5).UnlockRes().empty() && GameData::OnGetLevel(2) == 1 &&
                   !Done("TUTORIAL_NEW_COIN");
        };
        if (!data || data->GetDataRes(5).UnlockRes().empty()) co_return;
        if (newCoinDue()) {
            // The new-restaurant screen has to be gone before input is blocked, or the player
            // could be kept from closing it.
            co_await engine::WaitUntil([] { return NewRestaurant::Instance() == nullptr; });
            if (!newCoinDue()) co_return;
            Required<TutorialGate>::Get().BlockInput();
            StartRoutine(ShowTut(TypeMoreTutorial::TutorialNewCoin));
            // Ends here on purpose for the flow: the gift event and the popup refresh below are
            // skipped while the lesson takes the map.
            co_return;
        }
    }
    ManageLevel::isBreakLevelDifferentGroup = true;
    Send<EventName::InitGift>();
    // Both gift flags are cleared before the refresh so that RefreshShowPopup does not see a gift
    // still in progress.
    isThreadNewResGift = isThreadNormalGift = false;
    RefreshShowPopup();
}

// An inactive effect counts as free; ShowLevelEffect switches it off when its fall ends. With a
// new number every 0.1 seconds and a fall of 0.3, a few effects serve a group of any size. Handles
// of destroyed effects test false and are passed over.
LevelEffect* UIMapHandle::TakeLevelEffect() {
    for (const engine::Handle<LevelEffect>& pooled : levelEffectPool_)
        if (pooled && !pooled->gameObject()->activeSelf()) {
            pooled->gameObject()->SetActive(true);
            return pooled.get();
        }
    engine::Transform* parent = canvas ? canvas.get() : transform();
    engine::GameObject* go = engine::Prefabs::Instantiate(objButtonLevel, parent);
    LevelEffect* effect = go ? go->GetComponent<LevelEffect>() : nullptr;
    if (!effect) {
        engine::Log::Warning("UIMapHandle: the level-number effect \"" + objButtonLevel + "\" has no LevelEffect");
        // An object without the component is destroyed, or each further call would leave another
        // one under the canvas.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    levelEffectPool_.emplace_back(effect);
    return effect;
}

engine::Routine UIMapHandle::DelayAnimEffect(int idLevel, int CountLevelOpen) {
    ManageLevel* levels = ManageLevel::Instance();
    if (levels) levels->SetActiveOverlay(true);
    const int key = GameSetting::GetKeyUnlock();
    // The show belongs to the gate just opened. For any other level the overlay is taken off again
    // and nothing falls.
    if (key != idLevel) {
        if (levels) levels->SetActiveOverlay(false);
        co_return;
    }
    // The group covers the last CountLevelOpen levels up to the gate. With gate 10 and 3 levels, i
    // runs over 7, 8 and 9, and the numbers shown are 8, 9 and 10.
    const int first = key - CountLevelOpen;
    GameSetting::LevelFindKey = first;
    if (levels)
        if (DragSelectLevel* button = levels->Button(first + 1)) button->UpdateLevelStatus();
    // The second condition ends the loop at the end of the world: with a maximum of 40, index 40
    // would stand for a level 41.
    for (int i = first; i <= key - 1 && i != GameSetting::maxLevelWorld; ++i) {
        ShowLevelEffect(i);
        co_await engine::Wait(0.1f);
    }
    // Looked up again because the level manager may have been destroyed during the waits.
    if (ManageLevel* still = ManageLevel::Instance()) still->SetActiveOverlay(false);
}

void UIMapHandle::ShowLevelEffect(int index) {
    ManageLevel* levels = ManageLevel::Instance();
    DragSelectLevel* button = levels ? levels->Button(index + 1) : nullptr;
    // The button is checked first, so no effect is taken from the pool and left active without a
    // place to fall.
    LevelEffect* effect = button ? TakeLevelEffect() : nullptr;
    if (!effect) return;
    effect->SetText(std::to_string(index + 1));
    engine::Transform* t = effect->transform();
    if (engine::RectTransform* rect = t->AsRect()) rect->SetPivot({0.5f, 0.f});
    const engine::Vec3 at = button->transform()->position();
    // Starts 100 above the button and ends 35 below its position: for a button at y 200 the effect
    // falls from 300 to 165.
    t->SetPosition({at.x, at.y + 100.f, at.z});
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // The callback runs 0.3 seconds later, when the button or the effect may be gone. The handles
    // are tested there, where raw pointers would dangle.
    engine::Handle<DragSelectLevel> target(button);
    engine::Handle<LevelEffect> shown(effect);
    engine::Tweens::MoveY(t, at.y - 35.f, 0.3f).SetTarget(effect->gameObject()).OnComplete([target, shown] {
        if (target) target->UILevelWhenUnlockDone();
        if (shown) shown->gameObject()->SetActive(false);
    });
}

void UIMapHandle::ShowNewResUnlockGift(int res_id) {
    for (ResMapBuilding* building : engine::FindObjectsOfType<ResMapBuilding>()) {
        if (building->id != res_id) continue;
        // The id is captured by value, since the callback can run after this method has returned.
        // Only the first building with the id is opened.
        building->OpenNewResGiftFromBox(res_id, building->lvstart, [res_id] {
            EventDispatcher::Instance().Dispatch<EventName::AnimUnlockRes>(res_id);
        });
        return;
    }
    engine::Log::Warning("UIMapHandle: the map has no building of restaurant " + std::to_string(res_id) + " to open");
}

// ---- daily resets ----

void UIMapHandle::CheckTimeDailyTask() {
    engine::DateTime end;
    if (GameSetting::TryParseExactFormat(DataUtils::GetString("COUNT_TIME_DAILYTASK_1", ""), end)) {
        timeCoun = end;
        timeSpanDaily = end - engine::Clock::Now();
        if (timeSpanDaily <= engine::TimeSpan::Zero) ResetDataDaily();
    }
    CheckRandomDaily();
}

// Only removes keys: the draw mark, the shown task of each group, scores, done marks and the gift
// claims 0 to 2. CheckRandomDaily fills in the new day.
void UIMapHandle::ResetDataDaily() {
    DataUtils::DeleteKey("RANDOM_DAILY_1");
    DataUtils::DeleteKey("DAILYTASK_NUM_WATCHED_F5");
    for (const auto& [group, tasks] : ConnectDB::_tableDailyTask) {
        DataUtils::DeleteKey("SHOW_DAILY_TASK" + std::to_string(group));
        for (const auto& task : tasks) {
            DataUtils::DeleteKey("ScoreTask" + std::to_string(task.IdTask));
            DataUtils::DeleteKey("DONE_DAILY_TASK" + std::to_string(task.IdTask));
        }
    }
    DataUtils::DeleteKey("DAILY_TASK_GIFT");
    for (int n = 0; n < 3; ++n) DataUtils::DeleteKey("CLAIM_GIFT_DAILYTASK" + std::to_string(n));
}

// Draws the day's tasks and gift once, stores the next deadline and sets the mark. Without the
// mark, every check would replace the player's tasks.
void UIMapHandle::CheckRandomDaily() {
    if (!DataUtils::HasKey("RANDOM_DAILY_1")) {
        const int gifts = static_cast<int>(ConnectDB::_tableGiftDailyTask.size());
        for (const auto& [group, tasks] : ConnectDB::_tableDailyTask) {
            if (gifts > 0) DataUtils::SetInt("DAILY_TASK_GIFT", engine::Random::Range(1, gifts + 1));
            // Task numbers start at 1: a group of 4 tasks draws 1 to 4, as the upper bound is
            // exclusive. A group that still has a number keeps it, and an empty group gets none.
            const std::string key = "SHOW_DAILY_TASK" + std::to_string(group);
            if (!DataUtils::HasKey(key) && !tasks.empty())
                DataUtils::SetInt(key, engine::Random::Range(1, static_cast<int>(tasks.size()) + 1));
        }
        DataUtils::SetString("COUNT_TIME_DAILYTASK_1", GameSetting::ConvertTimeToString(DateTimeUtils::GetTomorrowTimeStamp()));
        DataUtils::SetString("RANDOM_DAILY_1", "Ok");
    }
    // Runs on each check, also when nothing was drawn, so the settings follow the saved choice
    // after a restart.
    GameSetting::OnSetdataDailyTask();
}

// Adds a point to achievement 1 on the first call and then whenever at least 24 hours have passed
// since the last point. The span restarts from now, so three days away give one point and not
// three.
void UIMapHandle::OnCheckTimePlay() {
    const engine::DateTime now = engine::Clock::Now();
    DataManager* data = DataManager::GetInstance();
    if (!DataUtils::HasKey("TIME_PLAY_1")) {
        DataUtils::SetString("TIME_PLAY_1", GameSetting::ConvertTimeToString(now));
        if (data) data->GetDataAchievement().AddScoreAchiment(1, 1);
        return;
    }
    engine::DateTime last;
    if (GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_PLAY_1", ""), last) &&
        now - last >= engine::TimeSpan::FromDays(1)) {
        if (data) data->GetDataAchievement().AddScoreAchiment(1, 1);
        DataUtils::SetString("TIME_PLAY_1", GameSetting::ConvertTimeToString(now));
    }
}

// ---- video button and interstitials ----

void UIMapHandle::CheckTimeWatchAds() {
    if (GameSetting::IDWorldMap == 0) return;
    GameSetting::isCheckTimeAdsPause = false;
    const std::string watched = DataUtils::GetString("WatchAds1", "");
    if (watched.empty()) {
        Send<EventName::ChangeActiveBtnVideo>(true);
        Send<EventName::ChangeTextTimeVideo>(std::string());
        ShowNumAds();
        return;
    }
    Send<EventName::ChangeActiveBtnVideo>(false);
    if (!GameSetting::TryParseExactFormat(watched, oldDate)) {
        ShowNumAds();
        return;
    }
    const engine::DateTime now = engine::Clock::Now();
    bool running;
    if (GameSetting::ADS_COUNTRY == 1) {
        // Half an hour from the stamp: an allowance used up at 10:00 returns at 10:30.
        newDate = oldDate.AddSeconds(1800);
        running = now < newDate;
    } else {
        // The allowance lasts to the end of the calendar day it ran out on.
        running = oldDate.Date() >= now.Date();
        // The countdown aims at 23:59:00 of today. In the last minute of the day the difference is
        // negative, and CountDownTimeWatch treats that as zero and finishes.
        newDate = now.Date().Add(engine::TimeSpan(23, 59, 0));
    }
    if (running) {
        // One countdown at a time. A running one needs no restart, because it reads newDate anew
        // at each tick.
        if (!static_cast<bool>(countdown_)) countdown_ = StartRoutine(CountDownTimeWatch());
    } else {
        Send<EventName::ChangeActiveBtnVideo>(true);
        Send<EventName::ChangeTextTimeVideo>(std::string());
        DataUtils::DeleteKey("WatchAds1");
        engine::Prefs::Save();
        DataUtils::SetInt("CountWatchAdsMap", 0);
        if (static_cast<bool>(countdown_)) StopRoutine(countdown_);
        countdown_ = {};
    }
    // Has to follow the reset of the count above, so that it shows the full allowance again.
    ShowNumAds();
}

// Works out the remaining time from the clock at every tick, so late ticks do not add up to an
// error.
engine::Routine UIMapHandle::CountDownTimeWatch() {
    while (true) {
        _timespan = newDate - engine::Clock::Now();
        if (_timespan < engine::TimeSpan::Zero) _timespan = engine::TimeSpan::Zero;
        hour = _timespan.Hours();
        minute = _timespan.Minutes();
        second = _timespan.Seconds();
        // Hours appear only from one hour up: 59 minutes 5 seconds gives "59:05", and 1 hour 2
        // minutes 3 seconds gives "01:02:03".
        const std::string text = hour < 1 ? TwoDigits(minute) + ":" + TwoDigits(second)
                                          : TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
        Send<EventName::ChangeTextTimeVideo>(text);
        // Compares whole parts, so the countdown is over as soon as less than a second is left.
        if (hour == 0 && minute == 0 && second == 0) {
            DataUtils::DeleteKey("WatchAds1");
            engine::Prefs::Save();
            DataUtils::SetInt("CountWatchAdsMap", 0);
            Send<EventName::ChangeTextTimeVideo>(std::string());
            // The routine clears its own handle; otherwise CheckTimeWatchAds would take it for a
            // running countdown and not start the next one.
            countdown_ = {};
            co_return;
        }
        co_await engine::WaitRealtime(1.f);
    }
}

// With a maximum of 5 and 3 watched it shows "2". At 5 watched it turns the button off and leaves
// the number as it was.
void UIMapHandle::ShowNumAds() {
    const int left = GameSetting::MaxWatchAds - DataUtils::GetInt("CountWatchAdsMap", 0);
    if (left < 1) {
        Send<EventName::ChangeActiveBtnVideo>(false);
        return;
    }
    Send<EventName::ChangeTextNumVideo>(std::to_string(left));
    Send<EventName::ChangeActiveobjectvideo>(true);
}

// Switches the button off for 7 seconds. CheckTimeWatchAds then lifts the pause flag and decides
// from the saved stamp whether the button comes back.
void UIMapHandle::deactive_btn_video() {
    Send<EventName::ChangeActiveBtnVideo>(false);
    GameSetting::isCheckTimeAdsPause = true;
    StartRoutine(acive_btn_video(7.f));
}

engine::Routine UIMapHandle::acive_btn_video(float time) {
    co_await engine::Wait(time);
    CheckTimeWatchAds();
}

void UIMapHandle::OnShowAdsCountry() {
    if (!DataUtils::HasKey("BUY_STARTER_PACK")) OnCheckShowAds();
}

void UIMapHandle::OnCheckShowAds() {
    if (DataUtils::HasKey("SHOW_ADS") && GameSetting::ADS_COUNTRY == 1) Invoke("LoadAndShowAds", [this] { LoadAndShowAds(); }, 1.f);
}

void UIMapHandle::LoadAndShowAds() {
    // Counts attempts: it also rises when OnShowAds shows nothing.
    ++coutNumberLoadAds;
    OnShowAds();
}

void UIMapHandle::OnShowAds() {
    DataManager* data = DataManager::GetInstance();
    // Any stored no-ads purchase ends it here, before the advert and before the log event.
    if (!data || !data->m_DataCurrency().NoAds().empty()) return;
    if (MaxController* ads = MaxController::Instance()) ads->ShowInterstitial("AdsInterMap");
    GameSetting::OnLogEvent("Ads Loading", 1);
}

// ---- achievements ----

void UIMapHandle::CheckDataAchie() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataAchievement& store = data->GetDataAchievement();
    if (GameSetting::IDWorldMap == 1) {
        const int level = GameData::OnGetLevel(1);
        // The current level is not finished yet, so level 12 scores 11. At the last level there is
        // no later one to move to, so it counts in full: with a maximum of 40, level 40 scores 40.
        store.SetScoreAchiment(23, level == GameSetting::maxLevelWorld ? level : level - 1);
    }
    ConnectDB::OnSetdataAchie();
    ButtonMap* buttons = ButtonMap::Instance();
    if (buttons) buttons->SetNumAchievement(false);
    bool notice = false;
    for (const auto& [kind, row] : ConnectDB::_tableAchievement) {
        const int done = store.GetLevelDoneAchiment(kind);
        const int score = store.GetScoreAchiment(kind);
        const int thresholds[] = {row.Level1, row.Level2, row.Level3, row.Level4, row.Level5};
        // The number of claimed levels is also the index of the next threshold: 2 claimed looks at
        // Level3. Outside 0 to 4 the value is 0, which keeps the index inside the array and leaves
        // the decision to the NumAchivement test.
        const int next = done >= 0 && done < 5 ? thresholds[done] : 0;
        const std::string shownKey = "ShowAchievementNum" + std::to_string(kind);
        const int shown = DataUtils::GetInt(shownKey, 0);
        if (score >= next && done < row.NumAchivement) {
            if (buttons) buttons->SetNumAchievement(true);
            // With 2 levels claimed and 2 announced, the third is news and raises the notice. Once
            // 3 is stored as announced, the badge still lights but the notice stays quiet.
            if (shown <= done) notice = true;
            continue;
        }
        // Announced levels catch up with claimed ones, one step per check.
        for (int lv = 5; lv >= 1; --lv) {
            const bool reached = score >= thresholds[lv - 1] && (lv == 5 ? done == 5 : done >= lv);
            // Only the step right after the announced one matches. With 3 claimed, 1 announced and
            // the scores reached, level 3 fails, level 2 matches and 2 is stored; the next check
            // stores 3.
            if (reached && shown == lv - 1) {
                DataUtils::SetInt(shownKey, lv);
                break;
            }
        }
    }
    store.ShowAchieNotice = notice;
}

void UIMapHandle::CheckShowAchievement() {
    DataManager* data = DataManager::GetInstance();
    if (data && data->GetDataAchievement().ShowAchieNotice) CheckOpenAchiNotice();
}

// Lessons go before the notice: it is dropped for now if a lesson belonging to the current level
// is still open.
void UIMapHandle::CheckOpenAchiNotice() {
    const int level = GameData::OnGetLevel(0);
    // The position in the list is also the number in the flag, so entry 3 is checked against
    // "TUTORIAL_BOOST_3". Reordering the list would ask for the wrong lessons.
    for (size_t i = 0; i < GameSetting::LevelUnlockBoost.size(); ++i)
        if (GameSetting::LevelUnlockBoost[i] == level && !Done("TUTORIAL_BOOST_" + std::to_string(i))) return;
    if (GameSetting::IDWorldMap == 1) {
        if ((level == 2 && !Done("TUTORIAL_NEXT_LEVEL")) || (level == 11 && !Done("TUTORIAL_COLLECT_KEY")) ||
            (level == 4 && !Done("TUTORIAL_HEART")) || (level == 13 && !Done("FREEBOOST_X2_COINS")))
            return;
    }
    // The flag is static and outlives the map's driver, so a rebuilt map does not repeat the
    // notice while it stays set.
    if (!InitPopupAchie) StartRoutine(WaitCheckShowAchie());
}

engine::Routine UIMapHandle::WaitCheckShowAchie() {
    if (GameSetting::STATUSGAME != STATUSGAME::SceneMap) co_return;
    co_await engine::NextFrame();
    // Both flags are set just before the notice opens: the static one stops further notices, and
    // isShowAchie keeps InitAutoShowPopup from asking again on this map.
    InitPopupAchie = true;
    isShowAchie = true;
    if (UIController* ui = UIController::Instance()) ui->InitNotiAchievement();
}
