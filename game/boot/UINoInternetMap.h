#pragma once
// The no-internet panel of the map bundle downloads: with the connection back, its OK button retries
// the open map bundle popup, or else switches to world 2; without one the panel stays.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UINoInternetMap : public SceneSingleton<UINoInternetMap> {
public:
    static constexpr bool KeepFirst = true;  // the first open panel answers for its kind
    static UINoInternetMap* Instance() { return Current(); }

    engine::Handle<engine::GameObject> imgBlack, btnOK;
    engine::Handle<engine::Text> txtTitle, txtContent;
    // The first-purchase offer's wording instead of the panel's own.
    bool isFPE = false;

    void OnClickCloseButton();
    void UpdateUI();
    // The first-purchase wording on a no-internet panel's labels, in place of their own.
    static void ApplyFPEWording(engine::Text* title, engine::Text* content);

    void Awake() override;
    void OnEnable() override;
};
