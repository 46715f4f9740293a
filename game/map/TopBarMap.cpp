/*
 * Keeps the map's bar of hearts, coins, gems, keys and cards in step with the stored values, and
 * turns its buttons and the game's events into popups, ads and purchases. Awake finds the child
 * objects by path and subscribes to the event bus, OnEnable fills the labels, and LateUpdate then
 * compares the stores with the last shown values and redraws what differs. Bounces, the slide out
 * and the staggered drop in are tweens around remembered rest positions. A rewarded video runs
 * from ShowVideoAds through AfterMapVideo to ProcessRewardADSMap, which pays and passes the
 * rewards to the box.
 */
#include "map/TopBarMap.h"

#include <charconv>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/constants/PlayerPrefKey.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "data/store/DataManager.h"
#include "data/database/AdsTableRows.h"
#include "data/store/DataUtils.h"
#include "data/tracking/ByteBrewTracking.h"
#include "data/database/ConnectDB.h"
#include "effects/BoxReward2020.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ManageAdsButtonMap.h"
#include "map/MapHooks.h"
#include "map/UIMapHandle.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(TopBarMap);

namespace {

// The number a label shows; 0 when it is empty or holds anything but digits.
int Shown(const engine::Text* label) {
    if (!label || label->text().empty()) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(label->text().data(), label->text().data() + label->text().size(), value);
    // The whole text has to be a number: "1250" gives 1250, while "12/90" stops at the slash and
    // gives 0.
    return ec == std::errc() && end == label->text().data() + label->text().size() ? value : 0;
}

void Write(engine::Text* label, int value) {
    // A negative amount is shown as 0.
    if (label) label->SetText(std::to_string(value < 0 ? 0 : value));
}

// Coins are asked for by world, so a change of IDWorldMap can change the total and LateUpdate then
// follows it.
int Coins() { return GameConstan::GetCoin(false, GameSetting::IDWorldMap); }

void ButtonSound() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
}

// A world's map bundle is being fetched behind the loading screen.
bool Downloading() {
    return Required<BootScreens>::Get().MapBundleLoading();
}

bool MapOpen() { return GameSetting::STATUSGAME == STATUSGAME::SceneMap; }

std::string MinutesSeconds(engine::TimeSpan left) {
    // A moment already past gives "00:00". Minutes are not folded into hours, so 3725 s reads
    // "62:05".
    const long total = left.Ticks() <= 0 ? 0 : static_cast<long>(left.TotalSeconds());
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

int Keys() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return 0;
    const int keys = data->GetWorldMapKeys(GameSetting::IDWorldMap);
    // While isShowKey is set the count is held one short, so 8 stored keys read as 7. Once the
    // flag drops, LateUpdate sees the difference and writes 8.
    return GameSetting::isShowKey && keys > 0 ? keys - 1 : keys;
}

int Cards() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return 0;
    const int cards = data->m_DataCurrency().TotalCard();
    // Held one short in the same way as the keys while isShowCard is set; 0 stays 0.
    return GameSetting::isShowCard && cards > 0 ? cards - 1 : cards;
}

}  // namespace

void TopBarMap::Awake() {
    // Paths that are not found leave their handles empty, which is why the rest of the class tests
    // a handle before using it.
    const std::pair<const char*, engine::Handle<engine::GameObject>*> objects[] = {
        {"Heart/Icon", &imgHeart}, {"Coins/Icon", &imgCoins},   {"Gems/Icon", &imgGems},
        {"Key/Icon", &imgKey},     {"Card/Icon", &imgCard},     {"Heart/BtnAdd", &btnAddHeart},
        {"Heart/Infinity", &infinityHeart}, {"Coins/WatchAds", &objWatchAds}};
    for (auto [path, target] : objects)
        if (engine::Transform* t = transform()->Find(path)) *target = engine::Handle<engine::GameObject>(t->gameObject());
    // A bar whose groups are their own icons flies rewards to the group.
    const std::pair<const char*, engine::Handle<engine::GameObject>*> groups[] = {
        {"Heart", &imgHeart}, {"Coins", &imgCoins}, {"Gems", &imgGems}, {"Key", &imgKey}, {"Card", &imgCard}};
    // This has to follow the icon lookup, since it fills just the handles that are still empty.
    for (auto [path, target] : groups)
        if (!*target)
            if (engine::Transform* t = transform()->Find(path)) *target = engine::Handle<engine::GameObject>(t->gameObject());
    const std::pair<const char*, engine::Handle<engine::Text>*> labels[] = {
        {"Coins/Count", &txtsCoin}, {"Gems/Count", &txtsGem}, {"Heart/Count", &txtsHeart},
        {"Key/Count", &txtsKey},    {"Card/Count", &txtsCard}, {"Heart/Time", &txtsTimeHeart}};
    for (auto [path, target] : labels)
        if (engine::Transform* t = transform()->Find(path)) *target = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    // Gems first and cards last: those two stay when the bar is laid out for decorating, which
    // spends them.
    for (const char* item : {"Gems", "Heart", "Coins", "Key", "Card"})
        if (engine::Transform* t = transform()->Find(item)) lstImg.emplace_back(t->AsRect());
    // The resting height is taken once, before any slide, and both HideTopBar and ShowTopBar work
    // from it.
    if (engine::RectTransform* rect = gameObject()->rectTransform()) restY_ = rect->anchoredPosition().y;
    Bind("Heart/BtnAdd", &TopBarMap::BuyHeart);
    Bind("Coins/BtnAdd", &TopBarMap::BuyGems);
    Bind("Gems/BtnAdd", &TopBarMap::BuyGemsOnSelect);
    Bind("Key/Icon", &TopBarMap::ShowTutKey);
    Bind("Card/Icon", &TopBarMap::ShowTutCard);
    Bind("Coins/WatchAds", &TopBarMap::ShowFreeCoins);
    if (imgCoins) GameSetting::ChangeUICoin(imgCoins->GetComponent<engine::Image>());
    Listen(true);
}

void TopBarMap::Bind(const char* path, void (TopBarMap::*entry)()) {
    engine::Transform* t = transform()->Find(path);
    // A bar laid out without this button, or with a plain object at the path, goes without the
    // action.
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener holds a handle, so a click that arrives after the bar is gone does nothing.
    engine::Handle<TopBarMap> self(this);
    button->onClick.AddListener([self, entry] {
        if (TopBarMap* bar = self.get()) (bar->*entry)();
    });
}

void TopBarMap::Listen(bool on) {
    // Repeated calls with the same value change nothing, so no handler is registered twice. Awake
    // switches listening on and OnDestroy off, which leaves the bar subscribed while it is merely
    // disabled.
    if (listening_ == on) return;
    listening_ = on;
    auto& bus = EventDispatcher::Instance();
    bus.SetListening<EventName::ClickBtnSetting>(on, EVENT_HANDLER(ShowSetting));
    bus.SetListening<EventName::ClickBtnShop>(on, EVENT_HANDLER(ShowShop));
    bus.SetListening<EventName::ClickBtnVideo>(on, EVENT_HANDLER(ShowVideoAds));
    bus.SetListening<EventName::FinishFlyHeart>(on, EVENT_HANDLER(RunAnimHeart));
    bus.SetListening<EventName::ShowNavi>(on, EVENT_HANDLER(ShowTopBar));
    bus.SetListening<EventName::HideNavi>(on, EVENT_HANDLER(HideTopBar));
    bus.SetListening<EventName::ActiveDecorate>(on, EVENT_HANDLER(ChangeShowTab));
    bus.SetListening<EventName::ActiveWatchAdsTopbarmapCoin>(on, EVENT_HANDLER(ActiveObjWatchAds));
    bus.SetListening<EventName::AnimCoinTopbar>(on, EVENT_HANDLER(RunAnimCoin));
    bus.SetListening<EventName::AnimGemTopbar>(on, EVENT_HANDLER(RunAnimGem));
}

void TopBarMap::OnEnable() {
    SceneSingleton::OnEnable();
    Showing = true;
    // A first guess for the add button; SetInfoHeart below takes unlimited hearts into account as
    // well.
    if (btnAddHeart && GameConstan::GetHeart() >= GameConstan::maxHeart) btnAddHeart->SetActive(false);
    // Totals are written straight into the labels here, without the counting effect, and the shown
    // values are brought level so that the next LateUpdate starts from them.
    updateCoinGem();
    // The world's maximum has to be set first, because UpdateKey prints it after the slash.
    SetMaxKeyWorldMap();
    UpdateKey();
    UpdateCard();
    SetInfoHeart();
    // The check repeats every 10 s. The test keeps a second enable from stacking another repeat on
    // one that is still running.
    if (!IsInvoking("CheckActiveObjWatchAds"))
        InvokeRepeating("CheckActiveObjWatchAds", [this] { CheckActiveObjWatchAds(); }, 0.f, 10.f);
    if (imgCoins) GameSetting::ChangeUICoin(imgCoins->GetComponent<engine::Image>());
}

void TopBarMap::Start() {
    // Back from a level, the numbers count up from what the bar showed to what the level left.
    if (!GameSetting::isPlayGame) return;
    shownCoin_ = Shown(txtsCoin.get());
    shownGem_ = Shown(txtsGem.get());
}

void TopBarMap::OnDisable() { SceneSingleton::OnDisable(); }

void TopBarMap::OnDestroy() {
    SceneSingleton::OnDestroy();
    // The bus outlives the bar, so the handlers must be taken off before the object goes.
    Listen(false);
    tween1.Kill();
}

// The stores change from everywhere (rewards, spends, the heart timer); the bar follows them.
void TopBarMap::LateUpdate() {
    // The comparison is with the last total handed to the labels, not with their text, which may
    // still be counting towards it.
    if (Coins() != shownCoin_ || GameConstan::GetGem() != shownGem_) UpdateCoinsGemEffect();
    if (Keys() != shownKeys_) UpdateKey();
    if (Cards() != shownCard_) UpdateCard();
    // Called every frame because the countdown moves even when the number of hearts does not;
    // SetInfoHeart itself skips the redraw when nothing visible has changed.
    SetInfoHeart();
}

void TopBarMap::updateCoinGem() {
    shownCoin_ = Coins();
    shownGem_ = GameConstan::GetGem();
    Write(txtsCoin.get(), shownCoin_);
    Write(txtsGem.get(), shownGem_);
}

void TopBarMap::UpdateCoinsGemEffect() {
    const int coin = Coins(), gem = GameConstan::GetGem();
    // The count starts from the number on the label, so a change during a running count continues
    // from there: with the label at 120 on its way to 150 and a new total of 200, it counts from
    // 120 to 200.
    if (coin != shownCoin_ && txtsCoin)
        GameSupport::GameSupportUI::OnPlayCountEffect(Shown(txtsCoin.get()), coin, 0.5f, txtsCoin.get(), "", "", nullptr);
    if (gem != shownGem_ && txtsGem)
        GameSupport::GameSupportUI::OnPlayCountEffect(Shown(txtsGem.get()), gem, 0.5f, txtsGem.get(), "", "", nullptr);
    // The new totals are noted at once, although the labels need 0.5 s to reach them. Otherwise
    // LateUpdate would start the effect again on the next frame.
    shownCoin_ = coin;
    shownGem_ = gem;
}

void TopBarMap::SetCurrentCoinGemBoost(int numCoin, int numGem, int numHeart, int numCard) {
    // Just the texts are replaced. The remembered totals stay as they were, so coin, gem and card
    // numbers set here remain until the matching store changes or another refresh writes the
    // label.
    if (txtsCoin) txtsCoin->SetText(std::to_string(numCoin));
    if (txtsGem) txtsGem->SetText(std::to_string(numGem));
    if (txtsHeart) txtsHeart->SetText(std::to_string(numHeart));
    if (txtsCard) txtsCard->SetText(std::to_string(numCard));
}

void TopBarMap::SetMaxKeyWorldMap() {
    switch (GameSetting::IDWorldMap) {
        case 1: GameSetting::maxLevelWorld = 90; break;
        case 2: GameSetting::maxLevelWorld = 130; break;
        case 3: GameSetting::maxLevelWorld = 120; break;
        // Any other world keeps the maximum that was set before.
        default: break;
    }
}

void TopBarMap::UpdateKey() {
    shownKeys_ = Keys();
    // With 12 keys in world 1 the label reads "12/90".
    if (txtsKey) txtsKey->SetText(std::to_string(shownKeys_) + "/" + std::to_string(GameSetting::maxLevelWorld));
}

void TopBarMap::UpdateCard() {
    shownCard_ = Cards();
    if (txtsCard) txtsCard->SetText(std::to_string(shownCard_));
}

void TopBarMap::PlayAnimationKey() {
    // The label is brought up to date first, so the new number is already there when the icon
    // bounces. PlayAnimationCard does the same.
    UpdateKey();
    if (imgKey) Bounce(imgKey.get(), 1.08f, 1.04f);
}

void TopBarMap::PlayAnimationCard() {
    UpdateCard();
    if (imgCard) Bounce(imgCard.get(), 1.08f, 1.04f);
}

void TopBarMap::SetInfoHeart() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataCurrency& currency = data->m_DataCurrency();
    // Three states follow from here: unlimited hearts show the time the spell has left, a full
    // store shows the word for full, and anything else shows the time until the next heart. If the
    // stored time cannot be parsed, the time text stays empty.
    const bool unlimited = GameSetting::CheckImmortalHeart();
    const int hearts = GameConstan::GetHeart();
    const bool full = hearts >= currency.PlayerMaxHeart();
    std::string time;
    const engine::DateTime now = engine::Clock::UtcNow();
    engine::DateTime mark;
    if (unlimited) {
        // The store keeps the spell's start and its length in minutes; it ends at their sum.
        if (engine::DateTime::TryParseExact(currency.TimeHeartInfinity(), engine::DateTime::DefaultFormat,
                                            engine::DateTimeKind::Utc, mark))
            time = MinutesSeconds(mark.AddMinutes(engine::Prefs::GetInt(GameSupport::PlayerPrefKey::TIME_INFINITY_HEART, 0)) - now);
    } else if (!full && engine::DateTime::TryParseExact(currency.TimeHeart(), engine::DateTime::DefaultFormat,
                                                        engine::DateTimeKind::Utc, mark)) {
        // The stored mark is where the wait began, and timeCoutHeart is its length in seconds.
        // With a wait of 600 s begun at 10:00:00, the label reads "03:20" at 10:06:40.
        time = MinutesSeconds(mark.AddSeconds(GameConstan::timeCoutHeart) - now);
    }
    // Everything the heart group displays goes into one string, such as "0|3|04:59" for three
    // limited hearts. While it is unchanged the widgets are left alone, so a running countdown
    // causes about one redraw a second instead of one a frame. Anything new that the group should
    // display has to be added to this key, or its changes will not appear.
    const std::string key = std::to_string(unlimited) + "|" + std::to_string(hearts) + "|" + time;
    if (key == shownHeart_) return;
    shownHeart_ = key;
    if (infinityHeart) infinityHeart->SetActive(unlimited);
    if (txtsHeart) {
        txtsHeart->gameObject()->SetActive(!unlimited);
        txtsHeart->SetText(std::to_string(hearts));
    }
    // Buying is offered when hearts are limited and at least one is missing.
    if (btnAddHeart) btnAddHeart->SetActive(!unlimited && !full);
    if (txtsTimeHeart) {
        if (!unlimited && full) I18nExtension::SetTextI18n(txtsTimeHeart.get(), "Full");
        else txtsTimeHeart->SetText(time);
    }
}

void TopBarMap::UpdateHeart() {
    // The key holds two separators and so is never empty; clearing it makes the next call redraw
    // the group whatever its state.
    shownHeart_.clear();
    SetInfoHeart();
}

void TopBarMap::Bounce(engine::GameObject* icon, float firstScale, float secondScale) {
    engine::Transform* t = icon->transform();
    // A bounce still running is finished first, which puts the icon back at rest. Without this,
    // the position and scale read below could come from the middle of a bounce, and repeated
    // bounces would shift the icon.
    engine::Tweens::Complete(t);
    const engine::Vec3 restPos = t->localPosition();
    const engine::Vec3 restScale = t->localScale();
    const float step = 0.1f;
    // Factors apply to the icon's own scale: at a resting height scale of 2, a factor of 1.08
    // stretches it to 2.16.
    auto scaleY = [&](float y) { return engine::Tweens::ScaleY(t, restScale.y * y, step).SetEase(engine::Ease::Linear); };
    // Three sequences run side by side on the icon. Stretch and hop have seven steps of 0.1 s each
    // and end together after 0.7 s, while the tilt is over after 0.2 s.
    engine::Tweens::NewSequence()
        .Append(scaleY(firstScale))
        .Append(engine::Tweens::ScaleY(t, restScale.y * 0.9f, step))
        .Append(scaleY(secondScale))
        .Append(scaleY(0.95f))
        .Append(scaleY(1.02f))
        .Append(scaleY(0.99f))
        .Append(engine::Tweens::Scale(t, restScale, step))
        .SetTarget(t);
    // Heights are offsets from rest, and the last step goes to the exact resting position, so no
    // error builds up.
    auto moveY = [&](float y) { return engine::Tweens::LocalMoveY(t, restPos.y + y, step).SetEase(engine::Ease::Linear); };
    engine::Tweens::NewSequence()
        .Append(moveY(12))
        .Append(moveY(-3))
        .Append(moveY(9))
        .Append(moveY(0))
        .Append(moveY(5))
        .Append(moveY(1))
        .Append(engine::Tweens::LocalMove(t, restPos, step))
        .SetTarget(t);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalRotate(t, {0, 0, -3.08f}, step).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, step))
        .SetTarget(t);
}

void TopBarMap::RunAnimHeart() {
    if (imgHeart) Bounce(imgHeart.get(), 1.1f, 1.05f);
    // The number of hearts is refreshed as the flying heart lands, without waiting for LateUpdate.
    SetInfoHeart();
}
void TopBarMap::RunAnimCoin() {
    if (imgCoins) Bounce(imgCoins.get(), 1.08f, 1.04f);
}
void TopBarMap::RunAnimGem() {
    if (imgGems) Bounce(imgGems.get(), 1.08f, 1.04f);
}

void TopBarMap::HideTopBar() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    Showing = false;
    // A slide still under way would pull against the new one.
    tween1.Kill();
    // The goal is computed from the resting height rather than the current one, so hiding twice
    // does not push the bar further away.
    tween1 = engine::Tweens::AnchorPosY(rect, restY_ + hiddenOffset, 0.5f).SetTarget(rect);
}

void TopBarMap::ShowTopBar() {
    // A request to show the bar is ignored outside the map and decorating scenes.
    if (GameSetting::STATUSGAME != STATUSGAME::SceneMap && GameSetting::STATUSGAME != STATUSGAME::SceneDecorate) return;
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    UpdateCard();
    SetInfoHeart();
    Showing = true;
    tween1.Kill();
    // The bar itself returns to its place at once; the visible entrance is made by its groups,
    // which AnimShow drops in one after another.
    rect->SetAnchoredPositionY(restY_);
    AnimShow();
    if (imgCoins) GameSetting::ChangeUICoin(imgCoins->GetComponent<engine::Image>());
}

void TopBarMap::AnimShow() {
    struct Drop {
        size_t item;
        float delay, depth, settleTime, settleDelay;
    };
    // The item numbers follow the order in which Awake filled lstImg: 0 gems, 1 hearts, 2 coins, 3
    // keys, 4 cards. Hearts therefore drop first and gems third, each group starting one timeStep
    // after the one before. Changing the order in Awake means changing these numbers and those in
    // ChangeShowTab.
    const Drop drops[] = {{1, 0, scalerange, timeBackStep1, timedelayback / 1.3f},
                          {2, timeStep, scalerange2, timeBackStep1, timedelayback / 1.3f},
                          {0, 2 * timeStep, scalerange, timeBackStep1 + 0.1f, 0},
                          {3, 3 * timeStep, scalerange, timeBackStep1, timedelayback * 0.5f},
                          {4, 4 * timeStep, 1.05f, timeBackStep1, timedelayback * 0.5f}};
    for (const Drop& d : drops) {
        if (d.item >= lstImg.size() || !lstImg[d.item]) continue;
        engine::RectTransform* item = lstImg[d.item].get();
        // An entrance still running for this group is stopped before the group is moved back to
        // its start.
        engine::Tweens::Kill(item);
        // Each group starts 105 above its place, travels to defaulY times its depth and then
        // settles at defaulY. If defaulY were -40, a depth of 1.05 would carry it to -42 before it
        // came back by 2.
        item->SetAnchoredPositionY(defaulY + 105);
        engine::Tweens::NewSequence()
            .AppendInterval(d.delay)
            .Append(engine::Tweens::AnchorPosY(item, defaulY * d.depth, timeStep1))
            .AppendInterval(d.settleDelay)
            .Append(engine::Tweens::AnchorPosY(item, defaulY, d.settleTime))
            .SetTarget(item);
    }
}

void TopBarMap::ChangeShowTab(bool decorate) {
    // The indices below need all five groups, so a bar with fewer keeps its layout. A call with
    // false changes nothing.
    if (!decorate || lstImg.size() < 5) return;
    const engine::Vec2 third = lstImg[2] ? lstImg[2]->anchoredPosition() : engine::Vec2{};
    const engine::Vec2 second = lstImg[1] ? lstImg[1]->anchoredPosition() : engine::Vec2{};
    for (size_t i : {3u, 2u, 1u})
        if (lstImg[i]) lstImg[i]->gameObject()->SetActive(false);
    // Keys, coins and hearts are hidden; cards move to the coins' place, 50 to the right, and gems
    // take the place of the hearts.
    if (lstImg[4]) lstImg[4]->SetAnchoredPosition({third.x + 50.f, third.y});
    if (lstImg[0]) lstImg[0]->SetAnchoredPosition(second);
}

void TopBarMap::CheckActiveObjWatchAds() {
    const TableFreeBoostAds* row = Required<MapShopHooks>::Get().FreeCoinsRow();
    // The button needs a table row and a use left: with a Quantity of 3 it can show after 0, 1 or
    // 2 uses.
    bool show = row && DataUtils::GetInt("ADS_FREECOINS", 0) < row->Quantity;
    engine::DateTime last;
    // When no valid time is stored, the remaining uses alone decide.
    if (show && GameSetting::TryParseExactFormat(DataUtils::GetString("ADS_FREECOINS_TIME_1"), last)) {
        const engine::DateTime now = engine::Clock::UtcNow();
        // The wait is over once Time minutes have passed or a later day of the year has begun.
        // With a Time of 30 and a last use at 09:00, the button is hidden at 09:20 and back at
        // 09:30. A stored time ahead of the clock keeps it hidden.
        const bool rested = last < now && (last.DayOfYear() < now.DayOfYear() || (now - last).TotalMinutes() >= row->Time);
        // With the time deleted, later checks skip the wait until a new one is stored.
        if (rested) DataUtils::DeleteKey("ADS_FREECOINS_TIME_1");
        show = rested;
    }
    if (objWatchAds) objWatchAds->SetActive(show);
}

void TopBarMap::ActiveObjWatchAds(bool show) {
    if (objWatchAds) objWatchAds->SetActive(show);
    // Showing the button ends the repeated check, which could otherwise hide it again. Hiding it
    // starts a check every 900 s with no initial delay, unless one is already running, in which
    // case that one keeps its own interval.
    if (show) CancelInvoke("CheckActiveObjWatchAds");
    else if (!IsInvoking("CheckActiveObjWatchAds"))
        InvokeRepeating("CheckActiveObjWatchAds", [this] { CheckActiveObjWatchAds(); }, 0.f, 900.f);
}

void TopBarMap::ShowVideoAds() {
    DataUtils::DeleteKey("RewardVideoRandom");
    // At the day's limit the request ends here, before the click sound and before an ad is asked
    // for.
    if (GameSetting::WatchAds.get() >= GameSetting::MaxWatchAds) return;
    ButtonSound();
    engine::Handle<TopBarMap> self(this);
    // The answer arrives later through the callbacks: a rewarded video starts AfterMapVideo, and
    // the last callback has the map show its notice about the missing connection.
    const bool asked = MaxController::Instance()->ShowRewardedVideoFor(
        this,
        [self](bool rewarded) {
            if (rewarded) self->StartRoutine(self->AfterMapVideo());
        },
        "TopBarMap", "AdsMap",
        [] {
            if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        });
    // Raised when the request was taken up; ProcessRewardADSMap lowers it.
    if (asked) GameSetting::isWatchAdsMap = true;
}

engine::Routine TopBarMap::AfterMapVideo() {
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_Levels);
    co_await engine::Wait(0.3f);
    GameSetting::SetLevelStartEndGroup(GameSetting::Num_Levels);
    // Both daily tasks are credited before the day's limit is checked, so they advance even for a
    // video that pays nothing.
    GameSetting::AddScoreDailyTask(9, 1);
    GameSetting::AddScoreDailyTask(10, 1);
    ProcessRewardADSMap();
}

void TopBarMap::ProcessRewardADSMap() {
    GameSetting::isWatchAdsMap = false;
    // The count is read again because it may have moved since ShowVideoAds tested it.
    int count = GameSetting::WatchAds.get();
    // The day's videos are used up: a video that ends after the last one pays nothing more.
    if (count >= GameSetting::MaxWatchAds) {
        engine::Log::Warning("TopBarMap: a map video ended past the day's " + std::to_string(GameSetting::MaxWatchAds) + "; it pays nothing");
        return;
    }
    std::vector<std::pair<REWARD_TYPE, int>> rewards;
    // Type 1 pays gems and any other value pays coins. The currency is credited right here, before
    // the reward box is opened, and the list tells the box what was earned.
    if (GameSetting::typeRewardAds == 1) {
        GameConstan::AddGem("Reward_Ads", TYPE_ECONOMY::EARN, "Reward_Ads", GameSetting::GemADS);
        rewards.emplace_back(REWARD_TYPE::Gems, GameSetting::GemADS);
    } else {
        GameConstan::AddCoin("Reward_Ads_Topbarmap", TYPE_ECONOMY::EARN, "Reward_Ads_Topbarmap", GameSetting::CoinADS);
        rewards.emplace_back(REWARD_TYPE::Coins, GameSetting::CoinADS);
    }
    if (UIController* ui = UIController::Instance()) ui->InitBoxReward();
    StartRoutine(HandToBox(std::move(rewards)));
    ++count;
    // With a limit of 5, the fourth video brings the count to 4 and announces the click, while the
    // fifth brings it to 5 and clears the ad buttons on the map.
    if (count < GameSetting::MaxWatchAds) {
        EventDispatcher::Instance().Dispatch<EventName::ClickAdsButton>();
    } else {
        if (ManageAdsButtonMap* balloons = ManageAdsButtonMap::Instance()) balloons->ClearlstCloneAdsBtn();
        // The time is stored just when none is there yet, so a mark set earlier is kept.
        if (!DataUtils::HasKey("WatchAds1"))
            DataUtils::SetString("WatchAds1", GameSetting::ConvertTimeToString(engine::Clock::Now()));
    }
    // The new count is stored before the map is told to refresh its number of ads and their timer.
    GameSetting::WatchAds.set(count);
    ConnectDB::LoadRewardWatchAdsRate();
    if (UIMapHandle* map = UIMapHandle::Instance()) {
        map->ShowNumAds();
        map->CheckTimeWatchAds();
    }
}

// The list is taken by value, because the routine goes on after ProcessRewardADSMap has returned.
engine::Routine TopBarMap::HandToBox(std::vector<std::pair<REWARD_TYPE, int>> rewards) {
    // The box may appear some frames after it was asked for. The wait also ends when there is no
    // UI controller, since then no box would come from it.
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() != nullptr || !UIController::Instance(); });
    BoxReward2020::AddItems(rewards);
}

void TopBarMap::ShowSetting() {
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitSetting();
}

void TopBarMap::ShowShop() {
    // The map's own shop entry comes first; without a map handle the popup is opened directly on
    // the same tab.
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowShop(GameSupport::TAB_IAP::BUNDLES, false, true);
    else if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::BUNDLES, false, true);
}

void TopBarMap::BuyGems() {
    // Nothing opens while a world's bundle is loading.
    if (Downloading()) return;
    GameSetting::OnLogEvent("Click_ShowShop", 1);
    ShowShop();
    ByteBrewTracking::TrackIAPPopupShow("SHOP", "CLICK_OPEN", "Scene_Map");
}

void TopBarMap::BuyGemsOnSelect() {
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::GEM, false, true);
    ByteBrewTracking::TrackIAPPopupShow("SHOP_GEM", "CLICK_OPEN", "Scene_Map");
    GameSetting::OnLogEvent("Click_ShowShop", 1);
}

void TopBarMap::BuyGemsUpgrade() {
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::GEM, false, true);
    ByteBrewTracking::TrackIAPPopupShow("SHOP", "CLICK_OPEN", "BuyGem_Upgrade");
}

void TopBarMap::BuyBosster() { BuyBossterOnLevel(); }

void TopBarMap::BuyBossterOnLevel() {
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, true);
    ByteBrewTracking::TrackIAPPopupShow("SHOP_BOOST", "CLICK_OPEN", "Scene_Map");
    GameSetting::OnLogEvent("Click_ShowShop", 1);
}

void TopBarMap::BuyHeart() {
    // Full or unlimited hearts leave nothing to buy. Otherwise this merely opens the popup; the
    // gems are spent in BuyHeartForGems.
    if (GameConstan::GetHeart() >= GameConstan::maxHeart || GameSetting::CheckImmortalHeart() ||
        Downloading())
        return;
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitPopupHeart();
}

void TopBarMap::BuyHeartForGems() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int price = GameSetting::priceBuyHeart;
    const int gems = GameConstan::GetGem();
    if (gems < price) {
        // The shop is given the shortfall: at a price of 20 with 15 gems it receives 5, and no
        // heart is added.
        if (UIController* ui = UIController::Instance()) ui->InitShopAI(price - gems);
        return;
    }
    GameConstan::MinusGems("BuyHeart", "Topbarmap", price, false);
    // The label starts counting down right away, and as the new total is noted there, LateUpdate
    // finds nothing left to do for the gems.
    UpdateCoinsGemEffect();
    GameConstan::AddHeart(1, false);
    Required<MapFeatureHooks>::Get().PlusHeart();
}

void TopBarMap::ShowTutKey() {
    // The key and card explanations and the free coins open in the map scene alone, and not while
    // a bundle is loading.
    if (!MapOpen() || Downloading()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutKey();
}

void TopBarMap::ShowTutCard() {
    if (!MapOpen() || Downloading()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    if (UIController* ui = UIController::Instance()) ui->InitPopupTutCard();
}

void TopBarMap::ShowFreeCoins() {
    if (!MapOpen() || Downloading()) return;
    ButtonSound();
    if (UIController* ui = UIController::Instance()) ui->InitFreeCoins();
}

void TopBarMap::ShowPopupVideo() {
    if (UIController* ui = UIController::Instance()) ui->InitWatchVideo();
}

double TopBarMap::StringToDouble(const std::string& text) {
    if (text.empty()) return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number at the start is enough here, unlike in Shown: "1.5x" gives 1.5. Text without one,
    // or a value out of range, gives 0.
    return ec == std::errc() ? value : 0;
}

std::string TopBarMap::DoubleToString(double value) { return GameSetting::GetExactFormat(value); }

double TopBarMap::GetDouble(const std::string& key) { return GetDouble(key, 0); }

double TopBarMap::GetDouble(const std::string& key, double defaultValue) {
    // The default stands in for a missing entry and passes through the same text format as a
    // stored value. An entry that exists but cannot be read gives 0, not the default.
    return StringToDouble(DataUtils::GetString(key, DoubleToString(defaultValue)));
}

// Doubles are stored as text, so writing and reading must both use DoubleToString's format.
void TopBarMap::SetDouble(const std::string& key, double value) { DataUtils::SetString(key, DoubleToString(value)); }

void TopBarMap::DeleTeFileSave(const std::string& key) { DataUtils::DeleteKey(key); }
