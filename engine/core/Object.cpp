/*
 * Gives each object its control block and an id counted from 1, and moves the activity generation
 * at birth and death.
 */
#include "engine/core/Object.h"

namespace engine {

uint64_t detail::activityGeneration = 0;

namespace {
int nextInstanceId = 0;
}

Object::Object() : control_(std::make_shared<ObjectControl>()) {
    control_->target = this;
    control_->instanceId = ++nextInstanceId;
    TouchActivity();
}

Object::~Object() {
    control_->target = nullptr;
    TouchActivity();
}

}  // namespace engine
