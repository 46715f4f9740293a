#pragma once
// The backpack of the map: one cell per booster the player holds, with its count; a tapped cell opens
// the booster's name and description. The cells are built once, when the backpack is created.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class itemBackpack;
enum class REWARD_TYPE : int;

class BackpackController : public SceneSingleton<BackpackController, PopupBase> {
public:
    static BackpackController* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;  // the open backpack stays the one reached

    // One listed booster: its reward kind and the name and description terms.
    struct Row {
        REWARD_TYPE type;
        const char* name;
        const char* content;
    };
    static const std::vector<Row>& Rows();

    engine::Handle<itemBackpack> cellTemplate;
    engine::Handle<engine::GameObject> Viewport, BoostInfo, imgBlack, imgBlack2, bg;
    std::vector<engine::Handle<itemBackpack>> lstClone;
    engine::Handle<engine::Button> btnClose, btnCloseBoostInfo;
    engine::Handle<engine::Image> imgIconBoostInfo;
    engine::Handle<engine::Text> txtNameBoostInfo, txtContentBoostInfo;

    NamePopups GetNamePopup() override { return NamePopups::Backpack; }
    void Hide() override;
    void ShowBoostInfo(const std::string& icon, const std::string& name, const std::string& content);
    void CloseBoostInfo();
    void ClearClone();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildCells();
};
