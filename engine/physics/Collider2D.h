#pragma once
// 2D collider shapes on world objects, for pointer picking and point queries. Shapes are in the
// object's local space, so position, rotation and scale all apply.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    Collider2D() { receivesFrameCalls_ = false; }

    Vec2 offset{0, 0};
    bool isTrigger = false;

    // Whether a world point lies inside the shape (an inactive or disabled collider holds nothing).
    bool OverlapPoint(Vec2 world) const;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
    bool ConfigureCollider(const Json& props, std::string& error);  // "offset", "isTrigger"
    void CopyColliderTo(Collider2D& c) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;  // a simple polygon, in order
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

struct Physics2DQuery {
    // Every active collider holding the world point, in scene order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    static Collider2D* OverlapPoint(Vec2 world);
};

}  // namespace engine
