/*
 * Gives restaurant handlers two passes over one step table. RunRestore turns on what saved keys
 * record, and RunUnlockSteps reveals what the current level adds and saves its keys. Restoring
 * before unlocking keeps new foods for the reveal; the other way round, they would be switched on
 * again by the restore.
 */
#include "level/play/ResUnlockHandle.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

void ResUnlockHandle::RunUnlockSteps(const std::vector<UnlockStep>& steps, bool sound) {
    const int level = GameSetting::Num_Levels;
    for (const UnlockStep& s : steps) {
        if (s.unlock == 0 || level < s.unlock || Unlocked(s.key)) continue;
        for (const RevealAt& r : s.reveals) Reveal(r.effect, At(LstFood, static_cast<size_t>(r.food)), s.direct);
        if (s.size) s.size();
        if (sound) OpenSoundFood();
        // The key is written after the reveals and the sizing, and makes a later run skip this
        // step.
        MarkUnlocked(s.key);
    }
}

// Restoring neither plays effects nor writes keys, and the unlock level plays no part. Indices in
// `order` beyond the table are ignored, and steps it leaves out are not restored.
void ResUnlockHandle::RunRestore(const std::vector<UnlockStep>& steps, const std::vector<size_t>& order) {
    auto restore = [&](const UnlockStep& s) {
        if (!Unlocked(s.key)) return;
        for (const RevealAt& r : s.reveals) SetOn(LstFood, static_cast<size_t>(r.food));
        if (s.size) s.size();
    };
    if (order.empty()) {
        for (const UnlockStep& s : steps) restore(s);
        return;
    }
    for (size_t i : order)
        if (i < steps.size()) restore(steps[i]);
}

void ResUnlockHandle::Look(const engine::Handle<engine::Image>& image, const std::string& prefix, int item, bool native) {
    // Prefix "Sd2_top2lv" with the item at level 3 asks for "Sd2_top2lv3".
    SetLook(image, prefix + std::to_string(GetIndexUpgrade(item)), native);
}

void ResUnlockHandle::PlayResMusic(const std::string& clip, float volume) {
    AudioManage* audio = AudioManage::instance.get();
    if (!audio) return;
    if (!GameSetting::listAudioRes) return;
    auto it = GameSetting::listAudioRes->find(clip);
    if (it == GameSetting::listAudioRes->end()) {
        engine::Log::WarningOnce("ResUnlockHandle.music." + clip, "Restaurant " + std::to_string(GameSetting::IDRestaurant) +
                                                                       ": its bundle has no music '" + clip + "'");
        return;
    }
    // A volume of 0 or less is passed on as -1.
    audio->PlayMusic(it->second, true, true, volume > 0.f ? volume : -1.f);
}

void ResUnlockHandle::SizeAll(const std::vector<engine::Handle<engine::GameObject>>& objects, int item) {
    SizeFirstL(objects, 0, objects.size(), item);
}

engine::Handle<engine::Image> ResUnlockHandle::FirstImage(engine::GameObject* owner, std::string_view list) {
    // A missing first image gives an empty handle, not an error.
    auto images = ImagesOf(owner, list);
    return images.empty() ? engine::Handle<engine::Image>() : images.front();
}
