/*
 * Rebuilds the list of apps and plays the opening animation whenever the panel is enabled, and
 * shrinks the panel before switching it off. Configure stores paths, Awake turns them into
 * handles, and OnEnable works through those handles. Opening and closing tweens share the panel's
 * game object as target, so each start can cancel what is still running.
 */
#include "ui/settings/MorgameManage.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameSupportUI.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(MorgameManage);

using GameSupport::GameSupportUI;

bool MorgameManage::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"imgBlack", "LstItem", "MorgameItem"}, error) &&
           engine::ReadProp(props, "imgBlack", imgBlackPath_, error) &&
           engine::ReadProp(props, "LstItem", listPath_, error) &&
           engine::ReadProp(props, "MorgameItem", MorgameItem, error);
}

void MorgameManage::Awake() {
    if (bound_) return;
    bound_ = true;
    if (!imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    if (!listPath_.empty())
        if (engine::GameObject* list = RequireChild(listPath_)) LstItem = engine::Handle<engine::Transform>(list->transform());
}

void MorgameManage::OnEnable() {
    FillList();
    ShowMoreGame();
}

void MorgameManage::FillList() {
    engine::Transform* list = LstItem.get();
    if (!list) return;
    const auto& children = list->gameObject()->children();
    // Going from the back keeps the remaining indices valid while children are destroyed. Testing
    // before the decrement also keeps the unsigned index from wrapping when the list is empty.
    for (size_t i = children.size(); i-- > 0;) engine::DestroyImmediate(children[i].get());
    const auto& names = GameSetting::LstAppName;
    const auto& links = GameSetting::LstLinkGoodglePlay;
    if (links.size() < names.size())
        engine::Log::Warning("MorgameManage: " + std::to_string(names.size() - links.size()) +
                             " apps have no store link; they open nothing");
    for (size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* entry = engine::Prefabs::Instantiate(MorgameItem, list);
        // Each entry uses the same template, so one that cannot be created ends the fill.
        if (!entry) return;
        entry->SetActive(true);
        AppItem* item = entry->GetComponent<AppItem>();
        if (!item) item = entry->AddComponent<AppItem>();
        // App numbers start at 1. With five names and three links, index 3 becomes app 4 with an
        // empty link.
        item->ShowApp(static_cast<int>(i) + 1, names[i], i < links.size() ? links[i] : std::string());
        // Overwritten on each pass, so it ends up referring to the last entry.
        AppInfo = engine::Handle<AppItem>(item);
    }
}

void MorgameManage::ShowMoreGame() {
    // A closing tween still under way would otherwise go on shrinking the panel and then
    // deactivate it.
    engine::Tweens::Kill(gameObject());
    engine::Transform* t = transform();
    t->SetLocalPosition(engine::Vec3{0.f, 0.f, 0.f});
    t->SetLocalScale(GameSupportUI::zezoScale);
    engine::Image* backdrop = imgBlack.get();
    if (backdrop) {
        backdrop->gameObject()->SetActive(true);
        backdrop->SetColorAlpha(0.f);
    }
    engine::Sequence show = engine::Tweens::NewSequence();
    show.Append(engine::Tweens::Scale(t, GameSupportUI::startScale, GameSupportUI::timeStart).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, GameSupportUI::realScale, GameSupportUI::timeStart2));
    if (backdrop) show.Join(engine::Tweens::Fade(backdrop, GameSupportUI::fadeAmount, GameSupportUI::timeFade));
    show.SetTarget(gameObject()).SetUpdate(true);
}

void MorgameManage::HideMoregame() {
    if (AudioManage* audio = AudioManage::instance.get())
        if (audio->Music) audio->Music->Stop();
    // The backdrop disappears at once, while the panel itself stays active until its shrinking
    // tween completes.
    if (imgBlack) imgBlack->gameObject()->SetActive(false);
    // An opening still under way would keep scaling the closed panel.
    engine::Tweens::Kill(gameObject());
    // The callback holds a handle instead of `this`, so it does nothing if the panel is destroyed
    // before the tween ends.
    engine::Handle<engine::GameObject> panel(gameObject());
    engine::Tweens::Scale(transform(), GameSupportUI::endScale, GameSupportUI::timeClose)
        .SetUpdate(true)
        .SetTarget(gameObject())
        .OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
}
