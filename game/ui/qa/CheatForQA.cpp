/*
 * Works in immediate-mode style: a pass of OnGUI lists the controls afresh, and a button both
 * records itself and answers at once whether it was pressed. A press comes as a mouse click or as
 * a label queued by Press, and lives for one pass. The page functions act inside that pass, on
 * game state, currencies or scenes. At its end the list is mirrored as canvas objects, rebuilt
 * only when their signature changes. The switches object installed at the bottom lets other code
 * set the two QA flags.
 */
#include "ui/qa/CheatForQA.h"

#if GRILLMOOR_QA_TOOLS

#include <algorithm>
#include <array>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassControl.h"
#include "features/ManagerHeart.h"
#include "level/play/GameManage.h"
#include "online/QaSwitches.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "ui/qa/DeletePrefs.h"

REGISTER_COMPONENT(CheatForQA);

void CheatForQA::Start() {
    const int height = engine::SystemInfo::screenHeight();
    ratio = height > 0 ? static_cast<float>(engine::SystemInfo::screenWidth()) / static_cast<float>(height) : 0.f;
    // A 1920x1080 screen has ratio 1.78, so the toggle button starts at 150 and the page window at
    // 300, fifty pixels below the button's lower edge. A zero height gives ratio 0 and the other
    // pair, 140 and 290.
    rect.y = ratio > 1.4f ? 150.f : 140.f;
    windowRect0.y = rect.y + 150.f;
    SetTitle();
    if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
}

void CheatForQA::SetTitle() {
    logText.clear();
    static constexpr std::array<const char*, 4> titles{"GameVar", "Map", "Card", "Navigation"};
    // Pages 4 and 5 have no entry in the table, so currentAds keeps what it held; when cycling
    // through the pages that is "Navigation".
    if (toggleAds < 0) currentAds = "None";
    else if (toggleAds < 4) currentAds = titles[static_cast<size_t>(toggleAds)];
}

void CheatForQA::OnGUI() {
    drawn_.clear();
    acted_ = false;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec2 p = engine::Input::mousePosition();
        // Mouse y grows upwards from the bottom, while the controls are laid out from the top, so
        // it is flipped: y 1000 on a 1080-pixel screen becomes 80.
        pendingPoint_ = engine::Vec2{p.x, static_cast<float>(engine::SystemInfo::screenHeight()) - p.y};
    }
    // With either flag off the pass ends with an empty control list and no view. Pending presses
    // are dropped here too, or a click made while the window is hidden would fire once it is
    // shown.
    if (!isQA || !isDebugAndroid) {
        pendingLabel_.reset();
        pendingPoint_.reset();
        ClearView();
        return;
    }
    if (!showfps) {
        // Set before the attempt, so the counter is instantiated once: a failed try is not
        // repeated every frame, and a counter switched off on the settings page stays off.
        showfps = true;
        objFps = engine::Handle<engine::GameObject>(engine::Prefabs::Instantiate("Prefabs/FPS", transform()));
        if (objFps) objFps->SetActive(true);
    }
    UpdateFps();
    if (Button(rect, currentAds, 0)) {
        // Steps through -1, 0, ... 5 and back to -1. The new page is laid out in this same pass,
        // but acted_ is already set, so none of its buttons can take the same click.
        toggleAds = toggleAds == 5 ? -1 : toggleAds + 1;
        SetTitle();
    }
    if (toggleAds != -1) {
        // The window's background goes straight into the list and not through Button, so it takes
        // no press. It must be added before the page's buttons, which share its depth.
        drawn_.push_back({currentAds, windowRect0, 1});
        DrawPage(toggleAds);
    }
    drawn_.push_back({logText, {25.f, 400.f, 150.f, 100.f}, 1});
    // A press that matched nothing in this pass is discarded here, so it cannot hit a control of a
    // later page.
    pendingLabel_.reset();
    pendingPoint_.reset();
    DrawControls();
}

void CheatForQA::ClearView() {
    if (view_) engine::DestroyImmediate(view_.get());
    view_ = {};
    viewSignature_.clear();
}

void CheatForQA::DrawControls() {
    std::string signature;
    // An entry reads like "GameWin@45,320;". Sizes and depths are left out, so a change in these
    // alone does not redraw the view.
    for (const GuiControl& c : drawn_)
        signature += c.label + "@" + std::to_string(static_cast<int>(c.area.x)) + "," +
                     std::to_string(static_cast<int>(c.area.y)) + ";";
    if (view_ && signature == viewSignature_) return;
    ClearView();
    viewSignature_ = signature;
    engine::GameObject* view = engine::GameObject::Create("CheatView", transform(), /*rect*/ true);
    view_ = engine::Handle<engine::GameObject>(view);
    auto* canvas = view->AddComponent<engine::Canvas>();
    // One reference unit per screen pixel, as the window's rectangles are given in pixels.
    canvas->referenceResolution = {static_cast<float>(engine::SystemInfo::screenWidth()),
                                   static_cast<float>(engine::SystemInfo::screenHeight())};
    canvas->SetSortingOrder(32000);
    // The window goes under its buttons and the toggle button over everything.
    std::vector<const GuiControl*> order;
    for (const GuiControl& c : drawn_) order.push_back(&c);
    // Higher depths are created first. The sort has to be stable: the window and its buttons are
    // both at depth 1, and only their order in the list keeps the window behind them.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
    for (const GuiControl* c : order) {
        engine::GameObject* item = engine::GameObject::Create(c->label, view->transform(), true);
        auto* area = static_cast<engine::RectTransform*>(item->transform());
        // Anchors and pivot sit in the top-left corner, where interface y grows upwards; an area
        // at y 150 is therefore placed at -150.
        area->SetAnchorMin({0.f, 1.f});
        area->SetAnchorMax({0.f, 1.f});
        area->SetPivot({0.f, 1.f});
        area->SetAnchoredPosition({c->area.x, -c->area.y});
        area->SetSizeDelta({c->area.width, c->area.height});
        item->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.75f});
        engine::GameObject* caption = engine::GameObject::Create("Label", item->transform(), true);
        auto* captionArea = static_cast<engine::RectTransform*>(caption->transform());
        captionArea->SetAnchorMin({0.f, 0.f});
        captionArea->SetAnchorMax({1.f, 1.f});
        captionArea->SetSizeDelta({0.f, 0.f});
        auto* text = caption->AddComponent<engine::Text>();
        text->SetText(c->label);
        text->SetFontSize(18);
        // Only the 200x320 page window meets all three conditions, so its title stands at the top,
        // clear of its buttons. The log box and the page buttons are exactly 150 wide and stay
        // centred.
        text->SetAlignment(c->area.height > 60.f && c->depth == 1 && c->area.width > 150.f ? engine::TextAnchor::UpperCenter
                                                                                            : engine::TextAnchor::MiddleCenter);
    }
}

// The control is recorded even when the pass has already acted, so the layout stays complete. At
// most one button answers true in a pass, the first match in call order, whether by label or by
// point. The right and bottom edges lie outside the area, so touching buttons cannot both match.
bool CheatForQA::Button(engine::Rect area, const std::string& label, int depth) {
    drawn_.push_back({label, area, depth});
    if (acted_) return false;
    bool pressed = pendingLabel_ && *pendingLabel_ == label;
    if (pendingPoint_) {
        const engine::Vec2 p = *pendingPoint_;
        pressed = pressed || (p.x >= area.x && p.x < area.xMax() && p.y >= area.y && p.y < area.yMax());
    }
    acted_ = pressed;
    return pressed;
}

bool CheatForQA::PageButton(float y, const std::string& label, float height) {
    // The offset of 25 centres a 150-wide button in the 200-wide window. Pages place buttons 60
    // apart, which leaves 10 between two of the default height.
    return Button({windowRect0.x + 25.f, windowRect0.y + y, 150.f, height}, label, 1);
}

void CheatForQA::DrawPage(int page) {
    switch (page) {
        case 0: PageGameVar(); break;
        case 1: PageMap(); break;
        case 2: PageCard(); break;
        case 3: PageNavigation(); break;
        case 4: PageSeasonPass(); break;
        default: PageSettings(); break;
    }
}

void CheatForQA::PageGameVar() {
    if (PageButton(20, "GameWin")) {
        if (GameManage* level = GameManage::Instance()) level->TestButton(1);
    }
    if (PageButton(80, "GameLose")) {
        if (GameManage* level = GameManage::Instance()) level->TestButton(2);
    }
    if (PageButton(140, "Add Coins")) GameConstan::AddCoin("CheatQA", TYPE_ECONOMY::EARN, "CheatQA", 5000, true);
    if (PageButton(200, "Add Gems")) GameConstan::AddGem("CheatQA", TYPE_ECONOMY::EARN, "CheatQA", 100, true);
    // PageButton comes first in such conditions on purpose: it also lays the button out, so
    // testing the other operand first would make the button vanish whenever that is false.
    if (PageButton(260, "Add Heart") && TopBarMap::Instance()) {
        GameConstan::AddHeart(5, false);
        if (ManagerHeart* hearts = ManagerHeart::Instance()) hearts->PlusHeart();
    }
}

// The world is put into GameSetting and the preferences before InitStar and the scene load,
// neither of which is told the new world's number. Any world but 2 loads the third map, so callers
// pass 2 or 3 only.
void CheatForQA::SwitchWorld(int world, int maxLevel) {
    GameSetting::IDWorldMap = world;
    GameSetting::maxLevelWorld = maxLevel;
    DataUtils::SetInt("WorldMap", world);
    ConnectDB::InitStar();
    engine::SceneManager::LoadScene(world == 2 ? GameConstan::id_map2 : GameConstan::id_map3);
}

void CheatForQA::PageMap() {
    DataManager* manager = DataManager::GetInstance();
    // Sets the key count, whatever it was, to one short of the world's gate: a gate of 10 gives 9
    // keys.
    if (PageButton(20, "Add Key") && manager)
        manager->SetWorldMapKeys(GameSetting::IDWorldMap, manager->GetDataWorld(GameSetting::IDWorldMap).KeyUnlock() - 1);
    if (PageButton(80, "World 2") && DataUtils::HasKey("GM_BundleMap2")) SwitchWorld(2, 130);
    if (PageButton(140, "World3") && DataUtils::HasKey("GM_BundleMap3")) {
        // The unlock state is written only when the level of world 3 reads 0, so progress already
        // made there is not overwritten.
        if (GameData::OnGetLevel(3) == 0 && manager) manager->GetDataWorld(3).SetUnlockState(1);
        SwitchWorld(3, 120);
    }
    if (PageButton(200, "Delete") && UIMapHandle::Instance()) DeletePrefs::Open();
    if (PageButton(260, "Unlock") && UIMapHandle::Instance()) DeletePrefs::Open();
}

void CheatForQA::PageCard() {
    DataManager* manager = DataManager::GetInstance();
    if (PageButton(20, "Add Card") && manager) {
        DataCurrency& currency = manager->GetDataCurrency();
        currency.SetTotalCard(currency.TotalCard() + 100);
        if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCard();
    }
    // Both resets take away exactly the current balance: coins have no separate call here, so a
    // balance of 1200 is cleared by adding -1200.
    if (PageButton(80, "Reset Gems")) GameConstan::MinusGems("CheatQA", "CheatQA", GameConstan::GetGem(), true);
    if (PageButton(140, "Reset Coin"))
        GameConstan::AddCoin("CheatQA", TYPE_ECONOMY::EARN, "CheatQA", -GameConstan::GetCoin(false, GameSetting::IDWorldMap),
                             true);
    if (PageButton(200, "Reset All Boost") && manager) {
        DataCurrency& currency = manager->GetDataCurrency();
        // Relies on the booster values running without gaps from 0 to BOOST26; one added after
        // that is not reset until the bound moves. A booster held three times gets -3.
        for (int i = 0; i <= static_cast<int>(BOOST_TYPE::BOOST26); ++i) {
            const auto type = static_cast<BOOST_TYPE>(i);
            currency.AddBooster(type, -currency.GetBoost(type), "", "", nullptr, false, CURRENCY_CHANGE_TYPE::EARNED);
        }
    }
    if (PageButton(260, "Show rate")) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        PopupRegistry::Build("Rate", canvas ? canvas->transform() : nullptr);
    }
}

// Three stars up to the restaurant's last level, two on it, and the world unlocked past it.
void CheatForQA::FullStar() {
    // One row per restaurant id, starting at 1. Restaurant 2, for example, gives three stars to
    // levels 11 to 29 of world 1, two stars to level 30, and sets the unlock state to 31.
    struct Row {
        int world, first, last, unlockState;
    };
    static constexpr std::array<Row, 11> rows{{{1, 1, 10, 11},
                                               {1, 11, 30, 31},
                                               {1, 31, 60, 61},
                                               {1, 61, 90, 90},
                                               {2, 1, 30, 31},
                                               {2, 31, 60, 61},
                                               {2, 61, 90, 90},
                                               {2, 91, 130, 130},
                                               {3, 1, 40, 40},
                                               {3, 41, 80, 80},
                                               {3, 81, 120, 120}}};
    DataManager* manager = DataManager::GetInstance();
    const int restaurant = GameSetting::IDRestaurant;
    // Ids outside 1 to 11 would index past the table, so they do nothing.
    if (!manager || restaurant < 1 || restaurant > static_cast<int>(rows.size())) return;
    const Row& row = rows[static_cast<size_t>(restaurant - 1)];
    for (int level = row.first; level < row.last; ++level) manager->SetLevelStage(row.world, level, 3);
    manager->SetLevelStage(row.world, row.last, 2);
    manager->GetDataWorld(row.world).SetUnlockState(row.unlockState);
}

void CheatForQA::PageNavigation() {
    if (PageButton(20, "FULL STAR")) FullStar();
    if (PageButton(140, "WelcomeBack")) {
        // Moves the stored time 96 hours, or four days, into the past, written in the format of
        // GameSetting's own converter.
        const engine::DateTime then = engine::Clock::UtcNow() - engine::TimeSpan(96, 0, 0);
        DataUtils::SetString("TIMEWELCOMEBACK_1", GameSetting::ConvertTimeToString(then));
    }
    if (PageButton(200, "Thank Update"))
        if (UIController* controller = UIController::Instance()) controller->InitThankUpdate();
    if (PageButton(260, "Unlock MiniGame"))
        if (UIController* controller = UIController::Instance()) controller->InitTestUnlockMiniGame();
}

void CheatForQA::PageSeasonPass() {
    // Points are added whether or not the season screen is open; an open one is refreshed at once.
    const auto plus = [](int points) {
        PointSeasonPass::PlusPoint(points);
        if (SeasonPassControl* screen = SeasonPassControl::Instance.get()) screen->UpdateProgress();
    };
    if (PageButton(20, "Up Level Max SSP")) plus(602);
    if (PageButton(80, "PlusPOINSSP")) plus(2);
    AudioManage* audio = AudioManage::instance.get();
    if (PageButton(140, "Play music 1") && audio) audio->PlaySoundTest(0);
    if (PageButton(200, "Play music 2") && audio) audio->PlaySoundTest(1);
}

void CheatForQA::PageSettings() {
    AudioManage* audio = AudioManage::instance.get();
    engine::AudioSource* music = audio ? audio->Music.get() : nullptr;
    // Changes the live music source in steps of 0.05 and clamps it to 0 to 1, so 0.98 goes up to
    // 1.
    if (PageButton(20, "Volume Music Up") && music) music->volume = std::min(1.f, music->volume + 0.05f);
    if (PageButton(80, "Volume Music Down") && music) music->volume = std::max(0.f, music->volume - 0.05f);
    if (PageButton(200, "Off Fps") && objFps) objFps->SetActive(false);
    // A button used as a label: its text shows the database type and its result is ignored.
    PageButton(260, ConnectDB::tableGameConfig.TypeDatabase, 80.f);
}

void CheatForQA::UpdateFps() {
    engine::GameObject* fps = objFps.get();
    // A zero frame time would divide by zero below. The figure is one frame's rate, rounded by
    // adding 0.5: 0.0167 seconds gives 60.
    if (!fps || !fps->activeSelf() || engine::Time::unscaledDeltaTime <= 0.f) return;
    if (auto* text = fps->GetComponentInChildren<engine::Text>())
        text->SetText(std::to_string(static_cast<int>(1.f / engine::Time::unscaledDeltaTime + 0.5f)) + " FPS");
}

// The server replies' switches of the QA window.
namespace {
// Does nothing when no cheat window is found. The tester mark can only be set through here, not
// taken back.
struct QaSwitchesOfCheatWindow final : QaSwitches {
    void MarkTesterCountry() override {
        if (CheatForQA* qa = engine::FindObjectOfType<CheatForQA>()) qa->isQA = true;
    }
    void SetTestButtonsOfScene(bool on) override {
        if (CheatForQA* qa = engine::FindObjectOfType<CheatForQA>()) qa->isDebugAndroid = on;
    }
    void SetTestButtons(bool on) override {
        if (CheatForQA* qa = CheatForQA::Instance()) qa->isDebugAndroid = on;
    }
};
QaSwitchesOfCheatWindow qaSwitches;
// The comma expression runs Install during static initialisation. qaSwitches is declared above it
// so that it is constructed first, and its static storage keeps the installed pointer valid.
const bool installed = (Required<QaSwitches>::Install(&qaSwitches), true);
}  // namespace

#endif
