/*
 * Keeps one in-memory catalogue of art entries, filled from JSON or from a packed binary copy of
 * the same files, and answers lookups by name. Load tries the packed file first and falls back to
 * merging the JSON files in order, and Merge and Remove then change the result. Public calls reach
 * the catalogue through Used, which runs a postponed load, and packed sprites stay as raw bytes
 * until Take decodes them. Code that tests, replaces or erases a sprite must therefore call Take
 * on its name first. The packed reader and writer must agree field by field.
 */
#include "engine/render/ArtCatalog.h"
#include "engine/render/ArtCatalogPack.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/core/PackedFile.h"
#include "engine/core/JsonValues.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The maps compare with std::less<> so a string_view can be looked up without building a string.
// The order they keep is also the order the packed file is written in, and Take's binary search
// relies on it.
struct Catalog {
    std::map<std::string, SpriteInfo, std::less<>> sprites;
    // Sprites that only an atlas's list made, which an entry of their own replaces but a later
    // atlas does not; the packed catalogue keeps the distinction.
    std::set<std::string, std::less<>> fromAtlas;
    // Sprite names are held as listed, without the atlas prefix: "a" under atlas "ui" is stored
    // here as "a" and in `sprites` as "ui/a".
    std::map<std::string, std::vector<std::string>, std::less<>> atlases;
    std::map<std::string, SkeletonInfo, std::less<>> skeletons;
    std::map<std::string, ClipInfo, std::less<>> clips;
    std::map<std::string, ParticleInfo, std::less<>> particles;
    // Sprites of the packed catalogue not asked for yet: a start names a few of the thousand, so
    // each is decoded into `sprites` when first looked up or touched (Take).
    struct Untaken {
        // Offsets from the start of `packedSprites`, not pointers or views, so they stay right
        // when the Catalog is moved.
        std::uint32_t nameAt, nameSize, at;
        // Stays true after the sprite is erased, so a removed sprite is not decoded from the
        // packed bytes again.
        bool taken;
    };
    std::string packedSprites;  // their entries, as the packed file holds them
    std::vector<Untaken> untaken;  // by name
    // Undecoded sprites count as content. ReadPacked overwrites a catalogue that reports empty, so
    // leaving them out would let a second load discard them.
    bool empty() const {
        return sprites.empty() && untaken.empty() && atlases.empty() && skeletons.empty() && clips.empty() &&
               particles.empty();
    }
};

// A function-local static is built on first call, so it does not depend on the order in which
// other statics are initialised.
Catalog& C() {
    static Catalog c;
    return c;
}

// Set by LoadOnFirstUse: the next lookup, merge or removal loads the catalogue first.
bool loadPending = false;

// The catalogue as the public calls see it, loaded first when its load was put off.
Catalog& Used() {
    // Load clears the flag before it does anything else, so the Merge calls it makes come back
    // through here without loading again.
    if (loadPending) ArtCatalog::Load();
    return C();
}

// A member of another kind reads as missing: catalogues also come from downloaded bundles.
float NumberOr(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    float value = fallback;
    // ReadFloat's result decides, so whatever a failed read left in `value` is not returned.
    return it != j.end() && ReadFloat(*it, value) ? value : fallback;
}

// Reads j[key] when present; false when it is there but of another kind.
bool Optional(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    // An absent key succeeds and leaves `out` alone, so the caller's default stands. Merge chains
    // these calls with && to reject an entry at its first bad member.
    return it == j.end() || ReadFloat(*it, out);
}
bool Optional(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

// Events without a string name are dropped without failing the entry, and a missing or non-numeric
// time becomes 0. A null default for "name" makes an absent key fail the is_string test.
void ReadEvents(const Json& j, std::vector<AnimationEvent>& out) {
    if (!j.is_array()) return;
    for (const Json& e : j)
        if (e.is_object() && e.value("name", Json()).is_string())
            out.push_back({e["name"].get<std::string>(), NumberOr(e, "time", 0.f)});
}

// Members that are absent keep the defaults in `s`. On failure `s` may be partly filled, so
// callers must use it only when this returns true; `why` is then the text for the log.
bool ReadSprite(const std::string& name, const Json& j, SpriteInfo& s, std::string& why) {
    s.name = name;
    if (!j.is_object()) { why = "entry must be an object"; return false; }
    if (j.contains("size") && !ReadVec2(j["size"], s.size)) { why = "bad \"size\""; return false; }
    if (j.contains("pivot") && !ReadVec2(j["pivot"], s.pivot)) { why = "bad \"pivot\""; return false; }
    if (j.contains("color")) {
        // Read into a local first, so the optional colour is set only by a colour that was read in
        // full.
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

// Linear search returning the first match, or null. The pointer leads into the `animations` vector
// and lasts only as long as that vector is left unchanged.
const SkeletonAnimationInfo* SkeletonInfo::FindAnimation(std::string_view animation) const {
    for (auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

namespace {
// False can mean that the file could not be opened, that it is not a JSON object, or that Merge
// skipped something; in the last case its good entries have still been added.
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
// Grows in Load, Merge, Remove and Clear. One call may raise it by more than one, since a JSON
// load also merges each file, so compare it for a difference and not for a step size.
long catalogGeneration = 0;
}  // namespace

// Does not go through Used, so asking for the generation does not start a postponed load. The
// first lookup that does load raises the number.
long ArtCatalog::generation() { return catalogGeneration; }

namespace {
constexpr std::string_view PackedKind = "art catalogue";

// The catalogue files under art/, in the order Load merges them; empty without catalog.json.
std::vector<std::string> CatalogFiles(const std::filesystem::path& art) {
    // The error_code form makes a file system error count as a missing file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(art / "catalog.json", ec)) return {};
    // Names are relative to art/, with the main file first. Later files win over earlier ones in a
    // merge, so the order matters, and Load compares this same list with the one stored in the
    // packed file.
    std::vector<std::string> files{"catalog.json"};
    for (const std::string& part : Files::ListFiles((art / "catalog").string(), ".json")) files.push_back("catalog/" + part);
    return files;
}

bool LoadJson(const std::filesystem::path& art, const std::vector<std::string>& files) {
    bool ok = true;
    // The file is loaded before `ok` is consulted; the other way round, && would skip the files
    // after the first failure.
    for (const std::string& file : files) ok = LoadCatalogFile(art / file) && ok;
    return ok;
}

void WriteColorFields(PackedWriter& w, const Color& c) {
    w.F32(c.r);
    w.F32(c.g);
    w.F32(c.b);
    w.F32(c.a);
}
// A flag byte, then four floats only when there is a colour. Sprite entries therefore vary in
// length, which IndexSprites has to follow.
void WriteColor(PackedWriter& w, const std::optional<Color>& c) {
    w.U8(c ? 1 : 0);
    if (c) WriteColorFields(w, *c);
}
Color ReadColorFields(PackedReader& r) {
    Color c;
    c.r = r.F32();
    c.g = r.F32();
    c.b = r.F32();
    c.a = r.F32();
    return c;
}
std::optional<Color> ReadOptionalColor(PackedReader& r) {
    if (!r.U8()) return std::nullopt;
    return ReadColorFields(r);
}
void WriteVec2(PackedWriter& w, Vec2 v) { w.F32(v.x); w.F32(v.y); }
Vec2 ReadVec2Fields(PackedReader& r) {
    Vec2 v;
    v.x = r.F32();
    v.y = r.F32();
    return v;
}
void WriteEvents(PackedWriter& w, const std::vector<AnimationEvent>& events) {
    w.U32(static_cast<std::uint32_t>(events.size()));
    for (const AnimationEvent& e : events) {
        w.Str(e.name);
        w.F32(e.time);
    }
}
// Mirrors WriteEvents. The r.ok() test in the loop stops it once the data runs out, whatever the
// stored count says.
void ReadEventList(PackedReader& r, std::vector<AnimationEvent>& out) {
    const std::uint32_t n = r.Count(8);
    out.reserve(n);
    for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        AnimationEvent e;
        e.name = std::string(r.Str());
        e.time = r.F32();
        out.push_back(std::move(e));
    }
}

// One packed sprite entry into `c`.
void ReadSpriteEntry(PackedReader& r, Catalog& c) {
    // Fields must be read in the order WritePackedArtCatalog writes them, and IndexSprites must
    // step over the same sequence; a change to one needs a change to all three.
    SpriteInfo s;
    s.name = std::string(r.Str());
    s.size = ReadVec2Fields(r);
    s.pivot = ReadVec2Fields(r);
    s.pixelsPerUnit = r.F32();
    s.color = ReadOptionalColor(r);
    for (float& b : s.border) b = r.F32();
    if (r.U8()) c.fromAtlas.insert(s.name);
    // The key is copied because `s`, which holds the name too, is moved in the same call. The end
    // hint suits entries arriving in name order; when Take decodes one from the middle it costs
    // only a search, and the entry still lands in its place.
    std::string name = s.name;
    c.sprites.emplace_hint(c.sprites.end(), std::move(name), std::move(s));
}

// Notes where each sprite entry is, to be read by Take; false when they are cut short.
bool IndexSprites(PackedReader& r, Catalog& c) {
    const std::uint32_t n = r.Count();
    const std::size_t start = r.offset();
    c.untaken.reserve(n);
    for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        const std::size_t at = r.offset();
        const std::string_view name = r.Str();
        // Str leaves the reader just past the text, so stepping back by its length finds the first
        // character: with the offset at start + 20 and an 11-character name, nameAt is stored as
        // 9.
        const std::size_t nameAt = r.offset() - name.size();
        for (int f = 0; f < 5; ++f) r.F32();  // size, pivot, pixels per unit
        if (r.U8())
            for (int f = 0; f < 4; ++f) r.F32();
        for (int f = 0; f < 4; ++f) r.F32();  // border
        r.U8();
        c.untaken.push_back({static_cast<std::uint32_t>(nameAt - start), static_cast<std::uint32_t>(name.size()),
                             static_cast<std::uint32_t>(at - start), false});
    }
    if (!r.ok()) return false;
    // Copies the bytes from the first entry to the end of the last one, which makes the catalogue
    // independent of the reader. Offsets were taken from `start`, so they index this copy
    // directly.
    c.packedSprites = std::string(r.Span(start, r.offset()));
    return true;
}

// Decodes the packed sprite `name` into the sprites if it is there and not taken yet, so that what
// follows finds it in the sprites as the eager load would have left it.
void Take(Catalog& c, std::string_view name) {
    if (c.untaken.empty()) return;
    auto nameOf = [&c](const Catalog::Untaken& u) { return std::string_view(c.packedSprites).substr(u.nameAt, u.nameSize); };
    // Binary search over names viewed in place in the packed bytes. lower_bound gives the first
    // name not less than the one asked for, so equality still has to be checked.
    auto it = std::lower_bound(c.untaken.begin(), c.untaken.end(), name,
                               [&](const Catalog::Untaken& u, std::string_view n) { return nameOf(u) < n; });
    if (it == c.untaken.end() || it->taken || nameOf(*it) != name) return;
    // Marked before the early return below, so an entry that lost to a replacement is not
    // considered again.
    it->taken = true;
    if (c.sprites.count(name)) return;  // replaced since
    // The view runs from this entry to the end of the block, but only one entry is read from it.
    PackedReader r(std::string_view(c.packedSprites).substr(it->at));
    ReadSpriteEntry(r, c);
}

// Into `into`, entries as a merge of the files would leave them; false when the file is cut short.
bool ReadPacked(PackedReader& r, Catalog& into) {
    // Everything is gathered in a local catalogue, so a file that turns out to be cut short leaves
    // `into` as it was and Load can read the JSON over the same state.
    Catalog c;
    // Over an empty catalogue (a start) the sprites wait to be asked for; over entries already
    // there they merge at once.
    const bool lazy = into.empty();
    if (lazy) {
        if (!IndexSprites(r, c)) return false;
    } else {
        for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok(); ++i) ReadSpriteEntry(r, c);
    }
    // Sections follow in the writer's order: atlases, skeletons, clips, particles. Each loop also
    // stops when the reader fails, and the single check after the last one rejects the whole
    // result.
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok(); ++i) {
        std::string name(r.Str());
        std::vector<std::string> list(r.Count(4));
        for (std::string& sprite : list) sprite = std::string(r.Str());
        c.atlases.emplace_hint(c.atlases.end(), std::move(name), std::move(list));
    }
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok(); ++i) {
        SkeletonInfo k;
        k.name = std::string(r.Str());
        k.size = ReadVec2Fields(r);
        k.color = ReadOptionalColor(r);
        k.skins.resize(r.Count(4));
        for (std::string& skin : k.skins) skin = std::string(r.Str());
        k.animations.resize(r.Count(8));
        for (SkeletonAnimationInfo& a : k.animations) {
            a.name = std::string(r.Str());
            a.duration = r.F32();
            ReadEventList(r, a.events);
        }
        std::string name = k.name;
        c.skeletons.emplace_hint(c.skeletons.end(), std::move(name), std::move(k));
    }
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok(); ++i) {
        ClipInfo clip;
        clip.name = std::string(r.Str());
        clip.length = r.F32();
        clip.loop = r.U8() != 0;
        ReadEventList(r, clip.events);
        std::string name = clip.name;
        c.clips.emplace_hint(c.clips.end(), std::move(name), std::move(clip));
    }
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok(); ++i) {
        ParticleInfo p;
        p.name = std::string(r.Str());
        p.duration = r.F32();
        p.startLifetime = r.F32();
        p.rate = r.F32();
        p.loop = r.U8() != 0;
        p.startColor = ReadColorFields(r);
        p.size = ReadVec2Fields(r);
        std::string name = p.name;
        c.particles.emplace_hint(c.particles.end(), std::move(name), std::move(p));
    }
    if (!r.ok()) return false;
    if (lazy) {
        // Replaces the empty catalogue whole, with the untaken table and its bytes moved together.
        into = std::move(c);
        return true;
    }
    // Over entries already there (a bundle's), as the files' merge would go: an atlas's sprite
    // does not replace one that is there.
    for (auto& [name, sprite] : c.sprites) {
        // Brings an undecoded sprite of the target into its map first, so that the emplace below
        // sees it as already there.
        Take(into, name);
        if (c.fromAtlas.count(name)) {
            // emplace does nothing when the name exists, and only a sprite really inserted is
            // marked as made by an atlas.
            if (into.sprites.emplace(name, sprite).second) into.fromAtlas.insert(name);
        } else {
            // An entry of its own replaces what was there and loses the atlas mark, just as in
            // Merge.
            into.sprites.insert_or_assign(name, sprite);
            into.fromAtlas.erase(name);
        }
    }
    for (auto& [name, list] : c.atlases) into.atlases.insert_or_assign(name, std::move(list));
    for (auto& [name, k] : c.skeletons) into.skeletons.insert_or_assign(name, std::move(k));
    for (auto& [name, clip] : c.clips) into.clips.insert_or_assign(name, std::move(clip));
    for (auto& [name, p] : c.particles) into.particles.insert_or_assign(name, std::move(p));
    return true;
}
}  // namespace

std::string PackedArtCatalogFile() {
    return (std::filesystem::path(PackedDataPath()) / "art-catalog.bin").string();
}

void ArtCatalog::LoadOnFirstUse() { loadPending = true; }

// Adds to what the catalogue already holds; call Clear first for a fresh start. False means that
// no catalogue was found, or that a JSON file failed or had entries skipped.
bool ArtCatalog::Load() {
    loadPending = false;
    ++catalogGeneration;
    const auto art = std::filesystem::path(Application::dataPath()) / "art";
    const std::vector<std::string> files = CatalogFiles(art);
    if (files.empty()) {
        Log::Warning("Art catalogue not found at " + (art / "catalog.json").string() + "; every sprite draws as a default box");
        return false;
    }
    PackedReader packed(PackedArtCatalogFile(), PackedKind, art.string());
    if (packed.fresh()) {
        // The packed file names the files it was made of; one added since makes it stale too.
        bool same = packed.Count() == files.size();
        // Stops at the first difference, so a reordered list counts as a different one too.
        for (size_t i = 0; same && i < files.size(); ++i) same = packed.Str() == files[i];
        // Files with bad entries are read as JSON, so that their log lines name them as before.
        const bool filesOk = same && packed.U8() != 0;
        // The tests run left to right, and the catalogue is touched only by ReadPacked, after the
        // others have passed.
        if (same && packed.ok() && filesOk && ReadPacked(packed, C())) return true;
        const char* why = !same              ? " lists other files"
                          : !packed.ok()     ? " is cut short"
                          : !filesOk         ? " was made of files with bad entries"
                                             : " is cut short";
        Log::Info("Packed art catalogue " + PackedArtCatalogFile() + why + "; reading the JSON");
    } else {
        Log::Info("Packed art catalogue " + PackedArtCatalogFile() + " is " + packed.why() + "; reading the JSON");
    }
    return LoadJson(art, files);
}

// Rebuilds the live catalogue from the JSON files on the way, so entries merged earlier from
// elsewhere are gone afterwards. Missing sources are reported before that happens and leave it
// alone.
bool WritePackedArtCatalog(const std::string& file) {
    const auto art = std::filesystem::path(Application::dataPath()) / "art";
    const std::vector<std::string> files = CatalogFiles(art);
    std::vector<PackedSource> sources;
    for (const std::string& name : files) {
        PackedSource s;
        if (!StatSource(art.string(), name, s, true)) return false;
        sources.push_back(std::move(s));
    }
    if (sources.empty()) {
        Log::Error("Art catalogue not found at " + (art / "catalog.json").string() + "; nothing to pack");
        return false;
    }
    // Clear also cancels a postponed load; otherwise the first Merge would load the catalogue,
    // possibly from the packed file. Reading only JSON leaves no sprite undecoded, so `c.sprites`
    // below is complete.
    ArtCatalog::Clear();
    const bool filesOk = LoadJson(art, files);
    const Catalog& c = C();
    PackedWriter w(PackedKind, sources);
    w.U32(static_cast<std::uint32_t>(files.size()));
    for (const std::string& name : files) w.Str(name);
    // Zero makes Load turn to the JSON files, whose bad entries are then logged again on each
    // load.
    w.U8(filesOk ? 1 : 0);
    w.U32(static_cast<std::uint32_t>(c.sprites.size()));
    // Map order gives the sorted names that Take's search needs. The loop must match
    // ReadSpriteEntry and IndexSprites.
    for (const auto& [name, s] : c.sprites) {
        w.Str(name);
        WriteVec2(w, s.size);
        WriteVec2(w, s.pivot);
        w.F32(s.pixelsPerUnit);
        WriteColor(w, s.color);
        for (float b : s.border) w.F32(b);
        w.U8(c.fromAtlas.count(name) ? 1 : 0);
    }
    w.U32(static_cast<std::uint32_t>(c.atlases.size()));
    for (const auto& [name, list] : c.atlases) {
        w.Str(name);
        w.U32(static_cast<std::uint32_t>(list.size()));
        for (const std::string& sprite : list) w.Str(sprite);
    }
    w.U32(static_cast<std::uint32_t>(c.skeletons.size()));
    for (const auto& [name, k] : c.skeletons) {
        w.Str(name);
        WriteVec2(w, k.size);
        WriteColor(w, k.color);
        w.U32(static_cast<std::uint32_t>(k.skins.size()));
        for (const std::string& skin : k.skins) w.Str(skin);
        w.U32(static_cast<std::uint32_t>(k.animations.size()));
        for (const SkeletonAnimationInfo& a : k.animations) {
            w.Str(a.name);
            w.F32(a.duration);
            WriteEvents(w, a.events);
        }
    }
    w.U32(static_cast<std::uint32_t>(c.clips.size()));
    for (const auto& [name, clip] : c.clips) {
        w.Str(name);
        w.F32(clip.length);
        w.U8(clip.loop ? 1 : 0);
        WriteEvents(w, clip.events);
    }
    w.U32(static_cast<std::uint32_t>(c.particles.size()));
    for (const auto& [name, p] : c.particles) {
        w.Str(name);
        w.F32(p.duration);
        w.F32(p.startLifetime);
        w.F32(p.rate);
        w.U8(p.loop ? 1 : 0);
        WriteColorFields(w, p.startColor);
        WriteVec2(w, p.size);
    }
    if (!w.Save(file)) {
        Log::Error("Cannot write the packed art catalogue " + file);
        return false;
    }
    return true;
}

// Works entry by entry: a bad one is logged and skipped while the rest still go in, so false does
// not mean that nothing was added. The generation rises even then.
bool ArtCatalog::Merge(const Json& j, const std::string& source) {
    ++catalogGeneration;
    if (!j.is_object()) {
        Log::Error("Art catalogue " + source + " must be a JSON object");
        return false;
    }
    // Runs a postponed load first, so these entries land on top of the catalogue's own and are not
    // overwritten by them later.
    auto& c = Used();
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
    // Sprites come before atlases so that an entry of its own in the same document is present when
    // an atlas lists that name, and is kept.
    if (auto it = j.find("sprites"); it != j.end() && it->is_object())
        for (auto s = it->begin(); s != it->end(); ++s) {
            SpriteInfo info;
            std::string why;
            if (ReadSprite(s.key(), *s, info, why)) {
                // Decoding the old entry first marks it taken and brings in its atlas mark, which
                // the erase below then clears.
                Take(c, s.key());
                c.sprites[s.key()] = info;
                if (auto made = c.fromAtlas.find(s.key()); made != c.fromAtlas.end()) c.fromAtlas.erase(made);
            }
            else bad("sprite '" + s.key() + "'", why);
        }
    if (auto it = j.find("atlases"); it != j.end() && it->is_object())
        for (auto a = it->begin(); a != it->end(); ++a) {
            const Json& entry = *a;
            if (!entry.is_array() && !entry.is_object()) {
                bad("atlas '" + a.key() + "'", "entry must be an object or a list");
                continue;
            }
            // The conditional produces a temporary, a copy even when the entry is itself the list,
            // and the const reference keeps it alive. An object without "sprites" gives an empty
            // list.
            const Json& list = entry.is_array() ? entry : entry.value("sprites", Json::array());
            if (!list.is_array()) {
                bad("atlas '" + a.key() + "'", "\"sprites\" must be a list of names");
                continue;
            }
            // An object atlas can set size, pivot, ppu and border for its sprites: with "size"
            // [64, 64], each sprite it creates starts at 64 by 64. A plain list leaves the
            // defaults.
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
                // Without this, a packed sprite not decoded yet would look absent and be replaced
                // by the atlas's defaults.
                Take(c, full);
                if (!c.sprites.count(full)) {
                    SpriteInfo s = base;
                    s.name = full;
                    // The atlas colour is not passed on, so each sprite falls back to the colour
                    // derived from its own name.
                    s.color.reset();
                    c.sprites[full] = s;
                    c.fromAtlas.insert(full);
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
                // Unlike a bad size, an unreadable colour does not reject the skeleton; it stays
                // without one.
                if (ReadColor(e["color"], col)) info.color = col;
            }
            if (e.contains("skins") && e["skins"].is_array()) {
                // A given list replaces the built-in "default" skin instead of adding to it.
                // Without a "skins" array, "default" remains.
                info.skins.clear();
                for (auto& k : e["skins"])
                    if (k.is_string()) info.skins.push_back(k);
            }
            if (e.contains("animations") && e["animations"].is_object())
                for (auto a = e["animations"].begin(); a != e["animations"].end(); ++a) {
                    SkeletonAnimationInfo anim;
                    anim.name = a.key();
                    // A bare number is short for the duration: "walk": 0.8 gives 0.8 and no
                    // events. A value that is neither number nor object still adds the animation,
                    // with duration 1.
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
            // A bare number is the length, so "open": 0.5 gives a clip of length 0.5 that does not
            // loop and has no events. An object may omit either member and keep its default.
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
            // One unreadable member rejects the whole preset, while absent members keep the
            // ParticleInfo defaults.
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

// Only the names in `j` matter, not their values. Entries are dropped whoever added them, and one
// that a Merge had replaced does not return to its earlier form.
void ArtCatalog::Remove(const Json& j) {
    ++catalogGeneration;
    if (!j.is_object()) return;
    auto& c = Used();
    auto each = [&](const char* kind, auto&& drop) {
        if (auto it = j.find(kind); it != j.end() && it->is_object())
            for (auto e = it->begin(); e != it->end(); ++e) drop(e.key());
    };
    each("sprites", [&](const std::string& name) {
        // Marks a waiting packed sprite as taken, so that the erase is final.
        Take(c, name);
        c.sprites.erase(name);
        c.fromAtlas.erase(name);
    });
    each("atlases", [&](const std::string& name) {
        // Goes by the list stored in the catalogue, not the one in `j`. The atlas is erased last
        // because the loop is still reading its list.
        if (auto a = c.atlases.find(name); a != c.atlases.end()) {
            for (const std::string& sprite : a->second) {
                Take(c, name + "/" + sprite);
                c.sprites.erase(name + "/" + sprite);
                c.fromAtlas.erase(name + "/" + sprite);
            }
            c.atlases.erase(a);
        }
    });
    each("skeletons", [&](const std::string& name) { c.skeletons.erase(name); });
    each("clips", [&](const std::string& name) { c.clips.erase(name); });
    each("particles", [&](const std::string& name) { c.particles.erase(name); });
}

// Pointers handed out by the Find calls are dangling after this. Undecoded packed sprites go as
// well.
void ArtCatalog::Clear() {
    loadPending = false;
    ++catalogGeneration;
    C() = Catalog{};
}

// A lookup may load the catalogue and add to it, so it is not a read-only call. Map nodes do not
// move on insertion, so the pointer survives later lookups, but not the removal of its entry or
// Clear.
const SpriteInfo* ArtCatalog::FindSprite(std::string_view name) {
    auto& s = Used().sprites;
    auto it = s.find(name);
    if (it == s.end()) {
        // Used has already dealt with a postponed load, so C is enough here. A name that is not in
        // the packed table leaves the map unchanged, and the second search misses again.
        Take(C(), name);
        it = s.find(name);
    }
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
    // Default boxes live apart from the catalogue, so they do not make FindSprite succeed and
    // Clear does not drop them. The catalogue is asked first, so a sprite added later takes over
    // from its default.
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

// Returns a copy of the names without the atlas prefix, fit for the two-argument FindSprite; an
// unknown atlas gives an empty list.
std::vector<std::string> ArtCatalog::AtlasSprites(std::string_view atlas) {
    auto& c = Used();
    auto it = c.atlases.find(atlas);
    return it == c.atlases.end() ? std::vector<std::string>{} : it->second;
}

const SkeletonInfo* ArtCatalog::FindSkeleton(std::string_view name) {
    auto& c = Used();
    auto it = c.skeletons.find(name);
    return it == c.skeletons.end() ? nullptr : &it->second;
}

const ClipInfo* ArtCatalog::FindClip(std::string_view name) {
    auto& c = Used();
    auto it = c.clips.find(name);
    return it == c.clips.end() ? nullptr : &it->second;
}

const ParticleInfo* ArtCatalog::FindParticle(std::string_view name) {
    auto& c = Used();
    auto it = c.particles.find(name);
    return it == c.particles.end() ? nullptr : &it->second;
}

Color ArtCatalog::ColorForName(std::string_view name) {
    // 32-bit FNV-1a, whose unsigned arithmetic wraps by definition. The cast to uint8_t keeps
    // bytes above 127 from being sign-extended where char is signed, which would change the colour
    // between platforms.
    uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    // Hue from the hash, moderate saturation and lightness so the name stays readable on it.
    float hue = static_cast<float>(h % 360) / 60.f;
    // HSL to RGB. With h % 360 at 90, hue is 1.5, cc is 0.9 * 0.45 = 0.405, x is 0.2025 and m is
    // 0.3475; sector 1 then gives about (0.55, 0.75, 0.35).
    float s = 0.45f, l = 0.55f;
    float cc = (1 - std::fabs(2 * l - 1)) * s;
    float x = cc * (1 - std::fabs(std::fmod(hue, 2.f) - 1));
    float m = l - cc / 2;
    float r = 0, g = 0, b = 0;
    // hue lies from 0 up to but not including 6, so the default case is sector 5. The channel a
    // case leaves out stays 0 and becomes m, which keeps results between about 0.35 and 0.75.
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
