/*
 * Holds the title screen's animations and small start-up components for skeleton playback, scene
 * loading and the daily advertisement count. The title runs as a chain of tweens: OnShowEffect
 * slides the play button in, then the like and FB buttons if shown, then the character, and
 * OnClickPlayButton sends them all out again. Callbacks that can fire late hold handles and check
 * them, since the screen may be gone by then. Child references are found in Awake from paths that
 * Configure has stored before.
 */
#include "boot/TitleScreen.h"

#include <nlohmann/json.hpp>

#include "boot/ProcessLoading.h"
#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(UILoadingData);
REGISTER_COMPONENT(UILoadingHandle);
REGISTER_COMPONENT(PlayAnimSkeleton);
REGISTER_COMPONENT(SetData);
REGISTER_COMPONENT(LoadData);
REGISTER_COMPONENT(LoadDataPlayer);

namespace {

// The UI graphic is preferred when an object carries both kinds. Null comes back for a null object
// or one with neither, so callers can pass a failed lookup straight in.
engine::SkeletonCore* SkeletonOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* graphic = go->GetComponent<engine::SkeletonGraphic>()) return graphic;
    return go->GetComponent<engine::SkeletonAnimation>();
}

engine::Tween Slide(engine::RectTransform* rect, engine::Vec2 to, float seconds, engine::Ease ease) {
    return engine::Tweens::AnchorPos(rect, to, seconds).SetEase(ease).SetTarget(rect->gameObject());
}

// Asks for the whole hierarchy, so a button under a switched-off parent counts as hidden; an empty
// handle does too.
bool Active(const engine::Handle<engine::RectTransform>& rect) {
    return rect && rect->gameObject()->activeInHierarchy();
}

// The position in this list is the index into paths_, and Awake binds by those same numbers, so a
// key that is moved here has to move there as well.
constexpr const char* TitleKeys[8] = {"animationLogo", "animationCharacter", "rectCharacter", "rectLogo",
                                      "rectPlay",      "rectFB",             "rectLike",      "btnPlay"};

}  // namespace

// ---- title ----

void TitleScreenBase::Awake() {
    auto bindRect = [this](const std::string& path, engine::Handle<engine::RectTransform>& out) {
        if (path.empty()) return;
        if (engine::GameObject* go = RequireChild(path)) out = engine::Handle<engine::RectTransform>(go->rectTransform());
    };
    auto bindSkeleton = [this](const std::string& path, engine::Handle<engine::Behaviour>& out) {
        if (path.empty()) return;
        engine::GameObject* go = RequireChild(path);
        // SkeletonCore is not held directly: the handle keeps the object as a Behaviour, and
        // Logo() casts it back when the skeleton is needed.
        if (engine::SkeletonCore* skeleton = SkeletonOf(go)) out = engine::Handle<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(skeleton));
    };
    bindSkeleton(paths_[0], animationLogo);
    bindSkeleton(paths_[1], animationCharacter);
    bindRect(paths_[2], rectCharacter);
    bindRect(paths_[3], rectLogo);
    bindRect(paths_[4], rectPlay);
    bindRect(paths_[5], rectFB);
    bindRect(paths_[6], rectLike);
    if (!paths_[7].empty()) btnPlay = engine::Handle<engine::Button>(Require<engine::Button>(paths_[7]));
}

engine::SkeletonCore* TitleScreenBase::Logo() const {
    return animationLogo ? dynamic_cast<engine::SkeletonCore*>(animationLogo.get()) : nullptr;
}

// Everything hangs on the play button's slide, so without rectPlay none of the sequence runs. The
// button lands at 0.5 s and the logo starts at 1.0 s. The character arrives at 1.4 s, or at 1.8 s
// when it has to wait for the like button's 0.4 s slide.
void TitleScreenBase::OnShowEffect() {
    if (!rectPlay) return;
    engine::Handle<TitleScreenBase> self(this);
    Slide(rectPlay.get(), endPlayPos, 0.5f, engine::Ease::OutBack).OnComplete([self] {
        TitleScreenBase* title = self.get();
        if (!title) return;
        if (Active(title->rectLike) || Active(title->rectFB)) {
            if (title->rectLike)
                Slide(title->rectLike.get(), endLikePos, 0.4f, engine::Ease::OutBack).OnComplete([self] {
                    if (TitleScreenBase* t = self.get()) t->OnPlayCharacterAnimation(nullptr);
                });
            if (title->rectFB) engine::Tweens::AnchorPos(title->rectFB.get(), endLikePos, 0.4f).SetTarget(title->rectFB->gameObject());
        } else {
            title->OnPlayCharacterAnimation(nullptr);
        }
        // The logo starts half a second later, whatever the game's time scale.
        engine::Tweens::DelayedCall(0.5f, [self] {
            if (TitleScreenBase* t = self.get())
                if (engine::SkeletonCore* logo = t->Logo()) logo->timeScale = 1.f;
        }, true).SetTarget(title->gameObject());
    });
}

// callBack may be empty. It runs when the slide ends, or at once when there is no character, so a
// caller waiting on it is not left hanging.
void TitleScreenBase::OnPlayCharacterAnimation(std::function<void()> callBack) {
    if (!rectCharacter) {
        if (callBack) callBack();
        return;
    }
    Slide(rectCharacter.get(), endCharPos, 0.9f, engine::Ease::OutBack).OnComplete([callBack] {
        if (callBack) callBack();
    });
}

void TitleScreenBase::OnLockButtons() {
    if (engine::Button* play = btnPlay.get()) play->interactable = false;
}

// Nothing is removed before the listener is added, so this is meant to run once per screen; a
// second call would make one tap play the exit twice.
void TitleScreenBase::OnSettingButtons() {
    if (engine::Button* play = btnPlay.get())
        play->onClick.AddListener([this] { OnClickPlayButton(); });
}

void TitleScreenBase::EnablePlayButton() {
    if (!btnPlay) return;
    // The delayed call needs the button alone, so it holds a handle to that and not to the screen.
    engine::Handle<engine::Button> play = btnPlay;
    engine::Tweens::DelayedCall(0.7f, [play] {
        if (engine::Button* button = play.get()) button->interactable = true;
    }).SetTarget(gameObject());
}

// The button is locked first so that a second tap cannot restart the exit. The slides are
// staggered: play ends at 0.8 s, the logo at 1.1 s, the character at 1.2 s, and the FB and like
// buttons at 1.6 s.
void TitleScreenBase::OnClickPlayButton() {
    OnLockButtons();
    if (engine::RectTransform* play = rectPlay.get()) {
        engine::Tweens::Scale(play, 1.1f, 0.2f).SetEase(engine::Ease::OutQuad).SetTarget(play->gameObject());
        Slide(play, startPlayPos, 0.8f, engine::Ease::InBack);
    }
    if (engine::RectTransform* logo = rectLogo.get()) Slide(logo, startLogoPos, 0.8f, engine::Ease::InBack).SetDelay(0.3f);
    if (engine::RectTransform* character = rectCharacter.get())
        Slide(character, startCharPos, 0.8f, engine::Ease::InBack).SetDelay(0.4f);
    // Hidden buttons are skipped; they have nothing to slide out.
    for (auto* rect : {&rectFB, &rectLike})
        if (Active(*rect)) Slide(rect->get(), startLikePos, 0.8f, engine::Ease::OutBack).SetDelay(0.8f);
}

bool TitleScreenBase::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {TitleKeys[0], TitleKeys[1], TitleKeys[2], TitleKeys[3], TitleKeys[4],
                                        TitleKeys[5], TitleKeys[6], TitleKeys[7]},
                                error))
        return false;
    // Stops at the first value that cannot be read, and paths before it are already stored by
    // then.
    for (int i = 0; i < 8; ++i)
        if (!engine::ReadProp(props, TitleKeys[i], paths_[i], error)) return false;
    return true;
}

void UILoadingData::Start() {
    // The logo is frozen before the sequence starts; OnShowEffect's delayed call sets its time
    // scale back to 1.
    if (engine::SkeletonCore* logo = Logo()) logo->timeScale = 0.f;
    OnLockButtons();
    OnShowEffect();
    OnSettingButtons();
}

void UILoadingHandle::ShowLogo() {
    if (!rectLogo) return;
    // The object is switched on before the wait, so the logo's intro has LogoIntroSeconds on
    // screen before the idle loop replaces it.
    rectLogo->gameObject()->SetActive(true);
    engine::Handle<UILoadingHandle> self(this);
    engine::Tweens::DelayedCall(LogoIntroSeconds, [self] {
        if (UILoadingHandle* title = self.get()) title->CallLogoIdle();
    }, true).SetTarget(gameObject());
}

void UILoadingHandle::CallLogoIdle() {
    // The check lets a skeleton without an "idle" animation keep what it is playing.
    if (engine::SkeletonCore* logo = Logo())
        if (logo->HasAnimation("idle")) logo->animationState().SetAnimation(0, "idle", true);
}

// ---- logo skeleton ----

engine::SkeletonCore* PlayAnimSkeleton::ObjSkeleton() const { return SkeletonOf(gameObject()); }

void PlayAnimSkeleton::Awake() {
    // isLogo wins when both flags are set. Otherwise the animation is started at 0, 5, 10 s and so
    // on, each time as a single run without looping.
    if (isLoop && !isLogo) InvokeRepeating("LoopAnim", [this] { LoopAnim(); }, 0.f, 5.f);
}

void PlayAnimSkeleton::Start() {
    if (isLogo) Invoke("PlayAnimLogo", [this] { PlayAnimLogo(); }, UILoadingHandle::LogoIntroSeconds);
}

// A logo that is disabled during its intro must not be switched to idle afterwards.
void PlayAnimSkeleton::OnDisable() { CancelInvoke("PlayAnimLogo"); }

void PlayAnimSkeleton::LoopAnim() {
    if (engine::SkeletonCore* skeleton = ObjSkeleton())
        if (skeleton->HasAnimation("animation")) skeleton->animationState().SetAnimation(0, "animation", false);
}

void PlayAnimSkeleton::PlayAnimLogo() {
    if (engine::SkeletonCore* skeleton = ObjSkeleton())
        if (skeleton->HasAnimation("idle")) skeleton->animationState().SetAnimation(0, "idle", true);
}

bool PlayAnimSkeleton::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"isLogo", "isLoop"}, error) && engine::ReadProp(props, "isLogo", isLogo, error) &&
           engine::ReadProp(props, "isLoop", isLoop, error);
}

// ---- scene load control ----

void SetData::Awake() {
    if (!_loading && !loadingPath_.empty()) _loading = engine::Handle<ProcessLoading>(Require<ProcessLoading>(loadingPath_));
}

// Despite the key's name, the stored value is the device model, so two devices of the same model
// store the same text.
void SetData::Start() { engine::Prefs::SetString("deviceID", engine::SystemInfo::deviceModel()); }

void SetData::Loading(int nextScene) {
    ProcessLoading* loading = _loading.get();
    if (!loading) return;
    // The loading screen is switched on before the load is asked for, because StartLoading runs a
    // routine on that object and its progress should be visible from the start.
    loading->gameObject()->SetActive(true);
    loading->StartLoading(nextScene, 1);
}

bool SetData::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"loading"}, error) && engine::ReadProp(props, "loading", loadingPath_, error);
}

// ---- watched advertisements ----

void LoadData::OnEnable() {
    // Written only when missing: overwriting an older day here would hide the change of day from
    // CheckDayVideoAds.
    if (!engine::Prefs::HasKey(DayKey))
        engine::Prefs::SetString(DayKey, GameSetting::ConvertTimeToString(engine::Clock::Now()));
}

void LoadData::CheckDayVideoAds() {
    engine::DateTime stored;
    // A day that cannot be parsed leaves both the count and the stored text as they are.
    if (!GameSetting::TryParseExactFormat(engine::Prefs::GetString(DayKey), stored)) return;
    // The clock is read once, so the day compared and the day stored cannot fall on different
    // sides of midnight.
    const engine::DateTime now = engine::Clock::Now();
    // The whole date: the same day number a month later is another day.
    if (stored.Date() == now.Date()) {
        GameSetting::WatchAds.set(engine::Prefs::GetInt("CountWatchAdsMap", 0));
        return;
    }
    // With 31 March stored and 1 April now, the count returns to 0 and the new time becomes the
    // reference for later checks.
    GameSetting::WatchAds.set(0);
    engine::Prefs::SetString(DayKey, GameSetting::ConvertTimeToString(now));
}
