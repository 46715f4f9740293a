/*
 * Fills the node table once in Start, so that an index into LstNodePostion is the CustomerRoutes
 * node number.
 */
#include "level/play/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "level/play/CustomerRoutes.h"

REGISTER_COMPONENT(Map);

void Map::Awake() {
    if (Current() && Current() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // A child object is not marked persistent and goes with its parent.
    if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
}

void Map::Start() {
    LstNodePostion.clear();
    const int count = CustomerRoutes::Columns * CustomerRoutes::Rows;
    LstNodePostion.reserve(count);
    for (int node = 0; node < count; ++node) LstNodePostion.push_back(CustomerRoutes::NodePosition(node));
}
