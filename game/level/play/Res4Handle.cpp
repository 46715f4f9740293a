/*
 * Opens restaurant 4's foods and keeps storage, pans and pictures in step with the upgrades. Awake
 * gathers the handles, OnEnable restores the entries whose keys are recorded and then applies
 * looks and cups, and OpenFood reveals the entries newly reached and marks them. Entries 1 and 3
 * each bring a storage and a set of pans, opened by the same helpers on both routes. The places an
 * entry switches on are all in LstFood; LstItem is not used here.
 */
#include "level/play/Res4Handle.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "core/ui/AudioManage.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res4Handle);

namespace {
engine::Handle<engine::Image> First(const std::vector<engine::Handle<engine::Image>>& images) {
    return images.empty() ? engine::Handle<engine::Image>() : images.front();
}
// Places in LstFood that follow the foods at 0 to 7: three meat pans at 8 to 10, three sausage
// pans at 11 to 13, then the machine at 14. The pan helpers pass a count of 3, so the ranges
// touch, and shifting one start means shifting those after it.
constexpr size_t FirstMeatPan = 8, FirstSausagePan = 11, PotatoMachine = 14;
}  // namespace

void Res4Handle::Awake() {
    GameSettingBundles::CheckLoadBundleRes(4);
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgVegeSausage = First(ImagesOf(go, "imgVegeSausage"));
    imgMeat = First(ImagesOf(go, "imgMeat"));
    imgSausage = First(ImagesOf(go, "imgSausage"));
    imgBurger = First(ImagesOf(go, "imgBurger"));
    imgBunSausage = First(ImagesOf(go, "imgBunSausage"));
    imgTuongOt = First(ImagesOf(go, "imgTuongOt"));
    imgVegeMeat = First(ImagesOf(go, "imgVegeMeat"));
    imgTomato = First(ImagesOf(go, "imgTomato"));
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageBurger = ObjectsOf(go, "lstStorageBurger");
    lstStorageSausage = ObjectsOf(go, "lstStorageSausage");
    lstJuice = ObjectsOf(go, "lstJuice");
}

void Res4Handle::OpenStorageBurger() { SizeFirstL(lstStorageBurger, 0, lstStorageBurger.size(), 15); }
void Res4Handle::OpenStorageHotDog() { SizeFirstL(lstStorageSausage, 0, lstStorageSausage.size(), 16); }
void Res4Handle::OpenClockCoffe() { SizeFirstL(ObjClockJuice, 0, ObjClockJuice.size(), 1); }
void Res4Handle::OpenMachineJuice() { SizeFirstL(lstJuice, 0, lstJuice.size(), 1); }
void Res4Handle::OpenPanMeat() { SizeFirstL(LstFood, FirstMeatPan, 3, 2); }
void Res4Handle::OpenPanSausage() { SizeFirstL(LstFood, FirstSausagePan, 3, 3); }

// Each name ends in the level of its own upgrade entry, so entry 12 at level 2 asks for "veges2".
// The looks are set whether or not the food is unlocked yet.
void Res4Handle::SetSpiteTopping() {
    SetLook(imgVegeSausage, "veges" + std::to_string(GetIndexUpgrade(12)), false);
    SetLook(imgMeat, "meat" + std::to_string(GetIndexUpgrade(7)), false);
    SetLook(imgSausage, "sausage" + std::to_string(GetIndexUpgrade(11)), false);
    SetLook(imgBurger, "Base_banh_lv" + std::to_string(GetIndexUpgrade(6)), false);
    SetLook(imgBunSausage, "Base_hotdoglv" + std::to_string(GetIndexUpgrade(10)), false);
    SetLook(imgTuongOt, "ketchup_" + std::to_string(GetIndexUpgrade(13)), true);
    SetLook(imgVegeMeat, "cheese-" + std::to_string(GetIndexUpgrade(9)), false);
    SetLook(imgTomato, "tomato" + std::to_string(GetIndexUpgrade(8)), false);
}

void Res4Handle::OnEnable() {
    ManageRestarant::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayMusicRes4();
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(4);

    struct Restore { const char* key; std::vector<size_t> foods; };
    // Entry numbers and places differ: entry 4 lights place 2, entry 5 place 6 and entry 6 place
    // 3. The same places appear in OpenFood's steps, so a food keeps its place after a restore
    // only while both tables agree.
    const Restore restores[] = {{"UnlockRes4_Food1", {0, 1}}, {"UnlockRes4_Food3", {4, 5}}, {"UnlockRes4_Food4", {2}},
                                {"UnlockRes4_Food5", {6}},    {"UnlockRes4_Food6", {3}},    {"UnlockRes4_Food7", {7}},
                                {"UnlockRes4_Food8", {PotatoMachine}}};
    for (const Restore& r : restores) {
        if (!Unlocked(r.key)) continue;
        for (size_t food : r.foods) SetOn(LstFood, food);
        const std::string key = r.key;
        if (key == "UnlockRes4_Food1") {
            OpenStorageBurger();
            OpenPanMeat();
        } else if (key == "UnlockRes4_Food3") {
            OpenStorageHotDog();
            OpenPanSausage();
        }
    }
    SetSpiteTopping();
    OpenMachineJuice();
}

void Res4Handle::OpenFood() {
    // Stands outside the loop, so the clocks follow upgrade 1 even when no new entry opens.
    OpenClockCoffe();
    const int level = GameSetting::Num_Levels;
    struct Shown { int effect; size_t food; };
    struct Step { int unlock; const char* key; std::vector<Shown> reveals; bool direct; };
    // Reveals run in the order written: entry 1 shows place 1 before 0, and entry 3 shows 5 before
    // 4. The potato machine alone sets direct, which is handed on to Reveal.
    const Step steps[] = {{GameSetting::UnlockFood1, "UnlockRes4_Food1", {{1, 1}, {0, 0}}, false},
                          {GameSetting::UnlockFood3, "UnlockRes4_Food3", {{5, 5}, {4, 4}}, false},
                          {GameSetting::UnlockFood4, "UnlockRes4_Food4", {{2, 2}}, false},
                          {GameSetting::UnlockFood5, "UnlockRes4_Food5", {{6, 6}}, false},
                          {GameSetting::UnlockFood6, "UnlockRes4_Food6", {{3, 3}}, false},
                          {GameSetting::UnlockFood7, "UnlockRes4_Food7", {{7, 7}}, false},
                          {GameSetting::UnlockFood8, "UnlockRes4_Food8", {{8, PotatoMachine}}, true}};
    for (const Step& s : steps) {
        if (level < s.unlock || Unlocked(s.key)) continue;
        for (const Shown& r : s.reveals) Reveal(r.effect, At(LstFood, r.food), s.direct);
        const std::string key = s.key;
        if (key == "UnlockRes4_Food1") {
            OpenStorageBurger();
            OpenPanMeat();
        } else if (key == "UnlockRes4_Food3") {
            OpenStorageHotDog();
            OpenPanSausage();
        }
        // Restaurant 4 opens its foods silently.
        MarkUnlocked(key);
    }
    SetTutorial();
}

// Burger and hot dog ids are shifted so that both template sets count from 1: id 4 flies "Burger3"
// and id 8 "HotDog3". Ids outside 1 to 10 fly nothing.
void Res4Handle::OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) {
    const engine::Vec3 scale{0.65f, 0.65f, 0.65f};
    if (IFDood == 1) FlyTemplate("Juice", startPos, endPos, scale, 0.f, true, {25, 50}, "TableBottom");
    else if (IFDood >= 2 && IFDood <= 5) FlyTemplate("Burger" + std::to_string(IFDood - 1), startPos, endPos, scale, 0.f, false, {}, "TableBottom");
    else if (IFDood >= 6 && IFDood <= 9) FlyTemplate("HotDog" + std::to_string(IFDood - 5), startPos, endPos, scale, 0.f, false, {}, "TableBottom");
    else if (IFDood == 10) FlyTemplate("Potato", startPos, endPos, {0.52f, 0.52f, 0.52f}, 0.f, false, {}, "TableBottom");
}
