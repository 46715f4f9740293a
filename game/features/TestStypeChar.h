#pragma once
// The one-time survey of the characters' art: for each of five characters the player picks the
// current or the new drawing; the fifth pick sends the ten answers and pays the gem reward once.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
enum class REWARD_TYPE : int;

class TestStypeChar : public PopupBase {
public:
    static constexpr int Characters = 5;
    // The length of the page's slide between two characters.
    static constexpr float TransitionSeconds = 0.4f;

    std::vector<std::string> artChar, artCharNew;
    engine::Handle<engine::Image> imgChar, imgCharNew, imgChar1, imgCharNew1, imgBar;
    engine::Handle<engine::GameObject> Objsellect, ObjectPick, objBtnBackSelect, tickDone, tickDoneNew, BubbleGift;
    engine::Handle<engine::Button> btnPick, btnPickNew, btnGo;
    std::vector<engine::Handle<engine::Image>> imgTick;
    std::vector<engine::Handle<engine::Text>> txtReward;
    std::string sprtick = "TestChar/tick", sprtickDone = "TestChar/tick_done";

    int idShow = 0;
    // Two per character: [c][0] the current art was picked, [c][1] the new art.
    std::array<std::array<int, 2>, Characters> answers{};
    std::vector<std::pair<REWARD_TYPE, int>> RewardsTest;
    bool click = false, back = false, show = false;

    void OnClickLestGo();
    void OnClickImgChar() { Pick(false); }
    void OnClickImgCharNew() { Pick(true); }
    void OnClickBackPick() { Move(-1); }
    void OnClickGoPick() { Move(1); }
    void ShowRewardGift();
    void OnClickClose();

    void Awake() override;
    void OnEnable() override;

private:
    void ShowCharacter();
    void Pick(bool newArt);
    void Move(int step);
    void UpdateProgress();
    void PopObject(engine::GameObject* obj);
    engine::Routine AfterPick();
    engine::Routine AfterMove();
    engine::Routine MarkProgress();
    engine::Routine Reward();
    engine::Routine HideBubbleLater();
    engine::RoutineHandle bubbleRoutine_;
};
