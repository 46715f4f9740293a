// GameManage: serving and payment, the helping hand, and the boosters in play.
#include <algorithm>
#include <iterator>

#include "core/events/EventDispatcher.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "level/flow/TopBar.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/ManageRestarant.h"
#include "level/play/ManageRestarantnew.h"
#include "level/kitchen/ItemClickRes8.h"
#include "level/play/StatusObject.h"

namespace {

// Null for a missing customer or bubble, so callers need one test for the whole chain.
HeartTimeLest* PatienceBar(CustomerObject* customer) {
    if (!customer || !customer->StatusObj) return nullptr;
    return customer->StatusObj->TimeLest.get();
}

// A dish of a several-dish order gives patience back, shown or not (a hidden bar starts no routine).
void GiveBackPatience(CustomerObject* customer) {
    if (HeartTimeLest* bar = PatienceBar(customer)) bar->AddTimes(GameSetting::calExtraTime);
}

CustomerObject* Seated(const engine::Handle<BarClick>& bar) { return bar ? bar->ObjCustomerCurrent.get() : nullptr; }

bool Wants(const CustomerObject* customer, int IDFood) {
    return std::find(customer->ProductID.begin(), customer->ProductID.end(), IDFood) != customer->ProductID.end();
}

// Erases a single match, so an order with two equal dishes keeps the other one.
void RemoveOnce(std::vector<int>& ids, int id) {
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

// The goal kind the top bar shows: 1 coins, 2 likes, 3 dishes.
int ShownLevelType() {
    if (TopBar* bar = TopBar::instance()) return bar->levelType;
    // Without a top bar the level's own kind is translated: Type_Level 3 (likes) becomes 2,
    // Type_Level 2 (dishes) becomes 3, and the rest count as coins.
    return GameSetting::Type_Level == 3 ? 2 : GameSetting::Type_Level == 2 ? 3 : 1;
}

}  // namespace

// Sorts the bars in place by remaining patience, least first, so that ServeAutomatic meets the
// most urgent customer first. Seats without a customer or bubble are not compared and keep their
// place: 12, 5, empty, 8 becomes 5, 8, empty, 12.
std::vector<engine::Handle<BarClick>>& GameManage::GetListBar() {
    for (size_t i = 0; i < _currentList.size(); ++i)
        for (size_t j = i + 1; j < _currentList.size(); ++j) {
            // Read anew for each pair, because a swap may have put another customer at position i.
            HeartTimeLest* a = PatienceBar(Seated(_currentList[i]));
            HeartTimeLest* b = PatienceBar(Seated(_currentList[j]));
            if (a && b && b->timeTemp < a->timeTemp) std::swap(_currentList[i], _currentList[j]);
        }
    return _currentList;
}

// Strikes one dish from the order and, while more dishes were open, gives patience back.
void GameManage::CalcProduct(CustomerObject* cusInBar, int id) {
    if (!cusInBar) return;
    // Counted before the removal. An order of two dishes earns patience for the first one, and the
    // last dish earns none.
    const bool several = cusInBar->ProductID.size() > 1;
    RemoveOnce(cusInBar->ProductID, id);
    if (several) GiveBackPatience(cusInBar);
}

void GameManage::CreatFoodEffect(int IDFood, engine::Vec3 startPos, CustomerObject* cusInBar, int idProduct) {
    // The data-driven handler of restaurant 11 flies its dishes itself; it is not in the game yet.
    (void)IDFood;
    (void)startPos;
    (void)cusInBar;
    (void)idProduct;
}

// LstIDFoodTemp holds the dishes by bubble place and lstOrder the places already served. With
// dishes 4, 7, 4 and place 0 served, another dish 4 gets place 2. The result is -1 when no open
// place shows this dish.
int GameManage::FindFreeSlot(CustomerObject* customer, int IDFood) const {
    for (size_t slot = 0; slot < customer->LstIDFoodTemp.size(); ++slot) {
        if (customer->LstIDFoodTemp[slot] != IDFood) continue;
        const int s = static_cast<int>(slot);
        if (std::find(customer->lstOrder.begin(), customer->lstOrder.end(), s) == customer->lstOrder.end()) return s;
    }
    return -1;
}

// Each restaurant has its own price lookup. A restaurant number outside 1 to 11 gives a price of
// 0.
int GameManage::PriceOf(int IDFood) const {
    switch (GameSetting::IDRestaurant) {
        case 1: return Common::GetPriceDonut(IDFood);
        case 2: return Common::GetPriceRes2(IDFood);
        case 3: return Common::GetPriceRes3(IDFood);
        case 4: return Common::GetPriceRes4(IDFood);
        case 5: return Common::GetPriceRes5(IDFood);
        case 6: return Common::GetPriceRes6(IDFood);
        case 7: return Common::GetPriceRes7(IDFood);
        case 8: return Common::GetPriceRes8(IDFood);
        case 9: return Common::GetPriceRes9(IDFood);
        case 10: return Common::GetPriceRes10(IDFood);
        case 11: return Common::GetPriceResDefauft(IDFood);
        default: return 0;
    }
}

// The bubble has three dish places. A place outside them, or a missing bubble or image, gives the
// zero vector, so callers cannot tell that case from a real position at the origin.
engine::Vec3 GameManage::DishImagePosition(CustomerObject* customer, int slot) const {
    if (!customer || !customer->StatusObj || slot < 0 || slot >= 3) return {0, 0, 0};
    engine::Image* image = customer->StatusObj->LstImgProduct[static_cast<size_t>(slot)].get();
    return image ? image->transform()->position() : engine::Vec3{0, 0, 0};
}

void GameManage::FlyDish(int IDFood, engine::Vec3 from, CustomerObject* customer, int slot) {
    ManageRestarant* handler = ManageRestarant::Instance();
    if (!handler) return;
    // The effect handler of restaurant 1 gets its food numbers one lower, so dish 1 is passed as
    // 0.
    const int food = GameSetting::IDRestaurant == 1 ? IDFood - 1 : IDFood;
    handler->OnCreateFoodEffect(food, from, DishImagePosition(customer, slot));
}

// Serves one dish in one of two ways. The automatic way looks for a customer itself and ignores
// CusWhenNoAuto. The direct way serves the given customer and uses neither the callback nor the
// combo and flight options.
void GameManage::ServeCustomer(int IDFood, engine::Transform* posItemtf, std::function<void()> callback,
                               StorageBase* itemStorage, bool isCreateFoodEffect, bool isCombo, bool isAutoServe,
                               CustomerObject* CusWhenNoAuto) {
    if (isAutoServe) ServeAutomatic(IDFood, posItemtf, callback, itemStorage, isCreateFoodEffect, isCombo);
    else ServeDirect(IDFood, itemStorage, CusWhenNoAuto);
}

namespace {
// Restaurant 11's handler flies from the serving transform to the bubble's dish place.
void FlyDishDataDriven(int IDFood, engine::Transform* posItemtf, StorageBase* itemStorage, CustomerObject* customer, int slot) {
    ManageRestarantnew* handler = ManageRestarantnew::Instance();
    if (!handler || !customer || !customer->StatusObj || slot < 0 || slot >= 3) return;
    engine::Transform* from = posItemtf;
    // With a storage the flight starts at its first food child, else at its food image, else at
    // the storage itself; posItemtf is used only without a storage. Bind comes first because the
    // fields read next belong to the storage.
    if (itemStorage) {
        itemStorage->Bind();
        engine::Transform* holder = itemStorage->_parentFood.get();
        if (holder && holder->childCount() > 0) from = holder->GetChild(0);
        else if (itemStorage->imgFood) from = itemStorage->imgFood->transform();
        else from = itemStorage->transform();
    }
    engine::Image* image = customer->StatusObj->LstImgProduct[static_cast<size_t>(slot)].get();
    handler->OnCreateFoodEffect(IDFood, from, image ? image->transform() : nullptr);
}
}  // namespace

// Finds the customer, books the dish and its price, and then frees the storage and runs the
// callback. Completing the order is left to DelayFoodEffect one frame later.
void GameManage::ServeAutomatic(int IDFood, engine::Transform* posItemtf, const std::function<void()>& callback,
                                StorageBase* itemStorage, bool isCreateFoodEffect, bool isCombo) {
    std::vector<engine::Handle<BarClick>>& bars = GetListBar();
    CustomerObject* customer = nullptr;
    // The list is sorted by patience, so the first match among the leading four bars is the most
    // urgent customer who wants this dish.
    for (size_t k = 0; k < bars.size() && k < 4 && !customer; ++k) {
        CustomerObject* seated = Seated(bars[k]);
        if (seated && Wants(seated, IDFood)) customer = seated;
    }
    // Nobody wants the dish. Returning before ServerDone and the callback means that neither the
    // storage nor the caller is told of a serving.
    if (!customer) return;
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.dishes = 1});

    const int restaurant = GameSetting::IDRestaurant;
    const int slot = FindFreeSlot(customer, IDFood);
    engine::Vec3 dishPos{0, 0, 0};
    int price = 0;
    // For other restaurant numbers the order, price and payment are left alone, while the combo,
    // ServerDone and the callback below still run.
    if (restaurant >= 1 && restaurant <= 11) {
        // Without a free place the flight and the mark are skipped, but the dish is still priced
        // and struck from the order.
        if (slot >= 0) {
            if (isCreateFoodEffect && restaurant <= 10) {
                engine::Vec3 from{0, 0, 0};
                if (itemStorage) from = itemStorage->transform()->position();
                else if (posItemtf) from = posItemtf->position();
                FlyDish(IDFood, from, customer, slot);
                dishPos = DishImagePosition(customer, slot);
            } else if (isCreateFoodEffect && restaurant == 11) {
                FlyDishDataDriven(IDFood, posItemtf, itemStorage, customer, slot);
                dishPos = DishImagePosition(customer, slot);
            }
            // Marks the place as served, so the next equal dish is shown at another one.
            customer->lstOrder.push_back(slot);
        }
        price = PriceOf(IDFood);
        customer->PriceFood = price;
        customer->coinTipDW += Common::GetCoinTips(IDFood);
        // Strikes the dish now and not in the delayed routine. A second serving in the same frame
        // would otherwise still find it wanted.
        CalcProduct(customer, IDFood);
        customer->SaveCoinServe(customer->isSad, customer->isAngry);
        Common::CheckAddScoreAchivement(IDFood);
        // Passes a handle, not the pointer, because the customer may be gone when the routine
        // resumes after its frame.
        StartRoutine(DelayFoodEffect(engine::Handle<CustomerObject>(customer), IDFood, price, true));
    }
    // dishPos is still the zero vector when no dish flew.
    if (isCombo)
        if (TopBar* bar = TopBar::instance()) bar->UpdateClockCombo(customer->gameObject(), dishPos);
    if (itemStorage) itemStorage->ServerDone();
    if (callback) callback();
}

// Serves the customer the caller names, and does nothing if that customer no longer wants the
// dish.
void GameManage::ServeDirect(int IDFood, StorageBase* itemStorage, CustomerObject* customer) {
    if (!customer || !Wants(customer, IDFood)) return;
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.dishes = 1});
    // Has to be tested before the dish is removed below, by the same rule as in CalcProduct: the
    // last dish gives no patience back.
    if (customer->ProductID.size() > 1) GiveBackPatience(customer);
    const int restaurant = GameSetting::IDRestaurant;
    // An unknown restaurant frees the storage without touching the order or the price. The score
    // event has been sent by then.
    if (restaurant < 1 || restaurant > 11) {
        if (itemStorage) itemStorage->ServerDone();
        return;
    }
    if (const int slot = FindFreeSlot(customer, IDFood); slot >= 0) customer->lstOrder.push_back(slot);
    customer->PriceFood = PriceOf(IDFood);
    customer->coinTipDW += Common::GetCoinTips(IDFood);
    Common::CheckAddScoreAchivement(IDFood);
    // Must precede the routine below, which takes an empty ProductID as a completed order.
    RemoveOnce(customer->ProductID, IDFood);
    StartRoutine(DelayFoodEffect(engine::Handle<CustomerObject>(customer), IDFood, customer->PriceFood, false));
    if (itemStorage) itemStorage->ServerDone();
}

// Shows the served dish on the customer and closes the order once no dish is left.
engine::Routine GameManage::DelayFoodEffect(engine::Handle<CustomerObject> cusObj, int IDFood, int price,
                                            bool isAutoService) {
    // The automatic way waits a frame and tests the handle again afterwards. ServeAutomatic has
    // already called SaveCoinServe, so only the direct way calls it here.
    if (isAutoService) {
        if (!cusObj) co_return;
        co_await engine::NextFrame();
        if (!cusObj) co_return;
    } else {
        cusObj->SaveCoinServe(cusObj->isSad, cusObj->isAngry);
    }
    CustomerObject* customer = cusObj.get();
    const int levelType = ShownLevelType();
    // Coin and dish levels show the price at the customer. A likes level passes 0 and hides it.
    const bool showPrice = levelType == 1 || levelType == 3;
    customer->ServeProductDone(IDFood, showPrice ? price : 0, showPrice);
    // Two last dishes served in one frame would otherwise complete the order twice.
    if (!customer->ProductID.empty() || customer->DoneSever) co_return;
    HeartTimeLest* bar = PatienceBar(customer);
    // On a likes level the bar's MaxLike is what the customer brings: 1 while calm, 0 once
    // patience has fallen below half.
    if (levelType == 2 && bar) customer->ShowNumLikeTopbar(bar->MaxLike);
    if (bar && bar->imgLike) bar->imgLike->gameObject()->SetActive(false);
    customer->CusHappyDone();
    // Ends the countdown too, since HeartTimeLest::Update returns for a customer with DoneSever
    // set, and makes the test above stop a second completion.
    customer->DoneSever = true;
}

void GameManage::CheckServeFoodUsingBoost() { StartRoutine(WaitServeFood()); }

// Lets the helping hand serve what is ready. From restaurant 9 on the storages are told first and
// the LstItemClickHelpingHand stations act after them. In lower restaurants the stations go first
// and the storages last.
engine::Routine GameManage::WaitServeFood() {
    const bool anySeated = std::any_of(lstBar.begin(), lstBar.end(), [](const auto& bar) { return Seated(bar); });
    if (!anySeated) co_return;
    co_await engine::Wait(0.6f);
    // Tested after the wait, because a tutorial step or a pause may have begun in those 0.6
    // seconds.
    if (Required<TutorialGate>::Get().StepShowing() || GameSetting::isOnPause) co_return;
    const int restaurant = GameSetting::IDRestaurant;
    if (restaurant >= 9) {
        EventDispatcher::Instance().Dispatch<EventName::AutoServeStorage>();
        for (const auto& station : LstItemClickHelpingHand)
            if (station) station->RestaurantAction();
        co_return;
    }
    // The hand serves what is done: each kitchen places its cups and machines at numbers of its
    // own, and a tap on any other station would start, take or throw away food.
    for (const auto& station : LstItemClick) {
        // Stations that are missing or not active in the scene are left out.
        if (!station || !station->gameObject()->activeInHierarchy()) continue;
        const StationRule rule = station->Rule();
        if (!station->ServesReadyDish(rule)) continue;
        // Asked again for each station, since the action of an earlier one may have served the
        // last customer who wanted this dish.
        const bool wanted = std::any_of(lstBar.begin(), lstBar.end(), [&](const auto& bar) {
            const CustomerObject* customer = Seated(bar);
            return customer && Wants(customer, rule.idFood);
        });
        if (wanted) station->RestaurantAction();
    }
    // Restaurant 8's pizzas wait in their ovens, which serve straight from their clocks.
    if (restaurant == 8)
        for (size_t oven = 1; oven <= 3; ++oven)
            if (oven < LstItemClick.size())
                if (auto* station = dynamic_cast<ItemClickRes8*>(LstItemClick[oven].get())) station->ServerFood();
    EventDispatcher::Instance().Dispatch<EventName::AutoServeStorage>();
}

// ---- boosters ----

void GameManage::MarkBoostUse(bool& mark) {
    // The mark makes repeated use of one booster count once. Until it is cleared, further calls
    // leave numUseBoost unchanged.
    if (mark) return;
    mark = true;
    ++GameSetting::numUseBoost;
    GameSetting::CheckNumUseBoost();
}

// Creates the banner at once but may show it later. With time 2 it stays hidden for two seconds,
// is then switched on by EffectAfter, and is destroyed BoostEffectSeconds after that.
void GameManage::ShowBoostEffect(const std::string& name, float time) {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // Without a canvas the banner is created with no parent, and a prefab that cannot be created
    // ends the method.
    engine::GameObject* effect = engine::Prefabs::Instantiate(name, canvas ? canvas->transform() : nullptr);
    if (!effect) return;
    effect->transform()->SetLocalPosition({0, -300, 0});
    // The banner shows for a moment and then clears the kitchen.
    engine::Destroy(effect, time + BoostEffectSeconds);
    if (time <= 0.f) {
        effect->SetActive(true);
        return;
    }
    // Hidden before the routine starts, so the banner does not flash up during the delay.
    effect->SetActive(false);
    StartRoutine(EffectAfter(engine::Handle<engine::GameObject>(effect), time));
}

void GameManage::InitEffectBoost1() { ShowBoostEffect("Prefabs/EffectUseBoost1", 0.f); }
void GameManage::InitEffectBoost3(float time) { ShowBoostEffect("Prefabs/EffectUseBoost3", time); }
void GameManage::InitEffectBoost26(float time) { ShowBoostEffect("Prefabs/EffectUseBoost26", time); }

void GameManage::EffectBoost12() { StartRoutine(runEffectBoost12()); }

engine::Routine GameManage::runEffectBoost12() {
    co_await engine::Wait(2.f);
    // Looked up after the two seconds, so a controller that is gone by then is simply passed over.
    if (EffectController* effects = EffectController::Instance()) {
        effects->RunEffectRectTransForm(0, 400, "EffectLiveMusic1(Clone)", nullptr, true);
        effects->RunEffectRectTransForm(0, 400, "EffectLiveMusic2(Clone)", nullptr, true);
    }
}

engine::Routine GameManage::EffectAfter(engine::Handle<engine::GameObject> effect, float time) {
    co_await engine::Wait(time);
    // The banner may have been destroyed during the wait, for example with its scene, hence the
    // handle.
    if (effect) effect->SetActive(true);
}

// Ends unlimited boosters whose time has run out. Each table row ties together the unlimited flag,
// the flag that keeps the booster working, its use mark, the getter for its end time and its top
// bar icon. A new unlimited booster needs a row here or it will not be switched off by this
// method.
void GameManage::SwitchOffExpiredBoosters() {
    // An icon of nullptr means that the booster has none on the top bar. The pointers to members
    // let one loop handle all rows.
    struct Unlimited { bool* inf; bool* on; bool* mark; std::string (DataCurrency::*end)(); engine::Handle<engine::GameObject> TopBar::*icon; };
    static const Unlimited boosters[] = {
        {&GameSetting::isBoost1INF, &GameSetting::isNofire, &GameSetting::isUseBoost1, &DataCurrency::Boost1_Inf, &TopBar::noFire},
        {&GameSetting::isBoost3INF, &GameSetting::isDoubleCoin, &GameSetting::isUseBoost3, &DataCurrency::Boost3_Inf, &TopBar::x2Coin},
        {&GameSetting::isBoost6INF, &GameSetting::isUsingFaskcook, &GameSetting::isUseBoost6, &DataCurrency::Boost6_Inf, nullptr},
        {&GameSetting::isBoost11INF, &GameSetting::useBoost11, &GameSetting::isUseBoost11, &DataCurrency::Boost11_Inf, nullptr},
        {&GameSetting::isBoost26INF, &GameSetting::useBoost26, &GameSetting::isUseBoost26, &DataCurrency::Boost26_Inf, &TopBar::Boost26},
    };
    // Most frames run no unlimited booster: nothing can expire then.
    if (std::none_of(std::begin(boosters), std::end(boosters), [](const Unlimited& b) { return *b.inf; })) return;
    DataManager* data = DataManager::GetInstance();
    for (const Unlimited& b : boosters) {
        if (!*b.inf) continue;
        const std::string end = data ? (data->m_DataCurrency().*b.end)() : std::string();
        // A countdown of zero still counts as running; only a negative one switches the booster
        // off.
        if (GetTimeCountDown(end) >= 0) continue;
        *b.on = false;
        *b.mark = false;
        // The row's icon member is tested before it is applied to the bar, as two of the rows have
        // none. A top bar without the icon object is skipped as well.
        if (TopBar* bar = TopBar::instance(); bar && b.icon && bar->*b.icon) (bar->*b.icon)->SetActive(false);
        *b.inf = false;
    }
}

// Lets an ended level run on: clearing _endGame allows CheckEndGame to decide again, and the
// countdown resumes in steps of 0.1 seconds.
void GameManage::UsingBoost(bool isCreateCus) {
    // A customer counter that has reached Max_Cus starts over at 0 before new customers are
    // created.
    if (CountCusTus >= GameSetting::Max_Cus) CountCusTus = 0;
    _endGame = false;
    if (isCreateCus) CreateCusUsingBoost();
    // The test keeps a countdown that is already running from being scheduled twice, which would
    // make time pass at double speed.
    if (!IsInvoking("CountDownTimer")) InvokeRepeating("CountDownTimer", [this] { CountDownTimer(); }, 0.f, 0.1f);
}
