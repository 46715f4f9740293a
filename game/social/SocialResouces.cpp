/*
 * Finds the pictures for the social screens and hands them over as a catalogue name or a decoded
 * picture. Avatar requests go through GetMemberAvatar, which draws a built-in or animated avatar
 * first and then, given a web address, looks in memory, in the file cache and finally on the
 * network. Results reach the caller through onLoaded, at once or after a download. Running
 * downloads are owned by the manager and end with it.
 */
#include "social/SocialResouces.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state/GameSetting.h"
#include "core/util/Md5Utils.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "effects/RemoteImage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "online/EventManager.h"
#include "social/SocialDataManager.h"

namespace {

// Accepts null, so drawing code can be called with only one of the two views or with neither.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void PlayAnimated(engine::SkeletonGraphic* view, const std::string& animation) {
    if (!view) return;
    SetActive(view, true);
    view->Initialize(true);
    view->animationState().SetAnimation(0, animation, true);
}

}  // namespace

void SocialSprite::ApplyTo(engine::Image& image) const {
    // A decoded picture wins over the name; the name is used only when there is no picture.
    if (picture) image.SetPicture(picture);
    else image.SetSprite(name);
}

// ---- file cache ----

std::string IOUtils::USER_PROFILE_AVATAR() {
    return engine::Files::Join(engine::Application::persistentDataPath(), "user_datas");
}

bool IOUtils::SaveCache(const std::string& folderPath, const std::string& fileName, const std::string& bytes) {
    if (!engine::Files::CreateDirectories(folderPath)) return false;
    const std::string path = engine::Files::Join(folderPath, fileName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A file that cannot be opened yields an empty string, which then fails to decode, so callers need
// only test the sprite's picture.
std::string IOUtils::LoadCache(const std::string& savePath) {
    std::ifstream in(savePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

SocialSprite IOUtils::CreateSpriteFromBytes(const std::string& bytes) {
    std::string error;
    SocialSprite sprite;
    sprite.picture = engine::Pictures::Decode(bytes, RemoteImage::MaxPicture, error);
    return sprite;
}

SocialSprite IOUtils::LoadSpriteFromCache(const std::string& assetPath) {
    SocialSprite sprite = CreateSpriteFromBytes(LoadCache(assetPath));
    if (!sprite.picture) engine::Log::Warning("IOUtils: the cached picture " + assetPath + " does not decode");
    return sprite;
}

void IOUtils::ClearCacheFiles(const std::string& assetPath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(assetPath, ec)) return;
    // The limit is 96 hours back. A file last written exactly then is deleted, one written 95
    // hours ago stays; subfolders are left alone.
    const auto limit = fs::file_time_type::clock::now() - std::chrono::hours(24 * 4);
    for (const auto& entry : fs::directory_iterator(assetPath, ec)) {
        // The write time stands in for the creation time, which the file system may not keep.
        if (entry.is_regular_file(ec) && entry.last_write_time(ec) <= limit) fs::remove(entry.path(), ec);
    }
}

// ---- pictures ----

void SocialResouces::Awake() {
    SingletonPersistent::Awake();
    if (Instance() == this) EventManager::onLogoutEvent.Add(this, &SocialResouces::OnLogout);
}

void SocialResouces::OnDestroy() {
    if (Instance() == this) EventManager::onLogoutEvent.Remove(this, &SocialResouces::OnLogout);
    // Each request's onDone holds a plain pointer to this object, so the requests have to go
    // before the object does.
    downloads_.clear();
    SingletonPersistent::OnDestroy();
}

// Numbers up to 1, negatives included, share the first picture. From 7 on the file number is the
// avatar number less 4, as 3 to 6 have no still picture: 7 gives avatardefaul3 and 9 gives
// avatardefaul5.
std::string SocialResouces::BuiltInAvatar(int avatarId) {
    if (avatarId <= 1) return "UI2020/AvatarMember/avatardefaul1";
    if (avatarId == 2) return "UI2020/AvatarMember/avatardefaul2";
    if (avatarId >= 7) return "UI2020/AvatarMember/avatardefaul" + std::to_string(avatarId - 4);
    return {};
}

void SocialResouces::DrawAvatar(int avatarId, int user_id, const OnLoaded& onLoaded, engine::SkeletonGraphic* animAvar,
                                engine::Image* imgAvar) {
    // Swaps the animated view for the still one. onLoaded runs even when both views are null,
    // which lets GetMemberAvatar use this for its callback alone.
    auto still = [&](const std::string& name) {
        SetActive(animAvar, false);
        SetActive(imgAvar, true);
        SocialSprite sprite{name, nullptr};
        if (imgAvar) sprite.ApplyTo(*imgAvar);
        if (onLoaded) onLoaded(sprite);
    };
    const bool mine = user_id == DataLoginUtils::SyncUserId();
    // Avatar 3 is the web picture, so the views stay as they are and onLoaded is not run from
    // here.
    if (avatarId == 3) return;
    if (avatarId >= 4 && avatarId <= 6) {
        DataManager* data = DataManager::GetInstance();
        const std::string key = "Avatar_pawlet_" + std::to_string(avatarId - 3);
        const bool owned = data && data->GetDataCurrency().GetString(key) == "owned";
        // Avatar 5 reads the key Avatar_pawlet_2 and plays avt2. Ownership is looked up in this
        // device's data, which says nothing about other players, so it counts only for the
        // player's own avatar. The animated case does not run onLoaded.
        if (!mine || owned) {
            SetActive(imgAvar, false);
            PlayAnimated(animAvar, "avt" + std::to_string(avatarId - 3));
            return;
        }
        // The player's own avatar is not owned, so the first built-in picture replaces it and a
        // profile send is requested.
        still(BuiltInAvatar(1));
        GameSetting::SendNewProfile();
        return;
    }
    still(BuiltInAvatar(avatarId));
    if (avatarId == 0 && mine) GameSetting::SendNewProfile();
}

void SocialResouces::GetMemberAvatar(const MemberData& data, const OnLoaded& onLoaded, engine::SkeletonGraphic* animAvar,
                                     engine::Image* imgAvar) {
    GetMemberAvatar(data.id, data.avatar_id, data.avatar_url, onLoaded, animAvar, imgAvar);
}

void SocialResouces::GetMemberAvatar(int user_id, int avatarId, const std::string& avatarUrl, const OnLoaded& onLoaded,
                                     engine::SkeletonGraphic* animAvar, engine::Image* imgAvar) {
    if (avatarId >= 0) DrawAvatar(avatarId, user_id, onLoaded, animAvar, imgAvar);
    else DrawAvatar(1, user_id, onLoaded, nullptr, nullptr);
    if (avatarUrl.empty()) return;
    // onLoaded can run several times, so each call must replace the last picture. Avatar 7 with an
    // address first yields avatardefaul3, then avatardefaul1 as a placeholder, then the web
    // picture if it comes. The web picture is passed to onLoaded only, not set on imgAvar.
    DrawAvatar(1, user_id, onLoaded, nullptr, nullptr);
    LoadFaceBookOrGoogleAvatar(avatarUrl, onLoaded);
}

void SocialResouces::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, const OnLoaded& onLoaded,
                                                const std::function<void()>& onFailed) {
    // The hash turns an address of any length and characters into a fixed-length file name, and
    // serves as the key in memory too.
    const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
    if (auto it = dictUserProfileAvatars.find(key); it != dictUserProfileAvatars.end()) {
        if (onLoaded) onLoaded(it->second);
        return;
    }
    const std::string folder = IOUtils::USER_PROFILE_AVATAR();
    const std::string file = key + ".jpg";
    const std::string path = engine::Files::Join(folder, file);
    if (engine::Files::Exists(path)) {
        SocialSprite sprite = IOUtils::LoadSpriteFromCache(path);
        // A cached file that does not decode falls through to a new download, which overwrites it.
        if (sprite.picture) {
            if (onLoaded) onLoaded(sprite);
            dictUserProfileAvatars[key] = sprite;
            return;
        }
    }
    // Only web addresses are fetched, within the picture download's size limits.
    if (!RemoteImage::IsWebAddress(avatarUrl)) {
        engine::Log::Warning("SocialResouces: the picture address is not a web address; nothing is fetched");
        if (onFailed) onFailed();
        return;
    }
    std::unique_ptr<engine::HttpRequest> request = RemoteImage::Request(avatarUrl);
    // The raw pointer identifies the request inside its own callback; moving the unique_ptr into
    // downloads_ later does not change the address.
    engine::HttpRequest* raw = request.get();
    raw->onDone = [this, raw, key, folder, file, onLoaded, onFailed](engine::HttpRequest& done) {
        std::string error;
        engine::PicturePtr picture = RemoteImage::Received(done, error);
        if (picture) {
            SocialSprite sprite{{}, picture};
            IOUtils::SaveCache(folder, file, done.text);
            if (onLoaded) onLoaded(sprite);
            dictUserProfileAvatars[key] = sprite;
        } else {
            engine::Log::Warning("SocialResouces: a player's picture did not arrive: " + error);
            if (onFailed) onFailed();
        }
        // Released after this callback returns.
        engine::MainThread::Post([self = engine::Handle<SocialResouces>(this), raw] {
            if (SocialResouces* s = self.get())
                std::erase_if(s->downloads_, [raw](const auto& r) { return r.get() == raw; });
        });
    };
    downloads_.push_back(std::move(request));
}

// Frame 2 is animated and the rest share one sprite. Only frame 1 switches the image on; other
// numbers leave its active state as it was.
void SocialResouces::GetMemberFrame(int idFrame, engine::Image* imgFrame, engine::SkeletonGraphic* animFrame) {
    if (idFrame == 2) {
        SetActive(imgFrame, false);
        PlayAnimated(animFrame, "active");
        return;
    }
    if (!imgFrame) return;
    SetActive(animFrame, false);
    if (idFrame == 1) SetActive(imgFrame, true);
    imgFrame->SetSprite("UI2020/Social/Badge/Ui_badge_item_selected");
}

std::string SocialResouces::GetTeamAvatarSprite(int avatarId) {
    return "UI2020/Social/Avatar/Ui_social_avt_" + std::to_string(avatarId);
}

// Gives an empty string when there is no manager or record, unlike GetMyTeamAvatar, which falls
// back to badge 0.
std::string SocialResouces::GetCurrentTeamAvatar() {
    const std::optional<TeamData>* team = SocialDataManager::GetMyTeamData();
    return team && *team ? GetTeamAvatarSprite((*team)->avatar_id) : std::string();
}

std::string SocialResouces::GetStickerSprite(int catagory, int sticker_id) {
    static const char* const prefixes[] = {"UI2020/Social/stickers/sticker_1/sticker_",
                                           "UI2020/Social/stickers/sticker_2/sticker_",
                                           "UI2020/Social/stickers/sticker_3/sticker_",
                                           "UI2020/Social/stickers/sticker_4/emoji"};
    // Guards the table index, as categories count from 1. Category 2 with sticker 5 ends in
    // sticker_2/sticker_5, category 4 with 7 in sticker_4/emoji7; the sticker number itself is not
    // checked.
    if (catagory < 1 || catagory > 4) return {};
    return prefixes[catagory - 1] + std::to_string(sticker_id);
}
