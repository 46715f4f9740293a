/*
 * Backs a small popup of three text fields and three buttons. Configure takes the child paths,
 * Awake turns them into handles and wires the buttons, and enabling the panel plays its opening
 * animation. Both actions parse the level and rank fields with ReadWhole into _level and _rank,
 * but read the rank differently: DeleteKey as a star value plus one, Unlock as the world's number.
 * Tween and button callbacks hold a handle to their target, since it may be gone by the time they
 * run.
 */
#include "ui/qa/DeletePrefs.h"

#if GRILLMOOR_QA_TOOLS

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/constants/GameSupportUI.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(DeletePrefs);

using GameSupport::GameSupportUI;

DeletePrefs* DeletePrefs::Open() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* panel = PopupRegistry::Build("PopupUnlockTest", canvas ? canvas->transform() : nullptr);
    // Null when the popup could not be built or carries no DeletePrefs.
    return panel ? panel->GetComponent<DeletePrefs>() : nullptr;
}

void DeletePrefs::Awake() {
    // Handles that are already set are kept; a path only fills an empty one. Configure must
    // therefore have run before Awake.
    if (!BG && !bgPath_.empty()) BG = engine::Handle<engine::GameObject>(RequireChild(bgPath_));
    if (!imgBlack && !imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    auto field = [this](const std::string& path) {
        // An empty path gives an empty handle, which the actions below check for, so a panel may
        // leave out a field.
        return engine::Handle<engine::InputField>(path.empty() ? nullptr : Require<engine::InputField>(path));
    };
    if (!txtLevel) txtLevel = field(levelPath_);
    if (!txtRank) txtRank = field(rankPath_);
    if (!txtKey) txtKey = field(keyPath_);
    engine::Handle<DeletePrefs> self(this);
    auto bind = [this, self](const std::string& path, void (DeletePrefs::*action)()) {
        if (path.empty()) return;
        if (engine::Button* button = Require<engine::Button>(path))
            button->onClick.AddListener([self, action] {
                if (DeletePrefs* panel = self.get()) (panel->*action)();
            });
    };
    bind(deletePath_, &DeletePrefs::DeleteKey);
    bind(unlockPath_, &DeletePrefs::Unlock);
    bind(closePath_, &DeletePrefs::OnHide);
}

void DeletePrefs::OnShow() {
    if (engine::GameObject* bg = BG.get()) {
        bg->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        bg->transform()->SetLocalScale(GameSupportUI::zezoScale);
    }
    if (engine::Image* black = imgBlack.get()) {
        // The dark backdrop is switched on at alpha 0 even without a BG. Its fade is chained to
        // the end of BG's scaling, so without a BG it stays transparent.
        black->gameObject()->SetActive(true);
        black->SetColorAlpha(0.f);
    }
    if (!BG) return;
    engine::Handle<engine::Image> black = imgBlack;
    engine::Tweens::Scale(BG->transform(), GameSupportUI::realScale, GameSupportUI::timeStart)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([black] {
            if (engine::Image* image = black.get())
                engine::Tweens::Fade(image, GameSupportUI::fadeAmount, GameSupportUI::timeFade).SetUpdate(true);
        });
}

void DeletePrefs::OnHide() {
    // Without a BG there is nothing to shrink, so the panel hides at once; otherwise Hide waits
    // for the tween to end.
    if (!BG) {
        Hide();
        return;
    }
    engine::Handle<DeletePrefs> self(this);
    engine::Tweens::Scale(BG->transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .OnComplete([self] {
            if (DeletePrefs* panel = self.get()) panel->Hide();
        });
}

// Accepts an optional minus sign and digits, nothing else: "12a", " 7", "+7" and an empty text are
// refused, as is a number too large for int. After "12a" out already holds 12, so callers must go
// by the result and not by the value.
bool DeletePrefs::ReadWhole(const engine::InputField* field, int& out) {
    if (!field) return false;
    const std::string& text = field->text();
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || at != end) {
        engine::Log::Warning("QA panel: '" + text + "' is not a whole number; nothing done with it");
        return false;
    }
    return true;
}

void DeletePrefs::DeleteKey() {
    DataManager* manager = DataManager::GetInstance();
    // Checked before parsing, so that using the panel for the key field alone logs no warnings
    // about empty numbers.
    const bool both = txtLevel && txtRank && !txtLevel->text().empty() && !txtRank->text().empty();
    // The rank is entered one higher than the stage it stores: 4 stores three stars and 1 stores
    // none. Requiring a positive rank keeps the stage from going below 0.
    if (both && ReadWhole(txtLevel.get(), _level) && ReadWhole(txtRank.get(), _rank) && _rank > 0 && manager)
        manager->SetLevelStage(GameSetting::IDWorldMap, _level, _rank - 1);
    if (txtKey && !txtKey->text().empty() && DataUtils::HasKey(txtKey->text())) DataUtils::DeleteKey(txtKey->text());
    // The fields are emptied whatever happened above, so refused input must be typed again.
    for (auto* field : {txtLevel.get(), txtRank.get(), txtKey.get()})
        if (field) field->SetText("");
}

// The gift-box rows of the world decide the key gate: a row at the level itself, or the first row
// whose gate lies at or past it.
void DeletePrefs::SetKeyGate(int world, int level) {
    DataManager* manager = DataManager::GetInstance();
    auto rows = ConnectDB::dicRewardBox.find(world);
    if (!manager || rows == ConnectDB::dicRewardBox.end()) return;
    // The first matching row in stored order wins. With rows of level 5, gate 8 and level 10, gate
    // 15, level 5 gives 5, level 7 gives 8 and level 10 gives 10; level 20 matches neither and
    // leaves the old gate.
    for (const ItemRewardBox& row : rows->second) {
        if (row.Level == level) {
            manager->GetDataWorld(world).SetKeyUnlock(row.Level);
            return;
        }
        if (row.LevelUnlock >= level) {
            manager->GetDataWorld(world).SetKeyUnlock(row.LevelUnlock);
            return;
        }
    }
}

void DeletePrefs::Unlock() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager || !ReadWhole(txtLevel.get(), _level) || !ReadWhole(txtRank.get(), _rank)) return;
    const int world = _rank;
    // Only the world being played can be changed; another number ends here without a message.
    if (world != GameSetting::IDWorldMap) return;
    DataUtils::SetInt("WorldMap", world);
    manager->GetDataWorld(world).SetUnlockState(_level);
    SetKeyGate(world, _level);
    GameData::SetTutorialBoostUsingTestbtn(_level);
    // One key fewer than the level: unlocking 12 sets the unlock state to 12 and the keys to 11.
    manager->SetWorldMapKeys(world, _level - 1);
    // The progress above is stored even when this fails. Only the map reload and the closing
    // depend on the world's bundle entry, which world 1 does not need.
    if (world == 1 || DataUtils::HasKey("GM_BundleMap" + std::to_string(world))) {
        engine::SceneManager::LoadScene("SceneMap" + std::to_string(world));
        EffectUnlock();
        OnHide();
    }
}

void DeletePrefs::EffectUnlock() {}

bool DeletePrefs::Configure(const engine::Json& props, std::string& error) {
    // A new path needs an entry both here and in the list of known keys below, or props that name
    // it are rejected.
    const std::pair<const char*, std::string*> paths[] = {
        {"BG", &bgPath_},         {"imgBlack", &imgBlackPath_},   {"txtLevel", &levelPath_}, {"txtRank", &rankPath_},
        {"txtKey", &keyPath_},    {"btnDelete", &deletePath_},    {"btnUnlock", &unlockPath_},
        {"btnClose", &closePath_}};
    if (!engine::CheckKnownKeys(props, {"BG", "imgBlack", "txtLevel", "txtRank", "txtKey", "btnDelete", "btnUnlock", "btnClose"},
                                error))
        return false;
    // A key that is absent leaves its path empty, and Awake then skips it. Paths read before a bad
    // one stay set.
    for (auto [key, target] : paths)
        if (props.contains(key) && !engine::ReadString(props[key], *target)) {
            error = std::string(key) + " must be the path of a child";
            return false;
        }
    return true;
}

#endif
