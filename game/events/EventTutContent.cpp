/*
 * Fills the tournament's information pages with translated text and brings their elements in one
 * after another. Awake collects the elements, hides them and starts Reveal, which paces the
 * sequence and starts a separate RevealOne for each index, so one element's fade can overlap the
 * next one's start. Pressing the element at CloseElement destroys the popup through Hide.
 */
#include "events/EventTutContent.h"

#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(EventTutContent);

namespace {
constexpr int CloseElement = 5;
}

void EventTutContent::Awake() {
    txtContent1 = engine::Handle<engine::Text>(Require<engine::Text>("Page/Element4/Content1"));
    txtContent2 = engine::Handle<engine::Text>(Require<engine::Text>("Page/Element6/Content2"));
    txtNote = engine::Handle<engine::Text>(Require<engine::Text>("Page/Element6/Note"));
    for (int i = 0; i < 7; ++i)
        if (engine::GameObject* element = RequireChild("Page/Element" + std::to_string(i)))
            group.emplace_back(element);
    if (txtContent1) txtContent1->SetText(engine::Localization::GetTranslation("FoodTournament/info_text2"));
    if (txtContent2) txtContent2->SetText(engine::Localization::GetTranslation("FoodTournament/info_text3"));
    if (txtNote) txtNote->SetText(engine::Localization::GetTranslation("FoodTournament/info_text4"));
    // The size is tested first because the list holds just the children that were found. The image
    // ignores raycasts until RevealOne turns them back on, after the element has come in.
    if (static_cast<int>(group.size()) > CloseElement && group[CloseElement]) {
        if (auto* image = group[CloseElement]->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
        engine::Handle<EventTutContent> self(this);
        if (auto* button = group[CloseElement]->GetComponent<engine::Button>())
            button->onClick.AddListener([self] { if (self) self->Hide(); });
    }
    for (auto& element : group)
        if (element) element->SetActive(false);
    StartRoutine(Reveal());
}

// With all seven elements present, element 0 starts at once and elements 1 to 4 at about 0.5, 0.7,
// 0.9 and 1.1 seconds. Elements 5 and 6 have no wait here and start together with element 4.
engine::Routine EventTutContent::Reveal() {
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        if (i == 1) co_await engine::Wait(0.3f);
        if (i >= 1 && i <= 4) co_await engine::Wait(0.2f);
        else if (i > 6) co_await engine::Wait(0.2f);
        StartRoutine(RevealOne(i));
    }
}

engine::Routine EventTutContent::RevealOne(int index) {
    engine::GameObject* element = group[index].get();
    if (!element) co_return;
    element->SetActive(true);
    ++revealed_;
    if (index != 0) co_await engine::Wait(0.2f);
    // Looked up again through the handle, because the element may have been destroyed during the
    // wait.
    element = group[index].get();
    if (!element) co_return;
    auto* fade = element->GetComponent<engine::CanvasGroup>();
    if (fade && index != 1 && index != 3) engine::Tweens::Fade(fade, 1.f, 0.3f).SetTarget(element);
    if (index == CloseElement)
        if (auto* image = element->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
}

void EventTutContent::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    engine::Destroy(gameObject());
}

void EventTutContent::OnDestroy() {
    if (static_cast<int>(group.size()) > CloseElement && group[CloseElement])
        if (auto* button = group[CloseElement]->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    SceneSingleton::OnDestroy();
}
