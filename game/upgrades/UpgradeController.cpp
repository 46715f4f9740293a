/*
 * Runs the upgrade screen from opening to closing. Awake binds the children, OnEnable lays out the
 * frame, swaps the sounds and starts two delayed recommendation checks, and Start instantiates the
 * item board under the popup. The board carries either item cells or per-restaurant cards, and the
 * methods that touch cards ask itemManager first and cardManager second. A purchase comes back
 * through UpdateItem, which celebrates the card and then picks the recommendation again. Closing
 * informs the map and level screen first, then plays the shrink that ends in the base popup's
 * Hide.
 */
#include "upgrades/UpgradeController.h"
#include "core/play/LevelGate.h"
#include "core/tutorial/TutorialGate.h"
#include "core/util/Required.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "data/database/ConnectDBKitchen.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingSound.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/ObjectMap.h"
#include "map/UIMapHandle.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/ItemUpgradeBase.h"
#include "upgrades/ItemUpgradeHandlde.h"
#include "upgrades/ManageItemUpgrade.h"
#include "upgrades/UpgradeItemManager.h"

REGISTER_COMPONENT(UpgradeController);

namespace {

// Every level is at most this far along in the recommendation; a value at or above never wins.
constexpr int NoRecommendation = 40;

// Both tests are needed: a map handle must exist and the game state must be the map scene before
// the navigation is hidden.
bool OnMap() { return UIMapHandle::Instance() != nullptr && GameSetting::STATUSGAME == STATUSGAME::SceneMap; }

int PlayerLevel() { return GameData::OnGetLevel(0); }

}  // namespace

// lstBg may be left out, but a list given must have exactly two entries, because LayOutForDevice
// picks entry 0 or 1 by position and ignores a list of another size.
bool UpgradeController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"LstUpgradeRes", "lstBg"}, error) ||
        !engine::ReadProp(props, "LstUpgradeRes", LstUpgradeRes, error) || !engine::ReadProp(props, "lstBg", lstBg, error))
        return false;
    if (!lstBg.empty() && lstBg.size() != 2) {
        error = "lstBg needs the tablet background and restaurant 11's, got " + std::to_string(lstBg.size());
        return false;
    }
    return true;
}

void UpgradeController::Awake() {
    // A second Awake would add another close listener, so binding happens once.
    if (bound_) return;
    bound_ = true;
    MainPopup = RequireChild("MainPopup");
    _AudioUpgrade = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
    Info = RequireChild("Info");
    Block = RequireChild("Block");
    background = engine::Handle<engine::Image>(Require<engine::Image>("MainPopup/Background"));
    auto* close = Require<engine::Button>("MainPopup/BtnClose");
    // A missing required child stops here; OnEnable and Start make the same test and leave the
    // screen idle.
    if (bindingFailed()) return;
    engine::Handle<UpgradeController> self(this);
    close->onClick.AddListener([self] {
        if (self) self->OnClickCloseButton();
    });
    Info->SetActive(false);
    Block->SetActive(false);
}

void UpgradeController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    // Lowers the guard of OnClickCloseButton, so a screen that is enabled again can be closed
    // again.
    isClosePopup = false;
    LayOutForDevice();
    if (OnMap()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, false);
    // Remembered so that HidePopup takes the bar down once for this showing.
    topbarShown_ = true;
    Invoke("TabCheck", [this] { TabCheck(); }, 0.1f);
    PauseGameSounds(true);
    StartRoutine(CheckRecommendLater());
    if (_AudioUpgrade) {
        _AudioUpgrade->volume = GameSetting::VolumeUpgrade;
        _AudioUpgrade->Play();
        GameSetting::PlayAllAudio();
    }
}

// Fits the background and board to the device. With both backgrounds configured, a tablet takes
// entry 0, or entry 1 in restaurant 11; a phone takes entry 1 in restaurant 11 and otherwise keeps
// the template's picture.
void UpgradeController::LayOutForDevice() {
    const bool tablet = GameSetting::isSceneIPAD, res11 = GameSetting::IDRestaurant == 11;
    engine::RectTransform* bg = background ? background->rectTransform() : nullptr;
    if (bg && lstBg.size() == 2) {
        if (tablet && !res11) {
            background->SetSprite(lstBg[0]);
            background->SetNativeSize();
            bg->SetAnchoredPosition({0.f, -3.f});
            bg->SetLocalScale({1.f, 0.8f, 0.f});
        } else if (tablet) {
            background->SetSprite(lstBg[1]);
            bg->SetLocalScale({0.8f, 1.f, 0.f});
            bg->SetAnchoredPosition({0.f, -15.f});
        } else if (res11) {
            background->SetSprite(lstBg[1]);
            bg->SetAnchoredPosition({0.f, -8.f});
        }
    }
    // The template places the board for a notched phone's frame; every other frame centres it.
    if (!GameSetting::isIphoneX)
        if (engine::Transform* items = transform()->Find("MainPopup/BGItem")) items->SetLocalPosition({0.f, 0.f, 0.f});
    if (!tablet) return;
    // A tablet's taller screen shows the board smaller inside the same frame, the close button on its corner.
    if (engine::Transform* items = transform()->Find("MainPopup/BGItem")) items->SetLocalScale({0.8f, 0.8f, 0.f});
    if (engine::Transform* close = transform()->Find("MainPopup/BtnClose"))
        if (engine::RectTransform* rect = close->gameObject()->rectTransform()) rect->SetAnchoredPosition({-70.f, 300.f});
}

// OnEnable calls this with true and OnDisable with false, so the two must stay paired or the game
// music and map ambience remain paused. A source that does not exist in the current scene is
// skipped.
void UpgradeController::PauseGameSounds(bool pause) {
    auto apply = [pause](engine::AudioSource* source) {
        if (!source) return;
        if (pause) source->Pause();
        else source->UnPause();
    };
    if (AudioManage* audio = AudioManage::instance.get()) apply(audio->Music.get());
    if (ObjectMap* map = ObjectMap::Instance()) apply(map->audioSource.get());
}

void UpgradeController::OnDisable() {
    SceneSingleton::OnDisable();
    if (_AudioUpgrade) _AudioUpgrade->Stop();
    PauseGameSounds(false);
    // The celebration's routine ends with the screen; the hold on input ends with it too.
    SetBlock(false);
}

void UpgradeController::Start() {
    if (bindingFailed()) return;
    if (GameSetting::IDRestaurant != 1) GameSetting::CheckLoadBundleRes(GameSetting::IDRestaurant);
    BuildBoard();
}

// Chooses the board's template. Restaurant 12 looks for "UpgradeRes12" among the loaded bundle
// objects first; without it, a list of ten templates gives clamp(11, 0, 9) = 9, the last one.
// Restaurant 3 goes straight to place 2.
void UpgradeController::BuildBoard() {
    const int id = GameSetting::IDRestaurant;
    std::string path;
    if (id > 10 && GameSetting::listObjRes) {
        auto it = GameSetting::listObjRes->find("UpgradeRes" + std::to_string(id));
        if (it != GameSetting::listObjRes->end()) path = it->second;
    }
    // The list must not be empty here, as the clamp would then get an upper bound of -1, below its
    // lower one.
    if (path.empty() && !LstUpgradeRes.empty())
        path = LstUpgradeRes[static_cast<size_t>(std::clamp(id - 1, 0, static_cast<int>(LstUpgradeRes.size()) - 1))];
    engine::Transform* parent = transform()->Find("MainPopup/BGItem");
    engine::GameObject* board = path.empty() || !parent ? nullptr : engine::Prefabs::Instantiate(path, parent);
    // Without a board both managers stay empty, so later recommendation checks, card lookups and
    // celebrations find nothing to act on.
    if (!board) {
        engine::Log::Error("UpgradeController: no item board for restaurant " + std::to_string(id));
        return;
    }
    board->SetActive(true);
    clone = engine::Handle<engine::GameObject>(board);
    itemManager = engine::Handle<UpgradeItemManager>(board->GetComponent<UpgradeItemManager>());
    cardManager = engine::Handle<ManageItemUpgrade>(board->GetComponent<ManageItemUpgrade>());
}

void UpgradeController::CheckBoardRecommendation() {
    if (itemManager) CheckRecomend(itemManager->LstItemUpgrade);
    else if (cardManager) CheckRecomend(cardManager->Cards());
}

engine::GameObject* UpgradeController::CardAt(int place) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (place < 0) return nullptr;
    const auto at = static_cast<size_t>(place);
    if (itemManager) {
        const auto& cells = itemManager->LstItemUpgrade;
        return at < cells.size() && cells[at] ? cells[at]->gameObject() : nullptr;
    }
    if (cardManager) {
        const auto cards = cardManager->Cards();
        return at < cards.size() && cards[at] ? cards[at]->gameObject() : nullptr;
    }
    return nullptr;
}

void UpgradeController::PressCardAt(int place) {
    engine::GameObject* card = CardAt(place);
    if (!card) return;
    // The component found on the object tells the two card kinds apart, so the caller needs only
    // the place and not the kind of board.
    if (auto* cell = card->GetComponent<ItemUpgradeHandlde>()) cell->OnClickUpgradeButton();
    else if (auto* base = card->GetComponent<ItemUpgradeBase>()) base->OnClickUpgradeButton();
}

void UpgradeController::ActiveInfo(bool open) {
    if (Info) Info->SetActive(open);
}

void UpgradeController::OnClickCloseInfo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    ActiveInfo(false);
}

void UpgradeController::SetBlock(bool on) {
    if (Block) Block->SetActive(on);
}

bool UpgradeController::Blocked() const { return Block && Block->activeSelf(); }

void UpgradeController::UpdateItem(int IDItem) { StartRoutine(SuccessSequence(IDItem)); }

// Holds input for one frame plus half a second around the celebration. The recommendation is
// picked after the wait, when the card has handled its new level.
engine::Routine UpgradeController::SuccessSequence(int IDItem) {
    SetBlock(true);
    co_await engine::NextFrame();
    if (itemManager) {
        auto& cards = itemManager->LstItemUpgrade;
        // Item ids start at 1 and cells at 0: item 4 is the cell at place 3. An id outside the
        // board celebrates nothing, but the block is still lowered at the end.
        const int at = IDItem - 1;
        if (at >= 0 && at < static_cast<int>(cards.size()) && cards[static_cast<size_t>(at)])
            cards[static_cast<size_t>(at)]->OnUpgradeSuccess(IDItem);
    } else if (cardManager) {
        if (ItemUpgradeBase* card = cardManager->Card(IDItem)) card->OnUpgradeSuccess(IDItem);
    }
    co_await engine::Wait(0.5f);
    CheckBoardRecommendation();
    SetBlock(false);
}

engine::Routine UpgradeController::CheckRecommendLater() {
    // The recommendation depends on upgrade rows, so nothing is rated until the table is loaded.
    co_await engine::WaitUntil([] { return ConnectDBKitchen::_dicUpgrade != nullptr; });
    co_await engine::NextFrame();  // the board builds its cards before its first frame
    co_await engine::NextFrame();  // and the cards read their rows at their first frame
    CheckBoardRecommendation();
    co_await engine::Wait(0.3f);
    // Either tutorial key being present ends the routine here, after the recommendation has been
    // shown.
    if (GameSetting::HasTutorial("TUTORIAL_UPGRADE") || GameSetting::HasTutorial("TUTORIAL_BTN_UPGRADE")) co_return;
    // Both checks of an opening ask; one screen starts the tutorial once.
    if (tutorialAsked_) co_return;
    // Raised before the half-second wait below, so a second run of this routine cannot pass the
    // test while the first is still waiting.
    tutorialAsked_ = true;
    SetBlock(true);
    co_await engine::Wait(0.5f);
    SetBlock(false);
    // The tutorial needs an object to sit on: on the map its dedicated tutorial object, or the
    // map's own object where that is unset, and elsewhere the one the level gate names.
    engine::GameObject* host = nullptr;
    if (UIMapHandle* map = UIMapHandle::Instance()) host = map->ObjectTut ? map->ObjectTut.get() : map->gameObject();
    else host = Required<LevelGate>::Get().TutorialHost();
    if (!host) {
        engine::Log::Warning("UpgradeController: no tutorial host in this scene; the upgrade tutorial waits");
        co_return;
    }
    Required<TutorialGate>::Get().Start(TypeMoreTutorial::TutorialUpgrade, host);
}

// Picks the card with the lowest positive value that the player's level has opened and that is not
// full. Values 5, 3, 0, 3 with all cards eligible give index 1 and min 3: the 0 is passed over,
// and the second 3 is not below the first, so the earlier card wins a tie.
void UpgradeController::CheckRecomend(const std::vector<engine::Handle<ItemUpgradeHandlde>>& cards) {
    const int level = PlayerLevel();
    index = 0;
    min = NoRecommendation;
    for (size_t i = 0; i < cards.size(); ++i) {
        ItemUpgradeHandlde* card = cards[i].get();
        if (!card) continue;
        const int r = card->GetRecommentUpgrade();
        if (r < min && r > 0 && level >= card->GetLevelUnlock() && !card->IsFull()) {
            index = static_cast<int>(i);
            min = r;
        }
    }
    // If no card qualified, index is still 0 and the first card is the one chosen, so its handle
    // needs testing as well as the list's size.
    if (cards.empty() || !cards[static_cast<size_t>(index)]) return;
    ItemUpgradeHandlde* chosen = cards[static_cast<size_t>(index)].get();
    chosen->ShowRecommend(!chosen->IsFull());
}

void UpgradeController::CheckRecomend(const std::vector<engine::Handle<ItemUpgradeBase>>& cards) {
    const int level = PlayerLevel();
    index = 0;
    min = NoRecommendation;
    for (size_t i = 0; i < cards.size(); ++i) {
        ItemUpgradeBase* card = cards[i].get();
        if (!card) continue;
        const int r = card->indexRecomed;
        // The card's state must be Open here, where the item cells are asked whether they are
        // full; the level test and tie rule are the same.
        if (r < min && r > 0 && level >= card->levelUnlock && card->state() == CardState::Open) {
            index = static_cast<int>(i);
            min = r;
        }
    }
    if (cards.empty() || !cards[static_cast<size_t>(index)]) return;
    ItemUpgradeBase* chosen = cards[static_cast<size_t>(index)].get();
    chosen->ShowRecommend(chosen->state() != CardState::Full);
}

// Rebuilds the recommendation lists from the restaurant's upgrade table, then rates the entries.
// Without a table the lists stay empty and index and min keep their earlier values.
void UpgradeController::TabCheck() {
    auto table = ConnectDBKitchen::GetUpgradeRes(GameSetting::IDRestaurant);
    LstRecommend.clear();
    LstRecommendTapCook.clear();
    LstRecommendTapCarrot.clear();
    if (!table) return;
    for (const auto& [id, rows] : *table) {
        if (rows.empty()) continue;
        const int level = DataItemUpgrade::Level(id);
        // The stored level is the position of the next row, held at the last one: with three rows,
        // level 1 reads row 1 and level 3 reads row 2.
        const ItemUpgrade& row = DataItemUpgrade::RowAt(rows, std::min(level, static_cast<int>(rows.size()) - 1));
        const Recommend r{row.Recomment, row.Type, row.levelUnlock};
        LstRecommend.push_back(r);
        if (row.Type == 1) LstRecommendTapCook.push_back(r);
        else if (row.Type == 0) LstRecommendTapCarrot.push_back(r);
    }
    if (LstRecommend.empty()) return;
    index = 0;
    min = NoRecommendation;
    const int level = PlayerLevel();
    int i = 0;
    for (const auto& [id, rows] : *table) {
        const Recommend& r = LstRecommend[static_cast<size_t>(std::min<size_t>(static_cast<size_t>(i), LstRecommend.size() - 1))];
        // Besides the value and player level tests, only items stored at level 2 or lower compete.
        if (r.value < min && r.value > 0 && level >= r.LevelUnlock && DataItemUpgrade::Level(id) <= 2) {
            index = i;
            min = r.value;
        }
        ++i;
    }
    // With a board present, index and min are worked out afresh from its cards; the table's result
    // stands only where there is no board.
    CheckBoardRecommendation();
}

void UpgradeController::ClickTabCook() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    StartRoutine(CheckRecommendLater());
}

void UpgradeController::OnClickCloseButton() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // Tested after the sound, so a repeated press still clicks but does not dispatch the events or
    // start the closing twice.
    if (isClosePopup) return;
    isClosePopup = true;
    EventDispatcher::Instance().Dispatch<EventName::TriggerUpgrade>(true);
    EventDispatcher::Instance().Dispatch<EventName::ObjectUpgradeMap>();
    // Must come before HidePopup, which takes an existing level screen to be already showing its
    // content.
    if (LevelScreen* screen = LevelScreen::instance.get()) screen->ShowContent();
    HidePopup(false);
}

// Takes the top bar down and decides what the map does next, one outcome at most: a pending
// achievement notice comes first, then reopening the level start screen, then automatic selection
// for a screen opened from a map icon. Outside the map it only hides the popup.
void UpgradeController::HidePopup(bool isShowTopbar) {
    if (MiniTopbar* bar = MiniTopbar::Instance(); bar && topbarShown_) bar->onHide(true);
    topbarShown_ = false;
    if (UIMapHandle::Instance()) {
        const bool levelScreen = LevelScreen::instance.get() != nullptr;
        if (!isShowTopbar && !levelScreen) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
        DataManager* data = DataManager::GetInstance();
        const bool noticePending = data && data->GetDataAchievement().ShowAchieNotice;
        // The lookup by name keeps a second notice from being created while one is already in the
        // scene.
        if (noticePending && !engine::GameObject::Find("achievement")) {
            if (UIController* ui = UIController::Instance()) ui->InitNotiAchievement();
        } else if (!InitFromIconMap && GameSetting::STATUSGAME == ::STATUSGAME::SceneMap && !levelScreen) {
            // An open start screen has already shown its content again; only a closed one reopens.
            if (UIMapHandle* map = UIMapHandle::Instance()) map->ReshowLevelSceen();
        } else if (InitFromIconMap && !levelScreen) {
            if (ManageLevel* levels = ManageLevel::Instance()) {
                levels->isAutoShowLevel = true;
                levels->AutoSelectRes();
            }
        }
    }
    Hide();
}

// Plays the closing and hides the popup when it ends, 0.19 seconds later. Without a bound
// MainPopup there is nothing to animate and the popup hides at once.
void UpgradeController::Hide() {
    if (!MainPopup) {
        PopupBase::Hide();
        return;
    }
    engine::Transform* t = MainPopup->transform();
    // Both steps are taken from the scale at the start, not from each other: a scale of 1 goes to
    // 1.04 and then to 0.7.
    const engine::Vec3 s = t->localScale();
    if (clone) clone->SetActive(false);
    if (engine::Transform* close = transform()->Find("MainPopup/BtnClose")) close->gameObject()->SetActive(false);
    // Keeps presses out while the popup shrinks; OnDisable lowers the block again.
    SetBlock(true);
    engine::Handle<UpgradeController> self(this);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, engine::Vec3{s.x * 1.04f, s.y * 1.04f, s.z}, 0.04f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(t, engine::Vec3{s.x * 0.7f, s.y * 0.7f, s.z}, 0.15f).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            // The base version is named explicitly, since a plain Hide would come back to this
            // override and start the animation again.
            if (self) self->PopupBase::Hide();
        })
        .SetUpdate(true)
        .SetTarget(gameObject());
    if (auto* group = MainPopup->GetComponent<engine::CanvasGroup>()) {
        // The alpha drops to 0.35 at once and reaches 0 after 0.11 seconds, before the shrink is
        // over.
        group->SetAlpha(0.35f);
        engine::Tweens::Fade(group, 0.f, 0.11f).SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(gameObject());
    }
}
