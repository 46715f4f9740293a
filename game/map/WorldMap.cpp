/*
 * Builds a strip of eleven restaurant entries with world headings between them and slides it from
 * world to world. Awake binds the children, fills the strip and starts the routine that brings
 * world 1 into view. The arrows change idWorldMap at once and slide to the middle of that world's
 * entries, while a repeated check derives idWorldMap again from the entries in view, so the
 * position of the strip has the last word. A notice panel opens on the event for a locked
 * restaurant and takes its button's action from that event.
 */
#include "map/WorldMap.h"

#include <algorithm>

#include "map/DownloadBundleMap.h"
#include "core/events/EventDispatcher.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/ItemSeparateWorld.h"
#include "map/ItemWorldMap.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(WorldMap);

namespace {

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Replaces the listeners instead of adding one. ShowNoticeLock needs this: it gives the same
// button a new action on each call, and the old ones would otherwise run as well.
void OnClick(const engine::Handle<engine::GameObject>& go, std::function<void()> fn) {
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

// The world's entries: restaurants 1-4, 5-8 and 9-11.
std::pair<size_t, size_t> EntriesOf(int world) {
    // Indexes from 0 with both ends included: restaurant 5 is index 4, so world 2 is {4, 7}. Ids
    // below 1 count as world 1, ids above 3 as world 3.
    if (world <= 1) return {0, 3};
    if (world == 2) return {4, 7};
    return {8, 10};
}

}  // namespace

bool WorldMap::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"Download", "itemTemplate", "separatorTemplate"}, error)) return false;
    // The chain stops at the first property that fails, so error speaks of that one.
    return engine::ReadProp(props, "Download", Download, error) &&
           engine::ReadProp(props, "itemTemplate", itemTemplate, error) &&
           engine::ReadProp(props, "separatorTemplate", separatorTemplate, error);
}

void WorldMap::Awake() {
    const auto child = [this](const char* path) { return engine::Handle<engine::GameObject>(RequireChild(path)); };
    const auto text = [this](const char* path) { return engine::Handle<engine::Text>(Require<engine::Text>(path)); };
    imgBlack = child("ImgBlack");
    main = child("Main");
    viewPort = child("Main/ViewPort");
    content = child("Main/ViewPort/Content");
    txtIDWorld = text("Main/Title/TxtIDWorld");
    btnNext = child("Main/BtnNext");
    btnBack = child("Main/BtnBack");
    btnClose = child("Main/BtnClose");
    lockDownload = child("LockDownload");
    obPopupNoticeLock = child("NoticeLock");
    imgblack2 = child("NoticeLock/ImgBlack");
    txtHeaderNotice = text("NoticeLock/Panel/Header");
    txtcontentNotice = text("NoticeLock/Panel/Content");
    btnPlay = child("NoticeLock/Panel/BtnPlay");
    txtbtnNotice = text("NoticeLock/Panel/BtnPlay/Label");
    btnCloseNotice = child("NoticeLock/Panel/BtnClose");
    // With a child missing, nothing is registered, built or started; OnEnable makes the same test
    // before it starts the repeated check.
    if (bindingFailed()) return;
    EventDispatcher::Instance().AddListener<EventName::ClickItemLockRes>(EVENT_HANDLER(ShowNoticeLock));
    listening_ = true;
    engine::Handle<WorldMap> self(this);
    OnClick(btnNext, [self] { if (self) self->NextWorld(); });
    OnClick(btnBack, [self] { if (self) self->BackWorld(); });
    OnClick(btnClose, [self] { if (self) self->OnclickBtnClose(); });
    OnClick(btnCloseNotice, [self] { if (self) self->CloseNoticeLock(); });
    // A starting value for the first UpdateUI; LoadData(true) then takes the world from
    // GameSetting.
    idWorldMap = 1;
    UpdateUI();
    LoadData(true);
    StartRoutine(RememberViewport());
}

void WorldMap::OnEnable() {
    SceneSingleton::OnEnable();
    if (bindingFailed()) return;
    GameSetting::CheckScene(obPopupNoticeLock.get(), imgblack2.get());
    // Cancelled first, so enabling the popup again never leaves two checks running. The delay of a
    // second gives the strip time to settle before its position decides the world.
    CancelInvoke("CheckcurrentWorld");
    InvokeRepeating("CheckcurrentWorld", [this] { CheckcurrentWorld(); }, 1.f, 0.2f);
}

void WorldMap::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Awake may have ended before it registered, so the listener is removed only when it got that
    // far.
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::ClickItemLockRes>(EVENT_HANDLER(ShowNoticeLock));
    listening_ = false;
    CancelInvoke();
}

// Discards the entries and headings and builds them anew, so it also serves as a refresh. Only a
// first load resets idWorldMap; later calls keep the world in view.
void WorldMap::LoadData(bool firstLoad) {
    if (firstLoad) idWorldMap = GameSetting::IDWorldMap;
    for (auto& item : ItemsWorldMap)
        if (item) engine::Destroy(item->gameObject());
    ItemsWorldMap.clear();
    // The handles need no clearing, as the calls at the end overwrite each of them, with an empty
    // handle if the template fails.
    for (auto* header : {&CloneWorld2, &CloneWorld3, &CloneWorld4})
        if (*header) engine::Destroy((*header)->gameObject());
    engine::Transform* strip = content->transform();
    for (int id = 1; id <= 11; ++id) {
        engine::GameObject* entry = engine::Prefabs::Instantiate(itemTemplate, strip);
        auto* item = entry ? entry->GetComponent<ItemWorldMap>() : nullptr;
        // A failed entry leaves the list shorter than eleven, which is why TargetFor and
        // CheckcurrentWorld test the size before indexing.
        if (!item) continue;
        entry->SetName("Res" + std::to_string(id));
        item->SetIDes(id);
        entry->SetActive(true);
        item->SetStatus();
        ItemsWorldMap.emplace_back(item);
    }
    const auto header = [this, strip](int world, int index) {
        engine::GameObject* go = engine::Prefabs::Instantiate(separatorTemplate, strip);
        auto* separator = go ? go->GetComponent<ItemSeparateWorld>() : nullptr;
        if (!separator) return engine::Handle<ItemSeparateWorld>();
        go->SetName("World" + std::to_string(world));
        if (index >= 0) go->transform()->SetSiblingIndex(index);
        separator->SetID(world);
        separator->UpdateUI();
        go->SetActive(true);
        return engine::Handle<ItemSeparateWorld>(separator);
    };
    // The order matters: place 10 for world 3 already counts the world 2 heading at 5 and the four
    // restaurants after it. The -1 leaves world 4's heading where Instantiate put it.
    CloneWorld2 = header(2, 5);
    CloneWorld3 = header(3, 10);
    CloneWorld4 = header(4, -1);
}

// Null for world 1, for an unknown world and for a heading that could not be built, so callers
// have to test the result.
ItemSeparateWorld* WorldMap::Separator(int world) const {
    if (world == 2) return CloneWorld2.get();
    if (world == 3) return CloneWorld3.get();
    if (world == 4) return CloneWorld4.get();
    return nullptr;
}

engine::Routine WorldMap::RememberViewport() {
    // The strip's layout settles over the first frames; then world 1's restaurants come into view.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // At a thousandth of a second the slide is in effect a jump. The wait after it lets the tween
    // finish before the resting x is read.
    Slide(TargetFor(1), 0.001f);
    co_await engine::WaitRealtime(0.5f);
    Xdefaulviewport = content->transform()->localPosition().x;
}

// Gives the strip x that centres a world: the midpoint of its first and last entry is moved onto
// the view's x. With entries at 400 and 1000, the view at 0 and the strip at -100, the midpoint
// 700 gives -800.
float WorldMap::TargetFor(int world) const {
    engine::Transform* strip = content->transform();
    const auto [first, last] = EntriesOf(world);
    // With an entry missing the current x comes back, so the slide goes nowhere. World 3 needs
    // index 10, hence all eleven entries.
    if (last >= ItemsWorldMap.size() || !ItemsWorldMap[first] || !ItemsWorldMap[last]) return strip->localPosition().x;
    engine::Transform* parent = strip->parent();
    // All three points are taken in the space of the strip's parent, the one localPosition uses,
    // so their difference can be subtracted directly.
    const float a = parent->InverseTransformPoint(ItemsWorldMap[first]->transform()->position()).x;
    const float b = parent->InverseTransformPoint(ItemsWorldMap[last]->transform()->position()).x;
    const float view = parent->InverseTransformPoint(viewPort->transform()->position()).x;
    return strip->localPosition().x - ((a + b) / 2 - view);
}

void WorldMap::Slide(float to, float seconds) {
    engine::Transform* strip = content->transform();
    // An earlier slide is ended first, or two tweens would pull on the same x when the arrows are
    // clicked quickly. The target set below is the object this call looks for.
    engine::Tweens::Kill(strip->gameObject());
    engine::Tweens::LocalMoveX(strip, to, seconds).SetUpdate(true).SetTarget(strip->gameObject());
}

// Hides the arrow that leads nowhere at either end but never shows one; that is left to the
// callers.
void WorldMap::UpdateUI() {
    if (txtIDWorld) txtIDWorld->SetText(std::to_string(idWorldMap));
    if (idWorldMap == 1) SetShown(btnBack, false);
    if (idWorldMap >= 3) SetShown(btnNext, false);
}

// Tests the entry's position as a single point, so an entry that is partly visible counts only
// when that point lies in the view.
bool WorldMap::Inside(const ItemWorldMap* item) const {
    if (!item || !viewPort) return false;
    auto* view = dynamic_cast<engine::RectTransform*>(viewPort->transform());
    if (!view) return false;
    const engine::Vec3 at = item->transform()->position();
    return view->WorldRect().Contains({at.x, at.y});
}

void WorldMap::CheckcurrentWorld() {
    // Index 9 is the highest one read below, so ten entries are enough here.
    if (ItemsWorldMap.size() < 10) return;
    // Restaurant 3 stands for world 1 and restaurant 10 for world 3; with neither in view it is
    // world 2. If both are visible, world 1 wins.
    if (Inside(ItemsWorldMap[2].get())) {
        idWorldMap = 1;
        SetShown(btnBack, false);
        SetShown(btnNext, true);
    } else if (Inside(ItemsWorldMap[9].get())) {
        idWorldMap = 3;
        SetShown(btnBack, true);
        SetShown(btnNext, false);
    } else {
        idWorldMap = 2;
        SetShown(btnBack, true);
        SetShown(btnNext, true);
    }
    UpdateUI();
}

void WorldMap::NextWorld() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (idWorldMap == 1 || idWorldMap == 2) {
        ++idWorldMap;
        UpdateUI();
        // Hidden on the step from 1 to 2 as well; CheckcurrentWorld shows it again when it finds
        // world 2 in view.
        SetShown(btnNext, false);
        SetShown(btnBack, true);
    }
    // Outside the condition, so a click at world 3 still centres that world again.
    Slide(TargetFor(idWorldMap), 0.5f);
}

void WorldMap::BackWorld() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (idWorldMap == 2 || idWorldMap == 3) {
        --idWorldMap;
        UpdateUI();
        SetShown(btnNext, true);
        // The mirror case: after the step from 3 to 2 the back arrow returns with the next check
        // that finds world 2.
        SetShown(btnBack, false);
    }
    Slide(TargetFor(idWorldMap), 0.5f);
}

void WorldMap::SetLockDownLoad(bool active) { SetShown(lockDownload, active); }

// Works on the heading of the world ahead: world 2's while the player is in world 1, world 3's
// otherwise. The label bound for it is preferred, and the heading's own button is searched only
// without one.
void WorldMap::SetTextDownload() {
    engine::Text* label = GameSetting::IDWorldMap == 1 ? txtbtn2.get() : txtbtn3.get();
    if (!label) {
        ItemSeparateWorld* header = Separator(GameSetting::IDWorldMap == 1 ? 2 : 3);
        engine::Transform* t = header ? header->transform()->Find("BtnDownload/Label") : nullptr;
        label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    if (label) I18nExtension::SetTextI18n(label, Download);
    if (ItemSeparateWorld* header = Separator(GameSetting::IDWorldMap == 1 ? 2 : 3)) header->UpdateUI();
}

// One panel serves two cases: a locked restaurant offers the way to the level that is needed,
// anything else is announced as coming soon with a plain OK. Texts and action are set before the
// panel is shown.
void WorldMap::ShowNoticeLock(bool locked) {
    engine::Handle<WorldMap> self(this);
    if (locked) {
        OnClick(btnPlay, [self] { if (self) self->ClickPlayNotice(); });
        I18nExtension::SetTextI18n(txtHeaderNotice.get(), "RestaurantLocked1");
        I18nExtension::SetTextI18n(txtcontentNotice.get(), "RestaurantLocked2");
        I18nExtension::SetTextI18n(txtbtnNotice.get(), "Play");
    } else {
        OnClick(btnPlay, [self] { if (self) self->ClickOKNotice(); });
        I18nExtension::SetTextI18n(txtHeaderNotice.get(), "Coming soon");
        I18nExtension::SetTextI18n(txtcontentNotice.get(), "ContentComingsoon");
        I18nExtension::SetTextI18n(txtbtnNotice.get(), "OK");
    }
    SetShown(obPopupNoticeLock, true);
}

// Closes the whole popup before ManageLevel takes over, whereas ClickOKNotice closes just the
// notice and keeps the world map open.
void WorldMap::ClickPlayNotice() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    Hide();
    if (ManageLevel* levels = ManageLevel::Instance()) levels->AutoShowLevelKey();
}

void WorldMap::ClickOKNotice() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    SetShown(obPopupNoticeLock, false);
}

void WorldMap::CloseNoticeLock() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    SetShown(obPopupNoticeLock, false);
}

void WorldMap::OnclickBtnClose() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    // A map download in progress keeps the popup: closing it would strand the download.
    if (DownloadBundleMap::Instance()) return;
    Hide();
}

// ShowNavi is sent here, ahead of the base class's closing, so the close button and the notice's
// play button both announce it.
void WorldMap::Hide() {
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    PopupBase::Hide();
}
