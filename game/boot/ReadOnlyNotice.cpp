/*
 * Builds, in code, a red strip with a caption on a canvas of its own when the preference store is
 * read-only, and returns its root object.
 */
#include "boot/ReadOnlyNotice.h"

#include "core/language/I18nExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int AboveEverything = 31000;  // under the testers' window only
}

engine::GameObject* ReadOnlyNotice::ShowIfReadOnly() {
    if (!engine::Prefs::IsReadOnly()) return nullptr;
    // The object's name is the only mark that the strip is already up, so the name searched for
    // and the name created below have to stay the same. A second call returns the existing strip.
    if (engine::GameObject* shown = engine::GameObject::Find("ReadOnlyNotice")) return shown;
    engine::GameObject* root = engine::GameObject::Create("ReadOnlyNotice", nullptr, /*rect*/ true);
    // The strip has to survive scene changes, since the condition it reports does not end with a
    // scene.
    engine::MarkPersistent(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(AboveEverything);
    engine::GameObject* strip = engine::GameObject::Create("Strip", root->transform(), true);
    auto* area = static_cast<engine::RectTransform*>(strip->transform());
    // Both anchors sit on the parent's top edge, one at each end, so a size delta of 0 by 44 means
    // full width and 44 units high. The pivot at the top makes the strip hang down from that edge.
    area->SetAnchorMin({0.f, 1.f});
    area->SetAnchorMax({1.f, 1.f});
    area->SetPivot({0.5f, 1.f});
    area->SetAnchoredPosition({0.f, 0.f});
    area->SetSizeDelta({0.f, 44.f});
    auto* backdrop = strip->AddComponent<engine::Image>();
    backdrop->SetColor({0.55f, 0.1f, 0.1f, 0.85f});
    backdrop->SetRaycastTarget(false);  // the screen under it keeps its taps
    engine::GameObject* caption = engine::GameObject::Create("Label", strip->transform(), true);
    auto* captionArea = static_cast<engine::RectTransform*>(caption->transform());
    captionArea->SetAnchorMin({0.f, 0.f});
    captionArea->SetAnchorMax({1.f, 1.f});
    // The anchors stretch the caption over the strip, so -24 is a margin: a strip 1080 wide leaves
    // 1056 for the text.
    captionArea->SetSizeDelta({-24.f, 0.f});
    auto* text = caption->AddComponent<engine::Text>();
    text->SetFontSize(26);
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    I18nExtension::SetTextI18n(text, "ReadOnlyDataFolder");
    return root;
}
