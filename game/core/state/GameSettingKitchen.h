#pragma once
// What the global game state does to the running kitchen: the fast-cooking booster reaching every
// clock, the mute of the cooking sounds through the mixer, and the bounce of a dish picture.
namespace engine {
class GameObject;
}

struct GameSettingKitchen {
    // Applies the fast-cooking booster to every active clock of the scene.
    static void UsingBoostCook();
    // "SoundVol" to -80 dB (stop) or 0 dB (play), when a cooking sound manager is in the level.
    static void StopSoundClock();
    static void PlaySoundClock();
    // A squash-and-stretch bounce of a dish on its bottom edge in six scale steps (kept in tween1..6),
    // stronger by `ValueAnim`; the dish ends at scale 1, centred pivot and its own place.
    static void AnimFood(engine::GameObject* imgFood, float ValueAnim);
};
