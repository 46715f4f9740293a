#pragma once
// The like flights of the level scene, one per seat line: in likes levels a line's flight object
// is placed and given the scene path of the running restaurant and screen layout, then shown.
#include <optional>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class LikeEffect;

class ManageLike : public SceneSingleton<ManageLike> {
public:
    static ManageLike* Instance() { return Current(); }

    // Bound from the template list "LstObjLikes", line 0 first.
    std::vector<engine::Handle<LikeEffect>> LstObjLikes;

    void ShowLikeEffect(int IndexLine);

    // Where line `line` of restaurant `idRes` starts and which path it follows; no value for a
    // restaurant or line that keeps the scene's own settings.
    struct Line {
        std::optional<engine::Vec2> pos;
        std::string tabletPath, phonePath;
    };
    static std::optional<Line> LineFor(int idRes, int line);

    void Awake() override;
};
