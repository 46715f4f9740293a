/*
 * Turns hex text into colours, clears or resets transforms and runs a counting label as a tween. A
 * null image or transform is tolerated, with a warning only from Reset.
 */
#include "core/util/UIUtils.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Color UIUtils::HexToColor(std::string_view hex) {
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        // The length test guards the indexing and sends short text down the same path as a bad
        // digit. Characters after the sixth are ignored, and a leading "#" fails as a digit.
        int hi = hex.size() >= 6 ? HexDigit(hex[2 * i]) : -1;
        int lo = hex.size() >= 6 ? HexDigit(hex[2 * i + 1]) : -1;
        if (hi < 0 || lo < 0) {
            engine::Log::Error("UIUtils.HexToColor: '" + std::string(hex) + "' is not a six-digit hex colour");
            return engine::Color::White();
        }
        // "B8" gives 11 * 16 + 8 = 184.
        bytes[i] = hi * 16 + lo;
    }
    return engine::Color(bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, 1.f);
}

void UIUtils::SetAlphaImg(engine::Image* img, float alpha) {
    if (img) img->SetColorAlpha(alpha);
}

void UIUtils::Destroy(engine::Transform* rectContent) {
    if (!rectContent || !rectContent->gameObject()) return;
    // The child list can be walked directly because the objects go only at the end of the frame.
    for (const auto& child : rectContent->gameObject()->children()) engine::Destroy(child.get());
}

void UIUtils::Reset(engine::Transform* _transform) {
    if (!_transform || !_transform->gameObject()) {
        engine::Log::Warning("UIUtils::Reset: no object to reset");
        return;
    }
    _transform->SetLocalScale(engine::Vec3{1, 1, 1});
    _transform->SetLocalEulerAngles(engine::Vec3{0, 0, 0});
    _transform->SetLocalPosition(engine::Vec3{0, 0, 0});
}

void UIUtils::OnPlayCountAnimation(int countFrom, int countTo, float timeCount, engine::Text* txtCount,
                                   const std::string& strAdd, std::function<void()> callBack) {
    // The getter and setter share this counter; it lives on the heap because the tween outlasts
    // this call.
    auto value = std::make_shared<int>(countFrom);
    // A handle instead of the bare pointer lets the setter skip the text once the label is gone
    // while the count still runs.
    engine::Handle<engine::Text> label(txtCount);
    engine::Tweens::To([value] { return *value; },
                       [value, label, strAdd](int v) {
                           *value = v;
                           if (label) label->SetText(strAdd + std::to_string(v));
                       },
                       countTo, timeCount, txtCount)
        .SetUpdate(true)
        .OnComplete([callBack] {
            // Calling an empty std::function throws, so a count without a callback needs this
            // test.
            if (callBack) callBack();
        });
}
