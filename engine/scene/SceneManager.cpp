/*
 * Keeps the build list, the active scene and the persistent scene in one shared state and swaps
 * the active scene on request. LoadScene and LoadSceneAsync only note what is wanted, so the old
 * scene stays in place for the rest of the caller's work. StepLoading counts background loads
 * down, and ProcessPendingLoad turns at most one request per call into an activation. Activate
 * then tears the old scene down, builds the new one from its template's roots and tells the
 * listeners last.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/loop/Lifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"

namespace engine {
namespace {

constexpr int LoadingSteps = 3;  // frames a background load takes to reach 0.9

struct SceneState {
    std::vector<SceneInfo> build;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    // -1 means no request. There is one slot, so a second LoadScene before the next
    // ProcessPendingLoad replaces the first.
    int pendingLoad = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async;
    std::vector<std::function<void(Scene&)>> loadedListeners;
};

SceneState& S() {
    static SceneState s;
    return s;
}

// Destroys roots from the last to the first and leaves the emptied Scene itself to the caller. A
// null scene is ignored.
void TearDownScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    // Roots go one by one so that each one's hooks still see the rest of the scene.
    while (!scene->MutableRoots().empty()) {
        GameObject* root = scene->MutableRoots().back().get();
        DestroyImmediate(root);
        // DestroyImmediate may already have taken the root out of the list, so the pointer is only
        // compared here, never followed. Popping without the comparison could drop a different
        // root whose turn has not come.
        if (!scene->MutableRoots().empty() && scene->MutableRoots().back().get() == root) scene->MutableRoots().pop_back();
    }
}

}  // namespace

// A scene that comes or goes changes which objects are in a loaded scene.
Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) { TouchActivity(); }
Scene::~Scene() { TouchActivity(); }

// Hands out non-owning pointers in a fresh list. Roots marked destroyed but still in the list are
// left out, so the result can be shorter than rootCount().
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

// False means there is no usable list; skipped entries still give true. Entries are added to what
// is registered already, as nothing is cleared first.
bool SceneManager::LoadBuildSettings() {
    const Json* build = Prefabs::LoadScene("build");
    if (!build || !build->contains("scenes") || !(*build)["scenes"].is_array()) {
        Log::Error("Scene build list assets/scenes/build.json is missing or has no \"scenes\" list");
        return false;
    }
    const Json& entries = (*build)["scenes"];
    for (size_t at = 0; at < entries.size(); ++at) {
        const Json& s = entries[at];
        // Starts below the valid range, so an index that was never read fails the check further
        // down.
        int index = -1;
        std::string name, templatePath, error;
        const bool ok = s.is_object() && s.contains("index") && s.contains("name") &&
                        ReadProp(s, "index", index, error) && ReadProp(s, "name", name, error) &&
                        ReadProp(s, "template", templatePath, error);
        if (!ok || index < 0 || name.empty()) {
            // A bad entry loses only its own scene; the others still load by index and name.
            if (error.empty()) error = "needs an \"index\" of 0 or more and a non-empty \"name\"";
            Log::Error("Scene build list assets/scenes/build.json: entry " + std::to_string(at) + " skipped: " + error);
            continue;
        }
        // Without a template the name doubles as the path: an entry named "Menu" loads
        // assets/scenes/Menu.json.
        RegisterScene(index, name, templatePath.empty() ? name : templatePath);
    }
    return true;
}

// An index of 0 or more is unique: registering 2 again removes the old entry and puts the new one
// at the end. Negative indexes are not replaced, so several can stand side by side. Pointers from
// FindScene do not survive this call.
void SceneManager::RegisterScene(int buildIndex, std::string name, std::string templatePath) {
    auto& build = S().build;
    std::erase_if(build, [&](const SceneInfo& i) { return i.buildIndex == buildIndex && buildIndex >= 0; });
    build.push_back({buildIndex, std::move(name), std::move(templatePath)});
}

const std::vector<SceneInfo>& SceneManager::BuildScenes() { return S().build; }

// Entries with a negative index are registered but not counted.
int SceneManager::sceneCountInBuildSettings() {
    int n = 0;
    for (auto& s : S().build) n += s.buildIndex >= 0;
    return n;
}

// The pointer leads into the build list, so it is good only until the next RegisterScene or Reset.
const SceneInfo* SceneManager::FindScene(int buildIndex) {
    for (auto& s : S().build)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

// When two entries share a name, the one earlier in the list wins.
const SceneInfo* SceneManager::FindScene(std::string_view name) {
    for (auto& s : S().build)
        if (s.name == name) return &s;
    return nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!FindScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return false;
    }
    S().pendingLoad = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const SceneInfo* info = FindScene(name);
    if (!info) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    S().pendingLoad = info->buildIndex;
    return true;
}

// The list shares ownership of the operation until it activates, so the load goes on even if the
// caller drops the pointer. Null means the scene is unknown.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!FindScene(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->stepsLeft_ = LoadingSteps;
    S().async.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneInfo* info = FindScene(name);
    if (!info) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(info->buildIndex);
}

// Never null: an empty scene with index -1 is made on first use, and again after Reset.
Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", -1);
    return s.active.get();
}

// Made on first use; until then LoadedScenes() leaves it out.
Scene* SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out{GetActiveScene()};
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

bool SceneManager::AreLoadedScenes(const std::vector<Scene*>& scenes) {
    Scene* persistent = S().persistent.get();
    // The size is compared first, which keeps the reads of scenes[0] and scenes[1] in range.
    if (scenes.size() != (persistent ? 2u : 1u) || scenes[0] != GetActiveScene()) return false;
    return !persistent || scenes[1] == persistent;
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    S().loadedListeners.push_back(std::move(listener));
}

void SceneManager::StepLoading() {
    for (auto& op : S().async) {
        if (op->done_ || op->stepsLeft_ <= 0) continue;
        if (--op->stepsLeft_ == 0) {
            // The last step parses the template into the Prefabs cache, so Activate need not read
            // the file in the frame of the switch.
            if (const SceneInfo* info = FindScene(op->buildIndex_)) Prefabs::LoadScene(info->templatePath);
            op->progress_ = 0.9f;
        } else {
            // With 3 steps, the first call leaves 2 and gives 0.3, the second leaves 1 and gives
            // 0.6; the third takes the branch above and gives 0.9.
            op->progress_ = 0.9f * static_cast<float>(LoadingSteps - op->stepsLeft_) / LoadingSteps;
        }
    }
}

// A direct load goes first and ends the call, so a background load that is ready waits for a later
// one.
void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (s.pendingLoad >= 0) {
        int index = s.pendingLoad;
        // Cleared before activation so that a LoadScene made by an object or listener during
        // Activate is kept for the next call.
        s.pendingLoad = -1;
        Activate(index);
        return;
    }
    for (auto it = s.async.begin(); it != s.async.end(); ++it) {
        // This copy keeps the operation alive once the list lets go of it. An operation that is
        // held back is passed over and does not block those behind it.
        auto op = *it;
        if (op->stepsLeft_ > 0 || !op->allowSceneActivation) continue;
        // Erased before Activate, because code run there may start another background load, and
        // growing the list would invalidate the iterator.
        s.async.erase(it);
        Activate(op->buildIndex_);
        // Set only after activation: scene listeners still see 0.9 and not done, while the
        // completed handler sees 1 and done.
        op->progress_ = 1.f;
        op->done_ = true;
        if (op->completed) Lifecycle::Guard("scene load completion", op->completed);
        return;  // one activation per frame
    }
}

void SceneManager::Activate(int buildIndex) {
    auto& s = S();
    const SceneInfo* info = FindScene(buildIndex);
    if (!info) return;
    // A copy, because hooks run below could register scenes and move the list that info points
    // into.
    SceneInfo target = *info;
    // The old scene is still the active one while its objects are destroyed; it is replaced only
    // afterwards.
    TearDownScene(s.active);
    s.active = std::make_unique<Scene>(target.name, target.buildIndex);
    const Json* tmpl = Prefabs::LoadScene(target.templatePath);
    if (!tmpl) {
        Log::Error("Scene '" + target.name + "' has no template; it opens empty");
    } else if (tmpl->contains("roots") && (*tmpl)["roots"].is_array()) {
        for (const Json& root : (*tmpl)["roots"]) Prefabs::Build(root, nullptr, s.active.get(), "scene:" + target.templatePath);
    } else {
        Log::Error("Scene template '" + target.templatePath + "' has no \"roots\" list; it opens empty");
    }
    Log::Info("Scene '" + target.name + "' loaded (build index " + std::to_string(target.buildIndex) + ")");
    // Iterates over a copy, since a listener may add another. The added one is first called for
    // the next scene.
    auto listeners = s.loadedListeners;
    for (auto& l : listeners) Lifecycle::Guard("scene loaded listener", [&] { l(*s.active); });
}

// Both scenes are emptied while still reachable, so destroy hooks can look at either. Background
// loads are dropped: an operation a caller still holds stays not done and its completed handler is
// not called.
void SceneManager::Reset() {
    auto& s = S();
    TearDownScene(s.active);
    TearDownScene(s.persistent);
    s.active.reset();
    s.persistent.reset();
    s.pendingLoad = -1;
    s.async.clear();
    s.build.clear();
}

}  // namespace engine
