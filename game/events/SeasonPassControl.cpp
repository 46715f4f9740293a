/*
 * Runs the season pass screen: a strip with a row per tier and a last gift at its end, a bar of
 * points toward the next tier, a countdown and a copy of the next special reward. Awake binds the
 * children and builds the strip from ConnectDB, and OnEnable then fills in what changes between
 * showings. While isUnlockNextLevel is set, UpdateProgress draws the state just before the rise
 * and starts a chain in which AnimEffectUnlockLevel leads to AnimunLock and that to AnimLock. The
 * steps read the level afresh from PointSeasonPass, and they reach rows by ID through Row. A
 * purchase runs its own sequence, during which PlayingPurchaseSSP keeps Hide from closing the
 * screen.
 */
#include "events/SeasonPassControl.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"

#include <algorithm>
#include <cstdio>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/util/DeviceTypeChecker.h"
#include "core/util/OptionalChild.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/GameUtils.h"
#include "data/database/ConnectDB.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/IAPSeasonPass.h"
#include "events/LastGiftSSP.h"
#include "events/SeasonPassItem.h"
#include "events/SeasonPassManager.h"
#include "map/UIMapHandle.h"
#include "shop/RewardIAP2020.h"

REGISTER_COMPONENT(SeasonPassControl);

namespace {

// Used both to place the rows and to compute scroll positions, so the two stay in step: tier k
// stands at 173 * k inside the strip.
constexpr float RowStep = 173.f;
// Where the strip puts tier 0: just inside its left edge.
constexpr float StripLeft = -690.f;

// An empty handle is skipped, so optional children can be passed here without a check.
void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A tier without a data row costs 0, which Fraction turns into a full bar instead of a division by
// zero.
int TierPoint(int k) {
    const auto row = ConnectDB::SeasonPassData.find(k);
    return row == ConnectDB::SeasonPassData.end() ? 0 : row->second.Point;
}

// Points into ConnectDB's own list, and is null when that list is empty, so callers test it before
// reading a field.
const LastGiftSSPData* Gift() { return ConnectDB::LasGiftSSPData.empty() ? nullptr : &ConnectDB::LasGiftSSPData.front(); }

// Adds a listener and leaves earlier ones in place, so binding the same button twice would run its
// action twice. An object without a Button is passed over silently.
void Bind(const engine::Handle<engine::GameObject>& object, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(action));
}

}  // namespace

std::string SeasonPassControl::CountdownText(int seconds) {
    return seconds < 1 ? "00:00:00" : GameUtils::TimeLeftText(seconds);
}

void SeasonPassControl::ShowInfoBox(int id, engine::GameObject* parent) {
    UIController* ui = UIController::Instance();
    if (!ui || !parent) return;
    // An id other than 1 or 2 gets the claimed text. The height below also depends on the parent's
    // name, so renaming PosAvar lowers the box over an avatar from 140 to 105.
    const char* term = id == 1 ? "SSP/info_item_buy_lock" : id == 2 ? "SSP/info_item_free_lock" : "SSP/info_item_claimed";
    // The box sits higher over the premium cell and over an avatar.
    const bool high = id == 1 || (id == 3 && parent->name() == "PosAvar");
    ui->InitPopupWarning(3, parent, engine::Localization::GetTranslation(term), engine::Vec3{0, high ? 140.f : 105.f, 0}, 5.f);
}

bool SeasonPassControl::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"ID", "lstLanguage"}, error) || !engine::ReadProp(props, "ID", ID, error) ||
        !engine::ReadProp(props, "lstLanguage", lstLanguage, error))
        return false;
    // ShowHeaderLanguage indexes this list from 0 to 3, so a list of another length is refused
    // here. An empty list is accepted and leaves the header picture as it is.
    if (!lstLanguage.empty() && lstLanguage.size() != 4) {
        error = "lstLanguage needs four header pictures (default, Japanese, Chinese, Korean)";
        return false;
    }
    return true;
}

void SeasonPassControl::ShowHeaderLanguage() {
    auto* image = imgHeader ? imgHeader->GetComponent<engine::Image>() : nullptr;
    if (!image || lstLanguage.size() != 4) return;
    const std::string stored = engine::Prefs::GetString("SetCurrentLanguage", "");
    const std::string& current = engine::Localization::CurrentLanguage();
    // Either the stored choice or the running language is enough, and the tests run in the order
    // Japanese, Chinese, Korean. With Korean stored while Japanese is current, picture 1 is taken;
    // with no match it is the default, picture 0.
    const auto either = [&](const char* language) { return stored == language || current == language; };
    image->SetSprite(lstLanguage[either("Japanese") ? 1 : either("Chinese") ? 2 : either("Korean") ? 3 : 0]);
}

void SeasonPassControl::LayOutForTablet() {
    // GetDeviceType is true for a phone.
    if (DeviceTypeChecker::GetDeviceType()) return;
    // Every desktop window counts as a tablet there; the tablet layout is drawn for a squarer screen
    // (4:3) and pushes the premium button and the lower table off a wide one.
    const float width = static_cast<float>(engine::SystemInfo::screenWidth());
    const float height = static_cast<float>(engine::SystemInfo::screenHeight());
    // A 4:3 screen gives 1.33 and goes on to the tablet layout; a 16:9 one gives 1.78 and keeps
    // the wide one. The height test guards the division.
    if (height > 0.f && width / height >= 1.5f) return;
    const auto rect = [](const engine::Handle<engine::GameObject>& object) {
        return object ? object->rectTransform() : nullptr;
    };
    const auto scale = [](engine::Transform* t, float s) {
        if (t) t->SetLocalScale(engine::Vec3{s, s, t->localScale().z});
    };
    // The tablet changes depend on the screen's ID: 3 moves and shrinks its header alone, 0
    // rearranges the whole panel, and other IDs keep the layout they have.
    if (ID == 3) {
        if (engine::RectTransform* header = rect(imgHeader)) {
            scale(header, 0.7f);
            header->SetAnchoredPosition({225, -71});
        }
        return;
    }
    if (ID != 0) return;
    if (engine::RectTransform* left = rect(tableLeft)) {
        scale(left, 0.8f);
        left->SetAnchoredPosition({posAnchoredPosRight.x, posAnchoredPosRight.y});
    }
    if (btn2) {
        scale(btn2->transform(), 0.8f);
        btn2->transform()->SetLocalPosition(posBtn2);
    }
    if (engine::RectTransform* right = rect(tableRight)) {
        right->SetOffsetMax({offSetMaxTbRight.x, offSetMaxTbRight.y});
        right->SetOffsetMin(offSetMinTbRight);
    }
    SetShown(tableDown, true);
    scale(Content.get(), 0.8f);
    if (engine::RectTransform* header = rect(imgHeader)) header->SetAnchoredPosition(anchoredPosHeader);
}

// The panel is drawn for a wide screen; on a squarer one (a 4:3 tablet) it is wider than the canvas,
// so it shrinks to fit with its close button, which stands a little outside its corner. The room is
// taken from the screen: the canvas lays out for a new screen size only at its next frame.
void SeasonPassControl::FitPanelToScreen() {
    engine::GameObject* main = OptionalChild(*this, "Main").get();
    engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    // The reference size and match value are read from the outermost canvas, because a nested one
    // need not carry the settings that scale the screen.
    if (canvas) canvas = canvas->rootCanvas();
    if (!main || !main->rectTransform() || !canvas) return;
    const engine::Vec2 screen{static_cast<float>(engine::SystemInfo::screenWidth()),
                              static_cast<float>(engine::SystemInfo::screenHeight())};
    const float factor = engine::Canvas::ScaleFactorFor(screen, canvas->referenceResolution, canvas->matchWidthOrHeight);
    const engine::Rect panel = main->rectTransform()->rect();
    if (factor <= 0.f || panel.width <= 0.f || panel.height <= 0.f) return;
    constexpr float margin = 20.f;
    // Dividing by the factor turns pixels into canvas units, the units of the panel's own size. A
    // 2048 by 1536 screen at factor 1.5 leaves about 1325 by 984 after the margins, so a panel
    // 1500 wide and 900 high gets a scale of about 0.88.
    const engine::Vec2 room{screen.x / factor - 2.f * margin, screen.y / factor - 2.f * margin};
    if (room.x <= 0.f || room.y <= 0.f) return;
    // The leading 1 means the panel can shrink but is not enlarged on a roomy screen.
    const float s = std::min({1.f, room.x / panel.width, room.y / panel.height});
    if (s < 1.f) main->transform()->SetLocalScale({s, s, 1.f});
    // The tablet's lower table hangs below the panel; where the screen has no room for it, it would
    // stand cut at the screen's edge.
    if (tableDown && tableDown->rectTransform()) {
        const engine::RectTransform* down = tableDown->rectTransform();
        // The table's lower edge measured from its anchor, which the next test takes to be the
        // panel's bottom edge, with the panel centred on the screen. With anchored y -20, height
        // 200 and pivot 0.5 this is -120. Under a panel 900 high at scale 1 the edge lies at -570,
        // so a screen 1024 units high, ending at -512, hides the table; at scale 0.8 the edge is
        // at -456 and it stays.
        const float below = down->anchoredPosition().y - down->sizeDelta().y * down->pivot().y;
        if (-(panel.height / 2.f - below) * s < -(screen.y / factor) / 2.f) SetShown(tableDown, false);
    }
}

void SeasonPassControl::Awake() {
    TakeInstance();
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
    // The required children are all looked up before this one test. Past it, their handles are
    // used without null checks, for example txtProgress and rowTemplate, and OnEnable and
    // UpdateProgress repeat the test for the same reason. The children bound below are optional,
    // and code that uses them must allow for an empty handle.
    if (bindingFailed()) return;
    effecticonlevel = OptionalChild(*this, "Main/Progress/Level/Effect");
    EffectFlyLevel = OptionalChild(*this, "Main/EffectFlyLevel");
    Unlockpp = OptionalChild(*this, "Main/Unlockpp");
    groupLightUnlock = OptionalChild(*this, "Main/Unlockpp/LightUnlock");
    AnimUnlock = OptionalChild(*this, "Main/Unlockpp/AnimUnlock");
    EffectFly1 = OptionalChild(*this, "Main/EffectFly1");
    EffectFly2 = OptionalChild(*this, "Main/EffectFly2");
    btn10 = OptionalChild(*this, "Main/Tracks/Premium");
    btnSeasonPassFreeB11 = OptionalChild(*this, "Main/Tracks/Free");
    tableLeft = OptionalChild(*this, "Main/Tracks");
    tableRight = OptionalChild(*this, "Main/Strip");
    tableDown = OptionalChild(*this, "Main/TableDown");
    imgHeader = OptionalChild(*this, "Main/Header");
    Frame_Avar = OptionalChild<engine::SkeletonGraphic>(*this, "Main/Skeletons/Frame_Avar");
    Avar_Anim = OptionalChild<engine::SkeletonGraphic>(*this, "Main/Skeletons/Avar_Anim");
    // The order matters: LayOutForTablet switches the lower table on, and FitPanelToScreen may
    // switch it off again where it would not fit.
    LayOutForTablet();
    FitPanelToScreen();
    ShowHeaderLanguage();
    if (engine::GameObject* parent = OptionalChild(*this, "Main/Special/Reward").get())
        ParentSpecialReward = engine::Handle<engine::Transform>(parent->transform());
    // The spark leaves this place when it flies, so its start is kept for the next flight. It is a
    // world position, read after FitPanelToScreen because the scale of Main shifts its children.
    if (EffectFlyLevel) PosStartEffectFly = EffectFlyLevel->transform()->position();
    // The figure faces the strip: it is drawn mirrored.
    if (AnimUnlock) AnimUnlock->transform()->SetLocalScale(engine::Vec3{-1, 1, 1});
    // The button actions hold a handle and test it, so a click that arrives after the screen is
    // gone does nothing.
    engine::Handle<SeasonPassControl> self(this);
    Bind(btbClose, [self] { if (self) self->Hide(); });
    Bind(btnQuestsionB1, [self] { if (self) self->Clickbtn1(); });
    Bind(btn2, [self] { if (self) self->Clickbtn2(); });
    Bind(btnPointB3, [self] { if (self) self->Clickbtn3(); });
    Bind(btnSpecialReward, [self] { if (self) self->ScrollItemSpecial(); });
    if (btn10) Bind(btn10, [self] { if (self) self->Clickbtn10(); });
    if (btnSeasonPassFreeB11) Bind(btnSeasonPassFreeB11, [self] { if (self) self->Clickbtn11(); });
    // Both panels are required children, so they can be dereferenced here. Their close button is
    // optional, and its action captures the panel's handle rather than the screen's.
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
    // The templates sit inside the strip itself, so they are hidden and only their copies are
    // shown. A copy is switched on last, once its ID, special flag and position are set.
    rowTemplate->SetActive(false);
    lastGiftTemplate->SetActive(false);
    engine::Transform* content = Content.get();
    const int tiers = static_cast<int>(ConnectDB::SeasonPassData.size());
    for (int k = 0; k < tiers; ++k) {
        engine::GameObject* copy = engine::Instantiate(rowTemplate.get(), content);
        auto* row = copy ? copy->GetComponent<SeasonPassItem>() : nullptr;
        // A copy without the row component is not listed, so a position in lstClone need not equal
        // a tier's ID. That is why Row searches by ID.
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
        // The gift follows the last tier with a gap of 40 more: with 30 tiers it stands at 173 *
        // 30 + 40 = 5230.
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
    // Clears the earlier choice so that CaculaterItemSpecialReward below picks the featured tier
    // from the present level. If no special tier lies ahead, the handle stays empty and
    // ScrollItemSpecial falls back to the last row.
    CurrentItemSpecial = {};
    UpdateProgress();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    const LastGiftSSPData* gift = Gift();
    // The flag needs a first win as the level's result and a level at or above the gift's
    // threshold. Without a gift row there is no threshold to compare with, and the flag stays
    // hidden.
    SetShown(FlagX3, Required<LevelGate>::Get().WinLoseKind() == "ResultWinFirst" && gift &&
                     PointSeasonPass::GetCurrentLevel() >= gift->levelx3Point);
    // The repeating call first fires after a second, so this direct call puts the right time on
    // screen at once.
    CountTime();
    InvokeRepeating("CountTime", [this] { CountTime(); }, 1.f, 1.f);
    ScrollItem();
    SetShown(imgActive, !SeasonPassItem::PassOwned());
    isShownotice = false;
    CaculaterItemSpecialReward();
    // A mark left over from an earlier showing would make Hide refuse to close the screen.
    PlayingPurchaseSSP = false;
    if (SeasonPassItem::PassOwned()) ActiveEfIconLevelAndBtnActive(false, false);
}

void SeasonPassControl::OnDestroy() {
    // The key records which tier's reward is already copied into the special slot. A newly built
    // screen has no copy yet, and with the key still set it would take the slot as filled and
    // leave it empty.
    engine::Prefs::DeleteKey("CurentItemSpecial");
    GiveUpInstance();
}

void SeasonPassControl::CountTime() {
    const int seconds = SeasonPassManager::GetTimeCountDown();
    // Without a season's time left the bar would show empty.
    txtCountdown->gameObject()->SetActive(seconds >= 1);
    if (seconds < 1) {
        CancelInvoke("CountTime");
        return;
    }
    txtCountdown->SetText(CountdownText(seconds));
}

// Gives null for an ID without a row. Callers rely on this at level 0, where they ask for the tier
// before it, -1.
SeasonPassItem* SeasonPassControl::Row(int id) const {
    for (const auto& row : lstClone)
        if (SeasonPassItem* item = row.get(); item && item->ID == id) return item;
    return nullptr;
}

void SeasonPassControl::SetBar(float fill, bool animate) {
    engine::Image* bar = imgFillProgress.get();
    if (!bar) return;
    fill = std::clamp(fill, 0.f, 1.f);
    // A fill still running would go on writing over the new value. Tweens on the bar are tied to
    // its object, which is how this finds them.
    engine::Tweens::Kill(bar->gameObject());
    if (animate) engine::Tweens::FillAmount(bar, fill, 0.3f).SetTarget(bar->gameObject());
    else bar->SetFillAmount(fill);
}

namespace {

// A missing or zero cost counts as complete; otherwise 30 of 120 points gives 0.25.
float Fraction(int a, int b) { return b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 1.f; }

}  // namespace

void SeasonPassControl::UpdateProgress() {
    if (bindingFailed()) return;
    const int level = PointSeasonPass::GetCurrentLevel();
    const LastGiftSSPData* gift = Gift();
    // True when the tiers are used up and the gift is next. beforeGift then tells whether the
    // points counted for it are still below its cost, which decides the level passed to
    // GetCurrentPoint.
    const bool giftNext = gift && gift->ID == level + 1;
    const int giftCost = gift ? gift->Point : 0;
    const bool beforeGift = giftNext && PointSeasonPass::GetCurrentPoint(level + 1) < giftCost;
    int a = 0, b = 1;
    std::string label;
    // With a rise still to be shown, the bar stops one point short of the tier just reached, so
    // the animation has something to complete. At level 5 with a cost of 100 it reads 99/100 and
    // is labelled 5. Without a rise the same level shows the points toward tier 6 and the label 6.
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
    SetBar(Fraction(a, b), true);
    if (isUnlockNextLevel) StartRoutine(AnimEffectUnlockLevel());
}

// The bar counts up to the tier just reached, then a spark flies from it to the lock on the way there.
engine::Routine SeasonPassControl::AnimEffectUnlockLevel() {
    co_await engine::Wait(1.f);
    const int point = TierPoint(PointSeasonPass::GetCurrentLevel());
    // The count is a member because the tween reads and writes it through the handle over several
    // frames. It climbs by a single point, from 99 to 100 for a cost of 100.
    count_ = point - 1;
    txtProgress->SetText(std::to_string(count_) + "/" + std::to_string(point));
    SetBar(Fraction(point - 1, point), true);
    engine::Handle<SeasonPassControl> self(this);
    engine::Tweens::To([self] { return self ? self->count_ : 0; },
                       [self, point](int value) {
                           if (!self) return;
                           self->count_ = value;
                           self->txtProgress->SetText(std::to_string(value) + "/" + std::to_string(point));
                       },
                       point, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(gameObject())
        .OnComplete([self] { if (self) self->CountUpDone(); });
    // Equal to the length of the count, so the spark leaves about when CountUpDone fills the bar.
    co_await engine::Wait(0.5f);
    // The lock that opens belongs to the row before the tier just reached, since it stands on the
    // way there. Without that row, its lock or the spark, the flight is skipped and the chain goes
    // on directly; otherwise the end of the flight continues it.
    SeasonPassItem* previous = Row(PointSeasonPass::GetCurrentLevel() - 1);
    engine::GameObject* spark = EffectFlyLevel.get();
    if (!spark || !previous || !previous->obIconLock) {
        StartRoutine(AnimunLock());
        co_return;
    }
    spark->transform()->SetPosition(PosStartEffectFly);
    spark->SetActive(true);
    engine::Tweens::Move(spark->transform(), previous->obIconLock->transform()->position(), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(spark)
        .OnComplete([self] {
            if (!self) return;
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunGem();
            if (self->EffectFlyLevel) self->EffectFlyLevel->SetActive(false);
            self->StartRoutine(self->AnimunLock());
        });
}

void SeasonPassControl::CountUpDone() {
    // The bar is filled at once and then, below, runs to the share already earned toward the next
    // goal, so points left over from the rise are seen to carry on.
    SetBar(1.f, false);
    if (engine::GameObject* glow = effecticonlevel.get()) {
        glow->SetActive(true);
        engine::Tweens::DelayedCall(0.6f, [handle = effecticonlevel] { if (handle) handle->SetActive(false); }).SetTarget(glow);
    }
    const int level = PointSeasonPass::GetCurrentLevel();
    const LastGiftSSPData* gift = Gift();
    if (LastGiftSSP* last = CloneLastGift.get(); gift && last && last->ID == level + 1) {
        // This is a step in levels, not points: 1 while the points are below the gift's cost, 2
        // from then on. It matches the choice UpdateProgress makes through beforeGift.
        const int b = PointSeasonPass::GetCurrentPoint(level + 1) < gift->Point ? 1 : 2;
        const int a = PointSeasonPass::GetCurrentPoint(level + b);
        txtProgress->SetText(std::to_string(a) + "/" + std::to_string(gift->Point));
        txtLevel->SetText("Max");
        SetBar(Fraction(a, gift->Point), true);
        return;
    }
    const int a = PointSeasonPass::GetCurrentPoint(level + 1), b = TierPoint(level + 1);
    txtProgress->SetText(std::to_string(a) + "/" + std::to_string(b));
    SetBar(Fraction(a, b), true);
    txtLevel->SetText(std::to_string(level + 1));
}

// The lock on the way to the tier just reached bursts open and the unlock figure bounces.
engine::Routine SeasonPassControl::AnimunLock() {
    const auto scale = [](const engine::Handle<engine::GameObject>& object, float x, float y, float duration) {
        if (object) engine::Tweens::Scale(object->transform(), engine::Vec3{x, y, 1}, duration).SetTarget(object.get());
    };
    SeasonPassItem* row = Row(PointSeasonPass::GetCurrentLevel() - 1);
    // The row could be destroyed during the waits below, so the raw pointer is used only before
    // the first of them; afterwards the row is reached through this handle.
    engine::Handle<SeasonPassItem> opened(row);
    const engine::Handle<engine::GameObject> lock = row ? row->obIconLock : engine::Handle<engine::GameObject>{};
    if (row && row->EffectIconLock) row->EffectIconLock->SetActive(true);
    scale(lock, 1.6f, 1.6f, 0.2f);
    co_await engine::Wait(0.4f);
    scale(lock, 0.6f, 0.6f, 0.15f);
    co_await engine::Wait(0.55f);
    // The swap to the open icon waits for the end of this swell, and the lock then shrinks away
    // with the new icon on it.
    if (lock)
        engine::Tweens::Scale(lock->transform(), engine::Vec3{1.5f, 1.5f, 1}, 0.2f).SetTarget(lock.get()).OnComplete([opened] {
            if (opened) opened->SetIconUnlock();
        });
    co_await engine::Wait(0.55f);
    scale(lock, 0.f, 0.f, 0.2f);
    co_await engine::Wait(0.2f);
    if (SeasonPassItem* r = opened.get()) {
        for (const auto& part : {r->EffectIconLock, r->LockLevel, r->EffectLineTop, r->EffectLineBot, r->imgBlack})
            SetShown(part, false);
        r->UpdateUIRewardBuy();
        r->UpdateUIRewardFree();
    }
    // From here the rise counts as shown: a screen closed now does not play it again.
    isUnlockNextLevel = false;
    SetShown(Unlockpp, true);
    co_await engine::Wait(1.f);
    // The negative x keeps the figure mirrored as Awake set it; a positive one would flip it
    // during the bounce.
    scale(AnimUnlock, -1.3f, 1.3f, 0.15f);
    co_await engine::Wait(0.15f);
    scale(AnimUnlock, 0.f, 0.f, 0.25f);
    co_await engine::Wait(0.2f);
    SetShown(groupLightUnlock, false);
    co_await engine::Wait(0.3f);
    StartRoutine(AnimLock());
}

// The tier just reached lights up, its own lock pops in on the way on, and the strip scrolls on.
engine::Routine SeasonPassControl::AnimLock() {
    SetShown(Unlockpp, false);
    if (AnimUnlock) {
        // The figure was shrunk to nothing at the end of AnimunLock. A tween still running on it
        // would undo the scale set next, which readies it for another rise.
        engine::Tweens::Kill(AnimUnlock.get());
        AnimUnlock->transform()->SetLocalScale(engine::Vec3{-1, 1, 1});
    }
    SetShown(groupLightUnlock, true);
    const int level = PointSeasonPass::GetCurrentLevel();
    LastGiftSSP* gift = CloneLastGift.get();
    // The gift has no row among the tiers, so there is no lock to pop in and nothing to scroll to;
    // the gift and the special slot are refreshed and the chain ends.
    if (gift && level == gift->ID) {
        gift->UpdateUI();
        CaculaterItemSpecialReward();
        co_return;
    }
    SeasonPassItem* reached = Row(level);
    const engine::Handle<engine::GameObject> lock = reached ? reached->obIconLock : engine::Handle<engine::GameObject>{};
    // AnimunLock has cleared isUnlockNextLevel by now, so the strip aims one tier further than
    // when the screen opened. At level 5, n goes from 6 to 7 and the strip moves from -1209 to
    // -1382.
    ScrollItem();
    // The lock is shrunk to nothing before the row is refreshed, so it is not seen at full size
    // before it pops in below.
    if (lock) lock->transform()->SetLocalScale(engine::Vec3{0, 0, 1});
    if (reached) {
        SetShown(reached->EffectLineTop, false);
        SetShown(reached->EffectLineBot, false);
        reached->UpdateUI();
        reached->UpdateUIRewardBuy();
        reached->UpdateUIRewardFree();
    }
    if (GameSetting::idSSP == 1)
        if (SeasonPassItem* before = Row(level - 1)) before->UpdateUILevel();
    if (gift) gift->UpdateUI();
    co_await engine::Wait(0.3f);
    if (lock) engine::Tweens::Scale(lock->transform(), engine::Vec3{1.5f, 1.5f, 1}, 0.3f).SetTarget(lock.get());
    co_await engine::Wait(0.3f);
    if (lock) engine::Tweens::Scale(lock->transform(), engine::Vec3{1, 1, 1}, 0.2f).SetTarget(lock.get());
    // Comes after the rise is shown: a special tier that has just been reached gives way to the
    // next one ahead.
    CaculaterItemSpecialReward();
}

void SeasonPassControl::SetContentX(float x) {
    if (engine::Transform* content = Content.get()) {
        // A scroll still under way would pull the strip off the position set here.
        engine::Tweens::Kill(content->gameObject());
        engine::Vec3 p = content->localPosition();
        p.x = x;
        content->SetLocalPosition(p);
    }
}

void SeasonPassControl::MoveContent(float x, float duration, engine::Ease ease) {
    engine::Transform* content = Content.get();
    if (!content) return;
    // The new scroll replaces a running one, so two moves do not fight over the strip.
    engine::Tweens::Kill(content->gameObject());
    engine::Tweens::LocalMoveX(content, x, duration).SetEase(ease).SetTarget(content->gameObject());
}

// For n up to 3 the strip rests at -690. For n = 5 it moves two rows to -1036, which brings tier
// 2, standing at 346, to the left edge.
float SeasonPassControl::ScrollTarget(int n) {
    // The strip keeps the tier being worked toward in view, with the tier before it at the left.
    return StripLeft - RowStep * static_cast<float>(std::max(0, n - 3));
}

void SeasonPassControl::ScrollItem() {
    const int level = PointSeasonPass::GetCurrentLevel();
    // Once the level is past the last tier there is no row to bring into view, and the strip stays
    // where it is.
    if (level >= static_cast<int>(ConnectDB::SeasonPassData.size())) return;
    const int n = isUnlockNextLevel ? level + 1 : level + 2;
    // The first tiers are in view from the start; the strip is put there at once.
    if (n <= 4) SetContentX(ScrollTarget(n));
    else MoveContent(ScrollTarget(n), 0.3f);
}

void SeasonPassControl::ScrollItemSpecial() {
    int k = lstClone.empty() ? 0 : lstClone.back()->ID;
    if (SeasonPassItem* item = CurrentItemSpecial.get()) k = item->ID;
    // Adding 2 puts the row before the featured one at the left edge: for tier 10, n is 12, the
    // strip moves nine rows and tier 9 comes first.
    MoveContent(ScrollTarget(k + 2), 0.3f);
}

void SeasonPassControl::CaculaterItemSpecialReward() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int level = PointSeasonPass::GetCurrentLevel();
    const LastGiftSSPData* gift = Gift();
    engine::Transform* parent = ParentSpecialReward.get();
    // The copy shows the reward only; its buttons stay with the row. Null when there is nothing to copy.
    const auto showCopy = [this, parent](engine::GameObject* source, float scale, engine::Vec3 at) -> engine::GameObject* {
        // The old copy goes first, even when there is nothing to replace it, so the slot does not
        // hold two rewards or one that no longer applies.
        if (CloneSpecialReward) engine::Destroy(CloneSpecialReward.get());
        CloneSpecialReward = {};
        if (!parent || !source) return nullptr;
        engine::GameObject* copy = engine::Instantiate(source, parent);
        if (!copy) return nullptr;
        copy->SetName("CloneSpecialReward");
        if (auto* button = copy->GetComponent<engine::Button>()) button->interactable = false;
        const engine::Vec3 s = copy->transform()->localScale();
        copy->transform()->SetLocalScale(engine::Vec3{s.x * scale, s.y * scale, s.z});
        copy->transform()->SetLocalPosition(at);
        copy->SetActive(true);
        CloneSpecialReward = engine::Handle<engine::GameObject>(copy);
        return copy;
    };
    // With the gift next, the slot shows the gift's icon, made anew on each call, and the stored
    // tier key is left untouched.
    if (gift && gift->ID == level + 1) {
        txtLevelSpcialReward->SetText("Max");
        LastGiftSSP* last = CloneLastGift.get();
        showCopy(last ? last->imgIconReward.get() : nullptr, 1.3f, {0, 0, 0});
        return;
    }
    // Finds the lowest special tier above the present level without relying on the order of the
    // list. With special tiers 5 and 10, level 4 gives 5 and level 5 gives 10. If none is found,
    // the tier featured before is kept.
    SeasonPassItem* nearest = nullptr;
    for (const auto& row : lstClone)
        if (SeasonPassItem* item = row.get(); item && item->specialReward && item->ID > level && (!nearest || item->ID < nearest->ID))
            nearest = item;
    if (nearest) {
        CurrentItemSpecial = engine::Handle<SeasonPassItem>(nearest);
        txtLevelSpcialReward->SetText(std::to_string(nearest->ID));
    }
    SeasonPassItem* featured = CurrentItemSpecial.get();
    // The copy is made anew only when the featured tier changes.
    if (!featured || featured->ID == engine::Prefs::GetInt("CurentItemSpecial", 0)) return;
    imgRewardSpecial = featured->SpcialReward();
    engine::GameObject* source = imgRewardSpecial.display.get();
    const std::string& label = imgRewardSpecial.label;
    if (!source) engine::Log::Warning("SeasonPassControl: featured tier " + std::to_string(featured->ID) + " has no reward visual");
    if (source && source->GetComponent<engine::SkeletonGraphic>()) {
        engine::GameObject* copy = showCopy(source, 1.2f, {0, -18, 0});
        auto* skeleton = copy ? copy->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (skeleton && (label == "avt1" || label == "avt2" || label == "avt3")) {
            // The copy's skeleton is set up before an animation is put on it. The label doubles as
            // the animation's name, so these three labels must match names in the skeleton.
            skeleton->Initialize(true);
            skeleton->animationState().SetAnimation(0, label, true);
        }
    } else if (engine::GameObject* copy = showCopy(source, 1.3f, {0, label == "emoji" ? 0.f : -30.f, 0})) {
        engine::Transform* t = copy->transform();
        if (t->childCount() > 0 && t->GetChild(0)->gameObject()->activeSelf()) t->GetChild(0)->gameObject()->SetActive(false);
    }
    // Written last, so that a later call for the same tier returns early and keeps this copy.
    engine::Prefs::SetInt("CurentItemSpecial", featured->ID);
}

void SeasonPassControl::ShowPanel(const engine::Handle<engine::GameObject>& panel) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    SetShown(panel, true);
}

void SeasonPassControl::Clickbtn1() { ShowPanel(HowDoesItWork); }

void SeasonPassControl::Clickbtn2() {
    // With the pass owned the button gives its click sound but does not open the purchase panel.
    if (SeasonPassItem::PassOwned()) {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
        return;
    }
    ShowPanel(IAPSeasonPass);
}

void SeasonPassControl::Clickbtn3() { ShowPanel(TutSeasonpoint); }

// An owner is shown how to earn points, and anyone else is offered the pass.
void SeasonPassControl::Clickbtn10() { ShowPanel(SeasonPassItem::PassOwned() ? TutSeasonpoint : IAPSeasonPass); }

void SeasonPassControl::Clickbtn11() { ShowPanel(TutSeasonpoint); }

void SeasonPassControl::ActiveEfIconLevelAndBtnActive(bool isActiveEf, bool isActivebtn) {
    SetShown(EffectFlyLevel, isActiveEf);
    SetShown(btn2, isActivebtn);
    // The locked picture follows ownership alone; neither argument affects it.
    SetShown(imgActive, !SeasonPassItem::PassOwned());
}

void SeasonPassControl::StartAnimPurchaseSSP() {
    // Set before the routine starts, so the screen cannot be closed even during the frame the
    // routine waits first.
    PlayingPurchaseSSP = true;
    StartRoutine(AnimPurchaseSuccesSSP());
}

// The strip runs from its start to its end while each row, then the last gift, drops its premium lock.
engine::Routine SeasonPassControl::AnimPurchaseSuccesSSP() {
    co_await engine::NextFrame();
    MoveContent(ScrollTarget(0), 0.3f);
    for (size_t i = 0; i < lstClone.size(); ++i) {
        if (SeasonPassItem* row = lstClone[i].get()) row->AnimUnlockWhenbuy();
        // With 30 rows this loop takes about 30 * 0.2 + 0.5 = 6.5 seconds, and the wait after the
        // gift adds 10. Hide does nothing during that whole time, so a longer sequence also keeps
        // the screen open longer.
        co_await engine::Wait(0.2f);
        if (i == 0) {
            co_await engine::Wait(0.5f);
            // The long scroll starts after the first row has had its moment and runs while the
            // others unlock. With 30 rows n is 27, so the strip ends at -4842 with tier 24 at its
            // left.
            MoveContent(ScrollTarget(static_cast<int>(lstClone.size()) - 3), 5.f, engine::Ease::InSine);
        }
    }
    if (LastGiftSSP* gift = CloneLastGift.get()) gift->AnimPurchase();
    co_await engine::Wait(10.f);
    PlayingPurchaseSSP = false;
}

void SeasonPassControl::Hide() {
    if (PlayingPurchaseSSP) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // OnEnable hid the navigation; it is brought back here only when the game is on the map.
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // Nothing after this line touches a member of the screen. The map is told last, once the
    // screen is on its way out.
    engine::Destroy(gameObject());
    if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckInitEventRacing();
}
