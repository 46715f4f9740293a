#pragma once
// The banner that announces achievement tiers newly reached: shown over the map for 5 s, a tap opens
// the achievements. Each tier of each type is announced once ("ShowAchievementNum" + type).
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class achievementNotice : public PopupBase {
public:
    // A banner is on screen; other popups give way to it.
    static inline bool Showing = false;
    // Which popup gave way to it: 1 the level start screen, 2 the find-key popup, 10 the piggy bank.
    static inline int count = 0;

    std::string Name = "Achievement/AchieName";
    std::string text;
    engine::Handle<engine::Text> txtConten;

    int GetPriority() override { return 2; }
    NamePopups GetNamePopup() override { return NamePopups::AchievementNotice; }
    void Hide() override;
    void ClickButton();
    // Marks every newly reached tier announced; the text names the last one.
    void SetConten();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine HideLater();
};
