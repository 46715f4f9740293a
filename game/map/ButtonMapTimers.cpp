// The countdown texts and the buttons of the features that run for a limited time: food festival,
// season pass, delivery race, the coin exchange of a new world, the pull-pin click and the video
// gifts' cool-downs.
#include <cstdio>
#include <string>

#include "engine/l10n/Localization.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "core/util/GameUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "map/ButtonMap.h"

#include "engine/anim/Skeleton.h"
#include "map/ButtonMapSupport.h"
#include "map/MapHooks.h"

using namespace buttonmap;

namespace {

// Changes only the first match, in place, and reports whether the marker was there. The countdown
// format uses that answer to decide whether the next smaller unit should shrink to its remainder.
bool ReplaceFirst(std::string& text, std::string_view what, const std::string& with) {
    const size_t at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    return true;
}

// The caller decides from the value whether a zero goes in front: 7 with pad gives "07", 12 is
// passed without it.
std::string Padded(long value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

// Null when there is no data model yet, so each caller tests the result before reading it.
DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

}  // namespace

// ---- the countdown formats ----

std::string ButtonMap::GetTimeStringUIMap(int seconds) { return GameUtils::TimeLeftText(seconds); }

// Each unit starts as the whole span and shrinks to a remainder only when the next larger unit's
// marker was found. 3725 seconds in "%hh:%mm:%ss" gives 1 hour, then 62 % 60 = 2 minutes, then
// 3725 % 60 = 5 seconds: "01:02:05". Without an hour marker the minutes would stay 62.
std::string ButtonMap::GetTimeStringUIMap(std::string format, int seconds) {
    const long days = seconds / 86400;
    long hours = seconds / 3600, minutes = seconds / 60, secs = seconds, millis = static_cast<long>(seconds) * 1000;
    // The two-letter marker is tried first, since "%d" would also match the start of "%dd" and
    // leave a stray letter behind.
    if (ReplaceFirst(format, "%dd", std::to_string(days)) || ReplaceFirst(format, "%d", std::to_string(days))) hours %= 24;
    // Hours lose their leading zero once a full day is left, while minutes and seconds below 10
    // keep theirs.
    if (ReplaceFirst(format, "%hh", Padded(hours, hours <= 9 && days < 1)) || ReplaceFirst(format, "%h", std::to_string(hours)))
        minutes %= 60;
    if (ReplaceFirst(format, "%mm", Padded(minutes, minutes <= 9)) || ReplaceFirst(format, "%m", std::to_string(minutes)))
        secs %= 60;
    if (ReplaceFirst(format, "%ss", Padded(secs, secs <= 9)) || ReplaceFirst(format, "%s", std::to_string(secs)))
        millis %= 1000;
    if (format.find("ms") != std::string::npos) ReplaceFirst(format, "%ms", std::to_string(millis));
    return format;
}

// A span already past reads 00:00:00 instead of showing negative parts. The text has no place for
// days.
std::string ButtonMap::ClockText(engine::TimeSpan left) {
    if (left < engine::TimeSpan::Zero) left = engine::TimeSpan::Zero;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

std::string ButtonMap::DaysOrClockText(engine::TimeSpan left) {
    // Every countdown reads alike; only an ended one keeps its zeros.
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    // The cast drops the fraction, so with 0.9 seconds left the text is already the zeros.
    return seconds < 1 ? ClockText(engine::TimeSpan::Zero) : GameUtils::TimeLeftText(seconds);
}

// ---- food festival ----

void ButtonMap::SetActivebtnFoodFest() {
    // The festival opens from level 25 of world 1, whichever world is on screen.
    if (WorldOneLevel() > 24 && !DecorationScene()) {
        Show(iconFoodFest, true);
        // The old repeat is cancelled first, so calling this again restarts the countdown instead
        // of adding a second one. The first tick has no delay and may hide the icon again.
        CancelInvoke("CountTime");
        InvokeRepeating("CountTime", [this] { CountTime(); }, 0.f, 1.f);
    } else {
        Show(iconFoodFest, false);
    }
}

// One tick of the festival countdown. It ends itself when there is no player data, all three
// rewards are claimed, the stored end does not parse or the end has passed; the icon then stays
// hidden until SetActivebtnFoodFest starts the repeat again.
void ButtonMap::CountTime() {
    DataCommon* common = Common();
    engine::DateTime end;
    // No player data counts as all claimed, which also keeps the three reads away from a null
    // pointer.
    const bool allClaimed =
        !common || (common->KeyClaimFoodFest1() == 1 && common->KeyClaimFoodFest2() == 1 && common->KeyClaimFoodFest3() == 1);
    if (!allClaimed && GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_END_FOODFEST", ""), end)) {
        timeSpan = end - engine::Clock::UtcNow();
        // Exactly zero left still counts as running, so the icon goes on a later tick.
        if (timeSpan >= engine::TimeSpan::Zero) {
            SetLabel(txtTimeFoodfest, DaysOrClockText(timeSpan));
            Show(iconFoodFest, true);
            OpenNoticFoodFest();
            return;
        }
        SetLabel(txtTimeFoodfest, "00:00:00");
    }
    // Reached by an ended festival, whose label now shows zeros, and by the cases above that never
    // touched the label.
    Show(iconFoodFest, false);
    CancelInvoke("CountTime");
    OpenNoticFoodFest();
}

// The notice is lit while some reward is reached but not yet claimed. With points at 10 and 20, a
// score of 15 lights it until the first reward is claimed; a score of 20 lights it again.
void ButtonMap::OpenNoticFoodFest() {
    DataCommon* common = Common();
    bool show = false;
    if (common) {
        const int score = common->ScoreFoodFest();
        const auto& fest = ConnectDB::FoodFestData;
        show = (common->KeyClaimFoodFest1() == 0 && score >= fest.Point1) ||
               (common->KeyClaimFoodFest2() == 0 && score >= fest.Point2) ||
               (common->KeyClaimFoodFest3() == 0 && score >= fest.Point3);
    }
    Show(NoticeFF, show);
}

void ButtonMap::OnClickFoodFest() {
    // NormalClick runs before the isClick test, so a tap that opens nothing still gets it.
    NormalClick();
    if (isClick) return;
    if (UIController* ui = UIController::Instance()) ui->InitFoodFest();
}

// ---- season pass ----

void ButtonMap::SetActivebtnSSP() {
    MapEventHooks& events = Required<MapEventHooks>::Get();
    if (!events.SeasonPassButtonShown()) {
        Show(btnSSP, false);
        Show(GroupSSP, false);
        return;
    }
    Show(GroupSSP, true);
    Show(btnSSP, true);
    Show(imgIconNoticeSSP, events.SeasonPassNotice());
    // The first tick comes without delay and hides both objects again if the countdown has already
    // run out.
    InvokeRepeating("CountTimeSSP", [this] { CountTimeSSP(); }, 0.f, 1.f);
    SkinSeasonPassButton();
}

// A downloaded season brings the button's own animation; pass 1 keeps the built-in one.
void ButtonMap::SkinSeasonPassButton() {
    engine::SkeletonGraphic* anim = animButtonSeasonpass.get();
    std::string skeleton;
    MapEventHooks& events = Required<MapEventHooks>::Get();
    // The tests run left to right, so the load, which fills skeleton, is tried only for a
    // downloaded season other than 1 and with an animation to put it on.
    if (!anim || events.SeasonPassId() == 1 || !events.SeasonPassDownloaded() ||
        !events.SeasonPassLoadObject("Buttonmap_SkeletonData", TypeFileAsset::SkeletalAnimation, skeleton))
        return;
    // Data and starting animation are set before Initialize, so that it builds the button from
    // both.
    anim->SetSkeletonData(skeleton);
    anim->startingAnimation = "Seasonpass";
    anim->Initialize(true);
}

// At zero or below this hides the button with its group and cancels its own repeat; only another
// SetActivebtnSSP brings them back.
void ButtonMap::CountTimeSSP() {
    const int seconds = Required<MapEventHooks>::Get().SeasonPassCountdown();
    if (seconds > 0) {
        SetLabel(txtTimeSSP, GetTimeStringUIMap(seconds));
        return;
    }
    Show(btnSSP, false);
    Show(GroupSSP, false);
    CancelInvoke("CountTimeSSP");
}

// Only season id 1 is checked against the remote times, and it is set to 0 outside them. The start
// moment itself is inside and the end moment is outside. A time that does not parse sets no limit
// on its side.
void ButtonMap::checkRemoteSSP() {
    if (GameSetting::idSSP != 1) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::DateTime on, off;
    if (GameSetting::TryParseExactFormat(GameSetting::TimeOnSSP, on) && on > now) GameSetting::idSSP = 0;
    if (GameSetting::TryParseExactFormat(GameSetting::TimeOffSSP, off)) {
        if (!(off > now)) GameSetting::idSSP = 0;
    }
}

void ButtonMap::clickbtnSSP() {
    // Unlike the food festival's tap, an ignored tap here leaves before NormalClick.
    if (isClick || GameSetting::isTapingLandmark) return;
    NormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitSSP();
}

// ---- delivery race ----

void ButtonMap::SetActivebtnRacing() {
    DataManager* data = DataManager::GetInstance();
    // A rank of 4 or more keeps the button hidden even while the hooks would show it.
    if (Required<MapEventHooks>::Get().RacingButtonShown() && data && data->m_DataEventRacing().rank() < 4) {
        Show(btnEventRacing, true);
        InvokeRepeating("CountTimeRacing", [this] { CountTimeRacing(); }, 0.f, 1.f);
    } else {
        Show(btnEventRacing, false);
    }
}

// The countdown covers two stretches. When it first runs out with start at 1, start becomes 0 and
// the repeat goes on, so the next tick asks for a new countdown. When it runs out with start at 0,
// the button goes and the repeat ends.
void ButtonMap::CountTimeRacing() {
    const int seconds = Required<MapEventHooks>::Get().RacingCountdown();
    if (seconds > 0) {
        SetLabel(txtTimeRacing, GetTimeStringUIMap(seconds));
        return;
    }
    DataManager* data = DataManager::GetInstance();
    if (data && data->m_DataEventRacing().start() == 1) {
        // The race has ended; the next second counts to the event's end.
        data->m_DataEventRacing().SetStart(0);
        return;
    }
    Show(btnEventRacing, false);
    CancelInvoke("CountTimeRacing");
}

void ButtonMap::OnCLickEventRacing() {
    NormalClick();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    DataManager* data = DataManager::GetInstance();
    // Without player data the tap opens the info popup, the same as for a race that is not
    // started.
    if (data && data->m_DataEventRacing().start() == 1) ui->InitPLayEventRacing();
    else ui->InitPopupEventRacingInfo();
}

// ---- coin exchange of a new world ----

bool ButtonMap::ExchangeStart(engine::DateTime& start) const {
    // Gives the moment the shown world was first played, which opens its exchange. `start` can be
    // relied on only when this returns true; no data or a text that does not parse gives false.
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    const int world = GameSetting::IDWorldMap;
    // World 2 keeps its first-play time under a field of its own; the other worlds use the common
    // one.
    const std::string first = world == 2 ? data->GetDataWorld(2).FIRSTPLAYMAP2() : data->GetDataWorld(world).FIRSTPLAYMAP();
    return GameSetting::TryParseExactFormat(first, start);
}

void ButtonMap::SetActiveBtnExchange() {
    if (GameSetting::IDWorldMap >= 2) {
        engine::DateTime start;
        // With no readable start, the buttons and a running countdown are left as they are.
        if (!ExchangeStart(start)) return;
        // The exchange lasts one hour from the first play: started at 10:00, it is open at
        // 10:59:59 and closed at 11:00:00.
        if (start.AddHours(1) > engine::Clock::UtcNow() && !DecorationScene()) {
            Show(btnExChange, true);
            Show(GroupEX, true);
            // CountTimeExChange calls this method on every tick, so without the test each second
            // would start the repeat anew.
            if (!IsInvoking("CountTimeExChange"))
                InvokeRepeating("CountTimeExChange", [this] { CountTimeExChange(); }, 0.f, 1.f);
            return;
        }
    }
    Show(btnExChange, false);
    Show(GroupEX, false);
    CancelInvoke("CountTimeExChange");
    CheckActiveAdsButton();
}

void ButtonMap::CountTimeExChange() {
    if (GameSetting::IDWorldMap == 1) return;
    engine::DateTime start;
    if (!ExchangeStart(start)) return;
    // The label is written first, clamped at zero by ClockText, and SetActiveBtnExchange then
    // hides the button and ends the repeat once the hour is over.
    timeSpanEX = start.AddHours(1) - engine::Clock::UtcNow();
    SetLabel(txtTimeExChange, ClockText(timeSpanEX));
    SetActiveBtnExchange();
}

// ---- pull-pin mini-game ----

void ButtonMap::OnClickPullPin() {
    NormalClick();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The level in the table is itself enough to open the game; only levels below it get the
    // unlock info.
    if (WorldOneLevel() < ConnectDB::dicTableMiniGame.levelShow) ui->InitUIInfoUnlockPullPin();
    else ui->InitUIInfoPullPin();
}

// ---- the video gifts' cool-downs ----

namespace {

// Works with row 1 of the table only. The stored time is deleted once the row's Time in minutes
// has passed: taken at 12:00 with Time 30, the key goes on the first call from 12:30 on. A missing
// row or a time that does not parse leaves the key alone.
template <class Table>
void ExpireGift(const char* key, const Table& table) {
    const auto row = table.find(1);
    if (row == table.end()) return;
    engine::DateTime taken;
    if (GameSetting::TryParseExactFormat(DataUtils::GetString(key, ""), taken) &&
        !(taken.AddMinutes(row->second.Time) > engine::Clock::UtcNow()))
        DataUtils::DeleteKey(key);
}

}  // namespace

void ButtonMap::CountTimeWeekly() { ExpireGift("WATCH_WEEKLY_GIFT", ConnectDB::tableWeeklyGift); }

void ButtonMap::CountTimeDaily() { ExpireGift("WATCH_DAILY_GIFT", ConnectDB::tableDailyGift); }
