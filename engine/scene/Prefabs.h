#pragma once
// Object templates: JSON files under assets/prefabs/ (and scenes under assets/scenes/) that build
// object trees with their components, behaviours and named object lists. The format is described
// in the README.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;
using Json = nlohmann::json;

struct Prefabs {
    // Builds "Prefabs/Shop" (assets/prefabs/Prefabs/Shop.json) under `parent`, or as a root of the
    // active scene. Null, with a log line naming the file and the object path, when it fails.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static bool Exists(std::string_view path);

    // Builds one object node (from any template) under `parent` or as a root of `scene`.
    static GameObject* Build(const Json& node, Transform* parent, Scene* scene, const std::string& origin);

    // The parsed template, cached; null with a log line when missing or malformed.
    static const Json* Load(std::string_view path);
    static const Json* LoadScene(std::string_view path);
    static void ClearCache();

    // A template that comes from memory (a content bundle) under `path`, found before any file of that
    // path. False with a log line naming `origin` when the text is not a JSON object. ClearCache keeps
    // these: they belong to whoever registered them until Unregister.
    static bool Register(std::string_view path, std::string_view text, const std::string& origin);
    static void Unregister(std::string_view path);

    // Called for every object a template builds, once its own components and behaviours are in place
    // and before anything of the tree wakes; the game fits its labels here. One hook; null clears it.
    static void SetObjectBuiltHook(std::function<void(GameObject&)> hook);
};

}  // namespace engine
