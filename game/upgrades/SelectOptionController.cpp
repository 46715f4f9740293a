/*
 * Lets the player pick one of three looks for a decoration item and see it in the scene before
 * confirming it. SetOption stores the pick in ID_Option_Choose and dispatches it with the last
 * field false, as a preview; ChooseOption, or RewardLook after a rewarded ad, sends the same
 * triple with true. The price bubble works the other way round: its flags and number are set from
 * outside and only drawn here. IDMission must be set before the first enable, since Create and
 * ShowOwned read it. Hide ends each path and restores the stored looks.
 */
#include "upgrades/SelectOptionController.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <memory>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/ads/MaxController.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"

REGISTER_COMPONENT(SelectOptionController);

namespace {

// Prefs counter of looks taken through an ad; RewardLook raises it, starting from 0 when the key
// is absent.
constexpr const char* AdsLookKey = "ADS_SELECTOPTION_DECO";

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

bool TutorialRunning() {
    return Required<TutorialGate>::Get().StepShowing();
}

}  // namespace

bool SelectOptionController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Proti", "lstSprBGOption", "lstSprIcon", "sprBiasach"}, error)) return false;
    if (!(engine::ReadProp(props, "Proti", Proti, error) && engine::ReadProp(props, "lstSprBGOption", lstSprBGOption, error) &&
          engine::ReadProp(props, "lstSprIcon", lstSprIcon, error) && engine::ReadProp(props, "sprBiasach", sprBiasach, error)))
        return false;
    // SetOption and the bubble methods index these lists with a fixed 0 and 1 and no range check,
    // so any other size is refused here.
    if (lstSprBGOption.size() != 2 || lstSprIcon.size() != 2) {
        error = "lstSprBGOption and lstSprIcon each name two sprites";
        return false;
    }
    return true;
}

void SelectOptionController::Awake() {
    // The children are numbered from 1 and the arrays from 0: k = 0 binds Main/Option1, and
    // tapping it calls SetOption(1).
    for (int k = 0; k < 3; ++k) {
        const std::string page = "Main/Option" + std::to_string(k + 1);
        lstImgBGOption[k] = engine::Handle<engine::Image>(Require<engine::Image>(page));
        imgOption[k] = engine::Handle<engine::Image>(Require<engine::Image>(page + "/Picture"));
        // A picture without its sprite would show as a blank box until the set's atlas is read.
        if (engine::Image* picture = imgOption[k].get(); picture && picture->sprite().empty()) picture->SetEnabled(false);
        ticks[k] = engine::Handle<engine::GameObject>(RequireChild(page + "/Tick"));
        auto* button = Require<engine::Button>(page);
        if (button) {
            engine::Handle<SelectOptionController> self(this);
            button->onClick.AddListener([self, k] {
                if (self) self->SetOption(k + 1);
            });
        }
    }
    if (engine::GameObject* panel = RequireChild("Main")) RectBG = engine::Handle<engine::Transform>(panel->transform());
    btnChoose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnChoose"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    bupbleGem = engine::Handle<engine::GameObject>(RequireChild("Main/BtnChoose/Bubble"));
    txtnumGem = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnChoose/Bubble/Number"));
    imgIconGemBupble = engine::Handle<engine::Image>(Require<engine::Image>("Main/BtnChoose/Bubble/Icon"));
    auto* choose = Require<engine::Button>("Main/BtnChoose");
    auto* close = Require<engine::Button>("Main/BtnClose");
    // From here on choose and close are dereferenced without a null test.
    if (bindingFailed()) return;
    engine::Handle<SelectOptionController> self(this);
    choose->onClick.AddListener([self] {
        if (self) self->ChooseOption();
    });
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

// The first selection sends a preview at once, so the item sets the price bubble before any touch;
// the item reaches the picker through its instance, which is set by now.
void SelectOptionController::OnEnable() {
    SceneSingleton::OnEnable();
    // Create runs once per object, on its first enable. Later enables go straight to Show, so the
    // picked look and the panel position carry over.
    if (!created_) {
        created_ = true;
        Create();
    }
    Show();
}

void SelectOptionController::Create() {
    engine::Handle<SelectOptionController> self(this);
    // Paired with the ShowNavi in OnDestroy, not with Hide.
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // Subscribed before SetDefaulOption, because the preview sent there can be answered with this
    // event at once and a later listener would miss it.
    EventDispatcher::Instance().AddListener<EventName::ShowBupbleGemoption>(EventHandlerFor<EventName::ShowBupbleGemoption>::Of(this, "SetactiveBupblGem", [self] {
            if (self) self->SetactiveBupblGem();
        }));
    ID_Option_Choose = {IDMission, 2, false};
    SetDefaulOption();
    UserinteractRewardAds.clear();
    PlacePanel();
}

// Set 2's items sit low in its scene, so its panel sits lower, except over the items at the top.
void SelectOptionController::PlacePanel() {
    DecorateController* scene = DecorateController::Instance();
    if (!scene || scene->IDDecorate != 2 || !RectBG) return;
    static constexpr int HighItems[] = {18, 19, 25, 34, 35};
    // In set 2, item 18 keeps the panel at y = 0 while item 20 moves it to -230.
    const bool high = std::find(std::begin(HighItems), std::end(HighItems), IDMission) != std::end(HighItems);
    RectBG->SetLocalPosition({0.f, high ? 0.f : -230.f, 0.f});
}

void SelectOptionController::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // The empty lambda only fills the parameter; the owner and the name have to match those used
    // in Create.
    EventDispatcher::Instance().RemoveListener<EventName::ShowBupbleGemoption>(EventHandlerFor<EventName::ShowBupbleGemoption>::Of(this, "SetactiveBupblGem", [] {}));
}

void SelectOptionController::Show() {
    PopupBase::Show();
    ShowOwned();
    PlayBookAnimation();
}

void SelectOptionController::PlayBookAnimation() {
    // Both buttons start transparent and at 0.85 scale; ShowButtons brings them in when the first
    // page has landed.
    for (auto& button : {btnChoose, btnClose})
        if (engine::GameObject* b = button.get()) {
            if (auto* group = b->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.f);
            b->transform()->SetLocalScale({0.85f, 0.85f, 1.f});
        }
    // Page 3 comes round the long way, past edge-on at 270 degrees; page 1 back through 90.
    TurnPage(2, 200.f, 360.f, 0.f, 270.f, nullptr);
    engine::Handle<SelectOptionController> self(this);
    // Both turns last PageTurnSeconds, so this one, which starts SecondPageDelay later, finishes
    // last and is the one that brings in the buttons.
    TurnPage(0, 150.f, 0.f, SecondPageDelay, 90.f, [self] {
        if (self) self->ShowButtons();
    });
}

// Turns page k from one angle to another, in degrees. It wears sprBiasach with its picture hidden
// until the angle passes edge, then gets its own background and picture back. The optional done
// runs after the page has landed.
void SelectOptionController::TurnPage(int k, float from, float to, float delay, float edge, std::function<void()> done) {
    engine::Image* page = lstImgBGOption[static_cast<size_t>(k)].get();
    engine::Image* picture = imgOption[static_cast<size_t>(k)].get();
    if (!page) return;
    engine::RectTransform* rect = page->gameObject()->rectTransform();
    // The page hinges on its inner edge; the rect stays where it lies.
    const engine::Vec2 pivot{k == 0 ? 1.f : 0.f, 0.5f};
    if (rect) {
        // Changing the pivot alone would move the page on screen. Going from pivot x 0.5 to 1 on a
        // page 200 wide gives a shift of 100, which is added to the anchored position to cancel
        // the move.
        const float shift = (pivot.x - rect->pivot().x) * rect->size().x;
        rect->SetPivot(pivot);
        rect->SetAnchoredPositionX(rect->anchoredPosition().x + shift);
    }
    // OnEnable runs Create before Show, so on opening this already holds the picked or the plain
    // background that SetOption assigned.
    const std::string own = page->sprite();
    page->SetSprite(sprBiasach);
    if (picture) picture->gameObject()->SetActive(false);
    engine::Transform* t = page->transform();
    const float tilt = k == 0 ? -3.f : 0.f;
    auto pose = [t, tilt, from, to](float y) {
        // The share of the turn still to go, from 1 down to 0. For a turn from 150 to 0, y = 75
        // gives 0.5, so the first page tilts by -1.5 degrees and ends level.
        const float left = std::clamp((to - y) / (to - from), 0.f, 1.f);
        t->SetLocalEulerAngles({0.f, std::fmod(y, 360.f), tilt * left});
        const engine::Vec3 s = t->localScale();
        // Only turns about z are drawn, so the turn about the vertical axis shows as the page's width.
        t->SetLocalScale({std::max(std::abs(std::cos(y * 3.14159265f / 180.f)), 0.02f), s.y, s.z});
    };
    // Posed right away, so the page already stands at its starting angle while the delay runs.
    pose(from);
    engine::Handle<engine::Image> pageHandle(page), pictureHandle(picture);
    // Shared, because the update and completion callbacks hold separate copies of their captures.
    // The flag makes the sprite swap happen once, whichever of them gets there first.
    auto opened = std::make_shared<bool>(false);
    auto value = std::make_shared<float>(from);
    engine::Tweens::To([value] { return *value; },
                       [=](float y) {
                           *value = y;
                           pose(y);
                           // Handles both directions: the turn from 200 to 360 swaps once y
                           // reaches 270, the one from 150 to 0 once y has dropped to 90.
                           const bool past = to > from ? y >= edge : y <= edge;
                           if (!past || *opened) return;
                           *opened = true;
                           if (pageHandle) pageHandle->SetSprite(own);
                           if (pictureHandle) pictureHandle->gameObject()->SetActive(true);
                       },
                       to, PageTurnSeconds, page->gameObject())
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([=] {
            // Sets the exact end angle, with 360 wrapping to 0, and makes the swap itself if no
            // update step passed the edge.
            pose(to);
            if (!*opened) {
                *opened = true;
                if (pageHandle) pageHandle->SetSprite(own);
                if (pictureHandle) pictureHandle->gameObject()->SetActive(true);
            }
            if (done) done();
        });
}

void SelectOptionController::ShowButtons() {
    for (auto& button : {btnChoose, btnClose}) {
        engine::GameObject* b = button.get();
        if (!b) continue;
        if (auto* group = b->GetComponent<engine::CanvasGroup>())
            engine::Tweens::Fade(group, 1.f, 0.2f).SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(b);
        engine::Transform* t = b->transform();
        // A small bounce of 0.35 seconds in all: from 0.85 up to 1.02, down to 0.995, then to rest
        // at 1.
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, {1.02f, 1.02f, 1.f}, 0.15f).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(t, {0.995f, 0.995f, 1.f}, 0.1f).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(t, {1.f, 1.f, 1.f}, 0.1f).SetEase(engine::Ease::Linear))
            .SetUpdate(true)
            .SetTarget(b);
    }
}

// The first record with this item's ID decides the three ticks; an item without a record shows
// none.
void SelectOptionController::ShowOwned() {
    for (const ProcessMission& record : MissionController::processMissions) {
        if (record.ID != IDMission) continue;
        SetShown(ticks[0], record.BuyOtion1);
        SetShown(ticks[1], record.BuyOtion2);
        SetShown(ticks[2], record.BuyOtion3);
        return;
    }
    for (auto& tick : ticks) SetShown(tick, false);
}

// Preselects look 2 unless the scene's own copy of the item has a non-zero option, which then
// wins. It goes through SetOption, so opening the picker also sends a preview.
void SelectOptionController::SetDefaulOption() {
    int look = 2;
    if (DecorateController* scene = DecorateController::Instance())
        for (auto& handle : scene->lstClone)
            if (itemDecorate* item = handle.get(); item && item->ID == IDMission && item->option != 0) look = item->option;
    SetOption(look);
}

// The set shown in the decoration room; the first set, which ships with the game, where no room is open.
int SelectOptionController::Set() {
    DecorateController* scene = DecorateController::Instance();
    return scene ? scene->IDDecorate : 1;
}

void SelectOptionController::LoadAtlast(int, int IDAtlas) {
    const int set = Set();
    if (set != 1 && set != 2) return;
    const auto& table = set == 2 ? GameSetting::lstSpriteAtlasDecorateBundle2 : GameSetting::lstSpriteAtlasDecorateBundle1;
    if (!table || table->empty()) GameSetting::LoadBundleDecorate(set);
    // table is a reference to the shared table pointer, so it sees whatever the load has just put
    // there; if it is still null there is nothing to search.
    if (!table) return;
    // For IDAtlas 3 the key is 3_Avatar in set 1 and 3_Avatar_D2 in set 2. A key that is not found
    // leaves the pictures as they were.
    auto it = table->find(std::to_string(IDAtlas) + (set == 2 ? "_Avatar_D2" : "_Avatar"));
    if (it == table->end()) return;
    SpriteAtlas = it->second;
    StartRoutine(ShowPictures());
}

engine::Routine SelectOptionController::ShowPictures() {
    co_await engine::WaitUntil([this] { return !SpriteAtlas.empty(); });
    const bool second = Set() == 2;
    for (int k = 0; k < 3; ++k) {
        engine::Image* picture = imgOption[k].get();
        if (!picture) continue;
        // For item 18 the first page's sprite is 18_Decorate_1_avar in set 1 and
        // 18_Decorate_D2_1_avar in set 2.
        picture->SetSprite(SpriteAtlas, std::to_string(IDMission) + (second ? "_Decorate_D2_" : "_Decorate_") +
                                            std::to_string(k + 1) + "_avar");
        picture->SetNativeSize();
        // Awake disabled pictures that had no sprite; now that one is set they can be drawn.
        picture->SetEnabled(true);
    }
}

void SelectOptionController::SetOption(int look) {
    Click();
    Option = look;
    // Entry 1 is the picked background and entry 0 the plain one, so look 2 gives 0, 1, 0. A look
    // outside 1 to 3 leaves the backgrounds alone but is still stored and sent.
    if (look >= 1 && look <= 3)
        for (int k = 0; k < 3; ++k)
            if (engine::Image* bg = lstImgBGOption[k].get()) bg->SetSprite(lstSprBGOption[k + 1 == look ? 1 : 0]);
    ID_Option_Choose = {IDMission, Option, false};
    // The first selection comes from SetDefaulOption, not from a tap. During the tutorial it hides
    // both buttons, so the player has to tap a page; that second call shows them again and
    // dispatches the tutorial event.
    if (!checkTut) {
        checkTut = true;
        if (TutorialRunning()) {
            SetShown(btnClose, false);
            SetShown(btnChoose, false);
        }
    } else if (TutorialRunning()) {
        SetShown(btnClose, true);
        SetShown(btnChoose, true);
        EventDispatcher::Instance().Dispatch<EventName::EventTutDecorate>();
    }
    EventDispatcher::Instance().Dispatch<EventName::ChangeOptionItemDecorate>(ID_Option_Choose);
}

void SelectOptionController::SetNumGemOption(int gems) {
    if (engine::Image* icon = imgIconGemBupble.get()) icon->SetSprite(lstSprIcon[0]);
    if (engine::Text* number = txtnumGem.get()) number->SetText(std::to_string(gems));
    // The ad look is drawn over the gem icon and number just set, so isShowBupbleAds must already
    // have its value when this is called.
    if (isShowBupbleAds) AdsLook();
}

// Runs on ShowBupbleGemoption. Both flags are only read here, so they have to be set before the
// event is dispatched.
void SelectOptionController::SetactiveBupblGem() {
    SetShown(bupbleGem, isShowBupbleGem);
    if (isShowBupbleAds) AdsLook();
}

void SelectOptionController::AdsLook() {
    if (engine::Image* icon = imgIconGemBupble.get()) {
        icon->SetSprite(lstSprIcon[1]);
        if (engine::RectTransform* rect = icon->gameObject()->rectTransform()) rect->SetSizeDelta({51.2f, 48.f});
        icon->transform()->SetLocalPosition({0.f, 30.f, 0.f});
    }
    if (engine::Text* number = txtnumGem.get()) number->SetText(engine::Localization::GetTranslation("Free"));
}

void SelectOptionController::ChooseOption() {
    Click();
    // With a connection, the ad path returns with the picker still open, and the ad's callback
    // closes it later. Without one, the player gets the notice and the picker closes with nothing
    // confirmed.
    if (isShowBupbleAds) {
        if (GameConstan::HasInternet()) {
            WatchAds();
            return;
        }
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        Hide();
        return;
    }
    ID_Option_Choose = {IDMission, Option, true};
    // Dispatched before Hide, since Hide shows the stored looks again and would drop a pick not
    // yet confirmed. No gems are taken in this method; it only announces the choice.
    EventDispatcher::Instance().Dispatch<EventName::ChooseOptionItemDecorate>(ID_Option_Choose);
    // Makes the next SetOption count as a first selection again.
    checkTut = false;
    Hide();
}

void SelectOptionController::WatchAds() {
    if (!GameConstan::HasInternet()) {
        if (UIController* ui = UIController::Instance()) ui->InitUINoInternetEvent();
        return;
    }
    engine::Handle<SelectOptionController> self(this);
    MaxController::Instance()->ShowRewardedVideo(
        [self](bool rewarded) {
            // The picker may be gone by the time the ad ends, so the handle is tested first. An ad
            // that earned no reward closes the picker without confirming the look.
            SelectOptionController* picker = self.get();
            if (!picker) return;
            if (!rewarded) {
                picker->Hide();
                return;
            }
            // RewardLook waits for the end of the frame before it dispatches, so
            // UserinteractRewardAds is already filled when the confirmed choice goes out.
            picker->StartRoutine(picker->RewardLook());
            UserinteractRewardAds = {"RewardAds"};
        },
        "Decorate Mission", "AdsChangeDecorate");
}

engine::Routine SelectOptionController::RewardLook() {
    co_await engine::EndOfFrame();
    // Built again after the wait from the current Option, with true marking it as confirmed, just
    // as on the path without an ad.
    ID_Option_Choose = {IDMission, Option, true};
    EventDispatcher::Instance().Dispatch<EventName::ChooseOptionItemDecorate>(ID_Option_Choose);
    engine::Prefs::SetInt(AdsLookKey, engine::Prefs::GetInt(AdsLookKey, 0) + 1);
    checkTut = false;
    Hide();
}

// Closing shows every item's stored look again, so a look only previewed goes away.
void SelectOptionController::Hide() {
    if (DecorateController* scene = DecorateController::Instance()) scene->UpdateItemDecorate();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    PopupBase::Hide();
}
