#pragma once
// The social login popup: shows what the first link with the social network pays (gems and minutes
// of unlimited hearts, from the game database), starts the login, and pays that reward once when the
// login succeeds while it is open.
#include "core/events/SceneSingleton.h"
#include "core/ui/UIPopup.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIPopupLoginFB : public SceneSingleton<UIPopupLoginFB, UIPopup> {
public:
    static UIPopupLoginFB* Instance() { return Current(); }

    engine::Handle<engine::Text> txtGem, txtHeart;
    engine::Handle<engine::Button> btnLogin, btnClose;
    engine::Handle<engine::GameObject> iconGem, iconHeath;
    engine::Handle<engine::Image> imgBlackn;

    NamePopups GetNamePopup() override { return NamePopups::UIPopupLoginFB; }

    // Ignored while a login from this popup runs; offline it opens the no-internet popup.
    void LoginFB();
    void HidePopup() override;
    // Pays the first-link reward and closes the popup 2.5 s later.
    void RewardFB();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRewardLines(bool shown);
    engine::Routine CloseAfterReward();
    bool topbarShown_ = false;
};
