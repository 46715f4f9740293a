/*
 * Picks a story text when enabled and types it into a label. The string story links the two
 * routines: OnEnable fills it at once for one known text, otherwise TakeStoryLater copies it from
 * the textutorial label, and PlayText reads it after its own wait. CheckComplete runs after each
 * piece typed and reveals btnNext once label and story are equal.
 */
#include "effects/UIEffect.h"

#include <nlohmann/json.hpp>

#include "effects/TextStyle.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"

REGISTER_COMPONENT(UIEffect);

bool UIEffect::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"txtComplete", "textutorial", "btnNext", "btnSkip"}, error) &&
           engine::ReadProp(props, "txtComplete", txtCompletePath_, error) &&
           engine::ReadProp(props, "textutorial", textutorialPath_, error) &&
           engine::ReadProp(props, "btnNext", btnNextPath_, error) && engine::ReadProp(props, "btnSkip", btnSkipPath_, error);
}

void UIEffect::Awake() {
    if (!txtCompletePath_.empty()) txtComplete = engine::Handle<TextStyle>(Require<TextStyle>(txtCompletePath_));
    if (!textutorialPath_.empty()) textutorial = engine::Handle<TextStyle>(Require<TextStyle>(textutorialPath_));
    if (!btnNextPath_.empty()) btnNext = engine::Handle<engine::GameObject>(RequireChild(btnNextPath_));
    if (!btnSkipPath_.empty()) btnSkip = engine::Handle<engine::GameObject>(RequireChild(btnSkipPath_));
}

void UIEffect::OnEnable() {
    SceneSingleton::OnEnable();
    const std::string current = textutorial ? textutorial->GetCurrentContent() : std::string();
    const std::string decorate = engine::Localization::GetTranslation("TusDecorate11");
    // Only the text that equals this translation has the player's name filled in, so its story is
    // ready at once. Other texts are read from the label 0.3 seconds later.
    if (textutorial && current == decorate)
        story = engine::Localization::Format(decorate, {engine::Prefs::GetString("fullName", "")});
    else
        StartRoutine(TakeStoryLater());
    StartRoutine(PlayText());
}

engine::Routine UIEffect::TakeStoryLater() {
    co_await engine::Wait(0.3f);
    if (textutorial) story = textutorial->GetCurrentContent();
}

void UIEffect::CheckComplete() {
    // The comparison covers the markup too, so tags have to reach the label exactly as they stand
    // in story.
    if (!txtComplete || txtComplete->GetCurrentContent() != story) return;
    completetext = true;
    if (btnNext) btnNext->SetActive(true);
}

engine::Routine UIEffect::PlayText() {
    co_await engine::Wait(0.3f);
    // The story may be set in this same frame by the other routine, so it is read only now.
    const std::string text = story;
    for (char letter : text) {
        if (letter == '<') richtext = true;
        if (letter == '>') ++dem;
        // Markup is buffered until two '>' have been counted, so tags must come in pairs. In
        // "<b>Hi</b>!" the first '>' gives dem 1, "Hi" is buffered too, and the second '>'
        // releases "<b>Hi</b>" in one piece; "!" is then typed alone.
        if (richtext) {
            rText += letter;
            if (dem < 2) continue;
            if (txtComplete) txtComplete->AddContent(rText);
            rText.clear();
            dem = 0;
            richtext = false;
            co_await engine::Wait(0.01f);
        } else {
            if (txtComplete) txtComplete->AddContent(std::string(1, letter));
            co_await engine::Wait(0.02f);
        }
        CheckComplete();
    }
}
