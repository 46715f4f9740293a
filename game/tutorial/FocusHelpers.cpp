/*
 * Points the player at one part of a popup in two ways. The UIFocusHelperOf components measure a
 * target in the cover's space on Start, then shrink a hole onto it frame by frame and lay the dark
 * panels again through LayFocusCover. TransformTus and TransformTus1 take no frame calls:
 * Configure stores child paths, Awake resolves them, and OnEnable moves the focus group onto the
 * button. Configure therefore has to run before Awake.
 */
#include "tutorial/FocusHelpers.h"

#include <algorithm>
#include <cmath>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/DailyBonusController.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "map/ObjectMap.h"
#include "tutorial/FocusCover.h"
#include "upgrades/InfoUpgrade.h"

REGISTER_COMPONENT(UIFocusHelper);
REGISTER_COMPONENT(UIFocusHelper1);
REGISTER_COMPONENT(TransformTus);
REGISTER_COMPONENT(TransformTus1);

namespace {

engine::RectTransform* CoverRect(const engine::Handle<engine::Image>& cover) {
    return cover ? cover->transform()->As<engine::RectTransform>() : nullptr;
}

// World positions are copied, so the group and the button may have different parents. If either is
// missing, nothing moves.
void MoveOnto(const engine::Handle<engine::Transform>& group, const engine::Handle<engine::Transform>& button) {
    if (group && button) group->SetPosition(button->position());
}

// An empty path gives an empty handle, which is how TransformTus knows that it must choose the
// button from its flags.
engine::Handle<engine::Transform> Below(engine::Transform* root, const std::string& path) {
    if (path.empty()) return {};
    return engine::Handle<engine::Transform>(root->Find(path));
}

// "A new value differs from the stored one beyond float tolerance."
bool Differs(float a, float b) {
    // The tolerance grows with the values: around 500 it is 0.0005. The tiny floor matters only
    // next to zero.
    return std::fabs(a - b) > std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.f * 1.17549435e-38f);
}

}  // namespace

// The panels must be found before Lay uses them, and FocusOn must run before it so that the first
// hole is already the large one.
template <int Tag>
void UIFocusHelperOf<Tag>::Start() {
    if (!_coverImage)
        if (engine::Transform* cover = this->transform()->Find("Cover"))
            _coverImage = engine::Handle<engine::Image>(cover->gameObject()->GetComponent<engine::Image>());
    panels_ = FindFocusPanels(CoverRect(_coverImage));
    if (target) FocusOn(target->transform());
    Lay();
}

template <int Tag>
void UIFocusHelperOf<Tag>::FocusOn(engine::Transform* rect) {
    engine::RectTransform* cover = CoverRect(_coverImage);
    auto* rt = rect ? rect->As<engine::RectTransform>() : nullptr;
    if (!cover || !rt) return;
    const engine::Rect r = rt->rect();
    // Two opposite corners go from the target's space through world space into the cover's, so
    // differing parents and scales are accounted for. A mirrored target swaps low and high, hence
    // the fabs on the half sizes.
    const engine::Vec3 low = cover->InverseTransformPoint(rt->TransformPoint({r.x, r.y, 0}));
    const engine::Vec3 high = cover->InverseTransformPoint(rt->TransformPoint({r.xMax(), r.yMax(), 0}));
    center = {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
    offsetX = std::fabs(high.x - low.x) * 0.5f;
    offsetY = std::fabs(high.y - low.y) * 0.5f;
    diameter = std::hypot(offsetX, offsetY);
    // The hole starts as large as the screen: the farthest cover corner from the centre.
    const engine::Rect all = cover->rect();
    // The hole is symmetric about its centre, so it must reach the farther edge: with a cover from
    // -400 to 400 and a centre at 100, currentX is 500 and the hole spans -400 to 600.
    currentX = std::max(std::fabs(all.x - center.x), std::fabs(all.xMax() - center.x));
    currentY = std::max(std::fabs(all.y - center.y), std::fabs(all.yMax() - center.y));
}

// Self names the derived class that matches Tag, because SmoothTime is declared there and not in
// this template.
template <int Tag>
void UIFocusHelperOf<Tag>::Update() {
    using Self = std::conditional_t<Tag == 0, UIFocusHelper, UIFocusHelper1>;
    const float dt = engine::Time::deltaTime;
    const float x = engine::Mathf::SmoothDamp(currentX, offsetX, xVelocity, Self::SmoothTime, dt);
    const float y = engine::Mathf::SmoothDamp(currentY, offsetY, yVelocity, Self::SmoothTime, dt);
    // Compared before the assignments below, which would make the values equal. Once the hole has
    // settled, the panels are no longer laid again.
    const bool moved = Differs(x, currentX) || Differs(y, currentY);
    if (Differs(x, currentX)) currentX = x;
    if (Differs(y, currentY)) currentY = y;
    if (moved) Lay();
}

template <int Tag>
void UIFocusHelperOf<Tag>::Lay() {
    const engine::Rect hole = Hole();
    // Without a target a null hole is passed, so the whole cover goes dark.
    LayFocusCover(CoverRect(_coverImage), panels_, target ? &hole : nullptr, coverAlpha);
}

// The member bodies live in this .cpp, so other files can link only against these two
// instantiations. A third Tag needs a line here and its own case in Update.
template class UIFocusHelperOf<0>;
template class UIFocusHelperOf<1>;

void TransformTus::Awake() {
    if (!GroupFocus) GroupFocus = Below(transform(), groupPath_);
    if (!btnFocus) btnFocus = Below(transform(), buttonPath_);
}

// A button picked by setFocusButton stays in btnFocus, so later openings go straight to the move
// while that handle holds.
void TransformTus::OnEnable() {
    if (btnFocus) {
        MoveOnto(GroupFocus, btnFocus);
        return;
    }
    setFocusButton();
}

// The first flag set decides, in the order isNMC, isNMT, isClaimDailyBonus, even if it yields no
// button; the later cases are then not tried.
void TransformTus::setFocusButton() {
    const bool inLevel = engine::SceneManager::GetActiveScene() &&
                         engine::SceneManager::GetActiveScene()->buildIndex() == GameConstan::id_MainScene;
    engine::Transform* button = nullptr;
    // Generic because the two popups are different types that each have a btnOK; a missing popup
    // or button gives null.
    auto okOf = [](auto* popup) -> engine::Transform* {
        return popup && popup->btnOK ? popup->btnOK->transform() : nullptr;
    };
    if (isNMC) {
        if (inLevel) button = okOf(NeedBuyCus::intance());
        else if (InfoUpgrade* info = InfoUpgrade::Instance(); info && info->btnUpgrade())
            button = info->btnUpgrade()->transform();
    } else if (isNMT) {
        if (inLevel) button = okOf(NeedBuyTimes::intance());
    } else if (isClaimDailyBonus) {
        DailyBonusController* daily = DailyBonusController::Instance();
        // idToday counts from 1, so day 1 reads index 0. Without a controller, -1 fails the range
        // check below.
        const int today = daily ? daily->idToday - 1 : -1;
        if (daily && today >= 0 && today < static_cast<int>(daily->itemDailyBonus.size()) && daily->itemDailyBonus[today])
            button = daily->itemDailyBonus[today]->transform();
    } else if (!isUpgrade && !GameSettingTutorial::HasTutorial("TUTORIAL_COLLECT_KEY") && GameData::OnGetLevel(0) == 11) {
        // Reached with none of the three flags set, and only while TUTORIAL_COLLECT_KEY is
        // unrecorded and the reached level is exactly 11. The focus goes to level 10 once key (1,
        // 7) is done, and to level 7 until then.
        if (ObjectMap* map = ObjectMap::Instance())
            if (engine::GameObject* level = map->GetLevelOnMap(GameSetting::CheckKeyDone(1, 7) ? 10 : 7))
                button = level->transform();
    }
    // btnFocus stays empty here, so the next OnEnable tries the choice again.
    if (!button) return;
    btnFocus = engine::Handle<engine::Transform>(button);
    MoveOnto(GroupFocus, btnFocus);
}

// Only these six keys are accepted; fields such as cusLike or isCupCake cannot be set from a
// template. The && chain stops at the first failure, so error describes that one.
bool TransformTus::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"GroupFocus", "btnFocus", "isNMC", "isNMT", "isClaimDailyBonus", "isUpgrade"},
                                  error) &&
           engine::ReadProp(props, "GroupFocus", groupPath_, error) && engine::ReadProp(props, "btnFocus", buttonPath_, error) &&
           engine::ReadProp(props, "isNMC", isNMC, error) && engine::ReadProp(props, "isNMT", isNMT, error) &&
           engine::ReadProp(props, "isClaimDailyBonus", isClaimDailyBonus, error) &&
           engine::ReadProp(props, "isUpgrade", isUpgrade, error);
}

void TransformTus1::Awake() {
    if (!GroupFocus) GroupFocus = Below(transform(), groupPath_);
    if (!btnFocus) btnFocus = Below(transform(), buttonPath_);
}

// The position is read on each enable, so the group follows a button that has moved since the last
// opening.
void TransformTus1::OnEnable() { MoveOnto(GroupFocus, btnFocus); }

bool TransformTus1::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"GroupFocus", "btnFocus"}, error) &&
           engine::ReadProp(props, "GroupFocus", groupPath_, error) && engine::ReadProp(props, "btnFocus", buttonPath_, error);
}
