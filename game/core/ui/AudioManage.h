#pragma once
// The game's one sound player, reached through AudioManage::instance: the music channel, the
// effect channel, the player's music and sound switches on the main mixer, and the silence while
// the app is in the background.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class AudioManage : public SceneSingleton<AudioManage> {
public:
    static inline const engine::Handle<AudioManage>& instance = current_;
    // The persistent first player keeps the channels; a later scene's copy removes itself.
    static constexpr bool KeepFirst = true;

    static constexpr float OnDecibels = 0.f;
    static constexpr float OffDecibels = -80.f;

    // Both channels route through the main mixer: "MusicVol" and "SoundVol" in dB.
    static engine::AudioMixer& ManageSound() { return engine::AudioMixer::Main(); }

    engine::Handle<engine::AudioSource> _sound;
    engine::Handle<engine::AudioSource> Music;

    bool isPlayMusic = true;
    bool isPlaySound = true;
    bool checkTimeScale = false;
    bool checkOpenSound = false;
    bool checkOpenMusic = false;
    float musicVolume = 0.f;
    float soundVolume = 0.f;

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void SettingMusic(bool on);
    void SettingSound(bool on);

    // volume < 0 keeps the volume the caller set on Music.
    void PlayMusic(const std::string& clip, bool loop, bool play, float volume);
    // Leaves an already playing map track alone so it runs on across map scenes.
    void PlayMusicMap();
    void PlayMusicRes1();
    void PlayMusicRes2();
    void PlayMusicRes3();
    void PlayMusicRes4();
    void PlayMusicRes5();

    void PlayButtonNormalClick();
    void PlayButtonClick();
    void PlayButtonClose();
    void PlayLvBtnClick();
    void PlayLvClose();
    void PlayButtonUpgrade();
    void PlayUpgrade();
    void PlayCollectCream();
    void PlayDecorate();
    void PlaySoundCoinAppear();
    void PlayGetCoins();
    void PlayClickCoin();
    void PlayRunCoin();
    void PlaySoundSpendCoin();
    void PlayClickGem();
    void PlayRunGem();
    void PlayClickDish();
    void PlayClickLike();
    void PlayCollectKey();
    void PlayIapSound();
    void PlayCongrat();
    void PlayGameWin();
    void PlayWinRacing();
    void PlayLoseSound();
    void PalySoundOpen2nd();
    void PlayShowError();
    void PlayUseBoostSound();
    void PlayGoalSound();
    void PlayGoalSoundOpen();
    void PlayGoalSoundFinish();
    void PlayTimeClockSound();
    void PlayTimeUpSound();
    void PlayLevelStartSound();
    void PlayLoadingSound();
    void PlayCameraSound();
    void PlayShowBubble();
    void PlayOpenFood();
    void PlayAddCream();
    void PlayAddFruit();
    void PlayDrinkEndSoundMachine();
    void PlayPotEndSound();
    void PlayFireSound();
    void PlayFireNew();
    void PlayCalpCut();
    void PlaySoundPin();
    void PlaySoundPill();
    void PlaySoundWinMiniGame();
    void PlaySoundLoseMiniGame();

    // Kitchen one-shots on the shared effect source.
    void PlayFoodClick();
    void PlayGetPlate();
    void PlayGetDrink();
    void PlayGetGlass();
    void PlaySoundTrash();
    void PlayDrinkEndSound();
    void PlayOvenBeginSound();
    void PlayOvenEndSound();
    void PlayOvenBurntSound();
    void PlayFryingPanEndSound();
    void PlayFryingPanEndSoundRes2();
    void PlayFryingPanBurntSound();
    void PlayPotBurntSound();
    void PlayOrderFinishSound();
    void PlayMachineFinishSound();
    void PlayBeatEggSound();
    void PlayDrinkBeginSound(const std::string& clip);
    void PlayFryingPanBeginSound(const std::string& clip);
    // Any clip by its resource path, once on the shared effect source.
    void PlayEffectClip(const std::string& clip) { PlaySound(clip); }

    // id is the combo count minus one, 0..7; anything else plays nothing.
    void PlayComboSound(int id);
    void PlayFireworkSound(bool play);
    void StopSound();
    void PlaySoundTest(int index) { (void)index; }

    // Every one-shot asked for, in order, for callers' tests.
    const std::vector<std::string>& requestedSounds() const { return requestedSounds_; }

    // A switch stored as 1 or 0; a missing entry reads as on.
    static bool ReadSwitch(const char* key);

private:
    void EnsureSources();
    void ApplySettings();
    void CheckVersion();
    void PlaySound(const std::string& clip);
    std::vector<std::string> requestedSounds_;
    // Set when our own leave stopped game time, so a repeated leave is not mistaken for a game
    // that was already paused.
    bool stoppedTimeOnLeave_ = false;
};
