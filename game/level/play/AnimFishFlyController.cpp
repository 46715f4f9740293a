/*
 * Replays a group of three leaping fish on a repeating timer. Each round hides all three, moves
 * the group to the other spot and shows them one after another; a fish leaps on being enabled, so
 * hiding it first is what makes the next show start a new leap.
 */
#include "level/play/AnimFishFlyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "level/play/AnimFishFly.h"

REGISTER_COMPONENT(AnimFishFlyController);

void AnimFishFlyController::Awake() {
    engine::GameObject* go = gameObject();
    if (go->HasList("objFishPfrefab") && !go->List("objFishPfrefab").empty()) objFishPfrefab = go->List("objFishPfrefab").front();
    if (go->HasList("fish")) {
        const auto& list = go->List("fish");
        engine::Handle<AnimFishFly>* slots[] = {&fish1, &fish2, &fish3};
        // With fewer than three entries the remaining handles stay empty, and Show skips them.
        for (size_t i = 0; i < 3 && i < list.size(); ++i)
            if (list[i]) *slots[i] = engine::Handle<AnimFishFly>(list[i]->GetComponent<AnimFishFly>());
    }
}

// The last fish appears 1 s into a round and travels for 0.8 s, so it finishes well inside the 3 s
// period.
void AnimFishFlyController::Start() { InvokeRepeating("InitAnim", [this] { InitAnim(); }, 1.f, 3.f); }

void AnimFishFlyController::Show(const engine::Handle<AnimFishFly>& fish, bool on) {
    if (fish) fish->gameObject()->SetActive(on);
}

void AnimFishFlyController::InitAnim() {
    Show(fish1, false);
    Show(fish2, false);
    Show(fish3, false);
    if (objFishPfrefab) objFishPfrefab->transform()->SetLocalPosition(ran ? vec2 : vec1);
    ran = !ran;
    Show(fish1, true);
    Invoke("ActiveFish2", [this] { ActiveFish2(); }, 0.5f);
    Invoke("ActiveFish3", [this] { ActiveFish3(); }, 1.f);
}

void AnimFishFlyController::ActiveFish2() { Show(fish2, true); }
void AnimFishFlyController::ActiveFish3() { Show(fish3, true); }
