/*
 * Gives popups small helpers over labels, images, tweens and click triggers, and passes device,
 * network and logging questions on to GameSetting, GameConstan and GameSupportUIOps. The alpha and
 * click helpers do nothing when handed a null target.
 */
#include "core/constants/GameSupportUI.h"

#include <memory>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/constants/GameConstanOps.h"
#include "core/util/Required.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GameSupport {

void GameSupportUI::OnSetAlphaImage(engine::Image* img, int alpha) {
    if (!img) return;
    img->SetColorAlpha(static_cast<float>(alpha));
}

void GameSupportUI::OnSetAlphaText(engine::Text* txt, int alpha) {
    if (!txt) return;
    txt->SetColorAlpha(static_cast<float>(alpha));
}

bool GameSupportUI::OnCheckIPADDevice() { return GameSetting::isSceneIPAD; }

bool GameSupportUI::OnGetNetworkStatus() { return GameConstan::HasInternet(); }

void GameSupportUI::OnPlayCountEffect(int countFrom, int countTo, float timeCount, engine::Text* txtCount,
                                      const std::string& strLeft, const std::string& strRight,
                                      std::function<void()> callBack) {
    // The tween's callbacks run after this function has returned, so the running number lives in
    // shared ownership; a captured local reference would dangle.
    auto counter = std::make_shared<int>(countFrom);
    engine::Handle<engine::Text> label(txtCount);
    engine::Tweens::To([counter] { return *counter; }, [counter](int v) { *counter = v; }, countTo, timeCount, txtCount)
        .SetUpdate(true)
        .OnUpdate([counter, label, strLeft, strRight] {
            // The label is looked up through its handle on each step because it may be destroyed
            // while the count is running. With "+" and "/9" around it, a count at 4 reads "+4/9".
            if (engine::Text* text = label.get()) text->SetText(strLeft + std::to_string(*counter) + strRight);
        })
        .OnComplete([callBack = std::move(callBack)] {
            if (callBack) callBack();
        });
}

void GameSupportUI::OnInitButton(engine::EventTrigger* trigger, std::function<void()> callBack) {
    // The first binding wins: a later call leaves the earlier callback in place. An empty callBack
    // still takes the click slot.
    if (!trigger || trigger->Has(engine::EventTriggerType::PointerClick)) return;
    trigger->Add(engine::EventTriggerType::PointerClick, [callBack = std::move(callBack)](engine::PointerEventData&) {
        if (callBack) callBack();
    });
}

void GameSupportUI::OnLogEvent(const std::string& eventName, int data) {
    Required<GameSupportUIOps>::Get().LogEvent(eventName, data);
}

}  // namespace GameSupport
