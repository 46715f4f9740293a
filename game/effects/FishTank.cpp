/*
 * Keeps fish and bubble pictures moving with tweens alone, the end of one motion starting the
 * next. Configure stores the picture paths and replaces default routes, Awake turns the paths into
 * handles, and OnEnable stops whatever still runs before it starts the loops. A fish alternates
 * between MoveFish and MoveBackFish, while a bubble repeats MoveBubble. The tweens are kept by
 * index so that StopAll can end them when the tank is disabled or destroyed. The smaller tank
 * reuses all of this and differs in its constructor.
 */
#include "effects/FishTank.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FishTankControl);
REGISTER_COMPONENT(FishControler);

namespace {

using Path = FishTankControl::Path;

// One round trip of a fish: where it is set down, how long it swims and with which ease, out and
// back. Only the way out has a delay, so a fish pauses at the start of a round and not at the
// turn.
struct Swim {
    engine::Vec3 forwardStart;
    float forwardTime;
    engine::Ease forwardEase;
    float forwardDelay;
    engine::Vec3 backStart;
    float backTime;
    engine::Ease backEase;
};

constexpr engine::Ease Linear = engine::Ease::Linear;
constexpr engine::Ease Default = engine::DefaultEase;

// One row per fish, under the same zero-based index as the routes and shared by both tanks. Rounds
// differ in length, so the fish do not move in step: the first takes 10 + 10 = 20 s, the second 6
// + 6 = 12 s, the third 1 + 6 + 6 = 13 s. Replacing a route in the props does not change the start
// points here.
const Swim Swims[FishTankControl::Count] = {
    {{-341.3f, 36, 0}, 10, Linear, 0, {338, 36, 0}, 10, Linear},
    {{-320, -84, 0}, 6, Default, 0, {327, -85, 0}, 6, Default},
    {{-330, -18, 0}, 6, Linear, 1, {320, 0, 0}, 6, Linear},
    {{-330, -18, 0}, 8, Linear, 2, {366, -42, 0}, 10, Linear},
    {{-330, -18, 0}, 10, Linear, 2, {366, -42, 0}, 12, Linear},
};

// The fade starts at once while the rise waits for the hold, so a round lasts 1 + 6 = 7 s. The
// bubble starts to climb at about a sixth of full alpha and is opaque for the last second.
constexpr float BubbleFade = 6.f;
constexpr float BubbleRise = 6.f;
constexpr float BubbleHold = 1.f;

Path P(std::initializer_list<engine::Vec2> points) {
    Path out;
    for (engine::Vec2 p : points) out.push_back({p.x, p.y, 0});
    return out;
}

// A missing key is no error and keeps the route already in `out`. An empty list is refused,
// because the fish motions use their routes without checking for points.
bool ReadPath(const engine::Json& props, const std::string& key, Path& out, std::string& error) {
    if (!props.contains(key)) return true;
    const engine::Json& list = props[key];
    if (!list.is_array() || list.empty()) {
        error = key + " must be a list of points";
        return false;
    }
    Path path;
    for (const engine::Json& point : list) {
        engine::Vec3 p;
        if (!engine::ReadVec3(point, p)) {
            error = key + " has a bad point";
            return false;
        }
        path.push_back(p);
    }
    // Assigned only after every point has parsed, so a bad point leaves the old route whole.
    out = std::move(path);
    return true;
}

}  // namespace

FishTankControl::FishTankControl() {
    receivesFrameCalls_ = false;
    patchFish1 = P({{-255, 13.7f}, {-160, -21}, {-17, -7}, {103, 16}, {330, 36}});
    patchFish1Back = P({{180, 2.6f}, {-40, -23}, {-340, 54}});
    patchFish2 = P({{-320, -84}, {-110, -47}, {320, 100}});
    patchFish2Back = P({{327, -85}, {105, -38}, {-205, 66}, {-322, 60}});
    patchFish3 = P({{-330, 18}, {-28, 50}, {320, 0}});
    patchFish3Back = P({{320, 0}, {-8, 46}, {-325, 34}});
    patchFish4 = P({{-360, -40}, {81, 10}, {365, 42}});
    patchFish4Back = P({{366, -42}, {70, 71}, {-108, -37}, {-362, 87}});
    patchFish5 = P({{-320, -54}, {-110, -7}, {320, -50}});
    patchFish5Back = P({{327, -35}, {105, 28}, {-205, 26}, {-322, 10}});
    patchbb1 = P({{-291, -77}, {-270, -60}, {-285.7f, -40}, {-254.3f, -11.8f}, {-275.8f, 16.3f}, {-253.7f, 50},
                  {-285.3f, 78.4f}, {-250, 119}});
    patchbb2 = P({{-283.6f, -57.8f}, {-251.9f, -30.4f}, {-284.2f, 2.5f}, {-242.1f, 36.7f}, {-261, 59.3f},
                  {-237.2f, 83.1f}, {-278.1f, 116}});
    patchbb3 = P({{224.3f, -119.6f}, {197.9f, -80.3f}, {211.4f, -46}, {199.2f, -5}, {236.4f, 38.6f}, {219.6f, 59.1f},
                  {202, 85.4f}, {219.6f, 122}});
    patchbb4 = P({{207.1f, -132.9f}, {254.5f, -71.7f}, {222.4f, -36.5f}, {247.6f, -2.1f}, {232.3f, 19.3f},
                  {259.1f, 48.4f}, {248.4f, 79}, {269.3f, 113}});
    patchbb5 = P({{220.8f, -132.2f}, {226, -92.9f}, {206.8f, -60.7f}, {237.3f, -30.2f}, {219.8f, -6.6f},
                  {232.9f, 20.5f}, {213.7f, 51.9f}, {246.9f, 113.8f}});
}

// The base constructor has already filled every route, so this replaces those of the first three
// fish. Start points and times still come from the shared Swims rows.
FishControler::FishControler() {
    swimmingFish_ = 3;
    bubblesRise_ = false;
    patchFish1 = P({{-255, 13.7f}, {-160, -15}, {-17, -7}, {103, 16}, {330, 36}});
    patchFish1Back = P({{180, 2.6f}, {-40, -23}, {-340, 100}});
    patchFish2 = P({{-320, 135}, {-110, -15}, {320, 100}});
    patchFish2Back = P({{327, -85}, {105, -38}, {-205, 66}, {-322, 112}});
    patchFish3 = P({{-910, 50}, {-940, 200}, {-380, 165}});
    patchFish3Back = P({{-380, 50}, {-930, 125}, {-932, 210}});
}

// This and the lookups below map a zero-based index to the numbered members: Fish(0) is imgFish1.
// They do no range check, so i must lie between 0 and Count - 1.
engine::Image* FishTankControl::Fish(int i) const {
    const engine::Handle<engine::Image>* fish[Count] = {&imgFish1, &imgFish2, &imgFish3, &imgFish4, &imgFish5};
    return fish[i]->get();
}

engine::Image* FishTankControl::Bubble(int i) const {
    const engine::Handle<engine::Image>* bubbles[Count] = {&imgbb1, &imgbb2, &imgbb3, &imgbb4, &imgbb5};
    return bubbles[i]->get();
}

const Path& FishTankControl::Forward(int i) const {
    const Path* paths[Count] = {&patchFish1, &patchFish2, &patchFish3, &patchFish4, &patchFish5};
    return *paths[i];
}

const Path& FishTankControl::Back(int i) const {
    const Path* paths[Count] = {&patchFish1Back, &patchFish2Back, &patchFish3Back, &patchFish4Back, &patchFish5Back};
    return *paths[i];
}

const Path& FishTankControl::BubblePath(int i) const {
    const Path* paths[Count] = {&patchbb1, &patchbb2, &patchbb3, &patchbb4, &patchbb5};
    return *paths[i];
}

// An empty path leaves its handle unset, and the Move methods skip such an index, so a tank may
// have fewer pictures than Count.
void FishTankControl::Awake() {
    engine::Handle<engine::Image>* fish[Count] = {&imgFish1, &imgFish2, &imgFish3, &imgFish4, &imgFish5};
    engine::Handle<engine::Image>* bubbles[Count] = {&imgbb1, &imgbb2, &imgbb3, &imgbb4, &imgbb5};
    for (int i = 0; i < Count; ++i) {
        if (!fishPaths_[i].empty()) *fish[i] = engine::Handle<engine::Image>(Require<engine::Image>(fishPaths_[i]));
        if (bubblePaths_[i].empty()) continue;
        *bubbles[i] = engine::Handle<engine::Image>(Require<engine::Image>(bubblePaths_[i]));
    }
}

// Stopping first keeps two loops from pulling at the same picture. Each enable begins again at the
// start points, not where the pictures were when the tank was hidden.
void FishTankControl::OnEnable() {
    StopAll();
    for (int i = 0; i < swimmingFish_; ++i) MoveFish(i);
    if (!bubblesRise_) return;
    for (int i = 0; i < Count; ++i) MoveBubble(i);
}

void FishTankControl::MoveFish(int i) {
    engine::Image* fish = Fish(i);
    if (!fish) return;
    engine::Transform* t = fish->transform();
    const Swim& swim = Swims[i];
    t->SetLocalScale({1, 1, 1});
    // Set before the tween because a delayed fish waits here: the third one rests 1 s at (-330,
    // -18) before each swim out.
    t->SetLocalPosition(swim.forwardStart);
    // The callback holds a handle instead of `this`, so a swim that ends after the tank is gone
    // starts nothing.
    engine::Handle<FishTankControl> self(this);
    fishMotion_[i] = engine::Tweens::LocalPath(t, Forward(i), swim.forwardTime, engine::PathType::CatmullRom, 10)
                         .SetEase(swim.forwardEase)
                         .SetDelay(swim.forwardDelay)
                         .SetTarget(t)
                         .OnComplete([self, i] {
                             if (self) self->MoveBackFish(i);
                         });
}

void FishTankControl::MoveBackFish(int i) {
    engine::Image* fish = Fish(i);
    if (!fish) return;
    engine::Transform* t = fish->transform();
    const Swim& swim = Swims[i];
    // The negative x scale mirrors the picture for the way back; MoveFish sets it to 1 again.
    t->SetLocalScale({-1, 1, 1});
    t->SetLocalPosition(swim.backStart);
    engine::Handle<FishTankControl> self(this);
    fishMotion_[i] = engine::Tweens::LocalPath(t, Back(i), swim.backTime, engine::PathType::CatmullRom, 10)
                         .SetEase(swim.backEase)
                         .SetTarget(t)
                         .OnComplete([self, i] {
                             if (self) self->MoveFish(i);
                         });
}

// The fade goes through the bubble's own group, so a bubble without one gets it here.
void FishTankControl::MoveBubble(int i) {
    engine::Image* bubble = Bubble(i);
    const Path& path = BubblePath(i);
    // A bubble has no row in Swims and starts at the first point of its route, so an empty route
    // cannot be used.
    if (!bubble || path.empty()) return;
    engine::Transform* t = bubble->transform();
    auto* group = bubble->GetComponent<engine::CanvasGroup>();
    if (!group) group = bubble->gameObject()->AddComponent<engine::CanvasGroup>();
    t->SetLocalPosition(path.front());
    group->SetAlpha(0);
    // Ends a second before the rise does, so when MoveBubble comes round again this slot holds a
    // finished fade and can be overwritten.
    bubbleFade_[i] = engine::Tweens::Fade(group, 1.f, BubbleFade).SetEase(engine::Ease::Linear).SetTarget(group);
    engine::Handle<FishTankControl> self(this);
    engine::Handle<engine::CanvasGroup> fade(group);
    bubbleMotion_[i] = engine::Tweens::LocalPath(t, path, BubbleRise, engine::PathType::CatmullRom, 10)
                           .SetEase(engine::Ease::Linear)
                           .SetDelay(BubbleHold)
                           .SetTarget(t)
                           .OnComplete([self, fade, i] {
                               // Checked apart from the tank, so the bubble is hidden at the end
                               // of its rise even when the tank no longer exists.
                               if (fade) fade->SetAlpha(0);
                               if (self) self->MoveBubble(i);
                           });
}

// Covers all slots, whether or not this tank filled them. The loops end only because a killed
// tween does not run its completion callback, which would start the next motion.
void FishTankControl::StopAll() {
    for (int i = 0; i < Count; ++i) {
        fishMotion_[i].Kill();
        bubbleMotion_[i].Kill();
        bubbleFade_[i].Kill();
    }
}

int FishTankControl::RunningMotions() const {
    int running = 0;
    for (int i = 0; i < Count; ++i)
        for (const engine::Tween* t : {&fishMotion_[i], &bubbleMotion_[i], &bubbleFade_[i]})
            if (t->IsActive()) ++running;
    return running;
}

bool FishTankControl::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string_view> known;
    // Static because `known` keeps views into these strings. There are five keys per index, 25 in
    // all.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 1; i <= Count; ++i) {
            const std::string n = std::to_string(i);
            for (const char* prefix : {"imgFish", "imgbb", "patchFish", "patchbb"}) k.push_back(prefix + n);
            k.push_back("patchFish" + n + "Back");
        }
        return k;
    }();
    for (const std::string& k : keys) known.emplace_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    Path* forward[Count] = {&patchFish1, &patchFish2, &patchFish3, &patchFish4, &patchFish5};
    Path* back[Count] = {&patchFish1Back, &patchFish2Back, &patchFish3Back, &patchFish4Back, &patchFish5Back};
    Path* rise[Count] = {&patchbb1, &patchbb2, &patchbb3, &patchbb4, &patchbb5};
    // Keys count from 1 and the arrays from 0, so imgFish1 fills index 0. Reading stops at the
    // first error, and values read before it stay replaced.
    for (int i = 0; i < Count; ++i) {
        const std::string n = std::to_string(i + 1);
        if (!engine::ReadProp(props, ("imgFish" + n).c_str(), fishPaths_[i], error) ||
            !engine::ReadProp(props, ("imgbb" + n).c_str(), bubblePaths_[i], error) ||
            !ReadPath(props, "patchFish" + n, *forward[i], error) ||
            !ReadPath(props, "patchFish" + n + "Back", *back[i], error) || !ReadPath(props, "patchbb" + n, *rise[i], error))
            return false;
    }
    return true;
}
