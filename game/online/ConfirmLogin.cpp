/*
 * Fills the popup with the server's progress and, on a press of either button, hands that progress
 * and the caller's callback to APIServerManager. Awake binds the labels and buttons; ShowInfo then
 * stores the callback and data before it shows the popup, so it has to run before a press that
 * should carry them. Both buttons lead to Choose, which takes the stored values, hides the popup
 * and only then makes the request. Show and Hide also take and give up the current instance.
 */
#include "online/ConfirmLogin.h"

#include <array>

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/APIServerManager.h"

REGISTER_COMPONENT(ConfirmLogin);

ConfirmLogin* ConfirmLogin::Create(engine::Transform* parent) {
    // On the popup layer when there is one, where the map's popup chain looks for it.
    UIController* ui = UIController::Instance();
    engine::GameObject* root =
        ui ? PopupRegistry::OpenTemplate("ConfirmLogin", *ui) : PopupRegistry::Build("ConfirmLogin", parent);
    if (!root) return nullptr;
    root->SetName("ConfirmLogin");  // the map's popup chain waits while this is open
    return root->GetComponent<ConfirmLogin>();
}

std::string ConfirmLogin::SetWorldName(int id) {
    static constexpr std::array<const char*, 3> worlds{"Map5", "Map6", "Map7"};
    // Ids count from 1 while the array counts from 0: id 1 gives "Map5" and id 3 gives "Map7". Ids
    // such as 0 or 4 return empty here, before they could index outside the array.
    if (id < 1 || id > static_cast<int>(worlds.size())) return {};
    return engine::Localization::GetTranslation(worlds[id - 1]);
}

void ConfirmLogin::Awake() {
    txtMap = Require<engine::Text>("Main/TxtMap");
    txtLevel = Require<engine::Text>("Main/TxtLevel");
    txtCoin = Require<engine::Text>("Main/TxtCoin");
    txtGem = Require<engine::Text>("Main/TxtGem");
    coin = Require<engine::Image>("Main/Coin");
    btnConfirm = Require<engine::Button>("Main/BtnConfirm");
    btnClose = Require<engine::Button>("Main/BtnClose");
    // The listeners hold a handle and test it on each click, instead of relying on a raw `this`.
    engine::Handle<ConfirmLogin> self(this);
    for (auto& button : {btnConfirm, btnClose})
        if (button) button->onClick.AddListener([self] { if (self) self->Choose(); });
}

// Covers a popup destroyed while still shown, where Hide has not given the instance up.
void ConfirmLogin::OnDestroy() {
    GiveUpInstance();
}

void ConfirmLogin::Show() {
    TakeInstance();
    PopupBase::Show();
}

void ConfirmLogin::Hide() {
    GiveUpInstance();
    PopupBase::Hide();
}

void ConfirmLogin::ShowInfo(std::function<void()> chooseData, const StorageData& data, const std::string& map,
                            int level, int coins, int gems) {
    _actionChooseData = std::move(chooseData);
    _storageData = data;
    if (txtMap) txtMap->SetText(map);
    if (txtLevel) txtLevel->SetText("Lv" + std::to_string(level));
    if (txtCoin) txtCoin->SetText(std::to_string(coins));
    if (txtGem) txtGem->SetText(std::to_string(gems));
    // The atlas path is shared state: the fallback is written only when nothing has set it, and it
    // stays set afterwards.
    if (GameSetting::ButtonMapAtlas.empty()) GameSetting::ButtonMapAtlas = "AslatFolder/ButtonMap";
    // World 1 has its own coin picture; every other mapId, 0 included, takes the second one.
    if (coin) coin->SetSprite(GameSetting::ButtonMapAtlas, data.mapId == 1 ? "Ui_topbarmap_coin" : "Ui_topbarmap_coin2");
    Show();
}

void ConfirmLogin::Choose() {
    // The callback moves to a local and the member is then cleared, because a moved-from
    // std::function has no specified content. A second press would therefore carry an empty
    // callback, not the same one again.
    std::function<void()> action = std::move(_actionChooseData);
    _actionChooseData = nullptr;
    // Copied before Hide, so the request below reads no member once the popup has closed.
    const StorageData data = _storageData;
    Hide();
    if (APIServerManager* api = APIServerManager::Instance()) api->ChooseDataServer(action, data);
}
