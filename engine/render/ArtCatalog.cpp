#include "engine/render/ArtCatalog.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/core/JsonValues.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Catalog {
    std::map<std::string, SpriteInfo, std::less<>> sprites;
    std::map<std::string, std::vector<std::string>, std::less<>> atlases;
    std::map<std::string, SkeletonInfo, std::less<>> skeletons;
    std::map<std::string, ClipInfo, std::less<>> clips;
    std::map<std::string, ParticleInfo, std::less<>> particles;
};

Catalog& C() {
    static Catalog c;
    return c;
}

// A member of another kind reads as missing: catalogues also come from downloaded bundles.
float NumberOr(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    float value = fallback;
    return it != j.end() && ReadFloat(*it, value) ? value : fallback;
}

// Reads j[key] when present; false when it is there but of another kind.
bool Optional(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    return it == j.end() || ReadFloat(*it, out);
}
bool Optional(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

void ReadEvents(const Json& j, std::vector<AnimationEvent>& out) {
    if (!j.is_array()) return;
    for (const Json& e : j)
        if (e.is_object() && e.value("name", Json()).is_string())
            out.push_back({e["name"].get<std::string>(), NumberOr(e, "time", 0.f)});
}

bool ReadSprite(const std::string& name, const Json& j, SpriteInfo& s, std::string& why) {
    s.name = name;
    if (!j.is_object()) { why = "entry must be an object"; return false; }
    if (j.contains("size") && !ReadVec2(j["size"], s.size)) { why = "bad \"size\""; return false; }
    if (j.contains("pivot") && !ReadVec2(j["pivot"], s.pivot)) { why = "bad \"pivot\""; return false; }
    if (j.contains("color")) {
        Color c;
        if (!ReadColor(j["color"], c)) { why = "bad \"color\""; return false; }
        s.color = c;
    }
    if (j.contains("ppu") && !ReadFloat(j["ppu"], s.pixelsPerUnit)) { why = "bad \"ppu\""; return false; }
    if (j.contains("border")) {
        const Json& b = j["border"];
        if (!b.is_array() || b.size() != 4) { why = "bad \"border\""; return false; }
        for (int i = 0; i < 4; ++i)
            if (!ReadFloat(b[i], s.border[i])) { why = "bad \"border\""; return false; }
    }
    return true;
}

}  // namespace

const SkeletonAnimationInfo* SkeletonInfo::FindAnimation(std::string_view animation) const {
    for (auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

namespace {
bool LoadCatalogFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    Json j = ParseJson(text.str());
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Art catalogue " + file.string() + " is not valid JSON; its sprites draw as default boxes");
        return false;
    }
    return ArtCatalog::Merge(j, file.string());
}
}  // namespace

namespace {
long catalogGeneration = 0;
}  // namespace

long ArtCatalog::generation() { return catalogGeneration; }

bool ArtCatalog::Load() {
    ++catalogGeneration;
    const auto art = std::filesystem::path(Application::dataPath()) / "art";
    const auto file = art / "catalog.json";
    if (!std::filesystem::exists(file)) {
        Log::Warning("Art catalogue not found at " + file.string() + "; every sprite draws as a default box");
        return false;
    }
    bool ok = LoadCatalogFile(file);
    // Each part of the game may keep its art in a file of its own under art/catalog/, merged in name order.
    std::error_code ec;
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(art / "catalog", ec))
        if (entry.path().extension() == ".json") parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) ok = LoadCatalogFile(part) && ok;
    return ok;
}

bool ArtCatalog::Merge(const Json& j, const std::string& source) {
    ++catalogGeneration;
    if (!j.is_object()) {
        Log::Error("Art catalogue " + source + " must be a JSON object");
        return false;
    }
    auto& c = C();
    bool ok = true;
    auto bad = [&](const std::string& what, const std::string& why) {
        Log::Error("Art catalogue " + source + ": " + what + ": " + why + "; entry skipped");
        ok = false;
    };
    for (const char* kind : {"sprites", "atlases", "skeletons", "clips", "particles"})
        if (auto it = j.find(kind); it != j.end() && !it->is_object()) {
            Log::Error("Art catalogue " + source + ": \"" + kind + "\" must map names to entries; skipped");
            ok = false;
        }
    if (auto it = j.find("sprites"); it != j.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) {
            SpriteInfo info;
            std::string why;
            if (ReadSprite(s.key(), *s, info, why)) c.sprites[s.key()] = info;
            else bad("sprite '" + s.key() + "'", why);
        }
    if (auto it = j.find("atlases"); it != j.end() && it->is_object())
        for (auto a = it->begin(); a != it->end(); ++a) {
            const Json& entry = *a;
            if (!entry.is_array() && !entry.is_object()) {
                bad("atlas '" + a.key() + "'", "entry must be an object or a list");
                continue;
            }
            const Json& list = entry.is_array() ? entry : entry.value("sprites", Json::array());
            if (!list.is_array()) {
                bad("atlas '" + a.key() + "'", "\"sprites\" must be a list of names");
                continue;
            }
            SpriteInfo base;
            std::string why;
            if (entry.is_object()) {
                Json copy = entry;
                copy.erase("sprites");
                if (!ReadSprite(a.key(), copy, base, why)) { bad("atlas '" + a.key() + "'", why); continue; }
            }
            std::vector<std::string> names;
            for (const Json& n : list) {
                if (!n.is_string()) continue;
                names.push_back(n.get<std::string>());
                std::string full = a.key() + "/" + n.get<std::string>();
                if (!c.sprites.count(full)) {
                    SpriteInfo s = base;
                    s.name = full;
                    s.color.reset();
                    c.sprites[full] = s;
                }
            }
            c.atlases[a.key()] = std::move(names);
        }
    if (auto it = j.find("skeletons"); it != j.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) {
            SkeletonInfo info;
            info.name = s.key();
            const Json& e = *s;
            if (!e.is_object()) { bad("skeleton '" + s.key() + "'", "entry must be an object"); continue; }
            if (e.contains("size") && !ReadVec2(e["size"], info.size)) { bad("skeleton '" + s.key() + "'", "bad \"size\""); continue; }
            if (e.contains("color")) {
                Color col;
                if (ReadColor(e["color"], col)) info.color = col;
            }
            if (e.contains("skins") && e["skins"].is_array()) {
                info.skins.clear();
                for (auto& k : e["skins"])
                    if (k.is_string()) info.skins.push_back(k);
            }
            if (e.contains("animations") && e["animations"].is_object())
                for (auto a = e["animations"].begin(); a != e["animations"].end(); ++a) {
                    SkeletonAnimationInfo anim;
                    anim.name = a.key();
                    if (a->is_number()) anim.duration = NumberOr(e["animations"], a.key().c_str(), 1.f);
                    else if (a->is_object()) {
                        anim.duration = NumberOr(*a, "duration", 1.f);
                        ReadEvents(a->value("events", Json::array()), anim.events);
                    }
                    info.animations.push_back(std::move(anim));
                }
            c.skeletons[s.key()] = std::move(info);
        }
    if (auto it = j.find("clips"); it != j.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) {
            ClipInfo info;
            info.name = s.key();
            bool read = s->is_number() ? ReadFloat(*s, info.length)
                                       : s->is_object() && Optional(*s, "length", info.length) && Optional(*s, "loop", info.loop);
            if (!read) {
                bad("clip '" + s.key() + "'", "must be a length or an object of \"length\", \"loop\" and \"events\"");
                continue;
            }
            if (s->is_object()) ReadEvents(s->value("events", Json::array()), info.events);
            c.clips[s.key()] = std::move(info);
        }
    if (auto it = j.find("particles"); it != j.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) {
            ParticleInfo info;
            info.name = s.key();
            const Json& e = *s;
            const bool read = e.is_object() && Optional(e, "duration", info.duration) &&
                              Optional(e, "lifetime", info.startLifetime) && Optional(e, "rate", info.rate) &&
                              Optional(e, "loop", info.loop) && (!e.contains("color") || ReadColor(e["color"], info.startColor)) &&
                              (!e.contains("size") || ReadVec2(e["size"], info.size));
            if (!read) {
                bad("particle '" + s.key() + "'", "must be an object of numbers, \"loop\", \"color\" and \"size\"");
                continue;
            }
            c.particles[s.key()] = std::move(info);
        }
    return ok;
}

void ArtCatalog::Remove(const Json& j) {
    ++catalogGeneration;
    if (!j.is_object()) return;
    auto& c = C();
    auto each = [&](const char* kind, auto&& drop) {
        if (auto it = j.find(kind); it != j.end() && it->is_object())
            for (auto e = it->begin(); e != it->end(); ++e) drop(e.key());
    };
    each("sprites", [&](const std::string& name) { c.sprites.erase(name); });
    each("atlases", [&](const std::string& name) {
        if (auto a = c.atlases.find(name); a != c.atlases.end()) {
            for (const std::string& sprite : a->second) c.sprites.erase(name + "/" + sprite);
            c.atlases.erase(a);
        }
    });
    each("skeletons", [&](const std::string& name) { c.skeletons.erase(name); });
    each("clips", [&](const std::string& name) { c.clips.erase(name); });
    each("particles", [&](const std::string& name) { c.particles.erase(name); });
}

void ArtCatalog::Clear() {
    ++catalogGeneration;
    C() = Catalog{};
}

const SpriteInfo* ArtCatalog::FindSprite(std::string_view name) {
    auto& s = C().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}

const SpriteInfo* ArtCatalog::FindSprite(std::string_view atlas, std::string_view sprite) {
    std::string full(atlas);
    full += "/";
    full += sprite;
    return FindSprite(full);
}

const SpriteInfo& ArtCatalog::SpriteOrDefault(std::string_view name) {
    if (const SpriteInfo* s = FindSprite(name)) return *s;
    static std::map<std::string, SpriteInfo, std::less<>> defaults;
    auto it = defaults.find(name);
    if (it == defaults.end()) {
        Log::WarningOnce("sprite:" + std::string(name), "Sprite '" + std::string(name) + "' is not in the art catalogue");
        SpriteInfo s;
        s.name = std::string(name);
        it = defaults.emplace(std::string(name), s).first;
    }
    return it->second;
}

std::vector<std::string> ArtCatalog::AtlasSprites(std::string_view atlas) {
    auto it = C().atlases.find(atlas);
    return it == C().atlases.end() ? std::vector<std::string>{} : it->second;
}

const SkeletonInfo* ArtCatalog::FindSkeleton(std::string_view name) {
    auto it = C().skeletons.find(name);
    return it == C().skeletons.end() ? nullptr : &it->second;
}

const ClipInfo* ArtCatalog::FindClip(std::string_view name) {
    auto it = C().clips.find(name);
    return it == C().clips.end() ? nullptr : &it->second;
}

const ParticleInfo* ArtCatalog::FindParticle(std::string_view name) {
    auto it = C().particles.find(name);
    return it == C().particles.end() ? nullptr : &it->second;
}

Color ArtCatalog::ColorForName(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    // Hue from the hash, moderate saturation and lightness so the name stays readable on it.
    float hue = static_cast<float>(h % 360) / 60.f;
    float s = 0.45f, l = 0.55f;
    float cc = (1 - std::fabs(2 * l - 1)) * s;
    float x = cc * (1 - std::fabs(std::fmod(hue, 2.f) - 1));
    float m = l - cc / 2;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = cc; g = x; break;
        case 1: r = x; g = cc; break;
        case 2: g = cc; b = x; break;
        case 3: g = x; b = cc; break;
        case 4: r = x; b = cc; break;
        default: r = cc; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace engine
