#pragma once
// Animated texts: a number that counts to a target in even steps, a text that fades in character
// by character, and a text typed out one character at a time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

class CountingLabel : public engine::Behaviour {
public:
    CountingLabel() { receivesFrameCalls_ = false; }

    float totalCountTime = 1;
    float stepTime = 0.1f;
    int targetValue = 0;
    float countValue = 0;
    float countTime = 0;
    engine::Handle<engine::Text> lbCount;
    bool isGrow = true;
    std::function<void()> onCountFinish;

    void SetValue(int value);
    void CountTo(int target, float timeCount, std::function<void()> onCountFinish);

    void Awake() override;
    // "lbCount": the label's path (default: the label on this object); "stepTime".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine Count();
    void Show();
    std::string labelPath_;
    engine::RoutineHandle counting_;
};

class RollingTextFade : public engine::Behaviour {
public:
    RollingTextFade() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Text> txtContent;
    float FadeSpeed = 23;
    int range = 3;
    // Read by the pack reward reveal, which shows its button only once the text is whole.
    static inline bool isCompleteText = false;

    engine::Routine FadeInText();

    void Awake() override;
    void Start() override { StartRoutine(FadeInText()); }
    void OnDisable() override { isCompleteText = false; }
    // "txtContent": the label's path (default: the label on this object); "FadeSpeed", "range".
    bool Configure(const engine::Json& props, std::string& error) override;

    // The alpha (0..255) each character of the text has now, drawn or not.
    const std::vector<int>& alphas() const { return alphas_; }

private:
    // Takes up a text someone set while the fade runs; characters already shown keep their alpha.
    void TakeSource();
    // One step of the fade; true once every drawn character is opaque.
    bool Step(int fadeSteps, int& start, int& current);
    void Push();
    std::string labelPath_;
    std::string original_;          // the text as it was set, shown again in full at the end
    std::vector<std::string> chars_;  // its characters as drawn, one UTF-8 sequence each
    std::vector<int> alphas_;
    std::string composed_;          // what this component last wrote to the label
    engine::Color tint_{1, 1, 1, 1};
};

class TextEffect : public engine::Behaviour {
public:
    TextEffect() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Text> txt;
    std::string story;
    engine::Handle<engine::GameObject> icon, btnOK;

    engine::Routine PlayText();

    void Awake() override;
    void Start() override { StartRoutine(PlayText()); }
    // "icon", "btnOK": optional paths of the objects hidden while the text types.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string iconPath_, okPath_;
};
