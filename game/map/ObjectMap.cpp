/*
 * Manages what stands on a world map around its level buttons: booster markers, world signs, the
 * pointing hand, the car, and the upgrade and world buttons. Configure stores child paths as text,
 * Awake turns them into handles, and Start collects the level buttons before it places markers on
 * them. An enabled map wobbles its markers on a timer and refreshes the hand once UIMapHandle
 * exists. Visibility is worked out from the current world, the key gate, the tutorial flags and
 * the stored world data, so it has to be refreshed after these change. The world buttons change
 * nothing themselves; they dispatch events.
 */
#include "map/ObjectMap.h"

#include <algorithm>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"
#include "data/database/MapData.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(ObjectMap);

// One row of the marker table. prefab and placed point at members of the ObjectMap that built the
// row, so a row must not outlive that object; PlaceMarker fills the member handle through placed.
struct ObjectMap::Marker {
    int booster;
    int unlockLevel;
    const char* tutorialKey;
    std::string* prefab;
    engine::Handle<engine::GameObject>* placed;
};

namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The fixed counts for worlds 1 and 2 win over the table. Other worlds use their row, or 90 if
// they have none.
int LevelCount(int world) {
    if (world == 2) return 130;
    if (world == 1) return 90;
    auto row = MapData::map.find(world);
    return row != MapData::map.end() ? row->second.maxLevelMap : 90;
}

// Without a data manager the reward counts as unclaimed.
bool RewardClaimed(int world) {
    DataManager* data = DataManager::GetInstance();
    return data && data->GetDataWorld(world).RewardWorld() != 0;
}

}  // namespace

std::vector<ObjectMap::Marker> ObjectMap::Markers() {
    // Placement order; visibility and the wobble use their own orders.
    return {{1, GameSetting::lvUnlockBoost_1, "TUTORIAL_BOOST_1", &TutNofire, &objNofire},
            {5, GameSetting::lvUnlockBoost_5, "TUTORIAL_BOOST_5", &TutPatience, &objPatince},
            {6, GameSetting::lvUnlockBoost_6, "TUTORIAL_BOOST_6", &TutFastCooking, &objFastCooking},
            {3, GameSetting::lvUnlockBoost_3, "TUTORIAL_BOOST_3", &TutX2, &objX2Coin},
            {10, GameSetting::lvUnlockBoost_10, "TUTORIAL_BOOST_10", &TutCupcake, &objCupcake},
            {26, GameSetting::lvUnlockBoost_26, "TUTORIAL_BOOST_26", &TutHelpingHand, &objHelpingHand},
            {11, GameSetting::lvUnlockBoost_11, "TUTORIAL_BOOST_11", &TutEasyCombo, &objEasyCombo}};
}

// A new property has to be added both to the list of known keys and to the chain of reads: left
// out of the first it is rejected, left out of the second it is accepted but has no effect. The
// chain stops at the first read that fails.
bool ObjectMap::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props,
                                {"btnPreviousWorld", "btnNextWorld", "TutCupcake", "TutX2", "TutPatience", "TutNofire",
                                 "TutEasyCombo", "TutFastCooking", "TutHelpingHand", "LstLevelOnScene1", "animHandNewWord",
                                 "lstDownloadBtn", "AnimCar", "objComingSoon", "objNewWorld", "objHeart", "audioSource"},
                                error))
        return false;
    return engine::ReadProp(props, "btnPreviousWorld", btnPreviousPath_, error) &&
           engine::ReadProp(props, "btnNextWorld", btnNextPath_, error) &&
           engine::ReadProp(props, "TutCupcake", TutCupcake, error) && engine::ReadProp(props, "TutX2", TutX2, error) &&
           engine::ReadProp(props, "TutPatience", TutPatience, error) &&
           engine::ReadProp(props, "TutNofire", TutNofire, error) &&
           engine::ReadProp(props, "TutEasyCombo", TutEasyCombo, error) &&
           engine::ReadProp(props, "TutFastCooking", TutFastCooking, error) &&
           engine::ReadProp(props, "TutHelpingHand", TutHelpingHand, error) &&
           engine::ReadProp(props, "LstLevelOnScene1", levelsPath_, error) &&
           engine::ReadProp(props, "animHandNewWord", handPath_, error) &&
           engine::ReadProp(props, "lstDownloadBtn", downloadButtonPaths_, error) &&
           engine::ReadProp(props, "AnimCar", carPath_, error) &&
           engine::ReadProp(props, "objComingSoon", comingSoonPath_, error) &&
           engine::ReadProp(props, "objNewWorld", newWorldPath_, error) &&
           engine::ReadProp(props, "objHeart", heartPath_, error) &&
           engine::ReadProp(props, "audioSource", audioPath_, error);
}

void ObjectMap::Awake() {
    // Paths are looked up from this object's transform. An empty path or an absent child gives an
    // empty handle, not an error, so a map may leave out pieces it does not have; the code that
    // uses these handles has to test them.
    const auto find = [this](const std::string& path) {
        engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
    };
    animHandNewWord = find(handPath_);
    for (const std::string& path : downloadButtonPaths_) lstDownloadBtn.push_back(find(path));
    AnimCar = find(carPath_);
    objComingSoon = find(comingSoonPath_);
    objNewWorld = find(newWorldPath_);
    objHeart = find(heartPath_);
    if (engine::GameObject* sound = find(audioPath_).get())
        audioSource = engine::Handle<engine::AudioSource>(sound->GetComponent<engine::AudioSource>());
    const auto button = [&find](const std::string& path) {
        engine::GameObject* go = find(path).get();
        return engine::Handle<engine::Button>(go ? go->GetComponent<engine::Button>() : nullptr);
    };
    btnPreviousWorld = button(btnPreviousPath_);
    btnNextWorld = button(btnNextPath_);
    // The hooks are removed first so that a second wake never doubles them.
    engine::Handle<ObjectMap> self(this);
    if (btnNextWorld) {
        btnNextWorld->onClick.RemoveAllListeners();
        btnNextWorld->onClick.AddListener([self] {
            if (ObjectMap* objects = self.get()) objects->ClickNextWorld();
        });
    }
    if (btnPreviousWorld) {
        btnPreviousWorld->onClick.RemoveAllListeners();
        btnPreviousWorld->onClick.AddListener([self] {
            if (ObjectMap* objects = self.get()) objects->ClickPreviousWorld();
        });
    }
    // The flag pairs one AddListener with one RemoveListener in OnDestroy, however often Awake
    // runs.
    if (!listening_) {
        EventDispatcher::Instance().AddListener<EventName::ClickTutCupcakeStep1>(EVENT_HANDLER(OnTutCupcakeStep1));
        listening_ = true;
    }
}

void ObjectMap::Start() {
    // The level buttons are the level map's: they are all awake by now.
    if (!levelsPath_.empty())
        if (engine::Transform* levels = transform()->Find(levelsPath_)) {
            // Inactive buttons are included as well, because leaving one out would shift the
            // levels after it in the list.
            std::vector<DragSelectLevel*> buttons = levels->gameObject()->GetComponentsInChildren<DragSelectLevel>(true);
            // GetLevelOnMap finds a level by its position, so the order must follow idLevel: with
            // ids running from 1 without gaps, level 5 lands at index 4.
            std::stable_sort(buttons.begin(), buttons.end(),
                             [](const DragSelectLevel* a, const DragSelectLevel* b) { return a->idLevel < b->idLevel; });
            LstLevelOnScene1.clear();
            for (DragSelectLevel* button : buttons) LstLevelOnScene1.emplace_back(button->gameObject());
        }
    if (GameSetting::IDWorldMap == 1) {
        // Placing comes first because it leaves each new marker switched on; the check that
        // follows hides them all and shows those the gate allows.
        PlaceMarkers();
        CheckShowObjectCloneTut();
    }
    if (GameSetting::IDWorldMap == 3) SetWorldSigns();
}

void ObjectMap::OnEnable() {
    SceneSingleton::OnEnable();
    // Cancelled before it is started, so enabling the map again does not stack a second timer. The
    // first wobble comes after 2 seconds, then one every 3.
    CancelInvoke("RunAnimBoostTutmap");
    InvokeRepeating("RunAnimBoostTutmap", [this] { RunAnimBoostTutmap(); }, 2.f, 3.f);
    StartRoutine(RefreshHandWhenMapReady());
    if (ShowCar()) Show(AnimCar, true);
}

void ObjectMap::OnDisable() {
    CancelInvoke("RunAnimBoostTutmap");
    SceneSingleton::OnDisable();
}

void ObjectMap::OnDestroy() {
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::ClickTutCupcakeStep1>(EVENT_HANDLER(OnTutCupcakeStep1));
    listening_ = false;
    SceneSingleton::OnDestroy();
}

// The map handle may appear later than this object, so the hand is refreshed only after the wait
// has found it.
engine::Routine ObjectMap::RefreshHandWhenMapReady() {
    co_await engine::WaitUntil([] { return UIMapHandle::Instance() != nullptr; });
    SetActiveAnimhandNewWord();
}

// Levels count from 1. Zero, negative numbers and levels past the last button give null, and so
// does every level until Start has filled the list.
engine::GameObject* ObjectMap::GetLevelOnMap(int indexLevel) const {
    if (indexLevel < 1 || static_cast<size_t>(indexLevel) > LstLevelOnScene1.size()) return nullptr;
    return LstLevelOnScene1[static_cast<size_t>(indexLevel - 1)].get();
}

// ---- booster-unlock markers ----

void ObjectMap::PlaceMarkers() {
    for (Marker& m : Markers()) PlaceMarker(*m.prefab, m.unlockLevel, m.tutorialKey, *m.placed);
}

// Puts a marker on the button of the level that unlocks the booster, unless its tutorial is done
// or the player is past that level. With unlock level 8, a player at 8 still gets the marker and
// one at 9 does not.
void ObjectMap::PlaceMarker(const std::string& prefab, int unlockLevel, const char* tutorialKey,
                            engine::Handle<engine::GameObject>& into) {
    if (prefab.empty() || GameSetting::HasTutorial(tutorialKey)) return;
    if (GameData::OnGetLevel(0) > unlockLevel) return;
    engine::GameObject* level = GetLevelOnMap(unlockLevel);
    if (!level) return;
    engine::GameObject* marker = engine::Prefabs::Instantiate(prefab, level->transform());
    if (!marker) return;
    // The world position is set first, with z flattened to 0, and the 75 units of height are then
    // added in the parent's local space. In the other order, setting the position would wipe out
    // the lift.
    engine::Vec3 at = level->transform()->position();
    at.z = 0;
    marker->transform()->SetPosition(at);
    engine::Vec3 local = marker->transform()->localPosition();
    local.y += 75.f;
    marker->transform()->SetLocalPosition(local);
    marker->SetActive(true);
    into = engine::Handle<engine::GameObject>(marker);
}

// Goes through the same checks as the placement at start, so a finished tutorial or a player past
// the level gets no marker.
void ObjectMap::OnTutCupcakeStep1() {
    PlaceMarker(TutCupcake, GameSetting::lvUnlockBoost_10, "TUTORIAL_BOOST_10", objCupcake);
}

// Hides every marker and then shows the ones that qualify, so it can be called again whenever the
// gate or a tutorial flag changes.
void ObjectMap::CheckShowObjectCloneTut() {
    if (GameSetting::IDWorldMap != 1) return;
    for (auto* marker : {&objCupcake, &objHeart, &objX2Coin, &objPatince, &objNofire, &objEasyCombo, &objFastCooking,
                         &objHelpingHand})
        Show(*marker, false);
    const int gate = GameSetting::GetKeyUnlock();
    const auto showBelowGate = [gate](engine::Handle<engine::GameObject>& marker, int unlockLevel, const char* key) {
        // The comparison is strict: at gate 11, a booster unlocked at level 10 shows its marker
        // and one unlocked at level 11 does not. An empty handle means the marker was not placed.
        if (marker && unlockLevel < gate && !GameSetting::HasTutorial(key)) marker->SetActive(true);
    };
    showBelowGate(objFastCooking, GameSetting::lvUnlockBoost_6, "TUTORIAL_BOOST_6");
    showBelowGate(objCupcake, GameSetting::lvUnlockBoost_10, "TUTORIAL_BOOST_10");
    showBelowGate(objPatince, GameSetting::lvUnlockBoost_5, "TUTORIAL_BOOST_5");
    showBelowGate(objNofire, GameSetting::lvUnlockBoost_1, "TUTORIAL_BOOST_1");
    showBelowGate(objX2Coin, GameSetting::lvUnlockBoost_3, "TUTORIAL_BOOST_3");
    if (gate > 4 && objHeart && !GameSetting::HasTutorial("TUTORIAL_HEART")) objHeart->SetActive(true);
    const int helping = GameSetting::lvUnlockBoost_26;
    // Repeats the lambda's own gate test because the block also marks the tutorial as done, which
    // must not happen while the level is still at or beyond the gate.
    if (helping < gate) {
        showBelowGate(objHelpingHand, helping, "TUTORIAL_BOOST_26");
        // A player already past the helping hand's level no longer needs its explainer.
        if (GameData::OnGetLevel(1) > helping) {
            GameSetting::SetTutorial("TUTORIAL_BOOST_26", 1);
            Show(objHelpingHand, false);
        }
    }
    showBelowGate(objEasyCombo, GameSetting::lvUnlockBoost_11, "TUTORIAL_BOOST_11");
}

void ObjectMap::RunAnimBoostTutmap() {
    for (auto* marker : {&objFastCooking, &objCupcake, &objPatince, &objNofire, &objX2Coin, &objHeart, &objHelpingHand,
                         &objEasyCombo}) {
        engine::GameObject* go = marker->get();
        // The wobble scales the image on the first child and leaves the marker's own transform
        // alone; a marker without children is skipped.
        if (!go || go->transform()->childCount() == 0) continue;
        animBoost(go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>());
    }
}

// Squash and stretch: two sequences run side by side, X narrowing to 0.85 while Y grows to 1.15,
// then swinging back with smaller steps. Five steps of 0.2 seconds take 1 second, which ends
// before the timer's next round, and the last factor of 1 restores defaultScale.
void ObjectMap::animBoost(engine::Image* image, float defaultScale) {
    if (!image) return;
    engine::Transform* t = image->transform();
    const auto chain = [t, defaultScale](auto step, std::initializer_list<float> factors) {
        engine::Sequence sequence = engine::Tweens::NewSequence();
        for (float factor : factors) sequence.Append(step(t, factor * defaultScale, 0.2f).SetEase(engine::Ease::Linear));
        sequence.SetTarget(t->gameObject());
    };
    chain(engine::Tweens::ScaleX, {0.85f, 1.1f, 0.95f, 1.03f, 1.f});
    chain(engine::Tweens::ScaleY, {1.15f, 0.9f, 1.05f, 0.97f, 1.f});
}

// ---- upgrade entry points ----

void ObjectMap::OnClickUpgradeRes(int restaurant) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // A locked restaurant leads to its info popup instead of the upgrade screen. Restaurant 1 is
    // not tested for a lock.
    if (restaurant >= 2 && !ResMap::IsUnlocked(restaurant)) {
        auto row = ResMap::dicRestaurant.find(restaurant);
        if (UIController* ui = UIController::Instance(); ui && row != ResMap::dicRestaurant.end())
            ui->InitPopupInfoRes(row->second.LevelStart);
        return;
    }
    if (restaurant >= 5) {
        struct Content { const char* key; const std::string* version; int scrollTo; };
        // The table is built once, so it holds pointers to the version strings: a version changed
        // later is still the one compared. Restaurant 5 is row 0, so restaurant 7 reads row 2.
        static const Content contents[] = {{"QD_BundleRes5_133", &GameSetting::versionBundleRes5, 1},
                                           {"QD_BundleRes6_140N", &GameSetting::versionBundleRes6, 34},
                                           {"QD_BundleRes7_142", &GameSetting::versionBundleRes7, 62},
                                           {"QD_BundleRes8_140", &GameSetting::versionBundleRes8, 92}};
        // Has to come before the lookup, since the table ends at restaurant 8.
        if (restaurant > 8) return;
        const Content& c = contents[restaurant - 5];
        // A version that is absent or differs from the current one scrolls the map to the
        // restaurant's part instead of opening the upgrade.
        if (!engine::Prefs::HasKey(c.key) || engine::Prefs::GetString(c.key) != *c.version) {
            if (ManageLevel* levels = ManageLevel::Instance()) levels->ScrollMap(c.scrollTo, 0.5f);
            return;
        }
    }
    if (restaurant >= 2) GameSetting::CheckLoadBundleRes(restaurant);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowUpgradeRes(restaurant);
}

// ---- download buttons, next world ----

void ObjectMap::CheckShowUpgrade() {
    auto row = MapData::map.find(GameSetting::IDWorldMap);
    if (row == MapData::map.end()) return;
    for (int id = row->second.ResStart; id <= row->second.ResEnd; ++id) {
        // Ids between ResStart and ResEnd may have no row, and those are skipped along with locked
        // restaurants.
        if (!ResMap::dicRestaurant.contains(id) || !ResMap::IsUnlocked(id)) continue;
        // Sent for present content too, with false, so that a button shown earlier can be switched
        // off.
        EventDispatcher::Instance().Dispatch<EventName::ActiveButtonDownLoad>(DownloadButtonState{id, !ResMap::IsContentPresent(id)});
    }
}

// The new world sign stands until the world's reward is claimed, when the coming soon sign takes
// over.
void ObjectMap::SetWorldSigns() {
    const bool claimed = RewardClaimed(GameSetting::IDWorldMap);
    Show(objNewWorld, !claimed);
    if (claimed) Show(objComingSoon, true);
}

// The hand has two uses. Before the reward is claimed it shows once the keys reach the world's
// level count, 90 in world 1; afterwards it shows while the next world's content is not present.
void ObjectMap::SetActiveAnimhandNewWord() {
    engine::GameObject* hand = animHandNewWord.get();
    DataManager* data = DataManager::GetInstance();
    if (!hand || !data) return;
    const int world = GameSetting::IDWorldMap;
    if (world >= 3) SetWorldSigns();
    if (!RewardClaimed(world)) {
        hand->SetActive(data->GetWorldMapKeys(world) >= LevelCount(world));
        return;
    }
    // With no next world in the table, the hand keeps its current state.
    if (!MapData::map.contains(world + 1)) return;
    hand->SetActive(!MapData::IsMapContentPresent(world + 1));
}

// Tests the handle as well as the world and the gate, so callers may use AnimCar once this returns
// true.
bool ObjectMap::ShowCar() const {
    return AnimCar && GameSetting::IDWorldMap == 1 && GameSetting::GetKeyUnlock() == 90;
}

void ObjectMap::OpenCar() {
    if (ShowCar()) AnimCar->SetActive(true);
}

void ObjectMap::ClickNextWorld() {
    if (isclickNextWorld) return;
    // Set before the dispatch, so further taps, even one arising inside a listener, do not send
    // the event again.
    isclickNextWorld = true;
    EventDispatcher::Instance().Dispatch<EventName::clickBtnNextWorld>();
}

void ObjectMap::ClickPreviousWorld() { EventDispatcher::Instance().Dispatch<EventName::clickBtnPreviousWorld>(); }
