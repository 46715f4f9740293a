/*
 * Table tests for two decisions of the level map: LookOf turns a LevelButtonState into what a
 * button shows, and DecideTap turns a LevelTapState into a TapOutcome. Small builder functions
 * make a state from the few values a row cares about and then adjust copies of it, so a row reads
 * as a base situation plus its differences. Every row becomes one test named after its first
 * field.
 */
#include <gtest/gtest.h>

#include <string>

#include "map/LevelTap.h"

namespace {

// What a button shows for a player's progress, one row per state a level can be in.
struct LookCase {
    // Passed to the name generator of the suite, so it must be unique in the table and use only
    // letters, digits or underscores.
    const char* name;
    LevelButtonState state;
    const char* face;
    bool label, keyMarker, cardMarker;
    const char* starStrip;
    bool badge, highlight, playable;
};

// highlighted follows reached, so a row gets the highlight case by giving level and reached the
// same number, as At(5, 5, 11) does. Fields not set here keep the defaults of LevelButtonState.
LevelButtonState At(int level, int reached, int gate, int stage = 0) {
    LevelButtonState s;
    s.level = level;
    s.reached = reached;
    s.gate = gate;
    s.stage = stage;
    s.highlighted = reached;
    return s;
}

// Takes and returns the state by value, so these helpers can be nested, as in JustWon(With(At(4,
// 9, 11, 3), true, true)).
LevelButtonState With(LevelButtonState s, bool keyDone, bool cardDone) {
    s.keyDone = keyDone;
    s.cardDone = cardDone;
    return s;
}

LevelButtonState Extra(LevelButtonState s) {
    s.extraLevel = true;
    return s;
}

LevelButtonState JustWon(LevelButtonState s) {
    s.starEffectRunning = true;
    return s;
}

class LevelButtonLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(LevelButtonLook, FollowsTheProgress) {
    const LookCase& c = GetParam();
    const LevelLook look = LookOf(c.state);
    EXPECT_EQ(look.face, c.face);
    EXPECT_EQ(look.label, c.label);
    EXPECT_EQ(look.keyMarker, c.keyMarker);
    EXPECT_EQ(look.cardMarker, c.cardMarker);
    EXPECT_EQ(look.starStrip, c.starStrip);
    EXPECT_EQ(look.badge, c.badge);
    EXPECT_EQ(look.highlight, c.highlight);
    EXPECT_EQ(look.playable, c.playable);
}

// With reached 5 and gate 11, level 5 is highlighted, level 7 is locked, and level 12 lies past
// the gate and has no label. A reached gate shows the lock yet stays playable, unless it is also
// mapEnd, as 90 is, when it looks like a plain level. Three stars bring the badge only when no
// star effect is running and the level is not an extra one. Level 11 with the second restaurant
// closed loses its highlight though it equals reached, but still takes taps.
INSTANTIATE_TEST_SUITE_P(
    Map, LevelButtonLook,
    ::testing::Values(
        // name, state, face, label, key, card, strip, badge, highlight, playable
        LookCase{"ReachedWithKeyAndCardLeft", With(At(2, 5, 11, 1), false, false), "Yellow", true, true, true, "Star1", false, false, true},
        LookCase{"ReachedKeyGivenCardLeft", With(At(2, 5, 11, 2), true, false), "Yellow", true, false, true, "Star2", false, false, true},
        LookCase{"HighlightedNextLevel", With(At(5, 5, 11), false, false), "Yellow", true, true, true, "Star0", false, true, true},
        LookCase{"LockedAboveReached", At(7, 5, 11), "Lock2", true, false, false, "", false, false, false},
        LookCase{"BeyondTheGateIsSeeThrough", At(12, 5, 11), "", false, false, false, "", false, false, false},
        LookCase{"TheReachedGateIsLockedButTakesTaps", With(At(3, 3, 3), false, false), "Lock2", true, false, false, "Star0", false, true, true},
        LookCase{"TheGateAtTheMapEndPlaysLikeALevel", [] { auto s = At(90, 90, 90); s.mapEnd = 90; return s; }(), "Yellow", true, true, true, "Star0", false, true, true},
        LookCase{"ThreeStarsShowTheBadge", With(At(4, 9, 11, 3), true, true), "Yellow", true, false, false, "", true, false, true},
        LookCase{"ThreeStarsWaitForTheirEffect", JustWon(With(At(4, 9, 11, 3), true, true)), "Yellow", true, false, false, "", false, false, true},
        LookCase{"ExtraLevelIsPurpleWithoutBadge", Extra(With(At(4, 9, 11, 3), true, true)), "Purple", true, false, false, "", false, false, true},
        LookCase{"LevelElevenWaitsForRestaurantTwo", [] { auto s = With(At(11, 11, 31), false, false); s.secondRestaurantOpen = false; return s; }(), "Lock2", true, true, true, "Star0", false, false, true}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// What a tap on a level button does, one row per situation.
struct TapCase {
    const char* name;
    LevelTapState state;
    TapOutcome outcome;
};

LevelTapState Tap(int level, int stage, int gate, int keys) {
    LevelTapState s;
    s.level = level;
    s.stage = stage;
    s.gate = gate;
    s.keys = keys;
    return s;
}

// Edits a copy of the state through the callable, so one row can change several fields inline. The
// callable must take its argument by reference, or its changes would be lost.
template <class F>
LevelTapState Tweak(LevelTapState s, F f) {
    f(s);
    return s;
}

class LevelTapDecision : public ::testing::TestWithParam<TapCase> {};

TEST_P(LevelTapDecision, ChoosesWhatTheTapOpens) {
    // Comparing names rather than enum values makes a failed row print the outcomes as words.
    EXPECT_STREQ(TapOutcomeName(DecideTap(GetParam().state)), TapOutcomeName(GetParam().outcome));
}

// Three stars give NoJob even without a heart, while the first replay gives the tutorial instead.
// Gate 11 needs 10 keys, so 7 lead to FindKey and 10 to SpendKeys. Past mapEnd 90 with gate 91, 3
// keys lead to FindKey and 90 to Ignored. Level 1 of world 2 with its restaurant still locked
// gives SpendKeys even at 0 keys.
INSTANTIATE_TEST_SUITE_P(
    Map, LevelTapDecision,
    ::testing::Values(
        TapCase{"NewLevelOpensTheStartScreen", Tap(4, 0, 11, 3), TapOutcome::OpenScreen},
        TapCase{"NoHeartAsksForOne", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.hasHeart = false; }), TapOutcome::BuyHeart},
        TapCase{"UnlimitedHeartsNeedNoHeart", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.hasHeart = false; s.unlimitedHearts = true; }), TapOutcome::OpenScreen},
        TapCase{"ThreeStarsNeedNoHeart", Tweak(Tap(4, 3, 11, 3), [](auto& s) { s.hasHeart = false; }), TapOutcome::NoJob},
        TapCase{"ThreeStarsFirstTimeShowTheReplayTutorial", Tweak(Tap(4, 3, 11, 3), [](auto& s) { s.replayTutorialDone = false; }), TapOutcome::ReplayTutorial},
        TapCase{"ReplayFirstTimeShowsTheReplayTutorial", Tweak(Tap(4, 1, 11, 3), [](auto& s) { s.replayTutorialDone = false; }), TapOutcome::ReplayTutorial},
        TapCase{"ReplayLaterOpensTheStartScreen", Tap(4, 2, 11, 3), TapOutcome::OpenScreen},
        TapCase{"GateWithoutKeysAsksToFindThem", Tap(11, 0, 11, 7), TapOutcome::FindKey},
        TapCase{"GateWithItsKeysSpendsThem", Tap(11, 0, 11, 10), TapOutcome::SpendKeys},
        TapCase{"GateAtTheMapEndPlays", Tweak(Tap(90, 0, 90, 10), [](auto& s) { s.mapEnd = 90; }), TapOutcome::OpenScreen},
        TapCase{"NewWorldsFirstLevelOpensItsRestaurant", Tweak(Tap(1, 0, 11, 0), [](auto& s) { s.world = 2; s.mapEnd = 130; s.firstRestaurantLocked = true; }), TapOutcome::SpendKeys},
        TapCase{"BeyondTheMapWithoutKeysFindsKeys", Tweak(Tap(95, 0, 91, 3), [](auto& s) { s.mapEnd = 90; }), TapOutcome::FindKey},
        TapCase{"BeyondTheMapWithKeysDoesNothing", Tweak(Tap(95, 0, 91, 90), [](auto& s) { s.mapEnd = 90; }), TapOutcome::Ignored},
        TapCase{"LockedLevelDoesNothing", Tweak(Tap(8, 0, 11, 3), [](auto& s) { s.playable = false; }), TapOutcome::Ignored},
        TapCase{"BusyMapIgnoresTheTap", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.mapBusy = true; }), TapOutcome::Ignored},
        TapCase{"ASecondTapWhileTheScreenOpensIsIgnored", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.tapLock = true; }), TapOutcome::Ignored},
        TapCase{"AnOpenStartScreenIgnoresTheTap", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.screenOpen = true; }), TapOutcome::Ignored},
        TapCase{"ADownloadUnderWayIgnoresTheTap", Tweak(Tap(4, 0, 11, 3), [](auto& s) { s.downloading = true; }), TapOutcome::Ignored},
        TapCase{"ExtraLevelTakesItsOwnPath", Tweak(Tap(4, 3, 11, 3), [](auto& s) { s.extraLevel = true; }), TapOutcome::ExtraLevel}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

}  // namespace
