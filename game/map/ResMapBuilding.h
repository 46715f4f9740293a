#pragma once
// A restaurant's building on the world map (template type "ResMap"): while the restaurant is locked
// a construction site with its key progress, once unlocked the restaurant with its upgrade button
// or, from world 2 on while its content is missing, a download button. It holds the grand opening:
// the site shrinks away, the restaurant pops up and the ribbon is cut.
#include <any>
#include <functional>
#include <string>

#include "core/events/EventName.h"
#include "core/events/EventPayloads.h"

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

namespace engine {
class Text;
}

class Khaitruong;

class ResMapBuilding : public engine::Behaviour {
public:
    int id = 0;
    int MaxLevelRes = 0, lvScroll = 0, lvstart = 0;
    std::string keyDown, urlDownload;
    bool isClick = false;

    // The restaurant's expected content version.
    std::string versionDownLoad() const;

    void OnClickUpgradeResInMap(int idRes);
    void OnShowUpgradeRes();
    void OpenNewResGiftFromBox(int resId, int levelId, std::function<void()> onClaimGiftDone);
    void DownloadRes(const std::string& key, const std::string& versionBundle);
    // Redraws the building from its restaurant's state.
    void CheckUnlockRes();

    Khaitruong* grandOpening() const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAnimRes(int payload);
    void OnAnimUnlockRes(int payload);
    void OnActiveButtonDownload(const DownloadButtonState& state);
    void OnDownloadRes(int payload);
    void Reveal();
    engine::Routine CheckNextFrame();
    engine::Routine NewButtonAfterScroll();
    engine::Routine StartDownloadWhenShown();
    bool IsMine(int idRes) const;
    void MakeGrandOpening();

    engine::Handle<engine::GameObject> iconRes, construction, btnProgress, objUpgrade, btnDownload, btnUpgrade;
    engine::Handle<engine::Text> txtProgres;
    engine::Handle<engine::GameObject> cloneKhaitruongRes;
};
