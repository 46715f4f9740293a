#pragma once
// Stand-in for the map's scene-object holder: only what the bundle downloads and the no-internet
// panel call on it (the next-world hand, world 2's restaurant download buttons, the next-world
// click guard and the download buttons' refresh). The markers, world buttons and car come with
// the full holder.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ObjectMap : public SceneSingleton<ObjectMap> {
public:
    static constexpr bool KeepFirst = true;  // the first holder of the scene answers
    static ObjectMap* Instance() { return Current(); }

    engine::Handle<engine::GameObject> animHandNewWord;
    // World 2's download buttons of restaurants 5, 6 and 7.
    std::vector<engine::Handle<engine::GameObject>> lstDownloadBtn;
    bool isclickNextWorld = false;

    // Tells every unlocked restaurant of the current world whether its download button is needed.
    void CheckShowUpgrade();
    // Shows the next-world hand while the world's keys invite to the next world.
    void SetActiveAnimhandNewWord();
    void ResetClickNextWorld() { isclickNextWorld = false; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    std::string handPath_;
    std::vector<std::string> downloadButtonPaths_;
};
