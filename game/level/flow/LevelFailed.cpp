/*
 * Shows a lost level, books the loss and leads on to a retry, the map, a win by video, a skip or
 * the upgrades. OnEnable drives it in a fixed order: the upgrade button first, since the layouts
 * depend on it, then the skip or video offer, then the counters, labels and goal. Both offers
 * share a raised layout, and having neither gives the lowered one. attachOffer holds whichever
 * card sits in the holder, so it is cleared before another is placed. The counters live in
 * GameSetting, Prefs and the store and outlast the popup.
 */
#include "level/flow/LevelFailed.h"

#include <algorithm>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "level/flow/LossPopups.h"
#include "level/flow/SaveMePack.h"
#include "level/flow/StopSoundClock.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "map/ManageLevel.h"
#include "map/ResoureMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(LevelFailed);

namespace {


// Null while no data model exists. CheckShowSkipLevel then sees a limit of zero, and OnSkip stops
// without spending anything.
DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

// Takes the sound as a member function of AudioManage, so the null test is written once; without
// an AudioManage the call is silent.
void Sound(void (AudioManage::*play)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*play)();
}

// The stage stored for the current level, or 0 without a store, in which case the label and the
// loss key both read stage 1.
int StoredStage() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetLevelStage(GameSetting::IDWorldMap, GameSetting::Num_Levels) : 0;
}

}  // namespace

bool LevelFailed::Configure(const engine::Json& props, std::string& error) {
    // One table pairs each property name with its field. It supplies both the known keys and the
    // reads below, so a new position or size needs just one more entry.
    const std::pair<const char*, engine::Vec2*> vectors[] = {
        {"button_size_small", &button_size_small}, {"button_size_big", &button_size_big},
        {"target_size_long", &target_size_long},   {"target_size_short", &target_size_short},
        {"target_pos_high", &target_pos_high},     {"target_pos_low", &target_pos_low},
        {"level_pos_high", &level_pos_high},       {"level_pos_low", &level_pos_low},
        {"button_pos_high", &button_pos_high},     {"button_pos_low", &button_pos_low},
        {"attach_pos_offer", &attach_pos_offer},   {"attach_size_offer", &attach_size_offer},
        {"attach_pos_pack", &attach_pos_pack},     {"attach_size_pack", &attach_size_pack}};
    std::vector<std::string_view> known = {"LstSpirte", "attach_scale_offer"};
    for (const auto& [key, out] : vectors) known.emplace_back(key);
    if (!engine::CheckKnownKeys(props, known, error) || !engine::ReadProp(props, "LstSpirte", LstSpirte, error) ||
        !engine::ReadProp(props, "attach_scale_offer", attach_scale_offer, error))
        return false;
    for (const auto& [key, out] : vectors)
        if (!engine::ReadProp(props, key, *out, error)) return false;
    // ShowGoal reads entries by fixed index, up to 6 for the kept mark, so a shorter list is
    // refused here rather than read past its end.
    if (LstSpirte.size() < 7) {
        error = "LstSpirte needs 7 sprites, not " + std::to_string(LstSpirte.size());
        return false;
    }
    // A scale of zero would collapse the offer card to nothing, and a negative one would mirror
    // it.
    if (attach_scale_offer <= 0.f) {
        error = "attach_scale_offer must be above 0";
        return false;
    }
    return true;
}

void LevelFailed::Awake() {
    btnRetry = Require<engine::Button>("Panel/Buttons/BtnRetry");
    btnUpgrade = Require<engine::Button>("Panel/Buttons/BtnUpgrade");
    btnClose = Require<engine::Button>("Panel/BtnClose");
    btnCloseRed = Require<engine::Button>("Panel/BtnCloseRed");
    btnWinByAds = Require<engine::Button>("Panel/BtnWinByAds");
    btnSkip = Require<engine::Button>("Panel/BtnSkip");
    txtLevel = Require<engine::Text>("Panel/Level");
    txtGoal1 = Require<engine::Text>("Panel/Target/Goal/Target");
    txtCurrent = Require<engine::Text>("Panel/Target/Goal/Current");
    imgGoal1 = Require<engine::Image>("Panel/Target/Goal/Icon");
    imgGoal2 = Require<engine::Image>("Panel/Target/Condition/Icon");
    if (engine::GameObject* x = RequireChild("Panel/Target/Condition/X")) objX = engine::Handle<engine::GameObject>(x);
    if (engine::GameObject* row = RequireChild("Panel/Target/Condition")) objGoal3 = engine::Handle<engine::GameObject>(row);
    txtCondition = Require<engine::Text>("Panel/Target/Condition/Label");
    txtCoin = Require<engine::Text>("Panel/Target/Coins");
    txt_skip_info = Require<engine::Text>("Panel/BtnWinByAds/Info");
    txt_skip_count = Require<engine::Text>("Panel/BtnSkip/Count");
    imgBlack = Require<engine::Image>("ImgBlack");
    imgBG = Require<engine::Image>("Panel");
    imgHeader = Require<engine::Image>("Panel/ImgHeader");
    if (engine::GameObject* badge = RequireChild("Panel/Buttons/BtnUpgrade/Noti")) icon_noti_upgrade = engine::Handle<engine::GameObject>(badge);
    if (engine::GameObject* holder = RequireChild("Panel/AttachHolder")) attachHolder = engine::Handle<engine::Transform>(holder->transform());
    if (engine::GameObject* level = RequireChild("Panel/Level")) rect_level_name = engine::Handle<engine::RectTransform>(level->rectTransform());
    if (engine::GameObject* target = RequireChild("Panel/Target")) rect_target = engine::Handle<engine::RectTransform>(target->rectTransform());
    horizon_gr = Require<engine::HorizontalLayoutGroup>("Panel/Buttons");
    if (horizon_gr) rect_group_button = engine::Handle<engine::RectTransform>(horizon_gr->gameObject()->rectTransform());
    // The character is optional: without it AnimMC stays empty and OnEnable skips the losing
    // animation.
    if (engine::Transform* character = transform()->Find("Panel/Character"))
        AnimMC = engine::Handle<engine::SkeletonGraphic>(character->gameObject()->GetComponent<engine::SkeletonGraphic>());
    // These are the rects SizeButtons resizes. The list may be absent, and entries without a
    // RectTransform are dropped.
    if (gameObject()->HasList("buttonRects"))
        for (const auto& button : gameObject()->List("buttonRects"))
            if (button && button->rectTransform()) list_button_rect.emplace_back(button->rectTransform());
    // The lines below use the buttons directly, so nothing is wired after a failed binding.
    if (bindingFailed()) return;
    // The listeners hold a handle instead of the raw pointer, so a press that arrives after the
    // popup is destroyed finds it empty and does nothing.
    engine::Handle<LevelFailed> self(this);
    btnRetry->onClick.AddListener([self] { if (self) self->Retry(); });
    btnClose->onClick.AddListener([self] { if (self) self->BackMap(); });
    btnCloseRed->onClick.AddListener([self] { if (self) self->BackMap(); });
    btnWinByAds->onClick.AddListener([self] { if (self) self->OnWinByAds(); });
    btnSkip->onClick.AddListener([self] { if (self) self->OnSkip(); });
    btnUpgrade->onClick.AddListener([self] { if (self) self->OnUpgrade(); });
}

void LevelFailed::OnEnable() {
    if (bindingFailed()) return;
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->is_show_dynamic_offer = false;
    engine::Transform* panel = transform()->Find("Panel");
    GameSetting::CheckScene(panel ? panel->gameObject() : nullptr, imgBlack->gameObject());
    // Must run before the offers are laid out: the raised layout and SizeButtons read whether the
    // upgrade button is active to choose sizes and spacing.
    ShowUpgradeButton();
    if (CheckShowSkipLevel()) {
        // The flag keeps a second opening without a disable in between from adding the listener
        // twice, and it tells StopListeningOffer whether there is one to remove.
        if (!listeningOffer_) EventDispatcher::Instance().AddListener<EventName::PurchaseAttachOffer>(EVENT_HANDLER(WhenPurchaseAttachOffer));
        listeningOffer_ = true;
        ShowAttachOffer();
        hasAttachOffer = true;
    } else {
        hasAttachOffer = false;
        // Comes after the skip check, which has already set the lowered layout; a video on offer
        // raises it again.
        CheckWinByAds();
    }
    StopSoundClock::StopSound();
    Sound(&AudioManage::PlayLoseSound);
    if (ResoureMapHandle* looks = ResoureMapHandle::Instance()) looks->ChangeUIHardLevelPopup(imgBG.get(), nullptr, imgHeader.get());
    // These two count each opening of the popup, unlike the heart below.
    GameSetting::CountLose += 1;
    GameSetting::_showSP += 1;
    // One heart per loss, however often the popup opens for it.
    if (!GameSetting::isGameLose) {
        if (!GameSetting::CheckImmortalHeart()) GameConstan::AddHeart(-1);
        // Set even when immortal hearts spare the player, so opening the popup again for this loss
        // takes no heart should the immortality have ended by then.
        GameSetting::isGameLose = true;
    }
    GameSetting::isCanShowAdsInter = true;
    GameSetting::setAlphaBlack(imgBlack->gameObject(), 0.f);
    // An extra level shows its plain number. Any other adds the stage being played, one above the
    // stored one: level 12 with a stored stage of 1 reads "12-2".
    const std::string label = GameSetting::isPlayLevelExtra
                                  ? std::to_string(GameSetting::Num_Levels)
                                  : std::to_string(GameSetting::Num_Levels) + "-" + std::to_string(StoredStage() + 1);
    I18nExtension::SetTextI18n(txtLevel.get(), "Level1", {{"LEVEL", label}});
    GameSetting::NumLastLevelShow = GameSetting::Num_Levels;
    ShowGoal();
    txtCoin->SetText(std::to_string(GameSetting::Current_Coins));
    if (AnimMC) StartRoutine(LossPopups::PlayLoseCharacter(AnimMC));
    DataManager* data = DataManager::GetInstance();
    // The counter grows when the store holds no NoAds entry, and also when there is no store to
    // ask.
    if (!data || data->m_DataCurrency().NoAds().empty())
        engine::Prefs::SetInt("MaxAdsEndgameTemp", engine::Prefs::GetInt("MaxAdsEndgameTemp", 0) + 1);
    // The key AutoShowUpgrade compares between losses, number and stage run together: level 12 on
    // its second stage gives "122". It must be set before that routine starts.
    CurrentLevelLose = std::to_string(GameSetting::Num_Levels) + std::to_string(StoredStage() + 1);
    // A restaurant unknown to GetMaxUpgrade has a maximum of 0, so a progress of 0 is not below it
    // and no suggestion starts.
    if (engine::Prefs::GetInt("UPGRADE_PROGRESS_RES" + std::to_string(GameSetting::IDRestaurant), 0) < GetMaxUpgrade())
        StartRoutine(AutoShowUpgrade());
    // Written once: after the first loss at or above the required level the key exists, and later
    // losses leave its value alone.
    if (!engine::Prefs::HasKey("GreatDealLose") && GameData::OnGetLevel(1) >= GameSetting::levelShowGreat)
        engine::Prefs::SetInt("GreatDealLose", 1);
    if (icon_noti_upgrade) {
        DataManager* store = DataManager::GetInstance();
        // Without a store the badge is shown, as if something were left to upgrade.
        icon_noti_upgrade->SetActive(!store || !store->CheckUpGradeFullOfRes());
    }
}

void LevelFailed::OnDisable() {
    StopListeningOffer();
    // The card goes with the popup; a save-me pack in the holder goes with it anyway.
    if (hasAttachOffer && attachOffer) {
        engine::Destroy(attachOffer.get());
        attachOffer = {};
    }
    PopupBase::OnDisable();
}

void LevelFailed::StopListeningOffer() {
    // Does nothing unless OnEnable registered the listener, so closing a popup that showed no skip
    // offer removes nothing.
    if (!listeningOffer_) return;
    EventDispatcher::Instance().RemoveListener<EventName::PurchaseAttachOffer>(EVENT_HANDLER(WhenPurchaseAttachOffer));
    listeningOffer_ = false;
}

void LevelFailed::ShowAttachOffer() {
    // The old card goes before a new one is asked for, so the holder does not end up with two.
    // Without a controller, a holder or an offer the handle stays empty.
    if (attachOffer) engine::Destroy(attachOffer.get());
    attachOffer = {};
    UIController* ui = UIController::Instance();
    engine::GameObject* offer = ui && attachHolder ? ui->GetAttachOffer(attachHolder.get()) : nullptr;
    if (offer) attachOffer = engine::Handle<engine::GameObject>(offer);
}

// A taken offer makes way for the next one the offer rules choose.
void LevelFailed::WhenPurchaseAttachOffer() { ShowAttachOffer(); }

void LevelFailed::setTriggerUpgrade(bool enable) { btnUpgrade->interactable = enable; }

int LevelFailed::GetMaxUpgrade() {
    const int res = GameSetting::IDRestaurant;
    // Restaurants 1 to 7 take their step count from LossPopups, 8 has its own number, and any
    // other gives 0, which switches the suggestion off in OnEnable.
    if (res >= 1 && res <= 7) return LossPopups::UpgradeStepsOf(res);
    return res == 8 ? 34 : 0;
}

// The upgrades are suggested on the second loss in a row of one level and stage.
engine::Routine LevelFailed::AutoShowUpgrade() {
    // In world 1 the suggestion also needs enough level progress and a non-empty unlock entry for
    // restaurant 2; other worlds skip both tests.
    if (GameSetting::IDWorldMap == 1) {
        DataManager* data = DataManager::GetInstance();
        if (GameData::OnGetLevel(1) < GameSetting::LEVEL_AUTOSHOW_UPGRADE || !data ||
            data->GetDataRes(2).UnlockRes().empty())
            co_return;
    }
    // The first loss stores its key and stops; the same key on the next loss goes on. Losing
    // "122", then another level, then "122" again suggests nothing, because the loss between
    // replaced the key.
    if (CurrentLevelLose != LastLevelLose) {
        LastLevelLose = CurrentLevelLose;
        co_return;
    }
    // Waits in real time, so a stopped or slowed game clock does not hold the suggestion back.
    co_await engine::WaitRealtime(1.f);
    UIGameplayManager* ui = UIGameplayManager::Instance();
    // Asked after the wait, since an offer may have opened during that second. The key is kept on
    // this path, so the next loss of the same stage tries again.
    if (ui && ui->is_show_dynamic_offer) co_return;
    if (UIController* controller = UIController::Instance()) controller->OnShowUpgrade();
    // Cleared once the wait is through, so the next loss counts as a first one: losses 2 and 4 of
    // an unbroken run suggest the upgrades, 3 does not.
    LastLevelLose.clear();
}

void LevelFailed::ShowUpgradeButton() {
    const bool show = LossPopups::OffersUpgrade();
    btnUpgrade->gameObject()->SetActive(show);
    // Retry is then alone in its row and takes its own size. SizeButtons applies the same rule, so
    // the layouts that follow do not undo it.
    if (!show)
        if (engine::RectTransform* rect = btnRetry->gameObject()->rectTransform()) rect->SetSize(retryAloneSize_);
}

bool LevelFailed::CheckShowSkipLevel() {
    DataCommon* common = Common();
    // -1 stands for a count never written and also for a missing store; the limit tells them
    // apart, as it is 0 without one.
    const int used = common ? common->CountUseSkipLevelByIAP() : -1;
    const int limit = common ? common->CurrentMaxSkipLevelIAP() : 0;
    // Both tests are needed: with a count of -1 and a limit of 0 the first alone would be true and
    // would offer a skip nobody has.
    const bool skip = used < limit && limit > 0;
    // Either branch can lead to a new card in the holder, so the one from an earlier opening is
    // destroyed first.
    if (attachOffer) {
        engine::Destroy(attachOffer.get());
        attachOffer = {};
    }
    if (skip) {
        TurnOnSkipLevel();
        // A never-written -1 counts as none used: with a limit of 3 it reads 3 left, and after one
        // skip it reads 2.
        I18nExtension::SetTextI18n(txt_skip_count.get(), "SkipCount",
                                   {{"LEFT", std::to_string(limit - std::max(0, used))}, {"MAX", std::to_string(limit)}});
    } else {
        TurnOffSkipLevel();
        // Without a skip the holder may take a save-me pack instead. It is kept in the same handle
        // as an offer card, so the next check removes it too.
        if (UIGameplayManager* ui = UIGameplayManager::Instance())
            if (SaveMePack* pack = SaveMePack::PlaceIn(*ui, attachHolder.get())) attachOffer = engine::Handle<engine::GameObject>(pack->gameObject());
    }
    // Exactly one of the two close buttons shows, the red one when no skip is offered; both lead
    // to BackMap.
    btnClose->gameObject()->SetActive(skip);
    btnCloseRed->gameObject()->SetActive(!skip);
    return skip;
}

void LevelFailed::TurnOnSkipLevel() {
    btnSkip->gameObject()->SetActive(true);
    // The skip replaces the video: on this path CheckWinByAds is not called, so the button has to
    // be hidden here.
    btnWinByAds->gameObject()->SetActive(false);
    RaisedLayout();
    PlaceHolder(attach_pos_offer, attach_size_offer, attach_scale_offer);
}

void LevelFailed::TurnOffSkipLevel() {
    // The video button is left as it is, because OnEnable calls CheckWinByAds next and that sets
    // it either way.
    btnSkip->gameObject()->SetActive(false);
    LoweredLayout();
    PlaceHolder(attach_pos_pack, attach_size_pack, 1.f);
}

void LevelFailed::TurnOnWinAds() {
    btnWinByAds->gameObject()->SetActive(true);
    RaisedLayout();
}

void LevelFailed::TurnOffWinAds() {
    btnWinByAds->gameObject()->SetActive(false);
    // Sets the same layout as TurnOffSkipLevel, so the result does not depend on which of the two
    // ran last.
    LoweredLayout();
}

void LevelFailed::RaisedLayout() {
    // Beside the upgrade button the row takes smaller buttons further apart.
    const bool beside = btnUpgrade->gameObject()->activeSelf();
    // The target is drawn smaller than in the lowered layout, 1.1 against 1.3, which leaves room
    // for the skip or video button.
    PlaceLayout(level_pos_high, target_pos_high, 1.1f, target_size_long, button_pos_high);
    SizeButtons(beside ? button_size_small : button_size_big, beside ? 50.f : 30.f);
}

void LevelFailed::LoweredLayout() {
    PlaceLayout(level_pos_low, target_pos_low, 1.3f, target_size_short, button_pos_low);
    // No offer button competes for space here, so the row takes the big size whether or not the
    // upgrade button shows.
    SizeButtons(button_size_big, 30.f);
}

void LevelFailed::PlaceLayout(engine::Vec2 levelAt, engine::Vec2 targetAt, float targetScale, engine::Vec2 targetSize,
                              engine::Vec2 buttonsAt) {
    if (rect_level_name) rect_level_name->SetAnchoredPosition(levelAt);
    if (rect_target) {
        rect_target->SetAnchoredPosition(targetAt);
        // The scale comes on top of the size set next: a target 100 wide at 1.3 is drawn 130 wide.
        rect_target->transform()->SetLocalScale({targetScale, targetScale, 1.f});
        rect_target->SetSize(targetSize);
    }
    if (rect_group_button) rect_group_button->SetAnchoredPosition(buttonsAt);
}

void LevelFailed::SizeButtons(engine::Vec2 size, float spacing) {
    // Read from the upgrade button's own active flag, so a change to that button needs a new
    // layout call before the sizes follow.
    const bool alone = !btnUpgrade->gameObject()->activeSelf();
    engine::RectTransform* retry = btnRetry->gameObject()->rectTransform();
    for (const auto& rect : list_button_rect) {
        if (!rect) continue;
        // Alone in its row, Retry keeps the size it was given for that.
        rect->SetSize(alone && rect.get() == retry ? retryAloneSize_ : size);
    }
    if (horizon_gr) horizon_gr->SetSpacing(spacing);
}

void LevelFailed::PlaceHolder(engine::Vec2 pos, engine::Vec2 size, float scale) {
    // The holder serves two kinds of card: an offer comes with its configured scale, a save-me
    // pack with 1. All three values are set each time, so nothing of the other kind stays behind.
    engine::RectTransform* holder = attachHolder ? attachHolder->gameObject()->rectTransform() : nullptr;
    if (!holder) return;
    holder->SetAnchoredPosition(pos);
    holder->SetSize(size);
    holder->transform()->SetLocalScale({scale, scale, 1.f});
}

void LevelFailed::CheckWinByAds() {
    // A new calendar day resets the day's wins by video before they are counted.
    Required<BootScreens>::Get().CheckLastTimeLogin();
    const int limit = ConnectDB::tableGameConfig.MAX_ADS_WIN_PER_DAY;
    // Read again from the stored count after the day check, so a reset made there reaches the
    // value in memory before it is compared.
    GameSetting::win_by_ads_amount = engine::Prefs::GetInt("win_by_ads_amount", 0);
    // Offline no video plays: the offer would only lead to the no-internet notice.
    const bool offer = GameSetting::win_by_ads_amount < limit && limit > 0 && GameConstan::HasInternet() &&
                       MaxController::Instance()->IsRewardedAdReady();
    if (!offer) {
        TurnOffWinAds();
        return;
    }
    TurnOnWinAds();
    // With several wins a day the text tells how many are left: a limit of 5 with 2 used shows 3.
    // With a limit of 1 the number would add nothing, so the short text is used.
    if (limit > 1)
        I18nExtension::SetTextI18n(txt_skip_info.get(), "IAP/SkipWinInfoMany",
                                   {{"x", std::to_string(limit - GameSetting::win_by_ads_amount)}});
    else
        I18nExtension::SetTextI18n(txt_skip_info.get(), "IAP/SkipWinInfoShort");
}

void LevelFailed::ShowGoal() {
    int reached = 0;
    switch (GameSetting::Type_Level) {
        case 3: reached = GameSetting::Current_Likes; imgGoal1->SetSprite(LstSpirte[1]); break;
        case 2: reached = GameSetting::Current_Dishes; imgGoal1->SetSprite(LstSpirte[0]); break;
        case 1: reached = GameSetting::Current_Coins; GameSetting::ChangeUICoin(imgGoal1.get()); break;
        // Zero is a real result, so -1 marks a type without a goal; the counter then keeps its
        // template text.
        default: reached = -1; break;
    }
    if (reached >= 0) {
        txtGoal1->SetText("/" + std::to_string(GameSetting::GOAL));
        txtCurrent->SetText(std::to_string(reached));
        // Red below the goal and green from the goal on: 49 of 50 is red, 50 of 50 is green. A
        // lost level can show green, for instance when its condition was broken.
        txtCurrent->SetColor(reached < GameSetting::GOAL ? engine::Color{230 / 255.f, 59 / 255.f, 16 / 255.f, 1.f}
                                                         : engine::Color{40 / 255.f, 165 / 255.f, 54 / 255.f, 1.f});
    }
    bool broken = false;
    // The rule is written beside its picture, so the crossed sign says what it forbids.
    const char* rule = nullptr;
    switch (GameSetting::Condition_Level) {
        case 1: imgGoal2->SetSprite(LstSpirte[2]); broken = GameSetting::isItemRecebin; rule = "Gameplay/Goal_trash"; break;
        case 2: imgGoal2->SetSprite(LstSpirte[3]); broken = GameSetting::isItemFire; rule = "Gameplay/Goal_burn"; break;
        case 3: imgGoal2->SetSprite(LstSpirte[4]); broken = GameSetting::isHungry; rule = "Gameplay/Goal_cus_leave"; break;
        // Leaves early with the row hidden, so the lines below run with a rule text chosen.
        default: objGoal3->SetActive(false); return;
    }
    objGoal3->SetActive(true);
    I18nExtension::SetTextI18n(txtCondition.get(), rule);
    if (broken) {
        objX->SetActive(true);
        return;
    }
    // A kept condition trades the cross for the kept mark; whether it shows is the template's.
    if (auto* mark = objX->GetComponent<engine::Image>()) {
        // The sprite comes first because the native size is taken from the sprite in place; the
        // scale then shrinks or enlarges that result.
        mark->SetSprite(LstSpirte[6]);
        mark->SetNativeSize();
        objX->transform()->SetLocalScale({KeptMarkScale, KeptMarkScale, 1});
    }
}

void LevelFailed::Retry() {
    Sound(&AudioManage::PlayButtonNormalClick);
    // What a retry leads to is decided by UIGameplayManager, which is told before this popup
    // hides.
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowGameLose();
    Hide();
}

void LevelFailed::BackMap() {
    ManageLevel::RecordReturn("BackMap");
    GameSetting::isShowChane = GameSetting::isUsedChanceBoost = false;
    Sound(&AudioManage::PlayButtonClose);
    // Copied before ResetGP, so it holds the level just lost whatever the reset changes.
    GameSetting::Num_LevelsTmp = GameSetting::Num_Levels;
    GameSetting::ResetGP();
    LossPopups::StepBackFoodFest();
    Hide();
    // Asked after Hide, so this popup is already closing when a welcome pack may open.
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->CheckShowWelcomePack();
}

void LevelFailed::OnWinByAds() {
    // Counts the press itself, whether or not the video is watched to its end.
    MyFirebaseTracking::TrackClickAdsReward("WinLevelByAds");
    engine::Handle<LevelFailed> self(this);
    // Without a connection the advertisement wrapper opens the no-internet notice and the popup stays.
    MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            // The answer can come long after the press. It is dropped when no reward was earned,
            // when the popup is gone, or when it is inactive and should no longer win the level.
            LevelFailed* popup = self.get();
            if (!rewarded || !popup || !popup->gameObject()->activeInHierarchy()) return;
            popup->StartRoutine(popup->WinAfterVideo());
        },
        "WinLevelByAds", "WinLevelByAds");
}

// The win is played once the advertisement's frame is over.
engine::Routine LevelFailed::WinAfterVideo() {
    // The level is looked up after this wait, not before it, since it may have ended in the
    // meantime.
    co_await engine::EndOfFrame();
    GameManage* level = GameManage::Instance();
    if (!level) {
        engine::Log::Error("LevelFailed: the video was watched with no level to win; nothing is counted");
        co_return;
    }
    level->SkipLevel();
    Sound(&AudioManage::PlayButtonNormalClick);
    // Counted after the level was skipped, so a video with no level to win uses up none of the
    // day's wins. The stored copy must follow, because CheckWinByAds reads that one back.
    GameSetting::win_by_ads_amount += 1;
    engine::Prefs::SetInt("win_by_ads_amount", GameSetting::win_by_ads_amount);
    Hide();
}

void LevelFailed::OnSkip() {
    DataCommon* common = Common();
    GameManage* level = GameManage::Instance();
    // Both are tested before anything changes, so a charge is not spent without a level to skip.
    if (!common || !level) {
        engine::Log::Error("LevelFailed: no level or store to skip with; the charge is kept");
        return;
    }
    Sound(&AudioManage::PlayButtonNormalClick);
    // A never-written count reads -1; the first skip counts as the first charge used.
    common->SetCountUseSkipLevelByIAP(std::max(0, common->CountUseSkipLevelByIAP()) + 1);
    // Runs after the charge is booked: a count of -1 has become 1, and a limit of 3 then leaves 2.
    level->SkipLevel();
    Hide();
}

void LevelFailed::OnUpgrade() {
    // The loss popup is not hidden here, so its other choices remain once the upgrades are closed.
    if (UIController* ui = UIController::Instance()) ui->InitPopupUpgrade();
}
