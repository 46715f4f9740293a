#pragma once
// The scene objects that belong to a world map as a whole: world 1's booster-unlock markers above
// future level buttons with their wobble, the next- and previous-world buttons with the hand that
// points at the next world, world 3's signs, the car at world 1's last gate, the upgrade entry
// points of restaurants 1 to 8, the refresh of the download buttons and the map's ambient sound.
#include <any>
#include <string>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
}  // namespace engine

class ObjectMap : public SceneSingleton<ObjectMap> {
public:
    static constexpr bool KeepFirst = true;  // the first holder of the scene answers
    static constexpr bool KeepWhileDisabled = true;
    static ObjectMap* Instance() { return Current(); }

    engine::Handle<engine::Button> btnPreviousWorld, btnNextWorld;
    // Templates of world 1's booster-unlock markers.
    std::string TutCupcake, TutX2, TutPatience, TutNofire, TutEasyCombo, TutFastCooking, TutHelpingHand;
    // The world's level buttons in level order (entry 0 is level 1).
    std::vector<engine::Handle<engine::GameObject>> LstLevelOnScene1;
    engine::Handle<engine::GameObject> animHandNewWord;
    // World 2's download buttons of restaurants 5, 6 and 7.
    std::vector<engine::Handle<engine::GameObject>> lstDownloadBtn;
    engine::Handle<engine::GameObject> AnimCar, objComingSoon, objNewWorld;
    engine::Handle<engine::AudioSource> audioSource;
    bool isclickNextWorld = false;
    // The placed markers; objHeart only when the scene has one.
    engine::Handle<engine::GameObject> objCupcake, objHeart, objX2Coin, objPatince, objNofire, objEasyCombo,
        objFastCooking, objHelpingHand;

    // The scene object of level `indexLevel` (1-based); null when there is none.
    engine::GameObject* GetLevelOnMap(int indexLevel) const;
    void CheckShowObjectCloneTut();
    void OnClickUpgradeRes1() { OnClickUpgradeRes(1); }
    void OnClickUpgradeRes2() { OnClickUpgradeRes(2); }
    void OnClickUpgradeRes3() { OnClickUpgradeRes(3); }
    void OnClickUpgradeRes4() { OnClickUpgradeRes(4); }
    void OnClickUpgradeRes5() { OnClickUpgradeRes(5); }
    void OnClickUpgradeRes6() { OnClickUpgradeRes(6); }
    void OnClickUpgradeRes7() { OnClickUpgradeRes(7); }
    void OnClickUpgradeRes8() { OnClickUpgradeRes(8); }
    // Tells every unlocked restaurant of the current world whether its download button is needed.
    void CheckShowUpgrade();
    void SetActiveAnimhandNewWord();
    void ResetClickNextWorld() { isclickNextWorld = false; }
    void OpenCar();
    void OpenDownload() {}
    void ClickNextWorld();
    void ClickPreviousWorld();
    void RunAnimBoostTutmap();
    // Two scale chains that make a marker's image wobble back to `defaultScale`.
    static void animBoost(engine::Image* image, float defaultScale = 1.f);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Marker;
    std::vector<Marker> Markers();
    void OnClickUpgradeRes(int restaurant);
    void PlaceMarkers();
    void PlaceMarker(const std::string& prefab, int booster, const char* tutorialKey, engine::Handle<engine::GameObject>& into);
    void OnTutCupcakeStep1();
    void SetWorldSigns();
    bool ShowCar() const;
    engine::Routine RefreshHandWhenMapReady();

    std::string btnPreviousPath_, btnNextPath_, levelsPath_, handPath_, carPath_, comingSoonPath_, newWorldPath_,
        heartPath_, audioPath_;
    std::vector<std::string> downloadButtonPaths_;
    bool listening_ = false;
};
