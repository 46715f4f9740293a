/*
 * Runs the bar shown during a level: score and goal, customers or time left, the combo chain,
 * booster icons, the open/closed sign and the broken-condition effect. Awake finds the child
 * widgets, OnEnable subscribes to events and resets the display through RefreshUI, and Update
 * drains the combo clock and watches a timed booster. Score changes arrive as events, are kept in
 * `score_` and are drawn by ShowLiveScore, while a serve enters through UpdateClockCombo, which
 * pays coins and spawns the effect. Longer animations are routines that check their handles again
 * after waiting. Much of the level's state is shared through GameSetting.
 */
#include "level/flow/TopBar.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataAchievement.h"
#include "data/stores/DataCurrency.h"
#include "core/util/TimeUtils.h"
#include "core/util/UIUtils.h"
#include "effects/DecorativeMovers.h"
#include "effects/PathFlights.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(TopBar);

namespace {
// A missing child gives null instead of an error, so a bar layout may leave out widgets. The price
// is that the code using such a field must check it first, as the methods below do.
template <class T>
T* Optional(engine::Behaviour* owner, const char* path) {
    engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* OptionalObject(engine::Behaviour* owner, const char* path) {
    engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
bool TutorialRuns() { return Required<TutorialGate>::Get().StepShowing(); }

// The achievement each paying combo counts, from combo 3 on.
constexpr int ComboAchievements[] = {4, 5, 6, 18, 19, 20};

// Long enough for the coin label, which shows from 0.4 s to 1.5 s.
constexpr float ComboEffectLife = 2.f;

// A world unit of the original layout: a hundred reference units of the bar's canvas.
float ComboUnit(engine::Behaviour* bar) {
    auto* canvas = bar->GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.f;
    return 100.f * (scale > 0.f ? scale : 1.f);
}
}  // namespace

// Both the payment in AddCoinsCombo and the number on the effect in AnimCombo come from here, so
// the two agree. Counts outside 3 to 8 are worth nothing.
int TopBar::CoinsForCombo(int n) {
    switch (n) {
        case 3: return GameSetting::CoinCombo3;
        case 4: return GameSetting::CoinCombo4;
        case 5: return GameSetting::CoinCombo5;
        case 6: return GameSetting::CoinCombo6;
        case 7: return GameSetting::CoinCombo7;
        case 8: return GameSetting::CoinCombo8;
        default: return 0;
    }
}

void TopBar::Awake() {
    NoteIsfinish = Optional<engine::Text>(this, "Note");
    txtCusTime = Optional<engine::Text>(this, "CusTime");
    txtScore = Optional<engine::Text>(this, "Score");
    // These three remember what the labels last showed. ShowScore, ShowLiveScore and Update
    // compare against them to avoid writing the same text again.
    shownScore_ = shownGoal_ = shownEventPoints_ = NotShown;
    // A bar built mid-level starts from the score so far; after that, only the owner's news moves it.
    score_ = {GameSetting::Current_Coins, GameSetting::Current_Dishes, GameSetting::Current_Likes};
    progressBar = Optional<engine::Image>(this, "Progress");
    ClockCombo = Optional<engine::Image>(this, "Combo/Clock");
    txtCoinCombo = Optional<engine::Text>(this, "Combo/Coins");
    iconCoins = OptionalObject(this, "IconGoal");
    IconTypeLevel = OptionalObject(this, "IconMode");
    iconFinish = OptionalObject(this, "IconCondition");
    noFire = OptionalObject(this, "Boosters/NoFire");
    x2Coin = OptionalObject(this, "Boosters/X2Coin");
    Boost6 = OptionalObject(this, "Boosters/FastCook");
    Boost26 = OptionalObject(this, "Boosters/HelpingHand");
    imgSnow = OptionalObject(this, "Boosters/Snow");
    // The scene's snow comes before the bar, so the newest one is this level's, not one carried in.
    if (snow* flakes = snow::Latest()) EffectSnow = engine::Handle<engine::GameObject>(flakes->gameObject());
    // The order of this list matters: the mark at index 0 belongs to combo 1, index 1 to combo 2,
    // and so on, which is how UpdateClockCombo and SetMarks address them.
    if (gameObject()->HasList("comboMarks"))
        for (const auto& mark : gameObject()->List("comboMarks")) LstItemCombo.push_back(mark);
    if (auto* pause = Optional<engine::Button>(this, "BtnPause")) pause->onClick.AddListener([this] { PauseGame(); });
    // BindInfo only connects the tap. What the tap says is chosen later by SetInfo, from OnEnable
    // for the boosters and the event and from RefreshUI for the goals.
    BindInfo(btnInfoGoal1, "IconMode");
    BindInfo(btnInfoGoal2, "IconGoal");
    BindInfo(btnInfoGoal3, "IconCondition");
    BindInfo(btnInfoBoost1, "Boosters/NoFire");
    BindInfo(btnInfoBoost3, "Boosters/X2Coin");
    BindInfo(btnInfoBoost26, "Boosters/HelpingHand");
    BindInfo(btnInfoEvent, "EventIcon");
    bubbleHurryUp = OptionalObject(this, "BubbleHurryUp");
    bubbleLastOne = OptionalObject(this, "BubbleLastOne");
    closeSign = Optional<engine::Image>(this, "SignHolder/CloseSign");
    Close_txt = Optional<engine::Text>(this, "SignHolder/CloseSign/Text");
    ShadownTextcoin = Optional<engine::Shadow>(this, "Score");
    outlineTextcoin = Optional<engine::Outline>(this, "Score");
    imgNumLike = OptionalObject(this, "NumLike");
    objEvents = OptionalObject(this, "EventIcon");
    txtEvent = Optional<engine::Text>(this, "EventIcon/Text");
    BlackBG = OptionalObject(this, "BlackBG");
    if (engine::GameObject* pause = OptionalObject(this, "BtnPause")) ButtonPause = engine::Handle<engine::RectTransform>(pause->rectTransform());
    decoNoel = OptionalObject(this, "Deco");
    if (engine::GameObject* left = OptionalObject(this, "Deco/Left")) decoLeft = engine::Handle<engine::RectTransform>(left->rectTransform());
    if (engine::GameObject* right = OptionalObject(this, "Deco/Right")) decoRight = engine::Handle<engine::RectTransform>(right->rectTransform());
}

// The shift is relative to the button's present position, so running it a second time would move
// the button another 30 units to the left.
void TopBar::Start() {
    // The tall phones' rounded corner would cut into the pause button.
    if (GameSetting::isIphoneX && ButtonPause) ButtonPause->SetAnchoredPositionX(ButtonPause->anchoredPosition().x - 30.f);
}

// Fills the given field and makes its button open an explanation. The listener holds handles
// rather than raw pointers, so a tap that comes after the bar or the button is gone does nothing.
void TopBar::BindInfo(engine::Handle<engine::GameObject>& button, const char* path) {
    button = OptionalObject(this, path);
    auto* tap = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!tap) return;
    engine::Handle<TopBar> self(this);
    engine::Handle<engine::GameObject> at = button;
    tap->onClick.AddListener([self, at] {
        TopBar* bar = self.get();
        if (!bar || !at) return;
        // The position in this array is the index into `infoTerms_`, so it must keep the same
        // order as the array in SetInfo. A button added to one and not the other would show the
        // wrong text or none.
        const engine::Handle<engine::GameObject>* fields[] = {&bar->btnInfoGoal1, &bar->btnInfoGoal2, &bar->btnInfoGoal3,
                                                              &bar->btnInfoBoost1, &bar->btnInfoBoost3, &bar->btnInfoBoost26,
                                                              &bar->btnInfoEvent};
        // The term is looked up and translated at the moment of the tap, so later SetInfo calls
        // take effect without binding again. An empty term, such as that of a level without a
        // condition, opens nothing.
        for (size_t i = 0; i < std::size(fields); ++i)
            if (fields[i]->get() == at.get() && !bar->infoTerms_[i].empty())
                bar->ShowInfo(at.get(), engine::Localization::GetTranslation(bar->infoTerms_[i]));
    });
}

// The button is recognised by the address of the field, not by the object it refers to. Callers
// must therefore pass the member itself; a copied handle matches no entry and the term is dropped.
void TopBar::SetInfo(const engine::Handle<engine::GameObject>& button, std::string term) {
    const engine::Handle<engine::GameObject>* fields[] = {&btnInfoGoal1, &btnInfoGoal2, &btnInfoGoal3, &btnInfoBoost1,
                                                          &btnInfoBoost3, &btnInfoBoost26, &btnInfoEvent};
    for (size_t i = 0; i < std::size(fields); ++i)
        if (fields[i] == &button) infoTerms_[i] = std::move(term);
}

void TopBar::ShowInfo(engine::GameObject* obj, const std::string& content) {
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->initPopUpWarning(2, obj, content, {0, -60, 0});
}

void TopBar::ShowBubble(const engine::Handle<engine::GameObject>& bubble) {
    if (!bubble) return;
    bubble->SetActive(true);
    engine::Handle<engine::GameObject> shown = bubble;
    // The handle is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would live in the temporary lambda, which is gone before the wait ends.
    StartRoutine([](engine::Handle<engine::GameObject> b) -> engine::Routine {
        co_await engine::Wait(BubbleSeconds);
        if (b) b->SetActive(false);
    }(shown));
}

// Shows the bubble once per enabling of the bar: ConvertIntToTime calls this for each value of 5
// or less, and the flag lets only the first through until OnEnable clears it.
void TopBar::ShowHurryUp() {
    if (showed_hurry_up) return;
    ShowBubble(bubbleHurryUp);
    showed_hurry_up = true;
}

// One swing takes 0.1 + 0.2 + 0.1 = 0.4 s, so three loops last 1.2 s. The last step returns to
// zero rotation, which leaves the icon upright after each loop.
void TopBar::ShakeModeIcon() {
    if (!IconTypeLevel) return;
    engine::Transform* icon = IconTypeLevel->transform();
    engine::Tweens::Kill(IconTypeLevel.get());
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalRotate(icon, {0, 0, 15}, 0.1f))
        .Append(engine::Tweens::LocalRotate(icon, {0, 0, -15}, 0.2f))
        .Append(engine::Tweens::LocalRotate(icon, {0, 0, 0}, 0.1f))
        .SetLoops(3)
        .SetTarget(IconTypeLevel.get());
}

// Prepares the bar for a showing and may run more than once in its life. `listening_` guards both
// groups of subscriptions and is set only after the second, so the first enabling registers all
// six handlers and later ones register none.
void TopBar::OnEnable() {
    SceneSingleton::OnEnable();
    _totalValue = 0;
    under5s = false;
    if (progressBar) progressBar->SetFillAmount(0.f);
    if (!listening_) {
        auto& bus = EventDispatcher::Instance();
        bus.AddListener<EventName::CompCoinFoodGamePlay>(EVENT_HANDLER(AnimationTarget));
        bus.AddListener<EventName::UsingBoost11>(EVENT_HANDLER(UpdateUIBoost11));
        bus.AddListener<EventName::ScoreChanged>(EVENT_HANDLER(OnScoreChanged));
    }
    SetInfo(btnInfoBoost1, "InfoNoBurn");
    SetInfo(btnInfoBoost3, "InfoX2");
    SetInfo(btnInfoBoost26, "BoostInfo_26");
    SetInfo(btnInfoEvent, "EventInfo");
    ShowEventBadge();
    engine::DateTime end;
    // The expiry check is armed only for a booster whose stored end still lies ahead. With no
    // readable end time, or one already past, Update never looks at it.
    checkBoost11 = Boost11End(end) && end > TimeUtils::GetStableServerTime();
    showed_hurry_up = false;
    PlaceSign();
    ShowModeIcon();
    PlaceBoostersOnTablets();
    UseBoost11();
    RefreshUI();
    ShowDecoration();
    if (!listening_) {
        auto& bus = EventDispatcher::Instance();
        bus.AddListener<EventName::ScaleIcontyleTopbar>(EVENT_HANDLER(ScaleIconTyleAfterGoal));
        bus.AddListener<EventName::ScaleIconModeTopbar>(EVENT_HANDLER(ScaleIconModeAfterGoal));
        bus.AddListener<EventName::ScaleIconConditionTopbar>(EVENT_HANDLER(scaleIconConditionAfterGoal));
        listening_ = true;
    }
}

// The badge needs four things at once: enough progress (the level threshold in world 1, or simply
// being in another world), an event id other than 0, an event time that is valid now, and the
// stored "ShowEvent" key for that id, for example "ShowEvent7" for id 7.
void TopBar::ShowEventBadge() {
    if (!objEvents) return;
    const int id = GameSetting::EventInfo.id;
    const bool reached = GameData::OnGetLevel(1) >= GameSetting::LevelOpenEvent || GameSetting::IDWorldMap != 1;
    const bool shown = reached && id != 0 && GameSetting::CheckTimeEvent() && engine::Prefs::HasKey("ShowEvent" + std::to_string(id));
    objEvents->SetActive(shown);
    if (shown && txtEvent) {
        txtEvent->SetText("0");
        // Matches the "0" just written, so Update touches the label again only once ScorePlus
        // differs from 0.
        shownEventPoints_ = 0;
    }
}

// Parks the sign at its hidden height before any slide. A tablet uses one x for every restaurant,
// so restaurant 7 gets -620 there and -640 on a phone; a phone restaurant not listed keeps the x
// it already had.
void TopBar::PlaceSign() {
    engine::RectTransform* sign = closeSign ? closeSign->gameObject()->rectTransform() : nullptr;
    if (!sign) return;
    float x = sign->anchoredPosition().x;
    if (GameSetting::isSceneIPAD) {
        x = -620.f;
    } else {
        // Each kitchen's counter leaves the sign a different gap on the left.
        switch (GameSetting::IDRestaurant) {
            case 3: case 8: x = -700.f; break;
            case 4: x = -650.f; break;
            case 5: case 9: x = -680.f; break;
            case 7: x = -640.f; break;
            case 10: x = -630.f; break;
            default: break;
        }
    }
    sign->SetAnchoredPosition({x, SignHidden});
}

void TopBar::ShowModeIcon() {
    auto* icon = IconTypeLevel ? IconTypeLevel->GetComponent<engine::Image>() : nullptr;
    if (!icon) return;
    if (GameSetting::Mode_Level == 1) {
        icon->SetSprite(sprTypeTime);
        // The native size comes first so that the scaling below starts from the sprite's own size.
        // Without it, each new enabling would shrink or grow the already scaled size once more.
        icon->SetNativeSize();
        // Sized rather than scaled: the clock's shake works on the icon's scale.
        if (engine::RectTransform* rect = IconTypeLevel->rectTransform()) rect->SetSizeDelta(rect->sizeDelta() * TimeIconScale);
    } else {
        icon->SetSprite(sprTypeCustomer);
    }
}

// Only three icons are moved; the fast-cook icon keeps its layout position, as do all four on
// other screens.
void TopBar::PlaceBoostersOnTablets() {
    if (!GameSetting::isSceneIPAD) return;
    const std::pair<engine::GameObject*, engine::Vec2> places[] = {
        {Boost26.get(), {-240.f, -40.f}}, {noFire.get(), {-180.f, -40.f}}, {x2Coin.get(), {-130.f, -40.f}}};
    for (auto [icon, at] : places)
        if (engine::RectTransform* rect = icon ? icon->rectTransform() : nullptr) rect->SetAnchoredPosition(at);
}

void TopBar::ShowDecoration() {
    if (!decoNoel) return;
    const bool season = GameSetting::uiDecoGame == 1;
    decoNoel->SetActive(season);
    // On tablets the decoration is shown, but its pieces keep the size and place they already
    // have.
    if (!season || GameSetting::isSceneIPAD) return;
    // The side pieces frame each kitchen's own counter; the others keep the template's.
    struct Sides { int res; float leftWidth, leftX, rightWidth, rightX; };
    static constexpr Sides ByRestaurant[] = {{3, 405.f, -432.92f, 400.f, 432.92f},     {4, 345.61f, -403.1f, 345.61f, 403.1f},
                                             {5, 371.57f, -407.69f, 371.57f, 410.13f}, {7, 351.79f, -397.79f, 351.79f, 402.86f},
                                             {9, 355.32f, -399.56f, 347.21f, 404.21f}, {10, 326.96f, -385.37f, 313.99f, 387.6f}};
    for (const Sides& sides : ByRestaurant) {
        if (sides.res != GameSetting::IDRestaurant) continue;
        const std::pair<engine::RectTransform*, std::pair<float, float>> pieces[] = {
            {decoLeft.get(), {sides.leftWidth, sides.leftX}}, {decoRight.get(), {sides.rightWidth, sides.rightX}}};
        for (auto [piece, place] : pieces) {
            if (!piece) continue;
            piece->SetSize({place.first, 68.f});
            piece->SetAnchoredPosition({place.second, 28.8f});
        }
    }
}

// Undoes the subscriptions made in OnEnable. A handler left on the bus would be called on a
// destroyed bar, so an event added there has to be removed here as well.
void TopBar::OnDestroy() {
    if (listening_) {
        auto& bus = EventDispatcher::Instance();
        bus.RemoveListener<EventName::CompCoinFoodGamePlay>(EVENT_HANDLER(AnimationTarget));
        bus.RemoveListener<EventName::UsingBoost11>(EVENT_HANDLER(UpdateUIBoost11));
        bus.RemoveListener<EventName::ScoreChanged>(EVENT_HANDLER(OnScoreChanged));
        bus.RemoveListener<EventName::ScaleIcontyleTopbar>(EVENT_HANDLER(ScaleIconTyleAfterGoal));
        bus.RemoveListener<EventName::ScaleIconModeTopbar>(EVENT_HANDLER(ScaleIconModeAfterGoal));
        bus.RemoveListener<EventName::ScaleIconConditionTopbar>(EVENT_HANDLER(scaleIconConditionAfterGoal));
        listening_ = false;
    }
    SceneSingleton::OnDestroy();
}

// Puts every widget back to the start of a level. It reads the level from GameSetting, so count,
// goal, type and condition must be set before the bar is enabled.
void TopBar::RefreshUI() {
    // At the start the sign turns to "Open" and goes once the level has something to come.
    ShowCloseCus(false);
    // This and the call before it each start a reopening routine. They differ in what they test
    // afterwards: one asks whether the customers have run out, the other whether the time has.
    ShowTimeUp(false);
    if (imgNumLike) imgNumLike->SetActive(false);
    totalLevel = GameSetting::CUS_NUM;
    isTypeLevelTimes = false;
    // The count decides what the number means, whatever the level's mode says.
    if (GameSetting::CUS_NUM < 30) {
        if (txtCusTime) txtCusTime->SetText(std::to_string(GameSetting::CUS_NUM));
    } else {
        ConvertIntToTime(GameSetting::CUS_NUM);
        isTypeLevelTimes = true;
    }
    SetTextColors(ColorBehind);
    // Text and fill go back to nothing together, so the next frame puts the score on both.
    ShowScore(0, GameSetting::GOAL);
    refill_ = true;
    if (progressBar) progressBar->SetFillAmount(0.f);
    // Must run before the goal's info term is chosen below, because that choice reads the
    // `levelType` set here.
    ShowGoalKind();
    ShowCondition();
    SetInfo(btnInfoGoal1, isTypeLevelTimes ? "TargetMode2" : "TargetMode1");
    SetInfo(btnInfoGoal2, levelType == 1 ? "InfoCOIN" : levelType == 3 ? "InfoDISH" : "InfoLIKE");
    const int condition = GameSetting::Condition_Level;
    SetInfo(btnInfoGoal3, condition == 1 ? "Levscreen7" : condition == 2 ? "Levscreen9" : condition == 3 ? "Levscreen8" : "");
    ResetCombo();
    ShowBoostIcons();
    UpdateUIBoost11(GameSetting::useBoost11);
}

// The goal kinds of the data (coins, dishes, likes) map onto the bar's own numbering.
void TopBar::ShowGoalKind() {
    auto* icon = iconCoins ? iconCoins->GetComponent<engine::Image>() : nullptr;
    switch (GameSetting::Type_Level) {
        case 3: levelType = 2; if (icon) icon->SetSprite(sprLike); break;
        case 2: levelType = 3; if (icon) icon->SetSprite(sprDish); break;
        case 1: levelType = 1; if (icon) GameSetting::ChangeUICoin(icon); break;
        default: break;
    }
}

void TopBar::ShowCondition() {
    const int condition = GameSetting::Condition_Level;
    auto* icon = iconFinish ? iconFinish->GetComponent<engine::Image>() : nullptr;
    if (icon && condition >= 1 && condition <= 3) {
        icon->SetSprite(condition == 1 ? NoTrashActive : condition == 2 ? NoFireActive : NoLeaveActive);
        const float scale = condition == 3 ? 0.95f : 1.f;
        iconFinish->transform()->SetLocalScale({scale, scale, 1.f});
    }
    // The icon itself shows once the goal popup's condition icon lands on it.
    if (condition < 1 || condition > 3) {
        if (iconFinish) iconFinish->SetActive(false);
        if (NoteIsfinish) NoteIsfinish->gameObject()->SetActive(false);
    } else if (NoteIsfinish) {
        NoteIsfinish->gameObject()->SetActive(true);
    }
}

void TopBar::SetTextColors(const char* hex) {
    const engine::Color color = UIUtils::HexToColor(hex);
    if (ShadownTextcoin) ShadownTextcoin->SetEffectColor(color);
    if (outlineTextcoin) outlineTextcoin->SetEffectColor(color);
}

void TopBar::ShowBoostIcons() {
    const std::pair<engine::GameObject*, bool> icons[] = {{noFire.get(), GameSetting::isNofire},
                                                          {x2Coin.get(), GameSetting::isDoubleCoin},
                                                          {Boost6.get(), GameSetting::isUsingFaskcook},
                                                          {Boost26.get(), GameSetting::useBoost26}};
    for (auto [icon, on] : icons)
        if (icon) icon->SetActive(on);
}

// First half of a pair: the icon is made active but has zero size, so it takes its place unseen
// until AppearBoost grows it to full size. Killing its tweens first keeps an earlier animation
// from writing over the zero scale.
void TopBar::PrepareBoost(engine::GameObject* icon) {
    if (!icon) return;
    engine::Tweens::Kill(icon);
    icon->transform()->SetLocalScale({0, 0, 1});
    icon->SetActive(true);
}

void TopBar::AppearBoost(engine::GameObject* icon) {
    if (!icon) return;
    icon->SetActive(true);
    engine::Tweens::Scale(icon->transform(), 1.f, 0.15f).SetEase(engine::Ease::OutBack).SetUpdate(true).SetTarget(icon);
}

void TopBar::PrepareBoost_NoBurn() { PrepareBoost(noFire.get()); }
void TopBar::PrepareBoost_HelpingHand() { PrepareBoost(Boost26.get()); }
void TopBar::PrepareBoost_FastCook() { PrepareBoost(Boost6.get()); }
void TopBar::PrepareBoost_DoubleCoin() { PrepareBoost(x2Coin.get()); }
void TopBar::AppearBoost_NoBurn() { AppearBoost(noFire.get()); }
void TopBar::AppearBoost_HelpingHand() { AppearBoost(Boost26.get()); }
void TopBar::AppearBoost_FastCook() { AppearBoost(Boost6.get()); }
void TopBar::AppearBoost_DoubleCoin() { AppearBoost(x2Coin.get()); }

void TopBar::Update() {
    // The score comes with its change; only a showing's refill or a new goal is picked up here.
    if (refill_ || GameSetting::GOAL != shownGoal_) ShowLiveScore();
    if (txtEvent && GameSetting::ScorePlus != shownEventPoints_) {
        shownEventPoints_ = GameSetting::ScorePlus;
        txtEvent->SetText(std::to_string(GameSetting::ScorePlus));
    }
    // Score and event points above are still refreshed during a tutorial or a pause. Everything
    // below stands still: automatic serving, the booster's expiry check and the combo clock, so a
    // player does not lose a chain while reading.
    if (TutorialRuns() || GameSetting::isOnPause) return;
    if (GameSetting::useBoost26) EventDispatcher::Instance().Dispatch<EventName::AutoServe>();
    if (checkBoost11) CheckBoost11Expired();
    if (!isCombo) return;
    // After a full chain of eight, the next serve starts again at 1 with all the old marks lit.
    // This turns off every mark but the first.
    if (CountCombo == 1) SetMarks(1);
    // `comboFill` is the fraction of the window left, not seconds. With a window of 3 s, a frame
    // of 0.03 s takes away 0.01. The lower limit of 0.01 s prevents division by zero.
    comboFill -= engine::Time::deltaTime / std::max(0.01f, timeCombo);
    if (ClockCombo) ClockCombo->SetFillAmount(std::max(0.f, comboFill));
    if (comboFill <= 0.f) ResetCombo();
    else if (isTypeLevelTimes && GameSetting::CUS_NUM <= 1) isTypeLevelTimes = false;
}

// Works out how long a chain waits for the next serve. A Time_Combo of zero or less falls back to
// 3 s, and an active booster multiplies it: 3 s with a value of 1.5 gives 4.5 s.
void TopBar::UseBoost11() {
    const float base = GameSetting::Time_Combo > 0.f ? GameSetting::Time_Combo : 3.f;
    if (GameSetting::useBoost11 && GameSetting::valueBoost_11 > 0.f) {
        timeCombo = base * GameSetting::valueBoost_11;
        engine::Log::Info("Easy combo booster on: the combo window is longer");
        // This method runs on every enabling, so the flag makes sure that one activation is
        // counted once in `numUseBoost`.
        if (!GameSetting::isUseBoost11) {
            GameSetting::isUseBoost11 = true;
            ++GameSetting::numUseBoost;
            GameSetting::CheckNumUseBoost();
        }
    } else {
        engine::Log::Info("Easy combo booster off");
        timeCombo = base;
    }
}

void TopBar::UpdateUIBoost11(bool ob) {
    if (imgSnow) imgSnow->SetActive(ob);
    if (EffectSnow) EffectSnow->SetActive(ob);
}

// Returns false when there is no data manager, no stored end or a text that does not parse. `end`
// may be read only after a true result, which is why callers test the result first.
bool TopBar::Boost11End(engine::DateTime& end) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return false;
    const std::string text = data->m_DataCurrency().Boost11_Inf();
    return !text.empty() && GameSetting::TryParseExactFormat(text, end);
}

void TopBar::CheckBoost11Expired() {
    engine::DateTime end;
    if (!Boost11End(end) || !(end < TimeUtils::GetStableServerTime())) return;
    // The flag has to fall before UseBoost11 runs, since that method reads it to return to the
    // normal window. The event then comes back to UpdateUIBoost11, which hides the snow, and
    // clearing the stored end keeps the next enabling from arming the check. A chain in progress
    // keeps its remaining fraction and just drains faster.
    GameSetting::useBoost11 = false;
    UseBoost11();
    EventDispatcher::Instance().Dispatch<EventName::UsingBoost11>(false);
    if (DataManager* data = DataManager::GetInstance()) data->m_DataCurrency().SetBoost11_Inf("");
    checkBoost11 = false;
}

// Shows the seconds left and fires the warnings tied to them. Zero brings down the closed sign,
// exactly ten shakes the icon and starts the clock sound, and five or less asks for the hurry-up
// bubble. A negative time is shown as 0.
void TopBar::ConvertIntToTime(int time) {
    shownTimes.push_back(time);
    if (time == 0) ShowTimeUp(true);
    if (txtCusTime) txtCusTime->SetText(std::to_string(std::max(0, time)));
    // Despite the name, `under5s` marks that the ten-second warning was given. If the count
    // repeats 10, the warning does not; if it rises from 8 to 18, the flag clears and the next 10
    // warns again.
    if (time == 10 && !under5s) {
        ShakeModeIcon();
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayTimeClockSound();
        under5s = true;
    }
    if (time <= 5) ShowHurryUp();
    // More time bought later lets the warning start again at ten.
    if (time >= 11 && under5s) under5s = false;
}

void TopBar::SetCusTimeValue(bool isCus, int value) {
    (void)isCus;
    shownCusValue = value;
    if (txtCusTime) txtCusTime->SetText(std::to_string(value));
}

void TopBar::ShowCloseCus(bool isActive) { ShowSign(isActive, false); }
void TopBar::ShowTimeUp(bool isActive) { ShowSign(isActive, true); }

void TopBar::ShowLastOne() {
    lastOneShown = true;
    ShowBubble(bubbleLastOne);
}

// Closing slides the sign into view and leaves it there. Opening begins from the closed picture
// and hands over to ReopenSign. `byTime` matters only for opening, where it selects the check made
// after the flip.
void TopBar::ShowSign(bool closing, bool byTime) {
    closeShown = closing;
    if (!closeSign) return;
    if (Close_txt) Close_txt->SetText(engine::Localization::GetTranslation("ShopClosed"));
    closeSign->SetSprite(sprStatusClose[0]);
    engine::Transform* sign = closeSign->transform();
    engine::Tweens::Kill(closeSign->gameObject());
    if (closing) {
        engine::Tweens::LocalMoveY(sign, SignShown, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(closeSign->gameObject());
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayTimeUpSound();
        return;
    }
    // ReopenSign uses the sign without checking it at its start, so it may be started only after
    // the null check above.
    StartRoutine(ReopenSign(byTime));
}

engine::Routine TopBar::ReopenSign(bool byTime) {
    engine::Handle<engine::Image> sign = closeSign;
    engine::Transform* t = sign->transform();
    // Narrowing to nothing and widening again turns the sign over.
    engine::Tweens::ScaleX(t, 0.f, 0.15f).SetTarget(sign->gameObject());
    co_await engine::Wait(0.15f);
    if (!sign) co_return;
    if (Close_txt) Close_txt->SetText(engine::Localization::GetTranslation("Open"));
    // The picture and text change while the sign has no width, so the swap itself is not seen.
    sign->SetSprite(sprStatusClose[1]);
    engine::Tweens::ScaleX(t, 1.f, 0.15f).SetTarget(sign->gameObject());
    // Covers the 0.15 s of widening plus one second of the open sign at rest.
    co_await engine::Wait(1.15f);
    GameManage* level = GameManage::Instance();
    const bool stillOver = byTime ? (GameSetting::Mode_Level == 1 && GameSetting::CUS_NUM == 0)
                                  : (GameSetting::Mode_Level == 0 && level && level->CusNum_Level == 0);
    // If the count is still zero in the matching mode, the level has nothing to come, so the sign
    // goes back to closed and the routine ends without sliding it away.
    if (stillOver) {
        ShowCloseCus(true);
        co_return;
    }
    co_await engine::Wait(1.f);
    if (!sign) co_return;
    engine::Tweens::LocalMoveY(t, SignHidden, 0.5f).SetTarget(sign->gameObject());
    showTimeCusLevel();
}

void TopBar::showTimeCusLevel() {
    // RefreshUI starts two reopening routines, and each can end here. The first call leaves
    // `totalLevel` as RefreshUI set it; from the second on it takes the current count.
    if (++timeCusCalls_ >= 2) totalLevel = GameSetting::CUS_NUM;
    if (GameSetting::Mode_Level == 1) ConvertIntToTime(GameSetting::CUS_NUM);
    else SetCusTimeValue(true, GameSetting::CUS_NUM);
}

// Handles one serve inside or at the start of a chain: it raises the count, refills the clock,
// lights the mark, plays the sound, pays the coins and, from combo 3, spawns the effect at the
// given position.
void TopBar::UpdateClockCombo(engine::GameObject* cus, engine::Vec3 enpos) {
    // A ninth serve in time starts a new chain; it pays like a first one.
    CountCombo = CountCombo >= 8 ? 1 : CountCombo + 1;
    isCombo = true;
    comboFill = 1.f;
    if (ClockCombo) {
        // The clock hides at eight because the chain is full, but the window goes on draining in
        // Update, so a further serve is still recognised as in time.
        ClockCombo->gameObject()->SetActive(CountCombo <= 7);
        ClockCombo->SetFillAmount(1.f);
    }
    const size_t mark = static_cast<size_t>(CountCombo - 1);
    if (mark < LstItemCombo.size() && LstItemCombo[mark]) LstItemCombo[mark]->SetActive(true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayComboSound(CountCombo - 1);
    AddCoinsCombo(CountCombo);
    if (CountCombo >= 3) {
        // Half a layout unit above the dish, and clear of the likes counter in a likes level.
        const float unit = ComboUnit(this);
        enpos.y += 0.5f * unit;
        if (levelType == 2) enpos.x += 0.35f * unit;
        AnimCombo(cus, enpos, CoinsForCombo(CountCombo));
    }
    if (CountCombo == 8) GameSetting::AddScoreDailyTask(26, 1);
    // The lesson is asked for only until it is recorded as done, and IsInvoking prevents a second
    // request while one is waiting.
    if (CountCombo == 8 && !GameSettingTutorial::HasTutorial("TUTORIAL_MAX_COMBO") && !IsInvoking("TutorialMaxCombo"))
        Invoke("TutorialMaxCombo", [this] { StartTutorialMaxCombo(); }, 0.5f);
}

// Spawns the effect under the customer, or beside the bar when there is none. The prefab and the
// animation are both chosen by the count: combo 5 loads "ComboEffect5" and plays "+5" once.
void TopBar::AnimCombo(engine::GameObject* cus, engine::Vec3 at, int coins) {
    if (CountCombo < 3 || CountCombo > 8) return;
    engine::Transform* parent = cus ? cus->transform() : transform()->parent();
    engine::GameObject* effect =
        engine::Prefabs::Instantiate("Prefab/Combo/ComboEffect" + std::to_string(CountCombo), parent);
    if (!effect) return;
    // The amount is handed over before the activation below, so it is in place when the effect is
    // switched on.
    if (auto* fly = effect->GetComponentInChildren<FlyEffectComobo>(true)) fly->numCombo = coins;
    effect->transform()->SetPosition(at);
    effect->SetActive(true);
    // The previous chain's effect gives way to the new one.
    if (engine::Transform* last = posCombo.get(); last && last->gameObject() != effect) engine::Destroy(last->gameObject());
    posCombo = engine::Handle<engine::Transform>(effect->transform());
    animMaxCombo = engine::Handle<engine::SkeletonGraphic>(effect->GetComponent<engine::SkeletonGraphic>());
    if (animMaxCombo) {
        animMaxCombo->timeScale = 1.f;
        animMaxCombo->animationState().SetAnimation(0, "+" + std::to_string(CountCombo), false);
    }
    StartRoutine(RemoveComboEffect(engine::Handle<engine::GameObject>(effect)));
}

engine::Routine TopBar::RemoveComboEffect(engine::Handle<engine::GameObject> effect) {
    // AnimCombo may destroy this effect earlier, when the next serve replaces it. The handle is
    // then empty, so both the loop and the final destroy are skipped.
    co_await engine::Wait(ComboEffectLife);
    // A frozen effect stays on screen for as long as the max-combo lesson holds it; once the
    // lesson is recorded nothing holds it any more.
    while (effect) {
        auto* anim = effect->GetComponent<engine::SkeletonGraphic>();
        if (!anim || anim->timeScale > 0.f) break;
        if (GameSettingTutorial::HasTutorial("TUTORIAL_MAX_COMBO")) {
            anim->timeScale = 1.f;
            break;
        }
        co_await engine::NextFrame();
    }
    if (effect) engine::Destroy(effect.get());
}

void TopBar::StartTutorialMaxCombo() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    // Without a lesson to let it go again, nothing may be held.
    if (!ui || !ui->ObjectTut) return;
    // The customers and the combo wait while the player looks at the full chain.
    Required<TutorialGate>::Get().HoldCustomers();
    // The lesson starts 0.5 s after the eighth serve, within the effect's 2 s life, so the effect
    // is normally still there to freeze. A time scale of 0 is also the sign RemoveComboEffect
    // looks for before it decides to wait.
    if (animMaxCombo) animMaxCombo->timeScale = 0.f;
    Required<TutorialGate>::Get().Start(TypeMoreTutorial::TutorialMaxCombo, ui->ObjectTut.get());
}

void TopBar::AddCoinsCombo(int n) {
    // Keeps the table index in range: combo 3 uses entry 0 and combo 8 entry 5, so combo 6 counts
    // toward achievement 18. The first two serves of a chain pay nothing.
    if (n < 3 || n > 8) return;
    AddCoin(CoinsForCombo(n), ComboAchievements[n - 3]);
}

void TopBar::AddCoin(int coins, int achievement) {
    // The coins are announced, not added to `score_` here; the bar changes its number only when
    // ScoreChanged brings a new score.
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = coins});
    GameSetting::Coins_Combo += coins;
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(achievement, 1);
    if (txtCoinCombo) {
        txtCoinCombo->SetText("+" + std::to_string(coins));
        engine::GameObject* label = txtCoinCombo->gameObject();
        engine::Transform* t = label->transform();
        label->SetActive(true);
        // It springs up from 70 %, holds, and shrinks back before it hides.
        engine::Tweens::Kill(t);
        t->SetLocalScale({0.7f, 0.7f, 1.f});
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, 1.f, 0.1f).SetEase(engine::Ease::OutBack))
            .AppendInterval(0.5f)
            .Append(engine::Tweens::Scale(t, 0.7f, 0.1f))
            .SetTarget(t);
        // The hide is timed to the end of the sequence, 0.1 + 0.5 + 0.1 = 0.7 s. Cancelling the
        // earlier one keeps a quick second payment from having its label hidden too soon.
        CancelInvoke("HideComboCoins");
        Invoke("HideComboCoins", [this] { if (txtCoinCombo) txtCoinCombo->gameObject()->SetActive(false); }, 0.7f);
    }
    if (GameSetting::Type_Level == 1) updateProgress(coins);
}

void TopBar::ResetCombo() {
    isCombo = false;
    CountCombo = 0;
    comboFill = 0.f;
    if (ClockCombo) ClockCombo->gameObject()->SetActive(false);
    SetMarks(0);
}

// The argument is a number of marks, not an index: 0 hides them all and 1 leaves only the first.
void TopBar::SetMarks(int shownUpTo) {
    for (size_t i = 0; i < LstItemCombo.size(); ++i)
        if (LstItemCombo[i]) LstItemCombo[i]->SetActive(static_cast<int>(i) < shownUpTo);
}

void TopBar::AnimationTarget(int units) {
    // The goal icon nods as each landing counts.
    if (engine::GameObject* icon = iconCoins.get()) {
        engine::Transform* t = icon->transform();
        engine::Tweens::Kill(t);
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, 1.2f, 0.1f))
            .Append(engine::Tweens::Scale(t, 1.f, 0.1f))
            .SetTarget(t);
    }
    updateProgress(units);
}

// This running total only decides the colour behind the score text; the number and the fill come
// from `score_`. With a goal of 100, a total of 55 keeps the first colour and 56 changes it. A
// goal of zero never counts as ahead.
void TopBar::updateProgress(int valueProcess) {
    _totalValue += valueProcess;
    const int goal = GameSetting::GOAL;
    const bool ahead = goal > 0 && static_cast<float>(_totalValue) / static_cast<float>(goal) > 0.55f;
    SetTextColors(ahead ? ColorAhead : ColorBehind);
}

void TopBar::OnScoreChanged(const LevelScoreShown& score) {
    score_ = score;
    ShowLiveScore();
}

// The bar shows the score itself: not every coin reaches it as a landing label (a headless run
// draws none), and a bar stuck behind the score would misreport the level.
void TopBar::ShowLiveScore() {
    refill_ = false;
    const int shown = GameSetting::Type_Level == 3 ? score_.likes : GameSetting::Type_Level == 2 ? score_.dishes : score_.coins;
    const int score = std::max(0, shown);
    const int goal = GameSetting::GOAL;
    // The fill follows the numbers the text shows: a frame with the same ones writes neither.
    if (score == shownScore_ && goal == shownGoal_) return;
    // A score of 45 against a goal of 60 fills 0.75. At 70 the fill stops at 1 while the text goes
    // on to "70 / 60", and a goal of zero leaves the bar empty.
    if (progressBar) progressBar->SetFillAmount(goal > 0 ? std::clamp(static_cast<float>(score) / goal, 0.f, 1.f) : 0.f);
    ShowScore(score, goal);
}

void TopBar::PopIcon(engine::GameObject* icon) {
    if (!icon) return;
    icon->SetActive(true);
    // A landed goal icon bounces into its place: 1.5 times, 0.95 times, then its own size.
    engine::Transform* t = icon->transform();
    engine::Tweens::Kill(t, true);
    // The size is read from the icon, not assumed to be 1, and only after the old tween is
    // stopped. The condition icon that ShowCondition sets to 0.95 therefore goes to 1.425, then
    // 0.9025, and settles at 0.95.
    const engine::Vec3 own = t->localScale();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, own * 1.5f, 0.1f))
        .Append(engine::Tweens::Scale(t, own * 0.95f, 0.1f))
        .Append(engine::Tweens::Scale(t, own, 0.1f))
        .SetTarget(t);
}
void TopBar::ScaleIconTyleAfterGoal() {
    PopIcon(iconCoins.get());
    PopIcon(IconTypeLevel.get());
}
void TopBar::ScaleIconModeAfterGoal() { PopIcon(IconTypeLevel.get()); }
void TopBar::scaleIconConditionAfterGoal() {
    // PopIcon also activates what it is given, so without this test a level with no condition
    // would show the icon that ShowCondition has hidden.
    if (GameSetting::Condition_Level >= 1 && GameSetting::Condition_Level <= 3) PopIcon(iconFinish.get());
}

void TopBar::RotateIfinish() {
    ++failureEffects;
    // Other audio is stopped before the error sound starts; in the reverse order the stop could
    // cut off the error sound too.
    GameSetting::StopAllAudio();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayShowError();
    if (Required<TutorialGate>::Get().HintShowing())
        EventDispatcher::Instance().Dispatch<EventName::DestroyHandError>(0);
    if (iconFinish) StartRoutine(ConditionBroken());
}

// Brings the condition icon forward, shows the note and takes the icon home again. The steps take
// 0.7 s out, 0.3 s for the note to appear, 1.5 s to read it, 0.3 s to fade and 0.7 s back, 3.5 s
// in all.
engine::Routine TopBar::ConditionBroken() {
    engine::Handle<engine::GameObject> icon = iconFinish;
    engine::Transform* t = icon->transform();
    // Above the kitchen and its tutorial shade while it tells what went wrong.
    engine::Canvas* layer = icon->GetComponent<engine::Canvas>();
    // The canvas stays on the icon afterwards, so a later run finds it and does not add a second.
    if (!layer) layer = icon->AddComponent<engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingLayerName("Tutorial");
    layer->SetSortingOrder(102);
    // Remembered before the icon moves, because the last tween needs it to return to the same
    // place.
    const engine::Vec3 home = t->localPosition();
    engine::Handle<engine::Text> note = NoteIsfinish;
    if (note) {
        note->transform()->SetLocalPosition({0.f, -40.f, 0.f});
        note->SetColorAlpha(0.f);
        note->transform()->SetLocalScale({0.f, 0.f, 1.f});
    }
    engine::Tweens::Kill(t);
    engine::Tweens::Scale(t, {3.f, 3.f, 1.f}, 0.7f).SetTarget(t);
    engine::Tweens::LocalMove(t, {-220.f, -330.f, home.z}, 0.7f).SetTarget(t);
    co_await engine::Wait(0.7f);
    if (note) {
        engine::Tweens::Fade(note.get(), 1.f, 0.3f).SetTarget(note->gameObject());
        engine::Tweens::Scale(note->transform(), {0.25f, 0.25f, 1.f}, 0.3f).SetTarget(note->transform());
    }
    co_await engine::Wait(0.3f + 1.5f);
    if (note) {
        engine::Tweens::Fade(note.get(), 0.f, 0.3f).SetTarget(note->gameObject());
        engine::Tweens::Scale(note->transform(), {0.f, 0.f, 1.f}, 0.3f).SetTarget(note->transform());
    }
    co_await engine::Wait(0.3f);
    if (!icon) co_return;
    engine::Tweens::Scale(t, {1.f, 1.f, 1.f}, 0.7f).SetTarget(t);
    engine::Tweens::LocalMove(t, home, 0.7f).SetTarget(t);
    co_await engine::Wait(0.7f);
    if (!icon) co_return;
    // Only when the icon is home does it drop back to the lower layer and the tutorial step get
    // cleared; doing this earlier would let the kitchen cover it in flight.
    layer->SetSortingLayerName("TableBottom");
    layer->SetSortingOrder(2);
    Required<TutorialGate>::Get().ClearStep();
    if (note) note->transform()->SetLocalScale({0.f, 0.f, 1.f});
}

// The plainer form of the failure effect: it darkens the background and plays the error sound,
// without moving the icon or showing the note.
void TopBar::RotateIfinishNomal() {
    if (BlackBG) BlackBG->SetActive(true);
    GameSetting::StopAllAudio();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayShowError();
}

void TopBar::SetNote(const std::string& text) {
    if (NoteIsfinish) NoteIsfinish->SetText(text);
}

void TopBar::ShowScore(int score, int goal) {
    // Every frame asks; the text is built only when a number changed.
    if (!txtScore || (score == shownScore_ && goal == shownGoal_)) return;
    shownScore_ = score;
    shownGoal_ = goal;
    txtScore->SetText(std::to_string(score) + " / " + std::to_string(goal));
}

void TopBar::PauseGame() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // The click has already sounded, but a level that is paused, lost, won or not yet started does
    // not open the pause window.
    if (GameSetting::isPauseGame || GameSetting::isGameLose || GameSetting::isGamewin || !GameSetting::isStartGame) return;
    // Adds the entry only to an empty list, so repeated pauses do not pile up and entries already
    // there are kept.
    if (UIBoostInfo::userInteractBoostGamepause.empty()) UIBoostInfo::userInteractBoostGamepause.emplace_back("PauseGame");
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->onShowGamePause();
    GameSetting::isPauseGame = true;
}

// Takes a heart while the app is in the background and gives it back on return, with `isTruHeart`
// linking the two. With 5 hearts, leaving makes 4, a repeated report changes nothing, and coming
// back makes 5 again. After a win no heart is taken, and one still held is returned.
void TopBar::OnApplicationPause(bool paused) {
    if (paused && !GameSetting::isGamewin) {
        // Only a heart the player has is held, and only one however often the leave is reported.
        if (GameSetting::isTruHeart || GameConstan::GetHeart() < 1) return;
        GameSetting::isTruHeart = true;
        DataManager* data = DataManager::GetInstance();
        // The time is stored only when none is there, so a start already recorded is not moved
        // forward by leaving the app.
        if (data && data->m_DataCurrency().TimeHeart().empty())
            data->m_DataCurrency().SetTimeHeart(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
        GameConstan::AddHeart(-1, false);
        return;
    }
    if (GameSetting::isTruHeart) {
        GameConstan::AddHeart(1, false);
        GameSetting::isTruHeart = false;
    }
}
