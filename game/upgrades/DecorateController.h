#pragma once
// The controller of a decoration scene: loads the open set's layout, mission and big-mission
// progress, creates the live items from the item templates in item-number order, shows set 2's
// background from its content, credits the big missions and tells the loading screen when the
// background is ready.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "upgrades/DecorateDocuments.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class itemDecorate;
class DataDecorateSync;

class DecorateController : public SceneSingleton<DecorateController> {
public:
    static DecorateController* Instance() { return Current(); }

    int IDDecorate = 1;  // 1 or 2
    engine::Handle<engine::Image> sprBG;
    engine::Handle<engine::GameObject> Arrow;
    std::vector<engine::Handle<engine::GameObject>> itemDecorate;  // the templates, item N at N - 1
    std::vector<engine::Handle<::itemDecorate>> lstClone;
    std::vector<DataDecorate> dataDecorates;
    std::vector<ProcessMissionBig> lstProcessMSB;
    int indexCurrentMSB = 0;
    std::string spriteAtlas;  // set 2's background atlas
    bool loadBGDecorate2 = false;

    void LoadDataMission();
    void ParseJsonProcessToObject(const std::string& json);
    std::string ParseProcessToJson(const std::vector<ProcessMission>& list);
    void ParseJsonToObjectMissions();
    void ParseJsonToObjectMSB();
    void ParseJonToObjectProcessMSB();
    void ParseOBjectProcessMSBToJson(const std::vector<ProcessMissionBig>& list);
    void GetDataDEcorate();
    void SetDataDecorate();
    void ChangeDataDecorateItem(int ID, int option, int active);
    std::string ParseOBjectToJosn(const std::vector<DataDecorate>& list);
    std::vector<DataDecorate> ParseJsonToObecjt(const std::string& text);

    void UpdateItemDecorate();
    void CaculatorMSB();
    void PlusProcessMSB() { CaculatorMSB(); }
    void ReSetSelecting();
    // Removes the hint pointer; the first tap on an item or a drag of the camera does it.
    void RemoveArrow();

    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartUp();
    void LoadBackground();
    engine::Routine WaitBackground();
    // The layout the templates give before the player has done anything.
    std::vector<DataDecorate> DefaultLayout() const;
    // Makes the loaded layout hold one record per template, in template order.
    void FitLayout(std::vector<DataDecorate> stored);
    void CreateItems(bool fromLayout);
    void OnSwitchScene();
    DataDecorateSync* Store() const;

    std::vector<std::string> templatePaths_;
    std::string bgPath_, arrowPath_;
    bool started_ = false;
};
