#pragma once
// The rules of a level button, apart from the objects: how a button looks for the player's
// progress, and what a tap on it does. DragSelectLevel reads the stores into these states.
#include <string>

// What a level button shows.
struct LevelLook {
    std::string face;       // "Yellow", "Lock2", "Purple", or "" for a see-through face
    bool label = false;     // the level number
    bool keyMarker = false, cardMarker = false;
    std::string starStrip;  // "Star0" to "Star2", or "" when the strip hides
    bool badge = false;     // the three-star badge
    bool highlight = false; // the looping highlight of the level to play next
    bool playable = false;  // a tap goes on to play the level
};

struct LevelButtonState {
    int level = 1;
    int reached = 1;     // the world's highest unlocked level
    int gate = 3;        // the level that waits for keys
    int mapEnd = 90;     // the world's last level on the map, 0 when unknown
    int stage = 0;       // stars won on the level
    int highlighted = 1; // the level the player should play next
    bool keyDone = false, cardDone = false;
    bool extraLevel = false;
    bool starEffectRunning = false;  // the level was just won with three stars and its effect plays
    bool secondRestaurantOpen = true;
};

LevelLook LookOf(const LevelButtonState& s);

enum class TapOutcome {
    Ignored,         // nothing happens
    ExtraLevel,      // the extra-level tap
    FindKey,         // the find-key popup
    SpendKeys,       // the keys open the next restaurant or the gate's gift box
    BuyHeart,        // the hearts offer
    ReplayTutorial,  // the replay tutorial, in place of the start screen
    OpenScreen,      // the level start screen
    NoJob,           // a three-star level: the no-job popup
};

struct LevelTapState {
    bool mapBusy = false;    // start-up chain, reward box being built, level-unlock effect
    bool extraLevel = false;
    bool tapLock = false;    // a tap is already opening a start screen
    bool screenOpen = false; // a start screen is shown, or a landmark tap runs
    bool downloading = false;
    int world = 1, level = 1, gate = 3, keys = 0, mapEnd = 90, stage = 0;
    bool hasMapRow = true;             // the map table knows the world
    bool firstRestaurantLocked = false;  // world other than 1 whose first restaurant is not open
    bool playable = true;
    bool hasHeart = true, unlimitedHearts = false;
    bool replayTutorialDone = true;
};

// The gate and restaurant checks: SpendKeys or FindKey when they take the tap, Ignored otherwise.
TapOutcome GateCheck(const LevelTapState& s);
TapOutcome DecideTap(const LevelTapState& s);
const char* TapOutcomeName(TapOutcome outcome);
