#pragma once
// The badge designer of team creation and editing: the outer tab picks the background and its
// border and core colours, the inner tab the icon and its colour; a die throws a random badge and
// OK writes the badge id to the creation screen and the open editor.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class ItemBadgeController;
class TextStyle;

class DesignBadgeController : public SceneSingleton<DesignBadgeController, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<DesignBadgeController>& instance = current_;
    static constexpr int quantityBadgeBg = 12, quantityBadgeIcon = 10, quantityBadgeColor = 20;

    engine::Handle<ItemBadgeController> itemBadge;
    int typeColor = 1;  // what the colour list edits: 1 border, 2 core, 3 icon
    engine::Handle<engine::GameObject> objSelectBg, objSelectIcon, objSelectColor;
    engine::Handle<engine::GameObject> objContentSelectBg, objContentSelectIcon, objContentSelectColor;
    engine::Handle<engine::GameObject> itemBgTemplate, itemIconTemplate, itemColorTemplate;
    std::vector<engine::Handle<engine::GameObject>> lstItemBadgeBg, lstItemBadgeIcon, lstItemBadgeColor;
    engine::Handle<engine::Button> btnClose, btnOk, btnDice, btnExternal, btnInternal, btnBorder, btnCore;
    engine::Handle<TextStyle> txtExternal, txtInternal;
    std::string sprTabSelect = "UI2020/btn_green", sprTabDeselect = "UI2020/btn_grey";
    std::string strAvatarID, strIdBG, strIdIcon, strIdBorderColor, strIdCoreColor, strIdIconColor;

    void Hide() override;
    void SetTypeBadgeBg(int n);
    void SetTypeBadgeIcon(int n);
    void SetTypeBadgeColor(int n);
    void OnDice();
    void OnOk();
    void ShowOuterTab(bool sound);
    void ShowInnerTab();
    void ChooseBorder(bool sound);
    void ChooseCore();

    void Awake() override;
    void OnDestroy() override;

private:
    // The chosen tab takes the selected sprite and label style, the other the normal ones.
    void SelectTab(bool outer);
    static void Mark(std::vector<engine::Handle<engine::GameObject>>& items, int n);
    void MarkColours();
    void PartsToTexts();
};
