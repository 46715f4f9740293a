#pragma once
// The no-internet panel of the bundle downloads and of the map's own requests: its OK button
// retries the world switch, or in the start-up scene waits until the connection is back before it
// retries the start-up download. In world 2 it keeps the restaurants' download buttons hidden while
// it is open.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UINoInternetHandle : public SceneSingleton<UINoInternetHandle> {
public:
    static constexpr bool KeepFirst = true;  // the first open panel answers for its kind
    static UINoInternetHandle* Instance() { return Current(); }

    engine::Handle<engine::GameObject> imgBlack, btnOK;
    engine::Handle<engine::Text> txtTitle, txtContent;
    // The first-purchase offer's wording instead of the panel's own.
    bool isFPE = false;

    void OnClickCloseButton();
    void Close();
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
