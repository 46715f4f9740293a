// The team screens by the names the social hub opens them with.
#include <utility>

#include "core/ui/PopupRegistry.h"
#include "social/team/TeamScreens.h"

namespace {

constexpr std::pair<const char*, const char*> TeamScreens[] = {
    {"UIAboutTeam", "Prefabs/Social/AboutTeam"},   {"UIEditTeam", "Prefabs/Social/EditTeam"},
    {"UICreateTeam", "Prefabs/Social/CreateTeam"},
    {"UIFindTeam", "Prefabs/Social/FindTeam"},     {"UIJoinTeam", "Prefabs/Social/JoinTeam"},
    {"UIMyTeam", "Prefabs/Social/MyTeam"},         {"UITopTeams", "Prefabs/Social/Rating"},
};

const bool registered = [] {
    for (auto [name, path] : TeamScreens) PopupRegistry::Register(name, path);
    return true;
}();

// The team information always opens on a team the server named; a new one has no members to list
// and no description yet.
const bool sampled = PopupRegistry::RegisterSample("UIAboutTeam", [](UIController&) {
    TeamData team;
    team.id = 42;
    team.name = "Night Grillers";
    team.score = 1250;
    team.member = 1;
    team.require_star = 20;
    if (AboutTeam* screen = AboutTeam::Open()) screen->ShowAboutTeam({}, team);
});

}  // namespace
