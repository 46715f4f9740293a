#pragma once
// The team requests of the social screens and the checks before them: creating and editing a team,
// joining, leaving, cancelling a request, and the team lists (suggested, search, rankings). Each
// check answers the tip key to show, empty when the request may go; each request calls back on the
// main thread once, and only after a reply with status "0" counts as done.
#include <functional>
#include <string>
#include <vector>

#include "core/rows/MemberData.h"
#include "core/rows/TeamData.h"

struct TeamSettings {
    std::string name;
    std::string description;
    int avatarId = 0;
    int type = 0;  // 0 public, 1 private
    int requireStar = 1;
};

namespace TeamService {

inline constexpr int NameMinimum = 3;
inline constexpr int NameLimit = 12;

// Letters, not bytes.
int Letters(const std::string& text);
// True when the name or description carries a word of the profanity lists.
bool IsOffensive(const TeamSettings& settings);

// The outcomes of a create request.
enum class Created { Done, NameRefused, Ignored, Failed };
// Sends "team_create". Gems are taken only on a reply with status "0", then the team record is
// reloaded before `onDone` hears Done; a refusal, an empty status or a failure takes nothing.
void Create(const TeamSettings& settings, std::function<void(Created)> onDone);

// Sends "team_edit" for `teamId`; on status "0" the team record is reloaded, then `onDone(true)`.
void Edit(const TeamSettings& settings, int teamId, std::function<void(bool)> onDone);

// The tip that stops a join of `team` on screen, empty when it may go: "Social/TipText_dont_have_star",
// "this_team_is_full_msg", or "already_in_team" when the player is a member of a team already.
// The player is a member of a team, as the social data owner last heard.
bool IsInTeam();
// Asks the server for the player's own team; `onDone` runs once the owner has the reply.
void LoadMyTeam(bool raiseChanged, std::function<void()> onDone);

std::string JoinRefusal(const TeamData& team);
// Sends "team_join" and reloads the team record on success; `onDone(true)` after the reload.
void Join(int teamId, std::function<void(bool)> onDone);
// Sends "team_leave" for the stored team; on success the stored team id becomes 0, the record is
// reloaded, then replaced by the no-team record; with `clearBadge` the stored badge and name go too.
void Leave(bool clearBadge, std::function<void(bool)> onDone);
// Sends "team_request_cancel" for the team the player asked; on success the record becomes absent.
void CancelRequest(std::function<void(bool)> onDone);

// The team lists; `onDone(ok, teams)` with the reply's teams in reply order.
using TeamList = std::function<void(bool, const std::vector<TeamData>&)>;
void OfferJoin(TeamList onDone);
void Search(const std::string& name, TeamList onDone);
void TopGlobal(TeamList onDone);
void TopCountry(const std::string& country, TeamList onDone);
// "team_get_info": the team and its members.
void GetInfo(int teamId, std::function<void(bool, const TeamData&, const std::vector<MemberData>&)> onDone);

}  // namespace TeamService
