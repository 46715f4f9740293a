/*
 * Runs an endless routine that picks a side, places the car there and tweens it to the other side,
 * while the per-frame update turns the wheels on its own. timeRotion is both the length of a drive
 * in seconds and a factor of the wheels' speed, so changing it alters both.
 */
#include "level/play/CarDonut.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/platform/Random.h"

REGISTER_COMPONENT(CarDonut);

void CarDonut::Awake() {
    if (!gameObject()->HasList("wheels")) return;
    const auto& list = gameObject()->List("wheels");
    for (size_t i = 0; i < wheels.size() && i < list.size(); ++i) wheels[i] = list[i];
}

void CarDonut::Start() { StartRoutine(Drive()); }

engine::Routine CarDonut::Drive() {
    for (;;) {
        fromRight_ = engine::Random::Range(0, 2) == 1;
        const engine::Vec2 from = fromRight_ ? PosRight : PosLeft;
        const engine::Vec2 to = fromRight_ ? PosLeft : PosRight;
        // Mirrored when it comes from the right, so it always faces where it drives.
        transform()->SetLocalScale(fromRight_ ? engine::Vec3{-localscale.x, localscale.y, localscale.z} : localscale);
        transform()->SetLocalPosition({from.x, from.y, 0});
        move_.Kill();
        move_ = engine::Tweens::LocalMove(transform(), {to.x, to.y, 0}, timeRotion).SetEase(engine::Ease::Linear);
        // The default 9 s drive plus the 5 s stand makes a cycle of 14 s.
        co_await engine::Wait(timeRotion + 5.f);
    }
}

void CarDonut::Update() {
    // With the defaults x falls by 9 * 35 = 315 a second, also while the car stands.
    x -= engine::Time::deltaTime * timeRotion * static_cast<float>(speedWheel);
    for (const auto& wheel : wheels)
        if (wheel) wheel->transform()->SetLocalRotationZ(x);
}
