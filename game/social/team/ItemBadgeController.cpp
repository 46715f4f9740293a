/*
 * Packs and unpacks badge ids and paints a badge onto its border, core and icon images. The view
 * remembers each part as a number, so that callers can change one part and read the whole badge
 * back through Parts.
 */
#include "social/team/ItemBadgeController.h"

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ItemBadgeController);

bool TeamBadge::Decode(long long id, TeamBadge& out, int& lastIconColor) {
    const std::string digits = std::to_string(id);
    // On failure both `out` and lastIconColor are left untouched.
    if (id < 0 || digits.size() < 4) return false;
    // A background below 10 loses its leading zero, so the short form has 7 or 8 digits and the
    // long one 9 or 10. For example, 1010102 splits into 1, 01, 01, 02, and 1210202005 into 12,
    // 10, 20, 20, 05.
    if (digits.size() <= 8) {
        out.bg = static_cast<int>(id / 1000000);
        out.icon = static_cast<int>(id % 1000000 / 10000);
        out.border = static_cast<int>(id % 10000 / 100);
        out.core = static_cast<int>(id % 100);
        out.iconColor = lastIconColor;
        return true;
    }
    out.bg = static_cast<int>(id / 100000000);
    out.icon = static_cast<int>(id % 100000000 / 1000000);
    out.border = static_cast<int>(id % 1000000 / 10000);
    out.core = static_cast<int>(id % 10000 / 100);
    out.iconColor = static_cast<int>(id % 100);
    lastIconColor = out.iconColor;
    return true;
}

std::string TeamBadge::TwoDigits(int part) {
    // Negative parts count as 0. Parts must stay below 100, since a third digit would shift the
    // parts before it in the id.
    if (part < 0) part = 0;
    return (part < 10 ? "0" : "") + std::to_string(part);
}

long long TeamBadge::LongId() const {
    return std::stoll(TwoDigits(bg) + TwoDigits(icon) + TwoDigits(border) + TwoDigits(core) + TwoDigits(iconColor));
}

namespace {

// Palette numbers start at 1. For 0 or a number past the end, `out` is unchanged and the caller
// keeps the present tint.
bool Colour(int n, engine::Color& out) {
    if (n < 1 || n > static_cast<int>(GameSetting::badgeColor.size())) return false;
    out = GameSetting::badgeColor[static_cast<size_t>(n - 1)];
    return true;
}

}  // namespace

void ItemBadgeController::BindLayers() {
    // A view may be placed by code without a template; it then binds what it has.
    auto find = [this](const char* path) -> engine::Image* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
    };
    // Looks up only layers still unbound, so the repeated calls from SetUiBadge and RefreshColor
    // keep handles already set, and painting works even before Awake.
    if (!imgBadgeBorder) imgBadgeBorder = engine::Handle<engine::Image>(find("Border"));
    if (!imgBadgeCore) imgBadgeCore = engine::Handle<engine::Image>(find("Core"));
    if (!imgBadgeIcon) imgBadgeIcon = engine::Handle<engine::Image>(find("Icon"));
}

void ItemBadgeController::Awake() { BindLayers(); }

void ItemBadgeController::SetUiBadge(int bg, int icon, int border, int core, int iconColor) {
    BindLayers();
    engine::Color c;
    if (bg != 0) {
        typeBg = bg;
        if (imgBadgeBorder) imgBadgeBorder->SetSprite(TeamBadge::BorderSprite(bg));
        if (imgBadgeCore) imgBadgeCore->SetSprite(TeamBadge::CoreSprite(bg));
    }
    if (icon != 0) {
        typeIcon = icon;
        if (imgBadgeIcon) {
            imgBadgeIcon->SetSprite(TeamBadge::IconSprite(icon));
            // The second icon's picture sits off its centre.
            imgBadgeIcon->transform()->SetLocalPosition(icon == 2 ? engine::Vec3{-5, 0, 0} : engine::Vec3{0, 0, 0});
        }
    }
    if (border != 0) {
        typeBorderColor = border;
        if (imgBadgeBorder && Colour(border, c)) imgBadgeBorder->SetColor(c);
    }
    if (core != 0) {
        typeCoreColor = core;
        if (imgBadgeCore && Colour(core, c)) imgBadgeCore->SetColor(c);
    }
    if (iconColor != 0) {
        // Tests the icon as updated above, so icon and colour may come in one call. For icons 1 to
        // 5 the image turns white and the stored colour is kept for a later coloured icon.
        if (typeIcon > 5) {
            typeIconColor = iconColor;
            if (imgBadgeIcon && Colour(iconColor, c)) imgBadgeIcon->SetColor(c);
        } else if (imgBadgeIcon) {
            imgBadgeIcon->SetColor(engine::Color::White());
        }
    }
}

void ItemBadgeController::RefreshColor() {
    BindLayers();
    if (!imgBadgeIcon) return;
    if (typeIcon <= 5) {
        imgBadgeIcon->SetColor(engine::Color::White());
        return;
    }
    engine::Color c;
    if (typeIconColor != 0 && Colour(typeIconColor, c)) imgBadgeIcon->SetColor(c);
}
