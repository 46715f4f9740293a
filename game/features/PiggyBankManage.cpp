/*
 * Shows the piggy bank's gems and the time left in its cycle, and sells the right to break it.
 * OnEnable takes the bank's amount, makes sure a cycle end is stored, and only then draws through
 * UpdateUI; Update keeps the countdown text current. A purchase goes from BreakBank through
 * GrantBank to ShowGrantedGems. GrantBank is static and guarded by a stored key, so a purchase
 * that completes without the popup is still paid, and paid once.
 */
#include "features/PiggyBankManage.h"

#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/GameUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/stores/DataCommon.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/BoxReward2020.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/services/PurchaseService.h"
#include "data/iap/OfferPacks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/AddScorePiggy.h"
#include "features/achievementNotice.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(PiggyBankManage);

namespace {

// Reads as an empty bank while there is no data model.
int BankGems() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.PigyBankGem() : 0;
}

}  // namespace

std::string PiggyBankManage::TimeText(engine::TimeSpan left) {
    // The cast drops the fraction, so anything under a full second, negative spans included, shows
    // as zero.
    const long long seconds = static_cast<long long>(left.TotalSeconds());
    return seconds < 1 ? "00:00:00" : GameUtils::TimeLeftText(seconds);
}

void PiggyBankManage::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgLandmark1 = engine::Handle<engine::GameObject>(RequireChild("BG/Bar/Landmark"));
    txtGem = Require<engine::Text>("BG/Bar/Gem");
    txtMin = Require<engine::Text>("BG/Bar/Landmark/Min");
    txtMax = Require<engine::Text>("BG/Bar/Max");
    txtTime = Require<engine::Text>("BG/Time");
    txtContent = Require<engine::Text>("BG/Content");
    imgFill = Require<engine::Image>("BG/Bar/Fill");
    btnBreak = Require<engine::Button>("BG/BtnBreak");
    imgBreak = Require<engine::Image>("BG/BtnBreak");
    txtBreak = Require<engine::Text>("BG/BtnBreak/Label");
    btnClose = Require<engine::Button>("BG/BtnClose");
    btnTut = Require<engine::Button>("BG/BtnTut");
    if (bindingFailed()) return;
    engine::Handle<PiggyBankManage> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->ClickBtnClose();
    });
    btnTut->onClick.AddListener([self] {
        if (self) self->ShowPopupTut();
    });
}

void PiggyBankManage::OnEnable() {
    // The achievement banner has the screen; the bank gives way to it.
    if (achievementNotice::Showing) {
        achievementNotice::count = 10;
        gameObject()->SetActive(false);
        return;
    }
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::CheckScene(BG.get(), imgBlack.get());
    // UpdateUI takes the bar's fill from this copy but the gem number from the bank itself, so the
    // copy has to be refreshed before the drawing.
    GameSetting::GemPiggy = BankGems();
    StartCycleIfMissing();
    UpdateUI();
    // A top bar that already exists is switched to this popup's layout; otherwise the UI
    // controller is asked to create one with the same settings.
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(false, true, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, false);
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    MyFirebaseTracking::TrackShowPopup("PiggyBank", STATE_POPUP::OPEN);
}

void PiggyBankManage::OnDisable() {
    // Only the current instance reports a close, so another copy being disabled adds no stray
    // event.
    if (Instance() == this) MyFirebaseTracking::TrackShowPopup("PiggyBank", STATE_POPUP::CLOSE);
    SceneSingleton::OnDisable();
}

// The end is stored once and reused on later openings, so reopening the popup does not restart the
// cycle. An unreadable value is left in the store and timeEnd becomes the present, which leaves
// Update nothing to count down.
void PiggyBankManage::StartCycleIfMissing() {
    const std::string text = DataUtils::GetString(AddScorePiggy::EndKey, "");
    if (text.empty()) {
        timeEnd = engine::Clock::UtcNow().AddHours(GameSetting::TimePiggy);
        DataUtils::SetString(AddScorePiggy::EndKey, GameSetting::ConvertTimeToString(timeEnd));
    } else if (!GameSetting::TryParseExactFormat(text, timeEnd)) {
        engine::Log::Warning("PiggyBank: the stored end of the cycle \"" + text + "\" does not read; no countdown");
        timeEnd = engine::Clock::UtcNow();
    }
}

void PiggyBankManage::UpdateUI() {
    if (bindingFailed()) return;
    const int g = BankGems();
    const int min = GameSetting::GemPiggyMin, max = GameSetting::GemPiggyMax;
    txtMin->SetText(std::to_string(min));
    txtMax->SetText(std::to_string(max));
    txtGem->SetText(std::to_string(g));
    txtContent->SetText(engine::Localization::Translate("PiggyBank/PigContent", {std::to_string(min)}));
    engine::Handle<PiggyBankManage> self(this);
    // The listener captures whether the bank can be opened, so it is replaced on each redraw.
    // Otherwise an old one would act on an outdated state alongside the new one.
    btnBreak->onClick.RemoveAllListeners();
    const bool open = g >= min;
    imgBreak->SetSprite(open ? "PiggyBank/btn_break" : "PiggyBank/btn_break_locked");
    if (TextStyle* style = txtBreak->gameObject()->GetComponent<TextStyle>()) style->ChangeStyleText(static_cast<TYPE_TEXT>(open ? 3 : 6));
    btnBreak->onClick.AddListener([self, open] {
        if (!self) return;
        if (open) self->BreakBank();
        else self->ShowPopupTut();
    });
    imgFill->SetFillAmount(max > 0 ? static_cast<float>(GameSetting::GemPiggy) / static_cast<float>(max) : 0.f);
    // Places the minimum's mark on a bar running from -232 to 232. With a min of 400 and a max of
    // 1000, 600 * 464 / 1000 gives 278 in whole numbers, so x is -46, four tenths along.
    // Multiplying before dividing keeps the integer result from collapsing to 0.
    const float x = max > 0 ? static_cast<float>(232 - ((max - min) * 464 / max)) : 232.f;
    imgLandmark1->transform()->SetLocalPosition({x, 0, 0});
    imgLandmark1->SetActive(g != max);
    // Has to come last, since it replaces the number and the content text set above.
    if (g == max) {
        I18nExtension::SetTextI18n(txtGem.get(), "PiggyBank/Full");
        I18nExtension::SetTextI18n(txtContent.get(), "PiggyBank/PiggyContentFull");
    }
}

void PiggyBankManage::Update() {
    // Worked out from the end time on each call and not counted down, so slow or skipped frames
    // cause no drift. Once the end has passed, the label is no longer written.
    const engine::TimeSpan left = timeEnd - engine::Clock::UtcNow();
    if (left.Ticks() > 0 && txtTime) txtTime->SetText(TimeText(left));
}

namespace {
// A bank whose purchase outlived its popup (a restart) is broken all the same.
const bool registered = OfferPacks::Register(PiggyBankManage::ProductId, [] { return PiggyBankManage::GrantBank(); });
}  // namespace

// Reached both from the handler registered with OfferPacks and from BreakBank's callback.
// BoughtKey is written before the gems are added, so a repeat for the same bank returns false and
// adds nothing.
bool PiggyBankManage::GrantBank() {
    // A bank already broken or closed has nothing to give, whatever the store says again.
    if (DataUtils::HasKey(AddScorePiggy::BoughtKey)) return false;
    const int gems = BankGems();
    DataUtils::SetString(AddScorePiggy::BoughtKey, "Ok");
    GameConstan::AddGem("PiggyBank", TYPE_ECONOMY::EARN, "Break_PiggyBank", gems, false);
    return true;
}

void PiggyBankManage::BreakBank() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A tap does nothing more while a purchase is under way or once the bank has been broken,
    // which keeps a double tap from buying twice.
    if (engine::PurchaseService::Pending(ProductId) || DataUtils::HasKey(AddScorePiggy::BoughtKey)) return;
    engine::Handle<PiggyBankManage> self(this);
    // Read at the tap and carried along for the reward box to show; the amount credited is the one
    // GrantBank reads itself.
    const int gems = BankGems();
    engine::PurchaseService::Buy(ProductId, [self, gems] {
        if (!GrantBank()) return false;
        if (UIMapHandle::Instance()) engine::Time::timeScale = 1.f;
        // The gems are already granted at this point. If the popup has gone, only the reward box
        // is left out.
        if (PiggyBankManage* bank = self.get()) {
            // Hides only the content. The popup itself has to stay, because it runs
            // ShowGrantedGems, which closes it at the end.
            bank->BG->SetActive(false);
            bank->StartRoutine(bank->ShowGrantedGems(gems));
        }
        return true;
    });
}

engine::Routine PiggyBankManage::ShowGrantedGems(int gems) {
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    // The box may not exist yet when InitBoxReward returns, so the gems are handed over only once
    // an instance is there.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr; });
    if (BoxReward2020* box = BoxReward2020::Instance()) box->CreateOneItems(REWARD_TYPE::Gems, gems, true);
    HideObject();
}

void PiggyBankManage::ShowPopupTut() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutPiggy();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(false);
    // Calls Hide and not HideObject, so the navigation is not brought back while the tutorial
    // popup takes over.
    Hide();
}

void PiggyBankManage::ClickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    HideObject();
}

// Undoes what OnEnable set up on the screen. Both the close button and the end of the reward go
// through here.
void PiggyBankManage::HideObject() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    if (TopBarMap::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}
