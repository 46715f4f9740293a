/*
 * Presents one booster at a time and sells it in threes while the level is paused. ShowUIBoostInfo
 * opens the popup and pauses; ShowInfoBoost fills it and stores the id and unit price that
 * BuyBoost later charges by, so it must run before a purchase. Close and BuyBoost resume the level
 * before hiding, except when gems are short: then the shop opens over a popup that stays up.
 * HideUIBoostInfo finally reads the static step trail to decide whether the pause popup comes
 * back.
 */
#include "level/flow/UIBoostInfo.h"

#include <array>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/TopBar.h"
#include "map/MiniTopbar.h"

REGISTER_COMPONENT(UIBoostInfo);

namespace {

// One row of the booster table. The picture is a pointer to a member, so it is read from the popup
// instance, and the price is a pointer, so a price changed after the table was built is still
// picked up.
struct BoosterInfo {
    int id;
    const char* description;
    std::string UIBoostInfo::*picture;
    int* price;
};

const std::array<BoosterInfo, 8>& Infos() {
    static const std::array<BoosterInfo, 8> infos{{
        {1, "Buy_SuperCook_GP", &UIBoostInfo::sprBoost1, &GameSetting::PriceBoost_1},
        {3, "Shop8", &UIBoostInfo::sprBoost3, &GameSetting::PriceBoost_3},
        {4, "Text_boost_info_FastServe", &UIBoostInfo::sprBoost4, &GameSetting::PriceBoost_4},
        {5, "Tus27", &UIBoostInfo::sprBoost5, &GameSetting::PriceBoost_5},
        {6, "Tus28", &UIBoostInfo::sprBoost6, &GameSetting::PriceBoost_6},
        {10, "Text_boost_info_Candy", &UIBoostInfo::sprBoost10, &GameSetting::PriceBoost_10},
        {11, "Test_boost_info_EazyCombo", &UIBoostInfo::sprBoost11, &GameSetting::PriceBoost_11},
        {26, "Text_boost_info_HelpingHand", &UIBoostInfo::sprBoost26, &GameSetting::PriceBoost_26},
    }};
    return infos;
}

// Null for an id outside the table: ShowInfoBoost then keeps the previous picture and price, and
// BuyBoost sells nothing.
const BoosterInfo* InfoOf(int id) {
    for (const BoosterInfo& info : Infos())
        if (info.id == id) return &info;
    return nullptr;
}

// Terms of the description for each booster, for the language-file check.
constexpr const char* DescriptionTerms[] = {"Buy_SuperCook_GP", "Shop8", "Text_boost_info_FastServe", "Tus27",
                                           "Tus28", "Text_boost_info_Candy", "Test_boost_info_EazyCombo",
                                           "Text_boost_info_HelpingHand"};
// ShowInfoBoost builds these names itself as "Boost_" plus the id, so a booster added to the table
// needs its name here too.
constexpr const char* NameTerms[] = {"Boost_1", "Boost_3", "Boost_4", "Boost_5", "Boost_6", "Boost_10", "Boost_11", "Boost_26"};

// Enumerators are taken as id minus one, so booster 4 becomes value 3; 26 does not follow that
// rule and is named directly.
BOOST_TYPE KindOf(int id) { return id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1); }

AudioManage* Audio() { return AudioManage::instance.get(); }

}  // namespace

std::string UIBoostInfo::PauseTrail() {
    std::string joined;
    for (const std::string& step : userInteractBoostGamepause) joined += step + " ";
    return joined;
}

void UIBoostInfo::Awake() {
    // A second run would add the click listeners again, and one tap would then buy twice.
    if (bound_) return;
    bound_ = true;
    (void)DescriptionTerms;
    (void)NameTerms;
    imgBlack = Require<engine::Image>("ImgBlack");
    ImgBoost = Require<engine::Image>("Main/ImgBoost");
    txtBoostName = Require<engine::Text>("Main/Name");
    txtContent = Require<engine::Text>("Main/Content");
    txtPrice3 = Require<engine::Text>("Main/BtnBuy3/Price");
    engine::Button* buy = Require<engine::Button>("Main/BtnBuy3");
    engine::Button* close = Require<engine::Button>("Main/BtnClose");
    // Either button may be null after a failed binding, so this must come before the listeners are
    // added.
    if (bindingFailed()) return;
    engine::Handle<UIBoostInfo> self(this);
    buy->onClick.AddListener([self] {
        if (self) self->BuyBoost();
    });
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void UIBoostInfo::OnEnable() {
    SceneSingleton::OnEnable();
    // The backdrop is a child of the popup, so both scales multiply: 1.2 x 0.85 = 1.02. The
    // content shrinks while the backdrop still covers slightly more than its usual area.
    if (GameSetting::isSceneIPAD) {
        if (imgBlack) imgBlack->transform()->SetLocalScale({1.2f, 1.2f, 1.f});
        transform()->SetLocalScale({0.85f, 0.85f, 1.f});
    }
}

void UIBoostInfo::ShowUIBoostInfo() {
    gameObject()->SetActive(true);
    transform()->SetLocalPosition({0, 0, 0});
    if (imgBlack) {
        imgBlack->gameObject()->SetActive(true);
        // Starts each showing from a clear backdrop; otherwise a reopened popup would begin with
        // the darkness left by the last fade.
        engine::Color c = imgBlack->color();
        c.a = 0.f;
        imgBlack->SetColor(c);
        // Real time: the level is paused while the backdrop darkens.
        engine::Tweens::Fade(imgBlack.get(), 0.87f, 0.4f).SetUpdate(true).SetTarget(imgBlack.get());
    }
    GameSetting::OnPauseGame();
    ShowMiniTopbar();
    GameSetting::StopAllAudio();
    // Adds the second step only when exactly one is recorded. Opened straight from the level the
    // trail is empty and stays so, and a trail that already has two steps is left as it is.
    if (userInteractBoostGamepause.size() == 1) userInteractBoostGamepause.emplace_back("ShowUIBoostInfo");
}

void UIBoostInfo::ShowMiniTopbar() {
    if (miniTopbar_) miniTopbar_->gameObject()->SetActive(true);
    else if (MiniTopbar* mini = MiniTopbar::Current()) miniTopbar_ = engine::Handle<MiniTopbar>(mini);
    else if (UIController* ui = UIController::Instance()) {
        // A newly created bar gets its four switches here, hence the return before onShow; a kept
        // or already current bar gets the same four there.
        ui->InitMiniTopbar(false, true, true, false);
        miniTopbar_ = engine::Handle<MiniTopbar>(MiniTopbar::Current());
        return;
    }
    if (miniTopbar_) miniTopbar_->onShow(false, true, true, false);
}

void UIBoostInfo::ShowInfoBoost(int ID) {
    GameSetting::isShowPopupBoost = 0;
    const std::string name = "Boost_" + std::to_string(ID);
    if (txtBoostName) I18nExtension::SetTextI18n(txtBoostName.get(), name);
    if (const BoosterInfo* info = InfoOf(ID)) {
        if (txtContent) I18nExtension::SetTextI18n(txtContent.get(), info->description);
        if (ImgBoost) {
            ImgBoost->SetSprite(this->*(info->picture));
            ImgBoost->SetNativeSize();
            ImgBoost->transform()->SetLocalScale({1.3f, 1.3f, 1.f});
        }
        // Holds the price of one. The label and BuyBoost both multiply it by three, so a unit
        // price of 12 is shown and charged as 36; change both together.
        priceBoost = *info->price;
        if (txtPrice3) txtPrice3->SetText(std::to_string(priceBoost * 3));
    }
    IDBoost = ID;
}

void UIBoostInfo::BuyBoost() {
    if (AudioManage* audio = Audio()) audio->PlayButtonNormalClick();
    const BoosterInfo* info = InfoOf(IDBoost);
    const int price = priceBoost * 3;
    DataManager* data = DataManager::GetInstance();
    if (info && price <= 0) {
        // Free boosters would come from a broken booster table; selling them for nothing is no fix.
        engine::Log::Error("UIBoostInfo: booster " + std::to_string(IDBoost) +
                           " has no price in the BoostShop table; nothing is sold");
        // Dropping the row skips the sale but still lets the popup resume the level and close
        // below.
        info = nullptr;
    }
    if (info && data) {
        const int gems = GameConstan::GetGem();
        if (gems < price) {
            // Remembers which booster the player was short for until the next ShowInfoBoost or a
            // paid purchase. The shop is asked for the difference only: a price of 30 with 12 gems
            // gives 18. Returning here keeps the level paused.
            GameSetting::isShowPopupBoost = IDBoost;
            if (UIController* ui = UIController::Instance()) ui->InitShopAI(price - gems);
            return;
        }
        GameSetting::isShowPopupBoost = 0;
        data->m_DataCurrency().AddBooster(KindOf(IDBoost), 3, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        // These three are put to use in the running level at once. The stock is raised first, so
        // it already holds the new three when the bar uses one.
        if (IDBoost == 4 || IDBoost == 5 || IDBoost == 10) {
            if (BoostGameplay* bar = BoostGameplay::Instance()) {
                bar->ResetNumBoost();
                bar->ShowUnlockBoost(IDBoost);
                if (IDBoost == 4) bar->UsingBoost4();
                else if (IDBoost == 5) bar->UsingBoost5();
                else bar->UsingBoost10();
            }
        }
        data->m_DataCurrency().CostGem(price, nullptr, true);
    }
    // Reached after a sale and also when nothing could be sold, so the level does not stay paused
    // behind a hidden popup.
    GameSetting::UnPauseGame();
    GameSetting::PlayAllAudio();
    if (miniTopbar_) miniTopbar_->UpdateTopbar(true, true, true, true);
    HideUIBoostInfo();
}

void UIBoostInfo::Close() {
    if (AudioManage* audio = Audio()) audio->PlayButtonClose();
    GameSetting::UnPauseGame();
    GameSetting::PlayAllAudio();
    HideUIBoostInfo();
}

// Callers resume the level before this, because it may open the pause popup again as its last
// step.
void UIBoostInfo::HideUIBoostInfo() {
    if (imgBlack) imgBlack->gameObject()->SetActive(false);
    // The mini top bar has no hide of its own yet; the kept one is switched off and reused.
    if (miniTopbar_) miniTopbar_->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    const std::string trail = PauseTrail();
    // The match is exact, including the blank after the last step and both spellings of the second
    // one; "PauseGame " alone does not count. The trail is static, so it is cleared before the
    // pause popup returns, or a later opening from the level would bring that popup up too.
    if (trail == "PauseGame ShowUiBoost " || trail == "PauseGame ShowUIBoostInfo ") {
        userInteractBoostGamepause.clear();
        if (TopBar* bar = TopBar::instance()) bar->PauseGame();
    }
}
