#pragma once
// The level the map proposes (the next one of the player's progress), chosen as a tap on its node
// chooses it: its restaurant, number, stage and goal. A level's own popups read these when they are
// opened by name over the map, so they speak of the level a player would play.
namespace ProposedLevel {
// Returns the level chosen.
int Choose();
}  // namespace ProposedLevel
