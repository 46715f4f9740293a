#pragma once
// The sprite sets that dress the level popups (start screen, pause, level failed) as normal, hard or
// super hard. The first holder created is kept across scenes; later ones stay ordinary objects.
#include <array>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class ResoureMapHandle : public SceneSingleton<ResoureMapHandle> {
public:
    static ResoureMapHandle* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    // Index 0 normal, 1 hard, 2 super hard.
    std::array<std::string, 3> sprBgPopup, sprHeaderPopup, sprbtnClose, sprContainer;

    // The look of the level being played.
    static int LookIndex();
    // Dresses the popup's images; the close button, header and container only when given.
    void ChangeUIHardLevelPopup(engine::Image* imgBG, engine::Image* btnClose = nullptr, engine::Image* imgHeader = nullptr,
                                engine::Image* imgContainer = nullptr) const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
};
