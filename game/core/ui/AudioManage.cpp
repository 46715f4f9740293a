/*
 * Plays the game's music and effects through two audio sources on one object and keeps the
 * player's two switches in step with the main mixer. Awake creates the sources and applies the
 * stored switches; OnEnable then compares the stored app version with the running one. Named
 * effects funnel into PlaySound and named tracks into PlayMusic, and both create a missing source
 * first. Stored switches are the lasting truth, while the mixer levels are also lowered for the
 * time the app is in the background. OnApplicationPause carries that state from a leave to the
 * return in its flags.
 */
#include "core/ui/AudioManage.h"

#include "core/state/GameSetting.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

REGISTER_COMPONENT(AudioManage);

namespace {
constexpr const char* MusicKey = "MusicVol";
constexpr const char* SoundKey = "SoundVol";
constexpr const char* MapTrack = "Sounds/QD_Map_50Volume";

// A switch knows just two levels: on gives 0 dB, off gives -80 dB. OnApplicationPause compares
// against the same constants.
float SwitchDecibels(bool on) { return on ? AudioManage::OnDecibels : AudioManage::OffDecibels; }
}  // namespace

// Just the number 1 means on, so a stored 0, or any other number, reads as off.
bool AudioManage::ReadSwitch(const char* key) { return engine::Prefs::GetInt(key, 1) == 1; }

// Can be called any number of times: a source that exists is kept with its settings, and only a
// missing one is added. The playing methods call it too, so they don't depend on Awake having run.
void AudioManage::EnsureSources() {
    if (!_sound) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // The group decides which mixer level governs the source: effects go to "Sound" here and
        // the track goes to "Music" below.
        source->outputMixerGroup = "Sound";
        _sound = engine::Handle<engine::AudioSource>(source);
    }
    if (!Music) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        source->outputMixerGroup = "Music";
        Music = engine::Handle<engine::AudioSource>(source);
    }
}

// Brings the fields and the mixer in line with the stored switches. With "MusicVol" stored as 0,
// isPlayMusic becomes false and the mixer's music level goes to -80.
void AudioManage::ApplySettings() {
    isPlayMusic = ReadSwitch(MusicKey);
    ManageSound().SetFloat(MusicKey, SwitchDecibels(isPlayMusic));
    isPlaySound = ReadSwitch(SoundKey);
    ManageSound().SetFloat(SoundKey, SwitchDecibels(isPlaySound));
    if (_sound) _sound->mute = !isPlaySound;
}

void AudioManage::Awake() {
    EnsureSources();
    ApplySettings();
    // A second player in a later scene finds Current() set to another object and removes its whole
    // game object. By then it has only written the same stored switches to the shared mixer, so
    // the surviving player's levels stay right.
    if (Current() && Current() != this) {
        engine::Destroy(gameObject());
    } else if (gameObject()->isRoot()) {
        // Only a root object is marked to outlive its scene; a player placed under a parent is
        // not.
        engine::MarkPersistent(gameObject());
    }
}

void AudioManage::OnEnable() {
    // This override replaces the base's version, so the base step has to be called by hand.
    SceneSingleton::OnEnable();
    CheckVersion();
}

// Drops the "VersionDB" entry when the app version has changed or none was stored yet. With "1.2"
// stored and "1.3.0" running, the search fails, the entry is deleted and "1.3.0" is stored. When
// the stored text is found in the running version, nothing is written, so the old text stays.
void AudioManage::CheckVersion() {
    const std::string version = engine::Application::version();
    if (engine::Prefs::HasKey("CurrentVersion")) {
        // Containment on purpose: a stored "1.2" still counts as current under "1.2.1".
        if (version.find(engine::Prefs::GetString("CurrentVersion")) != std::string::npos) return;
        if (engine::Prefs::HasKey("VersionDB")) engine::Prefs::DeleteKey("VersionDB");
        engine::Prefs::SetString("CurrentVersion", version);
        return;
    }
    engine::Prefs::SetString("CurrentVersion", version);
    if (engine::Prefs::HasKey("VersionDB")) engine::Prefs::DeleteKey("VersionDB");
}

// Stores the choice as well as setting the level, because ApplySettings and the return from the
// background read the stored value again.
void AudioManage::SettingMusic(bool on) {
    engine::Prefs::SetInt(MusicKey, on ? 1 : 0);
    ManageSound().SetFloat(MusicKey, SwitchDecibels(on));
}

void AudioManage::SettingSound(bool on) {
    engine::Prefs::SetInt(SoundKey, on ? 1 : 0);
    ManageSound().SetFloat(SoundKey, SwitchDecibels(on));
}

// On leaving, silences each channel that is on and stops game time; on return, undoes only what
// the leave did. For a game at time scale 1, the leave sets 0 and stoppedTimeOnLeave_, and the
// return sets 1 again. For a game already at 0, checkTimeScale is set instead and the return
// leaves it at 0.
void AudioManage::OnApplicationPause(bool paused) {
    ManageSound().GetFloat(MusicKey, musicVolume);
    ManageSound().GetFloat(SoundKey, soundVolume);
    if (paused) {
        // The exact comparison works because the levels written here are only the two constants.
        // On a repeated leave the level already reads -80, so this is skipped and the flag from
        // the first leave survives.
        if (musicVolume == OnDecibels) {
            ManageSound().SetFloat(MusicKey, OffDecibels);
            checkOpenMusic = true;
        }
        if (soundVolume == OnDecibels) {
            ManageSound().SetFloat(SoundKey, OffDecibels);
            checkOpenSound = true;
        }
        if (engine::Time::timeScale == 1.f) {
            engine::Time::timeScale = 0.f;
            stoppedTimeOnLeave_ = true;
        } else if (!stoppedTimeOnLeave_) {
            // A repeated leave finds the time we stopped ourselves; only a game that was already
            // paused or slowed keeps its time stopped after the return.
            checkTimeScale = true;
        }
        return;
    }

    if (checkTimeScale) {
        // The game was paused before it left; the levels come back when the switches are next applied.
        engine::Time::timeScale = 0.f;
        checkTimeScale = false;
    } else {
        engine::Time::timeScale = 1.f;
        // The switch is read afresh, and the level is raised only if the player wants music and
        // the leave was what silenced it.
        isPlayMusic = ReadSwitch(MusicKey);
        if (isPlayMusic && checkOpenMusic) ManageSound().SetFloat(MusicKey, OnDecibels);
        isPlaySound = ReadSwitch(SoundKey);
        if (isPlaySound && checkOpenSound) ManageSound().SetFloat(SoundKey, OnDecibels);
    }
    stoppedTimeOnLeave_ = false;

    // Runs after either branch, with time already set and before the two channel flags are
    // cleared.
    Required<AudioManageOps>::Get().OnResume();
    checkOpenSound = false;
    checkOpenMusic = false;
}

// The clip and loop setting are assigned even when play is false, which leaves the track ready on
// a stopped channel. A volume of 0 is a real value and is applied; only negative ones are skipped.
void AudioManage::PlayMusic(const std::string& clip, bool loop, bool play, float volume) {
    EnsureSources();
    Music->SetClip(clip);
    Music->loop = loop;
    if (volume >= 0.f) Music->volume = volume;
    if (play) {
        Music->Play();
    } else {
        Music->Stop();
    }
}

void AudioManage::PlayMusicMap() {
    EnsureSources();
    // The name here is the last part of MapTrack, so the two must change together; otherwise the
    // check never matches and the track starts over on each call. A stopped channel or another
    // clip falls through to a new start.
    if (Music->isPlaying() && Music->clip && Music->clip->name() == "QD_Map_50Volume") return;
    PlayMusic(MapTrack, true, true, -1.f);
}

// The restaurant tracks loop, start at once and pass -1 to keep the volume already set. Unlike the
// map track, they have no check for being already in play, so a repeated call sets the clip and
// plays again.
void AudioManage::PlayMusicRes1() { PlayMusic("Sounds/QD_Res1_50Volume", true, true, -1.f); }
void AudioManage::PlayMusicRes2() { PlayMusic("Sounds/QD_Res2_50Volume", true, true, -1.f); }
void AudioManage::PlayMusicRes3() { PlayMusic("Sounds/QD_Res3_50Volume", true, true, -1.f); }
void AudioManage::PlayMusicRes4() { PlayMusic("Sounds/baking-in-the-sun", true, true, -1.f); }
void AudioManage::PlayMusicRes5() { PlayMusic("Sounds/spendcoin", true, true, -1.f); }

// Each named effect is a fixed resource path handed to PlaySound, so callers never deal with paths
// and a clip is swapped in one place.
void AudioManage::PlayButtonNormalClick() { PlaySound("Sounds/snd_BtnNormal"); }
void AudioManage::PlayButtonClick() { PlaySound("Sounds/Pop-open"); }
void AudioManage::PlayButtonClose() { PlaySound("Sounds/snd_BtnClose"); }
void AudioManage::PlayLvBtnClick() { PlaySound("Sounds/snd_LevelBtnClick"); }
void AudioManage::PlayLvClose() { PlaySound("Sounds/snd_LevelClose"); }
void AudioManage::PlayButtonUpgrade() { PlaySound("Sounds/snd_UpgradeConfirm"); }
void AudioManage::PlayUpgrade() { PlaySound("Sounds/Magic"); }
// Shares its clip with PlayUpgrade, so replacing that resource changes both sounds.
void AudioManage::PlayCollectCream() { PlaySound("Sounds/Magic"); }
void AudioManage::PlayDecorate() { PlaySound("Sounds/TaskReward"); }
void AudioManage::PlaySoundCoinAppear() { PlaySound("Sounds/Sound_coin_appear"); }
void AudioManage::PlayGetCoins() { PlaySound("Sounds/Play_coin_sfx"); }
void AudioManage::PlayClickCoin() { PlaySound("Sounds/snd_CoinClick"); }
void AudioManage::PlayRunCoin() { PlaySound("Sounds/snd_CoinRun"); }
void AudioManage::PlaySoundSpendCoin() { PlaySound("Sounds/spendcoin"); }
void AudioManage::PlayClickGem() { PlaySound("Sounds/snd_DiamondAdd"); }
void AudioManage::PlayRunGem() { PlaySound("Sounds/snd_DiamondGain"); }
void AudioManage::PlayClickDish() { PlaySound("Sounds/snd_get_dish"); }
void AudioManage::PlayClickLike() { PlaySound("Sounds/snd_get_like"); }
void AudioManage::PlayCollectKey() { PlaySound("Sounds/key_collect"); }
void AudioManage::PlayIapSound() { PlaySound("Sounds/show-iap"); }
void AudioManage::PlayCongrat() { PlaySound("Sounds/POP_Win_congratulations"); }
void AudioManage::PlayGameWin() { PlaySound("Sounds/Win-Game"); }
void AudioManage::PlayWinRacing() { PlaySound("Sounds/POP_Win_yeah"); }
void AudioManage::PlayLoseSound() { PlaySound("Sounds/POP_LOSE_sfx"); }
void AudioManage::PalySoundOpen2nd() { PlaySound("Sounds/Second-chance"); }
void AudioManage::PlayShowError() { PlaySound("Sounds/error_violet"); }
void AudioManage::PlayUseBoostSound() { PlaySound("Sounds/snd_AimGood"); }
void AudioManage::PlayGoalSound() { PlaySound("Sounds/QD_Target"); }
void AudioManage::PlayGoalSoundOpen() { PlaySound("Sounds/snd_PanelIn"); }
void AudioManage::PlayGoalSoundFinish() { PlaySound("Sounds/snd_PanelOut"); }
void AudioManage::PlayTimeClockSound() { PlaySound("Sounds/snd_TimeClock"); }
void AudioManage::PlayTimeUpSound() { PlaySound("Sounds/time-up"); }
void AudioManage::PlayLevelStartSound() { PlaySound("Sounds/level_start"); }
void AudioManage::PlayLoadingSound() { PlaySound("Sounds/snd_LoadingIn"); }
void AudioManage::PlayCameraSound() { PlaySound("Sounds/snd_Camera"); }
void AudioManage::PlayShowBubble() { PlaySound("Sounds/snd_OrderShow"); }
void AudioManage::PlayOpenFood() { PlaySound("Sounds/snd_ItemEffect"); }
void AudioManage::PlayAddCream() { PlaySound("Sounds/snd_qd_AddCream"); }
void AudioManage::PlayAddFruit() { PlaySound("Sounds/snd_qd_AddFruit"); }
void AudioManage::PlayDrinkEndSoundMachine() { PlaySound("Sounds/qd_LemonadeGlass"); }
void AudioManage::PlayPotEndSound() { PlaySound("Sounds/qd_SeapotEnd"); }
// Plays the fireworks clip once; PlayFireworkSound loops the same clip until it is told to stop.
void AudioManage::PlayFireSound() { PlaySound("Sounds/FireworksSound"); }
void AudioManage::PlayFireNew() { PlaySound("Sounds/FireNew"); }
void AudioManage::PlayCalpCut() { PlaySound("Sounds/calpCut"); }
void AudioManage::PlaySoundPin() { PlaySound("Sounds/PullPin/Sound_Pull"); }
void AudioManage::PlaySoundPill() { PlaySound("Sounds/PullPin/Sound_Pill"); }
void AudioManage::PlaySoundWinMiniGame() { PlaySound("Sounds/PullPin/Sound_winminigame"); }
void AudioManage::PlaySoundLoseMiniGame() { PlaySound("Sounds/PullPin/Sound_gamelose"); }

void AudioManage::PlayFoodClick() { PlaySound("Sounds/snd_qd_FoodClick"); }
void AudioManage::PlayGetPlate() { PlaySound("Sounds/snd_qd_GetPlate"); }
void AudioManage::PlayGetDrink() { PlaySound("Sounds/snd_qd_GetDrink"); }
void AudioManage::PlayGetGlass() { PlaySound("Sounds/snd_GetGlass"); }
void AudioManage::PlaySoundTrash() { PlaySound("Sounds/Play_trash_sfx"); }
void AudioManage::PlayDrinkEndSound() { PlaySound("Sounds/snd_qd_DrinkEnd"); }
void AudioManage::PlayOvenBeginSound() { PlaySound("Sounds/snd_qd_OvenBegin"); }
void AudioManage::PlayOvenEndSound() { PlaySound("Sounds/snd_qd_OvenEnd"); }
void AudioManage::PlayOvenBurntSound() { PlaySound("Sounds/snd_qd_OvenBurnt"); }
void AudioManage::PlayFryingPanEndSound() { PlaySound("Sounds/snd_qd_FryingPanEnd"); }
void AudioManage::PlayFryingPanEndSoundRes2() { PlaySound("Sounds/qd_waffle_complete"); }
void AudioManage::PlayFryingPanBurntSound() { PlaySound("Sounds/snd_qd_FryingPanBurnt"); }
void AudioManage::PlayPotBurntSound() { PlaySound("Sounds/qd_SeapotBurnt"); }
void AudioManage::PlayOrderFinishSound() { PlaySound("Sounds/snd_OrderFinish"); }
void AudioManage::PlayMachineFinishSound() { PlaySound("Sounds/qd_MachineEnd"); }
void AudioManage::PlayBeatEggSound() { PlaySound("Sounds/snd_qd_BeatEgg"); }
// Here the caller chooses the resource path, which is passed on unchanged.
void AudioManage::PlayDrinkBeginSound(const std::string& clip) { PlaySound(clip); }
void AudioManage::PlayFryingPanBeginSound(const std::string& clip) { PlaySound(clip); }

void AudioManage::PlayComboSound(int id) {
    if (id < 0 || id > 7) return;
    // The files count from 1: id 0 plays Combo1 and id 7 plays Combo8. An id outside the range
    // returns earlier and leaves no entry in requestedSounds_.
    PlaySound("Sounds/AUDIOALTER_Combo" + std::to_string(id + 1));
}

// Uses the effect source's own clip rather than a one-shot, because the sound has to loop. It
// bypasses PlaySound, so it is not recorded in requestedSounds_.
void AudioManage::PlayFireworkSound(bool play) {
    EnsureSources();
    if (play) {
        _sound->SetClip("Sounds/FireworksSound");
        _sound->loop = true;
        _sound->Play();
    } else {
        // Clearing the clip and the loop flag returns the shared source to its state for plain
        // one-shots.
        _sound->clip.reset();
        _sound->loop = false;
        _sound->Stop();
    }
}

// Creates no source, since without one there is nothing to stop. The clip and loop flag stay as
// they were, unlike after PlayFireworkSound(false).
void AudioManage::StopSound() {
    if (_sound) _sound->Stop();
}

void AudioManage::PlaySound(const std::string& clip) {
    // Recorded before anything plays, so the list shows what was asked for even when effects are
    // switched off.
    requestedSounds_.push_back(clip);
    EnsureSources();
    // Loaded on every call, as the clip cache lives in the engine.
    _sound->PlayOneShot(engine::AudioClip::Load(clip));
}
