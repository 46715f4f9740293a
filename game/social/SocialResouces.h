#pragma once
// The pictures of the social screens: members' avatars and frames, team badges and chat stickers.
// Stand-in: so far the built-in avatars and frames and the sticker names; web pictures, animated
// avatars' skeletons and the profile reset come with the social resources.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct SocialResouces {
    // Draws a member's avatar: a still picture into `imgAvar` (and to `onLoaded`), or the animated
    // view `animAvar` for the animated avatars 4 to 6. Either view may be null.
    static void GetMemberAvatar(int user_id, int avatarId, const std::string& avatarUrl,
                                const std::function<void(const std::string& sprite)>& onLoaded,
                                engine::GameObject* animAvar, engine::Image* imgAvar);
    // Frame 2 is animated; every other frame is the still frame picture.
    static void GetMemberFrame(int idFrame, engine::Image* imgFrame, engine::GameObject* animFrame);
    // The sticker's picture name; empty for a category outside 1 to 4.
    static std::string GetStickerSprite(int catagory, int sticker_id);
    static std::string GetTeamAvatarSprite(int avatarId) { return "UI2020/Social/Avatar/Ui_social_avt_" + std::to_string(avatarId); }
};
