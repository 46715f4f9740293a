#pragma once
// The art catalogue (assets/art/catalog.json): every sprite, atlas, skeleton, clip animation and
// particle preset the game names, with the sizes, durations and events its placeholders need.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

struct SpriteInfo {
    std::string name;
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    std::optional<Color> color;  // otherwise derived from the name
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, for sliced drawing
};

struct AnimationEvent {
    std::string name;
    float time = 0;
};

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 1.f;
    std::vector<AnimationEvent> events;
};

struct SkeletonInfo {
    std::string name;
    Vec2 size{200, 200};
    std::optional<Color> color;
    std::vector<std::string> skins{"default"};
    std::vector<SkeletonAnimationInfo> animations;
    const SkeletonAnimationInfo* FindAnimation(std::string_view animation) const;
};

struct ClipInfo {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

struct ParticleInfo {
    std::string name;
    float duration = 1.f;
    float startLifetime = 1.f;
    float rate = 10.f;
    bool loop = false;
    Color startColor{1, 1, 1, 1};
    Vec2 size{64, 64};
};

struct ArtCatalog {
    // Reads Application::dataPath()/art/catalog.json, then art/catalog/*.json in name order; a malformed
    // file logs and adds nothing.
    static bool Load();
    // Load, put off until the catalogue is first looked up, merged into or removed from: a start
    // whose first scene names no art reads none of it. Clear and Load cancel it.
    static void LoadOnFirstUse();
    // Adds or replaces entries (content bundles bring their own); `source` names them in logs.
    static bool Merge(const Json& catalog, const std::string& source);
    // Drops the entries a Merge of `catalog` added, atlas sprites included (an unloaded bundle's art).
    static void Remove(const Json& catalog);
    static void Clear();

    // "UI2020/btn_close", or "<atlas path>/<sprite>" for a sprite listed under an atlas.
    static const SpriteInfo* FindSprite(std::string_view name);
    static const SpriteInfo* FindSprite(std::string_view atlas, std::string_view sprite);
    // The entry, or a default box; a missing name is logged once.
    static const SpriteInfo& SpriteOrDefault(std::string_view name);
    static std::vector<std::string> AtlasSprites(std::string_view atlas);

    static const SkeletonInfo* FindSkeleton(std::string_view name);
    static const ClipInfo* FindClip(std::string_view name);
    static const ParticleInfo* FindParticle(std::string_view name);

    // A stable, pleasant colour for a name without one of its own.
    static Color ColorForName(std::string_view name);
    // Grows whenever entries are added, replaced or dropped, so a drawn picture can tell it is stale.
    static long generation();
};

}  // namespace engine
