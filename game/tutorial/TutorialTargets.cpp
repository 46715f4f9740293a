// Where each named place of the tutorials is on the current screen.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "effects/ItemCoinTipDW.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/MiniGameLevel.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIChanceHandle.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "map/ButtonMap.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/ManageLevel.h"
#include "map/TopBarMap.h"
#include "map/ControllGiftUnlockMap.h"
#include "map/UIMapHandle.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialFeatures.h"
#include "upgrades/DecorateController.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/MissionController.h"
#include "upgrades/SelectOptionController.h"
#include "upgrades/itemDecorate.h"
#include "upgrades/UpgradeController.h"
#include "tutorial/TutorialManage.h"

namespace {

// Compares without regard to case. Two empty names do not match, so an empty target name selects
// nothing instead of the first unnamed thing. The casts to unsigned char are needed because
// std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Null, destroyed and inactive objects, including those under an inactive parent, all count as not
// shown, so callers can pass a lookup result without testing it first.
bool Shown(const engine::GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

// The object the last lookup found.
engine::Handle<engine::GameObject> lastFound;

// The common last step of the lookups. It writes out and lastFound only on success, so in a loop a
// hidden candidate leaves the previous match in place, and the position and the object stay in
// step.
bool At(engine::GameObject* go, engine::Vec3& out) {
    if (!Shown(go)) return false;
    out = go->transform()->position();
    lastFound = engine::Handle<engine::GameObject>(go);
    return true;
}

// Fails when the map has no manager or no button for the level, as well as when the button is
// hidden.
bool LevelOnMap(int level, engine::Vec3& out) {
    ManageLevel* levels = ManageLevel::Instance();
    DragSelectLevel* button = levels ? levels->Button(level) : nullptr;
    return button && At(button->gameObject(), out);
}

// The path is relative to the start screen's own transform. The screen must be shown before its
// children are searched, so a closed screen yields no target.
bool OnStartScreen(std::string_view path, engine::Vec3& out) {
    LevelScreen* screen = LevelScreen::instance.get();
    if (!screen || !Shown(screen->gameObject())) return false;
    engine::Transform* t = screen->transform()->Find(path);
    return t && At(t->gameObject(), out);
}

// A card of the open upgrade board.
bool UpgradeCard(int index, engine::Vec3& out) {
    // A missing board or card gives false; the card must also be visible, which At checks.
    UpgradeController* popup = UpgradeController::Instance();
    engine::GameObject* card = popup ? popup->CardAt(index) : nullptr;
    return card && At(card, out);
}

// Works like OnStartScreen, but the path starts at the upgrade info panel.
bool InUpgradeInfo(std::string_view path, engine::Vec3& out) {
    InfoUpgrade* info = InfoUpgrade::Instance();
    if (!info || !Shown(info->gameObject())) return false;
    engine::Transform* t = info->transform()->Find(path);
    return t && At(t->gameObject(), out);
}

// The patience bar of the customer on a seat.
HeartTimeLest* SeatBar(int seat) {
    // The seat is a zero-based index into lstBar, unlike the typeBar number that Seat matches. The
    // bar is reached through the seat's current customer and that customer's status object; an
    // empty seat or a hidden bar gives null.
    GameManage* gm = GameManage::Instance();
    if (!gm || seat < 0 || seat >= static_cast<int>(gm->lstBar.size()) || !gm->lstBar[static_cast<size_t>(seat)]) return nullptr;
    CustomerObject* customer = gm->lstBar[static_cast<size_t>(seat)]->ObjCustomerCurrent.get();
    StatusObject* status = customer ? customer->StatusObj.get() : nullptr;
    HeartTimeLest* bar = status ? status->TimeLest.get() : nullptr;
    return bar && Shown(bar->gameObject()) ? bar : nullptr;
}

// Splits off from SeatBar because cusPatience needs the bars themselves and not just one position.
bool BarAt(int seat, engine::Vec3& out) {
    HeartTimeLest* bar = SeatBar(seat);
    return bar && At(bar->gameObject(), out);
}

// The index counts from zero in LstItemBoost and is checked against both ends, so a shorter
// booster list gives no target.
bool BoosterInLevel(int index, engine::Vec3& out) {
    BoostGameplay* boosts = BoostGameplay::Instance();
    if (!boosts || index < 0 || index >= static_cast<int>(boosts->LstItemBoost.size())) return false;
    engine::Button* item = boosts->LstItemBoost[static_cast<size_t>(index)].get();
    return item && At(item->gameObject(), out);
}

// The pointer to member lets one helper serve every button field of ButtonMap; the field is read
// only after the instance is known to exist.
bool OnMapButtons(engine::Handle<engine::GameObject> ButtonMap::*field, engine::Vec3& out) {
    ButtonMap* buttons = ButtonMap::Instance();
    return buttons && At((buttons->*field).get(), out);
}

// The null tests come first, so a caller can pass an Instance() result directly.
bool OfferButton(RescuePopup* offer, engine::Vec3& out) { return offer && offer->btnOK && At(offer->btnOK->gameObject(), out); }

// Builds a name from each slot's type number and compares it with the target's enum name: type 3
// becomes "STORAGE3". The type's number and the digits in the PosTarget name must therefore stay
// in step.
bool Storage(std::string_view name, engine::Vec3& out) {
    GameManage* gm = GameManage::Instance();
    if (!gm) return false;
    bool found = false;
    // The last slot of that kind wins.
    for (const auto& slot : gm->lstStorage)
        if (slot && SameName("STORAGE" + std::to_string(static_cast<int>(slot->_typeStorage)), name) && At(slot->gameObject(), out))
            found = true;
    return found;
}

// Finds a customer by the bar's typeBar, not by its index in lstBar. The target is the customer's
// status object, and with several matches the last one wins.
bool Seat(int typeBar, engine::Vec3& out) {
    GameManage* gm = GameManage::Instance();
    if (!gm) return false;
    bool found = false;
    for (const auto& bar : gm->lstBar) {
        if (!bar || bar->typeBar != typeBar) continue;
        CustomerObject* customer = bar->ObjCustomerCurrent.get();
        StatusObject* status = customer ? customer->StatusObj.get() : nullptr;
        if (!status) continue;
        bool ordered = false;
        // A customer counts only once at least one product image is visible, so the pointer does
        // not go to a customer whose order is not showing yet.
        for (const auto& image : status->LstImgProduct) ordered = ordered || Shown(image ? image->gameObject() : nullptr);
        if (ordered && At(status->gameObject(), out)) found = true;
    }
    return found;
}

// Matches the station's TypePos name with the target's name, so the two enums must spell a place
// alike except for case. The last visible match wins.
bool Station(std::string_view name, engine::Vec3& out) {
    // Set before the search, so the overlay is told of a cooking step even when no station is
    // found.
    if (TutorialManage* overlay = TutorialManage::Instance()) overlay->is_tutorial_cook = true;
    GameManage* gm = GameManage::Instance();
    if (!gm) return false;
    bool found = false;
    for (const auto& station : gm->LstItemClick)
        if (station && SameName(EnumName(station->TypePos), name) && At(station->gameObject(), out)) found = true;
    return found;
}

// At the key gate with keys missing: the first of the ten levels before the gate without its key.
bool LevelToReplay(engine::Vec3& out) {
    const int world = GameSetting::IDWorldMap;
    const int gate = GameSetting::GetKeyUnlock();
    DataManager* data = DataManager::GetInstance();
    // With the gate at level 21, the search goes on only while the player stands at 21 with fewer
    // than 20 keys.
    if (!data || GameData::OnGetLevel(0) != gate || data->GetDataWorld(world).TotalKeys() >= gate - 1) return false;
    // Gate 21 searches levels 11 to 20, while gate 5 is clamped to 1 to 4. The first level without
    // its key settles the result, even if its button is not visible.
    for (int level = std::max(1, gate - 10); level <= gate - 1; ++level)
        if (!GameSetting::CheckKeyDone(world, level)) return LevelOnMap(level, out);
    return false;
}

// These are PosTarget numbers with inclusive bounds. FindTarget tests them before its switch, so a
// case label for a number in these ranges would never be reached.
bool IsStation(int v) { return (v >= 11 && v <= 48) || (v >= 124 && v <= 126) || (v >= 133 && v <= 136); }

}  // namespace

// Runs the position lookup and returns the object that At remembered. The reset keeps an object
// from an earlier lookup from being returned. A target whose point is computed without At, such as
// cusPatience, gives null here although FindTarget succeeds.
engine::GameObject* PositionTarget::TargetObject(PosTarget posTarget) {
    lastFound.Reset();
    engine::Vec3 where{};
    return FindTarget(posTarget, where) ? lastFound.get() : nullptr;
}

// Storage slots, seats and stations are found by number range and name; the other targets go
// through the switch, and those without a case go to FeatureTutorials. A false result leaves out
// unchanged, so callers must check it before using the position.
bool PositionTarget::FindTarget(PosTarget posTarget, engine::Vec3& out) {
    const int v = static_cast<int>(posTarget);
    const std::string_view name = EnumName(posTarget);
    if (v >= 1 && v <= 6) return Storage(name, out);
    // Values 7 to 10 become typeBar 1 to 4.
    if (v >= 7 && v <= 10) return Seat(v - 6, out);
    if (IsStation(v)) return Station(name, out);
    TopBar* top = TopBar::Current();
    switch (posTarget) {
        case PosTarget::modeTopBar: return top && At(top->IconTypeLevel.get(), out);
        case PosTarget::typeTopBar: return top && At(top->iconCoins.get(), out);
        case PosTarget::coditionTopbar: return top && At(top->iconFinish.get(), out);
        // The target is the clock's parent object, not the clock itself.
        case PosTarget::comboMax: return top && top->ClockCombo && At(top->ClockCombo->transform()->parent()->gameObject(), out);
        case PosTarget::coinTips:
            // Several tips can exist at once; hidden ones are skipped and the first visible one is
            // taken.
            for (ItemCoinTipDW* tip : engine::FindObjectsOfType<ItemCoinTipDW>())
                if (At(tip->gameObject(), out)) return true;
            return false;
        case PosTarget::ButtonNeedMore:
            // The level mode picks which of the two offers to look at; any mode other than 0 or 1
            // has no such button.
            if (GameSetting::Mode_Level == 1) return OfferButton(NeedBuyTimes::intance(), out);
            if (GameSetting::Mode_Level == 0) return OfferButton(NeedBuyCus::intance(), out);
            return false;
        case PosTarget::ButtonNSC: return OfferButton(UIChanceHandle::Instance(), out);
        case PosTarget::TxtCoinTopBar: return top && top->txtScore && At(top->txtScore->gameObject(), out);
        // Seat indices count from zero, so timeWait is the second entry of lstBar and timeWait3
        // the fourth.
        case PosTarget::timeWait: return BarAt(1, out);
        case PosTarget::timeWait2: return BarAt(2, out);
        case PosTarget::timeWait3: return BarAt(3, out);
        case PosTarget::cupCakeGamePlay:
        case PosTarget::BoostFastCooking: return BoosterInLevel(2, out);
        case PosTarget::btnPatience: return BoosterInLevel(1, out);
        case PosTarget::cusPatience: {
            // The sum, not the mean, of the two bars' x: the pointer's place in the layout relies on it.
            HeartTimeLest* first = SeatBar(0);
            // Both the first and the fourth seat must have a visible bar, since the point is made
            // from the two together.
            HeartTimeLest* last = SeatBar(3);
            if (!first || !last) return false;
            const engine::Vec3 a = first->transform()->position(), b = last->transform()->position();
            // Bars at x = -3 and x = 5 give x = 2. The height comes from the fourth seat's bar
            // alone, and z is set to 0.
            out = {a.x + b.x, b.y, 0};
            return true;
        }
        case PosTarget::Level2: return LevelOnMap(2, out);
        case PosTarget::Level3: return LevelOnMap(3, out);
        case PosTarget::LevelReplay: return LevelToReplay(out);
        case PosTarget::Level4: return LevelOnMap(4, out);
        // This and the cases below take the level number from GameSetting, so the pointer follows
        // when an unlock level changes.
        case PosTarget::LevelCupcake: return LevelOnMap(GameSetting::LEVEL_UNLOCK_CUPCAKE, out);
        case PosTarget::LevelX2: return LevelOnMap(GameSetting::lvUnlockBoost_3, out);
        case PosTarget::LevelPatience: return LevelOnMap(GameSetting::lvUnlockBoost_5, out);
        case PosTarget::LevelFastCooking: return LevelOnMap(GameSetting::lvUnlockBoost_6, out);
        case PosTarget::LevelNofire: return LevelOnMap(GameSetting::lvUnlockBoost_1, out);
        case PosTarget::LevelBootDouble: return LevelOnMap(GameSetting::lvUnlockBoost_2, out);
        case PosTarget::LevelBoost4: return LevelOnMap(GameSetting::lvUnlockBoost_4, out);
        case PosTarget::LevelBoost11: return LevelOnMap(GameSetting::lvUnlockBoost_11, out);
        case PosTarget::LevelBoost26: return LevelOnMap(GameSetting::lvUnlockBoost_26, out);
        case PosTarget::ButtonUpgradeLS: return OnStartScreen("Main/BtnUpgrade", out);
        case PosTarget::ItemUpgrade: {
            UpgradeController* popup = UpgradeController::Instance();
            // Points at whichever card the board's own index names, while the next two cases use
            // fixed places.
            return popup && UpgradeCard(popup->index, out);
        }
        case PosTarget::ItemMachineJuice: return UpgradeCard(0, out);
        case PosTarget::ItemDonut: return UpgradeCard(3, out);  // item 4 sits at place 3
        case PosTarget::InfoUpgrade: return InUpgradeInfo("Main/Unlock/Info1", out);
        case PosTarget::ClickUpgrade: return InUpgradeInfo("Main/Unlock/BtnUpgrade", out);
        case PosTarget::ButtonCloseUpgrade: {
            UpgradeController* popup = UpgradeController::Instance();
            // The board must be visible before its close button is looked up, and a missing child
            // gives no target.
            engine::Transform* t = popup && Shown(popup->gameObject()) ? popup->transform()->Find("MainPopup/BtnClose") : nullptr;
            return t && At(t->gameObject(), out);
        }
        case PosTarget::ButtonPlay: return OnStartScreen("Main/BtnPlay", out);
        case PosTarget::BoostNofire: return OnStartScreen("Main/Boosters/Boost1", out);
        case PosTarget::BoostX2: return OnStartScreen("Main/Boosters/Boost3", out);
        case PosTarget::BoostDouble: return OnStartScreen("Main/Boosters/Boost6", out);
        case PosTarget::Boost11: return OnStartScreen("Main/Boosters/Boost11", out);
        case PosTarget::Boost26: return OnStartScreen("Main/Boosters/Boost26", out);
        case PosTarget::TextTimeHeart: {
            TopBarMap* bar = TopBarMap::Instance();
            return bar && bar->txtsTimeHeart && At(bar->txtsTimeHeart->gameObject(), out);
        }
        case PosTarget::ButtonShop: return OnMapButtons(&ButtonMap::btnShop, out);
        case PosTarget::ButtonDecorate: return OnMapButtons(&ButtonMap::btnResort, out);
        case PosTarget::ButtonSocial: return OnMapButtons(&ButtonMap::btnSocial, out);
        case PosTarget::btnMiniGame: return OnMapButtons(&ButtonMap::btnPullPill, out);
        case PosTarget::NewResGiftBox: {
            UIMapHandle* map = UIMapHandle::Instance();
            return map && map->currentGiftBox && At(map->currentGiftBox->gameObject(), out);
        }
        case PosTarget::NewResGiftBox_Hand: {
            UIMapHandle* map = UIMapHandle::Instance();
            // Here the target is the hand point inside the gift box; NewResGiftBox targets the box
            // itself.
            return map && map->currentGiftBox && map->currentGiftBox->handPoint && At(map->currentGiftBox->handPoint.get(), out);
        }
        case PosTarget::btnPlayMiniGame: {
            MiniGameLevel* list = MiniGameLevel::Instance();
            // The empty test has to come before the [0] accesses; only the first mini-game level
            // is ever a target.
            return list && !list->lstItemLevel.empty() && list->lstItemLevel[0] && list->lstItemLevel[0]->btnPlay &&
                   At(list->lstItemLevel[0]->btnPlay->gameObject(), out);
        }
        case PosTarget::btnMissionDecorate: return OnMapButtons(&ButtonMap::btnMission, out);
        case PosTarget::btnBackMapDecorate: return OnMapButtons(&ButtonMap::btnBackMap, out);
        case PosTarget::btnDoItMission: {
            MissionController* missions = MissionController::Instance();
            // Only the first mission card is used, and an empty list leaves card null.
            itemmission* card = missions && !missions->lstItemmissionClone.empty() ? missions->lstItemmissionClone[0].get() : nullptr;
            return card && At(card->btnDoit.get(), out);
        }
        case PosTarget::btnChoose: {
            SelectOptionController* picker = SelectOptionController::Instance();
            return picker && At(picker->btnChoose.get(), out);
        }
        case PosTarget::FirstMission: {
            // The built item the area shows, not its hidden template.
            DecorateController* scene = DecorateController::Instance();
            itemDecorate* item = scene && !scene->lstClone.empty() ? scene->lstClone[0].get() : nullptr;
            return item && At(item->gameObject(), out);
        }
        case PosTarget::btnDaily:
            // The feature tutorial's own object is tried first; the map's daily button is used
            // only when that one is null or not shown.
            return At(FeatureTutorials::TargetObject(posTarget), out) || OnMapButtons(&ButtonMap::btnDailyTask, out);
        // FeatureTutorials may have no object for the value; At turns that null into false.
        default: return At(FeatureTutorials::TargetObject(posTarget), out);
    }
}
