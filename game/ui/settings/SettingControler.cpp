/*
 * Runs the settings popup, which shows the player's profile and switches sound, music and
 * notifications. Configure records paths, sprites and handler names; Awake resolves them and asks
 * the server for the profile; OnEnable refreshes the switches from stored values. The server's
 * answer goes through ParseResultToObject into `selft`, and from there to the frame and avatar
 * images. Other code changes the live popup through the SettingsScreen object installed at the
 * end.
 */
#include "ui/settings/SettingControler.h"

#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "boot/GameController.h"
#include "core/util/Required.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/ButtonHandlers.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/JsonParse.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/UrlOpener.h"
#include "map/UIMapHandle.h"
#include "online/AIHelpServiceManager.h"
#include "online/SettingsScreen.h"
#include "online/APIRequests.h"
#include "online/APIResults.h"
#include "online/APIServerManager.h"
#include "online/OnesignalManager.h"
#include "effects/TipText.h"

REGISTER_COMPONENT(SettingControler);

namespace {

// The handler names a template may list under "onClick". A new button method has to be added here
// before a template can refer to it.
constexpr ButtonHandlerEntry<SettingControler> Handlers[] = {
    {"SettingSound", &SettingControler::SettingSound},
    {"SettingMusic", &SettingControler::SettingMusic},
    {"SettingNotifi", &SettingControler::SettingNotifi},
    {"ClosedPopup", &SettingControler::ClosedPopup},
    {"LogoutFB", &SettingControler::LogoutFB},
    {"OnSelectLanguage", &SettingControler::OnSelectLanguage},
    {"ComingSoonLanguage", &SettingControler::ComingSoonLanguage},
    {"RateUs", &SettingControler::RateUs},
    {"SendEmail", &SettingControler::SendEmail},
    {"OnClickHelp", &SettingControler::OnClickHelp},
    {"ClickbtnChangeprofile", &SettingControler::ClickbtnChangeprofile},
    {"open_policy", &SettingControler::open_policy},
};

// The view names Configure accepts. Each needs a matching branch in BindViews; a name listed only
// here would pass Configure and then be ignored without an error.
constexpr const char* ViewNames[] = {
    "imgSettingSound", "imgSettingMusic", "imgSettingNotifi", "btnSound", "btnMusic", "imgNotifi",
    "txtUserId",       "txtUserName",     "imgAvar",          "imgFrame", "imgEdit",  "btnChangeProfile",
    "imgBlack",        "bg",              "btnRateUs",        "btnLike",  "iconGemPlus", "imgNotiAIHelp",
    "btnHelp",         "btnPolicy",
};

// Null while there is no sound player, so callers test the result.
AudioManage* Audio() { return AudioManage::instance.get(); }

void PlayNormalClick() {
    if (AudioManage* audio = Audio()) audio->PlayButtonNormalClick();
}

void PlayClick() {
    if (AudioManage* audio = Audio()) audio->PlayButtonClick();
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// With `nativeSize` the image takes the size of its new sprite, as the icons do; the on/off plates
// pass false and keep their layout size.
void ShowSprite(const engine::Handle<engine::Image>& image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

SettingControler::SettingControler() : Poicy_link(GameConstan::URL_POLICY) {}

// Goes through the values once and checks each key against the views, the sprites, the two sprite
// lists and the handler map. A key that none of them claims stops the configuration with an error,
// so a misspelled name in a template is noticed. The table of member pointers lets one loop fill
// all eight sprite names.
bool SettingControler::Configure(const engine::Json& props, std::string& error) {
    const std::pair<const char*, std::string*> sprites[] = {
        {"sprBtnOn", &sprBtnOn},       {"sprBtnOff", &sprBtnOff},     {"sprSoundOn", &sprSoundOn},
        {"sprSoundOff", &sprSoundOff}, {"sprMusicOn", &sprMusicOn},   {"sprMusicOff", &sprMusicOff},
        {"sprNotiOn", &sprNotiOn},     {"sprNotiOff", &sprNotiOff}};
    for (auto it = props.begin(); it != props.end(); ++it) {
        const std::string& key = it.key();
        // This key belongs to none of the groups below and would otherwise be refused as unknown.
        if (key == "type") continue;
        bool known = false;
        for (const char* view : ViewNames)
            if (key == view) {
                std::string path;
                if (!engine::ReadString(*it, path)) {
                    error = "SettingControler: " + key + " must be the path of a child";
                    return false;
                }
                // Only the path is kept here; the child is looked up later, in BindViews.
                viewPaths_.emplace_back(key, path);
                known = true;
            }
        for (auto [name, target] : sprites)
            if (key == name) {
                if (!engine::ReadString(*it, *target)) {
                    error = "SettingControler: " + key + " must be a sprite name";
                    return false;
                }
                known = true;
            }
        if (key == "cacheAvar" || key == "cacheFrame") {
            std::vector<std::string>& list = key == "cacheAvar" ? cacheAvar : cacheFrame;
            if (!it->is_array()) {
                error = "SettingControler: " + key + " must be a list of sprite names";
                return false;
            }
            // Emptied first, so configuring again replaces the list instead of extending it.
            list.clear();
            for (const auto& entry : *it) {
                std::string sprite;
                if (!engine::ReadString(entry, sprite)) {
                    error = "SettingControler: " + key + " must be a list of sprite names";
                    return false;
                }
                list.push_back(sprite);
            }
            known = true;
        }
        if (key == "onClick") {
            if (!ReadButtonHandlers(*it, "SettingControler", Handlers, buttonPaths_, error)) return false;
            known = true;
        }
        if (!known) {
            error = "SettingControler: unknown value '" + key + "'";
            return false;
        }
    }
    return true;
}

void SettingControler::Awake() {
    // A second call would bind the buttons twice and send the login request again.
    if (bound_) return;
    bound_ = true;
    BindViews();
    BindButtons();
    SendLoginRequest();
}

// Turns each recorded path into the handle of the same name. Views the template does not mention
// keep an empty handle, which is why the rest of the class tests handles before using them.
void SettingControler::BindViews() {
    for (const auto& [name, path] : viewPaths_) {
        const std::string_view field = name;
        auto image = [&](engine::Handle<engine::Image>& out) { out = engine::Handle<engine::Image>(Require<engine::Image>(path)); };
        auto text = [&](engine::Handle<engine::Text>& out) { out = engine::Handle<engine::Text>(Require<engine::Text>(path)); };
        auto object = [&](engine::Handle<engine::GameObject>& out) { out = engine::Handle<engine::GameObject>(RequireChild(path)); };
        if (field == "imgSettingSound") image(imgSettingSound);
        else if (field == "imgSettingMusic") image(imgSettingMusic);
        else if (field == "imgSettingNotifi") image(imgSettingNotifi);
        else if (field == "btnSound") image(btnSound);
        else if (field == "btnMusic") image(btnMusic);
        else if (field == "imgNotifi") image(imgNotifi);
        else if (field == "txtUserId") text(txtUserId);
        else if (field == "txtUserName") text(txtUserName);
        else if (field == "imgAvar") image(imgAvar);
        else if (field == "imgFrame") image(imgFrame);
        else if (field == "imgEdit") object(imgEdit);
        else if (field == "btnChangeProfile") btnChangeProfile = engine::Handle<engine::Button>(Require<engine::Button>(path));
        else if (field == "imgBlack") image(imgBlack);
        else if (field == "bg") object(bg);
        else if (field == "btnRateUs") object(btnRateUs);
        else if (field == "btnLike") object(btnLike);
        else if (field == "iconGemPlus") object(iconGemPlus);
        else if (field == "imgNotiAIHelp") object(imgNotiAIHelp);
        else if (field == "btnHelp") object(btnHelp);
        else if (field == "btnPolicy") object(btnPolicy);
    }
}

void SettingControler::BindButtons() { BindButtonHandlers(this, Handlers, buttonPaths_); }

// Asks the server for the stored profile again, by the way the player last logged in.
void SettingControler::SendLoginRequest() {
    // The reply can arrive after the popup is destroyed; the handle then yields null and the reply
    // is dropped.
    engine::Handle<SettingControler> self(this);
    // Only a device login takes this branch; every other stored login type uses the Facebook
    // request below.
    if (DataLoginUtils::SyncLoginType() == static_cast<int>(LOGIN_TYPE::DEVICE)) {
        APIServerManager::SendPostAPI(APILoginByDevice(), [self](const APIResultBase& result) {
            SettingControler* popup = self.get();
            // The cast gives null when the reply is some other kind of result, so only a login
            // result is read.
            auto* login = dynamic_cast<const APILoginResult*>(&result);
            if (popup && login) popup->ParseResultToObject(login->data);
        });
        return;
    }
    APIServerManager::SendPostAPI(
        APILoginByFacebook(),
        [self](const APIResultBase& result) {
            auto* login = dynamic_cast<const APILoginResult*>(&result);
            if (!login) {
                engine::Log::Warning("Settings: cannot reach the game server to log in");
                return;
            }
            // Checked after the cast, so a failed login is logged even when the popup no longer
            // exists.
            if (SettingControler* popup = self.get()) popup->ParseResultToObject(login->data);
        },
        [](long, const std::string&) { engine::Log::Warning("Settings: cannot reach the game server to log in"); });
}

// Reads the reply into a temporary profile and replaces `selft` only when all four fields are
// acceptable. One field of the wrong type therefore leaves the displayed profile untouched.
void SettingControler::ParseResultToObject(const std::string& json) {
    // A reply without a profile has nothing to show or to log.
    if (json.empty()) return;
    const nlohmann::json reply = engine::ParseJson(json);
    if (reply.is_discarded() || !reply.is_object()) return;
    // Fields that are missing or null keep the defaults of this fresh object, not the values
    // `selft` held before.
    ChangeProfileParam profile;
    auto readInt = [&](const char* key, int& out) {
        auto it = reply.find(key);
        if (it == reply.end() || it->is_null()) return true;
        // A number written with a fraction, such as 5.0, is not an integer here and rejects the
        // whole reply.
        if (!it->is_number_integer()) return false;
        const auto value = it->get<long long>();
        // Tested on the wide value before narrowing: 3000000000 fits a long long but not an int,
        // so it is refused instead of turning into another number.
        if (value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<int>(value);
        return true;
    };
    auto readText = [&](const char* key, std::string& out) {
        auto it = reply.find(key);
        if (it == reply.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!readInt("avatar_id", profile.avatar_id) || !readText("avatar_url", profile.avatar_url) ||
        !readText("fullname", profile.fullname) || !readInt("avatar_frame", profile.avatar_frame))
        return;
    selft = profile;
    LoadUIFrameAndAvar();
}

void SettingControler::ShowName(const std::string& name) {
    // Also kept in `selft`, so a later LoadUIFrameAndAvar shows this name and not the earlier one.
    selft.fullname = name;
    if (txtUserName) txtUserName->SetText(name);
}

void SettingControler::LoadUIFrameAndAvar() {
    if (txtUserName) txtUserName->SetText(selft.fullname);
    // Frame numbers start at 1: frame 1 shows cacheFrame[0]. Frame 0, or one past the end of the
    // list, leaves the current sprite in place.
    const int frame = selft.avatar_frame - 1;
    if (imgFrame && frame >= 0 && frame < static_cast<int>(cacheFrame.size())) imgFrame->SetSprite(cacheFrame[frame]);
    // While `loadAvatar` is set, the avatar image is left as it is and only the name and frame are
    // redrawn.
    if (!loadAvatar) LoadAvar(selft.avatar_id);
}

void SettingControler::OnEnable() {
    SceneSingleton::OnEnable();
    engine::GameObject* backdrop = imgBlack ? imgBlack->gameObject() : nullptr;
    GameSetting::CheckScene(gameObject(), backdrop);

    // Hides only the edit mark. ClickbtnChangeprofile makes the same check itself, so a press on
    // the button has no effect either.
    if (ProfileLocked()) SetActive(imgEdit, false);
    if (txtUserId) I18nExtension::SetTextI18n(txtUserId.get(), "UserId", {{"ID", std::to_string(DataLoginUtils::SyncUserId())}});

    // Without a stored choice, notifications count as on.
    isOpenNotifi = DataUtils::GetInt("OpenNotifi", 1);
    isSound = AudioManage::ReadSwitch("SoundVol");
    isMusic = AudioManage::ReadSwitch("MusicVol");
    ShowSoundSwitch();
    ShowMusicSwitch();
    ShowNotifiSwitch(isOpenNotifi == 1);

    GameSetting::setAlphaBlack(backdrop, 0.f);
    AnimShowPopup(bg.get());

    // The "Rate" key is written by RateUs and by the rating prompt, so the button stays away after
    // either was used.
    SetActive(btnRateUs, !DataUtils::HasKey("Rate"));
    SetActive(btnLike, false);
    // ClosedPopup sends the matching ShowNavi.
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    SetActive(imgNotiAIHelp, AIHelpServiceManager::hasNewMessage);
}

// Editing opens exactly at LEVEL_UNLOCK_EDIT; one level below it is still locked.
bool SettingControler::ProfileLocked() { return GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_EDIT; }

void SettingControler::ShowSoundSwitch() {
    ShowSprite(imgSettingSound, isSound ? sprBtnOn : sprBtnOff, false);
    ShowSprite(btnSound, isSound ? sprSoundOn : sprSoundOff, true);
}

void SettingControler::ShowMusicSwitch() {
    ShowSprite(imgSettingMusic, isMusic ? sprBtnOn : sprBtnOff, false);
    ShowSprite(btnMusic, isMusic ? sprMusicOn : sprMusicOff, true);
}

void SettingControler::ShowNotifiSwitch(bool on) {
    ShowSprite(imgSettingNotifi, on ? sprBtnOn : sprBtnOff, false);
    ShowSprite(imgNotifi, on ? sprNotiOn : sprNotiOff, true);
}

// Without a sound player (the start-up screen has none yet) the choice is still kept, in the form
// the sound player stores it.
void SettingControler::SettingSound() {
    // The click is requested before the switch changes, while the old setting still applies.
    PlayNormalClick();
    isSound = !isSound;
    ShowSoundSwitch();
    if (AudioManage* audio = Audio()) {
        audio->SettingSound(isSound);
        // `mute` is the opposite of the switch: sound on writes false.
        if (audio->_sound) audio->_sound->mute = !isSound;
    } else {
        DataUtils::SetInt("SoundVol", isSound ? 1 : 0);
    }
}

void SettingControler::SettingMusic() {
    PlayNormalClick();
    isMusic = !isMusic;
    ShowMusicSwitch();
    if (AudioManage* audio = Audio()) {
        audio->SettingMusic(isMusic);
        if (audio->Music) audio->Music->mute = !isMusic;
    } else {
        DataUtils::SetInt("MusicVol", isMusic ? 1 : 0);
    }
}

void SettingControler::SettingNotifi() {
    PlayNormalClick();
    // Stored 0 and 1 simply change places. Other values settle on the first press: both 2 and -1
    // give 0, so `isOpenNotifi` is 0 or 1 afterwards.
    const int32_t next = isOpenNotifi >= 1 ? 0 : isOpenNotifi + 1;
    if (next == 1) {
        OnesignalManager::SendTag("User", "ON");
        isOpenNotifi = 1;
        DataUtils::SetInt("OpenNotifi", 1);
        ShowNotifiSwitch(true);
    } else {
        OnesignalManager::SendTag("User", "OFF");
        isOpenNotifi = 0;
        DataUtils::SetInt("OpenNotifi", 0);
        ShowNotifiSwitch(false);
    }
}

void SettingControler::ClosedPopup() {
    if (AudioManage* audio = Audio()) audio->PlayButtonClose();
    Hide();
    // Cleared on closing, so a later profile reply may load the avatar again.
    loadAvatar = false;
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
}

void SettingControler::OnSelectLanguage() {
    PlayNormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitLanguage();
    Hide();
}

void SettingControler::ComingSoonLanguage() {
    PlayNormalClick();
    if (UIController* ui = UIController::Instance()) ui->InitLanguage();
    gameObject()->SetActive(false);
}

// The map's own popups when a map is loaded; elsewhere (the start-up screen) the scene's controller
// opens the same popup, so the exits of this popup work wherever it is opened.
void SettingControler::ShowMapNoInternet() {
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    else if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
}

void SettingControler::LogoutFB() {
    PlayNormalClick();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->ShowPopupFB();
    else if (UIController* ui = UIController::Instance()) ui->InitPopupFaceBook();
}

void SettingControler::OnClickHelp() {
    if (UIController* ui = UIController::Instance()) ui->InitPopupHelp();
}

void SettingControler::RateUs() {
    PlayClick();
    if (!GameConstan::HasInternet()) {
        ShowMapNoInternet();
        return;
    }
    // Reached only with a connection; an offline press returns above and keeps the button
    // available.
    DataUtils::SetString("Rate", "OK");
    engine::UrlOpener::OpenURL(GameConstan::URL_UPDATE);
    // OnEnable reads the stored key only when the popup opens, so the button of the open popup is
    // hidden here.
    SetActive(btnRateUs, false);
}

void SettingControler::SendEmail() {
    PlayClick();
    if (!GameConstan::HasInternet()) {
        ShowMapNoInternet();
        return;
    }
    // With a message waiting, the conversation is opened and Reset follows it; otherwise the
    // player gets the list of questions.
    if (AIHelpServiceManager::hasNewMessage) {
        engine::Log::Info("vào chaty");
        AIHelpServiceManager::ShowMissKeyMessage();
        AIHelpServiceManager::Reset();
    } else {
        engine::Log::Info("vào FAQ");
        AIHelpServiceManager::ShowFAQsWithConfig();
    }
}

void SettingControler::open_policy() {
    PlayClick();
    if (GameConstan::HasInternet()) engine::UrlOpener::OpenURL(Poicy_link);
    else ShowMapNoInternet();
}

void SettingControler::ClickbtnChangeprofile() {
    // Comes before the click sound, so a locked button stays silent.
    if (ProfileLocked()) return;
    // A user id of 0 gets an error tip instead of the profile editor. The tip appears at the
    // button, or at the popup's own position when the template names no button.
    if (DataLoginUtils::SyncUserId() == 0) {
        const engine::Vec3 at = btnChangeProfile ? btnChangeProfile->transform()->position() : transform()->position();
        TipText::CreateSocialError(at, TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG", nullptr, nullptr, "", -1, -1,
                                   -30, 40);
        return;
    }
    PlayNormalClick();
    if (GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitChangeProfile();
        // Closes with the full routine instead of Hide alone, so the close sound, the `loadAvatar`
        // reset and ShowNavi take place here too.
        ClosedPopup();
        return;
    }
    if (UIController* ui = UIController::Instance()) PopupRegistry::Open("UINoInternetCreateTeam", *ui);
}

// Takes an index from 0, while the warning counts from 1 like avatar ids: index 30 with a shorter
// list reports sprite 31. The image then keeps its current sprite.
void SettingControler::ShowAvatarSprite(int index) {
    if (!imgAvar) return;
    if (index < 0 || index >= static_cast<int>(cacheAvar.size())) {
        engine::Log::Warning("SettingControler: no avatar sprite " + std::to_string(index + 1) + " in " +
                             TemplateOrigin());
        return;
    }
    imgAvar->SetSprite(cacheAvar[index]);
}

// Shows the avatar for an id from 1 to 23. Id 3 is the picture of the player's social account, ids
// 4 to 6 must be owned, and the others come straight from `cacheAvar`. Ids that cannot be shown as
// asked also lead to SendNewProfile.
void SettingControler::LoadAvar(int idAvar) {
    // Ids such as 0 or 24 leave the image unchanged.
    const bool known = idAvar >= 1 && idAvar <= 23;
    if (!known) {
        GameSetting::SendNewProfile();
        return;
    }
    if (idAvar == 3) {
        std::string url;
        // Without a data manager the address stays empty, and the loader is still called with it.
        if (DataManager* data = DataManager::GetInstance()) url = data->m_DataSocial().avatarUrl();
        GameController::LoadFaceBookOrGoogleAvatar(url, nullptr, imgAvar.get());
        if (imgAvar) imgAvar->gameObject()->SetActive(true);
        GameSetting::UseAvarFacebook = true;
        return;
    }
    bool owned = true;
    if (idAvar >= 4 && idAvar <= 6) {
        DataManager* data = DataManager::GetInstance();
        // Starts as not owned, so a missing data manager gives the fallback picture.
        owned = false;
        if (data) {
            DataCurrency& currency = data->m_DataCurrency();
            const std::string flag = idAvar == 4   ? currency.Avartar_pawlet_1()
                                     : idAvar == 5 ? currency.Avartar_pawlet_2()
                                                   : currency.Avartar_pawlet_3();
            // Only the exact text "owned" counts; an empty flag means not owned.
            owned = flag == "owned";
        }
    }
    // Ids start at 1 and the list at 0: an owned id 5 shows cacheAvar[4], while id 5 without
    // ownership falls back to cacheAvar[0], the picture of avatar 1.
    ShowAvatarSprite(owned ? idAvar - 1 : 0);
    if (imgAvar) imgAvar->gameObject()->SetActive(true);
    GameSetting::UseAvarFacebook = false;
    // Runs last, when the fallback picture is in place and UseAvarFacebook is already false.
    if (!owned) GameSetting::SendNewProfile();
}

// What the profile and sign-in replies change on the settings screen.
namespace {
// Passes calls on to the popup, looking it up anew each time, so they do nothing while no popup
// exists. ReloadAvatarOnOpen differs: it sets a static flag and works without a popup.
struct SettingsScreenOfSettings final : SettingsScreen {
    void ShowAvatar(int avatarId) override {
        if (SettingControler* setting = SettingControler::Instance()) setting->LoadAvar(avatarId);
    }
    void ShowName(const std::string& name) override {
        if (SettingControler* setting = SettingControler::Instance()) setting->ShowName(name);
    }
    void ReloadAvatarOnOpen() override { SettingControler::loadAvatar = true; }
    void HideLikeButton() override {
        if (SettingControler* settings = SettingControler::Instance())
            if (settings->btnLike) settings->btnLike->SetActive(false);
    }
};
// Has static storage because its address is handed to Install below. Declared first, it is also
// initialized before that call.
SettingsScreenOfSettings settingsScreen;
// The comma expression turns the call into an initializer, so installation happens during static
// initialization without an explicit call.
const bool installed = (Required<SettingsScreen>::Install(&settingsScreen), true);
}  // namespace
