#pragma once
// A rescue popup that offers only a rewarded advertisement for more customers, more time or a
// second chance. Its opener picks the panel and registers what the advertisement's reward, the
// player's close and another popup's close do; the close endings run the give-up check first.
#include <functional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
}

class UIAdsNeedMore : public SceneSingleton<UIAdsNeedMore> {
public:
    // The last popup created.
    static UIAdsNeedMore* Instance() { return Current(); }
    static constexpr bool KeepWhileDisabled = true;

    engine::Handle<engine::GameObject> NMC, NMT, NSC;
    engine::Handle<engine::Button> btn_close, btn_watchAds;
    std::function<void()> action_close_by_click, action_watch_ads, action_close_by_other;
    std::string ads_location;

    void SetUI_NMC();
    void SetUI_NMT();
    void SetUI_NSC();
    void RegisterCloseByClick(std::function<void()> action);
    void RegisterWatchAdsAction(std::function<void()> action, std::string location);
    void RegisterCloseByOtherAction(std::function<void()> action);
    void CloseByOther();
    void ActionClose_NMC();
    void ActionClose_NMT();
    void ActionClose_NCS();
    void WhenCloseByOther_NMC();
    void WhenCloseByOther_NMT();
    void WhenCloseByOther_NSC();
    void HideImmediately();
    void OnWatch();
    void OnClose();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowPanel(int which);
    engine::Routine GiveUpCheck(std::function<void()> ending);
};
