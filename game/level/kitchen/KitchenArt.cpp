/*
 * Turns the kitchen's art names into the current restaurant's sprites and skeletons and applies
 * them. Both kinds of name go through one lookup that falls back to the name itself, so callers
 * get a string even when the content table is unset. The skeleton and image helpers do nothing on
 * null, so callers may pass references that were not bound.
 */
#include "level/kitchen/KitchenArt.h"

#include <map>
#include <optional>

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "engine/ui/Image.h"
#include "engine/platform/Log.h"

namespace {
std::string Lookup(const std::optional<std::map<std::string, std::string>>& content, const std::string& name, const char* kind) {
    if (content) {
        auto it = content->find(name);
        if (it != content->end()) return it->second;
    }
    // The once-only key joins kind and name but not the restaurant, so one name missing in two
    // restaurants shares a key.
    engine::Log::WarningOnce(std::string("KitchenArt.") + kind + "." + name,
                             std::string("Restaurant ") + std::to_string(GameSetting::IDRestaurant) + " content has no " + kind +
                                 " '" + name + "'; drawing the name itself");
    return name;
}
}  // namespace

std::string KitchenArt::ResSprite(const std::string& name) { return Lookup(GameSetting::listSpriteRes, name, "sprite"); }
std::string KitchenArt::ResSkeleton(const std::string& name) { return Lookup(GameSetting::listSpineRes, name, "skeleton"); }

engine::TrackEntryPtr KitchenArt::Play(engine::SkeletonGraphic* skeleton, const std::string& name, bool loop, float speed) {
    if (!skeleton) return nullptr;
    engine::TrackEntryPtr entry = skeleton->animationState().SetAnimation(0, name, loop);
    // The speed belongs to this track entry, so the next Play sets its own.
    if (entry) entry->timeScale = speed;
    return entry;
}

void KitchenArt::Reinit(const engine::Handle<engine::SkeletonGraphic>& skeleton) {
    if (skeleton) skeleton->Initialize(true);
}

void KitchenArt::SetResSprite(engine::Image* image, const std::string& name, bool nativeSize) {
    if (!image) return;
    image->SetSprite(ResSprite(name));
    if (nativeSize) image->SetNativeSize();
}

void KitchenArt::Show(engine::Image* image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

// Caps the upgrade level for art names: 5 reads as 3, while 2 stays 2.
int KitchenArt::Level(int item) { return std::min(3, StationUpgradeLevel(0, item).get()); }
