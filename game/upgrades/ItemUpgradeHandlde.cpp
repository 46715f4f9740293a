/*
 * Shows one upgrade cell as locked, buyable or full, using the rows DataItemUpgrade returns for
 * its id. Awake binds the children, Start loads the rows, and OnSetItemData reads the stored
 * level, from which ShowLevel picks a Show method. Those methods read the first row directly, so
 * they may run only once rows are loaded. The bound children are required: after a failed binding,
 * Start, OnEnable and OnSetItemData return early. OnUpgradeSuccess plays the effects and redraws
 * the cell.
 */
#include "upgrades/ItemUpgradeHandlde.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStars.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/DataItemUpgrade.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/UpgradeCardMotion.h"
#include "upgrades/UpgradeController.h"
#include "upgrades/UpgradeSprites.h"

REGISTER_COMPONENT(ItemUpgradeHandlde);

namespace {

using namespace UpgradeSprites;

// Marks the reveal as seen, per restaurant and item: restaurant 2, item 5 gives "Unlocked2item5".
std::string UnlockKey(int id) {
    return "Unlocked" + std::to_string(GameSetting::IDRestaurant) + "item" + std::to_string(id);
}

void SetShown(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

bool ItemUpgradeHandlde::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id"}, error) && engine::ReadProp(props, "id", id, error);
}

// Level 3 is the top level. Without a DataManager the item counts as not full.
bool ItemUpgradeHandlde::IsFull() const {
    DataManager* manager = DataManager::GetInstance();
    return manager && manager->GetItemUpgradeData(GameSetting::IDRestaurant, id) == 3;
}

void ItemUpgradeHandlde::Awake() {
    // A second call keeps the existing bindings.
    if (bound_) return;
    bound_ = true;
    objUnlockItem = RequireChild("Unlock");
    ObjLockItem = RequireChild("Lock");
    imgItem = Require<engine::Image>("Unlock/ImgItem");
    ObjStar = RequireChild("Unlock/Stars");
    imgStar1 = Require<engine::Image>("Unlock/Stars/Star1");
    imgStar2 = Require<engine::Image>("Unlock/Stars/Star2");
    BtnUpgrade = Require<engine::Button>("BtnUpgrade");
    btnImage = Require<engine::Image>("BtnUpgrade");
    ObjPrice = RequireChild("BtnUpgrade/Price");
    txtPrice = Require<engine::Text>("BtnUpgrade/Price/Txt");
    objPriceGem = RequireChild("BtnUpgrade/PriceGem");
    txtPriceGem = Require<engine::Text>("BtnUpgrade/PriceGem/Txt");
    ObjRecomemend = RequireChild("Recommend");
    txtName = Require<engine::Text>("BtnUpgrade/Label");
    // Tested after all the lookups and before the first use of a handle, since the line below uses
    // one without its own check.
    if (bindingFailed()) return;
    ObjRecomemend->SetActive(false);
}

void ItemUpgradeHandlde::OnEnable() {
    if (bindingFailed()) return;
    // The coin icon is looked up softly, unlike the parts bound in Awake; a cell without it just
    // skips the change.
    if (engine::Transform* icon = transform()->Find("BtnUpgrade/Price/Icon"))
        GameSetting::ChangeUICoin(icon->gameObject()->GetComponent<engine::Image>());
}

void ItemUpgradeHandlde::OnDisable() {
    // Stops tweens tied to the picture's object, such as a Jump still under way.
    if (imgItem) engine::Tweens::Kill(imgItem->gameObject());
    SetShown(ObjRecomemend, false);
    if (EffectInit) engine::Destroy(EffectInit.get());
    EffectInit.Reset();
    // A reveal cut short leaves its picture where it rests.
    if (objUnlockItem && state_ != State::Locked) {
        // The tweens are stopped before the scale is set, or a running one would overwrite it.
        // Scale 1 is also where the reveal ends.
        engine::Tweens::Kill(objUnlockItem.get());
        objUnlockItem->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
}

void ItemUpgradeHandlde::Start() {
    if (bindingFailed()) return;
    // Has to come first, because OnSetItemData returns at once when there are no rows.
    LoadRows();
    OnSetItemData(id, true);
}

// An empty answer keeps the rows loaded earlier, so a failed reload does not blank a working cell.
void ItemUpgradeHandlde::LoadRows() {
    std::vector<ItemUpgrade> rows = DataItemUpgrade::Rows(id);
    if (!rows.empty()) itemUpgrade = std::move(rows);
}

// Loads the rows itself, so it can be asked before Start has run. The level serves as the index of
// the next row: level 1 reads index 1, and level 3 is held at index 2. Without rows the answer is
// 0.
int ItemUpgradeHandlde::GetRecommentUpgrade() {
    LoadRows();
    if (itemUpgrade.empty()) return 0;
    return DataItemUpgrade::RowAt(itemUpgrade, std::min(DataItemUpgrade::Level(id), 2)).Recomment;
}

// The first row's unlock level stands for the whole item; 0 means there are no rows.
int ItemUpgradeHandlde::GetLevelUnlock() {
    LoadRows();
    return itemUpgrade.empty() ? 0 : itemUpgrade[0].levelUnlock;
}

void ItemUpgradeHandlde::OnSetItemData(int index, bool) {
    if (bindingFailed() || itemUpgrade.empty()) return;
    id = index;
    ShowLevel(DataItemUpgrade::Level(id));
}

// The prices are written before the state is chosen, because this step may show the gem price and
// ShowLocked and ShowFull then hide it again. A gem price below 1 is not shown.
void ItemUpgradeHandlde::ShowLevel(int L) {
    const ItemUpgrade& price = DataItemUpgrade::RowAt(itemUpgrade, std::min(L, 2));
    txtPrice->SetText(std::to_string(price.PriceCoin));
    objPriceGem->SetActive(price.PriceGem >= 1);
    if (price.PriceGem >= 1) txtPriceGem->SetText(std::to_string(price.PriceGem));
    const int unlock = itemUpgrade[0].levelUnlock;
    // The order of the tests decides. With unlock level 12, a player at level 10 sees the lock
    // whatever the item's level. At 12 a finished item shows as full, while an unfinished one
    // stays locked as long as GetKeyUnlock returns 12.
    if (GameData::OnGetLevel(0) < unlock) ShowLocked();
    else if (L > 2) ShowFull();
    else if (unlock == GameSetting::GetKeyUnlock()) ShowLocked();
    else ShowUnlocked(L);
}

void ItemUpgradeHandlde::ShowLocked() {
    state_ = State::Locked;
    objUnlockItem->SetActive(false);
    ObjLockItem->SetActive(true);
    btnImage->SetSprite(ButtonLock);
    ObjPrice->SetActive(false);
    ObjStar->SetActive(false);
    objPriceGem->SetActive(false);
    txtName->gameObject()->SetActive(true);
    I18nExtension::SetTextI18n(txtName.get(), "Upgrade/Up51", {{"LEVEL", std::to_string(itemUpgrade[0].levelUnlock)}});
    // Each refresh binds the tap again, so the old listener is removed first; otherwise one tap
    // would open the panel several times.
    BtnUpgrade->onClick.RemoveAllListeners();
    engine::Handle<ItemUpgradeHandlde> self(this);
    BtnUpgrade->onClick.AddListener([self] {
        if (!self) return;
        UpgradeController* screen = UpgradeController::Instance();
        if (screen && screen->Blocked()) return;
        if (screen) screen->ActiveInfo(true);
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
        // Id and unlock level are read at the moment of the tap, through the handle, so they match
        // the cell's current data.
        if (InfoUpgrade* info = InfoUpgrade::Instance()) info->ShowLockItem(self->id, self->itemUpgrade[0].levelUnlock);
    });
}

void ItemUpgradeHandlde::ShowUnlocked(int L) {
    state_ = State::Unlocked;
    const std::string key = UnlockKey(id);
    txtName->gameObject()->SetActive(false);
    btnImage->SetSprite(ButtonBuy);
    BtnUpgrade->interactable = true;
    ObjPrice->SetActive(true);
    ObjStar->SetActive(true);
    objUnlockItem->SetActive(true);
    // The reveal plays once per item and restaurant; later refreshes just hide the box.
    if (engine::Prefs::HasKey(key)) {
        ObjLockItem->SetActive(false);
    } else {
        ObjLockItem->SetActive(true);
        // Saved before the picture is moved below, because Unboxing slides it back to this
        // position.
        posDefauft = objUnlockItem->transform()->localPosition();
        objUnlockItem->transform()->SetLocalScale({0.f, 0.f, 0.f});
        objUnlockItem->transform()->SetLocalPosition({30.f, -10.f, 0.f});
        StartRoutine(Unboxing());
        // Written when the reveal starts, so a refresh during the animation does not start a
        // second one.
        engine::Prefs::SetString(key, "OK");
    }
    BtnUpgrade->onClick.RemoveAllListeners();
    engine::Handle<ItemUpgradeHandlde> self(this);
    BtnUpgrade->onClick.AddListener([self] {
        if (self) self->OnClickUpgradeButton();
    });
    SetPicture(L);
    SetStars(L);
}

// Picture and stars use level 3 directly. The tap stays connected, so a full cell still opens its
// panel.
void ItemUpgradeHandlde::ShowFull() {
    state_ = State::Full;
    txtName->gameObject()->SetActive(false);
    objUnlockItem->SetActive(true);
    ObjLockItem->SetActive(false);
    btnImage->SetSprite(ButtonMax);
    ObjPrice->SetActive(false);
    objPriceGem->SetActive(false);
    ObjStar->SetActive(true);
    SetPicture(3);
    SetStars(3);
    BtnUpgrade->onClick.RemoveAllListeners();
    engine::Handle<ItemUpgradeHandlde> self(this);
    BtnUpgrade->onClick.AddListener([self] {
        if (self) self->OnClickUpgradeButton();
    });
}

// All levels share the image name of the first row, and the level passed along selects the
// picture.
void ItemUpgradeHandlde::SetPicture(int L) {
    imgItem->SetSprite(GetSpriteItemUpgrade::GetSpriteItem(GameSetting::IDRestaurant, itemUpgrade[0].ImageName, L));
}

// Takes the item's level, not a number of stars: 1 fills none, 2 fills the first and 3 fills both.
void ItemUpgradeHandlde::SetStars(int L) {
    imgStar1->SetSprite(L >= 2 ? Star : StarEmpty);
    imgStar2->SetSprite(L >= 3 ? Star : StarEmpty);
}

engine::Routine ItemUpgradeHandlde::Unboxing() {
    co_await engine::NextFrame();
    // The box swells to 1.2 in 0.8 seconds, which ends within the one second wait below, before
    // the picture appears.
    if (ObjLockItem) engine::Tweens::Scale(ObjLockItem->transform(), 1.2f, 0.8f).SetTarget(ObjLockItem.get());
    co_await engine::Wait(1.f);
    EventDispatcher::Instance().Dispatch<EventName::PlaySoundOpenFood>();
    engine::Transform* t = objUnlockItem->transform();
    engine::Handle<engine::GameObject> cover = ObjLockItem;
    engine::Tweens::LocalMove(t, posDefauft, 0.3f).SetEase(engine::Ease::Linear).SetTarget(objUnlockItem.get());
    engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, 1.f}, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(objUnlockItem.get())
        .OnComplete([cover] {
            if (!cover) return;
            cover->SetActive(false);
            // Undoes the swelling once the box is hidden, so that it has its normal size when it
            // is shown again.
            cover->transform()->SetLocalScale({1.f, 1.f, 1.f});
        });
    SpawnEffect();
}

void ItemUpgradeHandlde::OnClickUpgradeButton() {
    UpgradeController* screen = UpgradeController::Instance();
    if (screen && screen->Blocked()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    ShowItemInfo();
}

void ItemUpgradeHandlde::ShowItemInfo() {
    if (itemUpgrade.empty()) return;
    // The panel is switched on before its instance is requested on the next line.
    if (UpgradeController* screen = UpgradeController::Instance()) screen->ActiveInfo(true);
    InfoUpgrade* info = InfoUpgrade::Instance();
    if (!info) return;
    const int L = DataItemUpgrade::Level(id);
    // Levels count from 1 and rows from 0. At level 1 the current values come from index 0, and if
    // NextLevel gives 2 the next ones come from index 1.
    const ItemUpgrade& c = DataItemUpgrade::RowAt(itemUpgrade, L - 1);
    // The next values are those the purchase reaches.
    const ItemUpgrade& n = L >= 3 ? c : DataItemUpgrade::RowAt(itemUpgrade, DataItemUpgrade::NextLevel(id, L) - 1);
    const ItemUpgrade& price = DataItemUpgrade::RowAt(itemUpgrade, std::min(L, 2));  // the price the cell shows
    info->SetUIItem(id, L, c.Time, n.Time, c.CostCoin, n.CostCoin, c.Slot, n.Slot, price.PriceCoin, price.PriceGem,
                    itemUpgrade[0].ImageName);
}

// Call it after the new level is stored: the redraw reads the level again and would otherwise show
// the old one.
void ItemUpgradeHandlde::OnUpgradeSuccess(int idItem) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayUpgrade();
    SetShown(ObjRecomemend, false);
    PopPicture();
    OnSetItemData(idItem, false);
    SpawnEffect();
}

void ItemUpgradeHandlde::ShowRecommend(bool on) { SetShown(ObjRecomemend, on); }

void ItemUpgradeHandlde::PopPicture() { UpgradeCardMotion::PopPicture(imgItem ? imgItem->transform() : nullptr); }

// Lifts the picture by 10 and brings it back to the height read at the call. With delay 0.5 and
// duration 0.2 the whole move takes 0.9 seconds, as each direction uses the full duration. The
// sequence is tied to the picture's object, which lets OnDisable stop it.
void ItemUpgradeHandlde::Jump(float delay, float duration) {
    engine::RectTransform* icon_rect = imgItem ? imgItem->gameObject()->rectTransform() : nullptr;
    if (!icon_rect) return;
    const float y = icon_rect->anchoredPosition().y;
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(engine::Tweens::AnchorPosY(icon_rect, y + 10.f, duration).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::AnchorPosY(icon_rect, y, duration).SetEase(engine::Ease::Linear))
        .SetTarget(imgItem->gameObject());
}

// The burst is kept in EffectInit so that OnDisable can destroy it if the cell closes early.
void ItemUpgradeHandlde::SpawnEffect() { UpgradeCardMotion::SpawnBurst(transform(), EffectInit); }
