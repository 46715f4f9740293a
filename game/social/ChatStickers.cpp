/*
 * Runs the sticker panel and the booster request panel, both of which end in a message sent
 * through GameSocketManager. Each controller collects its children in Awake, takes the shared
 * instance and resets its display in OnEnable, wires its buttons in Start and gives the instance
 * up in OnDisable. The items reach their panel through that instance: a sticker sends itself and
 * closes the panel, while a booster only records the choice in id_boost_select, which AskBoost
 * sends later.
 */
#include "social/ChatStickers.h"

#include <nlohmann/json.hpp>

#include "core/constants/GameConstan.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "map/UIMapHandle.h"
#include "social/GameSocketManager.h"

REGISTER_COMPONENT(ItemSticker);
REGISTER_COMPONENT(StickerController);
REGISTER_COMPONENT(ItemSelectBoost);
REGISTER_COMPONENT(AskBoostController);

namespace {

void NormalClick() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
}

// More than a test: when offline it also opens the map's notice, so call it only in answer to
// something the player did.
bool Online() {
    if (GameConstan::HasInternet()) return true;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->OnInitUINoInternet(false);
    return false;
}

// Replaces the listeners instead of adding to them, so one press runs one action. A null object or
// one without a Button is ignored.
template <class F>
void OnClick(engine::GameObject* go, F action) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(action);
    }
}

// A missing key is a success and leaves field at its default; only a value of the wrong kind fails
// and fills error.
bool ReadInt(const engine::Json& props, const char* key, int& field, std::string& error) {
    if (!props.contains(key)) return true;
    if (!props[key].is_number_integer()) {
        error = std::string(key) + " must be a whole number";
        return false;
    }
    field = props[key].get<int>();
    return true;
}

}  // namespace

// ---- stickers ----

bool ItemSticker::Configure(const engine::Json& props, std::string& error) {
    // The checks stop at the first failure, so error describes that one.
    return engine::CheckKnownKeys(props, {"sticker_id", "category"}, error) &&
           ReadInt(props, "sticker_id", sticker_id, error) && ReadInt(props, "category", _category, error);
}

void ItemSticker::Start() {
    engine::Handle<ItemSticker> self(this);
    OnClick(gameObject(), [self] { if (self) self->SendSticker(); });
}

void ItemSticker::SendSticker() {
    NormalClick();
    // Offline the panel stays open, so the player can press again once connected.
    if (!Online()) return;
    if (GameSocketManager* socket = GameSocketManager::Instance()) socket->SendStickerMsg(sticker_id, _category);
    // Hiding the panel comes last, after the sticker has been handed to the socket.
    if (StickerController* panel = StickerController::Instane.get()) panel->gameObject()->SetActive(false);
}

void StickerController::Awake() {
    // Categories count from 1 while the lists count from 0, so category k is found at index k - 1
    // in all three lists.
    for (int k = 1; k <= Categories; ++k) {
        const std::string n = std::to_string(k);
        contents.emplace_back(RequireChild("Page" + n + "/Content"));
        categories.emplace_back(RequireChild("Tabs/BtnCategory" + n));
        pages.emplace_back(RequireChild("Page" + n));
    }
    for (int k = 1; k <= 3; ++k) emojis.emplace_back(RequireChild("Page4/Content/Emoji" + std::to_string(k)));
}

void StickerController::OnEnable() {
    // After a failed binding the lists may not hold what the code below indexes, so the panel
    // neither takes the instance nor touches its pages.
    if (bindingFailed()) return;
    TakeInstance();
    ShowPage(1);
    bool any = false;
    if (DataManager* data = DataManager::GetInstance()) {
        DataCurrency& currency = data->m_DataCurrency();
        const std::string owned[] = {currency.Emoji_pawlet_1(), currency.Emoji_pawlet_2(), currency.Emoji_pawlet_3()};
        for (int k = 0; k < 3; ++k) {
            // Only the exact text "owned" shows an emoji; any other value hides it.
            const bool has = owned[k] == "owned";
            emojis[k]->SetActive(has);
            any = any || has;
        }
    }
    // Index 3 is the tab of category 4. It shows when at least one emoji is owned; without a
    // DataManager, any stays false and the tab is hidden.
    categories[3]->SetActive(any);
    Number(1);
}

void StickerController::Start() {
    if (bindingFailed()) return;
    engine::Handle<StickerController> self(this);
    // k is captured by value, so each tab keeps its own number after the loop has moved on.
    for (int k = 1; k <= Categories; ++k) OnClick(categories[k - 1].get(), [self, k] { if (self) self->StickerCatagory(k); });
    OnClick(RequireChild("BtnClose"), [self] { if (self) self->CloseSticker(); });
}

void StickerController::OnDisable() {
    GiveUpInstance();
}

// Switches each page on or off in one pass, so a single page shows at a time. Callers pass 1 to 4;
// another number would hide them all.
void StickerController::ShowPage(int category) {
    for (int k = 1; k <= Categories; ++k) pages[k - 1]->SetActive(k == category);
}

// The stickers of categories 1 to 3 are numbered by their place; the earned emojis carry their own.
void StickerController::Number(int category) {
    engine::Transform* content = contents[category - 1]->transform();
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* sticker = content->GetChild(i)->gameObject()->GetComponent<ItemSticker>()) {
            // The place counts all children, also those without an ItemSticker: a sticker, a
            // divider and a sticker get the ids 1 and 3. Reordering the children in the template
            // therefore changes which sticker is sent. These values overwrite those read by
            // Configure.
            sticker->sticker_id = i + 1;
            sticker->_category = category;
        }
}

void StickerController::StickerCatagory(int ID) {
    NormalClick();
    if (ID >= 1 && ID <= 3) {
        ShowPage(ID);
        Number(ID);
    } else if (ID == 4) {
        // Number is not called here, because it would replace the emojis' configured ids. An ID
        // outside 1 to 4 plays the click and changes nothing.
        ShowPage(4);
    }
}

void StickerController::CloseSticker() {
    NormalClick();
    gameObject()->SetActive(false);
}

// ---- the booster request ----

bool ItemSelectBoost::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"idBoost"}, error) && ReadInt(props, "idBoost", idBoost, error);
}

void ItemSelectBoost::Awake() { objCheck = engine::Handle<engine::GameObject>(RequireChild("Check")); }

void ItemSelectBoost::Start() {
    engine::Handle<ItemSelectBoost> self(this);
    OnClick(gameObject(), [self] { if (self) self->SelectBoost(); });
}

void ItemSelectBoost::DisSelect() {
    if (objCheck) objCheck->SetActive(false);
}

// Works as a group with one choice: all check marks are cleared first and this item's own is set
// last, since the item itself is normally in the panel's list and would be cleared again.
void ItemSelectBoost::SelectBoost() {
    NormalClick();
    if (AskBoostController* panel = AskBoostController::Instance.get())
        for (auto& item : panel->lstItemBoost)
            if (item) item->DisSelect();
    AskBoostController::id_boost_select = idBoost;
    if (objCheck) objCheck->SetActive(true);
}

void AskBoostController::Awake() {
    engine::Transform* list = transform()->Find("Boosts");
    if (!list) {
        // The reported failure makes Start return before it wires the buttons.
        ReportBindingFailure("AskBoostController: no Boosts below '" + name() + "'");
        return;
    }
    for (int i = 0; i < list->childCount(); ++i)
        if (auto* item = list->GetChild(i)->gameObject()->GetComponent<ItemSelectBoost>()) lstItemBoost.emplace_back(item);
}

void AskBoostController::OnEnable() {
    TakeInstance();
    // The choice is static and outlives the panel's closing. Without this reset a reopened panel
    // could send the earlier booster while no check mark shows.
    id_boost_select = 0;
    for (auto& item : lstItemBoost)
        if (item) item->DisSelect();
}

void AskBoostController::Start() {
    if (bindingFailed()) return;
    engine::Handle<AskBoostController> self(this);
    OnClick(RequireChild("BtnAsk"), [self] { if (self) self->AskBoost(); });
    OnClick(RequireChild("BtnClose"), [self] { if (self) self->Close(); });
}

void AskBoostController::OnDisable() {
    GiveUpInstance();
}

void AskBoostController::AskBoost() {
    NormalClick();
    if (!Online()) return;
    // With 0, meaning nothing chosen, no request is sent and the panel just closes. Offline the
    // return above keeps both the panel and the choice.
    if (id_boost_select != 0) if (GameSocketManager* socket = GameSocketManager::Instance()) socket->SendRequestBoost(id_boost_select);
    gameObject()->SetActive(false);
}

void AskBoostController::Close() {
    NormalClick();
    gameObject()->SetActive(false);
}
