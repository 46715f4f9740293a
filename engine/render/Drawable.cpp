#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Never destroyed, so drawables torn down at exit can still leave it.
std::vector<const WorldDrawable*>& LiveList() {
    static auto* live = new std::vector<const WorldDrawable*>;
    return *live;
}
}  // namespace

WorldDrawable::WorldDrawable() {
    LiveList().push_back(this);
    TouchTree();
}

WorldDrawable::WorldDrawable(const WorldDrawable&) : WorldDrawable() {}

WorldDrawable::~WorldDrawable() {
    std::erase(LiveList(), this);
    TouchTree();
}

const std::vector<const WorldDrawable*>& WorldDrawable::Live() { return LiveList(); }

}  // namespace engine
