#pragma once
// The timings, fades and scales that popups share for their opening and closing animations, and
// small interface operations: alpha of a label or image, a counting number, binding a click.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class EventTrigger;
}  // namespace engine

namespace GameSupport {

struct GameSupportUI {
    static constexpr float timeLoadFade = 2.0f;
    static constexpr float timeLoadFill = 2.0f;
    static constexpr float timeStart = 0.5f;
    static constexpr float timeStart1 = 0.13f;
    static constexpr float timeStart2 = 0.2f;
    static constexpr float timeStart005 = 0.05f;
    static constexpr float timeStart15 = 0.15f;
    static constexpr float timeStart3 = 0.3f;
    static constexpr float timeClose = 0.1f;
    static constexpr float timeClose15 = 0.15f;
    static constexpr float timeClose3 = 0.33f;
    static constexpr float timeFade = 0.4f;
    static constexpr float timeFade1 = 1.0f;
    static constexpr float fadeAmount = 0.87f;
    static constexpr float fadeAmount0 = 0.f;
    static constexpr float fadeAmount1 = 1.f;
    static constexpr float fadeAmount2 = 0.75f;
    static constexpr float fadeAmount3 = 0.5f;
    static constexpr engine::Vec3 endScale{0.7f, 0.7f, 0.7f};
    static constexpr engine::Vec3 endScale09{0.9f, 0.9f, 0.9f};
    static constexpr engine::Vec3 endScale095{0.95f, 0.95f, 0.9f};
    static constexpr engine::Vec3 startScale{1.02f, 1.02f, 1.02f};
    static constexpr engine::Vec3 startScale11{1.1f, 1.1f, 1.1f};
    static constexpr engine::Vec3 startScale1101{1.f, 1.01f, 1.f};
    static constexpr engine::Vec3 startScale10797{1.08f, 0.97f, 1.1f};
    static constexpr engine::Vec3 startScale085{0.85f, 0.85f, 0.85f};
    static constexpr engine::Vec3 startScale12{1.2f, 1.2f, 1.2f};
    static constexpr engine::Vec3 realScale{1.f, 1.f, 1.f};
    static constexpr engine::Vec3 realScale2{0.8f, 0.8f, 0.8f};
    static constexpr engine::Vec3 zezoScale{0.f, 0.f, 0.f};
    static constexpr float valueAlphaBlack = 0.87f;
    static constexpr float timeChangeAlphaBlack = 0.5f;

    // The colour keeps red, green and blue; alpha 0 is transparent, 1 opaque.
    static void OnSetAlphaImage(engine::Image* img, int alpha);
    static void OnSetAlphaText(engine::Text* txt, int alpha);
    static bool OnCheckIPADDevice();
    static bool OnGetNetworkStatus();
    // Counts from countFrom to countTo over timeCount real seconds, writing strLeft + n + strRight on
    // every step, then calls callBack (when given).
    static void OnPlayCountEffect(int countFrom, int countTo, float timeCount, engine::Text* txtCount,
                                  const std::string& strLeft, const std::string& strRight,
                                  std::function<void()> callBack);
    // Binds callBack to clicks, unless the trigger already handles clicks.
    static void OnInitButton(engine::EventTrigger* trigger, std::function<void()> callBack);
    static void OnLogEvent(const std::string& eventName, int data);
};

}  // namespace GameSupport
