/*
 * Shows the keys held in the current world against a target and leads the player to a level worth
 * playing. SetMaxKey stores the target and redraws, so the count means little until a caller has
 * supplied it. The find button runs FindKey, which takes a level from FindKeyLevel, goes to it if
 * ScrollTo returns true, and closes the popup in either case.
 */
#include "map/NewLandmark.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/MapLevelJump.h"

REGISTER_COMPONENT(NewLandmark);

namespace {

int KeysHeld() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

}  // namespace

void NewLandmark::Awake() {
    imgBlack = RequireChild("ImgBlack");
    btnFindkey = RequireChild("Main/BtnFindkey");
    btnclose = RequireChild("Main/BtnClose");
    progressBar = Require<engine::ProgressBar>("Main/ProgressBar");
    TextKey = Require<engine::Text>("Main/ProgressBar/TextKey");
    if (bindingFailed()) return;
    engine::Handle<NewLandmark> self(this);
    btnFindkey->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->FindKey();
    });
    btnclose->GetComponent<engine::Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

void NewLandmark::OnEnable() {
    SceneSingleton::OnEnable();
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void NewLandmark::SetMaxKey(int value) {
    Maxkey = value;
    UpdateUI();
}

void NewLandmark::UpdateUI() {
    if (bindingFailed()) return;
    const int keys = KeysHeld();
    // A target of 0 or less gives an empty bar instead of a division by zero. Surplus keys are
    // capped: 12 of 10 fills the bar at 1, while the label still reads 12/10.
    progressBar->SetValue(Maxkey > 0 ? std::min(1.f, static_cast<float>(keys) / static_cast<float>(Maxkey)) : 0.f);
    TextKey->SetText(std::to_string(keys) + "/" + std::to_string(Maxkey));
}

int NewLandmark::FindKeyLevel() {
    const int gate = GameSetting::GetKeyUnlock();
    const int reached = GameData::OnGetLevel(0);
    // Short means fewer than gate - 1 keys. At gate 21 with 18 keys, levels 11 to 20 are tried in
    // ascending order; below gate 11 the range would start under level 1, hence the lower bound in
    // the loop.
    if (reached == gate && KeysHeld() < gate - 1) {
        for (int level = gate - 10; level <= gate - 1; ++level)
            if (level >= 1 && !GameSetting::CheckKeyDone(GameSetting::IDWorldMap, level)) return level;
        return 0;
    }
    return reached;
}

void NewLandmark::FindKey() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int level = FindKeyLevel();
    if (level > 0 && MapLevelJump::ScrollTo(level, 0.5f)) MapLevelJump::GoToLevel(level);
    Hide();
}

void NewLandmark::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}
