/*
 * Finds JSON templates, keeps them parsed and turns them into trees of game objects. A path is
 * looked up among the registered templates first, then in the cache, then on disk, where a
 * successful read fills the cache. Build and Instantiate each give a fresh TemplateBuilder to one
 * Run, which builds the whole tree, puts it in its scene or under its parent, and only then
 * activates it. The first error ends the build, and Run logs it and destroys what was made.
 * Templates are held by shared pointers, so clearing the cache does not pull them from under
 * components that still point into them.
 */
#include "engine/scene/Prefabs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonParse.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Lifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Shared, so the components built from a template keep their values by pointing into it, and a
// template dropped from here stays alive while they do.
using KeptTemplate = std::shared_ptr<const Json>;

// Holds both templates and scenes, the latter under keys that begin with "scene:". The transparent
// comparison lets a string_view be looked up without making a string.
std::map<std::string, KeptTemplate, std::less<>>& Cache() {
    static std::map<std::string, KeptTemplate, std::less<>> cache;
    return cache;
}

std::function<void(GameObject&)>& ObjectBuiltHook() {
    static std::function<void(GameObject&)> hook;
    return hook;
}

// Kept apart from the cache because these have no file under the data path to be read from again:
// ClearCache must not lose them.
std::map<std::string, KeptTemplate, std::less<>>& Registered() {
    static std::map<std::string, KeptTemplate, std::less<>> registered;
    return registered;
}

// The pointer leads into the map and holds until that entry is erased or the cache cleared; adding
// other entries does not move it. Failures are not remembered, so a file that was missing or
// malformed is tried again on the next call.
const KeptTemplate* LoadFile(const std::string& key, const std::filesystem::path& file) {
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return &it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Template '" + key + "' not found (" + file.string() + ")");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = std::make_shared<const Json>(ParseJson(text.str()));
    if (parsed->is_discarded() || !parsed->is_object()) {
        Log::Error("Template '" + key + "' is not a valid JSON object (" + file.string() + ")");
        return nullptr;
    }
    return &cache.emplace(key, std::move(parsed)).first->second;
}

const KeptTemplate* LoadKept(std::string_view path) {
    // A registered template hides a file of the same path, even one already in the cache.
    if (auto it = Registered().find(path); it != Registered().end()) return &it->second;
    std::string key(path);
    return LoadFile(key, std::filesystem::path(Application::dataPath()) / "prefabs" / (key + ".json"));
}

// Far above the real templates; they stop a deep or self-multiplying template before it takes the
// stack or the memory.
constexpr int MaxTreeDepth = 64;
// The depth limit alone would not bound the total: if each object held two more, 15 levels would
// already make 32,767 objects.
constexpr int MaxObjectsPerBuild = 20000;

struct Anchor { const char* name; Vec2 min, max; };
// Corners are fractions of the parent, with y = 1 at the top. Where min and max differ the
// rectangle stretches along that axis: "stretch-top" spans x from 0 to 1 and is pinned at y = 1.
constexpr Anchor AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},   {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},            {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},           {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},          {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},         {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},          {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}},       {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}}, {"stretch-right", {1, 0}, {1, 1}},
};

}  // namespace

// Builds object trees from template nodes, without running any hook until the tree is whole.
struct TemplateBuilder {
    std::string origin;
    std::string error;
    std::string errorPath;
    // Nesting at this moment; it falls again as nodes finish, while `built` only grows over the
    // run.
    int depth = 0;
    int built = 0;

    // Always returns false, so a caller can report and leave in one statement. Only the first
    // message is kept, with the path of the object it arose at.
    bool Fail(const std::string& path, std::string message) {
        if (error.empty()) {
            error = std::move(message);
            errorPath = path;
        }
        return false;
    }

    bool ApplyTransform(GameObject* go, const Json& t, const std::string& path) {
        if (!t.is_object()) return Fail(path, "\"transform\" must be an object");
        for (auto it = t.begin(); it != t.end(); ++it) {
            const std::string& k = it.key();
            Vec3 v3;
            Vec2 v2;
            float f;
            // Each test also reads the value, so a known key with an unreadable value falls
            // through to the last branch and is reported like an unknown key. A scale may be one
            // number or a pair: 2 gives (2, 2, 1) and [2, 3] gives (2, 3, 1).
            if (k == "pos" && ReadVec3(*it, v3)) go->transform()->SetLocalPosition(v3);
            else if (k == "rot" && ReadFloat(*it, f)) go->transform()->SetLocalRotationZ(f);
            else if (k == "scale" && ReadFloat(*it, f)) go->transform()->SetLocalScale({f, f, 1});
            else if (k == "scale" && ReadVec2(*it, v2)) go->transform()->SetLocalScale({v2.x, v2.y, 1});
            else return Fail(path, "bad transform value \"" + k + "\"");
        }
        return true;
    }

    bool ApplyRect(GameObject* go, const Json& r, const std::string& path) {
        // Null when the object was created without a rect transform; BuildNodeAt asks for one
        // whenever the node or its base has a "rect" key.
        RectTransform* rt = go->rectTransform();
        if (!r.is_object() || !rt) return Fail(path, "\"rect\" must be an object");
        for (auto it = r.begin(); it != r.end(); ++it) {
            const std::string& k = it.key();
            Vec2 v2;
            float f;
            if (k == "anchor") {
                if (it->is_string()) {
                    bool found = false;
                    for (auto& a : AnchorPresets)
                        if (*it == a.name) { rt->SetAnchorMin(a.min); rt->SetAnchorMax(a.max); found = true; }
                    if (!found) return Fail(path, "unknown anchor \"" + it->get<std::string>() + "\"");
                } else if (Vec2 lo, hi; it->is_array() && it->size() == 4 && ReadVec2(Json::array({(*it)[0], (*it)[1]}), lo) &&
                                        ReadVec2(Json::array({(*it)[2], (*it)[3]}), hi)) {
                    // Four numbers are min x, min y, max x, max y: [0.1, 0, 0.9, 1] leaves a tenth
                    // of the parent free at the left and right.
                    rt->SetAnchorMin(lo);
                    rt->SetAnchorMax(hi);
                } else {
                    return Fail(path, "bad anchor value");
                }
            } else if (k == "anchorMin" && ReadVec2(*it, v2)) rt->SetAnchorMin(v2);
            else if (k == "anchorMax" && ReadVec2(*it, v2)) rt->SetAnchorMax(v2);
            else if (k == "pivot" && ReadVec2(*it, v2)) rt->SetPivot(v2);
            else if (k == "pos" && ReadVec2(*it, v2)) rt->SetAnchoredPosition(v2);
            else if (k == "size" && ReadVec2(*it, v2)) rt->SetSizeDelta(v2);
            else if (k == "rot" && ReadFloat(*it, f)) rt->SetLocalRotationZ(f);
            else if (k == "scale" && ReadFloat(*it, f)) rt->SetLocalScale({f, f, 1});
            else if (k == "scale" && ReadVec2(*it, v2)) rt->SetLocalScale({v2.x, v2.y, 1});
            else return Fail(path, "bad rect value \"" + k + "\"");
        }
        // An axis the anchors stretch and no size names fills the parent exactly: the default size
        // would otherwise spill past it on both sides.
        const bool anchored = r.contains("anchor") || r.contains("anchorMin") || r.contains("anchorMax");
        if (anchored && !r.contains("size")) {
            // "stretch-top" without a size zeroes only the width and leaves the height as it was.
            // Just this rect's own keys count, so an instance that sets stretching anchors without
            // a size also drops the size its base gave on that axis.
            if (rt->anchorMin().x != rt->anchorMax().x) rt->SetSizeDeltaX(0);
            if (rt->anchorMin().y != rt->anchorMax().y) rt->SetSizeDeltaY(0);
        }
        return true;
    }

    // `owner` holds `list` when it comes from a kept template (null otherwise): the components then
    // point into it rather than copying their values.
    bool AddComponents(GameObject* go, const Json& list, const std::string& path, const char* key,
                       const KeptTemplate& owner) {
        if (!list.is_array()) return Fail(path, std::string("\"") + key + "\" must be a list");
        for (const Json& entry : list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                return Fail(path, std::string("an entry of \"") + key + "\" has no \"type\"");
            std::string type = entry["type"].get<std::string>();
            std::string why;
            // The pointer handed over shares ownership of the whole template but points at this
            // one entry, so a component holding it keeps the template alive. Without an owner it
            // is null.
            auto c = ComponentRegistry::Create(type, entry, why, owner ? KeptTemplate(owner, &entry) : nullptr);
            if (!c) return Fail(path, type + ": " + why);
            go->AddComponentRaw(std::move(c));
        }
        return true;
    }

    // `node` may itself be an instance of another template ("prefab"); its own keys then override.
    GameObject* BuildNode(const Json& node, Transform* parent, const std::string& parentPath, const KeptTemplate& owner) {
        // The limits are checked before anything is created. The root enters at depth 0, so 64
        // levels pass and the 65th is refused.
        if (!node.is_object()) {
            Fail(parentPath, "an object node must be a JSON object");
            return nullptr;
        }
        if (depth >= MaxTreeDepth) {
            Fail(parentPath, "objects nest deeper than " + std::to_string(MaxTreeDepth) + " levels (a cycle?)");
            return nullptr;
        }
        if (built >= MaxObjectsPerBuild) {
            Fail(parentPath, "the template builds more than " + std::to_string(MaxObjectsPerBuild) + " objects");
            return nullptr;
        }
        ++depth;
        GameObject* go = BuildNodeAt(node, parent, parentPath, owner);
        --depth;
        return go;
    }

    // Applies the base template first and the node's own keys over it. Single values are
    // overwritten, while components and children add up, the base's coming first.
    GameObject* BuildNodeAt(const Json& node, Transform* parent, const std::string& parentPath, const KeptTemplate& owner) {
        const Json* base = nullptr;
        KeptTemplate baseOwner;
        if (auto it = node.find("prefab"); it != node.end()) {
            if (!it->is_string()) { Fail(parentPath, "\"prefab\" must be a path"); return nullptr; }
            const KeptTemplate* kept = LoadKept(it->get<std::string>());
            if (kept) {
                // Holds the base for as long as this node is being built, even if its map entry is
                // replaced or dropped meanwhile.
                baseOwner = *kept;
                base = kept->get();
            }
            if (!base) { Fail(parentPath, "nested template '" + it->get<std::string>() + "' is missing"); return nullptr; }
        }
        // The node's own name wins over the base's, and this default serves when neither has one.
        // A base name that is not text is passed over, but one on the node is an error.
        std::string name = "GameObject";
        if (base && base->contains("name") && (*base)["name"].is_string()) name = (*base)["name"];
        if (node.contains("name")) {
            if (!node["name"].is_string()) { Fail(parentPath, "\"name\" must be text"); return nullptr; }
            name = node["name"];
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // Decided before creation, because the kind of transform is chosen there and ApplyRect
        // cannot add one later.
        bool rect = node.contains("rect") || (base && base->contains("rect"));
        GameObject* go = GameObject::Create(name, parent, rect);
        ++built;
        // Only the root is marked; after a failure Run finds the partial tree by this mark.
        if (!parent) go->building_ = true;
        // Objects that come from a nested template also get the outer one's origin, as it is set
        // once per run.
        go->templatePath_ = origin;
        auto apply = [&](const Json& n, const KeptTemplate& nOwner) -> bool {
            for (auto it = n.begin(); it != n.end(); ++it) {
                const std::string& k = it.key();
                // These keys are handled elsewhere: the name and base above, the components and
                // children below, and the lists after both passes.
                if (k == "name" || k == "prefab" || k == "children" || k == "lists" || k == "components" ||
                    k == "behaviours")
                    continue;
                bool b;
                int i;
                std::string s;
                // The fields are written directly, as the active state of the tree is worked out
                // only at the end of Run.
                if (k == "active" && ReadBool(*it, b)) go->activeSelf_ = b;
                else if (k == "tag" && ReadString(*it, s)) go->tag_ = s;
                else if (k == "layer" && ReadInt(*it, i)) go->layer_ = i;
                else if (k == "transform") { if (!ApplyTransform(go, *it, path)) return false; }
                else if (k == "rect") { if (!ApplyRect(go, *it, path)) return false; }
                else return Fail(path, "unknown or bad key \"" + k + "\"");
            }
            // Components follow the loop over the plain keys, so the object's transform, tag and
            // layer are already set when they are created.
            if (n.contains("components") && !AddComponents(go, n["components"], path, "components", nOwner)) return false;
            if (n.contains("behaviours") && !AddComponents(go, n["behaviours"], path, "behaviours", nOwner)) return false;
            if (n.contains("children")) {
                if (!n["children"].is_array()) return Fail(path, "\"children\" must be a list");
                for (const Json& child : n["children"])
                    if (!BuildNode(child, go->transform(), path, nOwner)) return false;
            }
            return true;
        };
        bool ok = (!base || apply(*base, baseOwner)) && apply(node, owner);
        // Lists wait until both passes are done, since their paths may name children from either.
        // A list in the node replaces the base's list of the same name.
        if (ok && base && base->contains("lists")) ok = BuildLists(go, (*base)["lists"], path);
        if (ok && node.contains("lists")) ok = BuildLists(go, node["lists"], path);
        // Children finish inside `apply`, so the hook sees them before their parent, and all of
        // them before the tree is activated.
        if (ok && ObjectBuiltHook()) ObjectBuiltHook()(*go);
        return ok ? go : nullptr;
    }

    bool BuildLists(GameObject* go, const Json& lists, const std::string& path) {
        if (!lists.is_object()) return Fail(path, "\"lists\" must be an object of path lists");
        for (auto it = lists.begin(); it != lists.end(); ++it) {
            if (!it->is_array()) return Fail(path, "list \"" + it.key() + "\" must be a list of paths");
            std::vector<Handle<GameObject>> items;
            for (const Json& p : *it) {
                if (!p.is_string()) return Fail(path, "list \"" + it.key() + "\" holds a non-path");
                // Paths start at the object that owns the list, not at the root of the tree.
                Transform* t = go->transform()->Find(p.get<std::string>());
                if (!t) return Fail(path, "list \"" + it.key() + "\" names missing object '" + p.get<std::string>() + "'");
                items.emplace_back(t->gameObject());
            }
            // Stored only when every path was found. An empty array gives an empty list, which is
            // not an error.
            go->lists_[it.key()] = std::move(items);
        }
        return true;
    }

    GameObject* Run(const Json& node, Transform* parent, Scene* scene, const KeptTemplate& owner = nullptr) {
        // Built without the parent even when there is one, so a half-made tree never hangs under a
        // live object and the root carries the building mark.
        GameObject* root = BuildNode(node, nullptr, "", owner);
        if (!root) {
            Log::Error("Template '" + origin + "' at '" + errorPath + "': " + error);
            // Partly built objects never ran a hook, so they go quietly.
            std::vector<GameObject*> orphans;
            // BuildNode returned null, so the partial root has to be looked for among the roots of
            // the loaded scenes.
            for (Scene* s : SceneManager::LoadedScenes())
                for (GameObject* r : s->GetRootGameObjects())
                    if (r->building_) orphans.push_back(r);
            for (GameObject* o : orphans) DestroyImmediate(o);
            return nullptr;
        }
        // A parent takes precedence: the scene argument counts only for a tree that stays a root.
        if (scene && !parent && root->scene() != scene) {
            auto& from = root->scene()->MutableRoots();
            auto it = std::find_if(from.begin(), from.end(), [root](auto& p) { return p.get() == root; });
            // Ownership is taken out before the erase; erasing the slot while it still held the
            // root would delete the tree.
            std::unique_ptr<GameObject> moving = std::move(*it);
            from.erase(it);
            moving->scene_ = scene;
            scene->MutableRoots().push_back(std::move(moving));
        }
        if (parent) root->transform()->SetParent(parent, false);
        root->building_ = false;
        // Needs the parent set above: an active root under an inactive parent comes out inactive,
        // and ActivateTree is then not called.
        root->RecomputeActiveQuiet(root->parent_ ? root->parent_->activeInHierarchy_ : true);
        if (root->activeInHierarchy_) Lifecycle::ActivateTree(root);
        return root;
    }
};

// The result belongs to the kept template. ClearCache, Unregister or a new Register of the path
// can end its life, so it should not be held across them.
const Json* Prefabs::Load(std::string_view path) {
    const KeptTemplate* kept = LoadKept(path);
    return kept ? kept->get() : nullptr;
}

const Json* Prefabs::LoadScene(std::string_view path) {
    std::string key(path);
    // The prefix keeps a scene and a template both called "kitchen" apart in the shared cache.
    // Registered templates are not consulted for scenes.
    const KeptTemplate* kept =
        LoadFile("scene:" + key, std::filesystem::path(Application::dataPath()) / "scenes" / (key + ".json"));
    return kept ? kept->get() : nullptr;
}

bool Prefabs::Exists(std::string_view path) {
    if (Registered().count(path)) return true;
    if (Cache().count(std::string(path))) return true;
    std::error_code ec;
    // With an error code the check does not throw, and a failure counts as absent. The file is not
    // parsed, so Load may still return null after a true answer.
    return std::filesystem::exists(
        std::filesystem::path(Application::dataPath()) / "prefabs" / (std::string(path) + ".json"), ec);
}

// Files are read afresh on next use; registered templates stay.
void Prefabs::ClearCache() { Cache().clear(); }

// Parses at once, so bad text is refused here and not at the first build. A failure leaves an
// earlier template of the same path in place, and success replaces it.
bool Prefabs::Register(std::string_view path, std::string_view text, const std::string& origin) {
    auto parsed = std::make_shared<const Json>(ParseJson(text));
    if (parsed->is_discarded() || !parsed->is_object()) {
        Log::Error("Template '" + std::string(path) + "' is not a valid JSON object (" + origin + ")");
        return false;
    }
    Registered()[std::string(path)] = std::move(parsed);
    return true;
}

// There is one hook for all builds: setting another replaces it, and an empty function turns it
// off.
void Prefabs::SetObjectBuiltHook(std::function<void(GameObject&)> hook) { ObjectBuiltHook() = std::move(hook); }

void Prefabs::Unregister(std::string_view path) {
    // Does nothing for an unknown path. Afterwards the path falls back to the cache or the file,
    // if there is one.
    if (auto it = Registered().find(path); it != Registered().end()) Registered().erase(it);
}

GameObject* Prefabs::Build(const Json& node, Transform* parent, Scene* scene, const std::string& origin) {
    TemplateBuilder builder;
    builder.origin = origin;
    // No owner is passed, since the node belongs to the caller: its components get no pointer into
    // it. Nested templates still bring their own owner.
    return builder.Run(node, parent, scene);
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent) {
    const KeptTemplate* kept = LoadKept(path);
    if (!kept) return nullptr;
    // A copy of the pointer: building may load other templates into the cache it lives in.
    const KeptTemplate node = *kept;
    TemplateBuilder builder;
    builder.origin = std::string(path);
    // With no scene given, a root without a parent stays in the scene it was created in. The
    // template goes along as owner, so the components can point into it.
    return builder.Run(*node, parent, nullptr, node);
}

}  // namespace engine
