#pragma once
// The live events' schedules as the server hands them out: the festival of the week, applied to the
// festival keys, and the tournament start-up, which reads the current tournament, its reward table
// and board, and claims what the player won in the tournaments before it.
#include <functional>
#include <string>

#include "engine/loop/Routine.h"

struct APIResultBase;
struct EventFoodFest;
namespace engine {
class Behaviour;
}

namespace FoodFestSchedule {

// Asks for this week's festival; the reply is applied by Apply.
void Request();
// Applies a reply of "event_fsc_get_event_info_this_week". A refused reply, no festival ("{}"), a
// closed one, the festival already applied and an earlier one still running change nothing.
// Answers whether the festival keys changed.
bool Apply(const APIResultBase& reply);
// Opens festival `id` until `endTime`. Points and claims carry over until the last chest has been
// claimed once; from then on every festival starts from nothing.
void SetKeyFoodFest(int id, const std::string& endTime);

}  // namespace FoodFestSchedule

namespace TournamentStartup {

// The whole start-up: waits until `clockSynced` holds, then asks for the tournament (or, with one
// known, its board). Runs on `host`, which also carries the claim that may follow.
engine::Routine GetdataEventTournament(engine::Behaviour* host, std::function<bool()> clockSynced);
// Loads the board into `GameSetting::ItemsLeaderB`, best score first; the final board once play
// ended more than five minutes ago.
void LoadRanking(bool final);
void GetReward();
// Claims tournament `eventId` once: the claim is recorded before any grant, so neither a second
// reply nor a restart pays it again.
void SendUserDataClaim(engine::Behaviour* owner, int eventId);
// The first earlier tournament with an accepted score and no claim, from id - 3 up to `last`; 0 when none.
int FirstUnclaimed(int currentId, int last);

}  // namespace TournamentStartup
