#include "social/SocialResouces.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* AvatarBase = "UI2020/AvatarMember/avatardefaul";

void Still(const std::string& sprite, const std::function<void(const std::string&)>& onLoaded,
           engine::GameObject* animAvar, engine::Image* imgAvar) {
    if (animAvar) animAvar->SetActive(false);
    if (imgAvar) {
        imgAvar->gameObject()->SetActive(true);
        imgAvar->SetSprite(sprite);
    }
    if (onLoaded) onLoaded(sprite);
}

}  // namespace

void SocialResouces::GetMemberAvatar(int /*user_id*/, int avatarId, const std::string& /*avatarUrl*/,
                                     const std::function<void(const std::string&)>& onLoaded,
                                     engine::GameObject* animAvar, engine::Image* imgAvar) {
    if (avatarId < 0) {
        Still(std::string(AvatarBase) + "1", onLoaded, nullptr, nullptr);
        return;
    }
    if (avatarId == 3) return;  // the web picture
    if (avatarId >= 4 && avatarId <= 6) {
        if (imgAvar) imgAvar->gameObject()->SetActive(false);
        if (animAvar) animAvar->SetActive(true);
        return;
    }
    const int picture = avatarId >= 7 ? avatarId - 4 : (avatarId == 2 ? 2 : 1);
    Still(AvatarBase + std::to_string(picture), onLoaded, animAvar, imgAvar);
}

void SocialResouces::GetMemberFrame(int idFrame, engine::Image* imgFrame, engine::GameObject* animFrame) {
    if (idFrame == 2) {
        if (imgFrame) imgFrame->gameObject()->SetActive(false);
        if (animFrame) animFrame->SetActive(true);
        return;
    }
    if (!imgFrame) return;
    if (animFrame) animFrame->SetActive(false);
    if (idFrame == 1) imgFrame->gameObject()->SetActive(true);
    imgFrame->SetSprite("UI2020/Social/Badge/Ui_badge_item_selected");
}

std::string SocialResouces::GetStickerSprite(int catagory, int sticker_id) {
    switch (catagory) {
        case 1: return "UI2020/Social/stickers/sticker_1/sticker_" + std::to_string(sticker_id);
        case 2: return "UI2020/Social/stickers/sticker_2/sticker_" + std::to_string(sticker_id);
        case 3: return "UI2020/Social/stickers/sticker_3/sticker_" + std::to_string(sticker_id);
        case 4: return "UI2020/Social/stickers/sticker_4/emoji" + std::to_string(sticker_id);
        default: return "";
    }
}
