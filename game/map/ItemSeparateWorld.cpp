/*
 * Shows a world's number with either a download button or a coming-soon label, and starts the
 * download on a tap. UpdateUI chooses between the two, so IDMap must be set before it runs.
 * DownBundleMap checks the content and the connection again, opens the download screen and leaves
 * a coroutine to pass it the world.
 */
#include "map/ItemSeparateWorld.h"

#include "map/DownloadBundleMap.h"
#include "core/constants/GameConstan.h"
#include "data/database/MapData.h"
#include "core/ui/UIController.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ItemSeparateWorld);

void ItemSeparateWorld::Awake() {
    btnDownload = engine::Handle<engine::GameObject>(RequireChild("BtnDownload"));
    txtComingSoon = engine::Handle<engine::GameObject>(RequireChild("TxtComingSoon"));
    AnimHand = engine::Handle<engine::GameObject>(RequireChild("BtnDownload/Hand"));
    imgMC = engine::Handle<engine::Image>(Require<engine::Image>("."));
    txtWorld = engine::Handle<engine::Text>(Require<engine::Text>("TxtWorld"));
    if (bindingFailed()) return;
    engine::Handle<ItemSeparateWorld> self(this);
    if (auto* button = btnDownload->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (ItemSeparateWorld* header = self.get()) header->DownBundleMap();
        });
}

bool ItemSeparateWorld::UpToDate(int world) {
    const std::string expected = engine::Prefs::GetString("versionDownMap" + std::to_string(world));
    // With no version stored under, say, "versionDownMap2", the world counts as up to date and its
    // content is not looked at.
    return expected.empty() || MapData::IsMapContentPresent(world);
}

void ItemSeparateWorld::UpdateUI() {
    if (bindingFailed()) return;
    txtWorld->SetText(std::to_string(IDMap));
    const bool hasRow = MapData::map.contains(IDMap);
    // Worlds 2 and 3 offer a download only when MapData has a row for them. Without one they show
    // the coming-soon label like world 4; any other id leaves both objects as they are.
    if ((IDMap == 2 || IDMap == 3) && hasRow) {
        const bool current = UpToDate(IDMap);
        btnDownload->SetActive(!current);
        txtComingSoon->SetActive(false);
        return;
    }
    if (IDMap == 4 || IDMap == 2 || IDMap == 3) {
        txtComingSoon->SetActive(true);
        btnDownload->SetActive(false);
    }
}

void ItemSeparateWorld::SetActiveHand(bool on) {
    if (AnimHand) AnimHand->SetActive(on);
}

void ItemSeparateWorld::DownBundleMap() {
    const bool hasRow = MapData::map.contains(IDMap);
    // Tested again at the tap, because the content may have arrived since UpdateUI last ran.
    if (hasRow && MapData::IsMapContentPresent(IDMap)) return;
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (!hasRow || !GameConstan::HasInternet()) {
        ui->InitUINoInternetEvent();
        return;
    }
    // Has to come before the coroutine's wait can end, as that waits for a DownloadBundleMap
    // instance to exist.
    ui->InitDownloadBundle();
    StartRoutine(IEDownLoadMap(IDMap));
    // Hidden at once, so a second tap cannot start the same download again.
    btnDownload->SetActive(false);
    SetActiveHand(false);
}

engine::Routine ItemSeparateWorld::IEDownLoadMap(int world) {
    co_await engine::WaitUntil([] { return DownloadBundleMap::Instance() != nullptr; });
    DownloadBundleMap* download = DownloadBundleMap::Instance();
    download->SetIndexDowload(world);
    download->StartDownloadMap("Navigation", world);
}
