/*
 * Runs the popup of the first-purchase event as a three-step state machine whose state lives in
 * the stored player data, not in the object. Awake binds the children and builds one reward cell
 * per table row; each OnEnable then asks Stage where the player stands and binds the single main
 * button to Go, Confirm or Claim. Confirm stores the mark that moves the player on to claiming,
 * and Claim rechecks the stored state before paying. The close button and the end of a claim both
 * leave through Hide, with closing_ keeping the two from overlapping.
 */
#include "shop/FirstPurchaseController.h"

#include <algorithm>
#include <cstdio>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDBShop.h"
#include "data/database/ShopTableRows.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/tracking/ByteBrewTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "shop/AdsRewardGrant.h"
#include "shop/ItemFirstPurchase.h"

REGISTER_COMPONENT(FirstPurchaseController);

namespace {
DataCurrency* Currency() {
    DataManager* data = DataManager::Instance();
    return data ? &data->m_DataCurrency() : nullptr;
}

// A missing data manager and a key that was never written both read as an empty string, so callers
// treat "not loaded" as "not done yet".
std::string Stored(const char* key) {
    DataCurrency* currency = Currency();
    return currency ? currency->GetString(key, "") : std::string();
}

void Store(const char* key, std::string_view value) {
    if (DataCurrency* currency = Currency()) currency->SetString(key, value);
}

// Without player data the count is 0, which keeps Stage at 1 and makes MayClaim refuse.
int PackCount() {
    DataCurrency* currency = Currency();
    return currency ? currency->CountPurchase() : 0;
}

void HideMapButton() {
    if (ButtonMap* buttons = ButtonMap::Instance()) buttons->ChangeStateBtn();
}
}  // namespace

bool FirstPurchaseController::IsValidCode(std::string_view code) {
    if (code.size() != 4) return false;
    for (char c : code)
        if (Alphabet.find(c) == std::string_view::npos) return false;
    return true;
}

// A valid stored code is returned unchanged, so the popup text and the mail show the same one.
// Otherwise four characters are drawn from the 36 in the alphabet and stored at once. When there
// is no player data the store does nothing, and a later call draws a different code.
std::string FirstPurchaseController::Code() {
    std::string code = Stored(CodeKey);
    if (IsValidCode(code)) return code;
    if (!code.empty()) engine::Log::Warning("FirstPurchaseEvent: the stored code \"" + code + "\" is malformed; a new one is drawn");
    code.clear();
    for (int i = 0; i < 4; ++i) code += Alphabet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Alphabet.size())))];
    Store(CodeKey, code);
    return code;
}

// The claim mark plays no part here: a player who has already claimed still gets 3, and it is
// MayClaim that turns the second claim down.
int FirstPurchaseController::Stage() {
    if (PackCount() < 1) return 1;
    return Stored(ConfirmKey).empty() ? 2 : 3;
}

// The tests run in order and the first that fails supplies the logged reason. The code is read
// with Stored rather than Code, because Code would replace a malformed one and the check could
// then never fail.
bool FirstPurchaseController::MayClaim() {
    const char* refused = nullptr;
    if (PackCount() < 1) refused = "no confirmed pack";
    else if (Stored(ConfirmKey) != "1") refused = "the confirmation mail was not opened";
    else if (!IsValidCode(Stored(CodeKey))) refused = "the code is malformed";
    else if (!Stored(ClaimKey).empty()) refused = "the rewards were claimed already";
    if (!refused) return true;
    engine::Log::Warning(std::string("FirstPurchaseEvent: claim refused: ") + refused);
    return false;
}

std::string FirstPurchaseController::Escape(std::string_view text) {
    std::string out;
    // The byte is taken as unsigned because isalnum is undefined for negative values, which bytes
    // above 127 would be as plain char. Multi-byte characters are escaped byte by byte.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
            continue;
        }
        // Room for the percent sign, two hex digits and the terminator: a newline becomes "%0A",
        // an apostrophe "%27".
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

std::string FirstPurchaseController::MailLink() {
    const std::string code = Code();
    DataCurrency* currency = Currency();
    std::string body = "Dear Chef! \n \nYou have made your first purchase in Grillmoor successfully.\n";
    body += "As a thank you, we'd love to give you a special code '" + code + "'.\n";
    body += "Please send this mail to confirm the code and unlock the rewards in Grillmoor. \n\n Thank you and keep enjoying the game.\n \n[Your id:]";
    body += std::to_string(DataLoginUtils::SyncUserId());
    body += "\n[User:]";
    body += currency ? currency->TypeUser() : std::string();
    body += "\n[Platform:]";
    body += "Android";
    // Subject and body are escaped separately, after the body is complete, so that a space, line
    // break or ampersand inside them cannot break the link or start another parameter. The
    // "&body=" between them has to stay unescaped.
    return "mailto:" + GameConstan::MailSupport() + "?subject=" + Escape("Confirm Rewards -Android") + "&body=" + Escape(body);
}

void FirstPurchaseController::Awake() {
    TakeInstance();
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    MainPopup = engine::Handle<engine::GameObject>(RequireChild("Main"));
    Main = MainPopup;
    bg = engine::Handle<engine::GameObject>(RequireChild("Main/BG"));
    ItemFPEPrefab = engine::Handle<engine::GameObject>(RequireChild("Main/BG/ItemFPE"));
    ParentGem = engine::Handle<engine::GameObject>(RequireChild("Main/BG/Gem"));
    btnGo = Require<engine::Button>("Main/BG/BtnGo");
    txtGo = Require<engine::Text>("Main/BG/BtnGo/Label");
    btnClose = Require<engine::Button>("Main/BG/BtnClose");
    txtTitle = Require<engine::Text>("Main/BG/Title");
    txtContent1 = Require<engine::Text>("Main/BG/Content");
    // Everything below dereferences the bound children, so a failed binding stops here; OnEnable
    // makes the same check.
    if (bindingFailed()) return;
    ParentReward.clear();
    if (gameObject()->HasList("ParentReward"))
        for (const auto& slot : gameObject()->List("ParentReward")) ParentReward.push_back(slot);
    ItemFPEPrefab->SetActive(false);
    const auto& rows = ConnectDBShop::firstPurchaseDatas;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row 0 belongs to the gem parent and row i to reward slot i - 1, so row 3 lands in
        // ParentReward[2].
        engine::GameObject* parent = i == 0 ? ParentGem.get() : i - 1 < ParentReward.size() ? ParentReward[i - 1].get() : nullptr;
        if (!parent) {
            engine::Log::Warning("FirstPurchaseEvent: row " + std::to_string(i) + " has no slot; it is paid but not shown");
            parent = ParentGem.get();
        }
        engine::GameObject* copy = engine::Instantiate(ItemFPEPrefab.get(), parent->transform());
        // The copy for row 0 stays hidden, as does one that fell back to the gem parent. Both are
        // still kept in itemFirstPurchases, because Claim clones them for the flight and activates
        // the clones.
        copy->SetActive(i != 0 && parent != ParentGem.get());
        copy->transform()->SetLocalPosition(i == 0 ? engine::Vec3{} : engine::Vec3{-2.f, -2.f, 0.f});
        auto* cell = copy->GetComponent<ItemFirstPurchase>();
        if (!cell) continue;
        cell->SetUp(static_cast<REWARD_TYPE>(rows[i].Type), rows[i].Quantity);
        itemFirstPurchases.emplace_back(cell);
    }
    // A slot the table leaves without a reward is not shown as an empty box; those shown stand
    // centred on the panel, as far apart as the template sets them.
    const size_t filled = std::min(ParentReward.size(), rows.empty() ? size_t{0} : rows.size() - 1);
    // The spacing must be measured before the loop below moves the slots. With fewer than two
    // usable slots it is 0 and a shown slot sits at x = 0.
    const float step = ParentReward.size() >= 2 && ParentReward[0] && ParentReward[1]
                           ? ParentReward[1]->transform()->localPosition().x - ParentReward[0]->transform()->localPosition().x
                           : 0.f;
    for (size_t k = 0; k < ParentReward.size(); ++k) {
        engine::GameObject* slot = ParentReward[k].get();
        if (!slot) continue;
        slot->SetActive(k < filled);
        engine::Vec3 at = slot->transform()->localPosition();
        // Centres the shown slots around x = 0. With two filled slots and a step of 100, slot 0
        // goes to (0 - 0.5) * 100 = -50 and slot 1 to 50.
        at.x = (static_cast<float>(k) - static_cast<float>(filled - 1) / 2.f) * step;
        if (k < filled) slot->transform()->SetLocalPosition(at);
    }
    engine::Handle<FirstPurchaseController> self(this);
    btnClose->onClick.RemoveAllListeners();
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
}

void FirstPurchaseController::OnEnable() {
    if (bindingFailed()) return;
    TakeInstance();
    // StepAside switches Main off before it disables the popup, so showing it again has to switch
    // Main back on.
    Main->SetActive(true);
    GameSetting::CheckScene(bg.get(), imgBlack.get());
    AnimShowPopup(bg.get());
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // Called for its side effect: a code exists in storage from the first showing, before the
    // stage that displays it.
    Code();
    ChooseStage();
}

void FirstPurchaseController::OnDestroy() {
    for (auto& cell : itemFirstPurchases)
        if (cell) engine::Destroy(cell->gameObject());
    itemFirstPurchases.clear();
    if (btnGo) btnGo->onClick.RemoveAllListeners();
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    click = false;
    GiveUpInstance();
}

namespace {
struct StageTerms {
    const char* title;
    const char* content;
    const char* button;
};
// Indexed by stage minus one, so the order of the rows must follow the numbers Stage returns.
constexpr StageTerms Stages[] = {
    {"First Purchase Event/FPE1_Title", "First Purchase Event/FPE1_Content", "First Purchase Event/FPE1_Btn_Go"},
    {"First Purchase Event/FPE2_Title", "First Purchase Event/FPE2_Content", "First Purchase Event/FPE2_Btn_Claim"},
    {"First Purchase Event/FPE3_Title", "First Purchase Event/FPE3_Content", "First Purchase Event/FPE3_Btn_Claim"},
};
}  // namespace

// Runs on every enable and again after the mail link is opened, so the old listener is removed
// first; otherwise one press would run the actions of two stages. The stage is read afresh each
// time, which picks up a pack bought while the popup was disabled.
void FirstPurchaseController::ChooseStage() {
    btnGo->onClick.RemoveAllListeners();
    engine::Handle<FirstPurchaseController> self(this);
    const int stage = Stage();
    const StageTerms& terms = Stages[stage - 1];
    txtTitle->SetText(engine::Localization::Translate(terms.title));
    txtGo->SetText(engine::Localization::Translate(terms.button));
    if (stage == 1) {
        // The first row's quantity is the amount quoted in the invitation text; an empty table
        // gives 0.
        const int headline = ConnectDBShop::firstPurchaseDatas.empty() ? 0 : ConnectDBShop::firstPurchaseDatas[0].Quantity;
        txtContent1->SetText(engine::Localization::Translate(terms.content, {std::to_string(headline)}));
        btnGo->onClick.AddListener([self] {
            if (self) self->Go();
        });
        return;
    }
    if (stage == 2) {
        txtContent1->SetText(engine::Localization::Translate(terms.content, {Code()}));
        btnGo->onClick.AddListener([self] {
            if (self) self->Confirm();
        });
        return;
    }
    txtContent1->SetText(engine::Localization::Translate(terms.content));
    btnGo->onClick.AddListener([self] {
        if (self) self->Claim();
    });
    CanClaim = true;
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    ShowTopbarForClaim();
}

void FirstPurchaseController::ShowTopbarForClaim() {
    MiniTopbar* mini = MiniTopbar::Instance();
    if (!mini) {
        if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(false, true, false, true);
        return;
    }
    if (!mini->show) mini->onShow(false, true, false, true);
    else if (mini->objGem && !mini->objGem->activeSelf()) mini->objGem->SetActive(true);
    else if (mini->objHeart && !mini->objHeart->activeSelf()) mini->objHeart->SetActive(true);
}

void FirstPurchaseController::Go() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnShowShop(GameSupport::TAB_IAP::BUNDLES, false, false);
    else if (UIController* ui = UIController::Instance()) ui->InitPopupShop(GameSupport::TAB_IAP::BUNDLES, false, false);
    ByteBrewTracking::TrackIAPPopupShow("SHOP_BUNDLE", "CLICK_OPEN", "Click_FP");
    userInteract = true;
    StartRoutine(StepAside());
}

// Leaves without going through Hide, so no ShowNavi is sent and the map's InitAutoShowPopup is not
// called while the shop opens. The content disappears at once, and the object itself is disabled
// half a second later.
engine::Routine FirstPurchaseController::StepAside() {
    Main->SetActive(false);
    co_await engine::WaitRealtime(0.5f);
    gameObject()->SetActive(false);
}

void FirstPurchaseController::Confirm() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    // Without a connection neither the link nor the mark is touched, so the player stays at stage
    // 2 and can press again.
    if (!GameConstan::HasInternet()) {
        if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(true);
        return;
    }
    engine::UrlOpener::OpenURL(MailLink());
    // Once this mark is stored Stage returns 3; the button keeps its old listener until
    // ChooseStageLater rebinds it a second later.
    Store(ConfirmKey, "1");
    StartRoutine(ChooseStageLater());
}

engine::Routine FirstPurchaseController::ChooseStageLater() {
    co_await engine::WaitRealtime(1.f);
    ChooseStage();
}

void FirstPurchaseController::Claim() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (click) return;
    // The stage on screen may be older than what is stored (another popup, a restart): the claim
    // pays only what the stored state allows, once.
    if (!MayClaim()) return;
    // Set only after MayClaim agrees, so a refused press does not lock the button. From here on
    // further presses are ignored while the rewards fly.
    click = true;
    for (const auto& row : ConnectDBShop::firstPurchaseDatas) {
        const auto type = static_cast<REWARD_TYPE>(row.Type);
        // Hearts in this table only fly; they pay nothing.
        if (type != REWARD_TYPE::Heart) AdsRewardGrant::Grant(type, row.Quantity, "FPE_CLAIM", "Reward_FPE");
        // The mark is written as soon as the first row has been handled, so an interruption
        // between rows cannot lead to the table being paid again. Writing it again for later rows
        // changes nothing.
        Store(ClaimKey, "1");
        HideMapButton();
    }
    // With no rows the loop never runs, so the mark is stored here and the event still counts as
    // claimed.
    if (ConnectDBShop::firstPurchaseDatas.empty()) Store(ClaimKey, "1");
    engine::Handle<FirstPurchaseController> self(this);
    // Payment is finished by now and the flight is only for show. Each cell sends out a clone,
    // leaving the original in its slot.
    for (auto& cell : itemFirstPurchases) {
        if (!cell) continue;
        engine::GameObject* copy = engine::Instantiate(cell->gameObject(), cell->transform()->parent());
        copy->transform()->SetLocalScale({0.7f, 0.7f, 1.f});
        copy->SetActive(true);
        auto* flying = copy->GetComponent<ItemFirstPurchase>();
        if (!flying) continue;
        flying->Type_Reward = cell->Type_Reward;
        const REWARD_TYPE type = cell->Type_Reward;
        engine::Handle<engine::GameObject> copyHandle(copy);
        // The callback runs after Claim has returned, so it holds handles and tests them: the
        // popup or the clone may be gone by then. The type is captured by value for the same
        // reason.
        flying->Fly([self, type, copyHandle] {
            if (copyHandle) copyHandle->transform()->SetLocalScale({0.f, 0.f, 0.f});
            if (AudioManage* audio = AudioManage::instance.get())
                type == REWARD_TYPE::Coins ? audio->PlayRunCoin() : audio->PlayRunGem();
            if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
            if (MiniTopbar* mini = MiniTopbar::Instance()) mini->UpdateTopbar(true, true, true, true);
            auto& bus = EventDispatcher::Instance();
            if (type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart) bus.Dispatch<EventName::PlusHeart>();
            else if (type == REWARD_TYPE::Coins) bus.Dispatch<EventName::AnimCoinTopbar>();
            else if (type == REWARD_TYPE::Gems) bus.Dispatch<EventName::AnimGemTopbar>();
            if (copyHandle) engine::Destroy(copyHandle.get(), 0.7f);
            // Several clones may land, but the first one to start CloseAfterFlight sets closing_,
            // and those landing during its wait start nothing.
            if (self && !self->closing_) self->StartRoutine(self->CloseAfterFlight());
        });
    }
    // No cell means no landing callback, so the close has to be started directly.
    if (itemFirstPurchases.empty()) StartRoutine(CloseAfterFlight());
    HideMapButton();
}

engine::Routine FirstPurchaseController::CloseAfterFlight() {
    if (closing_) co_return;
    closing_ = true;
    co_await engine::Wait(0.7f);
    // Hide returns at once while closing_ is set, so the flag is lowered just before the call.
    // During the wait it was set on purpose, which makes the close button do nothing. There is no
    // suspension between the two lines, so nothing can slip in.
    closing_ = false;
    Hide();
}

// Only begins the closing: the base class's Hide runs when the animation completes. The flag makes
// a second press during the animation harmless.
void FirstPurchaseController::Hide() {
    if (closing_) return;
    closing_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    if (MiniTopbar* mini = MiniTopbar::Instance())
        if (mini->show) mini->onHide(true);
    CloseAnimation();
}

void FirstPurchaseController::CloseAnimation() {
    GameSetting::HideBlack(imgBlack.get(), 0.f);
    engine::Transform* body = MainPopup->transform();
    const engine::Vec3 s = body->localScale();
    // Both steps scale from the size captured at the start, so 0.7 means 70% of the original and
    // not of the enlarged 1.08. Depth is left unchanged.
    auto scaled = [s](float f) { return engine::Vec3{s.x * f, s.y * f, s.z}; };
    if (auto* group = MainPopup->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.35f);
        engine::Tweens::Fade(group, 0.f, 0.11f).SetEase(engine::Ease::Linear);
    }
    engine::Handle<FirstPurchaseController> self(this);
    // The body swells for 0.04 s and shrinks for 0.15 s, 0.19 s in all; the fade ends earlier, at
    // 0.11 s.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(body, scaled(1.08f), 0.04f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Scale(body, scaled(0.7f), 0.15f).SetEase(engine::Ease::Linear))
        .OnComplete([self] {
            if (!self) return;
            // The qualified call is needed: a plain Hide would reach this class's override and
            // return at the closing_ test. The map is asked for its next automatic popup only
            // after this one has been hidden.
            self->PopupBase::Hide();
            if (UIMapHandle* map = UIMapHandle::Instance()) map->InitAutoShowPopup();
        });
}
