#pragma once
// A team badge: a background shape drawn as a border and a core layer, an icon on it, and three
// colours of GameSetting::badgeColor. The whole badge travels as one integer, the badge id: the
// parts as two-digit numbers in the order background, icon, border, core, icon colour (the long
// form, 9 or 10 digits), or without the icon colour (the short form, at most 8 digits).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

struct TeamBadge {
    int bg = 0, icon = 0, border = 0, core = 0, iconColor = 0;

    // The default badge of a new team, in the short form.
    static constexpr int DefaultId = 1010102;

    // Decodes `id`; false for an id of fewer than 4 digits. A short form takes `lastIconColor` as its
    // icon colour; a long form sets `lastIconColor` to its own.
    static bool Decode(long long id, TeamBadge& out, int& lastIconColor);
    // The long form of the parts; a 0 part is written "00".
    long long LongId() const;
    static std::string TwoDigits(int part);

    static std::string BorderSprite(int bg) { return "UI2020/Social/Badge/Ui_badge_border_" + std::to_string(bg); }
    static std::string CoreSprite(int bg) { return "UI2020/Social/Badge/Ui_badge_core_" + std::to_string(bg); }
    static std::string IconSprite(int icon) { return "UI2020/Social/Badge/Ui_badge_icon_" + std::to_string(icon); }
    static std::string ThumbnailSprite(int bg) { return "UI2020/Social/Badge/Ui_badge_bg_" + std::to_string(bg); }
};

class ItemBadgeController : public engine::Behaviour {
public:
    int typeBg = 0, typeIcon = 0, typeBorderColor = 0, typeCoreColor = 0, typeIconColor = 0;
    engine::Handle<engine::Image> imgBadgeBorder, imgBadgeCore, imgBadgeIcon;

    // Sets the parts that are not 0.
    void SetUiBadge(int bg, int icon, int border, int core, int iconColor);
    // Icons 1 to 5 are always white; 6 to 10 take the icon colour.
    void RefreshColor();
    TeamBadge Parts() const { return {typeBg, typeIcon, typeBorderColor, typeCoreColor, typeIconColor}; }

    void Awake() override;

private:
    void BindLayers();
};
