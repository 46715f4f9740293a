#pragma once
// The pictures of the social screens: a player's avatar (built-in, animated or the player's web
// picture), the avatar frame, the team badge and the chat stickers. Web pictures are fetched once,
// kept in memory for the run and in the "user_datas" file cache for later runs.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/SingletonPersistent.h"
#include "core/rows/MemberData.h"
#include "engine/net/Http.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine

// A still picture: a catalogue sprite by name, or a decoded web picture.
struct SocialSprite {
    std::string name;
    engine::PicturePtr picture;
    bool empty() const { return name.empty() && !picture; }
    void ApplyTo(engine::Image& image) const;
};

// Class-wide file-cache and picture helpers.
struct IOUtils {
    // The avatar cache folder under the persistent data folder.
    static std::string USER_PROFILE_AVATAR();
    static bool SaveCache(const std::string& folderPath, const std::string& fileName, const std::string& bytes);
    static std::string LoadCache(const std::string& savePath);
    static SocialSprite LoadSpriteFromCache(const std::string& assetPath);
    // JPEG or PNG bytes within the web picture limits; none when they do not decode.
    static SocialSprite CreateSpriteFromBytes(const std::string& bytes);
    // Deletes the files of the folder made 4 days or more ago.
    static void ClearCacheFiles(const std::string& assetPath);
};

class SocialResouces : public SingletonPersistent<SocialResouces> {
public:
    using OnLoaded = std::function<void(const SocialSprite&)>;

    SocialResouces() { receivesFrameCalls_ = false; }

    // Replaced by an empty map on logout.
    std::map<std::string, SocialSprite> dictUserProfileAvatars;

    void GetMemberAvatar(const MemberData& data, const OnLoaded& onLoaded, engine::SkeletonGraphic* animAvar,
                         engine::Image* imgAvar);
    void GetMemberAvatar(int user_id, int avatarId, const std::string& avatarUrl, const OnLoaded& onLoaded,
                         engine::SkeletonGraphic* animAvar, engine::Image* imgAvar);
    // `onFailed` runs when no picture comes: not a web address, or a failed download.
    void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, const OnLoaded& onLoaded,
                                    const std::function<void()>& onFailed = {});
    static void GetMemberFrame(int idFrame, engine::Image* imgFrame, engine::SkeletonGraphic* animFrame);
    static std::string GetTeamAvatarSprite(int avatarId);
    static std::string GetCurrentTeamAvatar();
    static std::string GetStickerSprite(int catagory, int sticker_id);
    // The built-in picture of an avatar number; empty for the web picture (3) and the animated ones.
    static std::string BuiltInAvatar(int avatarId);

    int downloadsRunning() const { return static_cast<int>(downloads_.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawAvatar(int avatarId, int user_id, const OnLoaded& onLoaded, engine::SkeletonGraphic* animAvar,
                    engine::Image* imgAvar);
    void OnLogout() { dictUserProfileAvatars = {}; }
    std::vector<std::unique_ptr<engine::HttpRequest>> downloads_;
};
