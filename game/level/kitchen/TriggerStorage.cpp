/*
 * Forwards a press on its touch area to a storage slot's OnClickServe. Awake resolves the slot
 * from the configured path first, then from a StorageBase found through the parents; with neither,
 * a press does nothing.
 */
#include "level/kitchen/TriggerStorage.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(TriggerStorage);

void TriggerStorage::Awake() {
    if (!stgPath_.empty()) stg = Require<StorageBase>(stgPath_);
    if (!stg) stg = engine::Handle<StorageBase>(GetComponentInParent<StorageBase>());
}

void TriggerStorage::OnPointerDown(engine::PointerEventData&) {
    if (stg) stg->OnClickServe();
}

bool TriggerStorage::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"stg"}, error) && engine::ReadProp(props, "stg", stgPath_, error);
}
