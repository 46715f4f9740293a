#pragma once
// The gift box on a key gate's level button. Opened with the gate's keys it credits its row's
// rewards, moves the world's gate on and plays the map's level-unlock effect. The grant is taken
// once per gate: the gate's "Unlock" mark is written before anything is credited, so a second tap,
// a second opening request or a map reopened during the reveal finds it taken.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

namespace engine {
class ParticleSystem;
}
struct ItemRewardBox;

class ControllGiftUnlockMap : public engine::Behaviour {
public:
    int LevelUnlockGift = 3;
    int LevelUnlockNew = 7;
    std::string jsonIDReward, jsonQuantity;
    std::vector<int> lstIDReward, lstQuantityReward;
    int ShowMisteryGift = 0;
    int res_unlock = 0;
    bool is_new_res_gift = false;
    // Where the hand points on a new-restaurant box; the box itself when the template has none.
    engine::Handle<engine::GameObject> handPoint;
    // Where a won key comes up beside the box, and where it lands in it; the box itself when the
    // template has no such point.
    engine::Handle<engine::GameObject> show_key_point, receive_key_point;
    // A landmark gift stays until its gate has been passed, not only while it is the current gate.
    bool isLandMark = false;
    // An opening has begun and no box has been activated since.
    static inline bool UnlockGiftBox = false;
    // What the last opening credited, in row order, for the reveal.
    std::vector<std::pair<REWARD_TYPE, int>> Rewards;

    // The burst of a key landing; optional.
    engine::Handle<engine::ParticleSystem> particle_receive_key;
    // The pose the box rests in on its level button, taken when it first runs; every animation
    // comes back to it. Local, so a scrolled map does not pull the box off its button.
    engine::Vec3 origin_position, origin_scale{1, 1, 1};
    float animReceive_verticle_offset = 0.6f;
    float animReceive_duration_scale = 0.2f;
    float animReceive_duration_shake = 0.85f;
    // Counts up to anim_delay between idle shakes; it starts below zero so the first one waits longer.
    float anim_cd = -3.f;
    float anim_delay = 3.f;

    // Fills the box from its gate's row.
    void SetRow(const ItemRewardBox& row, int restaurant);
    virtual void ClickButton();
    void UnlockGift();
    void UnlockLevel(int gate);
    void DestroyObjectGift(int gate);
    void ReceiveKeyAndOpen();
    void CheckAndHide();
    // The box's answer to a key landing in it: a burst, a squash, a wobbling hop, then `done`.
    void PlayAnimReceiveKey(std::function<void()> done);
    // A small squash and hop that calls the player's eye to a box waiting to be opened.
    void PlayAnimShake();
    // The key-arrival animation with nothing after it.
    void TestAnim();
    void LoadReward();
    engine::Routine CreateDataBoxReward();

    // The preference that marks a gate's box as opened.
    static std::string GateKey(int world, int gate);
    // Reads "14,15" or "[14,15]"; false (the list emptied) for anything else.
    static bool ParseList(const std::string& text, std::vector<int>& out);
    // Credits one reward pair; false for a kind nothing is credited for.
    static bool Credit(REWARD_TYPE kind, int quantity, int gate, bool fromTap);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The squash, back, wobble with a hop, and a smaller squash that both animations share.
    engine::Routine Bounce(float squash, float settle);
    engine::Routine ReceiveKey(std::function<void()> done);
    // Takes the gate's grant: false when it was already taken.
    bool TakeGrant();
    void CreditAll(bool fromTap);
    void MoveGate();
    bool listening_ = false;
    bool opening_ = false;
    void TakeOrigin();
    engine::RoutineHandle animation_{};
    bool receiving_ = false;
    bool originTaken_ = false;
};

// Places the current gate's gift box on the gate's level button.
class GiftController : public engine::Behaviour {
public:
    std::string giftUnlockMap = "Map/GiftBox";
    void InitGift();
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine PlaceNextFrame();
    bool listening_ = false;
};
