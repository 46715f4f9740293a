// The tournament button: its countdown and results label, the push of the pending score to the
// game server, the leaderboard load after a push, and the tap.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/util/Required.h"
#include "engine/l10n/Localization.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "core/util/GameUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "map/ButtonMap.h"
#include "map/ButtonMapSupport.h"
#include "map/MapHooks.h"
#include "online/APIBase.h"
#include "online/APIEventRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

using namespace buttonmap;

namespace {

// The event id is part of the stored name, so tournaments do not mix their scores: event 7 uses
// "Score_Event7" and "HaveScoreEvent7".
std::string Key(const char* entry) { return entry + std::to_string(GameSetting::EventInfo.id); }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Below the opening level the button is left untouched. Event id 0 stands for no event and hides
// it.
void ButtonMap::SetActiveButtonEvent() {
    if (!GateOpenInWorldOne(GameSetting::LevelOpenEvent)) return;
    Show(btnEvent, true);
    if (GameSetting::EventInfo.id == 0 || DecorationScene()) {
        Show(btnEvent, false);
        return;
    }
    // Cancelled first, so that calling this again leaves one countdown running.
    CancelInvoke("CountTimeEvent");
    InvokeRepeating("CountTimeEvent", [this] { CountTimeEvent(); }, 0.f, 1.f);
}

// One tick. While the event runs it shows the time left and offers pending points to the server;
// after the end it shows the results label. A time_to that does not parse changes nothing.
void ButtonMap::CountTimeEvent() {
    engine::DateTime end;
    if (!GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end)) return;
    timeSpanEvent = end - TimeUtils::GetStableServerTime();
    if (timeSpanEvent <= engine::TimeSpan::Zero) {
        Show(btnEvent, true);
        SetLabel(txtTimeEvent, engine::Localization::GetTranslation("FoodTournament/Results"));
        // HaveScoreEvent is stored by an accepted push, so after the end only a player with an
        // accepted score keeps the button.
        if (!DataUtils::HasKey(Key("HaveScoreEvent"))) Show(btnEvent, false);
    } else {
        Show(btnEvent, true);
        // These three strings are refreshed only during the last day and hold their former values
        // before it.
        if (timeSpanEvent.Days() < 1) {
            strHours = TwoDigits(timeSpanEvent.Hours());
            strMinutes = TwoDigits(timeSpanEvent.Minutes());
            strSeconds = TwoDigits(timeSpanEvent.Seconds());
        }
        const long long left = static_cast<long long>(timeSpanEvent.TotalSeconds());
        SetLabel(txtTimeEvent, left < 1 ? "00:00:00" : GameUtils::TimeLeftText(left));
        // Tested on every tick, so points that could not be sent are offered again later, unless
        // the server refused this event's points in this run.
        if (DataUtils::GetInt(Key("Score_Event"), 0) > 0 && refusedEvent != GameSetting::EventInfo.id &&
            GameConstan::HasInternet())
            PushScoreEvent();
    }
    // This test comes last because it overrides whatever the branches above have shown.
    if (!GameSetting::CheckTimeClaimEvent()) Show(btnEvent, false);
}

// Sends the pending points and takes them off the store only after the server accepts them. While
// a push is on its way further calls return at once, until PushTimeout has passed.
void ButtonMap::PushScoreEvent() {
    // A reply that never came must not hold back every later push.
    if (pushing && engine::Time::realtimeSinceStartup - pushStartedAt_ < PushTimeout) return;
    pushing = true;
    pushStartedAt_ = engine::Time::realtimeSinceStartup;
    // Id and score are fixed here and carried into the reply, since the current event and the
    // stored points may both change before it arrives.
    const int eventId = GameSetting::EventInfo.id;
    const int score = DataUtils::GetInt(Key("Score_Event"), 0);
    engine::Handle<ButtonMap> self(this);
    APIServerManager::SendPostAPI(
        APISendScoreEvent(eventId, score),
        [self, eventId, score](const APIResultBase& result) {
            // The flags are set without going through self, so the reply is recorded even if the
            // buttons are gone by then.
            pushing = false;
            if (result.status != "0") {
                // Offering the same points again would only be refused again, every second.
                refusedEvent = eventId;
                engine::Log::Warning("ButtonMap: event_ft_add_multi answered status '" + result.status + "' (" +
                                     result.msg + "); the points stay stored and are not offered again in this run");
                return;
            }
            const std::string id = std::to_string(eventId);
            // Score earned while the push was on its way stays pending.
            const int pending = DataUtils::GetInt("Score_Event" + id, 0);
            // With 50 points sent and 70 stored when the reply comes, 20 stay for the next push.
            // The max keeps the store from going below zero.
            DataUtils::SetInt("Score_Event" + id, std::max(0, pending - score));
            DataUtils::SetString("HaveScoreEvent" + id, "ok");
            if (ButtonMap* buttons = self.get()) buttons->LoadRankingEvent();
        },
        [](long, const std::string&) {
            // Neither the points nor refusedEvent change here, so the next tick may push again.
            pushing = false;
            engine::Log::Info("fail");
        });
}

void ButtonMap::LoadRankingEvent() { Required<MapEventHooks>::Get().LoadTournamentRanking(false); }

// Chooses one popup by order of the tests: no internet, results not ready yet, results, and
// otherwise the tournament itself. isClick is held meanwhile and released on every path that took
// it.
void ButtonMap::ClickButtonEvent() {
    if (isClick) return;
    isClick = true;
    NormalClick();
    UIController* ui = UIController::Instance();
    if (ui) {
        const engine::DateTime now = TimeUtils::GetStableServerTime();
        engine::DateTime end;
        // For less than five minutes after the end the final board counts as not ready: three
        // minutes after, the wait popup opens; at exactly five, it no longer does.
        const bool justEnded = GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end) && end < now &&
                               now - end < engine::TimeSpan::FromMinutes(5);
        if (!GameConstan::HasInternet()) ui->InitPopupNoInternetEvents();
        else if (justEnded) ui->InitPopupWaitUpDateLeaderBroad();
        else if (DataUtils::HasKey(Key("HaveScoreEvent"))) {
            // An accepted score with no leaderboard rows loaded also gets the wait popup rather
            // than an empty board.
            if (GameSetting::ItemsLeaderB.empty()) ui->InitPopupWaitUpDateLeaderBroad();
            else ui->InitPopupLeaderBroad();
        } else {
            ui->InitPopupTournament();
        }
    }
    isClick = false;
}
