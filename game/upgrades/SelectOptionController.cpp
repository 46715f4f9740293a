#include "upgrades/SelectOptionController.h"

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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/MaxController.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"

REGISTER_COMPONENT(SelectOptionController);

namespace {

constexpr const char* AdsLookKey = "ADS_SELECTOPTION_DECO";

void SetShown(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void Click() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

bool TutorialRunning() {
    TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

}  // namespace

bool SelectOptionController::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Proti", "lstSprBGOption", "lstSprIcon"}, error)) return false;
    if (!(engine::ReadProp(props, "Proti", Proti, error) && engine::ReadProp(props, "lstSprBGOption", lstSprBGOption, error) &&
          engine::ReadProp(props, "lstSprIcon", lstSprIcon, error)))
        return false;
    if (lstSprBGOption.size() != 2 || lstSprIcon.size() != 2) {
        error = "lstSprBGOption and lstSprIcon each name two sprites";
        return false;
    }
    return true;
}

void SelectOptionController::Awake() {
    for (int k = 0; k < 3; ++k) {
        const std::string page = "Main/Option" + std::to_string(k + 1);
        lstImgBGOption[k] = engine::Handle<engine::Image>(Require<engine::Image>(page));
        imgOption[k] = engine::Handle<engine::Image>(Require<engine::Image>(page + "/Picture"));
        ticks[k] = engine::Handle<engine::GameObject>(RequireChild(page + "/Tick"));
        auto* button = Require<engine::Button>(page);
        if (button) {
            engine::Handle<SelectOptionController> self(this);
            button->onClick.AddListener([self, k] {
                if (self) self->SetOption(k + 1);
            });
        }
    }
    btnChoose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnChoose"));
    btnClose = engine::Handle<engine::GameObject>(RequireChild("Main/BtnClose"));
    bupbleGem = engine::Handle<engine::GameObject>(RequireChild("Main/BtnChoose/Bubble"));
    txtnumGem = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnChoose/Bubble/Number"));
    imgIconGemBupble = engine::Handle<engine::Image>(Require<engine::Image>("Main/BtnChoose/Bubble/Icon"));
    auto* choose = Require<engine::Button>("Main/BtnChoose");
    auto* close = Require<engine::Button>("Main/BtnClose");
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
    if (!created_) {
        created_ = true;
        Create();
    }
    Show();
}

void SelectOptionController::Create() {
    engine::Handle<SelectOptionController> self(this);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi);
    EventDispatcher::Instance().AddListener(
        EventName::ShowBupbleGemoption,
        EventHandler::Of(this, "SetactiveBupblGem", [self](EventName, const std::any&) {
            if (self) self->SetactiveBupblGem();
        }),
        0);
    ID_Option_Choose = {IDMission, 2, false};
    SetDefaulOption();
    UserinteractRewardAds.clear();
}

void SelectOptionController::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi);
    EventDispatcher::Instance().RemoveListener(EventName::ShowBupbleGemoption,
                                               EventHandler::Of(this, "SetactiveBupblGem", nullptr));
}

void SelectOptionController::Show() {
    PopupBase::Show();
    ShowOwned();
    AnimShowPopup(gameObject());
}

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

void SelectOptionController::SetDefaulOption() {
    int look = 2;
    if (DecorateController* scene = DecorateController::Instance())
        for (auto& handle : scene->lstClone)
            if (itemDecorate* item = handle.get(); item && item->ID == IDMission && item->option != 0) look = item->option;
    SetOption(look);
}

void SelectOptionController::LoadAtlast(int, int IDAtlas) {
    DecorateController* scene = DecorateController::Instance();
    const int set = scene ? scene->IDDecorate : 0;
    if (set != 1 && set != 2) return;
    const auto& table = set == 2 ? GameSetting::lstSpriteAtlasDecorateBundle2 : GameSetting::lstSpriteAtlasDecorateBundle1;
    if (!table) return;
    auto it = table->find(std::to_string(IDAtlas) + (set == 2 ? "_Avatar_D2" : "_Avatar"));
    if (it == table->end()) return;
    SpriteAtlas = it->second;
    StartRoutine(ShowPictures());
}

engine::Routine SelectOptionController::ShowPictures() {
    co_await engine::WaitUntil([this] { return !SpriteAtlas.empty(); });
    DecorateController* scene = DecorateController::Instance();
    const bool second = scene && scene->IDDecorate == 2;
    for (int k = 0; k < 3; ++k) {
        engine::Image* picture = imgOption[k].get();
        if (!picture) continue;
        picture->SetSprite(SpriteAtlas, std::to_string(IDMission) + (second ? "_Decorate_D2_" : "_Decorate_") +
                                            std::to_string(k + 1) + "_avar");
        picture->SetNativeSize();
    }
}

void SelectOptionController::SetOption(int look) {
    Click();
    Option = look;
    if (look >= 1 && look <= 3)
        for (int k = 0; k < 3; ++k)
            if (engine::Image* bg = lstImgBGOption[k].get()) bg->SetSprite(lstSprBGOption[k + 1 == look ? 1 : 0]);
    ID_Option_Choose = {IDMission, Option, false};
    if (!checkTut) {
        checkTut = true;
        if (TutorialRunning()) {
            SetShown(btnClose, false);
            SetShown(btnChoose, false);
        }
    } else if (TutorialRunning()) {
        SetShown(btnClose, true);
        SetShown(btnChoose, true);
        EventDispatcher::Instance().Dispatch(EventName::EventTutDecorate);
    }
    EventDispatcher::Instance().Dispatch(EventName::ChangeOptionItemDecorate, std::any(ID_Option_Choose));
}

void SelectOptionController::SetNumGemOption(int gems) {
    if (engine::Image* icon = imgIconGemBupble.get()) icon->SetSprite(lstSprIcon[0]);
    if (engine::Text* number = txtnumGem.get()) number->text = std::to_string(gems);
    if (isShowBupbleAds) AdsLook();
}

void SelectOptionController::SetactiveBupblGem() {
    SetShown(bupbleGem, isShowBupbleGem);
    if (isShowBupbleAds) AdsLook();
}

void SelectOptionController::AdsLook() {
    if (engine::Image* icon = imgIconGemBupble.get()) icon->SetSprite(lstSprIcon[1]);
    if (engine::Text* number = txtnumGem.get()) number->text = engine::Localization::GetTranslation("Free");
}

void SelectOptionController::ChooseOption() {
    Click();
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
    EventDispatcher::Instance().Dispatch(EventName::ChooseOptionItemDecorate, std::any(ID_Option_Choose));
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
            SelectOptionController* picker = self.get();
            if (!picker) return;
            if (!rewarded) {
                picker->Hide();
                return;
            }
            picker->StartRoutine(picker->RewardLook());
            UserinteractRewardAds = {"RewardAds"};
        },
        "Decorate Mission", "AdsChangeDecorate");
}

engine::Routine SelectOptionController::RewardLook() {
    co_await engine::EndOfFrame();
    ID_Option_Choose = {IDMission, Option, true};
    EventDispatcher::Instance().Dispatch(EventName::ChooseOptionItemDecorate, std::any(ID_Option_Choose));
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
