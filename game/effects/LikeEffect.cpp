#include "effects/LikeEffect.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(LikeEffect);

void LikeEffect::OnEnable() {
    ++flights_;
    _localPos = transform()->localPosition();
    engine::Transform* t = transform();
    engine::Handle<LikeEffect> self(this);
    tween_ = engine::Tweens::NewSequence()
                 .Append(engine::Tweens::Scale(t, 3.f, 0.2f))
                 .AppendInterval(0.3f)
                 .Append(engine::Tweens::Scale(t, 2.f, 0.2f))
                 .Append(engine::Tweens::Scale(t, 3.f, 0.2f))
                 .Append(engine::Tweens::Scale(t, 1.5f, 0.2f))
                 .AppendCallback([self] {
                     if (self) self->Travel();
                 });
    tween_.SetTarget(gameObject());
}

void LikeEffect::Travel() {
    std::vector<engine::Vec3> points;
    if (engine::GameObject* line = path.empty() ? nullptr : engine::GameObject::Find(path))
        for (const auto& child : line->children()) points.push_back(child->transform()->position());
    else
        engine::Log::WarningOnce("like-path:" + path, "Like flight: the scene has no path '" + path + "'");
    engine::Handle<LikeEffect> self(this);
    auto land = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->transform()->SetLocalPosition(self->_localPos);
    };
    if (points.empty()) {
        land();
        return;
    }
    tween_ = engine::Tweens::Path(transform(), points, 0.45f).SetTarget(gameObject()).OnComplete(land);
}

void LikeEffect::OnDisable() {
    tween_.Kill();
    transform()->SetLocalScale({1, 1, 1});
}
