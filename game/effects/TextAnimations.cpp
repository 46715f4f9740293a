/*
 * Drives three text animations as routines that change a label and then wait. The counter adds an
 * equal step per tick and snaps to its target at the end. The fade rebuilds the whole label on
 * each step with one colour tag per visible character, and compares the label with its own last
 * output to notice a text set from outside. The typewriter takes the label's text away in Awake
 * and gives it back character by character, so Awake has to run before PlayText.
 */
#include "effects/TextAnimations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CountingLabel);
REGISTER_COMPONENT(RollingTextFade);
REGISTER_COMPONENT(TextEffect);

namespace {

// The text split into characters (UTF-8 sequences); a broken byte stands as a character of its own.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0xA9 matches no pattern and counts as one.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text falls back to one byte, which keeps the reads
        // below in range.
        if (i + len > text.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) len = 1;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

// Whitespace gets no colour tag in Push and no alpha in Step, so it must not be waited for either.
bool Drawn(const std::string& c) { return !(c == " " || c == "\n" || c == "\t" || c == "\r"); }

engine::Text* LabelAt(engine::Behaviour& owner, const std::string& path) {
    if (path.empty()) return owner.GetComponent<engine::Text>();
    return owner.Require<engine::Text>(path);
}

int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

void CountingLabel::Awake() {
    if (!lbCount) lbCount = engine::Handle<engine::Text>(LabelAt(*this, labelPath_));
}

void CountingLabel::SetValue(int value) {
    countValue = static_cast<float>(value);
    targetValue = value;
    if (lbCount) lbCount->SetText(std::to_string(value));
}

void CountingLabel::CountTo(int target, float timeCount, std::function<void()> onFinish) {
    onCountFinish = std::move(onFinish);
    // Has to be read before targetValue is overwritten: the direction comes from the previous
    // target. An equal target counts as not growing and finishes after one step, callback
    // included.
    isGrow = targetValue < target;
    targetValue = target;
    // The floor also keeps the divisor in Count above zero when a caller passes a time of 0.
    totalCountTime = std::max(timeCount, 0.1f);
    countTime = 0;
    // Two counts running at once would both add to countValue.
    StopRoutine(counting_);
    counting_ = StartRoutine(Count());
}

engine::Routine CountingLabel::Count() {
    // From 0 to 50 in 1 s with steps of 0.1 s this is 5 per step, ten steps in all.
    const float stepValue = (static_cast<float>(targetValue) - countValue) / (totalCountTime / stepTime);
    for (;;) {
        co_await engine::Wait(stepTime);
        countValue += stepValue;
        countTime += stepTime;
        const bool reached = isGrow ? countValue >= static_cast<float>(targetValue)
                                    : countValue <= static_cast<float>(targetValue);
        // Steps of a tenth add up to a hair under the total; that hair must not cost an extra step.
        const bool finished = reached || countTime >= totalCountTime - 1e-4f;
        // Snaps to the exact target, so neither an overshoot nor a rounding rest is ever the last
        // number shown.
        if (finished) {
            countValue = static_cast<float>(targetValue);
            countTime = totalCountTime;
        }
        Show();
        if (!finished) continue;
        if (onCountFinish) onCountFinish();
        co_return;
    }
}

void CountingLabel::Show() {
    if (lbCount) lbCount->SetText(std::to_string(static_cast<int>(std::trunc(countValue))));
}

bool CountingLabel::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"lbCount", "stepTime"}, error) &&
           engine::ReadProp(props, "lbCount", labelPath_, error) && engine::ReadProp(props, "stepTime", stepTime, error);
}

void RollingTextFade::Awake() {
    if (!txtContent) txtContent = engine::Handle<engine::Text>(LabelAt(*this, labelPath_));
}

void RollingTextFade::TakeSource() {
    engine::Text* label = txtContent.get();
    // A label that still holds composed_ was not touched by others. An empty composed_ forces the
    // text to be taken, which FadeInText uses at its start.
    if (!label || (!composed_.empty() && label->text() == composed_)) return;
    original_ = label->text();
    chars_ = Characters(label->PlainText());
    alphas_.resize(chars_.size(), 0);
}

engine::Routine RollingTextFade::FadeInText() {
    isCompleteText = false;
    engine::Text* label = txtContent.get();
    if (!label) co_return;
    tint_ = label->color();
    label->SetColorAlpha(0);
    composed_.clear();
    TakeSource();
    // TakeSource keeps the alphas of characters it already had, so a second fade would otherwise
    // start with them opaque.
    std::fill(alphas_.begin(), alphas_.end(), 0);
    Push();
    int start = 0, current = 0;
    for (;;) {
        TakeSource();
        // With the default range of 3 each step adds 85, so a character is opaque after three
        // steps. Ranges above 255 still add 1, or the fade would not end.
        const int fadeSteps = range > 0 ? std::max(1, 255 / range) : 1;
        const bool whole = Step(fadeSteps, start, current);
        Push();
        if (whole) break;
        // The default speed of 23 waits 0.02 s per step; speeds above 25 give a negative wait and
        // step once a frame.
        const float wait = 0.25f - 0.01f * FadeSpeed;
        if (wait > 0) co_await engine::Wait(wait);
        else co_await engine::NextFrame();
    }
    isCompleteText = true;
    co_await engine::Wait(1.f);
    if (engine::Text* l = txtContent.get()) {
        // The original text returns with its own markup, and the colour ends the transparency set
        // at the start. The result is opaque white, whatever tint the label had before.
        l->SetText(original_);
        l->SetColor(engine::Color{1, 1, 1, 1});
    }
    composed_.clear();
    co_await engine::Wait(0.5f);
    co_await engine::NextFrame();
}

bool RollingTextFade::Step(int fadeSteps, int& start, int& current) {
    const int count = static_cast<int>(chars_.size());
    // The window from start to current is fading at once. For "abc" with steps of 85, the alphas
    // go 85,0,0 then 170,85,0 then 255,170,85; start then moves on to b. Empty text skips both
    // loops and is whole at once.
    for (int i = start; i <= current && i < count; ++i) {
        if (!Drawn(chars_[static_cast<size_t>(i)])) continue;
        int& alpha = alphas_[static_cast<size_t>(i)];
        const int sum = alpha + fadeSteps;
        alpha = std::min(255, sum);
        if (sum >= 255 && ++start == count) return true;
    }
    if (current + 1 < count) ++current;
    // Characters that are never drawn cannot turn opaque, so a text ending in them is whole once
    // everything drawn is.
    for (int i = 0; i < count; ++i)
        if (Drawn(chars_[static_cast<size_t>(i)]) && alphas_[static_cast<size_t>(i)] < 255) return false;
    return true;
}

void RollingTextFade::Push() {
    engine::Text* label = txtContent.get();
    if (!label) return;
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%02x%02x%02x", Channel(tint_.r), Channel(tint_.g), Channel(tint_.b));
    std::string out;
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (!Drawn(chars_[i])) {
            out += chars_[i];
            continue;
        }
        char alpha[4];
        // The alpha follows the tint as two hex digits: white at 85 becomes ffffff55.
        std::snprintf(alpha, sizeof alpha, "%02x", std::clamp(alphas_[i], 0, 255));
        out += "<color=#";
        out += rgb;
        out += alpha;
        out += ">" + chars_[i] + "</color>";
    }
    // Kept before the string is moved into the label, as TakeSource compares against it.
    composed_ = out;
    label->SetText(std::move(out));
}

bool RollingTextFade::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"txtContent", "FadeSpeed", "range"}, error) &&
           engine::ReadProp(props, "txtContent", labelPath_, error) &&
           engine::ReadProp(props, "FadeSpeed", FadeSpeed, error) && engine::ReadProp(props, "range", range, error);
}

void TextEffect::Awake() {
    txt = engine::Handle<engine::Text>(GetComponent<engine::Text>());
    if (!iconPath_.empty()) icon = engine::Handle<engine::GameObject>(RequireChild(iconPath_));
    if (!okPath_.empty()) btnOK = engine::Handle<engine::GameObject>(RequireChild(okPath_));
    if (!txt) return;
    story = txt->text();
    txt->SetText("");
}

engine::Routine TextEffect::PlayText() {
    if (icon) icon->SetActive(false);
    if (btnOK) btnOK->SetActive(false);
    for (const std::string& c : Characters(story)) {
        // The label may be gone after any of the waits, so it is checked again for each character.
        if (!txt) co_return;
        txt->SetText(txt->text() + c);
        co_await engine::Wait(0.015f);
    }
}

bool TextEffect::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"icon", "btnOK"}, error) && engine::ReadProp(props, "icon", iconPath_, error) &&
           engine::ReadProp(props, "btnOK", okPath_, error);
}
