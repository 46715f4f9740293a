/*
 * Fills the backpack popup with a cell for each listed booster the player holds, and shows a
 * booster's details when its cell is tapped. Awake binds the children and builds the cells; each
 * cell keeps its translated texts and passes them back to ShowBoostInfo through the current
 * BackpackController. The counts are read during that build, so a later change in the stored
 * boosters does not reach the cells. Navigation is hidden on opening and shown again by Hide, in
 * both cases only while a map is present.
 */
#include "features/BackpackController.h"

#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/itemBackpack.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(BackpackController);
REGISTER_COMPONENT(itemBackpack);

// The order of the rows is the order in which the cells are created. The table is built on the
// first call and shared by reference afterwards.
const std::vector<BackpackController::Row>& BackpackController::Rows() {
    static const std::vector<Row> rows{
        {REWARD_TYPE::SupperCook, "Boost_1", "Shop6"},      {REWARD_TYPE::DoubleCoins, "Boost_3", "Shop8"},
        {REWARD_TYPE::Patiance, "Boost_5", "Tus27"},        {REWARD_TYPE::FastCooking, "Boost_6", "Tus28"},
        {REWARD_TYPE::NMC, "Boost_7", "BoostInfo_7"},       {REWARD_TYPE::NMT, "Boost_8", "BoostInfo_8"},
        {REWARD_TYPE::ndChance, "Boost_9", "BoostInfo_9"},  {REWARD_TYPE::Cupcake, "Boost_10", "BoostInfo_10"},
        {REWARD_TYPE::EasyCombo, "Boost_11", "BoostInfo_11"}, {REWARD_TYPE::HelpingHand, "Boost_26", "BoostInfo_26"},
    };
    return rows;
}

void BackpackController::Awake() {
    Viewport = engine::Handle<engine::GameObject>(RequireChild("BG/Viewport"));
    auto* cell = RequireChild("BG/Viewport/Cell");
    BoostInfo = engine::Handle<engine::GameObject>(RequireChild("BoostInfo"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    imgBlack2 = engine::Handle<engine::GameObject>(RequireChild("BoostInfo/ImgBlack"));
    bg = engine::Handle<engine::GameObject>(RequireChild("BG"));
    btnClose = Require<engine::Button>("BG/BtnClose");
    btnCloseBoostInfo = Require<engine::Button>("BoostInfo/Panel/BtnClose");
    imgIconBoostInfo = Require<engine::Image>("BoostInfo/Panel/Icon");
    txtNameBoostInfo = Require<engine::Text>("BoostInfo/Panel/Name");
    txtContentBoostInfo = Require<engine::Text>("BoostInfo/Panel/Content");
    if (bindingFailed()) return;
    // The cell is used only after the binding check, since a missing child would leave nothing to
    // take the component from.
    cellTemplate = engine::Handle<itemBackpack>(cell->GetComponent<itemBackpack>());
    engine::Handle<BackpackController> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    btnCloseBoostInfo->onClick.AddListener([self] {
        if (self) self->CloseBoostInfo();
    });
    // Comes last because it needs both Viewport and cellTemplate.
    BuildCells();
}

void BackpackController::BuildCells() {
    DataManager* data = DataManager::GetInstance();
    if (!data || !cellTemplate) return;
    DataCurrency& currency = data->m_DataCurrency();
    for (const Row& row : Rows()) {
        // For the other listed kinds the boost's value is one below the reward's, so reward value
        // 5 reads boost value 4. HelpingHand is mapped by name instead. A new row has to fit the
        // minus-one rule or get a case of its own here.
        const BOOST_TYPE boost = row.type == REWARD_TYPE::HelpingHand ? BOOST_TYPE::BOOST26
                                                                       : static_cast<BOOST_TYPE>(static_cast<int>(row.type) - 1);
        const int count = currency.GetBoost(boost);
        // Boosters the player has run out of get no cell at all, rather than one showing x0.
        if (count <= 0) continue;
        engine::GameObject* go = engine::Instantiate(cellTemplate->gameObject(), Viewport->transform());
        itemBackpack* item = go ? go->GetComponent<itemBackpack>() : nullptr;
        if (!item) continue;
        go->SetName(row.name);
        // The clone is activated explicitly, so it appears even if the template is kept inactive.
        // SetIcon and SetCount do nothing while the cell's image and text are unbound, so the
        // cell's Awake has to have run before they are called.
        go->SetActive(true);
        // Set before SetIcon, which picks the sprite from TYPE.
        item->TYPE = row.type;
        item->SetIcon();
        item->SetCount("x" + std::to_string(count));
        item->strNameBoost = engine::Localization::GetTranslation(row.name);
        item->strContentBoost = engine::Localization::GetTranslation(row.content);
        lstClone.emplace_back(item);
    }
}

void BackpackController::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::CheckScene(bg.get(), imgBlack.get());
    if (GameSetting::isSceneIPAD) imgBlack2->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    AnimShowPopup(bg.get());
    MyFirebaseTracking::TrackShowPopup("BackPack", STATE_POPUP::OPEN);
}

void BackpackController::OnDestroy() {
    // The handles are tested because Awake may have failed to bind the buttons.
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    if (btnCloseBoostInfo) btnCloseBoostInfo->onClick.RemoveAllListeners();
    MyFirebaseTracking::TrackShowPopup("BackPack", STATE_POPUP::CLOSE);
    SceneSingleton::OnDestroy();
}

void BackpackController::Hide() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // Pairs with the HideNavi sent in OnEnable; without it the map's navigation would stay hidden
    // after the backpack closes.
    if (UIMapHandle::Instance()) EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    PopupBase::Hide();
}

// Expects texts that are already translated. The panel is activated last, so it does not open with
// the previous booster's details.
void BackpackController::ShowBoostInfo(const std::string& icon, const std::string& name, const std::string& content) {
    if (bindingFailed()) return;
    imgIconBoostInfo->SetSprite(icon);
    txtNameBoostInfo->SetText(name);
    txtContentBoostInfo->SetText(content);
    BoostInfo->SetActive(true);
}

// Closes the details panel only; the backpack underneath stays open.
void BackpackController::CloseBoostInfo() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (BoostInfo) BoostInfo->SetActive(false);
}

void BackpackController::ClearClone() {
    for (auto& cell : lstClone)
        if (cell) engine::Destroy(cell->gameObject());
    lstClone.clear();
}

void itemBackpack::Awake() {
    imgIcon = Require<engine::Image>("Icon");
    txtCount = Require<engine::Text>("Count");
    btnItem = Require<engine::Button>(".");
    if (bindingFailed()) return;
    engine::Handle<itemBackpack> self(this);
    btnItem->onClick.AddListener([self] {
        if (self) self->ClickItem();
    });
}

void itemBackpack::OnDestroy() {
    if (btnItem) btnItem->onClick.RemoveAllListeners();
}

void itemBackpack::SetIcon() {
    if (imgIcon) imgIcon->SetSprite(RewardIconSprite(TYPE));
}

void itemBackpack::SetCount(const std::string& text) {
    if (txtCount) txtCount->SetText(text);
}

// Hands over the sprite the cell is showing now, so the details panel has the same icon without
// looking it up again by type.
void itemBackpack::ClickItem() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (BackpackController* backpack = BackpackController::Instance())
        backpack->ShowBoostInfo(imgIcon ? imgIcon->sprite() : std::string(), strNameBoost, strContentBoost);
}
