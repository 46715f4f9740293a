#pragma once
// Animations of one object, once or through a configured list: the attention sequence, the pop-in
// of the achievements panel, the radial fill of a check mark and the close of the starter pack offer.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

enum class SimpleAnimType : int32_t { None = 0, Zoom = 1, Shake = 2, Move = 3, AppearZoom = 4, HideZoom = 5 };

// Plays its list of attention animations with rests between rounds, once or over and over.
class SimpleAnim : public engine::Behaviour {
public:
    SimpleAnim() { receivesFrameCalls_ = false; }

    std::vector<SimpleAnimType> list_anim;
    float start_delay = 0.5f;
    float anim_delay = 0;
    bool is_loop = false;
    float capping_time = 0;
    float anim_duration = 0.3f;
    float rest_duration = 2;
    int round_before_rest = 1;
    int current_index = 0;
    int current_round = 0;

    engine::Routine IE_StartAnim(float delay);
    engine::Routine IE_OnDoneAnim();

    void OnEnable() override;
    void OnDisable() override;
    // "list_anim": kind names ("Zoom", "Shake"...) in order, and the timing fields by name.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    // Starts the tweens of one kind; false when the kind ends the sequence there.
    bool Play(SimpleAnimType kind);
    void Done();
    engine::Tween running_;
};

// The achievements panel grows in three steps to full size.
class UIAchievement : public engine::Behaviour {
public:
    UIAchievement() { receivesFrameCalls_ = false; }
    void OnEnable() override { RunDotween(); }
    void RunDotween();

private:
    engine::Tween first_;
    engine::Sequence popIn_;
};

// Fills the check mark's radial image from empty in 0.3 s each time it shows.
class CircleEffect : public engine::Behaviour {
public:
    CircleEffect() { receivesFrameCalls_ = false; }
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Fill();

private:
    engine::Tween fill_;
};

// The starter pack offer shrinks away and is destroyed when closed.
class StarterPackControler : public engine::Behaviour {
public:
    StarterPackControler() { receivesFrameCalls_ = false; }
    void closeStarterPack();

private:
    bool closing_ = false;
};
