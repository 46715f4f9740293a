/*
 * Turns saved progress into what one map button shows and what a tap on it starts. ReadButtonState
 * and ReadTapState copy the globals and stored data into plain structs; LookOf, DecideTap and
 * GateCheck judge those structs, and the methods here carry out the answer. A refresh applies the
 * look first and then settles whether the button is playable, a flag the next tap reads back.
 * Starting a level writes the chosen restaurant, level and tier into GameSetting, loads that
 * tier's data, requests the level screen and fills it from a routine once it exists. Closed gates
 * lead to SpendKeys instead.
 */
#include "map/DragSelectLevel.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/LevelRestaurant.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "data/database/MapData.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(DragSelectLevel);

namespace {

constexpr const char* Atlas = "ButtonLevel/";

// A missing child or component yields an empty handle instead of failing, so a button may lack
// parts. Code using these handles has to test them first.
template <class T>
engine::Handle<T> ChildComponent(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    T* c = t ? t->gameObject()->template GetComponent<T>() : nullptr;
    return c ? engine::Handle<T>(c) : engine::Handle<T>();
}

engine::Handle<engine::GameObject> Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? engine::Handle<engine::GameObject>(t->gameObject()) : engine::Handle<engine::GameObject>();
}

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// With no map instance nothing counts as busy, so the tap is judged on the remaining state.
bool MapBusy() {
    UIMapHandle* map = UIMapHandle::Instance();
    return map && (map->is_check_show_something || map->is_creating_ui_boxReward || map->is_delay_effect_unlock);
}

}  // namespace

void DragSelectLevel::Awake() {
    engine::Transform* root = transform();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) imgIcon = engine::Handle<engine::Image>(image);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) btnClick = engine::Handle<engine::Button>(button);
    star = ChildComponent<engine::Image>(root, "Stars");
    txtLevel = ChildComponent<engine::Text>(root, "Label");
    imgSuperStar = ChildComponent<engine::Image>(root, "Badge");
    objKey = Child(root, "Key");
    objCard = Child(root, "Card");
    animLevel = Child(root, "Highlight");
    if (idLevel == 0) {
        // A button placed in a scene is named after its level.
        const std::string& name = gameObject()->name();
        // "Level12" gives 12, parsed from the sixth character on. A name without digits there
        // leaves idLevel at 0, because from_chars does not touch its output on failure.
        if (name.rfind("Level", 0) == 0) std::from_chars(name.data() + 5, name.data() + name.size(), idLevel);
    }
}

void DragSelectLevel::OnEnable() { UpdateLevelStatus(); }

// Each half takes its own snapshot of the progress, so either can also be called alone.
void DragSelectLevel::UpdateLevelStatus() {
    SetUILevel();
    SetActionLevel();
}

LevelButtonState DragSelectLevel::ReadButtonState() const {
    LevelButtonState s;
    const int world = GameSetting::IDWorldMap;
    DataManager* data = DataManager::GetInstance();
    s.level = idLevel;
    s.reached = GameData::OnGetLevel(world);
    s.gate = GameSetting::GetKeyUnlock();
    s.mapEnd = LevelRestaurant::MapEnd(world);
    // Without a data manager the level counts as unplayed, stage 0.
    s.stage = data ? data->GetLevelStage(world, idLevel) : 0;
    s.highlighted = GameSetting::LevelFindKey;
    s.keyDone = GameSetting::CheckKeyDone(world, idLevel);
    s.cardDone = GameSetting::CheckCardDone(world, idLevel);
    s.extraLevel = isLevelExtra;
    // True just for the button of the level held in Num_Levels, and just while the three-star
    // effect flag is up.
    s.starEffectRunning = GameSetting::Num_Levels == idLevel && GameSetting::isEffect3star;
    // An empty UnlockRes marks a restaurant that is still locked. With no data manager the second
    // restaurant is taken as open.
    s.secondRestaurantOpen = !data || !data->GetDataRes(2).UnlockRes().empty();
    return s;
}

LevelTapState DragSelectLevel::ReadTapState() const {
    LevelTapState s;
    const int world = GameSetting::IDWorldMap;
    DataManager* data = DataManager::GetInstance();
    s.mapBusy = MapBusy();
    s.extraLevel = isLevelExtra;
    s.tapLock = GameSetting::isTapUnlock;
    s.screenOpen = LevelScreen::instance.get() != nullptr || GameSetting::isTapingLandmark;
    s.world = world;
    s.level = idLevel;
    s.gate = GameSetting::GetKeyUnlock();
    s.keys = data ? data->GetWorldMapKeys(world) : 0;
    s.mapEnd = LevelRestaurant::MapEnd(world);
    s.stage = data ? data->GetLevelStage(world, idLevel) : 0;
    s.hasMapRow = s.mapEnd > 0;
    const int first = LevelRestaurant::FirstOfWorld(world);
    // World 1 never reports its first restaurant as locked. Elsewhere this needs a known first
    // restaurant and loaded data; lacking either, the flag stays false.
    s.firstRestaurantLocked = world != 1 && first > 0 && data && data->GetDataRes(first).UnlockRes().empty();
    // Taken from the flag the last refresh stored, not worked out again, so changes made by
    // UnlockLevel or UnlockCheat count for the tap.
    s.playable = unlock;
    s.hasHeart = GameConstan::GetHeart() > 0;
    s.unlimitedHearts = GameSetting::CheckImmortalHeart();
    s.replayTutorialDone = GameSetting::HasTutorial("TUTORIAL_REPLAY");
    return s;
}

// An empty name hides the icon through its alpha and keeps the object active, so the button's
// children can still show.
void DragSelectLevel::SetFace(const std::string& face) {
    if (!imgIcon) return;
    if (face.empty()) {
        imgIcon->SetColorAlpha(0);
        return;
    }
    imgIcon->SetSprite(Atlas + face);
    // Undoes the hiding above. A visible icon keeps its present tint, since the colour is reset
    // only from alpha 0.
    if (imgIcon->color().a == 0) imgIcon->SetColor({1, 1, 1, 1});
}

// "Star2" gives two filled stars and a hollow one, "Star1" one filled and two hollow; any other
// name gives three hollow.
std::string DragSelectLevel::StarGlyphs(const std::string& strip) {
    const int earned = strip == "Star2" ? 2 : strip == "Star1" ? 1 : 0;
    std::string out;
    for (int i = 0; i < 3; ++i) out += i < earned ? "\u2605" : "\u2606";
    return out;
}

void DragSelectLevel::ApplyLook(const LevelLook& look) {
    SetFace(look.face);
    if (txtLevel) {
        txtLevel->SetText(std::to_string(idLevel));
        txtLevel->gameObject()->SetActive(look.label);
    }
    SetActiveKey(look.keyMarker);
    SetActiveCard(look.cardMarker);
    if (star) {
        star->gameObject()->SetActive(!look.starStrip.empty());
        if (!look.starStrip.empty()) star->SetSprite(Atlas + look.starStrip);
        // The strip's stars are drawn as glyphs over it, so a player reads stars, not a sprite name.
        if (auto* glyphs = star->gameObject()->GetComponentInChildren<engine::Text>(true)) glyphs->SetText(StarGlyphs(look.starStrip));
    }
    if (imgSuperStar) imgSuperStar->gameObject()->SetActive(look.badge);
    Show(animLevel, look.highlight);
    // Mirrors the highlight into a public flag, so it changes with each applied look.
    returninvi = look.highlight;
}

void DragSelectLevel::SetUILevel() {
    const LevelButtonState state = ReadButtonState();
    numberStar = state.stage;
    ApplyLook(LookOf(state));
}

void DragSelectLevel::SetActionLevel() {
    unlock = LookOf(ReadButtonState()).playable;
    if (imgIcon) imgIcon->SetRaycastTarget(unlock);
    if (!btnClick) return;
    // Refreshes repeat, on every enable for one, so the old listeners go first; otherwise one tap
    // would run ClickButton several times.
    btnClick->onClick.RemoveAllListeners();
    engine::Handle<DragSelectLevel> self(this);
    btnClick->onClick.AddListener([self] {
        if (DragSelectLevel* button = self.get()) button->ClickButton();
    });
}

// When no restaurant owns the level, the previous IDRestaurant stays in place.
void DragSelectLevel::SetIDRestaurant(int level) {
    if (const int restaurant = LevelRestaurant::Of(GameSetting::IDWorldMap, level); restaurant > 0)
        GameSetting::IDRestaurant = restaurant;
}

// Returns true when the gate has taken the tap, by hint or by spending keys, and the caller must
// then not open the level. The state is read afresh here, so the answer reflects the moment of the
// call.
bool DragSelectLevel::OnCheckUnlock() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    switch (GateCheck(ReadTapState())) {
        case TapOutcome::FindKey:
            if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowFindKey();
            return true;
        case TapOutcome::SpendKeys: Unlock(); return true;
        default: return false;
    }
}

void DragSelectLevel::ClickButton() {
    // One snapshot serves the whole tap, so the decision and the branches below agree on stage and
    // map end.
    const LevelTapState state = ReadTapState();
    lastOutcome_ = DecideTap(state);
    switch (lastOutcome_) {
        case TapOutcome::Ignored:
            // A tap on a closed gate or past the map still sounds, as the checks ran.
            return;
        case TapOutcome::ExtraLevel:
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
            ClickExtraJob();
            return;
        case TapOutcome::FindKey:
        case TapOutcome::SpendKeys:
            // Past the map's last level there is nothing to open with keys, so the hint appears
            // even for SpendKeys. With a map end of 40, level 41 stops here and level 40 goes on
            // to OnCheckUnlock.
            if (state.level > state.mapEnd) {
                if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowFindKey();
                return;
            }
            if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
            SetIDRestaurant(idLevel);
            OnCheckUnlock();
            return;
        default: break;
    }
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    // Has to come before the loads below, because IDRestaurant is part of the table name they ask
    // for.
    SetIDRestaurant(idLevel);
    UIController* ui = UIController::Instance();
    switch (lastOutcome_) {
        case TapOutcome::BuyHeart:
            if (TopBarMap* bar = TopBarMap::Instance()) bar->BuyHeart();
            return;
        case TapOutcome::NoJob:
            GameSetting::Num_Levels = idLevel;
            if (ui) ui->InitPopupNojob();
            return;
        case TapOutcome::ReplayTutorial:
            GameSetting::Num_Levels = idLevel;
            GameSetting::NumLevelClick = idLevel;
            // Stages 0 to 2 have a next tier to load: restaurant 2 at stage 1 asks for
            // "Cus_Order22". From stage 3 on, Tier_Level and the loaded data stay as they were.
            if (state.stage < 3) {
                GameSetting::Tier_Level = state.stage;
                ConnectDB::LoadCusNum("Cus_Order" + std::to_string(GameSetting::IDRestaurant) + std::to_string(state.stage + 1),
                                      idLevel);
                ConnectDB::LoadInfoGameplay(idLevel, state.stage + 1);
            }
            if (ui && !Required<TutorialGate>::Get().StepShowing()) ui->InitTutorialReplayPopup();
            return;
        case TapOutcome::OpenScreen: OpenScreen(); return;
        default: return;
    }
}

// Tier_Level holds the stage already reached while the loads ask for the one after it, so an
// unplayed level stores 0 and loads tier 1. Level data is requested before the screen that shows
// it.
void DragSelectLevel::OpenScreen() {
    DataManager* data = DataManager::GetInstance();
    const int stage = data ? data->GetLevelStage(GameSetting::IDWorldMap, idLevel) : 0;
    GameSetting::Num_Levels = idLevel;
    GameSetting::Tier_Level = stage;
    // A level of the map, though a bonus level was chosen (or played) before it.
    GameSetting::IsBonusLevel = false;
    ConnectDB::LoadCusNum("Cus_Order" + std::to_string(GameSetting::IDRestaurant) + std::to_string(stage + 1), idLevel);
    ConnectDB::LoadInfoGameplay(idLevel, stage + 1);
    if (UIController* ui = UIController::Instance()) ui->InitLevelScreen(0);
    // ReadTapState passes this on as tapLock, so later taps are judged with the lock set.
    GameSetting::isTapUnlock = true;
    StartRoutine(FillScreen());
}

void DragSelectLevel::ClickExtraJob() {
    // Being public, this can be entered without ClickButton's decision, so it checks for an open
    // screen itself.
    if (LevelScreen::instance || GameSetting::isTapingLandmark) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    SetIDRestaurant(idLevel);
    // The gate comes before the hearts check, so a player without hearts can still open a gate.
    if (OnCheckUnlock()) return;
    if (GameConstan::GetHeart() == 0 && !GameSetting::CheckImmortalHeart()) {
        if (TopBarMap* bar = TopBarMap::Instance()) bar->BuyHeart();
        return;
    }
    GameSetting::Num_Levels = idLevel;
    // Extra levels use tier 4 for both the stored tier and the loads, whatever stage the level has
    // reached.
    GameSetting::Tier_Level = 4;
    GameSetting::IsBonusLevel = false;
    ConnectDB::LoadCusNum("Cus_Order" + std::to_string(GameSetting::IDRestaurant) + "4", idLevel);
    ConnectDB::LoadInfoGameplay(idLevel, 4);
    if (UIController* ui = UIController::Instance()) ui->InitLevelScreen(1);
    StartRoutine(FillScreen());
}

// The screen may not exist yet when InitLevelScreen returns, so this waits for its instance. The
// extra flag is set before ShowInfo and ShowContent so that both run with it in place.
engine::Routine DragSelectLevel::FillScreen() {
    co_await engine::WaitUntil([] { return LevelScreen::instance.get() != nullptr; });
    if (LevelScreen* screen = LevelScreen::instance.get()) {
        screen->isLevelExtra = isLevelExtra;
        screen->ShowInfo(true);
        screen->ShowContent();
    }
}

void DragSelectLevel::Unlock() { SpendKeys(true); }

void DragSelectLevel::SpendKeys(bool guardGiftBox) {
    // These resets and the sound run before any check, so they happen even when nothing can be
    // opened.
    ManageLevel::UserinteractPopupUnlockgroup.clear();
    ManageLevel::isBreakLevelDifferentGroup = true;
    ManageLevel* manager = ManageLevel::Instance();
    if (manager) manager->isAutoShowLevel = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    const int world = GameSetting::IDWorldMap;
    const int keys = data->GetWorldMapKeys(world);
    const int gate = GameSetting::GetKeyUnlock();
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(world)) {
        // Looks for a locked restaurant starting right after the levels the keys cover: 10 keys
        // match LevelStart 11. Restaurant 1 is skipped.
        if (r.id == 1 || r.LevelStart != keys + 1 || !data->GetDataRes(r.id).UnlockRes().empty()) continue;
        // A due restaurant with another status ends the call, so the gift box below is not offered
        // in its place.
        if (r.Status != 1) return;
        if (manager) {
            manager->SetActiveOverlay(true);
            manager->ScrollMap(r.LevelStart - 1, 0.5f);
        }
        EventDispatcher::Instance().Dispatch<EventName::AnimRes>(r.id);
        return;
    }
    // The gate opens on exactly one key fewer than its level: gate 21 needs 20 keys.
    if (gate != keys + 1) return;
    // A stored record for this world and gate, such as "Unlock221" for world 2 and gate 21, means
    // there is nothing left to open.
    if (DataUtils::HasKey("Unlock" + std::to_string(world) + std::to_string(gate))) return;
    if (guardGiftBox) {
        if (ControllGiftUnlockMap::UnlockGiftBox) return;
        // Raised only after the checks above have passed, so a refused call does not block the
        // next one.
        ControllGiftUnlockMap::UnlockGiftBox = true;
    }
    if (manager) manager->ScrollMap(gate, 0.5f);
    GameSetting::AddScoreDailyTask(32, 1);
    EventDispatcher::Instance().Dispatch<EventName::UnlockGift>(gate);
}

// Opens a button without a full refresh in three cases: the highlighted level, levels at least ten
// below the gate (up to 21 for gate 31), and the map's last level once the one before it has a
// stage. The last case alone leaves face and highlight untouched.
void DragSelectLevel::UnlockLevel() {
    const LevelButtonState s = ReadButtonState();
    if (idLevel > s.mapEnd) return;
    if (idLevel == s.highlighted || idLevel <= s.gate - 10 ||
        (idLevel == s.mapEnd && DataManager::GetInstance() &&
         DataManager::GetInstance()->GetLevelStage(GameSetting::IDWorldMap, idLevel - 1) > 0)) {
        unlock = true;
        if (imgIcon) imgIcon->SetRaycastTarget(true);
        if (txtLevel) txtLevel->gameObject()->SetActive(true);
        if (idLevel == s.highlighted) Show(animLevel, true);
        else if (idLevel <= s.gate - 10) {
            SetFace("Yellow");
            Show(animLevel, false);
        }
    }
    // Runs last so that the purple face replaces the yellow one set above.
    if (isLevelExtra) ChangeUILevelExtra();
}

void DragSelectLevel::UILevelWhenUnlockDone() {
    gameObject()->SetActive(true);
    SetFace("Lock2");
    // SetFace restores the colour only from alpha 0, so a partly faded icon needs this reset.
    if (imgIcon) imgIcon->SetColor({1, 1, 1, 1});
    if (txtLevel) txtLevel->gameObject()->SetActive(true);
    // Comes last, so the look drawn from progress overrides the lock face and label set above.
    UpdateLevelStatus();
}

// Both arguments are ignored; the highlight object stands in for whichever animation is named.
void DragSelectLevel::InitStarAnim(const char*, bool) { Show(animLevel, true); }

void DragSelectLevel::SupperStarIdle() {
    SetFace("Yellow");
    Show(animLevel, false);
    if (imgSuperStar) imgSuperStar->gameObject()->SetActive(true);
    // Has to follow the badge line, since an extra level hides the badge again.
    if (isLevelExtra) ChangeUILevelExtra();
}

void DragSelectLevel::ChangeUILevelExtra() {
    // Stored as well as drawn, so later refreshes and taps treat the button as an extra level.
    isLevelExtra = true;
    SetFace("Purple");
    if (imgSuperStar) imgSuperStar->gameObject()->SetActive(false);
}

void DragSelectLevel::SetActiveKey(bool on) { Show(objKey, on); }
void DragSelectLevel::SetActiveCard(bool on) { Show(objCard, on); }

// Lasts until the next SetActionLevel, which works the flag out again from progress. No saved data
// changes, and the tap still goes through DecideTap.
void DragSelectLevel::UnlockCheat() {
    unlock = true;
    if (imgIcon) imgIcon->SetRaycastTarget(true);
}
