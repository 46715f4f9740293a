#pragma once
// The world selection popup: a horizontal strip of every restaurant, grouped by world, that follows
// which world is in view, slides with its next and back buttons, explains a locked or coming-soon
// restaurant, and stays open while a world's map downloads.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}  // namespace engine

class ItemSeparateWorld;
class ItemWorldMap;

class WorldMap : public SceneSingleton<WorldMap, PopupBase> {
public:
    static WorldMap* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    int idWorldMap = 1;
    float Xdefaulviewport = 0;
    std::vector<engine::Handle<ItemWorldMap>> ItemsWorldMap;
    engine::Handle<ItemSeparateWorld> CloneWorld2, CloneWorld3, CloneWorld4;
    std::string Download = "Download";
    engine::Handle<engine::GameObject> content, viewPort, btnNext, btnBack, btnClose, lockDownload, obPopupNoticeLock,
        btnPlay, btnCloseNotice, imgblack2, main, imgBlack;
    engine::Handle<engine::Text> txtIDWorld, txtbtn2, txtbtn3, txtHeaderNotice, txtcontentNotice, txtbtnNotice;
    std::string itemTemplate = "Prefabs/WorldMap/ItemWorldMap";
    std::string separatorTemplate = "Prefabs/WorldMap/ItemSeparateWorld";

    NamePopups GetNamePopup() override { return NamePopups::WorldMap; }
    int GetPriority() override { return 1; }
    void Hide() override;

    void SetLockDownLoad(bool active);
    void SetTextDownload();
    void NextWorld();
    void BackWorld();
    void ShowNoticeLock(bool locked);
    void ClickPlayNotice();
    void ClickOKNotice();
    void CloseNoticeLock();
    void OnclickBtnClose();
    void CheckcurrentWorld();
    void UpdateUI();
    // The header of world 2, 3 or 4; null for any other.
    ItemSeparateWorld* Separator(int world) const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LoadData(bool firstLoad);
    void Slide(float to, float seconds);
    // The strip's local x that centres the world's restaurants in the view.
    float TargetFor(int world) const;
    engine::Routine RememberViewport();
    bool Inside(const ItemWorldMap* item) const;
    bool listening_ = false;
};
