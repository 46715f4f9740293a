#pragma once
// The delivery race's info popup: the race's mission, the countdown to the event's end and the
// start of a race.
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PopupEventRacingInfo : public PopupBase {
public:
    engine::Handle<engine::GameObject> BG, btnClose, btnStart, mc;
    std::vector<engine::Handle<engine::GameObject>> imgIconFrame;
    engine::Handle<engine::Image> avatarUser;
    engine::Handle<engine::SkeletonGraphic> animAvtar;
    engine::Handle<engine::Text> txtBtnStart, txtTimeStart, txtMisson, txtTimeInfo;
    bool isRunning = false;

    // Shows avatar `id` on the image or the animated avatar (either may be null).
    static void LoadLocalAvatar(int id, engine::SkeletonGraphic* anim, engine::Image* image);
    // The sprite of a still avatar id, empty for the animated ones and for 3.
    static std::string AvatarSprite(int id);

    void OnClickBtnStart();
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
};
