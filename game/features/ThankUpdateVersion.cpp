/*
 * Shows the release text with a claim button and pays out the gift held in the static fields of
 * GameSetting. OnEnable loads those fields first, then UIReward builds the Reward list from them
 * and sets the button's label. onClaim pays from GameSetting itself, while Reward only feeds the
 * box that displays the items. A change to how the fields are read therefore has to be made in
 * RewardPresent, UIReward and the paying code alike.
 */
#include "features/ThankUpdateVersion.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"

REGISTER_COMPONENT(ThankUpdateVersion);

// A -1 at the front of the booster ids means no boosters, the same as an empty list. Coins, gems
// and hearts count as soon as they are not 0.
bool ThankUpdateVersion::RewardPresent() {
    return GameSetting::coinThanks != 0 || GameSetting::gemThanks != 0 || GameSetting::heartThanks != 0 ||
           (!GameSetting::lstIDBoostThanks.empty() && GameSetting::lstIDBoostThanks.front() != -1);
}

void ThankUpdateVersion::Awake() {
    scroll = Require<engine::ScrollRect>("BG/Scroll");
    Content = Require<engine::Text>("BG/Scroll/Viewport/Content");
    btnClaim = Require<engine::Button>("BG/BtnClaim");
    txtBtn = Require<engine::Text>("BG/BtnClaim/Label");
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgBox = engine::Handle<engine::GameObject>(RequireChild("BG/Box"));
    if (bindingFailed()) return;
    btnClaim->onClick.RemoveAllListeners();
    engine::Handle<ThankUpdateVersion> self(this);
    btnClaim->onClick.AddListener([self] {
        if (self) self->onClaim();
    });
}

void ThankUpdateVersion::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // Must come before UIReward, which reads the fields this call loads.
    ConnectDB::LoadThanksUpdate();
    GameSetting::CheckScene(RequireChild("BG"), imgBlack.get());
    UIReward();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // An existing bar is reused and a new one is requested only when there is none; both get the
    // same four flags. Close hides the bar again.
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, false);
    const std::string contentTerms = "What new/Content_";  // one term per version
    std::string text = I18nExtension::GetTextI18n(contentTerms + engine::Application::version());
    // A version without a text of its own gets the general one, so a release can go out without a
    // new term.
    if (text.empty()) text = I18nExtension::GetTextI18n("What new/Content_Defauft");
    Content->SetText(text);
    scrollPos = scroll->verticalNormalizedPosition();
    engine::Tweens::VerticalNormalizedPos(scroll.get(), 1.f, 0.1f).SetUpdate(true).SetTarget(gameObject());
}

void ThankUpdateVersion::UIReward() {
    // OnEnable can run more than once on the same popup, and without this the items would be
    // listed twice.
    Reward.clear();
    if (GameSetting::coinThanks != 0) Reward.emplace_back(REWARD_TYPE::Coins, GameSetting::coinThanks);
    if (GameSetting::gemThanks != 0) Reward.emplace_back(REWARD_TYPE::Gems, GameSetting::gemThanks);
    if (GameSetting::heartThanks != 0) Reward.emplace_back(REWARD_TYPE::HeartIntiny, GameSetting::heartThanks);
    const auto& ids = GameSetting::lstIDBoostThanks;
    const auto& amounts = GameSetting::lstQuantityRewardThanks;
    // Ids and amounts are parallel lists, and the shorter one sets the end: three ids with two
    // amounts give two entries. The id is used directly as the REWARD_TYPE value.
    if (!ids.empty() && ids.front() != -1)
        for (size_t i = 0; i < ids.size() && i < amounts.size(); ++i)
            Reward.emplace_back(static_cast<REWARD_TYPE>(ids[i]), amounts[i]);
    const bool present = RewardPresent();
    I18nExtension::SetTextI18n(txtBtn.get(), present ? "What new/new_thank_for_claim" : "OK");
    imgBox->SetActive(present);
}

// The button hides at the first tap, and the version is stored before anything is paid, so neither
// a second tap nor a reopening pays twice.
void ThankUpdateVersion::onClaim() {
    if (claimed_) return;
    claimed_ = true;
    btnClaim->gameObject()->SetActive(false);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    DataUtils::SetString("ThanksVersion", engine::Application::version());
    // With nothing to give the button only reads OK; the version is still stored above, and the
    // popup closes without a reward box.
    if (!RewardPresent()) {
        Close();
        return;
    }
    // Each kind is paid on its own from GameSetting. ShowReward comes last because it closes the
    // popup and destroys its object.
    AddRewardBoost();
    if (GameSetting::coinThanks != 0)
        GameConstan::AddCoin("ThankUpdate", TYPE_ECONOMY::EARN, "Reward_Thank", GameSetting::coinThanks, false, false, 1);
    if (GameSetting::gemThanks != 0)
        GameConstan::AddGem("ThankUpdate", TYPE_ECONOMY::EARN, "Reward_Thank", GameSetting::gemThanks, false);
    if (GameSetting::heartThanks != 0) GameConstan::AddInfinityHeart(GameSetting::heartThanks);
    ShowReward();
}

// Credits the boosters with the same -1 and shorter-list rules as UIReward, but sorts each id into
// a kind of booster first. An id outside the three cases adds nothing here.
void ThankUpdateVersion::AddRewardBoost() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    const auto& ids = GameSetting::lstIDBoostThanks;
    const auto& amounts = GameSetting::lstQuantityRewardThanks;
    if (ids.empty() || ids.front() == -1) return;
    for (size_t i = 0; i < ids.size() && i < amounts.size(); ++i) {
        const int id = ids[i];
        // Reward ids of this range sit one above the booster values: id 1 becomes BOOST_TYPE 0 and
        // id 11 becomes 10. Passing the id unshifted would credit the neighbouring booster.
        if (id >= 1 && id <= 11)
            currency.AddBooster(static_cast<BOOST_TYPE>(id - 1), amounts[i], "", "", nullptr, true,
                                CURRENCY_CHANGE_TYPE::EARNED);
        else if (id == 26)
            currency.AddBooster(BOOST_TYPE::BOOST26, amounts[i], "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        else if (id >= 28 && id <= 32)
            currency.AddBoostInfi(static_cast<REWARD_TYPE>(id), amounts[i]);
    }
}

void ThankUpdateVersion::ShowReward() {
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The box has to be requested before it is filled, and the list must be handed over before it
    // is cleared.
    CreateDataBoxReward(Reward);
    Reward.clear();
    Close();
}

void ThankUpdateVersion::CreateDataBoxReward(const std::vector<std::pair<REWARD_TYPE, int>>& list) {
    BoxReward2020* box = BoxReward2020::Instance();
    // Without a box the items are not displayed; onClaim has made its payments by this point.
    if (!box) return;
    for (const auto& [type, value] : list) box->CreateOneItems(type, value, true);
}

void ThankUpdateVersion::Close() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    // Deactivated first, so the popup is off the screen even if the destruction is carried out
    // later.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
