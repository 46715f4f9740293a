/*
 * Places video balloons over the world map at random spots near the reached level. OnEnable starts
 * a routine that waits for ManageLevel and then makes the pair, while each InitButtonAds event
 * adds one more balloon. Both ways ask MayOffer first, build hidden copies with MakeBalloon, draw
 * spots by trial, and only then show the balloons. Those shown are kept in lstClonebtnAds, which
 * OnDisable empties, destroying what is left.
 */
#include "map/ManageAdsButtonMap.h"

#include <cmath>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/DecorativeMovers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Prefabs.h"
#include "map/AdsButton.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(ManageAdsButtonMap);

namespace {
// A map where no spot near the reached level passes would draw for ever; past this many draws the
// last one is taken.
constexpr int MostDraws = 2000;

// Both tests are strict: a value exactly at the distance or on a bound counts as outside.
bool Within(float value, float centre, float distance) { return std::fabs(value - centre) < distance; }
bool Between(float value, float low, float high) { return value > low && value < high; }

// A missing map or button gives a default Vec2, so callers get a usable position without checking.
engine::Vec2 LocalOf(const ManageLevel* levels, int level) {
    const DragSelectLevel* button = levels ? levels->Button(level) : nullptr;
    if (!button) return {};
    const engine::Vec3 at = button->transform()->localPosition();
    return {at.x, at.y};
}
}  // namespace

// True when a balloon may float at this spot. Worlds 1 and 2 first rule out fixed strips of x,
// some of world 1's only from level 3 on; then a box around each of buttons A and B is ruled out
// in any world. In world 2, x = -21850 passes the strips, lying in the gap between -21900 and
// -21800.
bool ManageAdsButtonMap::CheckPositionAdsButton(engine::Vec2 at, const Placement& place) {
    const float x = at.x, y = at.y;
    if (place.world == 2) {
        if (x < -21900 || Between(x, -21800, -21000) || Between(x, -16200, -15350) || Between(x, -11550, -10750) ||
            x > 350 || Between(x, -5700, -4785))
            return false;
    } else if (place.world == 1) {
        if (x < -15640 || Between(x, -15550, -14600)) return false;
        if (place.level >= 3 && (Between(x, -13850, -12700) || Between(x, -10900, -9600) || x > 1000 ||
                                 Between(x, -5650, -4400)))
            return false;
    }
    const bool two = place.world == 2;
    // Outside world 2, with A at (0, 0), the spot (60, 150) is refused and (120, 150) gets past A.
    // In world 2 the box begins at y - 50 instead of y + 50.
    if (Within(x, place.a.x, 100) && Between(y, place.a.y + (two ? -50 : 50), place.a.y + 250)) return false;
    if (Within(x, place.b.x, 100) && Between(y, place.b.y + (two ? -50 : 50), place.b.y + (two ? 150 : 200))) return false;
    return true;
}

bool ManageAdsButtonMap::MayOffer(bool extra) {
    const int world = GameSetting::IDWorldMap;
    const int reached = GameData::OnGetLevel(0);
    // A replacement stops one video earlier than the pair: with a maximum of 5, the pair is
    // refused from a count of 5 and a replacement from 4.
    const int limit = GameSetting::MaxWatchAds - (extra ? 1 : 0);
    if (world == 1 && reached < GameSetting::LEVEL_UNLOCK_WATCH_ADS) return false;
    if (DataUtils::GetInt("CountWatchAdsMap", 0) >= limit) return false;
    if (world == 0) return false;
    if (world == 2 && reached < 1) return false;
    return true;
}

void ManageAdsButtonMap::OnEnable() {
    SceneSingleton::OnEnable();
    EventDispatcher::Instance().SetListening<EventName::InitButtonAds>(true, EVENT_HANDLER(InitOneAdsButton));
    // The switch is read once per enabling, so setting it later brings the pair only at the next
    // one. The event handler is registered either way.
    if (OpenAdsButton != 0) StartRoutine(WaitForLevels());
}

void ManageAdsButtonMap::OnDisable() {
    EventDispatcher::Instance().SetListening<EventName::InitButtonAds>(false, EVENT_HANDLER(InitOneAdsButton));
    ClearlstCloneAdsBtn();
    SceneSingleton::OnDisable();
}

void ManageAdsButtonMap::OnDestroy() {
    // Repeats the removal done in OnDisable, so that no handler to a destroyed object stays
    // registered.
    EventDispatcher::Instance().SetListening<EventName::InitButtonAds>(false, EVENT_HANDLER(InitOneAdsButton));
    SceneSingleton::OnDestroy();
}

engine::Routine ManageAdsButtonMap::WaitForLevels() {
    // The balloons become children of ManageLevel's object and are placed by its buttons, so
    // neither step can run before it exists.
    co_await engine::WaitUntil([] { return ManageLevel::Instance() != nullptr; });
    InitAdsButton();
}

engine::Transform* ManageAdsButtonMap::Background() const {
    ManageLevel* levels = ManageLevel::Instance();
    return levels ? levels->transform() : nullptr;
}

ManageAdsButtonMap::Placement ManageAdsButtonMap::CurrentPlacement() const {
    Placement place;
    place.world = GameSetting::IDWorldMap;
    place.level = GameData::OnGetLevel(0);
    const ManageLevel* levels = ManageLevel::Instance();
    const int l = place.level;
    // Level 7 gives buttons 6 and 5; levels 1 and 2 both give buttons 1 and 2.
    place.a = LocalOf(levels, l <= 1 ? 1 : l - 1);
    place.b = LocalOf(levels, l == 1 ? 2 : l == 2 ? 2 : l - 2);
    return place;
}

// Tries up to MostDraws spots and returns the first that passes. When none does, it logs a warning
// and returns the last one, so the caller gets a position in any case.
engine::Vec2 ManageAdsButtonMap::SetPositionAdsButton() const {
    const Placement place = CurrentPlacement();
    const ManageLevel* levels = ManageLevel::Instance();
    engine::Vec2 at;
    for (int draw = 0; draw < MostDraws; ++draw) {
        const int dx = engine::Random::Range(-1500, 1500);
        at.y = static_cast<float>(engine::Random::Range(100, 200));
        // The draw is centred on the reached level's button: at x = -3000 it covers -4500 to
        // -1501. With no level reached, world 2 uses its first button and other worlds fix x at 0,
        // where only y varies.
        if (place.level >= 1) at.x = LocalOf(levels, place.level).x + static_cast<float>(dx);
        else if (place.world == 2) at.x = LocalOf(levels, 1).x + static_cast<float>(dx);
        else at.x = 0.f;
        if (CheckPositionAdsButton(at, place)) return at;
    }
    engine::Log::Warning("ManageAdsButtonMap: no free spot near level " + std::to_string(place.level) +
                         "; the balloon takes the last one drawn");
    return at;
}

AdsButton* ManageAdsButtonMap::MakeBalloon(int typeReward) {
    engine::Transform* background = Background();
    if (!background) return nullptr;
    // The template named by BootScreens comes first; DefaultTemplate serves when that name is
    // empty.
    const std::string adsTemplate = Required<BootScreens>::Get().AdsButtonTemplate();
    const std::string path =
        !adsTemplate.empty() ? adsTemplate : std::string(DefaultTemplate);
    engine::GameObject* copy = engine::Prefabs::Instantiate(path, background);
    AdsButton* balloon = copy ? copy->GetComponent<AdsButton>() : nullptr;
    if (!balloon) {
        engine::Log::Error("ManageAdsButtonMap: template " + path + " makes no balloon");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    // Kept hidden until Launch has placed it, so it is not seen at the template's position.
    copy->SetActive(false);
    balloon->typeReward = typeReward;
    return balloon;
}

namespace {
// Returns 1 when a draw from 0 to 99 does not exceed PercentGemAds, otherwise 0; a setting of 99
// or more therefore gives 1 every time.
int DrawReward() { return GameSetting::PercentGemAds >= engine::Random::Range(0, 100) ? 1 : 0; }

void Launch(AdsButton* balloon, engine::Vec2 at) {
    balloon->transform()->SetLocalPosition({at.x, at.y, 0.f});
    balloon->gameObject()->SetActive(true);
    if (auto* fly = balloon->GetComponent<AnimFly>()) fly->SetPosRanDom();
}
}  // namespace

void ManageAdsButtonMap::InitAdsButton() {
    if (!MayOffer(false)) return;
    // The first balloon has reward type 1 for certain; only the second is drawn.
    AdsButton* first = MakeBalloon(1);
    AdsButton* second = MakeBalloon(DrawReward());
    if (!first || !second) return;
    const engine::Vec2 one = SetPositionAdsButton();
    engine::Vec2 two = SetPositionAdsButton();
    // Moves the second balloon until it is clear of the first. Drawn y values differ by at most
    // 99, so in world 2 the x distance of 150 alone decides. Elsewhere, a first at (0, 120)
    // clashes with a second at (100, 180) but not with one at (100, 150).
    for (int draw = 0; draw < MostDraws; ++draw) {
        const bool clash = GameSetting::IDWorldMap == 2
                               ? Within(two.x, one.x, 150) && Within(two.y, one.y, 150)
                               : Within(two.x, one.x, 150) && Between(two.y, one.y + 50, one.y + 250);
        if (!clash) break;
        two = SetPositionAdsButton();
    }
    Launch(first, one);
    Launch(second, two);
    cloneAdsButton1 = engine::Handle<AdsButton>(first);
    cloneAdsButton2 = engine::Handle<AdsButton>(second);
    lstClonebtnAds.emplace_back(first);
    lstClonebtnAds.emplace_back(second);
}

void ManageAdsButtonMap::InitOneAdsButton(EventName) {
    if (!MayOffer(true)) return;
    AdsButton* balloon = MakeBalloon(DrawReward());
    if (!balloon) return;
    engine::Vec2 at = SetPositionAdsButton();
    for (const auto& other : lstClonebtnAds) {
        // A balloon already destroyed leaves an empty handle in the list.
        if (!other) continue;
        const float x = other->transform()->localPosition().x;
        // The draws are limited for each balloon, so a crowded map cannot hold the game here.
        for (int draw = 0; draw < MostDraws && Within(at.x, x, 350); ++draw) at = SetPositionAdsButton();
    }
    Launch(balloon, at);
    lstClonebtnAds.emplace_back(balloon);
}

// Destroys the first pair only. Balloons added by InitOneAdsButton stay until ClearlstCloneAdsBtn.
void ManageAdsButtonMap::DestroyAllAdsButton() {
    if (cloneAdsButton1) engine::Destroy(cloneAdsButton1->gameObject());
    if (cloneAdsButton2) engine::Destroy(cloneAdsButton2->gameObject());
}

// Covers the pair too, since InitAdsButton lists it here as well as in its two handles.
void ManageAdsButtonMap::ClearlstCloneAdsBtn() {
    for (auto& balloon : lstClonebtnAds)
        if (balloon) engine::Destroy(balloon->gameObject());
    lstClonebtnAds.clear();
}
