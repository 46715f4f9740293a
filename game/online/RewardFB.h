#pragma once
// The reward box of a social-network link: the box opens, five gems rise out of it, and Claim adds
// them and closes the box.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class RewardFB : public PopupBase {
public:
    static constexpr int Gems = 5;

    engine::Handle<engine::Text> numberGem;
    engine::Handle<engine::GameObject> groupReward, groupGem;
    engine::Handle<engine::SkeletonGraphic> box;
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Button> btnClaim;

    NamePopups GetNamePopup() override { return NamePopups::RewardFB; }
    void ShowReward();
    void Claim();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
