/*
 * Hides the explanation's steps when the popup opens and shows them together a moment later;
 * closing it reopens the piggy bank's own popup.
 */
#include "features/PiggyContent.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(PiggyContent);

void PiggyContent::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    Main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    // The list is optional: without it group stays empty and the popup opens with no delayed
    // steps.
    if (gameObject()->HasList("group")) group = gameObject()->List("group");
    engine::Handle<PiggyContent> self(this);
    close->onClick.AddListener([self] {
        if (self) self->ClickBtnClose();
    });
}

void PiggyContent::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::CheckScene(Main.get(), imgBlack.get());
    // Hidden before the routine starts, so that none of the steps shows during ShowGroup's 0.1
    // second wait.
    for (auto& step : group)
        if (step) step->SetActive(false);
    StartRoutine(ShowGroup());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

engine::Routine PiggyContent::ShowGroup() {
    co_await engine::Wait(0.1f);
    for (auto& step : group)
        if (step) step->SetActive(true);
}

void PiggyContent::ClickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // The bank is asked for before this popup hides itself.
    if (UIController* ui = UIController::Instance()) ui->InitPiggyBank();
    Hide();
}
