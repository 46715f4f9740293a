/*
 * Shows a landmark's gift box, fills its reward from a table and opens it on a tap. Enabling
 * compares the box's own gate, LevelUnlockGift, with the world's current gate and then loads the
 * matching row. A tap that meets the key condition plays the animation, and after a fixed delay
 * either UnlockLevel runs or the mystery popup takes over.
 */
#include "map/GIftLandMark.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(GIftLandMark);

namespace {

DataManager* Data() { return DataManager::GetInstance(); }
// Without a data manager the gate and the keys both read 0, so ClickButton takes the information
// branch, as 0 is not 0 - 1.
int Gate() { return Data() ? Data()->GetDataWorld(GameSetting::IDWorldMap).KeyUnlock() : 0; }
int Keys() { return Data() ? Data()->GetDataWorld(GameSetting::IDWorldMap).TotalKeys() : 0; }

}  // namespace

bool GIftLandMark::Configure(const engine::Json& props, std::string& error) {
    // Any other key fails the configuration, so a new property must be named here as well as read
    // below.
    if (!engine::CheckKnownKeys(props, {"LevelUnlockGift", "LevelUnlockNew", "ShowMisteryGift", "jsonIDReward", "jsonQuantity"},
                                error))
        return false;
    return engine::ReadProp(props, "LevelUnlockGift", LevelUnlockGift, error) &&
           engine::ReadProp(props, "LevelUnlockNew", LevelUnlockNew, error) &&
           engine::ReadProp(props, "ShowMisteryGift", ShowMisteryGift, error) &&
           engine::ReadProp(props, "jsonIDReward", jsonIDReward, error) &&
           engine::ReadProp(props, "jsonQuantity", jsonQuantity, error);
}

void GIftLandMark::Awake() {
    ControllGiftUnlockMap::Awake();
    if (engine::Transform* anim = transform()->Find("Anim"))
        animLandMark = engine::Handle<engine::SkeletonGraphic>(anim->gameObject()->GetComponent<engine::SkeletonGraphic>());
}

void GIftLandMark::OnEnable() {
    SceneSingleton::OnEnable();
    if (LevelUnlockGift < Gate()) return;  // passed: the base removes it
    // World 1's keys whatever the world, as the gate boxes test them.
    if (Data() && Gate() == Data()->GetDataWorld(1).TotalKeys() + 1) AnimationLandMark("idle");
    LoadData();
}

// The first row whose Level equals this box's gate replaces the configured lists and next gate.
// With no such row the values from Configure stay.
void GIftLandMark::LoadData() {
    auto rows = ConnectDB::dicRewardBox.find(GameSetting::IDWorldMap);
    if (rows == ConnectDB::dicRewardBox.end()) return;
    for (const ItemRewardBox& row : rows->second) {
        if (row.Level != LevelUnlockGift) continue;
        jsonIDReward = row.LstIDReward;
        jsonQuantity = row.LstReward;
        LevelUnlockNew = row.LevelUnlock;
        LoadReward();
        return;
    }
}

void GIftLandMark::AnimationLandMark(const std::string& name) {
    if (animLandMark) animLandMark->animationState().SetAnimation(0, name, false);
}

engine::Routine GIftLandMark::DelayAnimationDone(std::function<void()> action) {
    // The wait is a constant and is not read from the skeleton, so it has to be kept in step with
    // the length of the "active" animation.
    co_await engine::Wait(OpenAnimationSeconds);
    action();
}

void GIftLandMark::ClickButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    const int gate = Gate();
    // Gate 10 needs 9 keys: with 8 keys, or at a gate that is not this box's, the tap opens the
    // information popup instead.
    if (Keys() != gate - 1 || gate != LevelUnlockGift) {
        if (UIController* ui = UIController::Instance()) ui->InitPopupInfoRes(LevelUnlockGift);
        return;
    }
    // UnlockGiftBox guards this box, while isTapUnlock is shared through GameSetting. Both are set
    // during the first accepted tap, so further taps during the animation do nothing.
    if (GameSetting::isTapUnlock || UnlockGiftBox) return;
    UnlockGiftBox = true;
    AnimationLandMark("active");
    const bool mystery = ShowMisteryGift != 0;
    StartRoutine(DelayAnimationDone([this, mystery] {
        if (!mystery) {
            UnlockLevel(LevelUnlockGift);
            return;
        }
        // The mystery popup gives the gift; the gate moves on when it closes.
        if (UIController* ui = UIController::Instance()) ui->InitMysteryGift();
        engine::Destroy(gameObject());
    }));
    GameSetting::isTapUnlock = true;
}
