/*
 * Tests world points against box, circle and polygon colliders, and reads, checks and copies their
 * settings. A query walks the colliders in the scene; each maps the point into its own local
 * space, and the shape's own test decides there. Configuring and cloning follow one pattern: the
 * shared base handles the common fields, then the shape adds its own.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);
REGISTER_COMPONENT(PolygonCollider2D);

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled()) return false;
    // Moving the point into local space lets the shapes ignore rotation and scale. For an object
    // at x = 10 with scale 2, world x = 11 becomes 0.5, just on the edge of a box 1 wide. The
    // offset is taken off afterwards, so it is in local units and scales with the object.
    Affine inverse = transform()->LocalToWorld().Inverse();
    Vec3 local = inverse.Apply(Vec3{world.x, world.y, 0});
    return ContainsLocal(local.xy() - offset);
}

bool Collider2D::ConfigureCollider(const Json& props, std::string& error) {
    if (!ReadProp(props, "offset", offset, error)) return false;
    if (!ReadProp(props, "isTrigger", isTrigger, error)) return false;
    if (!ReadProp(props, "density", density, error) || !ReadProp(props, "friction", friction, error) ||
        !ReadProp(props, "bounciness", bounciness, error))
        return false;
    // Checked after the fields are written, so a false return does not restore the old values.
    if (density < 0 || friction < 0 || bounciness < 0) {
        error = "density, friction and bounciness must not be negative";
        return false;
    }
    return true;
}

// A field added to Collider2D must be copied here too, or clones of all three shapes keep its
// default.
void Collider2D::CopyColliderTo(Collider2D& c) const {
    CopyIdentityTo(c);
    c.offset = offset;
    c.isTrigger = isTrigger;
    c.density = density;
    c.friction = friction;
    c.bounciness = bounciness;
}

// size is the full width and height: [4, 2] reaches 2 to each side and 1 up and down, edges
// included.
bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size.x / 2 && std::fabs(p.y) <= size.y / 2;
}

bool BoxCollider2D::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"size", "offset", "isTrigger", "density", "friction", "bounciness"}, error) || !ConfigureCollider(props, error)) return false;
    // Without "size" the current value stays. Zero is accepted.
    if (props.contains("size") && (!ReadVec2(props["size"], size) || size.x < 0 || size.y < 0)) {
        error = "size must be [width, height], not negative";
        return false;
    }
    return true;
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    auto c = std::make_unique<BoxCollider2D>();
    CopyColliderTo(*c);
    c->size = size;
    return c;
}

// Comparing squares avoids a root, and the rim counts as inside. A negative radius would act like
// a positive one, but Configure refuses it.
bool CircleCollider2D::ContainsLocal(Vec2 p) const { return p.x * p.x + p.y * p.y <= radius * radius; }

bool CircleCollider2D::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"radius", "offset", "isTrigger", "density", "friction", "bounciness"}, error) || !ConfigureCollider(props, error)) return false;
    if (props.contains("radius") && (!ReadFloat(props["radius"], radius) || radius < 0)) {
        error = "radius must be a number, not negative";
        return false;
    }
    return true;
}

std::unique_ptr<Component> CircleCollider2D::Clone() const {
    auto c = std::make_unique<CircleCollider2D>();
    CopyColliderTo(*c);
    c->radius = radius;
    return c;
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    // Even-odd crossing test.
    bool inside = false;
    const size_t n = points.size();
    // j trails i and starts at the last point, so the closing edge is covered. With no points n -
    // 1 wraps, but the loop never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i], b = points[j];
        // An edge counts when its ends lie on different sides of p.y, which also skips level edges
        // and so keeps the divisor from being zero. In the square (0,0), (2,0), (2,2), (0,2), the
        // point (1,1) has the right edge at x = 2 beyond it and the left at 0 behind: one flip,
        // inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return n >= 3 && inside;
}

bool PolygonCollider2D::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"points", "offset", "isTrigger", "density", "friction", "bounciness"}, error) || !ConfigureCollider(props, error)) return false;
    if (props.contains("points")) {
        const Json& list = props["points"];
        if (!list.is_array() || list.size() < 3) {
            error = "points must be a list of at least three [x, y]";
            return false;
        }
        // The old points go before the new ones are checked, so a bad entry leaves a partial list
        // behind the false return.
        points.clear();
        for (const Json& p : list) {
            Vec2 v;
            if (!ReadVec2(p, v)) {
                error = "points must be a list of at least three [x, y]";
                return false;
            }
            points.push_back(v);
        }
    }
    return true;
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
    auto c = std::make_unique<PolygonCollider2D>();
    CopyColliderTo(*c);
    c->points = points;
    return c;
}

// Triggers are included, as isTrigger is not looked at. The pointers are not owned.
std::vector<Collider2D*> Physics2DQuery::OverlapPointAll(Vec2 world) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : FindObjectsOfType<Collider2D>())
        if (c->OverlapPoint(world)) out.push_back(c);
    return out;
}

// Tests the whole scene and takes the first hit, or null when there is none.
Collider2D* Physics2DQuery::OverlapPoint(Vec2 world) {
    auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
