/*
 * Turns the JSON settings of the loading-screen components into running effects. Configure stores
 * object paths, Awake resolves them for handles that are still empty, and OnEnable or Start
 * launches the tween or routine. The repeating effects run in three ways: the dots by routines
 * that start a short tween per round, the button by an endless tween, and the label by an alpha
 * set in Update. The food picture alone depends on the player's progress, and it also writes flags
 * to Prefs to remember which foods it has shown.
 */
#include "map/LoadingDecorations.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ControlLoading);
REGISTER_COMPONENT(FadeDown);
REGISTER_COMPONENT(FadeImage);
REGISTER_COMPONENT(PlayPoin);
REGISTER_COMPONENT(PlayPoin2);
REGISTER_COMPONENT(ZoomBtn);
REGISTER_COMPONENT(LoadingAnimation);
REGISTER_COMPONENT(LoadSocial);
REGISTER_COMPONENT(RandomFoodLoading);

namespace {

// Every tip the loading screen can draw, so the language files are checked against them.
constexpr const char* TipTerms[ControlLoading::TipCount] = {
    "Tips/Tip1",  "Tips/Tip2",  "Tips/Tip3",  "Tips/Tip4",  "Tips/Tip5",  "Tips/Tip6",  "Tips/Tip7",  "Tips/Tip8",
    "Tips/Tip9",  "Tips/Tip10", "Tips/Tip11", "Tips/Tip12", "Tips/Tip13", "Tips/Tip14", "Tips/Tip15", "Tips/Tip16",
    "Tips/Tip17", "Tips/Tip18", "Tips/Tip19", "Tips/Tip20", "Tips/Tip21", "Tips/Tip22", "Tips/Tip23", "Tips/Tip24",
    "Tips/Tip25", "Tips/Tip26", "Tips/Tip27", "Tips/Tip28", "Tips/Tip29", "Tips/Tip30"};

// Grows the dot to 1.2 and back to 1 in two steps of 0.2 s, so one bounce lasts 0.4 s. It does not
// loop: PlayPoin and PlayPoin2 repeat it by calling it again.
engine::Tween Bounce(engine::GameObject* dot) {
    engine::Transform* t = dot->transform();
    engine::Sequence bounce = engine::Tweens::NewSequence();
    bounce.Append(engine::Tweens::Scale(t, engine::Vec3{1.2f, 1.2f, 1.f}, 0.2f));
    bounce.Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, 0.2f));
    bounce.SetTarget(dot);
    return bounce;
}

}  // namespace

// ---- tip ----

void ControlLoading::Awake() {
    // A handle set beforehand wins; the path only fills an empty one. With neither, tip stays
    // empty and ResetText does nothing.
    if (!tip && !tipPath_.empty()) tip = engine::Handle<engine::Text>(Require<engine::Text>(tipPath_));
}

void ControlLoading::OnEnable() {
    SceneSingleton::OnEnable();
    // The number is kept in ran, so a later call of ResetText translates the same tip again
    // instead of drawing another.
    ran = engine::Random::Range(1, TipCount + 1);
    ResetText();
}

// Tips count from 1 and the table from 0, so ran 30 reads TipTerms[29]. The range check covers the
// starting value 0 and anything set from outside, since ran is public.
void ControlLoading::ResetText() {
    if (engine::Text* text = tip.get())
        if (ran >= 1 && ran <= TipCount) text->SetText(engine::Localization::Translate(TipTerms[ran - 1]));
}

bool ControlLoading::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"tip"}, error) && engine::ReadProp(props, "tip", tipPath_, error);
}

// ---- fades ----

void FadeDown::OnEnable() {
    gameObject()->SetActive(true);
    // The fade starts from the alpha the image has now and reaches 0 after 1.2 s. The object stays
    // active afterwards; without an image it is simply shown.
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        engine::Tweens::Fade(image, 0.f, 1.2f).SetTarget(image);
}

void FadeImage::Awake() { img = engine::Handle<engine::Image>(gameObject()->GetComponent<engine::Image>()); }

void FadeImage::Start() {
    engine::Image* image = img.get();
    if (!image) return;
    // Set before the tween is made, because the fade to 1 starts from the current alpha.
    image->SetColorAlpha(0.5f);
    engine::Tweens::Fade(image, 1.f, 0.7f).SetTarget(image);
}

// ---- dots ----

void PlayPoin::Start() {
    if (gameObject()->activeInHierarchy()) StartRoutine(Bounce());
}

// Waits timeDelay once and then bounces for ever, so dots with the same timeDie but different
// delays keep their offset from each other.
engine::Routine PlayPoin::Bounce() {
    co_await engine::Wait(timeDelay);
    gameObject()->SetActive(true);
    while (true) {
        // The leading :: picks the free helper; without it the name would mean this member
        // routine, which takes no argument.
        tween = ::Bounce(gameObject());
        // The wait covers the 0.4 s of the bounce plus the pause: a timeDie of 0.6 gives one
        // bounce per second. A change to the length of the helper's bounce has to be repeated
        // here.
        co_await engine::Wait(0.4f + timeDie);
    }
}

bool PlayPoin::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"timeDelay", "timeDie"}, error) &&
           engine::ReadProp(props, "timeDelay", timeDelay, error) && engine::ReadProp(props, "timeDie", timeDie, error);
}

void PlayPoin2::Awake() {
    engine::Handle<engine::GameObject>* dots[] = {&poin1, &poin2, &poin3};
    for (int i = 0; i < 3; ++i)
        if (!*dots[i] && !paths_[i].empty()) *dots[i] = engine::Handle<engine::GameObject>(RequireChild(paths_[i]));
}

void PlayPoin2::OnEnable() { DeActiveAll(); }

void PlayPoin2::Start() {
    // Only the first dot decides whether the cycle runs. A missing second or third dot just leaves
    // its step empty, as each playPoin method checks its own handle.
    if (poin1) StartRoutine(Cycle());
}

// The dots appear at 0, 0.3 and 0.6 s and all go at 0.9 s; the last wait, 1.2 - 0.9 = 0.3 s, fills
// up the round. A bounce outlasts a step by 0.1 s, so neighbouring bounces overlap and each dot
// has its own tween field.
engine::Routine PlayPoin2::Cycle() {
    while (true) {
        playPoin1();
        co_await engine::Wait(StepSeconds);
        playPoin2();
        co_await engine::Wait(StepSeconds);
        playPoin3();
        co_await engine::Wait(StepSeconds);
        DeActiveAll();
        co_await engine::Wait(CycleSeconds - 3 * StepSeconds);
    }
}

void PlayPoin2::playPoin1() {
    if (engine::GameObject* dot = poin1.get()) {
        dot->SetActive(true);
        tween1 = Bounce(dot);
    }
}

void PlayPoin2::playPoin2() {
    if (engine::GameObject* dot = poin2.get()) {
        dot->SetActive(true);
        tween2 = Bounce(dot);
    }
}

void PlayPoin2::playPoin3() {
    if (engine::GameObject* dot = poin3.get()) {
        dot->SetActive(true);
        tween3 = Bounce(dot);
    }
}

void PlayPoin2::DeActiveAll() {
    for (auto* dot : {&poin1, &poin2, &poin3})
        if (engine::GameObject* go = dot->get()) go->SetActive(false);
}

void PlayPoin2::OnDestroy() {
    tween1.Kill();
    tween2.Kill();
    tween3.Kill();
}

bool PlayPoin2::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"poin1", "poin2", "poin3"}, error) &&
           engine::ReadProp(props, "poin1", paths_[0], error) && engine::ReadProp(props, "poin2", paths_[1], error) &&
           engine::ReadProp(props, "poin3", paths_[2], error);
}

// ---- pulse ----

void ZoomBtn::playBtn() {
    // Ends a pulse that is still running, so that a second call does not leave two loops working
    // on the same scale.
    tween.Kill();
    engine::Transform* t = transform();
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 1.1f, 0.f}, 0.5f));
    pulse.Append(engine::Tweens::Scale(t, engine::Vec3{0.95f, 0.95f, 0.f}, 0.5f));
    // One loop takes 1 s, half for each size, and -1 repeats it without end, which is why the
    // component kills it when disabled or destroyed.
    pulse.SetLoops(-1).SetUpdate(true).SetTarget(gameObject());
    tween = pulse;
}

// ---- "Loading" pulse ----

void LoadingAnimation::Awake() {
    if (!disk && !diskPath_.empty()) disk = engine::Handle<engine::GameObject>(RequireChild(diskPath_));
    if (!sliderText && !textPath_.empty()) sliderText = engine::Handle<engine::Text>(Require<engine::Text>(textPath_));
    if (item.empty() && gameObject()->HasList("item")) item = gameObject()->List("item");
}

void LoadingAnimation::OnEnable() {
    if (engine::GameObject* firework = engine::GameObject::Find("Canvas/Firework")) firework->SetActive(false);
}

void LoadingAnimation::Update() {
    engine::Text* text = sliderText.get();
    if (!text) return;
    // Translated again in every update, so the label follows a change of language.
    text->SetText(engine::Localization::Translate("Loading"));
    const double t = engine::Time::timeAsDouble;
    // A triangle wave over 2 s: alpha is 0 at t = 0, 0.5 at 0.5, 1 at 1, 0.5 at 1.5 and 0 again at
    // 2. The remainder is taken in double, so the pulse stays smooth when the running time grows
    // large.
    text->SetColorAlpha(static_cast<float>(1.0 - std::fabs(std::fmod(t, 2.0) - 1.0)));
}

// Each piece is moved away and slid back to the place it had at the call, so the disk and items
// must be at rest when this is called.
void LoadingAnimation::Animation() {
    transform()->SetPosition({0.f, 0.f, 0.f});
    if (engine::GameObject* d = disk.get()) {
        engine::Transform* t = d->transform();
        const float restX = t->localPosition().x;
        t->SetLocalPosition({-1000.f, t->localPosition().y, t->localPosition().z});
        engine::Tweens::LocalMoveX(t, restX, 0.4f).SetTarget(d);
    }
    // Items drop in one by one after the disk: item 0 starts at 0.5 s, item 1 at 0.7 s, item 2 at
    // 0.9 s. An empty entry is skipped but keeps its time slot.
    for (size_t i = 0; i < item.size(); ++i) {
        engine::GameObject* entry = item[i].get();
        if (!entry) continue;
        engine::Transform* t = entry->transform();
        const float restY = t->localPosition().y;
        t->SetLocalPosition({t->localPosition().x, 600.f, t->localPosition().z});
        engine::Tweens::LocalMoveY(t, restY, 0.4f).SetDelay(0.5f + 0.2f * static_cast<float>(i)).SetTarget(entry);
    }
}

bool LoadingAnimation::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"disk", "sliderText"}, error) && engine::ReadProp(props, "disk", diskPath_, error) &&
           engine::ReadProp(props, "sliderText", textPath_, error);
}

// ---- spinner ----

void LoadSocial::SefDestroyLoad(float timewait) {
    // An inactive object cannot run the waiting routine, so it is destroyed at once.
    if (!gameObject()->activeInHierarchy()) {
        engine::Destroy(gameObject());
        return;
    }
    StartRoutine(DestroyAfter(timewait));
}

engine::Routine LoadSocial::DestroyAfter(float timewait) {
    co_await engine::WaitRealtime(timewait);
    engine::Destroy(gameObject());
}

// ---- food picture ----

int RandomFoodLoading::ChooseIndex(int restaurant, int level, bool mapLoaded, int current) {
    // Range leaves out its upper bound. From level 44 on the draw gives 2 to 8, at 42 and 43 it
    // gives 2 to 7, and below 34 food 2 is fixed.
    if (restaurant == 4) {
        if (level >= 44) return engine::Random::Range(2, 9);
        if (level >= 42) return engine::Random::Range(2, 8);
        if (level >= 34) {
            // Redraws until the result is neither 4 nor 5, which leaves 2, 3, 6 and 7 for levels
            // 34 to 41.
            int drawn = engine::Random::Range(2, 8);
            while (drawn == 4 || drawn == 5) drawn = engine::Random::Range(2, 8);
            return drawn;
        }
        return 2;
    }
    // Restaurants other than 2 and 4 keep the index they came with.
    if (restaurant != 2) return current;
    if (engine::Prefs::HasKey("key3")) return engine::Random::Range(0, 5);
    // Each newly opened food is shown once, on the map, at the level that opens it.
    struct Step { const char* had; int level; int shows; const char* marks; int drawTo; };
    // The newest flag comes first because the older ones stay set: with key1 and key2 both
    // present, the key2 row must decide. drawTo stops short of the food still to be shown, so that
    // row draws from 0 to 2 until food 3 has had its turn.
    constexpr Step steps[] = {{"key2", 25, 3, "key3", 3}, {"key1", 18, 2, "key2", 2}};
    for (const Step& step : steps) {
        if (!engine::Prefs::HasKey(step.had)) continue;
        // The flag is written as the food is chosen, so the next call already takes the following
        // stage. Any other level, or a call without the map, falls through to the plain draw.
        if (level == step.level && mapLoaded) {
            engine::Prefs::SetInt(step.marks, 1);
            return step.shows;
        }
        return engine::Random::Range(0, step.drawTo);
    }
    if (level == 4 && mapLoaded) {
        engine::Prefs::SetInt("key1", 1);
        return 1;
    }
    return 0;
}

void RandomFoodLoading::Awake() {
    if (!icon && !iconPath_.empty()) icon = engine::Handle<engine::Image>(Require<engine::Image>(iconPath_));
    if (ListFoodRandom.empty() && gameObject()->HasList("ListFoodRandom")) ListFoodRandom = gameObject()->List("ListFoodRandom");
}

void RandomFoodLoading::Start() {
    rand = ChooseIndex(GameSetting::IDRestaurant, GameData::OnGetLevel(0), UIMapHandle::Instance() != nullptr, rand);
    // The index must fit both lists, since it picks the object and the sprite name together. A
    // misfit is logged and nothing is shown.
    if (rand < 0 || rand >= static_cast<int>(ListFoodRandom.size()) || rand >= static_cast<int>(ListIconFood.size())) {
        engine::Log::Warning("RandomFoodLoading: no food " + std::to_string(rand) + " on '" + gameObject()->name() + "'");
        return;
    }
    if (engine::GameObject* food = ListFoodRandom[static_cast<size_t>(rand)].get()) food->SetActive(true);
    if (engine::Image* image = icon.get()) {
        image->SetSprite(ListIconFood[static_cast<size_t>(rand)]);
        // Must follow SetSprite, as the size is taken from the sprite now set.
        image->SetNativeSize();
    }
}

// A rand given here is the food shown in restaurants other than 2 and 4, because ChooseIndex
// returns it unchanged for them.
bool RandomFoodLoading::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"icon", "ListIconFood", "rand"}, error) &&
           engine::ReadProp(props, "icon", iconPath_, error) && engine::ReadProp(props, "ListIconFood", ListIconFood, error) &&
           engine::ReadProp(props, "rand", rand, error);
}
