/*
 * Loads the four sprite sets from props and puts the set that matches the current difficulty flags
 * on a popup's images. Configure fills the arrays, which stay fixed in this code afterwards, and
 * LookIndex turns the flags into the index that ChangeUIHardLevelPopup uses for every image.
 * Popups reach it through the shared instance, which Awake keeps alive across scenes.
 */
#include "map/ResoureMapHandle.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ResoureMapHandle);

namespace {

bool ReadThree(const engine::Json& props, const char* key, std::array<std::string, 3>& out, std::string& error) {
    // A missing key is accepted and leaves the three names empty.
    if (!props.contains(key)) return true;
    std::vector<std::string> names;
    if (!engine::ReadProp(props, key, names, error)) return false;
    // The array is written after this check, so a list of two or four names fails without changing
    // it.
    if (names.size() != 3) {
        error = std::string(key) + " must name three sprites: normal, hard and super hard";
        return false;
    }
    for (size_t i = 0; i < 3; ++i) out[i] = names[i];
    return true;
}

}  // namespace

bool ResoureMapHandle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"sprBgPopup", "sprHeaderPopup", "sprbtnClose", "sprContainer"}, error)) return false;
    return ReadThree(props, "sprBgPopup", sprBgPopup, error) && ReadThree(props, "sprHeaderPopup", sprHeaderPopup, error) &&
           ReadThree(props, "sprbtnClose", sprbtnClose, error) && ReadThree(props, "sprContainer", sprContainer, error);
}

void ResoureMapHandle::Awake() {
    // With a holder already current, this one stays unmarked and goes with its scene.
    if (Current()) return;
    engine::MarkPersistent(gameObject());
}

int ResoureMapHandle::LookIndex() {
    // Super hard wins when both flags are set.
    if (GameSetting::isSuperHard) return 2;
    return GameSetting::isHardLevel ? 1 : 0;
}

void ResoureMapHandle::ChangeUIHardLevelPopup(engine::Image* imgBG, engine::Image* btnClose, engine::Image* imgHeader,
                                              engine::Image* imgContainer) const {
    const size_t look = static_cast<size_t>(LookIndex());
    if (imgBG) imgBG->SetSprite(sprBgPopup[look]);
    if (btnClose) btnClose->SetSprite(sprbtnClose[look]);
    if (imgHeader) imgHeader->SetSprite(sprHeaderPopup[look]);
    if (imgContainer) imgContainer->SetSprite(sprContainer[look]);
}
