#include "shop/ShopController.h"

#include <nlohmann/json.hpp>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/UIGameplayManager.h"
#include "map/UIMapHandle.h"
#include "tutorial/MoreTutorialBase.h"

REGISTER_COMPONENT(ShopController);
REGISTER_COMPONENT(ItemShopBoost);

namespace {

constexpr const char* FreeBoostKey = "FREEBOOST_X2_COINS";
constexpr int FreeBoostId = 10;

template <class T> void OnTap(engine::GameObject* go, T* owner, void (T::*handler)()) {
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self = engine::Handle<T>(owner), handler] {
        if (T* target = self.get()) (target->*handler)();
    });
}

}  // namespace

void ShopController::Awake() {
    if (!tabGem) tabGem = engine::Handle<engine::GameObject>(RequireChild("TabGem"));
    btnBoost = engine::Handle<engine::GameObject>(RequireChild("TabBoost"));
    btnBundles = engine::Handle<engine::GameObject>(RequireChild("TabBundles"));
    boostTab_ = engine::Handle<engine::GameObject>(RequireChild("BoostTab"));
    WeeklyGift = engine::Handle<engine::GameObject>(RequireChild("BoostTab/WeeklyGift"));
    DailyGift = engine::Handle<engine::GameObject>(RequireChild("BoostTab/DailyGift"));
    btnDailyGift = engine::Handle<engine::GameObject>(RequireChild("BoostTab/DailyGift/BtnDaily"));
    itemShopBoost.clear();
    if (boostTab_)
        for (ItemShopBoost* item : boostTab_->GetComponentsInChildren<ItemShopBoost>(true))
            itemShopBoost.emplace_back(item);
    OnTap(btnBoost.get(), this, &ShopController::OnClickBtnBoost);
    if (auto* button = btnBundles ? btnBundles->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([self = engine::Handle<ShopController>(this)] {
            if (self) self->OnShowShop(GameSupport::TAB_IAP::BUNDLES);
        });
}

void ShopController::OnShowShop(GameSupport::TAB_IAP tabIAP) {
    tab = tabIAP;
    if (engine::Transform* label = transform()->Find("Main/Message")) {
        if (auto* text = label->gameObject()->GetComponent<engine::Text>())
            I18nExtension::SetTextI18n(text, tabIAP == GameSupport::TAB_IAP::GEM     ? "Gems"
                                             : tabIAP == GameSupport::TAB_IAP::BOOST ? "Boosters"
                                                                                     : "Bundles");
        // The booster tab's own rows take the panel's middle.
        label->gameObject()->SetActive(tabIAP != GameSupport::TAB_IAP::BOOST);
    }
    if (boostTab_) boostTab_->SetActive(tabIAP == GameSupport::TAB_IAP::BOOST);
}

void ShopController::OnClickBtnBoost() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    OnShowShop(GameSupport::TAB_IAP::BOOST);
    if (GameData::OnGetLevel(1) <= 24 || GameSettingTutorial::HasTutorial("TUTORIAL_DAILY_GIFT")) return;
    if (!MoreTutorialBase::CanStart(TypeMoreTutorial::TutorialDailyWeeklyGift)) return;
    engine::GameObject* host = nullptr;
    if (UIMapHandle* map = UIMapHandle::Instance()) host = map->ObjectTut.get();
    else if (UIGameplayManager* level = UIGameplayManager::Instance()) host = level->ObjectTut.get();
    if (!host) {
        engine::Log::Info("ShopController: no tutorial holder in this scene; the gifts tutorial waits");
        return;
    }
    host->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialDailyWeeklyGift);
}

void ItemShopBoost::Awake() {
    if (engine::Transform* buy = transform()->Find("BtnBuy")) btnBuy = engine::Handle<engine::GameObject>(buy->gameObject());
    else ReportBindingFailure("ItemShopBoost: no BtnBuy below " + gameObject()->name());
    OnTap(btnBuy.get(), this, &ItemShopBoost::OnclickBuyBoost);
}

void ItemShopBoost::OnclickBuyBoost() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (id != FreeBoostId || GameSettingTutorial::HasTutorial(FreeBoostKey)) {
        engine::Log::Info("ItemShopBoost: booster " + std::to_string(id) + " is not on sale yet");
        return;
    }
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    GameSettingTutorial::SetTutorial(FreeBoostKey, 1);
    data->m_DataCurrency().AddBooster(static_cast<BOOST_TYPE>(id - 1), 3, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

bool ItemShopBoost::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"id"}, error) || !engine::ReadProp(props, "id", id, error)) return false;
    if (id < 1 || id > 12) {
        error = "booster id " + std::to_string(id) + " is outside 1 to 12";
        return false;
    }
    return true;
}
