#pragma once
// The popup that stops a running level: continue, replay, back to the map (through the quit
// warning), the sound and music switches, and five slots that switch boosters 1, 6, 3, 11 and 26
// on for the rest of the level. It only reads the stock while open; a choice is paid on continue.
#include <array>
#include <vector>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "core/ui/ButtonHandlers.h"
#include "core/play/ModelBooster.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

class PauseGameControll : public SceneSingleton<PauseGameControll> {
public:
    static PauseGameControll* Instance() { return Current(); }

    engine::Handle<engine::Image> imgBlack, imgBG, imgHeader;
    engine::Handle<engine::GameObject> bg;
    engine::Handle<engine::Button> buttonSound, buttonMusic;
    engine::Handle<engine::Image> imgSound, imgMusic;
    std::string sprSoundOn = "Setting/icon_sound_on", sprSoundOff = "Setting/icon_sound_off";
    std::string sprMusicOn = "Setting/icon_music_on", sprMusicOff = "Setting/icon_music_off";
    std::string sprBtnOn = "Setting/btn_on", sprBtnOff = "Setting/btn_off";
    bool isSound = true, isMusic = true;
    engine::Handle<engine::Button> btnBoost1, btnBoost6, btnBoost3, btnBoost11, btnBoost26;
    ModelBooster modelBooster1, modelBooster6, modelBooster3, modelBooster11, modelBooster26;
    BoosterSprite boosterSprite;
    bool usingBoost1 = false, usingBoost6 = false, usingBoost3 = false, usingBoost11 = false, usingBoost26 = false;
    int quantityBoost1 = 0, quantityBoost6 = 0, quantityBoost3 = 0, quantityBoost11 = 0, quantityBoost26 = 0;
    bool stopB1 = false, stopB2 = false, stopB3 = false, stopB4 = false, stopB5 = false;
    bool playedAnimB1 = false, playedAnimB3 = false, playedAnimB6 = false, playedAnimB11 = false, playedAnimB26 = false;
    // The slots' parents in the order of boosters 1, 6, 3, 11, 26.
    std::array<engine::Handle<engine::GameObject>, 5> LstBoost;
    engine::Handle<engine::RectTransform> viewPortBoost;
    std::string RecommentBubble = "UI/Gameplay/RecommendBubble";
    engine::Handle<engine::GameObject> cloneRecommend;
    engine::Tween tweenrecommend;
    bool isInstant = false;
    // The booster icons, in the order 1, 6, 3, 11, 26, that wobble while the popup is up.
    std::vector<engine::Handle<engine::GameObject>> lstIconBoost;
    void AddIconBoost();

    void ShowPause();
    void HidePause();
    void ContinusGame();
    void ResetGame();
    void ClickBackMap();
    // Leaves the level for the map; it uses nothing of the popup, which is closed by then.
    static void BackWorldMap();
    static void SetKeySeasonPass();
    void SettingSound();
    void SettingMusic();
    void OnclickBoost1();
    void OnclickBoost6();
    void OnclickBoost3();
    void OnclickBoost11();
    void OnclickBoost26();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    struct Slot;

private:
    std::array<Slot, 5> Slots();
    void CheckShowBoost();
    void LoadInfoBoostInfi(Slot& slot);
    void SetActiveSlot(Slot& slot);
    void OnclickBoost(Slot& slot);
    void ShowInfoBoost(Slot& slot);
    void ShowUiBoost(int ID);
    void SetDataBoost();
    void ShowSwitches();
    void showRecommendBubble();
    void AnimRecommend();
    void PlayOpening();

    ButtonPaths buttonPaths_;
    bool bound_ = false;
    bool buttonsBound_ = false;
};
