#pragma once
// The view of one booster slot (locked, unlocked with a count, chosen, or running unlimited) and
// the shared sprites of those looks. The booster bar, the pause popup and the loss screens hold one
// view per slot.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

struct BoosterSprite {
    std::string sprBgLock = "Booster/bg_lock";
    std::string sprBgNotUse = "Booster/bg_normal";
    std::string sprBgUse = "Booster/bg_use";
    std::string sprCircleNomal = "Booster/circle_normal";
    std::string sprCircleAdd = "Booster/circle_add";
    std::string sprCircleCheck = "Booster/circle_check";
};

class ModelBooster {
public:
    engine::Handle<engine::Text> txtQuantity;
    engine::Handle<engine::Image> imgBG;
    engine::Handle<engine::Image> imgLock;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Image> imgQuanity;
    engine::Handle<engine::SkeletonGraphic> animBoost;  // optional
    engine::Handle<engine::GameObject> objTime;         // optional
    engine::Handle<engine::Text> Textinf;               // optional, inside objTime

    // Binds the slot's children "BG", "Icon", "Lock", "Badge", "Badge/Count" and the optional
    // "Anim", "Time" and "Time/Text". False, naming the first missing path, when one is absent.
    bool Bind(engine::GameObject* slot, std::string& missing);

    void ShowLockBoost(const BoosterSprite& sprites);
    void ShowUnlockBoost(const BoosterSprite& sprites, int quantityBoost);
    void ShowUseBoost(const BoosterSprite& sprites);
    void ShowBoostInf(const BoosterSprite& sprites);

private:
    void ShowPicture(const std::string& animation);
};

// The idle wobble that keeps the booster icons of the start screen, the pause popup and the replay
// popup catching the eye.
struct BoosterIconWobble {
    // One squash-and-stretch of `icon` about `baseScale`.
    static void animBoost(engine::Transform* icon, engine::Vec2 baseScale);
    // animBoost on each icon of `icons` that is active in the scene.
    static void AnimiconBoost(const std::vector<engine::Handle<engine::GameObject>>& icons);
};
