/*
 * Runs the kitchen of restaurant 7 from a single step table. Awake fills the image and object
 * lists, OnEnable turns on what saved keys say was unlocked before, and OpenFood then reveals what
 * the running level newly reaches. Both passes walk the table built by Steps(), so a food and its
 * stations come on together either way. Upgrade levels decide how many plates, toasts and cups are
 * on and which sprites they show.
 */
#include "level/play/Res7Handle.h"

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res7Handle);

void Res7Handle::Awake() {
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgBG1 = FirstImage(go, "imgBG1");
    imgBG2 = FirstImage(go, "imgBG2");
    imgban1 = FirstImage(go, "imgban1");
    imgRedCabbage = FirstImage(go, "imgRedCabbage");
    imgMeat = FirstImage(go, "imgMeat");
    imgBroccoli = FirstImage(go, "imgBroccoli");
    imgDumplings = FirstImage(go, "imgDumplings");
    imgSausage = FirstImage(go, "imgSausage");
    imgCheese = FirstImage(go, "imgCheese");
    imgBrezel = FirstImage(go, "imgBrezel");
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageToas = ObjectsOf(go, "lstStorageToas");
    lstStorageMeat = ObjectsOf(go, "lstStorageMeat");
    lstJuice = ObjectsOf(go, "lstJuice");
}

// The upgrade level of item 6 is the number of plates turned on: level 2 gives the first two.
void Res7Handle::OpenStorageMeat() { SizeAll(lstStorageMeat, 6); }
void Res7Handle::OpenStorageToas() { SizeAll(lstStorageToas, 7); }

std::vector<ResUnlockHandle::UnlockStep> Res7Handle::Steps() {
    using G = GameSetting;
    // Each pair is {effect, food slot}, and the two numbers can differ: the last row reveals slots
    // 8 and 7, both with effect 7. SizeFirstL takes a start, a count and an item, so the first row
    // sizes slots 9 to 11 by item 2 and the third row slots 12 to 14 by item 3. The table is
    // rebuilt on each call and so holds the current unlock levels.
    return {{G::UnlockFood1, "UnlockRes7_Food1", {{0, 0}}, false, [this] { OpenStorageMeat(); SizeFirstL(LstFood, 9, 3, 2); }},
            {G::UnlockFood4, "UnlockRes7_Food4", {{1, 1}}, true, [this] { OpenStorageToas(); }},
            {G::UnlockFood5, "UnlockRes7_Food5", {{2, 2}}, false, [this] { SizeFirstL(LstFood, 12, 3, 3); }},
            {G::UnlockFood6, "UnlockRes7_Food6", {{3, 3}}},
            {G::UnlockFood7, "UnlockRes7_Food7", {{4, 4}}},
            {G::UnlockFood8, "UnlockRes7_Food8", {{5, 5}}},
            {G::UnlockFood9, "UnlockRes7_Food9", {{6, 6}}},
            {G::UnlockFood3, "UnlockRes7_Food3", {{7, 8}, {7, 7}}, true}};
}

void Res7Handle::SetSpiteTopping() {
    Look(imgMeat, "Mf_base1lv", 9, true);
    Look(imgBroccoli, "Mf_toping2lv", 11, true);
    Look(imgDumplings, "Mf_top1lv", 12, true);
    Look(imgRedCabbage, "lv", 10, true);
    Look(imgSausage, "Sd2_top2lv", 15, true);
    Look(imgCheese, "Sd2_top1lv", 16, true);
    Look(imgBrezel, "Brezel_up", 14, false);
}

void Res7Handle::OpenFruitCups() {
    // Two upgrades meet here: item 13 picks the sprite and item 4 the number of cups. With item 4
    // at level 2, cups 0 and 1 come on; an empty slot is skipped but still uses up its index.
    const std::string sprite = "Sd_empty_lv" + std::to_string(GetIndexUpgrade(13));
    const int cups = GetIndexUpgrade(4);
    for (size_t i = 0; i < LstItem.size() && static_cast<int>(i) < cups; ++i) {
        engine::GameObject* cup = At(LstItem, i);
        if (!cup) continue;
        cup->SetActive(true);
        if (auto* image = cup->GetComponent<engine::Image>()) SetLook(engine::Handle<engine::Image>(image), sprite, true);
    }
}

void Res7Handle::OnEnable() {
    ManageRestarant::OnEnable();
    SizeAll(lstJuice, 1);
    OpenFruitCups();
    PlayResMusic("GP_Res_7", GameSetting::VolumeRes7);
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(7);
    RunRestore(Steps());
    SetSpiteTopping();
}

void Res7Handle::OpenFood() {
    SizeAll(ObjClockJuice, 1);
    RunUnlockSteps(Steps(), true);
    SetTutorial();
}

void Res7Handle::OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) {
    const engine::Vec3 scale{0.75f, 0.75f, 0.75f};
    if (IFDood == 1) {
        // The drink leaves from just above its cup.
        startPos.y += 25.f;
        FlyTemplate("Juice", startPos, endPos, scale, 0.75f);
    } else if (IFDood == 2) {
        FlyTemplate("Fruit", startPos, endPos, {0.7f, 0.7f, 0.7f}, 0.75f);
    } else if (IFDood >= 3 && IFDood <= 10) {
        // The ids of a range map to templates counted from 1: 3 to 10 give "Meat1" to "Meat8", and
        // 11 to 13 give "Bread1" to "Bread3". An id outside the ranges flies nothing.
        FlyTemplate("Meat" + std::to_string(IFDood - 2), startPos, endPos, scale, 0.5f);
    } else if (IFDood >= 11 && IFDood <= 13) {
        FlyTemplate("Bread" + std::to_string(IFDood - 10), startPos, endPos, scale, 0.5f);
    }
}
