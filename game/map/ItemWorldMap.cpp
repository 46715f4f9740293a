/*
 * Turns one restaurant's number and key count into a look and a tap action. SetStatus reads the
 * status for IDRes from GameSetting::StatusAllRes and calls UpdateUI, which hands over to
 * ShowLocked or ShowReached and then fills in the texts. ShowReached raises status from 1 to 2
 * once enough keys are in, and ClickItem goes by whatever status the last refresh left. Awake has
 * to bind the children before any of this; UpdateUI does nothing when the binding failed.
 */
#include "map/ItemWorldMap.h"

#include <algorithm>
#include <any>

#include "core/events/EventDispatcher.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/store/GameData.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/ItemSeparateWorld.h"
#include "map/ManageLevel.h"
#include "map/UIMapHandle.h"
#include "map/WorldMap.h"

REGISTER_COMPONENT(ItemWorldMap);

namespace {

constexpr engine::Vec2 IconSize{300, 220};

void Show(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite) {
    // An empty name, which Pick gives for an index past the list, leaves the current picture in
    // place.
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

// The restaurant icons are the map's large pictures: the entry shows them in its own frame.
void SetIcon(const engine::Handle<engine::Image>& image, const std::string& sprite, float grow = 1.f) {
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    // The size comes from IconSize and not from the picture: grow 1 gives 300 x 220, grow 1.02
    // gives 306 x 224.4.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) rect->SetSizeDelta(IconSize * grow);
}

void LoadWorld(int world) {
    if (UIController* ui = UIController::Instance()) ui->LoadingMap(world);
    if (UIMapHandle* map = UIMapHandle::Instance()) map->LoadingMap(world);
}

}  // namespace

bool ItemWorldMap::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"IDRes", "lstImgHeader", "lstImgIconRes", "lstImgBGProgress", "lstImgBgItem",
                                        "IconResLock", "IconResCommingSoon"},
                                error))
        return false;
    return engine::ReadProp(props, "IDRes", IDRes, error) && engine::ReadProp(props, "lstImgHeader", lstImgHeader, error) &&
           engine::ReadProp(props, "lstImgIconRes", lstImgIconRes, error) &&
           engine::ReadProp(props, "lstImgBGProgress", lstImgBGProgress, error) &&
           engine::ReadProp(props, "lstImgBgItem", lstImgBgItem, error) &&
           engine::ReadProp(props, "IconResLock", IconResLock, error) &&
           engine::ReadProp(props, "IconResCommingSoon", IconResCommingSoon, error);
}

void ItemWorldMap::Awake() {
    const auto child = [this](const char* path) { return engine::Handle<engine::GameObject>(RequireChild(path)); };
    txtNameRes = engine::Handle<engine::Text>(Require<engine::Text>("Header/TxtName"));
    txtProgress = engine::Handle<engine::Text>(Require<engine::Text>("Progress/TxtProgress"));
    txtComingsoon = engine::Handle<engine::Text>(Require<engine::Text>("TxtComingSoon"));
    imgBgHeader = engine::Handle<engine::Image>(Require<engine::Image>("Header"));
    imgRes = engine::Handle<engine::Image>(Require<engine::Image>("ImgRes"));
    imgBGProgress = engine::Handle<engine::Image>(Require<engine::Image>("Progress"));
    imgBGItem = engine::Handle<engine::Image>(Require<engine::Image>("."));
    progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>("Progress/Bar"));
    obBGLocked = child("BGLocked");
    obProgressLocked = child("ProgressLocked");
    obHeaderPro = child("HeaderPro");
    obDownload = child("Download");
    obComPlete = child("Complete");
    obComingsoon = child("ComingSoonMark");
    obProgress = child("Progress");
    btnItem = child(".");
    obChid = {child("Header"), child("ImgRes")};
    if (bindingFailed()) return;
    engine::Handle<ItemWorldMap> self(this);
    if (auto* button = btnItem->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            // The listener holds a handle and not this, so a click that arrives after the item is
            // gone finds null and does nothing.
            if (ItemWorldMap* item = self.get()) item->ClickItem();
        });
}

const std::string& ItemWorldMap::Pick(const std::vector<std::string>& sprites, size_t index) const {
    // The result is a reference, so the fallback has to outlive the call; a plain local string
    // would leave the caller with a dangling one.
    static const std::string none;
    return index < sprites.size() ? sprites[index] : none;
}

// Recomputes status from the table on each call, which also drops a 2 that ShowReached set
// earlier; if the table still says 1, ShowReached works it out again from the key count.
void ItemWorldMap::SetStatus() {
    const auto& all = GameSetting::StatusAllRes;
    // An entry the table does not know shows locked.
    if (IDRes == 12) status = 3;
    else status = IDRes >= 0 && static_cast<size_t>(IDRes) < all.size() ? all[static_cast<size_t>(IDRes)] : 0;
    UpdateUI();
}

void ItemWorldMap::UpdateUI() {
    if (bindingFailed()) return;
    SetIcon(imgRes, Pick(lstImgIconRes, static_cast<size_t>(std::max(IDRes, 0))));
    // A status of 2 matches neither branch: calling UpdateUI directly on a complete entry
    // refreshes the icon and the texts and leaves the frame as it is.
    if (status == 0 || status == 3) ShowLocked(status == 3);
    else if (status == 1) ShowReached();
    ShowTexts(GameSetting::GetCurrentKeyRes(IDRes));
}

void ItemWorldMap::ShowLocked(bool comingSoon) {
    SetIcon(imgRes, comingSoon ? IconResCommingSoon : IconResLock, comingSoon ? 1.02f : 1.f);
    Show(obDownload, false);
    SetSprite(imgBgHeader, Pick(lstImgHeader, 0));
    Show(obBGLocked, false);
    Show(obProgressLocked, true);
    Show(obHeaderPro, false);
    Show(obComPlete, false);
    if (comingSoon) Show(obProgress, false);
    else {
        SetSprite(imgBGProgress, Pick(lstImgBGProgress, 0));
        Show(obComingsoon, false);
    }
    txtComingsoon->gameObject()->SetActive(comingSoon);
    SetSprite(imgBGItem, Pick(lstImgBgItem, 0));
    transform()->SetLocalScale({0.95f, 0.95f, 1});
}

void ItemWorldMap::ShowReached() {
    Show(obDownload, false);
    SetSprite(imgBgHeader, Pick(lstImgHeader, 1));
    Show(obBGLocked, false);
    Show(obProgressLocked, false);
    Show(obHeaderPro, true);
    Show(obComPlete, false);
    SetSprite(imgBGProgress, Pick(lstImgBGProgress, 1));
    Show(obComingsoon, false);
    txtComingsoon->gameObject()->SetActive(false);
    SetSprite(imgBGItem, Pick(lstImgBgItem, 1));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta({398, 544});
    transform()->SetLocalScale({1, 1, 1});
    // Moves the header and the icon along y relative to where they are now, so each lift has to be
    // matched by its opposite to bring them back.
    const auto lift = [this](float by) {
        for (auto& part : obChid) {
            if (!part) continue;
            engine::Vec3 at = part->transform()->localPosition();
            at.y += by;
            part->transform()->SetLocalPosition(at);
        }
    };
    // lifted_ keeps repeated refreshes from adding up: with the header at y 100, a reached entry
    // sits at 110 however often this runs. When the keys are complete, the lowering below brings
    // it back to 100 and clears the flag, so the next pass starts from the same height.
    if (!lifted_) lift(10.f);
    lifted_ = true;
    const int id = IDRes;
    // Restaurant 3 needs 30 keys: with 29 the method returns here in the reached look, with 30 it
    // goes on to the complete one. The range test comes first because it guards the index; an id
    // outside the twelve slots stays reached.
    if (id < 0 || static_cast<size_t>(id) >= countKeyRes.size() || GameSetting::GetCurrentKeyRes(id) < countKeyRes[static_cast<size_t>(id)])
        return;
    SetSprite(imgBGItem, Pick(lstImgBgItem, 2));
    SetSprite(imgBGProgress, Pick(lstImgBGProgress, 2));
    Show(obHeaderPro, false);
    SetSprite(imgBgHeader, Pick(lstImgHeader, 2));
    Show(obComPlete, true);
    lift(-10.f);
    lifted_ = false;
    status = 2;
    transform()->SetLocalScale({0.95f, 0.95f, 1});
}

void ItemWorldMap::ShowTexts(int keys) {
    // Slots 1 to 8 hold 10 to 40 keys, so the division below never meets a zero. With 15 keys,
    // restaurant 3 reads 15/30 and its bar stands at 0.5.
    if (IDRes >= 1 && IDRes <= 8) {
        const int need = countKeyRes[static_cast<size_t>(IDRes)];
        txtNameRes->SetText(GameData::RestaurantName[static_cast<size_t>(IDRes)]);
        txtProgress->SetText(std::to_string(keys) + "/" + std::to_string(need));
        progressBar->SetValue(static_cast<float>(keys) / static_cast<float>(need));
        return;
    }
    auto row = ResMap::dicRestaurant.find(IDRes);
    txtNameRes->SetText(row != ResMap::dicRestaurant.end() ? row->second.NameRes : "");
    // This entry gets a fixed label and leaves the bar alone. The label sits under Progress, which
    // ShowLocked hides for the status 3 that SetStatus gives this id.
    if (IDRes == 12) {
        txtProgress->SetText("K9/30");
        return;
    }
    const int need = row != ResMap::dicRestaurant.end() ? row->second.maxLevelRes : 0;
    txtProgress->SetText(std::to_string(keys) + "/" + std::to_string(need));
    // A row without levels shows an empty bar rather than dividing by zero.
    progressBar->SetValue(need > 0 ? std::clamp(static_cast<float>(keys) / static_cast<float>(need), 0.f, 1.f) : 0.f);
}

// Ids outside 1 to 11, 12 included, give 0, for which ClickComplete loads no world.
int ItemWorldMap::WorldOf(int restaurant) {
    if (restaurant >= 1 && restaurant <= 4) return 1;
    if (restaurant >= 5 && restaurant <= 8) return 2;
    if (restaurant >= 9 && restaurant <= 11) return 3;
    return 0;
}

int ItemWorldMap::ScrollLevel(int restaurant) {
    // Indexed by restaurant, with slot 0 as filler. The numbers start over with each world: 60 for
    // restaurant 4 is followed by 3 for restaurant 5, and 92 for 8 by 2 for 9. A value therefore
    // only makes sense on the map of WorldOf(restaurant).
    static constexpr int levels[] = {0, 3, 13, 30, 60, 3, 34, 61, 92, 2, 39, 82};
    return restaurant >= 1 && restaurant <= 11 ? levels[restaurant] : 0;
}

void ItemWorldMap::ClickItem() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    switch (status) {
        case 0: EventDispatcher::Instance().Dispatch<EventName::ClickItemLockRes>(true); return;
        case 3: EventDispatcher::Instance().Dispatch<EventName::ClickItemLockRes>(false); return;
        case 1: ClickReached(); return;
        case 2: ClickComplete(); return;
        default: return;
    }
}

void ItemWorldMap::ClickReached() {
    // Restaurants 1 to 4 get 0 here and so skip the world check; only 5 to 11 can lead to a world
    // switch.
    const int world = IDRes >= 5 && IDRes <= 11 ? WorldOf(IDRes) : 0;
    if (world >= 2 && GameSetting::IDWorldMap != world) {
        if (MapData::IsMapContentPresent(world)) {
            LoadWorld(world);
            return;
        }
        if (WorldMap* popup = WorldMap::Instance())
            if (ItemSeparateWorld* header = popup->Separator(world)) header->SetActiveHand(true);
        return;
    }
    if (WorldMap* popup = WorldMap::Instance()) popup->Hide();
    if (ManageLevel* levels = ManageLevel::Instance()) {
        levels->ScrollMap(GameData::OnGetLevel(0), 0.5f);
        levels->AutoShowLevelKey();
    }
}

void ItemWorldMap::ClickComplete() {
    const int world = WorldOf(IDRes);
    WorldMap* popup = WorldMap::Instance();
    // Compared before a branch below overwrites IDWorldMap: restaurant 6 with world 2 current only
    // scrolls, to 34, while with world 1 current it loads world 2 and does not scroll.
    if (world == GameSetting::IDWorldMap) {
        if (ManageLevel* levels = ManageLevel::Instance()) levels->ScrollMap(ScrollLevel(IDRes), 0.5f);
    } else if (world == 1) {
        GameSetting::IDWorldMap = 1;
        if (UIMapHandle* map = UIMapHandle::Instance()) map->LoadingMap(1);
    } else if (world == 2) {
        GameSetting::IDWorldMap = 2;
        LoadWorld(2);
    } else if (world == 3) {
        GameSetting::ChooseRes = IDRes;
        GameSetting::IDWorldMap = 3;
        LoadWorld(3);
    }
    if (popup) popup->Hide();
}
