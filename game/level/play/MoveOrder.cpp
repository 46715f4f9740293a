/*
 * Flies an order image by splitting the motion in two: a carrier moves straight to the target
 * while the image hops in the carrier's local space. When the carrier arrives, the image's object
 * is destroyed.
 */
#include "level/play/MoveOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(MoveOrder);

void MoveOrder::Awake() {
    // A target assigned beforehand wins over the list.
    if (!_target && gameObject()->HasList("_target") && !gameObject()->List("_target").empty())
        _target = gameObject()->List("_target").front();
}

void MoveOrder::Start() {
    engine::Transform* image = transform();
    // The hop runs on the image while a carrier object takes it to the target.
    engine::GameObject* carrier =
        engine::GameObject::Create("Parent", image->parent(), image->gameObject()->rectTransform() != nullptr);
    carrier->transform()->SetPosition(image->position());
    // The carrier already stands at the image's position, so the hop starts from about local zero.
    image->SetParent(carrier->transform(), true);
    const engine::Vec3 to = _target ? _target->transform()->position() : carrier->transform()->position();
    // The handle lets the callback skip an image destroyed during the flight.
    auto self = engine::Handle<MoveOrder>(this);
    engine::Tweens::Move(carrier->transform(), to, 0.5f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->onComplete();
    });
    const float y = image->localPosition().y;
    engine::Tweens::LocalMoveY(image, y + 0.3f, 0.25f).SetEase(engine::Ease::OutQuart);
    // Starts when the rise ends, so both halves fill the 0.5 s flight.
    engine::Tweens::LocalMoveY(image, 0.f, 0.25f).SetDelay(0.25f).SetEase(engine::Ease::InCubic);
}

void MoveOrder::onComplete() { engine::Destroy(gameObject()); }
