#pragma once
// Types a speech text into its label one character at a time, a tagged run of markup at once, and
// shows the panel's next button when the whole text is shown.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TextStyle;

class UIEffect : public SceneSingleton<UIEffect> {
public:
    UIEffect() { receivesFrameCalls_ = false; }

    // The last enabled typewriter, also once it is disabled.
    static inline const engine::Handle<UIEffect>& instance = current_;
    static constexpr bool KeepWhileDisabled = true;
    std::string story;
    engine::Handle<TextStyle> txtComplete;
    engine::Handle<TextStyle> textutorial;
    bool completetext = false;
    engine::Handle<engine::GameObject> btnNext;
    engine::Handle<engine::GameObject> btnSkip;
    bool richtext = false;
    std::string rText;
    int dem = 0;

    void Awake() override;
    void OnEnable() override;
    // "txtComplete", "textutorial": paths of labels with a TextStyle; "btnNext", "btnSkip": paths.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine TakeStoryLater();
    engine::Routine PlayText();
    void CheckComplete();
    std::string txtCompletePath_, textutorialPath_, btnNextPath_, btnSkipPath_;
};
