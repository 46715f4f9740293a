/*
 * Runs the map's video panel: its button, its opening and closing, and the lock with a countdown
 * once the videos are used up. Each time the panel is enabled, ResetWatch reads the stored moment
 * and either unlocks the button or starts the countdown. ShowTimeLeft draws the remaining time
 * and, at zero, clears the stored state and unlocks the button. The flag _countTimeWatch and the
 * handle countdown_ keep a second countdown from starting beside the first.
 */
#include "shop/WatchAd.h"

#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataUtils.h"
#include "effects/PopupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/ads/MaxController.h"

REGISTER_COMPONENT(WatchAd);

namespace {

// Holds the moment the videos were used up, as text; empty or absent means the button is free. It
// is cleared together with the count below, so that a new day starts from zero.
constexpr const char* WatchedKey = "WatchAds1";
constexpr const char* CountKey = "CountWatchAdsMap";

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Works on the Button that shares the image's object, and does nothing if there is none. The image
// itself stays visible.
void SetTappable(engine::Image* image, bool tappable) {
    if (!image) return;
    if (auto* button = image->gameObject()->GetComponent<engine::Button>()) button->interactable = tappable;
}

}  // namespace

void WatchAd::Awake() {
    TakeInstance();
    _panel = engine::Handle<engine::GameObject>(RequireChild("Panel"));
    imgBlack = engine::Handle<engine::Image>(Require<engine::Image>("ImgBlack"));
    btnWatch = engine::Handle<engine::Image>(Require<engine::Image>("Panel/BtnWatch"));
    TimeWatchAds = engine::Handle<engine::Text>(Require<engine::Text>("Panel/BtnWatch/TimeWatchAds"));
    auto* watch = Require<engine::Button>("Panel/BtnWatch");
    auto* close = Require<engine::Button>("Panel/BtnClose");
    const engine::DateTime now = engine::Clock::Now();
    dtNew = engine::DateTime(now.Year(), now.Month(), now.Day(), 23, 59, 0, engine::DateTimeKind::Local);
    // A missing child stops the set-up here, before the button pointers are used.
    if (bindingFailed()) return;
    // The listeners hold a handle instead of this, so a tap after the panel is destroyed does
    // nothing.
    engine::Handle<WatchAd> self(this);
    watch->onClick.AddListener([self] {
        if (self) self->WatchVideo();
    });
    close->onClick.AddListener([self] {
        if (self) self->Closed();
    });
}

void WatchAd::OnEnable() {
    if (bindingFailed()) return;
    ResetWatch();
}

void WatchAd::OnDestroy() {
    GiveUpInstance();
}

void WatchAd::Unlock() {
    SetTappable(btnWatch.get(), true);
    I18nExtension::SetTextI18n(TimeWatchAds.get(), "watch");
}

void WatchAd::ResetWatch() {
    const std::string watched = DataUtils::GetString(WatchedKey, "");
    if (watched.empty()) {
        StopCountdown();
        Unlock();
        return;
    }
    SetTappable(btnWatch.get(), false);
    engine::DateTime at;
    if (!GameSetting::TryParseExactFormat(watched, at)) return;
    const engine::DateTime today = engine::Clock::Now();
    // The year has to be compared too: a moment on 31 December has a higher day number than 1
    // January, and the day test alone would keep the button locked in the new year.
    if (at.Year() >= today.Year() && at.DayOfYear() >= today.DayOfYear()) {
        StartCountdown();
        return;
    }
    // The videos were used up on an earlier day: today's are there again.
    Unlock();
    DataUtils::DeleteKey(WatchedKey);
    DataUtils::SetInt(CountKey, 0);
    StopCountdown();
}

void WatchAd::StartCountdown() {
    if (_countTimeWatch) return;
    // Set before ShowTimeLeft, which clears it again if the day is already over. The routine
    // starts only when there is time left to show.
    _countTimeWatch = true;
    if (ShowTimeLeft()) countdown_ = StartRoutine(CountTime());
}

void WatchAd::StopCountdown() {
    _countTimeWatch = false;
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine WatchAd::CountTime() {
    while (true) {
        co_await engine::WaitRealtime(1.f);
        if (!ShowTimeLeft()) break;
    }
    // The loop ends by itself, so the handle is dropped here and StopCountdown will not try to
    // stop a finished routine.
    countdown_ = {};
}

bool WatchAd::ShowTimeLeft() {
    const engine::TimeSpan left = dtNew - engine::Clock::Now();
    // A time past the end is held at 0, and a fraction is cut off, so 0.4 s left already counts as
    // the end.
    const int seconds = left.TotalSeconds() > 0 ? static_cast<int>(left.TotalSeconds()) : 0;
    // 3725 seconds give 1, 2 and 5, shown as 01:02:05; below an hour the hours are left out, so
    // 125 seconds read 02:05.
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    if (seconds == 0) {
        DataUtils::DeleteKey(WatchedKey);
        DataUtils::SetInt(CountKey, 0);
        Unlock();
        // The routine is not stopped from here, since CountTime may be the caller; the false
        // result makes it leave its loop.
        _countTimeWatch = false;
        return false;
    }
    if (TimeWatchAds)
        TimeWatchAds->SetText(h > 0 ? TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s) : TwoDigits(m) + ":" + TwoDigits(s));
    return true;
}

void WatchAd::WatchVideo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (!GameConstan::HasInternet()) {
        if (_panel) _panel->SetActive(false);
        GameSetting::showNoInternetPopup();
        return;
    }
    // The result callback is empty, so nothing in this panel changes when the video ends.
    MaxController::Instance()->ShowRewardedVideo([](bool) {}, "WatchAd_WatchVideo", "WatchAd_WatchVideo");
    GameSetting::OnLogEvent("Show Ads Reward Map", 1);
}

void WatchAd::ShowVideoAd() {
    if (_panel) PopupMotion::Open(_panel.get(), imgBlack.get());
}

void WatchAd::Closed() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    HideVideoAd();
}

void WatchAd::HideVideoAd() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (imgBlack) imgBlack->gameObject()->SetActive(false);
    if (!_panel) return;
    // The closing motion may finish after the panel is gone, so its callback checks a handle of
    // its own.
    engine::Handle<engine::GameObject> panel(_panel);
    PopupMotion::Close(_panel.get(), [panel] {
        if (panel) panel->SetActive(false);
    });
}

void WatchAd::ShowPanel() {
    if (_panel) _panel->SetActive(true);
}

// Switches the image and its tapping together, whereas Unlock changes only the tapping.
void WatchAd::EnableButton(engine::Image* button) {
    if (!button) return;
    button->SetEnabled(true);
    SetTappable(button, true);
}

void WatchAd::DisableButton(engine::Image* button) {
    if (!button) return;
    button->SetEnabled(false);
    SetTappable(button, false);
}
