#pragma once
// The map's video balloons: a pair floats near the player's current level, each paying coins or
// gems for one video; a used balloon is replaced until the day's map videos are used up.
#include <any>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "data/database/ConnectDBAds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AdsButton;

class ManageAdsButtonMap : public SceneSingleton<ManageAdsButtonMap> {
public:
    static constexpr bool KeepFirst = true;
    static ManageAdsButtonMap* Instance() { return Current(); }
    // Non-zero lets the balloons fly; the database sets it.
    static inline int& OpenAdsButton = ConnectDBAds::OpenAdsBalloon;
    static constexpr const char* DefaultTemplate = "Prefabs/AdsButton";

    // Where balloons may float, in the level background's units, around the level buttons A
    // (before the reached level) and B (the one after or two before it).
    struct Placement {
        int world = 1;
        int level = 1;  // the reached level of the current world
        engine::Vec2 a, b;
    };
    static bool CheckPositionAdsButton(engine::Vec2 at, const Placement& place);
    // Whether balloons may be offered now; `extra` is the test for a replacement balloon.
    static bool MayOffer(bool extra);

    engine::Handle<AdsButton> cloneAdsButton1, cloneAdsButton2;
    std::vector<engine::Handle<AdsButton>> lstClonebtnAds;

    void ClearlstCloneAdsBtn();
    void InitAdsButton();
    // One more balloon, on InitButtonAds; a name of its own so the bus cannot take the pair's.
    void InitOneAdsButton(EventName evn);
    void DestroyAllAdsButton();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForLevels();
    AdsButton* MakeBalloon(int typeReward);
    engine::Vec2 SetPositionAdsButton() const;
    Placement CurrentPlacement() const;
    engine::Transform* Background() const;
};
