#pragma once
// A prize won by the last level (key, card or race point) coming up over the won level's button on
// the map and flying to where it is counted. The level map shows one prize object at a time; each,
// when it lands, has the map show the next one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace engine

class ControllGiftUnlockMap;
class ManageLevel;

class KeyEffect : public engine::Behaviour {
public:
    bool isKey = false, isCard = false, isRacing = false;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::CanvasGroup> iconFade;
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffectSpaw;  // the template's list, if any
    float duration = 0.4f;
    engine::Handle<engine::GameObject> line1, line2;
    engine::Handle<engine::GameObject> origin_parent;
    int power = 1;

    engine::Routine EffectStep1();
    void MoveKey_TopBar();
    void MoveCard();
    void MoveIconRacing();
    // The key's jump into the gift box being opened; `isNewRes` for a box that opens a restaurant.
    void MoveKey_GiftBox(bool isNewRes);
    // QA: the key's jump into the current gift box, with no sound and no flag.
    void TestShowKey();
    void TestShowKey2() { TestShowKey(); }

    // The map world unit the jump's height counts in: the map picture's 40 pixels.
    static constexpr float JumpUnitPixels = 40.f;
    // After the box has taken the key: the map's input is held and the box's tutorial starts.
    static void StartNewResGiftTutorial();

    // Places and shows the prize object under `levels` whose prize waits first (key, card, race
    // point) beside the level just played; false when none waits.
    static bool ShowWaitingPrize(ManageLevel& levels);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Flies the icon to `target` and lands it there.
    void FlyTo(engine::GameObject* target);
    void Landed();
    void LandedInBox(bool isNewRes);
    static bool GiftBoxOpening();
    static ControllGiftUnlockMap* OpeningBox();
};
