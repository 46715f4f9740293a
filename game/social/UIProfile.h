#pragma once
// The profile popup of the social features: the player types a name (the default "Chef" and the
// server user id when left empty), picks an avatar and continues; the profile goes to the game
// server through the social data owner, or stays on the device while offline. A social-login
// button leads to the map's social sign-in.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "online/ProfileName.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine
class TextStyle;

class UIProfile : public SceneSingleton<UIProfile, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<UIProfile>& Instance = current_;
    static constexpr int NameLimit = ProfileNameLimit;
    static constexpr int NameMinimum = 3;

    engine::Handle<engine::InputField> inputName;
    engine::Handle<engine::Text> txtDefaultName;
    engine::Handle<engine::Button> btnContinue, btnConnectFB;
    engine::Handle<engine::Image> imgContinue, imgBlack;
    engine::Handle<TextStyle> txtContinue;
    engine::Handle<engine::ScrollRect> scroll;
    std::vector<engine::Handle<engine::GameObject>> lstTick;  // avatar k's check mark at k - 1
    std::string spriteValid = "UI2020/btn_green", spriteInvalid = "UI2020/btn_green";

    int idAvatar = 0;
    std::string fullname;
    std::string avatarUrl;  // always empty: the popup offers only the built-in avatars
    std::string lastText;

    NamePopups GetNamePopup() override { return NamePopups::UIProfile; }

    void OnSelectAvatar(int id);
    void UpdateUIBtn();
    void ChangeProfile();
    void ConnectFB();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};
