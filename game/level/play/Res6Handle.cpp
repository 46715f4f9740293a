/*
 * Runs restaurant 6's unlocks, lays out its juice machine and keeps a figure walking to and fro.
 * One list of steps feeds both RunRestore in OnEnable and RunUnlockSteps in OpenFood. The walk is
 * separate from the food logic: Start launches it, and its two halves then start each other
 * through tween callbacks.
 */
#include "level/play/Res6Handle.h"

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res6Handle);

void Res6Handle::Awake() {
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgOlive = FirstImage(go, "imgOlive");
    imgBread = FirstImage(go, "imgBread");
    imgCheese = FirstImage(go, "imgCheese");
    imgTomato = FirstImage(go, "imgTomato");
    imgEgg = FirstImage(go, "imgEgg");
    imgKemdau = FirstImage(go, "imgKemdau");
    imgSocola = FirstImage(go, "imgSocola");
    Maynuoc = FirstImage(go, "Maynuoc");
    machineCake = FirstImage(go, "machineCake");
    imgCake = FirstImage(go, "imgCake");
    imgBG1 = FirstImage(go, "imgBG1");
    imgBG2 = FirstImage(go, "imgBG2");
    imgban1 = FirstImage(go, "imgban1");
    imgban2 = FirstImage(go, "imgban2");
    ThotMeat = FirstImage(go, "ThotMeat");
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageBread = ObjectsOf(go, "lstStorageBread");
    lstStorageEgg = ObjectsOf(go, "lstStorageEgg");
    lstJuice = ObjectsOf(go, "lstJuice");
    // With no match rectBoy keeps what it had; if that is empty, OnMoveBoyPos returns at once and
    // no walk starts.
    if (auto boy = ObjectsOf(go, "rectBoy"); !boy.empty()) rectBoy = boy.front();
}

void Res6Handle::OpenStorageBread() { SizeAll(lstStorageBread, 6); }
void Res6Handle::OpenStorageEgg() { SizeAll(lstStorageEgg, 7); }

// The position of each step matters, because OnEnable restores by index into this list: inserting
// or moving a step means renumbering there. Index 4, for example, is entry 8, while entry 6 sits
// at index 5.
std::vector<ResUnlockHandle::UnlockStep> Res6Handle::Steps() {
    using G = GameSetting;
    return {{G::UnlockFood1, "UnlockRes6_Food1", {{0, 0}}, false, [this] { OpenStorageBread(); SizeFirstL(LstFood, 10, 3, 2); }},
            {G::UnlockFood3, "UnlockRes6_Food3", {{4, 4}}, false, [this] { OpenStorageEgg(); SizeFirstL(LstFood, 7, 3, 3); }},
            {G::UnlockFood4, "UnlockRes6_Food4", {{1, 1}}},
            {G::UnlockFood5, "UnlockRes6_Food5", {{5, 5}}},
            {G::UnlockFood8, "UnlockRes6_Food8", {{7, 13}}, true},
            {G::UnlockFood6, "UnlockRes6_Food6", {{3, 3}, {2, 2}}},
            {G::UnlockFood7, "UnlockRes6_Food7", {{6, 6}}},
            {G::UnlockFood9, "UnlockRes6_Food9", {{8, 14}}},
            {G::UnlockFood10, "UnlockRes6_Food10", {{9, 15}}}};
}

void Res6Handle::SetSpiteTopping() {
    Look(imgEgg, "trung", 9, true);
    Look(imgBread, "Bread", 12, true);
    Look(imgOlive, "olive", 10, true);
    Look(imgTomato, "cachua", 11, false);
    Look(imgCheese, "cheeseGP", 13, true);
    Look(imgKemdau, "BlueBerry", 16, false);
    Look(imgSocola, "Ocque", 17, false);
    // These four pictures have fixed names and follow no upgrade level.
    SetLook(imgban1, "bantren", false);
    SetLook(imgban2, "Banduoi", false);
    SetLook(imgBG1, "BG-2", false);
    SetLook(imgBG2, "BG-1", false);
    Look(ThotMeat, "Thot", 5, false);
    Look(Maynuoc, "maynuoc", 1, true);
    Look(machineCake, "Lo", 4, true);
    Look(imgCake, "catalan-cream", 15, true);
}

void Res6Handle::OnEnable() {
    ManageRestarant::OnEnable();
    PlayResMusic("bgm_res6", GameSetting::VolumeRes6);
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(6);
    // Entries 1, 3, 5, 4, 8, 7, 6, 9, 10.
    RunRestore(Steps(), {0, 1, 3, 2, 4, 6, 5, 7, 8});
    SetSpiteTopping();
}

// Gives one place per station, so level 2 returns two. A level outside 1 to 3 returns the empty
// list, and the caller's loop then does nothing. Both lists are static, so the returned reference
// stays valid after the call.
const std::vector<Res6Handle::JuicePlace>& Res6Handle::JuicePlaces(int level) {
    static const std::vector<std::vector<JuicePlace>> places{
        {{{-4.9f, -74}, {-13, 63}}},
        {{{-50.4f, -80}, {-55.9f, 63}}, {{30, -82.9f}, {30, 62.3f}}},
        {{{-74, -89}, {-70.1f, 64.7f}}, {{-12.6f, -89.3f}, {-12.7f, 64.7f}}, {{47.6f, -89.8f}, {43.6f, 65.1f}}}};
    static const std::vector<JuicePlace> none;
    return level >= 1 && level <= 3 ? places[static_cast<size_t>(level - 1)] : none;
}

// Stations spread out as their number grows: station 0 stands at x -4.9 at level 1 and at -74 at
// level 3. Clocks are just moved here, to stay with their stations; switching them is left to
// OpenClockJuice.
void Res6Handle::OpenMachineJuice() {
    const auto& places = JuicePlaces(GetIndexUpgrade(1));
    for (size_t i = 0; i < places.size(); ++i) {
        if (engine::GameObject* station = At(lstJuice, i)) {
            station->SetActive(true);
            station->transform()->SetLocalPosition({places[i].station.x, places[i].station.y, 0});
        }
        if (engine::GameObject* clock = At(ObjClockJuice, i))
            clock->transform()->SetLocalPosition({places[i].clock.x, places[i].clock.y, 0});
    }
}

void Res6Handle::OpenClockJuice() { SizeAll(ObjClockJuice, 1); }

void Res6Handle::OpenFood() {
    OpenMachineJuice();
    OpenClockJuice();
    RunUnlockSteps(Steps(), true);
    SetTutorial();
}

void Res6Handle::Start() { OnMoveBoyPos(); }

// First half of the walk: jump to startBoyPos, then take 6 s to reach endBoyPos. Completion calls
// OnMoveBoyBack, which calls this again, so a round takes 12 s and repeats until a half finds no
// figure.
void Res6Handle::OnMoveBoyPos() {
    engine::RectTransform* boy = rectBoy ? rectBoy->rectTransform() : nullptr;
    if (!boy) return;
    boy->SetAnchoredPosition(startBoyPos);
    // The callbacks run after this method has returned, so they hold a handle and test it before
    // use instead of relying on a bare this.
    engine::Handle<Res6Handle> self(this);
    callBack1 = engine::Tweens::AnchorPos(boy, endBoyPos, 6.f)
                    .OnStart([self] {
                        if (self && self->rectBoy) self->rectBoy->transform()->SetLocalScale({45, 45, 45});
                    })
                    .OnComplete([self] {
                        if (self) self->OnMoveBoyBack();
                    });
}

void Res6Handle::OnMoveBoyBack() {
    engine::RectTransform* boy = rectBoy ? rectBoy->rectTransform() : nullptr;
    if (!boy) return;
    // The negative x scale mirrors the figure for the way back; the next forward half sets it to
    // 45 again when its tween starts.
    boy->transform()->SetLocalScale({-45, 45, 45});
    engine::Handle<Res6Handle> self(this);
    callBack2 = engine::Tweens::AnchorPos(boy, startBoyPos, 6.f).OnComplete([self] {
        if (self) self->OnMoveBoyPos();
    });
}

// Id 10 flies the plain "Cake", while 11 and 12 fly "Cake1" and "Cake2". Bread and egg ids are
// shifted to count from 1, so 4 flies "Bread3" and 8 "Egg3". Ids outside 1 to 12 fly nothing.
void Res6Handle::OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) {
    if (IFDood == 1) FlyTemplate("Juice", startPos, endPos, {0.9f, 0.9f, 0.9f}, 0.f);
    else if (IFDood >= 2 && IFDood <= 5) FlyTemplate("Bread" + std::to_string(IFDood - 1), startPos, endPos, {0.6f, 0.6f, 0.6f}, 0.f);
    else if (IFDood >= 6 && IFDood <= 9) FlyTemplate("Egg" + std::to_string(IFDood - 5), startPos, endPos, {0.6f, 0.6f, 0.6f}, 0.f);
    else if (IFDood == 10) FlyTemplate("Cake", startPos, endPos, {0.8f, 0.8f, 0.8f}, 0.f);
    else if (IFDood == 11 || IFDood == 12) FlyTemplate("Cake" + std::to_string(IFDood - 10), startPos, endPos, {0.8f, 0.8f, 0.8f}, 0.f);
}
