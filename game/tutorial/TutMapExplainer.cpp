/*
 * Binds and plays the map explainers' illustrated sequence. Awake finds the parts by path and
 * wires both buttons to Hiden. OnEnable then fades the backdrop in, fills the texts and starts
 * routines that share one timeline of fixed delays, with the go label last. The subclasses supply
 * the wording, two animation names, one label's resting place and the way the go label is written.
 */
#include "tutorial/TutMapExplainer.h"

#include "core/constants/GameSupportUI.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "effects/TextStyle.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Tutkey);
REGISTER_COMPONENT(Tutcard);

void TutMapExplainer::Awake() {
    ImgBlack = engine::Handle<engine::Image>(Require<engine::Image>("ImgBlack"));
    if (engine::GameObject* bg = RequireChild("BG")) BG = engine::Handle<engine::Transform>(bg->transform());
    txtlevel = engine::Handle<engine::Text>(Require<engine::Text>("BG/Col1/txtlevel"));
    txtkey = engine::Handle<engine::Text>(Require<engine::Text>("BG/Col2/txtkey"));
    txtComplete = engine::Handle<engine::Text>(Require<engine::Text>("BG/Col3/txtComplete"));
    txtKeepPlaying = engine::Handle<engine::Text>(Require<engine::Text>("BG/Top/txtKeepPlaying"));
    txtGo = engine::Handle<engine::GameObject>(RequireChild("BG/BtnGo/txtGo"));
    auto* go = Require<engine::Button>("BG/BtnGo");
    static constexpr const char* pictures[] = {"BG/Col1/Anim0", "BG/Anim1", "BG/Col2/Anim2", "BG/Anim3", "BG/Col3/Anim4", "BG/Anim5"};
    // The order of this path list must match the names array in AnimLevel, because both are read
    // with the same index: k = 2 binds BG/Col2/Anim2 here and plays SecondPicture() there.
    for (size_t k = 0; k < anim.size(); ++k) anim[k] = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>(pictures[k]));
    auto* close = Require<engine::Button>("BG/BtnClose");
    // Checked after the last lookup, so one missing part leaves both buttons unwired; OnEnable
    // makes the same check before it uses a handle.
    if (bindingFailed()) return;
    for (engine::Button* button : {close, go})
        button->onClick.AddListener([self = engine::Handle<TutMapExplainer>(this)] {
            if (self) self->Hiden();
        });
}

void TutMapExplainer::OnEnable() {
    if (bindingFailed()) return;
    GameSetting::CheckScene(gameObject(), ImgBlack->gameObject());
    // An earlier showing leaves the backdrop at 0.8, so the alpha goes back to zero before it
    // fades up again.
    ImgBlack->SetColorAlpha(0.f);
    engine::Tweens::Fade(ImgBlack.get(), 0.8f, GameSupport::GameSupportUI::timeChangeAlphaBlack);
    Settext();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    StartRoutine(AnimLevel());
    // Each label waits out its own delay and then moves for 0.3, so the starts overlap: txtkey
    // runs from 0.233 to 0.533. The last one, txtComplete, runs from 0.733 to 1.033, just before
    // the go label begins at 1.05.
    StartRoutine(animationText(txtlevel, {15, -85, 0}, 0.f));
    StartRoutine(animationText(txtkey, {50, -160, 0}, 0.233f));
    StartRoutine(animationText(txtKeepPlaying, {0, -410, 0}, 0.4f));
    StartRoutine(animationText(txtComplete, CompletePos(), 0.733f));
    StartRoutine(animationTextGo());
}

void TutMapExplainer::Settext() {
    txtlevel->SetText(engine::Localization::GetTranslation("BeatLevels"));
    txtkey->SetText(KeyText());
    txtComplete->SetText(CompleteText());
    txtKeepPlaying->SetText(engine::Localization::GetTranslation("KeepPlay"));
    SetGo(engine::Localization::GetTranslation("LetGo"));
}

engine::Routine TutMapExplainer::AnimLevel() {
    co_await engine::EndOfFrame();
    const std::array<std::string, 6> names{"Beat-levels", "Arrow1", SecondPicture(), "Arrow2", FourthPicture(), "Arrow3"};
    if (anim[0]) anim[0]->gameObject()->SetActive(true);
    for (size_t k = 0; k < anim.size(); ++k)
        if (engine::SkeletonGraphic* picture = anim[k].get(); picture && picture->HasAnimation(names[k]))
            picture->animationState().SetAnimation(0, names[k], false);
}

// The handle is taken by value, so the suspended routine keeps its own copy. It is tested after
// the wait because the label may have been destroyed in the meantime.
engine::Routine TutMapExplainer::animationText(engine::Handle<engine::Text> label, engine::Vec3 target, float delay) {
    if (delay > 0) co_await engine::Wait(delay);
    if (!label) co_return;
    engine::Transform* t = label->transform();
    engine::Tweens::Scale(t, 1.f, 0.3f);
    engine::Tweens::LocalMove(t, target, 0.3f);
}

engine::Routine TutMapExplainer::animationTextGo() {
    co_await engine::Wait(1.05f);
    ScaleAndFadeTatTy();
}

void TutMapExplainer::ScaleAndFadeTatTy() {
    engine::GameObject* go = txtGo.get();
    if (!go) return;
    engine::Handle<engine::Transform> t(go->transform());
    // The label grows to 1.35 and then settles at 1, taking 0.55 in all. The second tween starts
    // from the completion callback, by which time the object may be gone, hence the handle.
    engine::Tweens::Scale(t.get(), 1.35f, 0.35f).SetEase(engine::Ease::Linear).OnComplete([t] {
        if (t) engine::Tweens::Scale(t.get(), 1.f, 0.2f).SetEase(engine::Ease::Linear);
    });
    // Runs alongside the growth and is over at 0.2, before the peak at 0.35. A label without a
    // CanvasGroup just skips the fade.
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, 1.f, 0.2f).SetEase(engine::Ease::Linear);
}

// Both the close and the go button end here; ShowNavi undoes the HideNavi that OnEnable
// dispatched.
void TutMapExplainer::Hiden() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvClose();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    Hide();
}

// This go label is a plain Text, while Tutcard's is written through TextStyle. If txtGo lacks the
// component looked for, its wording stays as it was.
void Tutkey::SetGo(const std::string& text) {
    if (auto* label = txtGo ? txtGo->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void Tutcard::SetGo(const std::string& text) {
    if (auto* style = txtGo ? txtGo->GetComponent<TextStyle>() : nullptr) style->ChangeContent(text);
}

std::string Tutkey::KeyText() const { return engine::Localization::GetTranslation("EarnKey"); }
std::string Tutkey::CompleteText() const { return engine::Localization::GetTranslation("CompleteRes"); }
std::string Tutcard::KeyText() const { return engine::Localization::GetTranslation("EarnCard"); }
std::string Tutcard::CompleteText() const { return engine::Localization::GetTranslation("CompleteDecorate"); }
