/*
 * Draws one upgrade card from its item's table rows and handles taps on it. A refresh starts in
 * OnSetItemData, goes through OnSetData, which loads the rows and picks one of three Show methods,
 * and ends in ApplySize. The loaded values stay in fields that ShowItemInfo hands to the info
 * panel later, so a refresh has to come before the panel opens. OnUpgradeSuccess counts the
 * purchase and repeats the refresh. Preferences keep the reveal marks and the progress counters
 * across sessions.
 */
#include "upgrades/ItemUpgradeBase.h"

#include <algorithm>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/UpgradeCardMotion.h"
#include "upgrades/UpgradeController.h"
#include "upgrades/UpgradeSprites.h"

REGISTER_COMPONENT(ItemDonut);
REGISTER_COMPONENT(ItemRes2);
REGISTER_COMPONENT(ItemRes3);
REGISTER_COMPONENT(ItemRes4);
REGISTER_COMPONENT(ItemRes5);
REGISTER_COMPONENT(ItemRes6);
REGISTER_COMPONENT(ItemRes7);
REGISTER_COMPONENT(ItemRes8);

namespace {

using namespace UpgradeSprites;

// An empty handle is passed over, so the Show methods can name parts that a card's layout does not
// have.
void SetShown(const engine::Handle<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A missing child or component gives an empty handle and no error, so test the handle before each
// use.
template <class T> engine::Handle<T> Optional(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> OptionalChild(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

// What the info panel shows for one card layout. The titles are translation terms, with "" for no
// title; secondLine lets the places value through and burnTime the burn time, and without them the
// panel gets 0.
struct PanelLine {
    const char* title1;
    const char* title2;
    int kind1, kind2;
    bool secondLine, burnTime;
};

// Machine and Pan differ only in the burn time flag. Oven shows just the first of their two lines.
PanelLine LineOf(CardLayout layout) {
    switch (layout) {
        case CardLayout::Machine: return {"Up10", "Up11", 2, 3, true, false};
        case CardLayout::Pan: return {"Up10", "Up11", 2, 3, true, true};
        case CardLayout::Oven: return {"Up10", "", 2, 0, false, false};
        case CardLayout::Food: return {"Up3", "", 1, 0, false, false};
        case CardLayout::Plate: return {"Up11", "", 3, 0, false, false};
    }
    // A layout without a case above gets no titles and zero kinds.
    return {"", "", 0, 0, false, false};
}

// An empty term stays empty text and is never looked up as a translation.
std::string Translated(const std::string& term) { return term.empty() ? std::string() : I18nExtension::GetTextI18n(term); }

}  // namespace

// The chain stops at the first check that fails, so the properties after it are not read and their
// fields keep their defaults.
bool ItemUpgradeBase::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"id", "itemName", "tittle1", "tittle2", "typeOp1", "typeOp2"}, error) &&
           engine::ReadProp(props, "id", id, error) && engine::ReadProp(props, "itemName", itemName, error) &&
           engine::ReadProp(props, "tittle1", tittle1, error) && engine::ReadProp(props, "tittle2", tittle2, error) &&
           engine::ReadProp(props, "typeOp1", typeOp1, error) && engine::ReadProp(props, "typeOp2", typeOp2, error);
}

void ItemUpgradeBase::Awake() {
    engine::Transform* root = transform();
    objUnlockItem = OptionalChild(root, "Unlock");
    ObjLockItem = OptionalChild(root, "Lock");
    imgItem = Optional<engine::Image>(root, "Unlock/ImgItem");
    ObjStar = OptionalChild(root, "Unlock/Stars");
    imgStar1 = Optional<engine::Image>(root, "Unlock/Stars/Star1");
    imgStar2 = Optional<engine::Image>(root, "Unlock/Stars/Star2");
    BtnUpgrade = Optional<engine::Button>(root, "BtnUpgrade");
    cardButton = engine::Handle<engine::Button>(GetComponent<engine::Button>());
    // The same child as BtnUpgrade: one handle takes the taps, the other changes the button's
    // sprite.
    btnImage = Optional<engine::Image>(root, "BtnUpgrade");
    ObjPrice = OptionalChild(root, "BtnUpgrade/Price");
    txtPrice = Optional<engine::Text>(root, "BtnUpgrade/Price/Txt");
    ObjMax = OptionalChild(root, "BtnUpgrade/Max");
    imgCoin = Optional<engine::Image>(root, "BtnUpgrade/Price/Icon");
    ObjRecomemend = OptionalChild(root, "Recommend");
}

// The resting scale is read on each enable. OnDisable has put it back by then, so a reveal stopped
// at scale 0 is not mistaken for the resting size.
void ItemUpgradeBase::OnEnable() {
    if (objUnlockItem) _itemScale = objUnlockItem->transform()->localScale();
    if (imgCoin) GameSetting::ChangeUICoin(imgCoin.get());
}

void ItemUpgradeBase::OnDisable() {
    // The reveal and the pop stop with the card; the picture comes back at its own scale.
    SetShown(ObjRecomemend, false);
    if (objUnlockItem) objUnlockItem->transform()->SetLocalScale(_itemScale);
    // A burst still on screen goes away with the card, and the handle is cleared so that it no
    // longer refers to the destroyed object.
    if (EffectInit) engine::Destroy(EffectInit.get());
    EffectInit.Reset();
}

void ItemUpgradeBase::Start() {
    isSetData = false;
    OnSetItemData(id, true);
}

// Ids count from 1 and the vector from 0. With 8 items, id 8 gives index 7, while ids 0 and 9 give
// null, as does a missing table.
const CardItem* ItemUpgradeBase::Item() const {
    const CardTable* t = table();
    if (!t || id < 1 || id > static_cast<int>(t->items.size())) return nullptr;
    return &t->items[id - 1];
}

// A table with restaurant 0 follows the restaurant being played, as does a card without a table;
// other tables stay with their own number.
int ItemUpgradeBase::Restaurant() const {
    const CardTable* t = table();
    return !t || t->restaurant == 0 ? GameSetting::IDRestaurant : t->restaurant;
}

// Without a DataManager the item counts as level 1.
int ItemUpgradeBase::ItemLevel() const {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetItemUpgradeData(Restaurant(), id) : 1;
}

// The id is stored before the lookup because Item() reads the field, not the argument. The flag is
// only passed on to OnSetData.
void ItemUpgradeBase::OnSetItemData(int idItem, bool flag) {
    if (idItem != id) id = idItem;
    const CardItem* item = Item();
    if (!item) return;
    // The last item of the current restaurant's card is named after its row, read before the rows.
    const std::string path = item->picture.empty() ? itemName + "{0}" : item->picture;
    OnSetData(id, ItemLevel(), path, flag);
    // Must follow OnSetData: SetPicture has changed the sprite by then, and the native size
    // depends on the sprite.
    ApplySize(*item, ItemLevel());
}

// Here index is the item's level, counted from 1, so the current row is index - 1 and the row at
// index is the next level. When no rows are found the fields keep their earlier values.
void ItemUpgradeBase::OnLoadItemData(int idItem, int index) {
    const auto rows_of = ConnectDB::SetUpgradeRest(GameSetting::IDRestaurant);
    if (!rows_of) return;
    const auto found = rows_of->find(idItem);
    if (found == rows_of->end() || found->second.empty()) return;
    const std::vector<TableUpgrade>& rows = found->second;
    const int count = static_cast<int>(rows.size());
    const CardTable* t = table();
    // With three rows, level 3 is read as 2 on these tables: the current values come from rows[1]
    // and the next ones from rows[2].
    if (t && t->clampsRowIndex) index = std::min(index, count - 1);
    // A table short of rows must not read past its end; the last row stands in.
    auto row = [&](int i) -> const TableUpgrade& { return rows[std::clamp(i, 0, count - 1)]; };
    const TableUpgrade& cur = row(index - 1);
    itemName = cur.NameItem;
    itemData = {cur.Index, static_cast<int>(cur.TimeBurn), cur.Slot};
    levelUnlock = cur.levelUnlock;
    if (t && t->storesType) type = cur.Type;
    // With three rows, level 1 takes its price from rows[1]. An unclamped level 3 has no row after
    // it, so current and next are both rows[2].
    const TableUpgrade& next = row(index < count ? index : index - 1);
    coinPrice = next.Price;
    if (txtPrice) txtPrice->SetText(std::to_string(coinPrice));
    gemPrice = next.Price2;
    itemDataUpgrade = {next.Index, static_cast<int>(next.TimeBurn), next.Slot};
    indexRecomed = next.Recomment;
}

// The rows are loaded before the state is decided because they supply levelUnlock, and before a
// Show method runs because ShowOpen builds its key from itemName.
void ItemUpgradeBase::OnSetData(int idProduct, int level, const std::string& path, bool) {
    const CardTable* t = table();
    if (!t) return;
    const int P = GameData::OnGetLevel(0);
    if (t->logsPlayerLevel) engine::Log::Info("ItemUpgradeBase: player level " + std::to_string(P));
    OnLoadItemData(idProduct, level);
    // The key joins the map id and the player's level: map 2 at level 15 looks for "Unlock215".
    // Only its presence counts, not its value.
    const bool gateOpened =
        engine::Prefs::HasKey("Unlock" + std::to_string(GameSetting::IDWorldMap) + std::to_string(P));
    switch (DecideCardState(*t, id, level, P, levelUnlock, gateOpened)) {
        case CardState::Locked: ShowLocked(); return;
        case CardState::Full:
            isUpFull = true;
            ShowFull(path);
            break;
        case CardState::Open: ShowOpen(level, path); break;
    }
    // Locked cards have returned above, so the flag is set only for open and full ones, and only
    // on tables that clamp the row index.
    if (t->clampsRowIndex) isSetData = true;
}

// Gives the upgrade button and the whole card the same tap action. Each refresh comes through here
// again, so the old listeners go first; otherwise one tap would run the action several times. The
// listener holds a handle and does nothing once the card is gone.
void ItemUpgradeBase::SetAction(void (ItemUpgradeBase::*action)()) {
    engine::Handle<ItemUpgradeBase> self(this);
    for (engine::Button* button : {BtnUpgrade.get(), cardButton.get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    }
}

// A locked card still answers taps, but its action opens the lock notice with the required level
// in place of the item's values.
void ItemUpgradeBase::ShowLocked() {
    state_ = CardState::Locked;
    SetShown(objUnlockItem, false);
    SetShown(ObjLockItem, true);
    if (btnImage) btnImage->SetSprite(ButtonLock);
    SetShown(ObjPrice, false);
    SetShown(ObjMax, false);
    SetShown(ObjStar, false);
    SetAction(&ItemUpgradeBase::OnShowLockItem);
}

void ItemUpgradeBase::ShowOpen(int level, const std::string& path) {
    state_ = CardState::Open;
    // One mark per item name and restaurant: an item named "Pan" in restaurant 2 gives "Unlocked:
    // Pan2".
    const std::string key = "Unlocked: " + itemName + std::to_string(GameSetting::IDRestaurant);
    SetShown(objUnlockItem, true);
    if (btnImage) btnImage->SetSprite(ButtonBuy);
    if (BtnUpgrade) BtnUpgrade->interactable = true;
    SetShown(ObjPrice, true);
    SetShown(ObjMax, false);
    SetShown(ObjStar, true);
    SetAction(&ItemUpgradeBase::OnClickUpgradeButton);
    if (engine::Prefs::HasKey(key) || !objUnlockItem) {
        SetShown(ObjLockItem, false);
    } else {
        // The reveal: the picture grows out of the box once per item and restaurant.
        SetShown(ObjLockItem, true);
        engine::Transform* t = objUnlockItem->transform();
        // Scale and position are saved before they are overwritten below, as playUnbox animates
        // back to these two values.
        _itemScale = t->localScale();
        posDefauft = t->localPosition();
        t->SetLocalScale({0.f, 0.f, 0.f});
        t->SetLocalPosition({30.f, -10.f, 0.f});
        StartRoutine(playUnbox());
    }
    // Stored as soon as the reveal starts, not when it ends, so a reveal that was cut short does
    // not play again.
    engine::Prefs::SetString(key, "OK");
    SetPicture(path, level);
    // Level 1 shows no filled star and level 2 shows one; the second star is filled only by
    // ShowFull.
    SetStars(level >= 2 ? 1 : 0);
}

// Uses picture 3 and two stars whatever the stored level is. The tap action stays the same as on
// an open card, so the item's values can still be read.
void ItemUpgradeBase::ShowFull(const std::string& path) {
    state_ = CardState::Full;
    SetShown(objUnlockItem, true);
    SetShown(ObjLockItem, false);
    if (btnImage) btnImage->SetSprite(ButtonMax);
    SetShown(ObjPrice, false);
    SetShown(ObjMax, true);
    SetPicture(path, 3);
    SetStars(2);
    SetAction(&ItemUpgradeBase::OnClickUpgradeButton);
}

// Waits a frame and then one second with the box closed, plays the sound, and moves and grows the
// picture to its resting place in 0.3 seconds.
engine::Routine ItemUpgradeBase::playUnbox() {
    co_await engine::NextFrame();
    co_await engine::Wait(1.f);
    EventDispatcher::Instance().Dispatch<EventName::PlaySoundOpenFood>();
    // The picture may have been destroyed during the wait, so the handle is tested again before
    // use.
    if (!objUnlockItem) co_return;
    engine::Transform* t = objUnlockItem->transform();
    // A local copy lets the completion callback hold just the box's handle and not the card
    // itself. The box is hidden when the growth ends, so it stays visible behind the picture until
    // then.
    engine::Handle<engine::GameObject> cover = ObjLockItem;
    engine::Tweens::LocalMove(t, posDefauft, 0.3f).SetEase(engine::Ease::Linear).SetTarget(objUnlockItem.get());
    engine::Tweens::Scale(t, _itemScale, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(objUnlockItem.get())
        .OnComplete([cover] { SetShown(cover, false); });
    SpawnEffect();
}

void ItemUpgradeBase::SpawnEffect() { UpgradeCardMotion::SpawnBurst(transform(), EffectInit); }

// Built-in pictures are used by name alone. Otherwise the loaded sprite list is asked first, and a
// name it lacks becomes a path such as "Upgrade/Res3/" plus the name.
std::string ItemUpgradeBase::PictureSprite(const std::string& path, int level) const {
    const std::string name = CardPictureName(path, level);
    const CardTable* t = table();
    if (t && t->builtInPictures) return name;
    if (GameSetting::listSpriteRes) {
        auto it = GameSetting::listSpriteRes->find(name);
        if (it != GameSetting::listSpriteRes->end()) return it->second;
    }
    return "Upgrade/Res" + std::to_string(Restaurant()) + "/" + name;
}

void ItemUpgradeBase::SetPicture(const std::string& path, int level) {
    if (imgItem) imgItem->SetSprite(PictureSprite(path, level));
}

void ItemUpgradeBase::ApplySize(const CardItem& item, int level) {
    if (!imgItem) return;
    engine::RectTransform* rect = imgItem->gameObject()->rectTransform();
    if (!rect) return;
    // Read once, before any resize. A later reading would give the size set by the last refresh,
    // and the limit would drift with the pictures.
    if (pictureBox_.x <= 0 || pictureBox_.y <= 0) pictureBox_ = rect->size();
    using K = CardPictureSize::Kind;
    switch (item.size.kind) {
        case K::Placed: break;
        case K::Native: imgItem->SetNativeSize(); break;
        // The native size is restored before scaling, otherwise the factor would apply again on
        // each refresh. A 200 by 100 sprite with factor 0.5 always ends at 100 by 50 here.
        case K::Scaled:
            imgItem->SetNativeSize();
            rect->SetSize({rect->size().x * item.size.factor, rect->size().y * item.size.factor});
            break;
        case K::Fixed: rect->SetSize(item.size.size); break;
        // Level 1 has no size of its own and leaves the rectangle as it is.
        case K::ByLevel:
            if (level == 2) rect->SetSize(item.size.size);
            if (level >= 3) rect->SetSize(item.size.sizeTop);
            break;
    }
    // Art comes at its own size: what is larger than the card's picture box shrinks into it, keeping its
    // shape, so it never covers the stars, the row's heading or the card above.
    const engine::Vec2 size = rect->size();
    if (size.x > pictureBox_.x || size.y > pictureBox_.y) {
        // The smaller ratio wins so that both sides fit. In a 100 by 100 box, a 200 by 50 picture
        // has ratios 0.5 and 2, and becomes 100 by 25.
        const float fit = std::min(pictureBox_.x / size.x, pictureBox_.y / size.y);
        rect->SetSize({size.x * fit, size.y * fit});
    }
}

void ItemUpgradeBase::SetStars(int filled) {
    if (imgStar1) imgStar1->SetSprite(filled >= 1 ? Star : StarEmpty);
    if (imgStar2) imgStar2->SetSprite(filled >= 2 ? Star : StarEmpty);
}

// While the screen is blocked the tap is dropped before any sound or panel. The panel is switched
// on before its instance is asked for.
void ItemUpgradeBase::OnShowLockItem() {
    UpgradeController* screen = UpgradeController::Instance();
    if (screen && screen->Blocked()) return;
    if (screen) screen->ActiveInfo(true);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    if (InfoUpgrade* info = InfoUpgrade::Instance()) info->ShowLockItem(id, levelUnlock);
}

void ItemUpgradeBase::OnClickUpgradeButton() {
    UpgradeController* screen = UpgradeController::Instance();
    if (screen && screen->Blocked()) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonNormalClick();
    ShowItemInfo();
}

// Sends the values kept from the last refresh, while the level is read anew. The table can name
// one item, noPanelItem, that opens no panel.
void ItemUpgradeBase::ShowItemInfo() {
    const CardTable* t = table();
    const CardItem* item = Item();
    if (!t || !item || id == t->noPanelItem) return;
    if (!InfoUpgrade::Instance())
        if (UpgradeController* screen = UpgradeController::Instance()) screen->ActiveInfo(true);
    // Asked for again because switching the panel on may have provided the instance that was
    // missing above.
    InfoUpgrade* info = InfoUpgrade::Instance();
    if (!info) return;
    const int level = ItemLevel();
    // These tables use the titles and value kinds set on the card itself, and hand the panel a
    // picture name, so no ShowPicture call follows.
    if (t->titlesFromCard) {
        const bool second = id != 5 && id != 6;  // the two plates show one line
        info->ShowUnlockItem(level, id, itemData[0], itemDataUpgrade[0], second ? itemData[2] : 0,
                             second ? itemDataUpgrade[2] : 0, coinPrice, gemPrice, Translated(tittle1),
                             Translated(tittle2), typeOp1, typeOp2, itemDataUpgrade[1], item->panelName);
        return;
    }
    const PanelLine line = LineOf(item->layout);
    info->ShowUnlockItem(level, id, itemData[0], itemDataUpgrade[0], line.secondLine ? itemData[2] : 0,
                         line.secondLine ? itemDataUpgrade[2] : 0, coinPrice, gemPrice, Translated(line.title1),
                         Translated(line.title2), line.kind1, line.kind2, line.burnTime ? itemDataUpgrade[1] : 0, "");
    // The panel is handed no picture name on this path; it shows the card's own picture.
    info->ShowPicture(PictureSprite(item->picture, state_ == CardState::Full ? 3 : level), level);
}

// A counter that does not exist yet reads as 0, so the first upgrade stores 1.
void ItemUpgradeBase::OnUpdateProgress() {
    const CardTable* t = table();
    if (!t) return;
    const std::string key = CardCounterKey(*t, GameSetting::IDRestaurant);
    engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 1);
}

// Charges nothing by default; ItemDonut overrides it to take the payment.
void ItemUpgradeBase::AddCoinsGem(int, int) {}

// The refresh reads the level from DataManager, so the new level must be stored before this is
// called or the card redraws the old one.
void ItemUpgradeBase::OnUpgradeSuccess(int idItem) {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayUpgrade();
    OnUpdateProgress();
    SetShown(ObjRecomemend, false);
    OnPlayEffect();
    OnSetItemData(idItem, false);
    SpawnEffect();
}

void ItemUpgradeBase::ShowRecommend(bool on) { SetShown(ObjRecomemend, on); }

bool ItemUpgradeBase::Recommended() const { return ObjRecomemend && ObjRecomemend->activeSelf(); }

void ItemUpgradeBase::OnPlayEffect() {
    if (imgItem) UpgradeCardMotion::PopPicture(imgItem->transform());
}

// The two calls take opposite signs: a price of 60 coins is passed as -60, while gems go to
// MinusGems as a positive number.
void ItemDonut::AddCoinsGem(int _coins, int _gems) {
    const bool onMap = UIMapHandle::Instance() != nullptr;
    const std::string detail = "Item" + std::to_string(id);
    GameConstan::AddCoin("UPGRADE_RES1", TYPE_ECONOMY::SPENT, detail, -_coins, false, false, 0);
    GameConstan::MinusGems("UPGRADE_RES1", detail, _gems, false);
    if (onMap)
        if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
}
