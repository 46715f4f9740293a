/*
 * Brings in the state of two live events: the food festival and the tournament. Apply stores a new
 * festival's id and end time when the server reports one. GetdataEventTournament waits for the
 * clock, asks for the tournament list, loads ranking and rewards, and looks for a tournament whose
 * prize is still unclaimed. Claim then asks the server for that prize, pays it and shows the
 * reward box. GameSetting::checkClaimLastEvent is raised before the list is requested, and the
 * paths that follow lower it through Done.
 */
#include "events/EventSchedule.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/Component.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "events/EventRewards.h"
#include "map/ButtonMap.h"
#include "map/UIMapHandle.h"
#include "online/APIEventRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"

namespace FoodFestSchedule {

void Request() {
    APIServerManager::SendPostAPI(APIEventFoodFestInfo(), [](const APIResultBase& reply) { Apply(reply); });
}

// True only when a new festival was stored. The same id as the stored one, or a stored end time
// that still lies ahead, leaves everything as it is; a stored time that does not parse blocks
// nothing.
bool Apply(const APIResultBase& reply) {
    // A refusal carries no festival, whatever its data holds.
    if (!reply.IsSucessRequest()) return false;
    const auto* week = dynamic_cast<const APIGetEventInfoResult*>(&reply);
    if (!week || !week->eventTournamentInfos) return false;
    const EventFoodFest& fest = *week->eventTournamentInfos;
    if (fest.status == 0 || fest.id == 0) return false;
    if (DataUtils::HasKey("OPEN_EVENT") && DataUtils::GetInt("OPEN_EVENT") == fest.id) return false;
    engine::DateTime end;
    if (GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_END_FOODFEST"), end) && end > engine::Clock::UtcNow())
        return false;
    SetKeyFoodFest(fest.id, fest.time_to);
    return true;
}

void SetKeyFoodFest(int id, const std::string& endTime) {
    DataModel* model = DataManager::GetDataModel();
    // Progress is wiped only once the third box was claimed, by the stored key or by the data
    // model; otherwise this function leaves boxes and score as they are under the new id.
    if (model && (DataUtils::HasKey("CLAIM_BOX_FOODFEST3") || model->common.KeyClaimFoodFest3() == 1)) {
        DataUtils::DeleteKey("TIME_END_FOODFEST");
        model->common.SetKeyClaimFoodFest1(0);
        model->common.SetKeyClaimFoodFest2(0);
        model->common.SetKeyClaimFoodFest3(0);
        model->common.SetScoreFoodFest(0);
        DataUtils::DeleteKey("SHOW_FOODFEST");
    }
    GameSetting::OpenFoodFest = id;
    // Apply compares the next reply with this id and the end time below, so both must be written
    // for a festival to be taken just once.
    DataUtils::SetInt("OPEN_EVENT", id);
    DataUtils::SetString("TIME_END_FOODFEST", endTime);
}

}  // namespace FoodFestSchedule

namespace TournamentStartup {

namespace {

std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

// True once more than five minutes have passed since the end: an end at 12:00 counts from just
// after 12:05. An unreadable end gives false.
bool PlayOverLongAgo() {
    engine::DateTime end;
    return GameSetting::TryParseExactFormat(GameSetting::EventInfo.time_to, end) &&
           end + engine::TimeSpan::FromMinutes(5) < TimeUtils::GetStableServerTime();
}

// The map's popup chain waits on this; every end of the start-up clears it.
void Done() { GameSetting::checkClaimLastEvent = false; }

// The rewards are already paid; `granted` comes by value so that it outlives the wait for the box.
// Done follows AddItems, so the popup chain goes on only after the box is filled.
engine::Routine ShowReward(EventRewards::Pairs granted) {
    if (UIController* ui = UIController::Instance()) ui->InitFoodTournamentReward();
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    BoxReward2020::AddItems(granted);
    Done();
}

engine::Routine Claim(engine::Handle<engine::Behaviour> owner, int eventId) {
    co_await engine::WaitUntil([] { return UIMapHandle::Instance() != nullptr; });
    // Holds the request back until the ThankUpdate popup is closed and no reward box exists, since
    // the reply leads straight to a reward box of its own.
    co_await engine::WaitUntil([] { return !UIMapHandle::PopupOpen("ThankUpdate") && !BoxReward2020::Instance(); });
    APIServerManager::SendPostAPI(
        APISetUserClaimEvent(eventId),
        [owner, eventId](const APIResultBase& reply) {
            if (!reply.IsSucessRequest()) {
                Done();
                return;
            }
            // Recorded before anything is paid: a second reply or a restart finds it claimed.
            DataUtils::SetString(Key("CLAIM_REWARD_FT", eventId), "ok");
            if (reply.data.empty() || reply.data == "{}" || !reply.dataResponse) {
                Done();
                return;
            }
            // The reward_gift field is a text that itself holds JSON, which is why ParseList
            // parses a second time; an absent or non-text field becomes an empty list.
            const nlohmann::json& data = *reply.dataResponse;
            const std::string gift = data.contains("reward_gift") && data["reward_gift"].is_string()
                                         ? data["reward_gift"].get<std::string>()
                                         : std::string();
            const auto rewards = EventRewards::ParseList(gift, "event_ft_claiming_reward");
            if (BoxReward2020::Instance() || rewards.empty()) {
                Done();
                return;
            }
            EventRewards::Pairs granted = EventRewards::GrantTournamentList(rewards, "Reward_event");
            if (granted.empty() || !owner) {
                Done();
                return;
            }
            owner->StartRoutine(ShowReward(std::move(granted)));
        },
        // The server pays a tournament once, so a claim lost on the way is asked again at the next start.
        [](long, const std::string&) {
            engine::Log::Info("fail");
            Done();
        });
}

void OnTournamentList(const APIResultBase& reply, bool condition, engine::Handle<engine::Behaviour> owner) {
    const auto* list = dynamic_cast<const APIGetEventTournament*>(&reply);
    if (!list || !reply.IsSucessRequest()) {
        Done();
        return;
    }
    for (const EventTournamentInfo& row : list->eventTournamentInfos) {
        if (row.status == 0) continue;
        // Set before the calls below, because LoadRanking and GetReward take the id from EventInfo
        // and compare it again when their replies arrive.
        GameSetting::EventInfo = row;
        const engine::DateTime now = TimeUtils::GetStableServerTime();
        engine::DateTime from, showTo;
        const bool started = GameSetting::TryParseExactFormat(row.time_from, from) && now > from;
        const bool showReadable = GameSetting::TryParseExactFormat(row.time_show_to, showTo);
        const bool showing = showReadable && now < showTo;
        // An unreadable end of showing counts as past, so such a row is the last one looked at.
        const bool pastShowing = !showReadable || now > showTo;
        if (started && showing) {
            GameSetting::isShowEvent = true;
            if (ButtonMap* buttons = ButtonMap::Instance()) buttons->SetActiveButtonEvent();
            GetReward();
        }
        LoadRanking(condition);
        // The current tournament can be claimed only after its showing ended: for id 12 the search
        // covers 9 to 11 before that and 9 to 12 after it.
        const int claim = FirstUnclaimed(row.id, pastShowing ? row.id : row.id - 1);
        if (claim > 0) {
            SendUserDataClaim(owner.get(), claim);
            return;
        }
        if (pastShowing) {
            Done();
            return;
        }
    }
    Done();
}

}  // namespace

// Answers the oldest tournament with a score and no claim, or 0. The search reaches back three ids
// and never below 1, so id 2 starts at 1.
int FirstUnclaimed(int currentId, int last) {
    for (int d = std::max(1, currentId - 3); d <= last; ++d)
        if (DataUtils::HasKey(Key("HaveScoreEvent", d)) && !DataUtils::HasKey(Key("CLAIM_REWARD_FT", d))) return d;
    return 0;
}

engine::Routine GetdataEventTournament(engine::Behaviour* host, std::function<bool()> clockSynced) {
    // A handle, since the host may be gone when the reply comes.
    engine::Handle<engine::Behaviour> owner(host);
    // PlayOverLongAgo below compares with server time, so the clock has to be synced first.
    co_await engine::WaitUntil(std::move(clockSynced));
    const bool condition = PlayOverLongAgo();
    const EventTournamentInfo& known = GameSetting::EventInfo;
    if (known.id == 0 || known.status != 1) {
        GameSetting::checkClaimLastEvent = true;
        APIServerManager::SendPostAPI(
            APIGetEventTournamentInfo(),
            [condition, owner](const APIResultBase& reply) { OnTournamentList(reply, condition, owner); },
            [](long, const std::string&) { Done(); });
    } else if (GameConstan::HasInternet()) {
        LoadRanking(condition);
    }
}

void LoadRanking(bool final) {
    // Emptied first, so a failed or late reply leaves no rows of another tournament.
    GameSetting::ItemsLeaderB.clear();
    const int eventId = GameSetting::EventInfo.id;
    APIServerManager::SendPostAPI(APIGetListEventLeaderBoard(eventId, final), [eventId](const APIResultBase& reply) {
        const auto* board = dynamic_cast<const APIGetEventLeaderBResult*>(&reply);
        if (!reply.IsSucessRequest() || !board || !board->itemLeaderboards) return;
        // A board that came back for an earlier tournament is not this one's.
        if (eventId != GameSetting::EventInfo.id) return;
        std::vector<DataItemLeaderBoard> rows = *board->itemLeaderboards;
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
        GameSetting::ItemsLeaderB = std::move(rows);
        const int me = DataLoginUtils::SyncUserId();
        for (const DataItemLeaderBoard& row : GameSetting::ItemsLeaderB) {
            // Only a score above zero writes HaveScoreEvent, the key FirstUnclaimed needs before
            // it offers a claim.
            if (row.user_id != me || row.score <= 0) continue;
            DataUtils::SetString(Key("HaveScoreEvent", eventId), "ok");
            DataUtils::SetString(Key("ShowEvent", eventId), "Ok");
        }
    });
}

void GetReward() {
    const int eventId = GameSetting::EventInfo.id;
    APIServerManager::SendPostAPI(APIEventRewardInfo(eventId), [eventId](const APIResultBase& reply) {
        const auto* table = dynamic_cast<const APIGetEventRewardResult*>(&reply);
        if (!reply.IsSucessRequest() || !table || !table->eventRewardInfos || eventId != GameSetting::EventInfo.id) return;
        GameSetting::rewardInfos = *table->eventRewardInfos;
    });
}

void SendUserDataClaim(engine::Behaviour* owner, int eventId) {
    // Each of these refusals must call Done, because OnTournamentList returns after this call
    // without doing so.
    if (eventId <= 0 || DataUtils::HasKey(Key("CLAIM_REWARD_FT", eventId)) || !GameConstan::HasInternet() || !owner) {
        Done();
        return;
    }
    owner->StartRoutine(Claim(engine::Handle<engine::Behaviour>(owner), eventId));
}

}  // namespace TournamentStartup
