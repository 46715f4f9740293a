#pragma once
// A loaded scene: its name, build index and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Engine-internal: the owning list of roots.
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend void MarkPersistent(GameObject*);
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
