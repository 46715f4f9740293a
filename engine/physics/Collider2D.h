#pragma once
// 2D collider shapes on world objects, for pointer picking and point queries. Shapes are in the
// object's local space, so position, rotation and scale all apply.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Affine;

// A collider's shape in its body's space, as the world makes it a fixture.
struct BodyShape2D {
    bool circle = false;
    std::vector<Vec2> points;  // a polygon's, in order
    Vec2 center{0, 0};         // a circle's
    float radius = 0;
};

class Collider2D : public Behaviour {
public:
    Collider2D() { receivesFrameCalls_ = false; }

    Vec2 offset{0, 0};
    bool isTrigger = false;
    // Used only when a Rigidbody2D above makes the shape a fixture of its body.
    float density = 1.f;
    float friction = 0.4f;
    float bounciness = 0.f;

    // Whether a world point lies inside the shape (an inactive or disabled collider holds nothing).
    bool OverlapPoint(Vec2 world) const;

    // The shape in its body's space, given the map from this object's space to the body's.
    virtual BodyShape2D ShapeInBody(const Affine& toBody) const = 0;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
    // "offset", "isTrigger", "density", "friction", "bounciness"
    bool ConfigureCollider(const Json& props, std::string& error);
    void CopyColliderTo(Collider2D& c) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;
    BodyShape2D ShapeInBody(const Affine& toBody) const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;
    BodyShape2D ShapeInBody(const Affine& toBody) const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;  // a simple polygon, in order
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;
    BodyShape2D ShapeInBody(const Affine& toBody) const override;

protected:
    bool ContainsLocal(Vec2 local) const override;
};

struct Physics2DQuery {
    // Every active collider holding the world point, in scene order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    static Collider2D* OverlapPoint(Vec2 world);
};

}  // namespace engine
