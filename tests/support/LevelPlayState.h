#pragma once
// The running level's share of the process-wide game state (pause, score, end flags, customers in
// play, the driver's counters, the wins, losses and pauses counted toward an advertisement), put
// back as a fresh process has it. A test of level code calls it when it ends, so a pause, a score
// or a half-served customer it left never reaches the next test.

namespace testsupport {

void ClearLevelPlay();

}  // namespace testsupport
