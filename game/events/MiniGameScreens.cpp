/*
 * Runs the screens around the pull-the-pin puzzle: an info popup before it, a bar with a home
 * button and a restart popup during it, and a win or a loss screen after it. Each Awake takes the
 * single instance, binds children by path and attaches taps only once the bindings hold. The
 * screens share the controller's flags, the reward list and level in GameSetting, and the progress
 * kept by DataCurrency. The reward row has to be loaded before a screen that shows rewards reads
 * it. Ways out of the puzzle destroy the bar and call the controller's QuitGameplay; a retry goes
 * through Restart instead.
 */
#include "events/MiniGameScreens.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/DataLoginUtils.h"
#include "data/database/ConnectDBEvents.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataCurrency.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/PopupRegistry.h"
#include "data/tracking/ByteBrewTracking.h"
#include "effects/AnimationController.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/util/Required.h"
#include "online/SceneLoading.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "events/MiniGamePullPin.h"

REGISTER_COMPONENT(UIGameWinPullPin);
REGISTER_COMPONENT(UIGameLosePullPin);
REGISTER_COMPONENT(UIPullPinGamePlay);
REGISTER_COMPONENT(UIPullPinRestart);
REGISTER_COMPONENT(UIInfoMinigame);

// The constant exists for its initialiser, which registers the popup during static initialisation,
// before any code asks for it by name.
const bool infoRegistered = PopupRegistry::Register("UIInfoMinigame", "Prefabs/UIInfoMinigame");

namespace {

// The puzzle the player is on. Without a DataManager it falls back to 1, so callers get a usable
// number.
int Progress() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->m_DataCurrency().TotalLevelMiniGamePullPin() : 1;
}

// Level is the puzzle being played, LevelMinigame the saved progress at the time of the call. The
// two can differ, and the moment of the call matters once a win has raised the progress.
ByteBrewTracking::Params TrackParams() {
    return {{"Level", std::to_string(GameSetting::LevelMiniGame)},
            {"LevelMinigame", std::to_string(Progress())},
            {"user_id", std::to_string(DataLoginUtils::SyncUserId())}};
}

// Index 0 is coins, index 1 gems. A list too short for the index pays 0: with one entry {50},
// Reward(0) is 50 and Reward(1) is 0.
int Reward(size_t index) { return index < GameSetting::RewardNum.size() ? GameSetting::RewardNum[index] : 0; }

// Opened by name it shows the win of the puzzle the player plays next, with that puzzle's reward.
const bool winSample = PopupRegistry::RegisterSample("UIGameWinMiniGamePullPin", [](UIController& ui) {
    // The row, the level and the flag are set before Open, because the win screen reads all three
    // as soon as it wakes.
    ConnectDBEvents::LoadGPMiniGamePullPin(Progress());
    GameSetting::LevelMiniGame = Progress();
    GameSetting::isRewardPullPin = true;
    PopupRegistry::Open("UIGameWinMiniGamePullPin", ui);
});

void DestroyBar() {
    if (UIPullPinGamePlay* bar = UIPullPinGamePlay::Instance.get()) engine::Destroy(bar->gameObject());
}

// Back to a fresh attempt: counters and flags cleared, the layout built anew.
void Restart() {
    // Clearing isWin and isLose also brings the bar's home button back to life, since BtnRetry
    // ignores taps while either is set. Clearing isPause ends the pause that the same button
    // began. Without a controller nothing happens.
    PullPinGameController* c = PullPinGameController::Instance.get();
    if (!c) return;
    c->countPin = 0;
    c->isWin = c->isLose = c->isPause = false;
    c->RetryGame();
}

// An empty handle is skipped, so callers need not check optional parts first.
void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The same for a component handle: it switches the component's whole game object, not the
// component alone. A handle to a game object picks the plain overload above.
template <class T>
void SetShown(const engine::Handle<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Shrinks to nothing over 0.2 s and is hidden when its own shrink ends.
void ShrinkAway(engine::GameObject* go) {
    if (!go) return;
    // The callback holds a handle, not the raw pointer, because the screen may be destroyed before
    // the 0.2 s are over. The scale stays at 0 afterwards, so showing the object again also needs
    // its scale set back.
    engine::Tweens::Scale(go->transform(), 0.f, 0.2f).SetUpdate(true).SetTarget(go).OnComplete([h = engine::Handle<engine::GameObject>(go)] {
        if (h) h->SetActive(false);
    });
}

// Shared by the win and loss screens. An empty list passes and leads to the text header; any other
// size than five is refused, as the entries are matched to languages by position.
bool ReadTitles(const engine::Json& props, std::vector<std::string>& lstText, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"lstText"}, error) || !engine::ReadProp(props, "lstText", lstText, error)) return false;
    if (!lstText.empty() && lstText.size() != 5) {
        error = "lstText holds the titles of five languages";
        return false;
    }
    return true;
}

}  // namespace

// Shows either the picture or the text, never both. The place of the language in `pictured` is
// also its place in lstText: "Korean" gives n = 2 and so lstText[2], while a language not in the
// table leaves n at -1 and falls back to the text. An empty list or a null image falls back in the
// same way.
void LoadImgHeader(engine::Image* imgHeader, engine::Text* txtHeader, const std::vector<std::string>& lstText) {
    static const char* const pictured[] = {"English", "Japanese", "Korean", "Thai", "Chinese"};
    const std::string& language = engine::Localization::CurrentLanguage();
    int n = -1;
    for (int i = 0; i < 5; ++i)
        if (language == pictured[i]) n = i;
    const bool picture = n >= 0 && static_cast<size_t>(n) < lstText.size() && imgHeader;
    if (picture) {
        imgHeader->SetSprite(lstText[static_cast<size_t>(n)]);
        // Must follow SetSprite, since the native size is taken from the sprite now set.
        imgHeader->SetNativeSize();
    }
    if (imgHeader) imgHeader->gameObject()->SetActive(picture);
    if (txtHeader) txtHeader->gameObject()->SetActive(!picture);
}

// ---- win ----

bool UIGameWinPullPin::Configure(const engine::Json& props, std::string& error) { return ReadTitles(props, lstText, error); }

void UIGameWinPullPin::Awake() {
    TakeInstance();
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
    btnClaim = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClaim"));
    imgHeader = engine::Handle<engine::Image>(Require<engine::Image>("Main/Header/ImgHeader"));
    txtHeader = engine::Handle<engine::Text>(Require<engine::Text>("Main/Header/TxtHeader"));
    txtCoin = engine::Handle<engine::Text>(Require<engine::Text>("Main/Rewards/Coin/Amount"));
    txtGem = engine::Handle<engine::Text>(Require<engine::Text>("Main/Rewards/Gem/Amount"));
    sprCoin = engine::Handle<engine::Image>(Require<engine::Image>("Main/Rewards/Coin/Icon"));
    sprGem = engine::Handle<engine::Image>(Require<engine::Image>("Main/Rewards/Gem/Icon"));
    imgCoin = engine::Handle<engine::GameObject>(RequireChild("Main/Rewards/Coin/Icon"));
    imggem = engine::Handle<engine::GameObject>(RequireChild("Main/Rewards/Gem/Icon"));
    noReward = engine::Handle<engine::GameObject>(RequireChild("Main/Rewards/None"));
    Groupobj = gameObject()->List("Groupobj");
    Items = gameObject()->List("Items");
    GrEfReward = gameObject()->List("GrEfReward");
    // ShowReward and FlyCoinGem index Items and GrEfReward without checking, so the sizes have to
    // be right from here on.
    if (Groupobj.size() != 3 || Items.size() != 2 || GrEfReward.size() != 2)
        ReportBindingFailure("UIGameWinPullPin: needs three Groupobj parts, two Items and two GrEfReward glows");
    if (bindingFailed()) return;
    // The listener keeps a handle, so a tap that arrives after the screen is gone does nothing.
    btnClaim->onClick.AddListener([self = engine::Handle<UIGameWinPullPin>(this)] {
        if (self) self->OnClaim();
    });
    // The reward is paid here, when the screen wakes, and not on the claim tap. Claiming only
    // plays the flight and leaves, so moving the payment there would lose it for a player who
    // quits before tapping.
    LoadGameWin();
}

void UIGameWinPullPin::OnEnable() {
    // A later copy that Awake is removing, or a screen with missing parts, must not start the
    // show: the steps use members that Awake may not have filled.
    if (bindingFailed() || Instance.get() != this) return;
    StartRoutine(DelayAnim());
}

void UIGameWinPullPin::OnDestroy() {
    GiveUpInstance();
}

void UIGameWinPullPin::LoadGameWin() {
    AddCoin = Reward(0);
    AddGem = Reward(1);
    // Sent before the progress is raised below, so the event carries the progress the player had
    // when winning.
    ByteBrewTracking::TrackCustom("WinMiniGame", TrackParams());
    // Payment and progress need a running puzzle. Opened without a controller, the screen shows
    // the amounts but adds nothing.
    if (PullPinGameController::Instance) {
        DataManager* data = DataManager::GetInstance();
        // Progress moves on only when isRewardPullPin is set, for example from 4 to 5; the coins
        // and gems below do not depend on that flag.
        if (GameSetting::isRewardPullPin && data) data->m_DataCurrency().SetTotalLevelMiniGamePullPin(Progress() + 1);
        const std::string detail = "Reward_Winlevel" + std::to_string(GameSetting::LevelMiniGame);
        if (AddCoin != 0) GameConstan::AddCoin("MiniGamePullPin", TYPE_ECONOMY::EARN, detail, AddCoin, true);
        if (AddGem != 0) GameConstan::AddGem("MiniGamePullPin", TYPE_ECONOMY::EARN, detail, AddGem, true);
    }
    SetKeyWinMiniGame();
}

// Written on every win, with or without a controller. The key carries the level from GameData, not
// the puzzle number: level 12 gives "SkipMiniLevel12".
void UIGameWinPullPin::SetKeyWinMiniGame() { engine::Prefs::SetInt("SkipMiniLevel" + std::to_string(GameData::OnGetLevel(0)), 1); }

// The leading :: is needed: the plain name would find this member, which takes no arguments, and
// hide the free function.
void UIGameWinPullPin::LoadImgHeader() { ::LoadImgHeader(imgHeader.get(), txtHeader.get(), lstText); }

// The whole screen shows from its first frame, its rewards popping in, so it never stands empty
// waiting on timers (which a busy frame stretches) and always holds its way on.
engine::Routine UIGameWinPullPin::DelayAnim() {
    for (auto& part : Groupobj) SetShown(part, true);
    LoadImgHeader();
    ShowItem();
    co_return;
}

void UIGameWinPullPin::ShowItem() { StartRoutine(ShowItemSteps()); }

engine::Routine UIGameWinPullPin::ShowItemSteps() {
    ShowCoin();
    ShowGem();
    SetShown(noReward, AddCoin == 0 && AddGem == 0);
    // OnEnable runs these steps again if the screen is switched off and on, and a button already
    // used must not come back.
    if (!claimed_) SetShown(btnClaim, true);
    co_return;
}

// k picks the same kind in both lists, 0 for coins and 1 for gems. The glow and the cell are
// switched together.
void UIGameWinPullPin::ShowReward(size_t k, engine::Text* amount, int value) {
    // A level that pays none of a kind leaves that kind out.
    const bool paid = value != 0;
    SetShown(Items[k], paid);
    SetShown(GrEfReward[k], paid);
    if (!paid || !amount) return;
    amount->gameObject()->SetActive(true);
    amount->SetText(std::to_string(value));
    if (engine::GameObject* cell = Items[k].get()) {
        // The cell starts at 0.6 of its size and grows to 1 in 0.25 s; OutBack carries it slightly
        // past 1 before it settles, which makes the pop.
        cell->transform()->SetLocalScale({0.6f, 0.6f, 1.f});
        engine::Tweens::Scale(cell->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack).SetUpdate(true).SetTarget(cell);
    }
}

void UIGameWinPullPin::ShowCoin() { ShowReward(0, txtCoin.get(), AddCoin); }

void UIGameWinPullPin::ShowGem() { ShowReward(1, txtGem.get(), AddGem); }

void UIGameWinPullPin::OnClaim() {
    // One claim per screen: a second tap would start a second flight and a second exit.
    if (claimed_) return;
    claimed_ = true;
    btnClaim->interactable = false;
    StartRoutine(IEDelayClaim());
}

engine::Routine UIGameWinPullPin::IEDelayClaim() {
    co_await engine::WaitRealtime(0.5f);
    SetShown(btnClaim, false);
    // The amounts are read again from GameSetting here and in FlyCoinGem, not from AddCoin and
    // AddGem, so the reward list must stay unchanged while the screen is open. With no coins the
    // flight is skipped and the screen goes straight to its exit.
    if (Reward(0) == 0) {
        StartRoutine(WaitQuitGame());
        co_return;
    }
    // Comes before the lookups of MiniTopbar below and in Fly, which need the bar to be there.
    if (UIController* ui = UIController::Instance()) ui->InitMiniTopbarMiniGame(true, true, false, false);
    // The bar first shows what there was before the win and counts up as the rewards land.
    if (MiniTopbar* bar = MiniTopbar::Instance())
        bar->SetCurrentCoinGemBoost(GameConstan::GetCoin(false, 0) - Reward(0), GameConstan::GetGem() - Reward(1), 0,
                                    GameConstan::GetHeart());
    StartRoutine(FlyCoinGem());
}

// Sends one kind of reward from its icon to the matching icon on the bar. If the sprite, the start
// or the bar's icon is missing it does nothing, which costs only the animation, as the payment was
// made earlier.
void UIGameWinPullPin::Fly(REWARD_TYPE type, engine::Image* sprite, engine::GameObject* from) {
    MiniTopbar* bar = MiniTopbar::Instance();
    engine::GameObject* icon = bar ? (type == REWARD_TYPE::Coins ? bar->imgCoin : bar->imgGem).get() : nullptr;
    if (!sprite || !from || !icon) return;
    const bool coin = type == REWARD_TYPE::Coins;
    // The callback captures only the kind and looks up sound, bar and map when it runs, since any
    // of them, or this screen, may be gone by then.
    AnimationController::Move(sprite->sprite(), GameSetting::GetSize(type, from), GameSetting::GetColor(type),
                              from->transform()->position(), icon->transform()->position(), AnimationController::GiftMoveType::Multi_Bezier_Double,
                              [coin] {
                                  if (AudioManage* audio = AudioManage::instance.get()) coin ? audio->PlayRunCoin() : audio->PlayRunGem();
                                  if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
                                  if (TopBarMap* map = TopBarMap::Instance()) map->UpdateCoinsGemEffect();
                                  if (coin) EventDispatcher::Instance().Dispatch<EventName::AnimCoinTopbar>();
                                  else EventDispatcher::Instance().Dispatch<EventName::AnimGemTopbar>();
                              });
}

// The waits add up to 3.2 s: 0.7 s to clear the header, amounts and glows, 2.3 s for the flight
// and 0.2 s after hiding the bar. WaitQuitGame adds another second.
engine::Routine UIGameWinPullPin::FlyCoinGem() {
    co_await engine::WaitRealtime(0.3f);
    SetShown(txtHeader, false);
    SetShown(imgHeader, false);
    co_await engine::WaitRealtime(0.2f);
    // The shrink takes 0.2 s, the same as the wait after it, so changing one means changing the
    // other. Parts left out by ShowReward are inactive and are skipped.
    for (engine::GameObject* go : {txtCoin ? txtCoin->gameObject() : nullptr, txtGem ? txtGem->gameObject() : nullptr,
                                   GrEfReward[0].get(), GrEfReward[1].get()})
        if (go && go->activeSelf()) ShrinkAway(go);
    co_await engine::WaitRealtime(0.2f);
    SetShown(Items[0], false);
    Fly(REWARD_TYPE::Coins, sprCoin.get(), imgCoin.get());
    if (Reward(1) != 0) {
        SetShown(Items[1], false);
        Fly(REWARD_TYPE::Gems, sprGem.get(), imggem.get());
    }
    co_await engine::WaitRealtime(2.3f);
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(false);
    co_await engine::WaitRealtime(0.2f);
    StartRoutine(WaitQuitGame());
}

void UIGameWinPullPin::ShowNextStep() { StartRoutine(WaitQuitGame()); }

engine::Routine UIGameWinPullPin::WaitQuitGame() {
    co_await engine::WaitRealtime(1.f);
    // Looked up after the wait, so a controller that went away during that second is seen as null
    // instead of being used.
    PullPinGameController* c = PullPinGameController::Instance.get();
    // No wait follows this Destroy, so the rest runs in the same step, and it uses the local c and
    // a free function rather than members of the screen being removed.
    engine::Destroy(gameObject());
    DestroyBar();
    if (c) c->QuitGameplay();
}

// ---- loss ----

bool UIGameLosePullPin::Configure(const engine::Json& props, std::string& error) { return ReadTitles(props, lstText, error); }

void UIGameLosePullPin::LoadImgHeader() { ::LoadImgHeader(imgHeader.get(), txtHeader.get(), lstText); }

void UIGameLosePullPin::Awake() {
    TakeInstance();
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
    btnRetry = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnRetry"));
    btnSkip = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnSkip"));
    imgHeader = engine::Handle<engine::Image>(Require<engine::Image>("Main/ImgHeader"));
    txtHeader = engine::Handle<engine::Text>(Require<engine::Text>("Main/Title"));
    if (bindingFailed()) return;
    btnRetry->onClick.AddListener([self = engine::Handle<UIGameLosePullPin>(this)] {
        if (self) self->ClickRetry();
    });
    btnSkip->onClick.AddListener([self = engine::Handle<UIGameLosePullPin>(this)] {
        if (self) self->ClickSkip();
    });
}

// A loss pays nothing and leaves the progress alone, so the event carries the same progress the
// attempt began with.
void UIGameLosePullPin::Start() {
    if (bindingFailed()) return;
    LoadImgHeader();
    ByteBrewTracking::TrackCustom("LoseMiniGame", TrackParams());
}

void UIGameLosePullPin::OnDestroy() {
    GiveUpInstance();
}

void UIGameLosePullPin::ClickRetry() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    Hide();
    Restart();
}

// Leaves the puzzle without a new attempt. Neither reward nor progress is written here.
void UIGameLosePullPin::ClickSkip() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayLvBtnClick();
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->QuitGameplay();
    DestroyBar();
    Hide();
}

// ---- in-game bar ----

void UIPullPinGamePlay::Awake() {
    TakeInstance();
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
    btnHome = engine::Handle<engine::Button>(Require<engine::Button>("BtnHome"));
    if (bindingFailed()) return;
    btnHome->onClick.AddListener([self = engine::Handle<UIPullPinGamePlay>(this)] {
        if (self) self->BtnRetry();
    });
}

void UIPullPinGamePlay::OnDestroy() {
    GiveUpInstance();
}

// Wired to the home button, which does not leave at once but pauses the puzzle and asks through
// the restart popup.
void UIPullPinGamePlay::BtnRetry() {
    PullPinGameController* c = PullPinGameController::Instance.get();
    // No restart popup over an end sequence.
    if (!c || c->isWin || c->isLose) return;
    // The pause lasts until the popup is answered: OnClickBtnClose clears the flag alone, and
    // Restart clears it along with the others.
    c->isPause = true;
    if (UIController* ui = UIController::Instance()) ui->InitUIRestartGameplayMiniGame();
}

// ---- restart popup ----

void UIPullPinRestart::Awake() {
    TakeInstance();
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
    btnCancel = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnBack"));
    btnRetry = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnRestart"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    if (bindingFailed()) return;
    engine::Handle<UIPullPinRestart> self(this);
    btnCancel->onClick.AddListener([self] { if (self) self->OnClickBtnBack(); });
    btnRetry->onClick.AddListener([self] { if (self) self->OnClickBtnRestart(); });
    btnClose->onClick.AddListener([self] { if (self) self->OnClickBtnClose(); });
}

void UIPullPinRestart::OnDestroy() {
    GiveUpInstance();
}

// Back leaves the whole puzzle, not just the popup; OnClickBtnClose is the one that returns to
// play.
void UIPullPinRestart::OnClickBtnBack() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    DestroyBar();
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->QuitGameplay();
    Hide();
}

void UIPullPinRestart::OnClickBtnRestart() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Restart clears isPause itself, so the popup needs no separate step to resume.
    Restart();
    Hide();
}

void UIPullPinRestart::OnClickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Resumes the same attempt: the pins used and the layout stay as they were.
    if (PullPinGameController* c = PullPinGameController::Instance.get()) c->isPause = false;
    Hide();
}

// ---- info popup ----

void UIInfoMinigame::Awake() {
    TakeInstance();
    if (Current() != this) {  // a later copy removes its own object
        engine::Destroy(gameObject());
        return;
    }
    txtRewardCoins = engine::Handle<engine::Text>(Require<engine::Text>("Main/Coin/Amount"));
    txtRewardGems = engine::Handle<engine::Text>(Require<engine::Text>("Main/Gem/Amount"));
    btnPlay = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnPlay"));
    btnSkip = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnSkip"));
    btnClose = engine::Handle<engine::Button>(Require<engine::Button>("Main/BtnClose"));
    _mc = engine::Handle<engine::SkeletonGraphic>(Require<engine::SkeletonGraphic>("Main/Character"));
    _bb = engine::Handle<engine::GameObject>(RequireChild("Main/Bubble"));
    if (bindingFailed()) return;
    engine::Handle<UIInfoMinigame> self(this);
    btnPlay->onClick.AddListener([self] { if (self) self->ClickPlay(); });
    btnSkip->onClick.AddListener([self] { if (self) self->ClickSkip(); });
    btnClose->onClick.AddListener([self] { if (self) self->OnClickBtnClose(); });
}

void UIInfoMinigame::Start() {
    // SetData uses the two text handles without checking them, so a failed binding has to stop
    // here.
    if (bindingFailed()) return;
    SetData();
    StartRoutine(Character());
}

void UIInfoMinigame::OnDestroy() {
    GiveUpInstance();
}

// A timed sequence on track 0, where each new animation replaces the one before: "active" at 0 s,
// the bubble at 0.3 s, "popup win" at 1 s and its loop from 1.5 s on.
engine::Routine UIInfoMinigame::Character() {
    auto play = [this](const char* name) {
        if (_mc) _mc->animationState().SetAnimation(0, name, true);
    };
    SetShown(_bb, false);
    play("active");
    co_await engine::Wait(0.3f);
    SetShown(_bb, true);
    co_await engine::Wait(0.7f);
    play("popup win");
    co_await engine::Wait(0.5f);
    play("popup win_loop");
}

// The rewards of the puzzle the player plays next, read from its row: nothing else may have loaded
// it yet (the map opens this before any puzzle starts).
void UIInfoMinigame::SetData() {
    // Must come before the two Reward calls, which would otherwise show whatever row was loaded
    // last.
    ConnectDBEvents::LoadGPMiniGamePullPin(Progress());
    txtRewardCoins->SetText(std::to_string(Reward(0)));
    txtRewardGems->SetText(std::to_string(Reward(1)));
}

void UIInfoMinigame::ClickPlay() {
    // LoadThroughOverlay returning false means the overlay did not take the load, so the scene is
    // loaded directly. ShowNavi is sent in both cases.
    if (!Required<SceneLoading>::Get().LoadThroughOverlay(GameConstan::id_MiniGame))
        engine::SceneManager::LoadScene(GameConstan::id_MiniGame);
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
}

void UIInfoMinigame::ClickSkip() { Hide(); }

void UIInfoMinigame::OnClickBtnClose() { engine::Log::Info("Mini-game info: close tapped"); }
