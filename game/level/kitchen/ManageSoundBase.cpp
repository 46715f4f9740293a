/*
 * Plays the sounds of the drink machines and pans: a start clip, a working sound on the station's
 * own audio source, and an end or burnt clip. The base class runs the sequence, while the
 * subclasses choose clips by restaurant and replace steps where a machine behaves differently.
 * CheckPlaySound plays the start clip and waits out its length in a routine before StartWorking.
 * CheckStopSound plays the end clip but keeps the working sound while a bound clock is still
 * cooking. OnEnable has to run first, since it finds the audio source and the clocks.
 */
#include "level/kitchen/ManageSoundBase.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemSpine.h"

REGISTER_COMPONENT(ManageSoundJuice);
REGISTER_COMPONENT(ManageSoundPan);
REGISTER_COMPONENT(ManageSoundPan1);
REGISTER_COMPONENT(ManageSoundPan2);
REGISTER_COMPONENT(ManageSoundPan3);
REGISTER_COMPONENT(ManageSoundPan4);

namespace {
int Res() { return GameSetting::IDRestaurant; }
bool In(int r, std::initializer_list<int> set) {
    for (int v : set)
        if (v == r) return true;
    return false;
}
}  // namespace

void ManageSoundBase::OnEnable() {
    audioSource = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (audioSource) {
        EnsureMixerGroup();
        audioSource->outputMixerGroup = MixerGroup;
    }
    BindClocks();
}

void ManageSoundBase::EnsureMixerGroup() {
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // Added only when absent, so enabling again leaves an existing group and its volume alone.
    if (!mixer.HasGroup(MixerGroup)) mixer.AddGroup(MixerGroup, MixerVolume, "Sound");
}

void ManageSoundBase::BindClocks() {
    // OnEnable can run many times; without this flag each run would append the same clocks to
    // lstClockPan again.
    if (clocksBound_) return;
    clocksBound_ = true;
    for (const std::string& p : clockPaths_) lstClockPan.push_back(Require<ClockBase>(p));
}

bool ManageSoundBase::AnyCooking() const {
    for (const auto& clock : lstClockPan)
        if (clock && clock->isCookingNow()) return true;
    return false;
}

void ManageSoundBase::PlayShared(const std::string& clip) const {
    // These clips go through AudioManage, so StopOwn, which acts on audioSource alone, does not
    // cut them off.
    if (!clip.empty() && AudioManage::instance) AudioManage::instance->PlayEffectClip(clip);
}

void ManageSoundBase::StopOwn(bool loopOff) {
    if (!audioSource) return;
    // With loopOff false the source keeps its loop flag for the next Play.
    if (loopOff) audioSource->loop = false;
    audioSource->Stop();
}

void ManageSoundBase::CheckPlaySound() {
    const std::string start = StartClip();
    PlayShared(start);
    // Tested after the start clip, so fast cooking still lets that be heard; only the wait and the
    // working sound are skipped.
    if (GameSetting::isUsingFaskcook && QuietUnderFastCook()) return;
    // A start clip of 0.8 s delays StartWorking by 0.8 s, so the two do not overlap; with no start
    // clip the wait is 0.
    StartRoutine(PlayAudio(start.empty() ? 0.f : engine::AudioClip::Load(start)->length()));
}

engine::Routine ManageSoundBase::PlayAudio(float time) {
    co_await engine::Wait(time);
    StartWorking();
}

void ManageSoundBase::StartWorking() {
    const std::string work = WorkClip();
    // With no working clip the source is left untouched, whatever it holds.
    if (work.empty() || !audioSource) return;
    audioSource->SetClip(work);
    audioSource->loop = false;
    audioSource->Play();
}

void ManageSoundBase::CheckStopSound() {
    // The end clip belongs to one item but the working sound to the group: when the first of two
    // pans finishes, its end clip plays and the working sound goes on for the second.
    PlayShared(EndClip());
    if (AnyCooking()) {
        isStop = true;
        return;
    }
    StopWorking();
}

void ManageSoundBase::PlayBurnedSound() { PlayShared(BurntClip()); }

void ManageSoundBase::StopAudio() { StopOwn(false); }

// Subclasses override this to read their own keys and must add each to the list, or Configure
// rejects it as unknown.
bool ManageSoundBase::ConfigureMember(const engine::Json&, std::vector<std::string>&, std::string&) { return true; }

bool ManageSoundBase::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string> own;
    if (!ConfigureMember(props, own, error)) return false;
    // The views added below point into the strings of own, so own must not change or go away
    // before the key check.
    std::vector<std::string_view> known = {"lstClockPan", "isPlay"};
    for (const std::string& k : own) known.push_back(k);
    return engine::CheckKnownKeys(props, known, error) && engine::ReadProp(props, "lstClockPan", clockPaths_, error) &&
           engine::ReadProp(props, "isPlay", isPlay, error);
}

// ---- drink machines ----

void ManageSoundJuice::OnEnable() {
    SceneSingleton::OnEnable();
    // Looked up once and kept across later enables; with no path it stays null and the animation
    // steps are skipped.
    if (!animCook && !animCookPath_.empty()) animCook = engine::Handle<engine::GameObject>(RequireChild(animCookPath_));
}

// Restaurant 2 has no start clip, so its working sound follows after a wait of 0.
std::string ManageSoundJuice::StartClip() const { return Res() == 2 ? std::string() : "Sounds/snd_qd_DrinkBegin"; }

std::string ManageSoundJuice::WorkClip() const {
    if (Res() == 1) return "Sounds/popcorn-maker";
    if (Res() == 2) return "Sounds/qd_LemonadeWork";
    return "Sounds/snd_qd_DrinkWorking";
}

void ManageSoundJuice::StartWorking() {
    if (audioSource) {
        if (audioSource->clip) audioSource->Play();
        // The working clip is laid over the source as a one-shot, so the source's own clip stays
        // set and follows the loop flag from ManageSound.
        audioSource->PlayOneShot(engine::AudioClip::Load(WorkClip()));
    }
    if (!animCook) return;
    if (Res() == 5) {
        // Shown first because ItemSpine picks a starting animation when shown; the name written
        // afterwards, "lv2-active" at upgrade level 2, is then the one Initialize uses.
        animCook->SetActive(true);
        ItemSpine* spine = animCook->GetComponent<ItemSpine>();
        if (spine && spine->itemEffect) {
            spine->itemEffect->startingAnimation = "lv" + std::to_string(GameSettingStations::Res5_JuiceMachine_Up.get()) + "-active";
            spine->itemEffect->Initialize(true);
            spine->itemEffect->startingLoop = true;
        }
    } else if (Res() == 3) {
        // Restaurant 3 keeps the object visible and swaps the looping animation on track 0;
        // StopWorking swaps it back to idle.
        if (auto* skel = animCook->GetComponent<engine::SkeletonGraphic>())
            skel->animationState().SetAnimation(0, "lv" + std::to_string(GameSettingStations::Res3_MachineJuice_Up.get()) + "-active", true);
    }
}

void ManageSoundJuice::StopWorking() {
    StopAudio();
    if (!animCook) return;
    if (Res() == 5) {
        animCook->SetActive(false);
    } else if (Res() == 3) {
        if (auto* skel = animCook->GetComponent<engine::SkeletonGraphic>())
            skel->animationState().SetAnimation(0, "lv" + std::to_string(GameSettingStations::Res3_MachineJuice_Up.get()) + "-idle", true);
    }
}

void ManageSoundJuice::StopAudio() {
    // Cancels a PlayAudio still waiting, which would otherwise start the working sound and
    // animation after the stop.
    StopAllRoutines();
    StopOwn(false);
}

void ManageSoundJuice::ManageSound(bool Open) {
    ManageSoundJuice* juice = Instance.get();
    if (!juice) return;
    if (!Open) {
        juice->StopAudio();
        if (juice->audioSource) {
            // The source is muted as well as stopped, so it stays silent until ManageSound(true)
            // lifts the mute.
            juice->audioSource->mute = true;
            juice->audioSource->loop = false;
        }
        return;
    }
    if (juice->audioSource) {
        juice->audioSource->mute = false;
        // StartWorking of this class does not set the loop flag, so it has to be on before
        // CheckPlaySound.
        juice->audioSource->loop = true;
    }
    if (juice->isPlay) juice->CheckPlaySound();
}

bool ManageSoundJuice::ConfigureMember(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    // Listed even when the props lack the key, since the list says what is allowed, not what was
    // found.
    handled.push_back("animCook");
    return engine::ReadProp(props, "animCook", animCookPath_, error);
}

bool ManageSoundPan::ConfigureMember(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"nameSoundBegin", "nameSoundCook", "nameSoundEnd"});
    return engine::ReadProp(props, "nameSoundBegin", _nameSoundBegin, error) &&
           engine::ReadProp(props, "nameSoundCook", _nameSoundCook, error) &&
           engine::ReadProp(props, "nameSoundEnd", _nameSoundEnd, error);
}

// ---- the per-restaurant groups ----

std::string ManageSoundPan1::StartClip() const {
    return In(Res(), {1, 3, 8}) ? "Sounds/snd_qd_OvenBegin" : "Sounds/snd_qd_FryingPanBegin";
}
std::string ManageSoundPan1::WorkClip() const {
    if (In(Res(), {1, 3})) return "Sounds/snd_qd_OvenWorking";
    // Restaurant 8 shares the oven's start and burnt clips but has a working clip of its own.
    if (Res() == 8) return "Sounds/PizzaOven";
    return "Sounds/snd_qd_FryingPanWorking";
}
std::string ManageSoundPan1::BurntClip() const {
    return In(Res(), {1, 3, 8}) ? "Sounds/snd_qd_OvenBurnt" : "Sounds/snd_qd_FryingPanBurnt";
}

std::string ManageSoundPan2::StartClip() const {
    if (Res() == 3) return "Sounds/qd_SeapotBegin";
    if (In(Res(), {5, 8})) return "Sounds/snd_qd_OvenBegin";
    return "Sounds/snd_qd_FryingPanBegin";
}
std::string ManageSoundPan2::WorkClip() const {
    if (Res() == 5) return "Sounds/snd_qd_OvenFish";
    if (Res() == 3) return "Sounds/qd_SeapotWork";
    return "Sounds/snd_qd_FryingPanWorking";
}
std::string ManageSoundPan2::EndClip() const {
    return Res() == 2 ? "Sounds/qd_waffle_complete" : "Sounds/snd_qd_FryingPanEnd";
}
std::string ManageSoundPan2::BurntClip() const {
    if (In(Res(), {2, 4, 5, 6, 7, 8})) return "Sounds/snd_qd_FryingPanBurnt";
    if (Res() == 3) return "Sounds/qd_SeapotBurnt";
    // An empty name makes PlayShared do nothing, so burning is silent in the remaining
    // restaurants.
    return {};
}

// Replaces the base sequence: one clip plays once on the station's own source, with no shared
// start clip, wait or routine. Restaurants without a clip here leave the source as it was.
void ManageSoundPan3::CheckPlaySound() {
    std::string clip;
    if (In(Res(), {2, 4, 5, 6, 7})) clip = "Sounds/snd_qd_OvenWorking";
    if (Res() == 3) clip = "Sounds/qd_MachineBegin";
    if (clip.empty() || !audioSource) return;
    audioSource->SetClip(clip);
    audioSource->loop = false;
    audioSource->Play();
}
std::string ManageSoundPan3::EndClip() const {
    if (In(Res(), {2, 4, 5, 6, 7})) return "Sounds/snd_OrderFinish";
    if (Res() == 3) return "Sounds/qd_MachineEnd";
    return {};
}

// Loops one clip for the whole group. Each call restarts that clip, but isPlay lets only the first
// start a routine until StopWorking clears it.
void ManageSoundPan4::CheckPlaySound() {
    std::string clip;
    if (Res() == 8) clip = "Sounds/CutMeat";
    if (Res() == 7) clip = "Sounds/snd_qd_OvenWorking";
    if (Res() == 6) clip = "Sounds/Cut_Fruit";
    if (!clip.empty() && audioSource) {
        audioSource->SetClip(clip);
        audioSource->loop = true;
        audioSource->Play();
    }
    // One routine for the whole group; fast cooking keeps the loop but starts none.
    if (!isPlay && !GameSetting::isUsingFaskcook) StartRoutine(PlayAudio(clip.empty() ? 0.f : engine::AudioClip::Load(clip)->length()));
    // Set under fast cooking too, so a later call starts no routine even if fast cooking has ended
    // by then.
    isPlay = true;
}
void ManageSoundPan4::StartWorking() {
    // Runs after one clip length, when the loop is normally still sounding; the isPlaying test
    // avoids restarting it.
    if (audioSource && audioSource->clip && !audioSource->isPlaying()) audioSource->Play();
}
void ManageSoundPan4::StopWorking() {
    StopAudio();
    // CheckStopSound gets here only when no clock is cooking, so one finished pan does not reopen
    // the group for a second routine.
    isPlay = false;
}
std::string ManageSoundPan4::EndClip() const { return In(Res(), {6, 7, 8}) ? "Sounds/snd_OrderFinish" : std::string(); }
