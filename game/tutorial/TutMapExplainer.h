/*
 * Declares the shared explainer popup and its two concrete kinds. The base owns the bindings, the
 * timing and the buttons, and gets whatever differs through pure virtual hooks. Those hooks are
 * called again each time the sequence starts, so their answers are not cached.
 */
#pragma once
// The map's two rule explainers, opened from its top bar: how keys work (Tutkey) and how cards
// work (Tutcard). Both play the same illustrated sequence and differ in two texts and two pictures.
#include <array>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
// Handles need only these names here; code that uses the objects behind them must include the full
// headers itself.
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

class TutMapExplainer : public PopupBase {
public:
    engine::Handle<engine::Image> ImgBlack;
    engine::Handle<engine::Transform> BG;
    engine::Handle<engine::Text> txtlevel, txtkey, txtComplete, txtKeepPlaying;
    // Held as an object rather than a Text because each subclass's SetGo looks up a different
    // component on it.
    engine::Handle<engine::GameObject> txtGo;
    // Indices 1, 3 and 5 play the arrows; 2 and 4 play the animations named by SecondPicture and
    // FourthPicture.
    std::array<engine::Handle<engine::SkeletonGraphic>, 6> anim;
    int i = 0;

    void Awake() override;
    void OnEnable() override;
    void Settext();
    void ScaleAndFadeTatTy();
    void Hiden();

protected:
    virtual std::string KeyText() const = 0;
    virtual std::string CompleteText() const = 0;
    // The local position where txtComplete comes to rest; the other labels' targets are fixed in
    // OnEnable.
    virtual engine::Vec3 CompletePos() const = 0;
    // Must name an animation that the skeleton in anim[2] has, otherwise AnimLevel leaves that
    // picture alone.
    virtual const char* SecondPicture() const = 0;
    virtual const char* FourthPicture() const = 0;
    virtual void SetGo(const std::string& text) = 0;

private:
    engine::Routine AnimLevel();
    engine::Routine animationText(engine::Handle<engine::Text> label, engine::Vec3 target, float delay);
    engine::Routine animationTextGo();
};

class Tutkey : public TutMapExplainer {
public:
    NamePopups GetNamePopup() override { return NamePopups::Tutkey; }

protected:
    std::string KeyText() const override;
    std::string CompleteText() const override;
    engine::Vec3 CompletePos() const override { return {0, -130, 0}; }
    const char* SecondPicture() const override { return "Earn-keys"; }
    const char* FourthPicture() const override { return "Unlock-New-Exciting-Levels"; }
    void SetGo(const std::string& text) override;
};

class Tutcard : public TutMapExplainer {
public:
    NamePopups GetNamePopup() override { return NamePopups::Tutcard; }

protected:
    std::string KeyText() const override;
    std::string CompleteText() const override;
    engine::Vec3 CompletePos() const override { return {-30, -130, 0}; }
    const char* SecondPicture() const override { return "Build"; }
    const char* FourthPicture() const override { return "Update"; }
    void SetGo(const std::string& text) override;
};
