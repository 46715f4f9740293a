#pragma once
// The settings popup: the sound, music and push-notification switches, the profile card (user id,
// name, avatar, frame and the way into the profile editor), and the exits to the language, help,
// support chat, rating, privacy and social-account screens.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rows/ChangeProfileParam.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SettingControler : public SceneSingleton<SettingControler, PopupBase> {
public:
    // The first settings popup enabled while it lives.
    static SettingControler* Instance() { return Current(); }
    // The settings open first answer the language and profile calls; a stacked copy does not take over.
    static constexpr bool KeepFirst = true;
    // Set by the profile editor when it reopens this popup after a change, so the fresh avatar is
    // not overwritten by the server's; cleared when the popup closes.
    static inline bool loadAvatar = false;

    bool isSound = true;
    bool isMusic = true;
    int32_t isOpenNotifi = 1;

    // Switch backgrounds (sprBtnOn/sprBtnOff) and switch icons.
    engine::Handle<engine::Image> imgSettingSound, imgSettingMusic, imgSettingNotifi;
    engine::Handle<engine::Image> btnSound, btnMusic, imgNotifi;
    std::string sprBtnOn, sprBtnOff, sprSoundOn, sprSoundOff, sprMusicOn, sprMusicOff, sprNotiOn, sprNotiOff;

    // The profile card. cacheAvar and cacheFrame hold sprite names by id - 1.
    engine::Handle<engine::Text> txtUserId, txtUserName;
    engine::Handle<engine::Image> imgAvar, imgFrame;
    std::vector<std::string> cacheAvar, cacheFrame;
    engine::Handle<engine::GameObject> imgEdit;
    engine::Handle<engine::Button> btnChangeProfile;
    ChangeProfileParam selft;

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> bg, btnRateUs, btnLike, iconGemPlus, imgNotiAIHelp, btnHelp, btnPolicy;
    std::string Poicy_link;

    NamePopups GetNamePopup() override { return NamePopups::Setting; }
    int GetPriority() override { return 3; }

    // Button handlers.
    void SettingSound();
    void SettingMusic();
    void SettingNotifi();
    void ClosedPopup();
    void LogoutFB();
    void OnSelectLanguage();
    void ComingSoonLanguage();
    void RateUs();
    void SendEmail();
    void OnClickHelp();
    void ClickbtnChangeprofile();
    void open_policy();

    void LoadAvar(int idAvar);
    // The name as the server now has it, on the card.
    void ShowName(const std::string& name);
    // Reads a profile's JSON text into selft and shows it; unreadable text leaves the card alone.
    void ParseResultToObject(const std::string& json);

    SettingControler();
    void Awake() override;
    void OnEnable() override;
    // Template values: the view paths by field name, the sprite names, "cacheAvar" and "cacheFrame"
    // (lists of sprite names) and "onClick" (handler name -> button path).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void BindViews();
    void BindButtons();
    void SendLoginRequest();
    void ShowSoundSwitch();
    void ShowMusicSwitch();
    void ShowNotifiSwitch(bool on);
    void LoadUIFrameAndAvar();
    void ShowAvatarSprite(int index);
    static void ShowMapNoInternet();
    static bool ProfileLocked();

    std::vector<std::pair<std::string, std::string>> viewPaths_;
    std::vector<std::pair<std::string, std::string>> buttonPaths_;
    bool bound_ = false;
};
