#pragma once
// The title screen's animators and the small start-up scene components: the title elements slide
// in and out, a logo's idle animation is released, a scene control starts a load behind the
// loading screen, and the map's count of watched advertisements starts afresh each day.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class RectTransform;
class SkeletonCore;
}  // namespace engine
class ProcessLoading;

// The title elements: character, logo, Play button and the two social buttons, with where each
// stands outside and inside the screen.
class TitleScreenBase : public engine::Behaviour {
public:
    static constexpr engine::Vec2 startCharPos{-1142, -415}, endCharPos{-397, -415};
    static constexpr engine::Vec2 startLogoPos{-3, 500}, endLogoPos{-3, 17};
    static constexpr engine::Vec2 startPlayPos{0, -658}, endPlayPos{0, -85};
    static constexpr engine::Vec2 startLikePos{0, -857}, endLikePos{0, -209};

    engine::Handle<engine::Behaviour> animationLogo, animationCharacter;  // skeletons; may be none
    engine::Handle<engine::RectTransform> rectCharacter, rectLogo, rectPlay, rectFB, rectLike;
    engine::Handle<engine::Button> btnPlay;

    void OnClickPlayButton();
    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void OnShowEffect();
    void OnPlayCharacterAnimation(std::function<void()> callBack);
    void OnLockButtons();
    void OnSettingButtons();
    void EnablePlayButton();
    engine::SkeletonCore* Logo() const;

private:
    std::string paths_[8];
};

// Runs the title's slide-in by itself when the scene starts.
class UILoadingData : public TitleScreenBase {
public:
    void Start() override;
};

// The same title, driven from outside; it also shows the logo with its idle animation.
class UILoadingHandle : public TitleScreenBase {
public:
    static constexpr float LogoIntroSeconds = 1.367f;
    void ShowLogo();
    void CallLogoIdle();
};

// Plays a logo's "idle" after its intro, or restarts a looping animation every 5 s.
class PlayAnimSkeleton : public engine::Behaviour {
public:
    bool isLogo = false, isLoop = false;
    void LoopAnim();
    void PlayAnimLogo();
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::SkeletonCore* ObjSkeleton() const;
};

// Records the device model and starts a scene load behind a loading screen.
class SetData : public engine::Behaviour {
public:
    engine::Handle<ProcessLoading> _loading;
    void Loading(int nextScene);
    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string loadingPath_;
};

// Starts the map's count of watched advertisements afresh on each new local calendar day.
class LoadData : public engine::Behaviour {
public:
    static constexpr const char* DayKey = "DayWatchAds_1";
    void CheckDayVideoAds();
    void OnEnable() override;
    void Start() override { CheckDayVideoAds(); }
};

// Placed in scenes; it has nothing to do.
class LoadDataPlayer : public engine::Behaviour {
public:
    LoadDataPlayer() { receivesFrameCalls_ = false; }
};
