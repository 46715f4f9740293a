/*
 * Wires the popup's buttons and works out where the find button leads. OnEnable takes a snapshot
 * of the player's progress, and FindLevel searches from it together with live key and stage data;
 * ClickFindKey then hides the popup and jumps.
 */
#include "map/PopupNojob.h"

#include <string>

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapLevelJump.h"

REGISTER_COMPONENT(PopupNojob);

namespace {

int KeysHeld() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

int Stage(int level) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetLevelStage(GameSetting::IDWorldMap, level) : 0;
}

}  // namespace

int PopupNojob::SearchLimit(int world) { return world == 1 ? 60 : world == 2 ? 90 : 80; }

void PopupNojob::Awake() {
    imgBlack = RequireChild("ImgBlack");
    Level = Require<engine::Text>("Main/Level");
    auto* close = Require<engine::Button>("Main/BtnClose");
    auto* find = Require<engine::Button>("Main/BtnFind");
    if (bindingFailed()) return;
    engine::Handle<PopupNojob> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Closed();
    });
    find->onClick.AddListener([self] {
        if (self) self->ClickFindKey();
    });
}

// The three progress values are taken anew on each showing, and FindLevel depends on them.
void PopupNojob::OnEnable() {
    if (bindingFailed()) return;
    if (engine::Transform* main = transform()->Find("Main")) GameSetting::CheckScene(main->gameObject(), imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.75f);
    newLevelUnlock = GameData::OnGetLevel(0);
    _indexLevelKey = GameSetting::GetKeyUnlock();
    maxLevelUnlockMap = SearchLimit(GameSetting::IDWorldMap);
    I18nExtension::SetTextI18n(Level.get(), "Level1", {{"LEVEL", std::to_string(GameSetting::Num_Levels)}});
}

// Rules are tried in order, and the first that applies decides; 0 also means that enough keys are
// held.
int PopupNojob::FindLevel() const {
    const int M = maxLevelUnlockMap, N = newLevelUnlock, K = _indexLevelKey;
    const int keys = KeysHeld();
    if (keys >= M) return 0;
    if ((N == K || N == M) && keys < K - 1) {
        // Looks through the ten levels before the key gate, lowest first: with K = 21 it tries 11
        // to 20.
        for (int level = K - 10; level <= K - 1; ++level)
            if (level >= 1 && !GameSetting::CheckKeyDone(GameSetting::IDWorldMap, level)) return level;
        return 0;
    }
    if (N < M) return N;
    const int tapped = GameSetting::Num_Levels;
    if (tapped != 0) {
        // From the tapped level it goes down to 1, then up to the limit, so the nearest lower
        // level below stage 3 wins over a higher one.
        for (int level = tapped; level >= 1; --level)
            if (Stage(level) < 3) return level;
        for (int level = tapped; level <= M; ++level)
            if (Stage(level) < 3) return level;
        return 0;
    }
    for (int level = M; level >= 1; --level)
        if (Stage(level) < 3) return level;
    return 0;
}

void PopupNojob::ClickFindKey() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    const int level = FindLevel();
    // Level 0 only closes the popup.
    PopupBase::Hide();
    if (level > 0) MapLevelJump::GoToLevel(level);
}
