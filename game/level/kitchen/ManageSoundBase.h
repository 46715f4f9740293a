#pragma once
// The kitchen's cooking sounds, one manager per group of clocks: a start clip on the shared effect
// source when a clock of the group starts, a working sound on the manager's own source while any of
// them cooks, an end clip at each finish and a burnt clip at a burn. The clocks drive them.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}
class ClockBase;

class ManageSoundBase : public engine::Behaviour {
public:
    ManageSoundBase() { receivesFrameCalls_ = false; }

    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::Handle<ClockBase>> lstClockPan;
    bool isStop = false;
    bool isPlay = false;

    virtual void CheckPlaySound();
    virtual void CheckStopSound();
    virtual void PlayBurnedSound();
    virtual void StopAudio();
    // Waits `time` seconds of game time, then starts the working sound.
    engine::Routine PlayAudio(float time);

    // A clock of the group that has not finished and still counts.
    bool AnyCooking() const;

    // The working sounds play in a mixer group of their own, under the sound effects, so that
    // silencing the kitchen (pause, rescue offers, the level's end) leaves the clicks and the
    // result's jingle audible.
    static constexpr const char* MixerGroup = "Kitchen";
    static constexpr const char* MixerVolume = "KitchenVol";
    static void EnsureMixerGroup();

    void OnEnable() override;
    // "lstClockPan": paths of the group's clocks (relative to the manager, "../" climbs).
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    // Clip paths by the current restaurant; empty plays nothing.
    virtual std::string StartClip() const { return {}; }
    virtual std::string WorkClip() const { return {}; }
    virtual std::string EndClip() const { return {}; }
    virtual std::string BurntClip() const { return {}; }
    // Only the drink, plain, oven-pan and frying-pan groups go quiet under fast cooking.
    virtual bool QuietUnderFastCook() const { return true; }
    virtual bool ConfigureMember(const engine::Json& props, std::vector<std::string>& handled, std::string& error);
    virtual void StartWorking();
    // Called when the group falls silent at its last finish.
    virtual void StopWorking() { StopAudio(); }
    void PlayShared(const std::string& clip) const;
    void StopOwn(bool loopOff);

private:
    void BindClocks();
    std::vector<std::string> clockPaths_;
    bool clocksBound_ = false;
};

class ManageSoundJuice : public SceneSingleton<ManageSoundJuice, ManageSoundBase> {
public:
    static inline const engine::Handle<ManageSoundJuice>& Instance = current_;
    engine::Handle<engine::GameObject> animCook;

    void OnEnable() override;
    void OnDisable() override {
        SceneSingleton::OnDisable();
        StopAudio();
    }
    void StopAudio() override;
    // Switches the level's drink sound off or on (the burn tutorial silences it while it runs).
    static void ManageSound(bool Open);

protected:
    std::string StartClip() const override;
    std::string WorkClip() const override;
    std::string EndClip() const override { return "Sounds/snd_qd_DrinkEnd"; }
    void StartWorking() override;
    void StopWorking() override;
    bool ConfigureMember(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;

private:
    std::string animCookPath_;
};

// The sound of a group of generic cooking clocks, clip names in fields; reached only through the clocks.
class ManageSoundPan : public ManageSoundBase {
public:
    std::string _nameSoundBegin = "snd_qd_FryingPanBegin";
    std::string _nameSoundCook = "snd_qd_FryingPanWorking";
    std::string _nameSoundEnd = "snd_qd_FryingPanBurnt";

    void OnDisable() override { StopOwn(false); }

protected:
    std::string StartClip() const override { return "Sounds/" + _nameSoundBegin; }
    std::string WorkClip() const override { return "Sounds/" + _nameSoundCook; }
    std::string EndClip() const override { return "Sounds/" + _nameSoundEnd; }
    std::string BurntClip() const override { return "Sounds/" + _nameSoundEnd; }
    bool ConfigureMember(const engine::Json& props, std::vector<std::string>& handled, std::string& error) override;
};

class ManageSoundPan1 : public SceneSingleton<ManageSoundPan1, ManageSoundBase> {
public:
    static inline const engine::Handle<ManageSoundPan1>& Instance = current_;
    void OnDisable() override {
        SceneSingleton::OnDisable();
        StopOwn(false);
    }

protected:
    std::string StartClip() const override;
    std::string WorkClip() const override;
    std::string EndClip() const override { return "Sounds/snd_qd_OvenEnd"; }
    std::string BurntClip() const override;
};

class ManageSoundPan2 : public SceneSingleton<ManageSoundPan2, ManageSoundBase> {
public:
    static inline const engine::Handle<ManageSoundPan2>& Instance = current_;

protected:
    std::string StartClip() const override;
    std::string WorkClip() const override;
    std::string EndClip() const override;
    std::string BurntClip() const override;
};

class ManageSoundPan3 : public SceneSingleton<ManageSoundPan3, ManageSoundBase> {
public:
    static inline const engine::Handle<ManageSoundPan3>& Instance = current_;
    // Its start is the working clip itself, played at once; it starts no routine.
    void CheckPlaySound() override;
    void StopAudio() override { StopOwn(true); }

protected:
    std::string EndClip() const override;
};

class ManageSoundPan4 : public SceneSingleton<ManageSoundPan4, ManageSoundBase> {
public:
    static inline const engine::Handle<ManageSoundPan4>& Instance = current_;
    // Sets up its looping clip and starts it at once; one routine for the whole group.
    void CheckPlaySound() override;
    void StopAudio() override { StopOwn(true); }

protected:
    std::string EndClip() const override;
    void StartWorking() override;
    void StopWorking() override;
};
