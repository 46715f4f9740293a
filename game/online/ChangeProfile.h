#pragma once
// The profile popup: the player picks a frame and an avatar among those they own, types a name,
// previews the result and confirms; the choice goes to the shared profile cache and to the game
// server ("user_change_profile"), and the settings popup comes back.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/ChangeProfileParam.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "online/ProfileName.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

enum class TypeChangeProfile : int { Frame = 0, Avatar = 1, AvatarFaceBook = 2 };

class ItemChangeProfile : public engine::Behaviour {
public:
    int id = 0;
    TypeChangeProfile Type_ = TypeChangeProfile::Frame;
    bool isSelect = false;
    engine::Handle<engine::Button> btnItem;
    engine::Handle<engine::GameObject> imgTick, imgChoose;
    engine::Handle<engine::Image> imgAvatar;  // a frame's: the player's avatar drawn inside it

    void ClickItem();
    // Finds the item's button and marks; the popup calls it for items it hides before they wake.
    void Bind();
    void ActiveTick(bool shown);
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class PreviewProfile : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> AnimFrame, AnimAvar;
    engine::Handle<engine::Image> imgFrame, imgAvar, imgAvarFacebook;
    engine::Handle<engine::Text> txtSourceAvar;
    std::vector<std::string> lstSpriFrame, lstSprAvar;

    void UpdateFrame(int idFrame);
    void UpdateAvar(int idAvar);
    void UpdateAvarFacebook();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class ChangeProfile : public SceneSingleton<ChangeProfile, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<ChangeProfile>& Instance = current_;
    static inline ChangeProfileParam newProfile;
    // The longest name that can be typed.
    static constexpr int NameLimit = ProfileNameLimit;

    ChangeProfileParam selft;
    engine::Handle<engine::InputField> InputField;
    engine::Handle<engine::Button> btnOK, btnFrame, btnAvatar, btnClose;
    std::vector<engine::Handle<ItemChangeProfile>> lstItem, lstCloneFrame, lstCloneAvar;
    engine::Handle<ItemChangeProfile> AvarFacebook;
    engine::Handle<PreviewProfile> Priview;
    engine::Handle<engine::Image> imgAvarFacebook;
    bool isReshowSetting = false;

    NamePopups GetNamePopup() override { return NamePopups::ChangeProfile; }
    void Hide() override;

    void ClickbtnFrame();
    void ClickbtnAvar();
    void ClickBtnOK();
    void StatusChooseAllItem(ItemChangeProfile* item);
    void ChangeFrameReView(int idFrame);
    void ChangeAvarReView(int idAvar);
    void ChangeAvarFB();
    // Draws the avatar the preview shows inside every frame to choose from.
    void ShowAvatarInFrames();
    static bool LogedFacebook();
    // Shows the social picture of `avatarUrl` (http or https only) on the popup's picture.
    void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl);
    // Shows a profile read from the server: the name, the preview and the marks of the current choice.
    void ShowProfile(const ChangeProfileParam& profile);
    // Reads the profile of a login reply; false (logged) when the data is not a profile.
    static bool ReadProfile(const std::string& json, ChangeProfileParam& out);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AskProfile();
    static bool Owned(const std::string& key);
};
