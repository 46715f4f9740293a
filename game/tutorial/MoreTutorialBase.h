#pragma once
// The feature tutorial player: added to the scene's tutorial host by the code that notices a
// feature's first moment, it plays that kind's steps through the overlay, does for the player what
// each step points at, records the kind's key and removes itself.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "core/events/EventName.h"
#include "engine/loop/Routine.h"
#include "tutorial/PosTarget.h"
#include "core/tutorial/TypeMoreTutorial.h"

// One step of a feature tutorial as the "MoreTutorialGP" table gives it: the bubble's text and place.
struct StepTutorial {
    int ShowConverstion = 0;
    double converPosx = 0;
    float converPosy = 0;
    std::string Text;
    float dir = 1;
    double ScaleTarget1x = 1;
    double ScaleTarget1y = 1;
};

struct MyArray {
    std::string Type;
    std::vector<::StepTutorial> StepTutorial;
};

struct MoreTutorial {
    std::vector<::MyArray> MyArray;
    // Reads the table's text; a malformed table reads as empty, with one log line.
    static MoreTutorial Parse(std::string_view text);
};

class MoreTutorialBase;

// What a kind's step points at and what its tap does. The bubble comes from the table's row.
struct FeatureStep {
    enum class Pointer { None, Circle, Circle2, Button, TimeWait };
    // A spotlight with the hand on a place; a tap on it goes on.
    static FeatureStep Highlight(Pointer pointer, PosTarget target, UIFocusTypeGM mask, float wait, float scale = 1.f);
    // A bubble the player taps away anywhere.
    static FeatureStep TapAnywhere(float wait);
    float wait = 0.f;                            // after one frame
    std::function<bool()> until;                 // then until this holds (given up after a while)
    std::function<void(MoreTutorialBase&)> before;  // done for the player before the step shows
    float waitAfter = 0.f;
    Pointer pointer = Pointer::None;
    PosTarget target = PosTarget::NONE;
    bool hand = false;
    PosTarget handTarget = PosTarget::NONE;  // the hand's own place; NONE puts it on the pointer's
    UIFocusTypeGM mask = UIFocusTypeGM::none;
    bool tapAnywhere = false;                    // else only a tap on the highlight
    std::vector<std::string> keys;               // recorded by the tap
    std::function<void(MoreTutorialBase&)> action;  // done for the player by the tap
    int next = -1;                               // the step the tap goes to; -1 the following one
    std::function<int()> pickNext;               // when set, chooses that step as the tap comes
    // Set for a step whose tap may not finish the player's action: after the action, while this
    // holds, the step stays with its pointers (a burnt pan takes two quick taps).
    std::function<bool()> keep;
    // A bubble text term that replaces the row's, shown whatever the row says.
    std::string bubbleTerm;
    bool showBubble = false;  // the bubble is shown whatever the row says
    // Set for a step that leaves the screen to the player: it blocks no tap and ends once this holds.
    std::function<bool()> doneWhen;
    // The place found as the step shows, for a step whose place is only known then; else `target`.
    std::function<PosTarget()> where;
    // Builds the bubble text from the row's translated text; the bubble is then shown.
    std::function<std::string(const std::string&)> bubble;
    // When this holds as the step is about to show, the tutorial ends there and leaves the screen
    // as it is; with `skipRecords` it counts as done.
    std::function<bool()> skip;
    bool skipRecords = false;
    // Set for a highlight step that a tap elsewhere also ends: the tutorial is done with its keys
    // recorded, and the highlight's action is not taken.
    bool elsewhereEnds = false;
    // Factor on the row's scale for the pointer.
    float scale = 1.f;
    // A second pointer shown beside the first, with its own factor (0 hides it in place).
    Pointer pointer2 = Pointer::None;
    PosTarget target2 = PosTarget::NONE;
    float scale2 = 1.f;
    // Done once the step's pieces are up (a pointer's own picture hidden, the mask lightened).
    std::function<void(MoreTutorialBase&)> shown;
    // When this holds after the waits, the step is passed over: the next one begins unseen.
    std::function<bool()> pass;
};

struct FeatureScript {
    std::vector<FeatureStep> steps;
    // Keys whose record means the kind is done; empty for a kind shown every time.
    std::vector<std::string> doneKeys;
    int unlockLevel = 0;  // reached level of the current world the kind waits for
    bool blocksInput = true;
    int firstStep = 0;  // a kind started past its opening (its screen is already up) begins here
    // Run on every way out (finished, given up, its scene left), to undo what a step froze.
    std::function<void()> onEnd;
    // A finished run leaves its component on the host, idle, rather than removing it.
    bool keepsComponent = false;
};

class MoreTutorialBase : public engine::Behaviour {
public:
    int step = -1;
    std::string Text;
    int idTut = -1;
    MoreTutorial myDeserializedCla;
    int showconversion = 0;
    engine::Vec3 converPos{};
    engine::Vec3 scaleCircel{1, 1, 1};
    float dir = 1;
    std::string KeyTut;
    const MyArray* Tutorial = nullptr;
    std::string TusName;
    // The kind this component plays.
    TypeMoreTutorial type = TypeMoreTutorial::NONE;

    void Update() override;
    void OnDestroy() override;

    // Starts the kind's tutorial on this component; a kind that may not start now removes it.
    virtual void InitStep(TypeMoreTutorial kind);
    void LoadTutorials(TypeMoreTutorial kind);
    void LoadDataStep();
    bool CheckNullTut();

    // Whether the kind may start now: its unlock level reached, its key not recorded, and no other
    // tutorial showing.
    static bool CanStart(TypeMoreTutorial kind);
    static FeatureScript Script(TypeMoreTutorial kind);

    bool running() const { return running_; }
    // Whether the overlay is held off a popup the lesson did not open.
    bool hiddenForPopup() const { return hidden_; }
    // The popups open over the scene now (the small top bar, which stays between popups, is none).
    static std::vector<engine::GameObject*> OpenPopups();

    // The decoration tutorial's run in the decoration area (MoreTutorialDecorate.cpp).
    void TutorialDecorate();
    void continueTut();
    void SellectOption();
    void SellectItem();

private:
    engine::Routine RunStep();
    void Show(const FeatureStep& s);
    void Tap(int at);
    void TapElsewhere(int at);
    void Finish();
    void End();
    // Keeps the overlay off a popup the lesson did not open: hidden while one is up, back when it
    // closes. A popup that opens after one of the lesson's taps and before its next step settles is
    // the lesson's own.
    void WatchPopups();
    void SetHidden(bool hidden);
    FeatureScript script_;
    std::vector<engine::Handle<engine::GameObject>> ownPopups_;
    float adoptFor_ = 0.f;
    bool stepUp_ = false;
    bool hidden_ = false;
    bool running_ = false;
    bool showing_ = false;  // a step that ends by itself is up
    float missingFor_ = 0.f;
    int generation_ = 0;
};
