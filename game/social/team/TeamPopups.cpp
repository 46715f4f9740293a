// The team screens by the names the social hub opens them with.
#include <utility>

#include "core/ui/PopupRegistry.h"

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

}  // namespace
