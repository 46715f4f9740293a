#pragma once
// One step of the watch-ads ladder: its number, its reward, and a look that follows how far the
// day's ladder has climbed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemAds : public engine::Behaviour {
public:
    ItemAds() { receivesFrameCalls_ = false; }

    int ID = 0;
    engine::Handle<engine::Text> txtLevel, txtLevelPrevios, txtReward, txtHeart;
    engine::Handle<engine::Image> imgReward, imgProcess, imgBg, imgLevel, imgLevelPre, imgLight, imgCheck;
    engine::Handle<engine::GameObject> objLevelPre, objBlockClaim;

    // Step `id` (from 1) pays `quantity` of reward kind `type`.
    void SetUI(int id, int type, int quantity);
    // The look against the ladder's count of watched steps.
    void ApplyLook(int count);
    // The reward label: timed boosters in minutes and seconds, unlimited hearts in minutes, else "x" and the amount.
    static std::string RewardText(int type, int quantity);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(bool);
};
