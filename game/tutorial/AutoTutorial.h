#pragma once
// The idle hint hand of a level: when the player of restaurant 1 or 2 has not touched the screen
// for a while, a hand points at the next step towards the least patient customer's order; and the
// error hand that restaurants 4 and 8 put on a station tapped wrongly.
#include <any>
#include <array>
#include <cstdint>

#include "core/events/EventName.h"
#include "core/events/EventPayloads.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ClockBase;
class CustomerObject;
class GameManage;
class HeartTimeLest;
class ItemClickBase;
class StorageBase;
class TutorialManage;
class UIGameplayManager;

class AutoTutorial : public SceneSingleton<AutoTutorial> {
public:
    // The hint hand of the loaded level scene; null when there is none.
    static AutoTutorial* Instance() { return Current(); }
    static constexpr float IdleSeconds = 5.f;

    float timeShowAT = IdleSeconds;
    bool showAT = false;
    bool showError = false;
    int idFood = 0;
    int id = 0;
    engine::Handle<CustomerObject> minCus;

private:
    // What the hand reads of the level that moves only with the activity generation and the
    // customers' seat generation: the screens over the kitchen, the level's managers, and the
    // customers seated with an order. Their patience moves every frame and is read each time.
    struct Waiting {
        CustomerObject* customer;
        const HeartTimeLest* bar;
    };
    struct LevelView {
        uint64_t activity = UINT64_MAX;
        uint64_t seats = UINT64_MAX;
        bool blocked = false;    // a popup or screen is over the kitchen
        bool seatTaken = false;  // a counter seat has its customer
        bool noPool = true;      // no level screen, or its customer pool (filled when it wakes) is empty
        int waiting = 0;         // entries of `queue` in pool order; -1 when the pool is larger
        TutorialManage* overlay = nullptr;
        UIGameplayManager* ui = nullptr;
        std::array<Waiting, 12> queue{};
    };
    LevelView view_;  // beside the fields the counting frame reads with it

public:
    // The station the hand points at (a storage hand keeps the previous one).
    engine::Handle<ItemClickBase> itemclick;
    // The clock of that station that a burn or a finished cook takes the hand away with.
    engine::Handle<ClockBase> hintedClock;
    engine::Handle<engine::GameObject> hand;
    engine::Handle<engine::GameObject> handError;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void destroyHand();
    void destroyHandWhenCusMove();
    void resetTime();
    void SetHandError(const HandErrorRequest& request);
    void SetHandEvent(int id, bool isStorage, int idJuice);
    void Destroy(int payload);

private:
    const LevelView& View();
    void Gather();
    bool ScreenBlocks() const;
    void findMinCus();
    CustomerObject* LeastPatient() const;
    void showAutoTutorial();
    void showFirstStep();
    bool HintRes1();
    bool HintRes2();
    bool DrinkCup(engine::Vec3 offset);
    bool YogurtHint(int cups);
    void setHand(engine::Transform* parent, engine::Vec3 local, ItemClickBase* station);
    engine::GameObject* MakeHand(engine::Transform* parent, engine::Vec3 local);
    bool listening_ = false;
};
