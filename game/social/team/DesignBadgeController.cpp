/*
 * Runs the popup that edits a team badge part by part. Awake binds the buttons, copies the badge
 * of the open editor or creation screen onto a preview and builds three lists of tappable items
 * numbered from 1. A tap on an item changes the preview through SetUiBadge, where 0 means that a
 * part stays as it is, and typeColor decides which of three colours the shared colour list edits.
 * OnOk reads the parts back from the preview, packs them into one badge id and passes it on before
 * the popup destroys itself.
 */
#include "social/team/DesignBadgeController.h"

#include "core/state/GameSetting.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/UISocialHandle.h"
#include "social/team/ItemBadgeController.h"
#include "social/team/TeamScreens.h"
#include "social/team/TeamUi.h"

REGISTER_COMPONENT(DesignBadgeController);

using TeamUi::Find;
using TeamUi::FindObject;

namespace {

template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// A missing button, or one without an Image, is passed over.
void SetTab(engine::Button* button, const std::string& sprite) {
    if (auto* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

void DesignBadgeController::Awake() {
    TakeInstance();
    engine::Transform* root = transform();
    itemBadge = H(Find<ItemBadgeController>(root, "Main/Preview"));
    objSelectBg = H(FindObject(root, "Main/Backgrounds"));
    objSelectIcon = H(FindObject(root, "Main/Icons"));
    objSelectColor = H(FindObject(root, "Main/Colours"));
    // The content handles name the same objects as the three lists above, so hiding a list hides
    // its content with it.
    objContentSelectBg = objSelectBg;
    objContentSelectIcon = objSelectIcon;
    objContentSelectColor = objSelectColor;
    itemBgTemplate = H(FindObject(root, "Main/Backgrounds/Item"));
    itemIconTemplate = H(FindObject(root, "Main/Icons/Item"));
    itemColorTemplate = H(FindObject(root, "Main/Colours/Item"));
    btnClose = H(Find<engine::Button>(root, "Main/BtnClose"));
    btnOk = H(Find<engine::Button>(root, "Main/BtnOk"));
    btnDice = H(Find<engine::Button>(root, "Main/BtnDice"));
    btnExternal = H(Find<engine::Button>(root, "Main/TabOuter"));
    txtExternal = H(Find<TextStyle>(root, "Main/TabOuter/Label"));
    txtInternal = H(Find<TextStyle>(root, "Main/TabInner/Label"));
    btnInternal = H(Find<engine::Button>(root, "Main/TabInner"));
    btnBorder = H(Find<engine::Button>(root, "Main/BtnBorder"));
    btnCore = H(Find<engine::Button>(root, "Main/BtnCore"));
    // The listeners hold this handle instead of `this` and test it at the tap, so a tap that finds
    // the designer gone does nothing.
    engine::Handle<DesignBadgeController> self(this);
    auto bind = [self](engine::Button* b, auto fn) {
        if (!b) return;
        // Old listeners go first, so that one tap runs one action.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, fn] { if (DesignBadgeController* d = self.get()) fn(*d); });
    };
    bind(btnClose.get(), [](DesignBadgeController& d) { TeamUi::Click(); d.Hide(); });
    bind(btnOk.get(), [](DesignBadgeController& d) { d.OnOk(); });
    bind(btnDice.get(), [](DesignBadgeController& d) { d.OnDice(); });
    bind(btnExternal.get(), [](DesignBadgeController& d) { d.ShowOuterTab(true); });
    bind(btnInternal.get(), [](DesignBadgeController& d) { d.ShowInnerTab(); });
    bind(btnBorder.get(), [](DesignBadgeController& d) { d.ChooseBorder(true); });
    bind(btnCore.get(), [](DesignBadgeController& d) { d.ChooseCore(); });

    // The badge being changed: the editor's, then the creation screen's, which wins when both exist.
    strAvatarID.clear();
    if (EditTeamInfo* editor = EditTeamInfo::Instance.get(); editor && editor->imgAvatar && itemBadge) {
        const TeamBadge p = editor->imgAvatar->Parts();
        itemBadge->SetUiBadge(p.bg, p.icon, p.border, p.core, p.iconColor);
        strAvatarID = std::to_string(editor->_idAvatar);
    }
    if (CreateTeam* create = CreateTeam::instance.get(); create && create->itemBadge && itemBadge) {
        const TeamBadge p = create->itemBadge->Parts();
        itemBadge->SetUiBadge(p.bg, p.icon, p.border, p.core, p.iconColor);
        // idAvata is static, so the id is read from the class while the parts come from the
        // screen's own badge view.
        strAvatarID = std::to_string(CreateTeam::idAvata);
    }

    // Fills one list: rows 1 to `count` are made from the template beside it, `draw` paints row n
    // and `choose` is the setter that a tap on it calls with n.
    auto build = [&](engine::GameObject* tmpl, int count, std::vector<engine::Handle<engine::GameObject>>& out, auto draw,
                     auto choose) {
        if (!tmpl) return;
        tmpl->SetActive(false);
        for (int n = 1; n <= count; ++n) {
            engine::GameObject* item = TeamUi::MakeRow(tmpl, tmpl->transform()->parent()->gameObject(), "Item" + std::to_string(n));
            if (auto* image = item->GetComponent<engine::Image>()) draw(*image, n);
            if (auto* button = item->GetComponent<engine::Button>())
                button->onClick.AddListener([self, n, choose, item = engine::Handle<engine::GameObject>(item)] {
                    TeamUi::Click();
                    // The tapped row is marked even if the designer has gone. Otherwise the setter
                    // called next runs Mark over the whole list, which also clears the row marked
                    // before.
                    if (item)
                        if (engine::Transform* mark = item->transform()->Find("Selected")) mark->gameObject()->SetActive(true);
                    if (DesignBadgeController* d = self.get()) (d->*choose)(n);
                });
            // Rows are appended in order, so index i holds part number i + 1. Mark relies on this.
            out.emplace_back(item);
        }
    };
    build(itemBgTemplate.get(), quantityBadgeBg, lstItemBadgeBg,
          [](engine::Image& image, int n) { image.SetSprite(TeamBadge::ThumbnailSprite(n)); image.SetNativeSize(); },
          &DesignBadgeController::SetTypeBadgeBg);
    build(itemIconTemplate.get(), quantityBadgeIcon, lstItemBadgeIcon,
          [](engine::Image& image, int n) {
              image.SetSprite(TeamBadge::IconSprite(n));
              image.SetNativeSize();
              // The same shift that ItemBadgeController gives icon 2, so the list and the preview
              // agree.
              if (n == 2) image.transform()->SetLocalPosition({-5, 0, 0});
          },
          &DesignBadgeController::SetTypeBadgeIcon);
    build(itemColorTemplate.get(), quantityBadgeColor, lstItemBadgeColor,
          [](engine::Image& image, int n) { image.SetColor(GameSetting::badgeColor[static_cast<size_t>(n - 1)]); },
          &DesignBadgeController::SetTypeBadgeColor);

    if (itemBadge) {
        // The text is empty when neither screen supplied a badge, and std::stoi throws on an empty
        // string.
        if (!strAvatarID.empty()) UISocialHandle::DrawBadge(std::stoi(strAvatarID), itemBadge.get());
        // The marks are read from the preview after it is drawn, so they match the badge on show.
        Mark(lstItemBadgeBg, itemBadge->typeBg);
        Mark(lstItemBadgeIcon, itemBadge->typeIcon);
        Mark(lstItemBadgeColor, itemBadge->typeBorderColor);
    }
    PartsToTexts();
    // Opens without a click sound and sets typeColor to 1, in step with the border colour marked
    // above.
    ShowOuterTab(false);
}

void DesignBadgeController::OnDestroy() {
    GiveUpInstance();
}

// Tells the hub, if there is one, that the badge popup is closing, then destroys the popup's
// object.
void DesignBadgeController::Hide() {
    if (UISocialHandle* hub = UISocialHandle::instance.get()) hub->CloseUITeamBadge();
    engine::Destroy(gameObject());
}

// Shows the "Selected" child of item n and hides it on the others. With n = 3 the item at index 2
// is lit; n = 0 matches no item and clears the list.
void DesignBadgeController::Mark(std::vector<engine::Handle<engine::GameObject>>& items, int n) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i])
            if (engine::Transform* mark = items[i]->transform()->Find("Selected"))
                mark->gameObject()->SetActive(static_cast<int>(i) + 1 == n);
}

// One colour list serves border, core and icon, so its mark must be set again whenever typeColor
// changes.
void DesignBadgeController::MarkColours() {
    if (!itemBadge) return;
    Mark(lstItemBadgeColor, typeColor == 2   ? itemBadge->typeCoreColor
                            : typeColor == 1 ? itemBadge->typeBorderColor
                                             : itemBadge->typeIconColor);
}

// Copies the preview's parts into the two-digit texts that OnOk joins, such as core colour 2 as
// "02". Without a preview the texts keep their last values.
void DesignBadgeController::PartsToTexts() {
    if (!itemBadge) return;
    strIdBG = TeamBadge::TwoDigits(itemBadge->typeBg);
    strIdIcon = TeamBadge::TwoDigits(itemBadge->typeIcon);
    strIdBorderColor = TeamBadge::TwoDigits(itemBadge->typeBorderColor);
    strIdCoreColor = TeamBadge::TwoDigits(itemBadge->typeCoreColor);
    strIdIconColor = TeamBadge::TwoDigits(itemBadge->typeIconColor);
}

void DesignBadgeController::ShowOuterTab(bool sound) {
    if (sound) TeamUi::Click();
    if (objSelectBg) objSelectBg->SetActive(true);
    if (objSelectIcon) objSelectIcon->SetActive(false);
    SelectTab(true);
    for (engine::Button* b : {btnBorder.get(), btnCore.get()})
        if (b) b->gameObject()->SetActive(true);
    // Coming back to the outer tab selects the border again, even if the core was chosen before.
    ChooseBorder(false);
    if (objSelectColor) objSelectColor->SetActive(true);
}

void DesignBadgeController::ShowInnerTab() {
    TeamUi::Click();
    if (objSelectBg) objSelectBg->SetActive(false);
    if (objSelectIcon) objSelectIcon->SetActive(true);
    SelectTab(false);
    for (engine::Button* b : {btnBorder.get(), btnCore.get()})
        if (b) b->gameObject()->SetActive(false);
    typeColor = 3;
    // Icons 1 to 5 are drawn white and take no colour, so the colour list is shown for icons above
    // 5 alone.
    if (objSelectColor) objSelectColor->SetActive(itemBadge && itemBadge->typeIcon > 5);
    // Must come after typeColor is 3, or the list would show the mark of the border or core
    // colour.
    MarkColours();
}

void DesignBadgeController::SelectTab(bool outer) {
    SetTab(btnExternal.get(), outer ? sprTabSelect : sprTabDeselect);
    SetTab(btnInternal.get(), outer ? sprTabDeselect : sprTabSelect);
    // The two labels swap roles with the tab, and both are restyled, so the one left behind loses
    // its chosen look.
    TextStyle* chosen = outer ? txtExternal.get() : txtInternal.get();
    TextStyle* other = outer ? txtInternal.get() : txtExternal.get();
    if (chosen) chosen->ChangeStyleText(TYPE_TEXT::ContentNumber);
    if (other) other->ChangeStyleTextCustomize(TextStyle::colorMenuSocial, TYPE_OUTLINE_SHADOW::None);
}

// `sound` is false when the tab switch makes the choice and true when the player taps the button.
void DesignBadgeController::ChooseBorder(bool sound) {
    if (sound) TeamUi::Click();
    SetTab(btnBorder.get(), sprTabSelect);
    SetTab(btnCore.get(), sprTabDeselect);
    typeColor = 1;
    MarkColours();
}

void DesignBadgeController::ChooseCore() {
    TeamUi::Click();
    SetTab(btnCore.get(), sprTabSelect);
    SetTab(btnBorder.get(), sprTabDeselect);
    typeColor = 2;
    MarkColours();
}

void DesignBadgeController::SetTypeBadgeBg(int n) {
    Mark(lstItemBadgeBg, n);
    // The zeros leave icon and colours as they are.
    if (itemBadge) itemBadge->SetUiBadge(n, 0, 0, 0, 0);
    strIdBG = TeamBadge::TwoDigits(n);
}

void DesignBadgeController::SetTypeBadgeIcon(int n) {
    // On the inner tab, where typeColor is 3, the colour list follows the icon: icon 4 hides it
    // and icon 7 shows it. With typeColor 1 or 2 it stays visible, as it then edits the border or
    // core.
    if (objSelectColor) objSelectColor->SetActive(n > 5 || typeColor != 3);
    Mark(lstItemBadgeIcon, n);
    if (itemBadge) {
        itemBadge->SetUiBadge(0, n, 0, 0, 0);
        // SetUiBadge does not touch the tint when the icon alone changes. Without this call, going
        // from a coloured icon 8 to icon 3 would leave icon 3 tinted.
        itemBadge->RefreshColor();
    }
    strIdIcon = TeamBadge::TwoDigits(n);
}

// Sends the colour to the part that typeColor names and updates that part's text with it, so
// preview and text stay in step.
void DesignBadgeController::SetTypeBadgeColor(int n) {
    Mark(lstItemBadgeColor, n);
    if (!itemBadge) return;
    if (typeColor == 2) {
        itemBadge->SetUiBadge(0, 0, 0, n, 0);
        strIdCoreColor = TeamBadge::TwoDigits(n);
    } else if (typeColor == 1) {
        itemBadge->SetUiBadge(0, 0, n, 0, 0);
        strIdBorderColor = TeamBadge::TwoDigits(n);
    } else {
        itemBadge->SetUiBadge(0, 0, 0, 0, n);
        strIdIconColor = TeamBadge::TwoDigits(n);
    }
}

void DesignBadgeController::OnDice() {
    TeamUi::Click();
    // The + 1 treats the upper bound as exclusive: 12 backgrounds give Range(1, 13), meant for 1
    // to 12.
    const int bg = engine::Random::Range(1, quantityBadgeBg + 1);
    const int icon = engine::Random::Range(1, quantityBadgeIcon + 1);
    const int border = engine::Random::Range(1, quantityBadgeColor + 1);
    const int core = engine::Random::Range(1, quantityBadgeColor + 1);
    const int iconColor = engine::Random::Range(1, quantityBadgeColor + 1);
    SetTypeBadgeBg(bg);
    SetTypeBadgeIcon(icon);
    // The colours follow the icon because SetUiBadge accepts an icon colour for icons above 5
    // only, judged by the icon already set.
    if (itemBadge) itemBadge->SetUiBadge(0, 0, border, core, iconColor);
    strIdBG = TeamBadge::TwoDigits(bg);
    strIdIcon = TeamBadge::TwoDigits(icon);
    strIdBorderColor = TeamBadge::TwoDigits(border);
    strIdCoreColor = TeamBadge::TwoDigits(core);
    // For icons 1 to 5 this rolled number is not stored in the preview. OnOk rebuilds the texts
    // from the preview, so the saved id carries the preview's icon colour instead.
    strIdIconColor = TeamBadge::TwoDigits(iconColor);
    Mark(lstItemBadgeColor, typeColor == 2 ? core : typeColor == 1 ? border : iconColor);
}

void DesignBadgeController::OnOk() {
    TeamUi::Click();
    // Makes the preview the source of the saved id, whatever the setters or the dice wrote into
    // the texts.
    PartsToTexts();
    if (CreateTeam* create = CreateTeam::instance.get(); create && itemBadge) {
        const TeamBadge p = itemBadge->Parts();
        create->SetUiBadge(p.bg, p.icon, p.border, p.core, p.iconColor);
    }
    // The order must be the one that TeamBadge::Decode splits: background, icon, border, core,
    // icon colour.
    strAvatarID = strIdBG + strIdIcon + strIdBorderColor + strIdCoreColor + strIdIconColor;
    // The leading zero is lost: parts 1, 1, 1, 2, 0 join to "0101010200" and become 101010200. The
    // largest badge, 12 10 20 20 20, gives 1210202020, which still fits a 32-bit int; a background
    // of 22 or more would not.
    CreateTeam::idAvata = static_cast<int>(std::stoll(strAvatarID));
    if (EditTeamInfo* editor = EditTeamInfo::Instance.get()) editor->SetIDAavata(CreateTeam::idAvata);
    Hide();
}
