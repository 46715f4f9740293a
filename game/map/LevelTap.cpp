/*
 * Works out how a level button on the map looks and what a tap on it leads to, from plain state
 * structs and without changing anything itself. LookOf applies its rules in layers, so a later one
 * overrides an earlier: reach, gate, stars, then extra level. DecideTap is a chain in which the
 * first matching test wins, and it hands key-gated levels to GateCheck halfway through. The order
 * of the tests is therefore the behaviour.
 */
#include "map/LevelTap.h"

LevelLook LookOf(const LevelButtonState& s) {
    LevelLook look;
    const bool reached = s.level <= s.reached;
    // A gate that is also the map's end does not count as closed.
    const bool gateClosed = s.level == s.gate && s.mapEnd != s.gate;
    look.label = true;
    if (reached) {
        look.keyMarker = !s.keyDone;
        look.cardMarker = !s.cardDone;
    }
    if ((reached && gateClosed) || s.level > s.reached) look.keyMarker = look.cardMarker = false;
    look.face = reached ? "Yellow" : "Lock2";
    if (s.level == s.highlighted) look.highlight = true;
    if (s.level > s.gate) {
        look.label = false;
        look.face.clear();
    }
    if (gateClosed) look.face = "Lock2";
    switch (s.stage) {
        case 1: look.starStrip = "Star1"; break;
        case 2: look.starStrip = "Star2"; break;
        case 3:
            // While the star effect runs, the button keeps its earlier face and goes without the
            // badge.
            if (!s.starEffectRunning) {
                look.face = "Yellow";
                look.badge = true;
                look.highlight = false;
            }
            break;
        default:
            if (reached) look.starStrip = "Star0";
            if (s.level == s.highlighted && s.level == 11 && !s.secondRestaurantOpen) {
                look.face = "Lock2";
                look.highlight = false;
            }
            break;
    }
    if (s.extraLevel) {
        look.face = "Purple";
        look.badge = false;
    }
    look.playable = s.level <= s.reached || gateClosed;
    return look;
}

// A gate needs one key fewer than its number: gate 11 with 9 keys gives FindKey, with 10
// SpendKeys. Ignored here tells DecideTap to go on with its own tests.
TapOutcome GateCheck(const LevelTapState& s) {
    if (s.level == s.gate) {
        if (s.keys < s.gate - 1) {
            if (!s.hasMapRow || s.gate == s.mapEnd) return TapOutcome::Ignored;
            return TapOutcome::FindKey;
        }
        if (s.hasMapRow && s.gate != s.mapEnd) return TapOutcome::SpendKeys;
    }
    if (s.level == 1 && s.world != 1 && s.hasMapRow && s.firstRestaurantLocked) return TapOutcome::SpendKeys;
    return TapOutcome::Ignored;
}

TapOutcome DecideTap(const LevelTapState& s) {
    if (s.mapBusy) return TapOutcome::Ignored;
    // Comes before the tap lock, so only a busy map stops an extra level.
    if (s.extraLevel) return TapOutcome::ExtraLevel;
    if (s.tapLock) return TapOutcome::Ignored;
    if (s.level > s.mapEnd) return s.keys < s.gate - 1 ? TapOutcome::FindKey : TapOutcome::Ignored;
    if (s.screenOpen) return TapOutcome::Ignored;
    if (const TapOutcome gate = GateCheck(s); gate != TapOutcome::Ignored) return gate;
    if (s.downloading) return TapOutcome::Ignored;
    // Tested before hearts, so a level with all three stars does not lead to BuyHeart.
    if (s.stage >= 3) return s.replayTutorialDone ? TapOutcome::NoJob : TapOutcome::ReplayTutorial;
    if (!s.playable) return TapOutcome::Ignored;
    if (!s.hasHeart && !s.unlimitedHearts) return TapOutcome::BuyHeart;
    if (s.stage > 0 && !s.replayTutorialDone) return TapOutcome::ReplayTutorial;
    return TapOutcome::OpenScreen;
}

const char* TapOutcomeName(TapOutcome outcome) {
    switch (outcome) {
        case TapOutcome::Ignored: return "Ignored";
        case TapOutcome::ExtraLevel: return "ExtraLevel";
        case TapOutcome::FindKey: return "FindKey";
        case TapOutcome::SpendKeys: return "SpendKeys";
        case TapOutcome::BuyHeart: return "BuyHeart";
        case TapOutcome::ReplayTutorial: return "ReplayTutorial";
        case TapOutcome::OpenScreen: return "OpenScreen";
        case TapOutcome::NoJob: return "NoJob";
    }
    return "?";
}
