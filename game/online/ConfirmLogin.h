#pragma once
// The popup that shows the server's progress before it replaces the local one: its world, level,
// coins and gems. Both its buttons take the server's progress; it offers no way to keep the local.
#include <functional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "data/store/DataSyncUtils.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class ConfirmLogin : public SceneSingleton<ConfirmLogin, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static ConfirmLogin* Instance() { return Current(); }
    // Builds the popup from its template on the popup layer (under `parent` without one); null with a
    // log line when the template cannot be built.
    static ConfirmLogin* Create(engine::Transform* parent);
    // The localised name of a world, empty for a world the game has no name for.
    static std::string SetWorldName(int id);

    engine::Handle<engine::Text> txtMap, txtLevel, txtCoin, txtGem;
    engine::Handle<engine::Image> coin;
    engine::Handle<engine::Button> btnConfirm, btnClose;

    void ShowInfo(std::function<void()> chooseData, const StorageData& data, const std::string& map, int level,
                  int coins, int gems);
    void Show() override;
    void Hide() override;

    void Awake() override;
    void OnDestroy() override;
    // The instance only while shown: taken in Show, given up in Hide, not on enabling.
    void OnEnable() override { PopupBase::OnEnable(); }

private:
    void Choose();
    std::function<void()> _actionChooseData;
    StorageData _storageData;
};
