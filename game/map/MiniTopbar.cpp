/*
 * Keeps a stack of counter requests and draws the newest. onShow pushes a request's flags, pops
 * the groups in with a routine and, if the bar was hidden, moves it into place and refills the
 * labels. onHide pops one request, restores the flags beneath it and slides the bar away once the
 * stack is empty, so each onShow needs its own onHide. The four flag lists grow and shrink
 * together, with numShow as their length. Coin and gem events pulse the icons from Awake until
 * OnDestroy.
 */
#include "map/MiniTopbar.h"

#include <charconv>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/constants/GameSupportUI.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(MiniTopbar);

namespace {

// Reads the number a label displays, accepting it only when the whole text parses: "120" gives
// 120, while "1,200", "12k", a number too big for an int and an empty label give 0.
int Shown(const engine::Text* label) {
    if (!label || label->text().empty()) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(label->text().data(), label->text().data() + label->text().size(), value);
    return ec == std::errc() && end == label->text().data() + label->text().size() ? value : 0;
}

int Coins() { return GameConstan::GetCoin(false, GameSetting::IDWorldMap); }

int Boosts() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalBoost() : 0;
}

}  // namespace

void MiniTopbar::Awake() {
    const std::pair<const char*, engine::Handle<engine::GameObject>*> groups[] = {
        {"Coin", &objCoin}, {"Gem", &objGem}, {"Boost", &objBoost}, {"Heart", &objHeart}, {"Heart/Infinity", &infinityHeart}};
    // A child the prefab lacks leaves its handle empty, which is why later code tests the handles
    // before use.
    for (auto [path, target] : groups)
        if (engine::Transform* t = transform()->Find(path)) *target = engine::Handle<engine::GameObject>(t->gameObject());
    // The icon sits beside its count; a bar without one shows the icon as its own picture.
    auto iconOf = [](const engine::Handle<engine::GameObject>& group) {
        engine::Transform* icon = group ? group->transform()->Find("Icon") : nullptr;
        return icon ? engine::Handle<engine::GameObject>(icon->gameObject()) : group;
    };
    imgCoin = iconOf(objCoin);
    imgGem = iconOf(objGem);
    imgBoost = iconOf(objBoost);
    imgHeart = iconOf(objHeart);
    const std::pair<const char*, engine::Handle<engine::Text>*> labels[] = {
        {"Coin/Count", &txtCoin}, {"Gem/Count", &txtGem}, {"Boost/Count", &txtBoost}, {"Heart/Count", &txtHeart},
        {"Heart/Time", &txtTimeHeart}};
    for (auto [path, target] : labels)
        if (engine::Transform* t = transform()->Find(path))
            *target = engine::Handle<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    // The height set in the scene replaces the default, so it is read here, before a slide can
    // move the bar.
    if (engine::RectTransform* rect = gameObject()->rectTransform()) shownY = rect->anchoredPosition().y;
    if (imgCoin) GameSetting::ChangeUICoin(imgCoin->GetComponent<engine::Image>());
    Listen(true);
}

void MiniTopbar::OnDestroy() {
    SceneSingleton::OnDestroy();
    Listen(false);
    StopAllRoutines();
    tween1.Kill();
    tweenHide.Kill();
}

// The flag makes repeated calls harmless: handlers are not added twice, nor removed when they were
// never added.
void MiniTopbar::Listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    auto& bus = EventDispatcher::Instance();
    bus.SetListening<EventName::PlusCoin>(on, EVENT_HANDLER(PlusCoin));
    bus.SetListening<EventName::PlusGem>(on, EVENT_HANDLER(PlusGem));
    bus.SetListening<EventName::AnimCoinTopbar>(on, EVENT_HANDLER(RunAnimCoin));
    bus.SetListening<EventName::AnimGemTopbar>(on, EVENT_HANDLER(RunAnimGem));
}

void MiniTopbar::onShow(bool showCoin, bool showGem, bool showBoost, bool showHeart) {
    (void)showBoost;
    // A slide that is scheduled or already running is called off first, or it would carry the bar
    // away under the new request.
    CancelInvoke("SlideAway");
    tweenHide.Kill();
    ++numShow;
    if (objCoin) objCoin->SetActive(showCoin);
    if (objGem) objGem->SetActive(showGem);
    if (objHeart) objHeart->SetActive(showHeart);
    if (objBoost) objBoost->SetActive(false);
    lstShowCoin.push_back(showCoin);
    lstShowGem.push_back(showGem);
    // The booster list gets its false too, because onHide reads and pops all four lists at the
    // same position.
    lstShowBoost.push_back(false);
    lstShowHeart.push_back(showHeart);
    showingHeart = showHeart;
    // Indexes number the shown groups in the order coin, gem, heart, and 0 means hidden. Coins and
    // hearts without gems give 1, 0 and 2. PopIn uses them as time factors.
    indexCoin = showCoin ? 1 : 0;
    indexGem = showGem ? 1 + (showCoin ? 1 : 0) : 0;
    indexHeart = showHeart ? 1 + (showCoin ? 1 : 0) + (showGem ? 1 : 0) : 0;
    indexBoost = 0;
    for (auto* group : {objCoin.get(), objGem.get(), objBoost.get(), objHeart.get()})
        if (group) group->transform()->SetLocalScale({0, 0, 0});
    // Two pop-ins at once would fight over the same scales, so the one of an earlier request is
    // stopped.
    if (popIn_) StopRoutine(popIn_);
    popIn_ = StartRoutine(PopIn());
    // A request on top of a visible bar skips this block: the bar is already in place and its
    // labels keep their numbers.
    if (!show) {
        show = true;
        tween1.Kill();
        if (engine::RectTransform* rect = gameObject()->rectTransform()) {
            tween1 = engine::Tweens::AnchorPosY(rect, shownY, 0.001f).SetTarget(rect);
        }
        ResetValues();
        SetInfoHeart();
        timeWaitShowcbtnCloseShop = 0.f;
        if (imgCoin) GameSetting::ChangeUICoin(imgCoin->GetComponent<engine::Image>());
    }
}

engine::Routine MiniTopbar::PopIn() {
    is_show_done = false;
    struct Group {
        engine::GameObject* obj;
        int index;
        float divisor;
    };
    const Group order[] = {{objBoost.get(), indexBoost, 1.f},
                           {objHeart.get(), indexHeart, 1.3f},
                           {objCoin.get(), indexCoin, 1.f},
                           {objGem.get(), indexGem, 1.2f}};
    // Groups pop in one after another in the order of the array, not of their indexes. Hearts at
    // index 2 wait 0.08 * 2 = 0.16 s, while their growth ends after 0.16 / 1.3, about 0.12 s. The
    // next group starts 0.02 s later, as this one is still settling back over 0.16 s.
    for (const Group& g : order) {
        if (g.index <= 0 || !g.obj) continue;
        const float grow = timeStep1 * static_cast<float>(g.index);
        engine::Tweens::Scale(g.obj->transform(), scalebig, grow / g.divisor).SetTarget(g.obj);
        co_await engine::Wait(grow);
        timeWaitShowcbtnCloseShop += grow;
        const float back = timeBackStep1 * static_cast<float>(g.index);
        engine::Tweens::Scale(g.obj->transform(), 1.f, back).SetTarget(g.obj);
        co_await engine::Wait(timedelay);
        timeWaitShowcbtnCloseShop += timedelay + back;
    }
    // With coins, gems and hearts on a fresh total, the sum is 0.18 + 0.34 + 0.50 = 1.02, so the
    // event carries about 0.04.
    if (UIMapHandle::PopupOpen("Shop"))
        EventDispatcher::Instance().Dispatch<EventName::animShowbtncloseShop>(timeWaitShowcbtnCloseShop / 25.f);
    is_show_done = true;
    // Cleared at the end so that onShow and onHide do not try to stop a finished routine.
    popIn_ = {};
}

void MiniTopbar::onHide(bool ShowTopbarMap) {
    // A release with no request open pops nothing, which keeps the lists from being popped while
    // empty.
    if (numShow > 0) {
        if (numShow > 1) {
            const size_t n = lstShowCoin.size();
            const std::pair<engine::GameObject*, std::vector<bool>*> groups[] = {
                {objCoin.get(), &lstShowCoin}, {objGem.get(), &lstShowGem}, {objBoost.get(), &lstShowBoost},
                {objHeart.get(), &lstShowHeart}};
            // Compares the newest flags with those beneath and switches only the groups that
            // differ: gem flags ending in true, false turn the gems back on, while true, true
            // leave them alone.
            for (auto [group, flags] : groups)
                if (group && (*flags)[n - 1] != (*flags)[n - 2]) group->SetActive((*flags)[n - 2]);
            showingHeart = lstShowHeart[n - 2];
        }
        lstShowCoin.pop_back();
        lstShowGem.pop_back();
        lstShowBoost.pop_back();
        lstShowHeart.pop_back();
        --numShow;
    }
    if (popIn_) StopRoutine(popIn_);
    popIn_ = {};
    is_show_done = true;
    // A pop-in stopped halfway can leave groups at zero scale, so they are set to full size here.
    for (auto* group : {objCoin.get(), objGem.get(), objBoost.get(), objHeart.get()})
        if (group) group->transform()->SetLocalScale({1, 1, 1});
    if (!show || numShow > 0) return;
    show = false;
    showingHeart = false;
    // Scheduled under a name instead of started here, so that an onShow coming before it runs can
    // cancel it and the bar stays in place between two popups.
    Invoke("SlideAway", [this] {
        if (engine::RectTransform* rect = gameObject()->rectTransform())
            tweenHide = engine::Tweens::AnchorPosY(rect, hiddenY, 0.4f).SetUpdate(true).SetTarget(rect);
    }, 0.f);
    // The navigation returns only on the map, when the caller asks for it, and not under the two
    // popups named here.
    if (UIMapHandle::Instance() && ShowTopbarMap && !UIMapHandle::PopupOpen("UIAchievements") &&
        !UIMapHandle::PopupOpen("DailyTask"))
        EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
}

void MiniTopbar::ResetValues() {
    if (txtCoin) txtCoin->SetText(std::to_string(Coins()));
    if (txtGem) txtGem->SetText(std::to_string(GameConstan::GetGem()));
    if (txtBoost) txtBoost->SetText(std::to_string(Boosts()));
    if (txtHeart) txtHeart->SetText(std::to_string(GameConstan::GetHeart()));
}

void MiniTopbar::UpdateTopbar(bool, bool, bool, bool) {
    const std::pair<engine::Text*, int> counts[] = {{txtCoin.get(), Coins()},
                                                    {txtGem.get(), GameConstan::GetGem()},
                                                    {txtBoost.get(), Boosts()},
                                                    {txtHeart.get(), GameConstan::GetHeart()}};
    // A label that already shows its value starts no effect. One whose text is not a whole number
    // counts up from 0.
    for (auto [label, value] : counts)
        if (label && Shown(label) != value) GameSupport::GameSupportUI::OnPlayCountEffect(Shown(label), value, 0.5f, label, "", "", nullptr);
}

// Writes the labels only. The stored amounts stay as they are, and a later UpdateTopbar counts
// from these numbers to them.
void MiniTopbar::SetCurrentCoinGemBoost(int numCoin, int numGem, int numBoots, int numHeart) {
    if (txtCoin) txtCoin->SetText(std::to_string(numCoin));
    if (txtGem) txtGem->SetText(std::to_string(numGem));
    if (txtBoost) txtBoost->SetText(std::to_string(numBoots));
    if (txtHeart) txtHeart->SetText(std::to_string(numHeart));
}

// With unlimited hearts the infinity sign takes the place of the count. The number is written even
// while hidden.
void MiniTopbar::SetInfoHeart() {
    const bool unlimited = GameSetting::CheckImmortalHeart();
    if (infinityHeart) infinityHeart->SetActive(unlimited);
    if (txtHeart) {
        txtHeart->gameObject()->SetActive(!unlimited);
        txtHeart->SetText(std::to_string(GameConstan::GetHeart()));
    }
}

// Both factors apply to the scale the icon has at the call, not to each other: 1.25 and 0.8 on an
// icon at scale 1 give 1.25, then 0.8, then 1 again, over 0.35 s.
void MiniTopbar::Pulse(engine::GameObject* icon, float grow, float shrink) {
    if (!icon) return;
    engine::Transform* t = icon->transform();
    engine::Tweens::Kill(t);
    const engine::Vec3 rest = t->localScale();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, rest * grow, 0.1f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, rest * shrink, 0.15f))
        .Append(engine::Tweens::Scale(t, rest, 0.1f))
        .SetTarget(t);
}

void MiniTopbar::RunAnimHeart() { Pulse(imgHeart.get(), 1.25f, 0.8f); }
void MiniTopbar::RunAnimCoin() { Pulse(imgCoin.get(), 1.25f, 0.8f); }
void MiniTopbar::RunAnimGem() { Pulse(imgGem.get(), 1.25f, 0.8f); }
void MiniTopbar::PlusCoin() { Pulse(imgCoin.get(), 1.1f, 0.9f); }
void MiniTopbar::PlusGem() { Pulse(imgGem.get(), 1.1f, 0.9f); }

// Releases one request like any other onHide, so with an older request still open the bar stays up
// for it.
engine::Routine MiniTopbar::SleepMiniTopBar(float delay) {
    co_await engine::Wait(delay);
    onHide(true);
}
