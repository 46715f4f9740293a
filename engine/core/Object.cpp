#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 0;
}

Object::Object() : control_(std::make_shared<ObjectControl>()) {
    control_->target = this;
    control_->instanceId = ++nextInstanceId;
}

Object::~Object() { control_->target = nullptr; }

}  // namespace engine
