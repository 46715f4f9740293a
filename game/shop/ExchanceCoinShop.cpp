/*
 * Sells goods for the coins left on the previous world map, in a popup that builds one offer per
 * settings row. InitItem fills each offer and enables it; plus and minus change ValueAmount, and
 * ClickBuy checks limit, video and coins before it charges and grants. Units taken and watched
 * videos live in DataCurrency under the shared static change_key, which must be set right before
 * each read or write. The shop hears of a spending through the BuyExchanceShop event, and a
 * countdown shows what is left of the first hour.
 */
#include "shop/ExchanceCoinShop.h"

#include <algorithm>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/DeviceTypeChecker.h"
#include "data/store/DataManager.h"
#include "data/stores/CurrencyKey.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"
#include "effects/ItemRewardIAP2020.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(ExchanceCoinShop);
REGISTER_COMPONENT(ItemExchanceCoin);
REGISTER_COMPONENT(ErrorChance);

namespace {

// One unit of the hearts offer is worth this many minutes, so an amount of 3 adds 90.
constexpr int HeartMinutesPerUnit = 30;
constexpr const char* OfferTemplate = "Prefabs/ExchangeCoinItem";

void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}

// Null while there is no DataManager; the offers then count as not taken and their video as not
// watched, and ClickBuy neither charges nor grants.
DataCurrency* Currency() {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// Reward ids whose booster is BOOST_TYPE(id - 1), so id 5 gives BOOST_TYPE 4. Ids 4 and 26 are
// left out because ClickBuy maps both to BOOST26.
bool IsExchangedBooster(int id) { return id == 1 || id == 3 || (id >= 5 && id <= 11); }

std::string Term(const std::string& term) { return engine::Localization::GetTranslation(term); }

// A held plus button can get here every frame, so the Showing flag keeps a second notice from
// opening over the first.
void OpenNotice() {
    if (ErrorChance::Showing) return;
    if (UIController* ui = UIController::Instance()) ui->InitErrorChanceCoin();
}

}  // namespace

int PreviousWorldCoins() { return GameConstan::GetCoin(true, GameSetting::IDWorldMap - 1); }

std::string WorldCoinSprite(int world) {
    static constexpr const char* coins[] = {"Ui_topbarmap_coin", "Ui_topbarmap_coin2", "Ui_topbarmap_coin3"};
    if (world < 1 || world > 3) return {};
    // The atlas path may not have been set yet when the shop opens, so it is filled with the
    // default here and stays set for later callers.
    if (GameSetting::ButtonMapAtlas.empty()) GameSetting::ButtonMapAtlas = "AslatFolder/ButtonMap";
    return GameSetting::ButtonMapAtlas + "/" + coins[world - 1];
}

namespace {

// Coins of the previous world pay on worlds 2 and 3; elsewhere the template's coin stays.
void ShowPreviousWorldCoin(engine::Image* image) {
    const int world = GameSetting::IDWorldMap;
    if (image && (world == 2 || world == 3)) image->SetSprite(WorldCoinSprite(world - 1));
}

// An index outside the list, or an object without an image, leaves the picture as it is.
void SetImageSprite(engine::GameObject* go, const std::vector<std::string>& sprites, int i) {
    if (!go || i < 0 || i >= static_cast<int>(sprites.size())) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->SetSprite(sprites[i]);
}

}  // namespace

// ---- one offer ----

void ItemExchanceCoin::Awake() {
    txtHeader = engine::Handle<engine::Text>(Require<engine::Text>("TxtHeader"));
    txtHave = engine::Handle<engine::Text>(Require<engine::Text>("TxtHave"));
    txtLimit = engine::Handle<engine::Text>(Require<engine::Text>("TxtLimit"));
    txtAmount = engine::Handle<engine::Text>(Require<engine::Text>("Amount/TxtAmount"));
    txtPrice = engine::Handle<engine::Text>(Require<engine::Text>("BtnBuy/TxtPrice"));
    imgIcon = engine::Handle<engine::Image>(Require<engine::Image>("Icon"));
    imgCoin = engine::Handle<engine::Image>(Require<engine::Image>("BtnBuy/Coin"));
    btnTru = engine::Handle<engine::GameObject>(RequireChild("Amount/BtnTru"));
    btnCong = engine::Handle<engine::GameObject>(RequireChild("Amount/BtnCong"));
    btnBuy = engine::Handle<engine::GameObject>(RequireChild("BtnBuy"));
    imgWatchVideo = engine::Handle<engine::GameObject>(RequireChild("BtnBuy/Video"));
    // Everything below uses the children without null tests, so a template that lacks one of them
    // must stop here. The other methods that touch them test bindingFailed for the same reason.
    if (bindingFailed()) return;
    // The listeners hold a handle and look the offer up on each call, so an event that arrives
    // after the offer is destroyed does nothing.
    engine::Handle<ItemExchanceCoin> self(this);
    auto bind = [self](engine::GameObject* go, void (ItemExchanceCoin::*handler)()) {
        if (auto* button = go->GetComponent<engine::Button>())
            button->onClick.AddListener([self, handler] {
                if (ItemExchanceCoin* item = self.get()) (item->*handler)();
            });
    };
    bind(btnTru.get(), &ItemExchanceCoin::ClickTru);
    bind(btnCong.get(), &ItemExchanceCoin::ClickCong);
    bind(btnBuy.get(), &ItemExchanceCoin::ClickBuy);
    // A short tap changes the amount through onClick; these two triggers only raise and clear the
    // hold flags that Update turns into repeated steps.
    auto hold = [self](engine::GameObject* go, void (ItemExchanceCoin::*down)(), void (ItemExchanceCoin::*up)()) {
        engine::EventTrigger* trigger = go->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();
        trigger->Add(engine::EventTriggerType::PointerDown, [self, down](engine::PointerEventData&) {
            if (ItemExchanceCoin* item = self.get()) (item->*down)();
        });
        trigger->Add(engine::EventTriggerType::PointerUp, [self, up](engine::PointerEventData&) {
            if (ItemExchanceCoin* item = self.get()) (item->*up)();
        });
    };
    hold(btnCong.get(), &ItemExchanceCoin::EventPoiterDownCong, &ItemExchanceCoin::EventPoiterUpCong);
    hold(btnTru.get(), &ItemExchanceCoin::EventPoiterDownTru, &ItemExchanceCoin::EventPoiterUpTru);
    // The offer starts invisible at scale 0 and is brought up to full size by the tween in
    // OnEnable.
    transform()->SetLocalScale({0, 0, 0});
}

void ItemExchanceCoin::OnEnable() {
    if (bindingFailed()) return;
    // ValuePrice is the total for the chosen amount and moves with it, so the price of one unit is
    // kept apart. The total is taken as the unit price only while none has been set.
    ValuePrice1Item = ValuePrice1Item > 0 ? ValuePrice1Item : ValuePrice;
    SetHave_Icon_Name();
    ValueAmount = 1;
    txtAmount->SetText("1");
    UpdateUI();
    ShowPreviousWorldCoin(imgCoin.get());
    engine::GameObject* obj = gameObject();
    engine::Transform* t = transform();
    if (auto* group = obj->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.f);
        engine::Tweens::Fade(group, 1.f, durationBack).SetDelay(durationShow).SetTarget(obj);
    }
    // Grows past full size and settles back, each half taking half of durationBack: with 0.4 that
    // is 0.2 seconds up to 1.1 and 0.2 seconds down to 1. The second tween starts from the first
    // one's completion, so the handle is tested in case the offer has gone by then.
    engine::Tweens::Scale(t, 1.1f, durationBack / 2.f).SetDelay(durationShow).SetTarget(obj).OnComplete(
        [self = engine::Handle<ItemExchanceCoin>(this)] {
            if (self) engine::Tweens::Scale(self->transform(), 1.f, self->durationBack / 2.f).SetTarget(self->gameObject());
        });
}

std::string ItemExchanceCoin::KindName() const { return std::string(EnumName(Type)); }

// Unlike the key of the units taken, this one has no world in it, so a video watched for a reward
// kind on world 2 also counts for that kind on world 3.
std::string ItemExchanceCoin::VideoKey() const { return KindName(); }

bool ItemExchanceCoin::VideoWatched() {
    DataCurrency* currency = Currency();
    if (!currency) return false;
    // ExChangeAds reads the entry that change_key names at that moment. The key is static and
    // shared with the count of units taken, so a value left by another call would answer for the
    // wrong entry.
    DataKey::CurrencyKey::change_key = VideoKey();
    return currency->ExChangeAds() != 0;
}

int ItemExchanceCoin::GetValueChanged() {
    DataCurrency* currency = Currency();
    if (!currency) return 0;
    // The world is part of the key, so the limit starts afresh on each world. On world 2 the key
    // is "2_" followed by the kind's name.
    DataKey::CurrencyKey::change_key = std::to_string(GameSetting::IDWorldMap) + "_" + KindName();
    return currency->ExChanged();
}

// Adds n to the units already taken rather than replacing them: with 2 taken, a purchase of 3
// stores 5. The redraw follows the write so that the limit line and the button show the new count.
void ItemExchanceCoin::SetValueChaned(int n) {
    if (DataCurrency* currency = Currency()) {
        const int taken = GetValueChanged();
        DataKey::CurrencyKey::change_key = std::to_string(GameSetting::IDWorldMap) + "_" + KindName();
        currency->SetExChanged(taken + n);
    }
    UpdateUI();
}

// Reads the units taken through the kind's name, so SetID has to come first.
void ItemExchanceCoin::SetLimit(int limit) {
    ValueLimit = limit;
    if (txtLimit) txtLimit->SetText(Term("ExChanceCoinShop/Exchance3") + " " + std::to_string(GetValueChanged()) + "/" + std::to_string(ValueLimit));
}

void ItemExchanceCoin::SetPrice(int price) {
    ValuePrice = price;
    if (txtPrice) txtPrice->SetText(std::to_string(price));
}

// Depends on Type as well, since the watched flag is looked up by the kind's name. The video mark
// goes once that kind's video has been seen.
void ItemExchanceCoin::SetWatchAds(int ads) {
    isWatchAds = ads != 0;
    if (imgWatchVideo) imgWatchVideo->SetActive(isWatchAds && !VideoWatched());
}

// The id of the settings row is used directly as the REWARD_TYPE value.
void ItemExchanceCoin::SetID(int id) {
    ID = id;
    Type = static_cast<REWARD_TYPE>(id);
}

void ItemExchanceCoin::SetTimeAnim(float show, float back) {
    durationShow = show;
    durationBack = back;
}

// Refreshes the parts that depend on the reward kind. A kind that none of the branches matches
// keeps the template's icon and texts.
void ItemExchanceCoin::SetHave_Icon_Name() {
    if (!imgIcon) return;
    DataCurrency* currency = Currency();
    const int id = static_cast<int>(Type);
    if (Type == REWARD_TYPE::HeartIntiny) {
        imgIcon->SetSprite(ItemRewardIAP2020::IconSprite(Type));
        txtHeader->SetText(Term("ExChanceCoinShop/Exchance4"));
        txtHave->gameObject()->SetActive(false);
    } else if (id == 1 || (id >= 3 && id <= 11) || id == 26) {
        imgIcon->SetSprite(ItemRewardIAP2020::IconSprite(Type));
        const std::string name = "Boost_" + std::to_string(id);
        txtHeader->SetText(Term(name));
        // Id 26 has its own booster value; the others sit one below their reward id, so id 7 reads
        // BOOST_TYPE 6.
        const BOOST_TYPE kind = id == 26 ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(id - 1);
        const int held = currency ? currency->GetBoost(kind) : 0;
        // The line that tells how many the player holds is hidden at zero, and shown again here
        // after the first purchase.
        txtHave->gameObject()->SetActive(held >= 1);
        txtHave->SetText(Term("ExChanceCoinShop/Exchance2") + " " + std::to_string(held));
    } else if (Type == REWARD_TYPE::Coins) {
        // Coins of the current world are given.
        const int world = GameSetting::IDWorldMap;
        if (world == 2 || world == 3) imgIcon->SetSprite(WorldCoinSprite(world));
        txtHeader->SetText(Term("ExChanceCoinShop/Exchance6"));
        txtHave->gameObject()->SetActive(false);
    } else if (Type == REWARD_TYPE::Card) {
        imgIcon->SetSprite(ItemRewardIAP2020::IconSprite(Type));
        txtHeader->SetText(Term("ExChanceCoinShop/Exchance5"));
        txtHave->gameObject()->SetActive(true);
        txtHave->SetText(Term("ExChanceCoinShop/Exchance2") + " " + std::to_string(currency ? currency->TotalCard() : 0));
    }
}

void ItemExchanceCoin::UpdateUI() {
    if (bindingFailed()) return;
    SetHave_Icon_Name();
    const int taken = GetValueChanged();
    txtLimit->SetText(Term("ExChanceCoinShop/Exchance3") + " " + std::to_string(taken) + "/" + std::to_string(ValueLimit));
    // With a limit of 5, 4 taken shows the exchange button and 5 taken the spent one. A limit of 0
    // shows as spent from the start.
    SetImageSprite(btnBuy.get(), sprButton, taken < ValueLimit ? 0 : 1);
    if (taken >= ValueLimit) SetCongSprite(1);
    imgWatchVideo->SetActive(isWatchAds && !VideoWatched());
    // One unit is the least that can be bought, so minus looks spent there.
    if (ValueAmount == 1) SetTruSprite(3);
}

void ItemExchanceCoin::SetCongSprite(int i) { SetImageSprite(btnCong.get(), spritesBtnCongtru, i); }
void ItemExchanceCoin::SetTruSprite(int i) { SetImageSprite(btnTru.get(), spritesBtnCongtru, i); }

// Adds one unit if both the limit and the previous world's coins allow it. With a limit of 5 and 2
// taken, 3 are left: the amount can go from 1 to 2 with plus still usable, then to 3, where plus
// turns to its spent picture.
void ItemExchanceCoin::ClickCong() {
    if (bindingFailed()) return;
    const int a = ValueAmount;
    const int left = ValueLimit - GetValueChanged();
    if (a < ValueLimit && a < left) {
        // Tests the price of the amount after the step, not the present one: at 50 coins a unit,
        // going from 2 to 3 needs 150.
        if (PreviousWorldCoins() >= ValuePrice1Item * (ValueAmount + 1)) {
            ValueAmount = a + 1;
            txtAmount->SetText(std::to_string(ValueAmount));
            SetCongSprite(ValueAmount < left ? 0 : 1);
            SetTruSprite(2);
            SetPrice(ValueAmount * ValuePrice1Item);
        } else {
            OpenNotice();
        }
    } else if (ValueAmount != 1) {
        SetCongSprite(1);
        SetTruSprite(2);
    }
}

void ItemExchanceCoin::ClickTru() {
    if (bindingFailed()) return;
    const int a = ValueAmount;
    if (a > 1) {
        ValueAmount = a - 1;
        txtAmount->SetText(std::to_string(ValueAmount));
        // a is the amount before the step, so a < 3 means it has just come down from 2 to 1 and
        // minus has nothing more to take.
        SetTruSprite(a < 3 ? 3 : 2);
        // Coming down by one leaves room below the limit, so plus is usable again.
        SetCongSprite(0);
        SetPrice(ValueAmount * ValuePrice1Item);
    }
}

void ItemExchanceCoin::EventPoiterDownCong() { HoldCong = true; }
void ItemExchanceCoin::EventPoiterDownTru() { HoldTru = true; }
void ItemExchanceCoin::EventPoiterUpCong() { Reset(); }
void ItemExchanceCoin::EventPoiterUpTru() { Reset(); }

// Clears both buttons at once, time included, so the next press has to last the whole timeHold
// again before it repeats.
void ItemExchanceCoin::Reset() {
    HoldCong = HoldTru = false;
    timeHoldCong = timeHoldTru = 0.f;
}

// Once a button has been held for timeHold seconds, each frame makes one step, so the speed of the
// repeat follows the frame rate. ClickCong and ClickTru keep their own bounds, which is why no
// limit is tested here.
void ItemExchanceCoin::Update() {
    if (HoldCong) {
        timeHoldCong += engine::Time::deltaTime;
        if (timeHoldCong >= timeHold) ClickCong();
    }
    if (HoldTru) {
        timeHoldTru += engine::Time::deltaTime;
        if (timeHoldTru >= timeHold) ClickTru();
    }
}

// Runs the checks in order: limit, video, coins. An offer that still needs its video starts the
// video instead of buying, and the player presses again afterwards to make the exchange.
void ItemExchanceCoin::ClickBuy() {
    Play(&AudioManage::PlayButtonNormalClick);
    if (GetValueChanged() >= ValueLimit) return;
    if (isWatchAds && !VideoWatched()) {
        WatchAds();
        return;
    }
    // The cost is worked out from the unit price and the amount, not read from the shown total.
    const int cost = ValueAmount * ValuePrice1Item;
    if (PreviousWorldCoins() < cost) {
        OpenNotice();
        return;
    }
    const int id = static_cast<int>(Type);
    // An id that no branch below grants must not cost anything, so the charge depends on this
    // list. A new reward kind needs both an entry here and a branch.
    const bool known = id == 0 || IsExchangedBooster(id) || id == 4 || id == 26 || id == 14 || id == 17;
    DataCurrency* currency = Currency();
    if (known && currency) {
        // Has to go out before AddCoin: CountCurrentCoin takes the cost off the balance it reads.
        // With 500 coins and a cost of 120 it shows 380; after the charge it would take the 120
        // off a second time.
        EventDispatcher::Instance().Dispatch<EventName::BuyExchanceShop>(cost);
        Play(&AudioManage::PlaySoundSpendCoin);
        // The negative amount and the world number take the coins from the previous world, the
        // same balance that PreviousWorldCoins reads.
        GameConstan::AddCoin("EXCHANGE_SHOP", TYPE_ECONOMY::SPENT, "ExchanceShop", -cost, true, true,
                             GameSetting::IDWorldMap - 1);
        if (id == 0) {
            // Each unit taken is paid: the amount shown times half an hour.
            GameConstan::AddInfinityHeart(HeartMinutesPerUnit * ValueAmount);
        } else if (IsExchangedBooster(id)) {
            currency->AddBooster(static_cast<BOOST_TYPE>(id - 1), ValueAmount, "EXCHANGECOIN", "Bought", nullptr, true,
                                 CURRENCY_CHANGE_TYPE::EARNED);
        } else if (id == 4 || id == 26) {
            // A fast-serve row gives the helping hand, as its exchange always has.
            currency->AddBooster(BOOST_TYPE::BOOST26, ValueAmount, "EXCHANGECOIN", "Bought", nullptr, true,
                                 CURRENCY_CHANGE_TYPE::EARNED);
        } else if (id == 14) {
            // No world is passed here, unlike in the charge above, which names the previous one.
            GameConstan::AddCoin("EXCHANGE_SHOP", TYPE_ECONOMY::BOUGHT, "ExchanceShop", ValueAmount, true);
        } else if (id == 17) {
            currency->SetTotalCard(currency->TotalCard() + ValueAmount);
        }
        // Must run before ValueAmount goes back to 1, or a purchase of several units would count
        // as one against the limit.
        SetValueChaned(ValueAmount);
    }
    ValueAmount = 1;
    txtAmount->SetText("1");
    // The redraw inside SetValueChaned still saw the amount just bought, so the minus picture is
    // set again for an amount of 1.
    SetTruSprite(3);
    SetHave_Icon_Name();
    SetPrice(ValuePrice1Item);
}

// Shows the rewarded video that opens this offer. Offline, the no-internet notice comes up instead
// and the offer stays closed.
void ItemExchanceCoin::WatchAds() {
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
        return;
    }
    MaxController* ads = MaxController::Instance();
    if (!ads) return;
    engine::Handle<ItemExchanceCoin> self(this);
    // The callback can come after the shop has gone, hence the handle. A video that did not
    // succeed stores nothing, so the next press offers it again.
    ads->ShowRewardedVideo([self](bool success) {
        if (!success || !self) return;
        if (DataCurrency* currency = Currency()) {
            // The key is set inside the callback because other offers may have changed the shared
            // value while the video ran.
            DataKey::CurrencyKey::change_key = self->VideoKey();
            currency->SetExChangeAds(1);
        }
        self->UpdateUI();
    }, "ExchangeCoinShop", "AdsExchangeCoinShop");
}

// ---- the shop ----

void ExchanceCoinShop::Awake() {
    TakeInstance();
    txtTime = engine::Handle<engine::Text>(Require<engine::Text>("Main/Header/TxtTime"));
    txtCurrentCoin = engine::Handle<engine::Text>(Require<engine::Text>("Main/CurrentCoin/TxtCurrentCoin"));
    Content = engine::Handle<engine::GameObject>(RequireChild("Main/Content"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    imgCurrentCoin = engine::Handle<engine::Image>(Require<engine::Image>("Main/CurrentCoin"));
    ParentTablet = engine::Handle<engine::GameObject>(RequireChild("Main"));
    obcurrentcoin = engine::Handle<engine::GameObject>(RequireChild("Main/CurrentCoin"));
    obHeader = engine::Handle<engine::GameObject>(RequireChild("Main/Header"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    // Ordered by the world that uses them: entry 0 is world 1's coin for world 2, entry 1 is world
    // 2's coin for world 3.
    lstSpriteCoin = {WorldCoinSprite(1), WorldCoinSprite(2)};
    if (!DeviceTypeChecker::GetDeviceType()) {
        ParentTablet->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
        obcurrentcoin->transform()->SetLocalPosition({374.f, 258.4f, 0.f});
        obHeader->transform()->SetLocalPosition({0.f, 257.f, 0.f});
    }
    close->onClick.AddListener([self = engine::Handle<ExchanceCoinShop>(this)] {
        if (self) self->Hide();
    });
    InitItem();
    UpdateUI();
    EventDispatcher::Instance().AddListener<EventName::BuyExchanceShop>(EVENT_HANDLER(CountCurrentCoin));
    // Set only once the listener is in place, so a shop whose binding failed does not remove one
    // in OnDestroy that it never added.
    listening_ = true;
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // An existing top bar that is hidden is shown again; without one a new bar is created with the
    // same arguments.
    MiniTopbar* mini = MiniTopbar::Instance();
    if (mini && !mini->show) mini->onShow(true, false, false, true);
    else if (!mini)
        if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, false, false, true);
    // The first call fills the clock at once instead of after a second. If the hour has already
    // passed, its cancel comes before the repeat is set up, and the repeat then ends itself on its
    // first tick.
    CountTimeExChange();
    InvokeRepeating("CountTimeExChange", [this] { CountTimeExChange(); }, 1.f, 1.f);
}

void ExchanceCoinShop::OnEnable() {
    SceneSingleton::OnEnable();
    MyFirebaseTracking::TrackShowPopup("ExChanceCoinShop", STATE_POPUP::OPEN);
}

void ExchanceCoinShop::InitItem() {
    // Sorted as a copy, so the order of the rows in the settings stays as loaded.
    std::vector<ItemExchanceCoinData> rows = GameSetting::itemExchanceCoinDatas;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    // Seconds each offer waits before it appears. The delay starts over at the fifth offer, and
    // offers beyond the seventh use 0.4.
    static constexpr float shows[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f};
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(OfferTemplate, Content->transform());
        auto* item = copy ? copy->GetComponent<ItemExchanceCoin>() : nullptr;
        if (!item) {
            if (copy) engine::Destroy(copy);
            continue;
        }
        // Off while the fields are filled: switching the offer on afterwards runs OnEnable, which
        // draws the texts and starts the tween from these values. SetID must stay ahead of
        // SetLimit and SetWatchAds, which look up stored values by the kind's name.
        copy->SetActive(false);
        item->Setindex(rows[i].index);
        item->SetID(rows[i].ID);
        // Negative table values count as 0: such a limit leaves the offer spent, and such a price
        // makes it cost nothing.
        item->SetLimit(std::max(0, rows[i].MaxValue));
        item->SetPrice(std::max(0, rows[i].CoinPrice));
        item->ValuePrice1Item = std::max(0, rows[i].CoinPrice);
        item->SetWatchAds(rows[i].Ads);
        item->SetTimeAnim(i < std::size(shows) ? shows[i] : 0.4f, 0.4f);
        copy->SetActive(true);
        itemExchanceCoins.emplace_back(item);
    }
}

void ExchanceCoinShop::UpdateUI() {
    const int world = GameSetting::IDWorldMap;
    if (world == 2 || world == 3) imgCurrentCoin->SetSprite(lstSpriteCoin[world - 2]);
    txtCurrentCoin->SetText(std::to_string(PreviousWorldCoins()));
}

// Called with the cost while the coins are still in the balance, so it shows the amount that will
// be left, never below 0.
void ExchanceCoinShop::CountCurrentCoin(int cost) {
    const int before = PreviousWorldCoins();
    txtCurrentCoin->SetText(std::to_string(std::max(0, before - cost)));
}

void ExchanceCoinShop::CountTimeExChange() {
    DataManager* data = DataManager::GetInstance();
    const int world = GameSetting::IDWorldMap;
    if (!data || world < 2) return;
    // The time of the first play is stored under a field of its own for world 2.
    const std::string first = world == 2 ? data->GetDataWorld(2).FIRSTPLAYMAP2() : data->GetDataWorld(world).FIRSTPLAYMAP();
    engine::DateTime start;
    // A stamp that is empty or malformed leaves the clock text untouched.
    if (!GameSetting::TryParseExactFormat(first, start)) return;
    const long long remaining =
        static_cast<long long>((start.AddHours(1) - engine::Clock::UtcNow()).TotalSeconds());
    // The cast drops fractions toward zero, so half a second past the end still counts as 0 and
    // the clock stops on a later tick.
    if (remaining < 0) {
        txtTime->SetText("00:00:00");
        CancelInvoke("CountTimeExChange");
        return;
    }
    char text[32];
    // Entering the world at 10:00:00 and looking at 10:12:30 leaves 2850 seconds: 0 hours, 2850 /
    // 60 % 60 = 47 minutes and 2850 % 60 = 30 seconds, shown as 00:47:30.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", remaining / 3600, remaining / 60 % 60, remaining % 60);
    txtTime->SetText(text);
}

// Offers that are already destroyed have an empty handle and are skipped.
void ExchanceCoinShop::ClearItem() {
    for (auto& item : itemExchanceCoins)
        if (item) engine::Destroy(item->gameObject());
    itemExchanceCoins.clear();
}

void ExchanceCoinShop::Hide() {
    Play(&AudioManage::PlayButtonClose);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->RefreshShowPopup();
    PopupBase::Hide();
    if (MiniTopbar* mini = MiniTopbar::Instance(); mini && mini->show) mini->onHide(true);
}

// Undoes what Awake set up: the offers, the listener and the hidden navigation. The base class
// comes last.
void ExchanceCoinShop::OnDestroy() {
    ClearItem();
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::BuyExchanceShop>(EVENT_HANDLER(CountCurrentCoin));
    listening_ = false;
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    MyFirebaseTracking::TrackShowPopup("ExChanceCoinShop", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

// ---- the notice ----

void ErrorChance::Awake() {
    TakeInstance();
    // Raised before the binding, so OpenNotice is held back from the moment the notice exists.
    Showing = true;
    auto* ok = Require<engine::Button>("Main/BtnOK");
    if (engine::Transform* black = transform()->Find("ImgBlack")) GameSetting::setAlphaBlack(black->gameObject(), 0.f);
    if (!ok) return;
    ok->onClick.AddListener([self = engine::Handle<ErrorChance>(this)] {
        if (self) self->Hide();
    });
}

void ErrorChance::Hide() {
    Play(&AudioManage::PlayButtonClose);
    PopupBase::Hide();
    Showing = false;
}

// The flag is static and outlives the notice, so it is cleared here too: a notice destroyed
// without Hide would otherwise keep later ones from opening.
void ErrorChance::OnDestroy() {
    Showing = false;
    SceneSingleton::OnDestroy();
}
