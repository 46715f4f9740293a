#pragma once
// The daily-task screen; so far the medal that reward effects fly to and the claim buttons of its
// chests, the first of which the daily-task tutorial opens.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DailyTaskController : public SceneSingleton<DailyTaskController> {
public:
    // The open screen; null when closed.
    static DailyTaskController* intance() { return Current(); }

    engine::Handle<engine::GameObject> Medal;
    // The chests' claim buttons in order.
    std::vector<engine::Handle<engine::GameObject>> ButtonClaimGift;

    // The store key that marks chest `index` claimed today.
    static std::string ClaimKey(int index) { return "CLAIM_GIFT_DAILYTASK" + std::to_string(index); }
    static bool Claimed(int index);
    // Grants chest `index`'s gift from the "DailyTaskGif" table and shows it in the reward box;
    // nothing while a reward box is open, or for a chest already claimed.
    void ClaimGift(int index);
    // Closes the screen and brings back the map's top bar and side buttons, which slid away when
    // it opened; nothing while a reward box is open over it.
    void ClosedPopup();

    void Awake() override;
    void Start() override;
};
