#include "events/SeasonPassControl.h"

#include <algorithm>
#include <cstdio>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/IAPSeasonPass.h"
#include "events/LastGiftSSP.h"
#include "events/SeasonPassItem.h"
#include "events/SeasonPassManager.h"
#include "level/play/GameManage.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(SeasonPassControl);

namespace {

constexpr float RowStep = 173.f;
// Where the strip puts tier 0: just inside its left edge.
constexpr float StripLeft = -690.f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

int TierPoint(int k) {
    const auto row = ConnectDB::SeasonPassData.find(k);
    return row == ConnectDB::SeasonPassData.end() ? 0 : row->second.Point;
}

const LastGiftSSPData* Gift() { return ConnectDB::LasGiftSSPData.empty() ? nullptr : &ConnectDB::LasGiftSSPData.front(); }

void Bind(const engine::Handle<engine::GameObject>& object, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(action));
}

}  // namespace

std::string SeasonPassControl::CountdownText(int seconds) {
    char text[32];
    if (seconds > 89999) std::snprintf(text, sizeof text, "%dd %dh", seconds / 86400, seconds % 86400 / 3600);
    else std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void SeasonPassControl::ShowInfoBox(int id, engine::GameObject* parent) {
    UIController* ui = UIController::Instance();
    if (!ui || !parent) return;
    const char* term = id == 1 ? "SSP/info_item_buy_lock" : id == 2 ? "SSP/info_item_free_lock" : "SSP/info_item_claimed";
    ui->InitPopupWarning(3, parent, engine::Localization::GetTranslation(term), engine::Vec3{0, id == 2 ? 105.f : 140.f, 0}, 5.f);
}

void SeasonPassControl::Awake() {
    if (!Instance) Instance = this;
    btbClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    btnQuestsionB1 = engine::Handle<engine::GameObject>(RequireChild("Main/BtnQuestion"));
    btn2 = engine::Handle<engine::GameObject>(RequireChild("Main/BtnPremium"));
    btnPointB3 = engine::Handle<engine::GameObject>(RequireChild("Main/BtnPoints"));
    btnSpecialReward = engine::Handle<engine::GameObject>(RequireChild("Main/Special"));
    FlagX3 = engine::Handle<engine::GameObject>(RequireChild("Main/FlagX3"));
    imgActive = engine::Handle<engine::GameObject>(RequireChild("Main/PremiumLocked"));
    HowDoesItWork = engine::Handle<engine::GameObject>(RequireChild("HowDoesItWork"));
    TutSeasonpoint = engine::Handle<engine::GameObject>(RequireChild("TutSeasonpoint"));
    IAPSeasonPass = engine::Handle<engine::GameObject>(RequireChild("IAPSeasonPass"));
    rowTemplate = engine::Handle<engine::GameObject>(RequireChild("Main/Strip/Content/Row"));
    lastGiftTemplate = engine::Handle<engine::GameObject>(RequireChild("Main/Strip/Content/LastGift"));
    if (engine::GameObject* content = RequireChild("Main/Strip/Content")) Content = engine::Handle<engine::Transform>(content->transform());
    imgFillProgress = engine::Handle<engine::Image>(Require<engine::Image>("Main/Progress/Fill"));
    txtProgress = engine::Handle<engine::Text>(Require<engine::Text>("Main/Progress/Text"));
    txtLevel = engine::Handle<engine::Text>(Require<engine::Text>("Main/Progress/Level"));
    txtCountdown = engine::Handle<engine::Text>(Require<engine::Text>("Main/Countdown"));
    txtLevelSpcialReward = engine::Handle<engine::Text>(Require<engine::Text>("Main/Special/Level"));
    if (bindingFailed()) return;
    engine::Handle<SeasonPassControl> self(this);
    Bind(btbClose, [self] { if (self) self->Hide(); });
    Bind(btnQuestsionB1, [self] { if (self) self->Clickbtn1(); });
    Bind(btn2, [self] { if (self) self->Clickbtn2(); });
    Bind(btnPointB3, [self] { if (self) self->Clickbtn3(); });
    Bind(btnSpecialReward, [self] { if (self) self->ScrollItemSpecial(); });
    for (const auto& panel : {HowDoesItWork, TutSeasonpoint}) {
        engine::Handle<engine::GameObject> handle = panel;
        if (engine::Transform* tap = panel->transform()->Find("BtnTaptocontinue"))
            Bind(engine::Handle<engine::GameObject>(tap->gameObject()), [handle] {
                if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
                if (handle) handle->SetActive(false);
            });
    }
    BuildStrip();
}

void SeasonPassControl::BuildStrip() {
    rowTemplate->SetActive(false);
    lastGiftTemplate->SetActive(false);
    engine::Transform* content = Content.get();
    const int tiers = static_cast<int>(ConnectDB::SeasonPassData.size());
    for (int k = 0; k < tiers; ++k) {
        engine::GameObject* copy = engine::Instantiate(rowTemplate.get(), content);
        auto* row = copy ? copy->GetComponent<SeasonPassItem>() : nullptr;
        if (!row) continue;
        copy->SetName("Row" + std::to_string(k));
        row->SetID(k);
        const auto data = ConnectDB::SeasonPassData.find(k);
        row->setSpecialReward(data != ConnectDB::SeasonPassData.end() && data->second.SpecialReward);
        copy->transform()->SetLocalPosition(engine::Vec3{RowStep * k, 0, 0});
        copy->SetActive(true);
        lstClone.emplace_back(row);
    }
    engine::GameObject* gift = engine::Instantiate(lastGiftTemplate.get(), content);
    if (auto* last = gift ? gift->GetComponent<LastGiftSSP>() : nullptr) {
        gift->SetName("LastGiftItem");
        gift->transform()->SetLocalPosition(engine::Vec3{RowStep * tiers + 40.f, 0, 0});
        gift->SetActive(true);
        CloneLastGift = engine::Handle<LastGiftSSP>(last);
        for (const LastGiftSSPData& row : ConnectDB::LasGiftSSPData) {
            last->SetID(row.ID);
            last->SetPoint(row.Point);
        }
        last->UpdateUIRewardBuy();
        last->UpdateUI();
    }
}

void SeasonPassControl::OnEnable() {
    PopupBase::OnEnable();
    if (bindingFailed()) return;
    CurrentItemSpecial = {};
    UpdateProgress();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    const LastGiftSSPData* gift = Gift();
    SetShown(FlagX3, GameManage::UserinteractWinlose == "ResultWinFirst" && gift &&
                     PointSeasonPass::GetCurrentLevel() >= gift->levelx3Point);
    CountTime();
    InvokeRepeating("CountTime", [this] { CountTime(); }, 1.f, 1.f);
    ScrollItem();
    SetShown(imgActive, !SeasonPassItem::PassOwned());
    isShownotice = false;
    CaculaterItemSpecialReward();
    PlayingPurchaseSSP = false;
    if (SeasonPassItem::PassOwned()) ActiveEfIconLevelAndBtnActive(false, false);
}

void SeasonPassControl::OnDestroy() {
    engine::Prefs::DeleteKey("CurentItemSpecial");
    if (Instance == this) Instance = nullptr;
}

void SeasonPassControl::CountTime() {
    const int seconds = SeasonPassManager::GetTimeCountDown();
    if (seconds < 1) {
        CancelInvoke("CountTime");
        return;
    }
    txtCountdown->SetText(CountdownText(seconds));
}

void SeasonPassControl::UpdateProgress() {
    if (bindingFailed()) return;
    const int level = PointSeasonPass::GetCurrentLevel();
    const LastGiftSSPData* gift = Gift();
    const bool giftNext = gift && gift->ID == level + 1;
    const int giftCost = gift ? gift->Point : 0;
    const bool beforeGift = giftNext && PointSeasonPass::GetCurrentPoint(level + 1) < giftCost;
    int a = 0, b = 1;
    std::string label;
    if (isUnlockNextLevel) {
        if (giftNext && beforeGift) a = PointSeasonPass::GetCurrentPoint(level) - 1, b = TierPoint(level), label = "Max";
        else if (giftNext) a = PointSeasonPass::GetCurrentPoint(level + 2) - 1, b = giftCost, label = "Max";
        else a = TierPoint(level) - 1, b = TierPoint(level), label = std::to_string(level);
    } else {
        if (giftNext && beforeGift) a = PointSeasonPass::GetCurrentPoint(level + 1), b = giftCost, label = "Max";
        else if (giftNext) a = PointSeasonPass::GetCurrentPoint(level + 2), b = giftCost, label = "Max";
        else a = PointSeasonPass::GetCurrentPoint(level + 1), b = TierPoint(level + 1), label = std::to_string(level + 1);
    }
    txtProgress->SetText(std::to_string(a) + "/" + std::to_string(b));
    txtLevel->SetText(label);
    imgFillProgress->fillAmount = b > 0 ? std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.f, 1.f) : 1.f;
    if (isUnlockNextLevel) StartRoutine(AnimEffectUnlockLevel());
}

engine::Routine SeasonPassControl::AnimEffectUnlockLevel() {
    co_await engine::Wait(1.f);
    const int level = PointSeasonPass::GetCurrentLevel();
    txtProgress->SetText(std::to_string(TierPoint(level)) + "/" + std::to_string(TierPoint(level)));
    imgFillProgress->fillAmount = 1.f;
    co_await engine::Wait(0.8f);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunGem();
    isUnlockNextLevel = false;
    for (const auto& row : lstClone)
        if (SeasonPassItem* item = row.get(); item && (item->ID == level || item->ID == level - 1)) {
            item->UpdateUI();
            item->UpdateUIRewardBuy();
            item->UpdateUIRewardFree();
        }
    if (LastGiftSSP* gift = CloneLastGift.get()) gift->UpdateUI();
    UpdateProgress();
    ScrollItem();
    CaculaterItemSpecialReward();
}

void SeasonPassControl::SetContentX(float x) {
    if (engine::Transform* content = Content.get()) {
        engine::Vec3 p = content->localPosition();
        p.x = x;
        content->SetLocalPosition(p);
    }
}

void SeasonPassControl::ScrollItem() {
    const int level = PointSeasonPass::GetCurrentLevel();
    if (level >= static_cast<int>(ConnectDB::SeasonPassData.size())) return;
    const int n = isUnlockNextLevel ? level + 1 : level + 2;
    // The strip keeps the tier being worked toward in view, with the tier before it at the left.
    SetContentX(StripLeft - RowStep * std::max(0, n - 3));
}

void SeasonPassControl::ScrollItemSpecial() {
    int k = lstClone.empty() ? 0 : lstClone.back()->ID;
    if (SeasonPassItem* item = CurrentItemSpecial.get()) k = item->ID;
    SetContentX(StripLeft - RowStep * std::max(0, k - 1));
}

void SeasonPassControl::CaculaterItemSpecialReward() {
    const int level = PointSeasonPass::GetCurrentLevel();
    const LastGiftSSPData* gift = Gift();
    if (gift && gift->ID == level + 1) {
        txtLevelSpcialReward->SetText("Max");
        return;
    }
    SeasonPassItem* nearest = nullptr;
    for (const auto& row : lstClone)
        if (SeasonPassItem* item = row.get(); item && item->specialReward && item->ID > level && (!nearest || item->ID < nearest->ID))
            nearest = item;
    if (!nearest) return;
    CurrentItemSpecial = engine::Handle<SeasonPassItem>(nearest);
    txtLevelSpcialReward->SetText(std::to_string(nearest->ID));
    engine::Prefs::SetInt("CurentItemSpecial", nearest->ID);
}

void SeasonPassControl::ShowPanel(const engine::Handle<engine::GameObject>& panel) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    SetShown(panel, true);
}

void SeasonPassControl::Clickbtn1() { ShowPanel(HowDoesItWork); }

void SeasonPassControl::Clickbtn2() {
    if (SeasonPassItem::PassOwned()) {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
        return;
    }
    ShowPanel(IAPSeasonPass);
}

void SeasonPassControl::Clickbtn3() { ShowPanel(TutSeasonpoint); }

void SeasonPassControl::ActiveEfIconLevelAndBtnActive(bool /*isActiveEf*/, bool isActivebtn) {
    SetShown(btn2, isActivebtn);
    SetShown(imgActive, !SeasonPassItem::PassOwned());
}

void SeasonPassControl::StartAnimPurchaseSSP() {
    PlayingPurchaseSSP = true;
    StartRoutine(AnimPurchaseSuccesSSP());
}

engine::Routine SeasonPassControl::AnimPurchaseSuccesSSP() {
    co_await engine::Wait(0.f);
    SetContentX(StripLeft);
    for (size_t i = 0; i < lstClone.size(); ++i) {
        if (SeasonPassItem* row = lstClone[i].get()) row->AnimUnlockWhenbuy();
        co_await engine::Wait(i == 0 ? 0.7f : 0.2f);
    }
    if (LastGiftSSP* gift = CloneLastGift.get()) gift->AnimPurchase();
    PlayingPurchaseSSP = false;
    ScrollItem();
}

void SeasonPassControl::Hide() {
    if (PlayingPurchaseSSP) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    engine::Destroy(gameObject());
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckInitEventRacing();
}
