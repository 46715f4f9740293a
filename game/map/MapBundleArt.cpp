/*
 * Swaps an image's placeholder for the sprite of the configured name as the object awakes, looking
 * it up in the shared GameSetting::listSpriteMap. The lookup happens once, so the sprites must be
 * in that map before Awake runs.
 */
#include "map/MapBundleArt.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(MapBundleArt);

namespace {
// One line per world whose bundle is missing, not one per picture; a fresh engine says it again.
int reportedWorld = 0;
const bool forgetOnReset = (engine::Engine::AddResetListener([] { reportedWorld = 0; }), true);
}  // namespace

bool MapBundleArt::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"bundleSprite"}, error)) return false;
    return engine::ReadProp(props, "bundleSprite", sprite, error);
}

void MapBundleArt::Awake() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    const auto& sprites = GameSetting::listSpriteMap;
    if (sprites) {
        auto found = sprites->find(sprite);
        if (found != sprites->end()) {
            image->SetSprite(found->second);
            return;
        }
    }
    // Only the last reported world is remembered: several missing pictures in world 3 log one
    // line, while going from world 3 to 4 and back logs again for 3.
    if (reportedWorld == GameSetting::IDWorldMap) return;
    reportedWorld = GameSetting::IDWorldMap;
    engine::Log::Warning("MapBundleArt: the map bundle of world " + std::to_string(GameSetting::IDWorldMap) +
                         " is not loaded or lacks '" + sprite + "'; the map shows its placeholder art");
}
