/*
 * Runs the map's fold-out tab panel: taps on its tabs scroll the map, and the level reached takes
 * the locks off them. Awake binds the panel's own children and buttons, and Start finds the scroll
 * view, level grid and coming-soon button through the paths that Configure stored. Scrolling takes
 * two routes: ScrollTo tweens the view's normalized position through scrollPos, while Entry finds
 * a level button and ScrollMap slides the grid itself. isShown holds whether the panel is open,
 * and ToggleButton flips it together with the panel, dim layer and exit button.
 */
#include "map/UINaviagteButtonHandle.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UINaviagteButtonHandle);

namespace {

// Splits at the first slash: "Canvas/Map/Grid" looks up the root "Canvas", then "Map/Grid" beneath
// it. Without a slash the whole path names the root. An empty path or a failed step gives null, so
// callers test the result.
engine::GameObject* FindScenePath(const std::string& path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::FindRoot(std::string_view(path).substr(0, slash), true);
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform()->Find(std::string_view(path).substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

// The level reached in the current world, held to that world's last level.
int ReachedLevel() {
    // A level of 95 counts as 90 in world 1 but stays 95 in world 2.
    const int level = GameData::OnGetLevel(0);
    switch (GameSetting::IDWorldMap) {
        case 1: return std::min(level, 90);
        case 2: return std::min(level, 130);
        case 3: return std::min(level, 120);
        default: return level;
    }
}

// The first restaurant of a world: 1, 5 and 9.
int FirstRestaurant(int world) { return world == 2 ? 5 : world == 3 ? 9 : 1; }

}  // namespace

// Each tab scrolls to a level button of its own restaurant: world 1's second and third (levels 11
// and 31 on), world 2's (31 and 61 on) and world 3's (41 and 81 on).
void UINaviagteButtonHandle::SecondRestaurant() {
    // Passing true makes Entry toggle the panel, so a tap on a tab of the open panel also closes
    // it.
    switch (GameSetting::IDWorldMap) {
        case 2: scrollToSteakHouse(true); break;
        case 3: scrollToDiner(true); break;
        default: scrollToBurger(true); break;
    }
}

void UINaviagteButtonHandle::ThirdRestaurant() {
    switch (GameSetting::IDWorldMap) {
        case 2: scrollToPizza(true); break;
        case 3: Entry(82, 2, true); break;
        default: scrollToRes3(true); break;
    }
}

// The chain stops at the first property that fails. Only the paths are kept here; Start turns them
// into objects.
bool UINaviagteButtonHandle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"scrollMap", "grid", "comingSoon"}, error)) return false;
    return engine::ReadProp(props, "scrollMap", scrollPath_, error) && engine::ReadProp(props, "grid", gridPath_, error) &&
           engine::ReadProp(props, "comingSoon", comingSoonPath_, error);
}

void UINaviagteButtonHandle::Awake() {
    auto child = [this](const char* path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    // A missing hand still takes its slot, so the index given to Entry keeps matching Hand0 to
    // Hand2.
    for (const char* hand : {"Panel/Hand0", "Panel/Hand1", "Panel/Hand2"}) lstTabHand.emplace_back(child(hand));
    disableHand = engine::Handle<engine::GameObject>(child("DisableHand"));
    if (engine::GameObject* panel = child("Panel")) navPanelTransform = engine::Handle<engine::RectTransform>(panel->rectTransform());
    imgBlack = engine::Handle<engine::GameObject>(child("ImgBlack"));
    exitBtn = engine::Handle<engine::GameObject>(child("BtnExit"));
    if (engine::GameObject* warning = child("CupcakeWarning"))
        cupcakeWarning = engine::Handle<engine::Text>(warning->GetComponent<engine::Text>());
    navBurgerLockImg = engine::Handle<engine::GameObject>(child("Panel/TabBurger/Lock"));
    navBBQLockImg = engine::Handle<engine::GameObject>(child("Panel/TabBBQ/Lock"));
    // One panel serves every world: its second and third tabs are the current world's second and
    // third restaurants, so worlds 2 and 3 take their locks off the same tabs.
    navSteakHouseLockImg = navBurgerLockImg;
    navMexicanLockImg = navBBQLockImg;
    navIceCreamLockImg = engine::Handle<engine::GameObject>(child("Panel/TabIceCream/Lock"));
    // World 2 starts at restaurant 5, so its three tabs read RestaurantName 5, 6 and 7.
    const int first = FirstRestaurant(GameSetting::IDWorldMap);
    for (int i = 0; i < 3; ++i) {
        static constexpr const char* labels[] = {"Panel/TabDonut/Label", "Panel/TabBurger/Label", "Panel/TabBBQ/Label"};
        if (engine::GameObject* label = child(labels[i]))
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(GameData::RestaurantName[static_cast<size_t>(first + i)]);
    }
    const std::pair<const char*, std::function<void()>> tabs[] = {
        {"BtnToggle", [this] { ToggleButton(); }},          {"BtnExit", [this] { ToggleButton(); }},
        {"Panel/TabDonut", [this] { scrollToDonut(); }},    {"Panel/TabBurger", [this] { SecondRestaurant(); }},
        {"Panel/TabBBQ", [this] { ThirdRestaurant(); }},    {"Panel/TabComingSoon", [this] { scrollToComingSoon(); }},
        {"Panel/TabIceCream", [this] { scrollToIceCreamTruck(); }}};
    for (const auto& [path, fn] : tabs)
        if (engine::GameObject* go = child(path))
            if (auto* button = go->GetComponent<engine::Button>()) {
                // The callbacks in fn hold a bare this, so the handle is tested before fn runs. fn
                // is copied because the tabs array ends with Awake.
                engine::Handle<UINaviagteButtonHandle> self(this);
                button->onClick.AddListener([self, fn] {
                    if (self) fn();
                });
            }
    // Matches the initial isShown of false, and is set directly so that the panel does not slide
    // when the map loads.
    if (navPanelTransform) navPanelTransform->SetAnchoredPositionX(closedX);
}

void UINaviagteButtonHandle::OnEnable() {
    SceneSingleton::OnEnable();
    DisableHand();
}

void UINaviagteButtonHandle::Start() {
    if (engine::GameObject* go = FindScenePath(scrollPath_)) scrollMap = engine::Handle<engine::ScrollRect>(go->GetComponent<engine::ScrollRect>());
    if (engine::GameObject* go = FindScenePath(gridPath_)) Grid = engine::Handle<engine::RectTransform>(go->rectTransform());
    if (engine::GameObject* go = FindScenePath(comingSoonPath_)) btnComingSoon = engine::Handle<engine::Button>(go->GetComponent<engine::Button>());
    // ScrollTo starts its tween from scrollPos, so the two begin in step.
    if (scrollMap) scrollPos = scrollMap->verticalNormalizedPosition();
    HideLockImages();
}

// Takes locks off and never puts one back, so running it again is harmless. The tests are
// separate: in world 2, level 65 frees both the second and the third tab.
void UINaviagteButtonHandle::HideLockImages() {
    const int level = ReachedLevel();
    const auto hide = [](engine::Handle<engine::GameObject>& lock) {
        if (lock) lock->SetActive(false);
    };
    // The truck opens where its tab stops warning.
    if (level > 8) hide(navIceCreamLockImg);
    if (GameSetting::IDWorldMap == 1) {
        if (level >= 41) hide(navBBQLockImg);
        if (level >= 11) hide(navBurgerLockImg);
    } else if (GameSetting::IDWorldMap == 2 || GameSetting::IDWorldMap == 3) {
        if (level >= 61) hide(navMexicanLockImg);
        if (level >= 31) hide(navSteakHouseLockImg);
    }
}

// The exit button and the tabs reuse this to close the panel, but it is a plain flip: called while
// the panel is shut, it opens it.
void UINaviagteButtonHandle::ToggleButton() {
    AudioManage* audio = AudioManage::instance.get();
    // The sound goes by the state before the flip, so this must stay above the change of isShown.
    // Without an AudioManage the panel moves silently.
    if (isShown) {
        if (audio) audio->PlayButtonNormalClick();
    } else if (audio) {
        audio->PlayButtonClick();
    }
    isShown = !isShown;
    if (navPanelTransform)
        engine::Tweens::AnchorPosX(navPanelTransform.get(), isShown ? openX : closedX, 0.3f).SetTarget(navPanelTransform.get());
    if (imgBlack) imgBlack->SetActive(isShown);
    if (exitBtn) exitBtn->SetActive(isShown);
}

// Tweens the view from scrollPos to a point between 0, the start of the map, and 1, its far end.
// The setter writes scrollPos as well as the view, so the field follows the movement. Both
// closures hold a handle because the component can go away during the tween.
void UINaviagteButtonHandle::ScrollTo(float to, float seconds) {
    engine::ScrollRect* view = scrollMap.get();
    if (!view) return;
    engine::Handle<UINaviagteButtonHandle> self(this);
    engine::Tweens::To([self] { return self ? self->scrollPos : 0.f; },
                       [self](float v) {
                           if (!self) return;
                           self->scrollPos = v;
                           if (self->scrollMap) self->scrollMap->SetVerticalNormalizedPosition(v);
                       },
                       to, seconds, gameObject())
        .SetUpdate(true);
}

void UINaviagteButtonHandle::scrollToDonut() {
    // The player can drag the map between tweens, so the start is read from the view. With an old
    // scrollPos the map would jump before it moved.
    if (scrollMap) scrollPos = scrollMap->verticalNormalizedPosition();
    ScrollTo(0.f, 1.f);
}

// Slides the map to a level button: 12 looks for the grid's child "Level12". With active true the
// panel is toggled and hand is ignored; otherwise a hand is shown, at most once while ShowHand
// stays set. A missing button skips only the scroll, and the panel or hand still changes.
void UINaviagteButtonHandle::Entry(int level, size_t hand, bool active) {
    engine::GameObject* target = nullptr;
    if (Grid)
        if (engine::Transform* t = Grid->Find("Level" + std::to_string(level))) target = t->gameObject();
    ScrollMap(target);
    if (active) {
        ToggleButton();
    } else if (!ShowHand) {
        if (hand < lstTabHand.size() && lstTabHand[hand]) lstTabHand[hand]->SetActive(true);
        if (disableHand) disableHand->SetActive(true);
        ShowHand = true;
    }
}

// In these calls the second number picks the hand, 0 to 2, and matters only when active is false.
void UINaviagteButtonHandle::scrollToBurger(bool active) { Entry(12, 0, active); }
void UINaviagteButtonHandle::scrollToBBQ(bool active) { Entry(3, 0, active); }
void UINaviagteButtonHandle::scrollToSeafood(bool active) { Entry(4, 0, active); }
void UINaviagteButtonHandle::scrollToRes3(bool active) { Entry(32, 1, active); }
void UINaviagteButtonHandle::scrollToSteakHouse(bool active) { Entry(35, 1, active); }
void UINaviagteButtonHandle::scrollToDiner(bool active) { Entry(43, 1, active); }
void UINaviagteButtonHandle::scrollToPizza(bool active) { Entry(63, 2, active); }
void UINaviagteButtonHandle::scrollToRes9(bool active) { Entry(64, 2, active); }

void UINaviagteButtonHandle::ScrollMap(engine::GameObject* target) {
    if (!Grid) {
        engine::Log::Warning("not found GridMap");
        return;
    }
    if (!target) {
        engine::Log::Warning("not found positon");
        return;
    }
    // The map scrolls vertically, so the target's row is brought to the grid's origin along y.
    const float y = target->transform()->localPosition().y;
    // The sign is turned: a button at local y 900 sends the grid to -900, which cancels the
    // button's offset. The x position is left alone.
    engine::Tweens::AnchorPosY(Grid.get(), -y, 0.5f).SetEase(engine::Ease::Linear).SetTarget(Grid.get());
}

void UINaviagteButtonHandle::scrollToComingSoon() {
    ScrollTo(1.f, 1.f);
    ToggleButton();
    // Fires the listeners of the scene's own button, so the tab leads to the same result as a tap
    // there.
    if (btnComingSoon) btnComingSoon->onClick.Invoke();
}

void UINaviagteButtonHandle::scrollToIceCreamTruck() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    // The same limit as the truck's lock in HideLockImages: at level 8 the tab warns, at level 9
    // it scrolls. Change the two together.
    if (ReachedLevel() > 8) {
        if (scrollMap) scrollPos = scrollMap->verticalNormalizedPosition();
        ScrollTo(0.1f, 1.f);
        return;
    }
    // The flag stays set until the tween in UIDisable ends, so repeated taps do not stack tweens
    // and timers on one label.
    if (showWarning || !cupcakeWarning) return;
    showWarning = true;
    engine::GameObject* label = cupcakeWarning->gameObject();
    // Shrunk before it is switched on, so the label does not flash at full size before it pops in.
    label->transform()->SetLocalScale({0, 0, 0});
    label->SetActive(true);
    engine::Tweens::Fade(cupcakeWarning.get(), 1.f, 0.5f).SetUpdate(true);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(label->transform(), 1.02f, 0.5f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(label->transform(), 1.f, 0.2f))
        .SetUpdate(true)
        .SetTarget(label);
    // The pop takes 0.5 + 0.2 = 0.7 seconds, which leaves the label about 0.3 seconds at rest
    // before it goes.
    Invoke("UIDisable", [this] { UIDisable(); }, 1.0f);
}

void UINaviagteButtonHandle::UIDisable() {
    if (!cupcakeWarning) {
        // Without a label there is no tween to clear the flag, so it is cleared at once.
        showWarning = false;
        return;
    }
    engine::GameObject* label = cupcakeWarning->gameObject();
    engine::Tweens::Fade(cupcakeWarning.get(), 0.f, 0.3f).SetUpdate(true);
    engine::Handle<UINaviagteButtonHandle> self(this);
    engine::Tweens::LocalMove(label->transform(), {75, 65, 0}, 0.3f)
        .SetUpdate(true)
        .SetTarget(label)
        .OnComplete([self] {
            if (!self || !self->cupcakeWarning) return;
            engine::GameObject* l = self->cupcakeWarning->gameObject();
            // The label is off before it moves back to y 0, so the jump is not seen. The flag
            // clears last, when the label is ready for another warning.
            l->SetActive(false);
            l->transform()->SetLocalPosition({75, 0, 0});
            self->showWarning = false;
        });
}

void UINaviagteButtonHandle::ScrollToLevel() {
    // Forces the start to 0, so the ten-second sweep covers the whole map wherever the view stood.
    scrollPos = 0.f;
    ScrollTo(1.f, 10.f);
}

void UINaviagteButtonHandle::DisableHand() {
    for (auto& hand : lstTabHand)
        if (hand) hand->SetActive(false);
}
