#pragma once
// What a tutorial step's hole leaves dark of the objects its pointers landed on: a player must see
// the whole of what the lesson points at.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/WidgetLayout.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace testsupport {

// One line per target of the shown shape that sticks out of the hole (or, for a single round
// hole, out of the round); empty when every target shows whole.
inline std::vector<std::string> HoleFaults(TutorialManage& overlay) {
    std::vector<std::string> faults;
    TargetTutorial* mask = overlay.targetTutorial.get();
    if (!mask) return {"no mask"};
    std::vector<int> slots;
    switch (mask->shape) {
        case UIFocusTypeGM::Circle: slots = {TutorialManage::Circle1}; break;
        case UIFocusTypeGM::TwoCircle: slots = {TutorialManage::Circle1, TutorialManage::Circle2}; break;
        case UIFocusTypeGM::Button: slots = {TutorialManage::ButtonFrame}; break;
        case UIFocusTypeGM::timeWait:
        case UIFocusTypeGM::Bubble: slots = {TutorialManage::TimeWaitFrame}; break;
        case UIFocusTypeGM::ThreeCircle: slots = {TutorialManage::Circle1, TutorialManage::Circle2, TutorialManage::Circle3}; break;
        default: return {"no hole is cut"};
    }
    const engine::Rect hole = mask->Hole();
    const engine::Vec3 low = mask->transform()->TransformPoint({hole.x, hole.y, 0});
    const engine::Vec3 high = mask->transform()->TransformPoint({hole.xMax(), hole.yMax(), 0});
    const engine::Rect cut{low.x, low.y, high.x - low.x, high.y - low.y};
    for (int index : slots) {
        PositionTarget* slot = overlay.positionTargets[static_cast<size_t>(index)].get();
        engine::GameObject* target = slot && slot->found && slot->onObject ? slot->targetObject.get() : nullptr;
        if (!target || !target->rectTransform()) continue;
        const engine::Rect box = target->rectTransform()->WorldRect();
        const std::string name = target->name() + " " + Describe(box);
        const bool inside = box.x >= cut.x - 1 && box.y >= cut.y - 1 && box.xMax() <= cut.xMax() + 1 && box.yMax() <= cut.yMax() + 1;
        if (!inside) faults.push_back(name + " outside the hole " + Describe(cut));
        if (!mask->RoundHole()) continue;
        for (engine::Vec2 corner : {engine::Vec2{box.x, box.y}, engine::Vec2{box.xMax(), box.y}, engine::Vec2{box.x, box.yMax()},
                                    engine::Vec2{box.xMax(), box.yMax()}}) {
            const float dx = (corner.x - cut.center().x) / (cut.width / 2), dy = (corner.y - cut.center().y) / (cut.height / 2);
            if (std::hypot(dx, dy) > 1.02f) {
                faults.push_back(name + ": a corner lies outside the round hole " + Describe(cut));
                break;
            }
        }
    }
    return faults;
}

}  // namespace testsupport
