#pragma once
// The upgrade button and star pictures that the item cell and the per-restaurant cards share.
namespace UpgradeSprites {
inline constexpr const char* ButtonLock = "Upgrade/Ui_upgrade_button_lock";
inline constexpr const char* ButtonBuy = "Upgrade/Ui_upgrade_button_buy";
inline constexpr const char* ButtonMax = "Upgrade/Ui_upgrade_button_max";
inline constexpr const char* Star = "Upgrade/Ui_upgrade_star";
inline constexpr const char* StarEmpty = "Upgrade/Ui_upgrade_star_empty";
}  // namespace UpgradeSprites
