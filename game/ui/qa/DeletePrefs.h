#pragma once
// The QA panel: deletes one preference entry, sets the stars of one level, or unlocks the current
// world up to a level. Only in builds with the QA tools.
#include "core/util/QaTools.h"

#if GRILLMOOR_QA_TOOLS

#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

class DeletePrefs : public PopupBase {
public:
    static constexpr NamePopups namePopup = NamePopups::DeletePrefs;

    engine::Handle<engine::GameObject> BG;
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::InputField> txtLevel, txtRank, txtKey;
    int _level = 0, _rank = 0;

    // Builds the panel under the scene's "Canvas" (or as a root).
    static DeletePrefs* Open();

    NamePopups GetNamePopup() override { return NamePopups::DeletePrefs; }
    void DeleteKey();
    void Unlock();
    void OnShow();
    void OnHide();
    void EffectUnlock();

    void Awake() override;
    void OnEnable() override { OnShow(); }
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    static bool ReadWhole(const engine::InputField* field, int& out);
    void SetKeyGate(int world, int level);
    std::string bgPath_, imgBlackPath_, levelPath_, rankPath_, keyPath_, deletePath_, unlockPath_, closePath_;
};

#endif
