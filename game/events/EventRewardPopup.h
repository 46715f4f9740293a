#pragma once
// The events' reward box: a box flies to the middle of the screen and opens on its rewards; the
// claim flies each reward to its counter on the small top bar and closes the event screens behind
// it. EventReviewReward is the small preview of an event's rewards, closed by a tap outside it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class ItemRewardPopup;

class EventRewardPopup : public SceneSingleton<EventRewardPopup, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    // The box that was opened while none was; null once it is gone.
    static EventRewardPopup* Instance() { return Current(); }

    engine::Handle<engine::Button> btnClaim;
    engine::Handle<ItemRewardPopup> itemTemplate;
    engine::Handle<engine::GameObject> Parent;
    std::vector<engine::Handle<ItemRewardPopup>> Clones;
    engine::Handle<engine::Image> imgBoxGift;
    // [0] the festival's box, [1] the tournament's (the map's event button leads to its leaderboard).
    std::vector<std::string> CacheBoxGifts;
    bool isComplete = false;
    bool isClick = false;

    NamePopups GetNamePopup() override { return NamePopups::EventRewardPopup; }
    void Show() override;
    void Hide() override;

    virtual void CreateOneItems(REWARD_TYPE type, int value);
    void DeleteItemsReward();
    // `position` is where the box starts, in screen pixels.
    void RunEffectBox(engine::Vec2 position);
    void RunEffectItem();

    // Flies `mover` on a parabola from `start` to `end` (screen pixels) at `speed` and with the arc
    // `doCong`, both in the flights' world units; waits `timeWait` seconds at the end, then `action`.
    void MoveObjectParabolNew(engine::GameObject* mover, engine::Vec2 start, engine::Vec2 end, float speed, float doCong,
                              std::function<void()> action, float timeWait);
    // Screen pixels per world unit of the flights, and the screen point of the world's origin.
    static float Unit();
    static engine::Vec2 Origin();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The steps of creation and destruction that the preview changes.
    virtual void Created();
    virtual void Destroyed();
    engine::GameObject* MakeCell(REWARD_TYPE type, int value);
    void Bind();

private:
    engine::Routine BoxReveal(engine::Vec2 position);
    void BoxLanded();
    void CellLanded(engine::Handle<ItemRewardPopup> cell, float startDistance);
    void CloseEventScreens();
    float distanceMax_ = 0;
    bool listening_ = false;
};

class EventReviewReward : public SceneSingleton<EventReviewReward, EventRewardPopup> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static EventReviewReward* Instance() { return Current(); }

    engine::Vec2 PosPopup{};

    NamePopups GetNamePopup() override { return NamePopups::EventReviewReward; }
    void Show() override;
    void CreateOneItems(REWARD_TYPE type, int value) override;
    // `position` is in the flights' world units, as the event pages give it.
    void SetPosPopup(engine::Vec2 position);

    void Update() override;
    void OnDisable() override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    bool listening_ = false;
};
