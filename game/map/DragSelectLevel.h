#pragma once
// One level button of the world map: shows the level's stars, locks and key and card markers, and
// its tap decides whether the level opens its start screen, a key hint, a gate, a hearts offer, the
// replay tutorial or the no-job popup. Every path into a level from the map goes through ClickButton.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "map/LevelTap.h"

namespace engine {
class Image;
class Text;
class Button;
class GameObject;
}  // namespace engine

class DragSelectLevel : public engine::Behaviour {
public:
    int idLevel = 0;
    int numberStar = 0;
    bool unlock = false;
    bool returninvi = false;
    bool isLevelExtra = false;

    engine::Handle<engine::Image> imgIcon, star, imgSuperStar;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Button> btnClick;
    engine::Handle<engine::GameObject> objKey, objCard, animLevel;

    void ClickButton();
    void ClickExtraJob();
    void SetUILevel();
    void SetActionLevel();
    void UpdateLevelStatus();
    static void SetIDRestaurant(int level);
    bool OnCheckUnlock();
    void Unlock();
    // Spends the keys held on what they open: the next restaurant, else the gate's gift box.
    // guardGiftBox makes a box already opening refuse the call and marks this one as opening.
    static void SpendKeys(bool guardGiftBox);
    void UnlockLevel();
    void UILevelWhenUnlockDone();
    void InitStarAnim(const char* name, bool loop);
    void SupperStarIdle();
    void ChangeUILevelExtra();
    void SetActiveKey(bool on);
    void SetActiveCard(bool on);
    void UnlockCheat();

    // The progress this button reads, for the look and the tap.
    LevelButtonState ReadButtonState() const;
    LevelTapState ReadTapState() const;
    // What the last tap decided.
    TapOutcome lastOutcome() const { return lastOutcome_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The text of the star strip: one filled star per star earned, of three.
    static std::string StarGlyphs(const std::string& strip);
    void ApplyLook(const LevelLook& look);
    void SetFace(const std::string& face);
    void OpenScreen();
    engine::Routine FillScreen();
    TapOutcome lastOutcome_ = TapOutcome::Ignored;
};
