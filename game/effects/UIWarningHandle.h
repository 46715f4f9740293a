#pragma once
// A warning bubble that explains an icon or a button: it grows out of the object, glides to its
// spot beside it, stays a while and closes itself. One bubble per message.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class TextStyle;

class UIWarningHandle : public SceneSingleton<UIWarningHandle, PopupBase> {
public:
    UIWarningHandle() { receivesFrameCalls_ = false; }

    // The first live bubble, shown or hiding, until it is deleted.
    static inline const engine::Handle<UIWarningHandle>& Instance = current_;
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;
    engine::Handle<engine::GameObject> objMain;
    engine::Handle<engine::GameObject> objText;
    engine::Handle<engine::Image> imgBg;
    engine::Handle<TextStyle> txtContent;
    bool completeShow = false;
    engine::Handle<engine::GameObject> btnHide;
    NamePopups namePopup = NamePopups::UIWarningHandle;
    int idType = 0;

    NamePopups GetNamePopup() override { return NamePopups::UIWarningHandle; }
    // Opens once: a bubble already opened ignores later calls.
    void ShowWarning(int idType, engine::GameObject* objPos, const std::string& strContent, engine::Vec3 endPos,
                     float timeHide);
    void Hide() override;
    void Delete();
    void SetUI(int idType);

    // From ShowWarning until it hides.
    bool showing() const { return showing_; }

    void Awake() override;
    void OnDestroy() override;
    // "objMain", "objText", "imgBg", "txtContent", "btnHide": paths in the bubble.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string objMainPath_, objTextPath_, imgBgPath_, txtContentPath_, btnHidePath_;
    int hideListener_ = 0;
    bool showing_ = false;
};
