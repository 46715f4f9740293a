#pragma once
// "Level_End" for the running level, with the counts only the level knows: the customers created
// and served while a level runs.
namespace LevelEndTracking {
// typewin: 0 started, 1 won (the win screen closed), 2 lost (the loss screen opened), 3 left.
void Track(int typewin, int coins);
}  // namespace LevelEndTracking
