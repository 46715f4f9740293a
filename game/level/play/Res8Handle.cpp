/*
 * Runs the kitchen of restaurant 8 by counting unlock entries from 1 to 18 instead of listing
 * steps. UnlockField gives the level of an entry and UnlockKey its saved key; OnEnable uses them
 * to restore earlier unlocks, and OpenFood to reveal new ones and save their keys. SizeEntry ties
 * both passes to the same stations. ResHandle shares the two static lookups, so a change to them
 * reaches its restaurants too.
 */
#include "level/play/Res8Handle.h"

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"

REGISTER_COMPONENT(Res8Handle);

int Res8Handle::UnlockField(int k) {
    using G = GameSetting;
    // The table holds addresses, not levels, so it can be static and still read the current value
    // at each call.
    static int* const fields[] = {&G::UnlockFood1,  &G::UnlockFood2,  &G::UnlockFood3,  &G::UnlockFood4,  &G::UnlockFood5,
                                  &G::UnlockFood6,  &G::UnlockFood7,  &G::UnlockFood8,  &G::UnlockFood9,  &G::UnlockFood10,
                                  &G::UnlockFood11, &G::UnlockFood12, &G::UnlockFood13, &G::UnlockFood14, &G::UnlockFood15,
                                  &G::UnlockFood16, &G::UnlockFood17, &G::UnlockFood18};
    // An entry outside 1 to 18 reads as 0, which the loops treat as never unlocking.
    return k >= 1 && k <= 18 ? *fields[k - 1] : 0;
}

std::string Res8Handle::UnlockKey(int k) {
    return "UnlockRes" + std::to_string(GameSetting::IDRestaurant) + "_Food" + std::to_string(k);
}

void Res8Handle::Awake() {
    ManageRestarant::Awake();
    ObjClockJuice = ObjectsOf(gameObject(), "ObjClockJuice");
}

void Res8Handle::OpenStorage1() { SizeAll(lstStorage1, 5); }
void Res8Handle::OpenStorage2() { SizeAll(lstStorage2, 6); }
void Res8Handle::OpenCake() { SizeAll(LstItem, 4); }
void Res8Handle::OpenPan1() { SizeAll(LstPan1, 2); }
void Res8Handle::OpenMachineJuice() { SizeAll(lstObjJuice, 1); }

// Entries not named here bring a food without a station. Restore and unlock both come through this
// switch, so a station added here appears in both.
void Res8Handle::SizeEntry(int k) {
    switch (k) {
    case 2: OpenPan1(); break;
    case 4: OpenCake(); break;
    case 5: OpenStorage1(); break;
    case 6: OpenStorage2(); break;
    default: break;
    }
}

void Res8Handle::SetSpiteTopping() {
    struct LookRow { size_t image; const char* prefix; int item; bool native; };
    // A row holds the icon's index, the sprite prefix, the upgrade item and the native flag. Item
    // 8 at level 2 shows "Pizza2" on icon 1. Icons 9 to 11 share item 17 and so change together.
    static const LookRow looks[] = {{0, "JuiceLv", 1, true},         {1, "Pizza", 8, true},      {2, "Sot", 9, true},
                                    {3, "Arugula", 10, false},       {4, "BlackOlivering", 11, false},
                                    {5, "Mozarella", 12, true},      {6, "Salami", 13, false},   {7, "GreenOlives", 15, true},
                                    {8, "BrownOlives", 16, true},    {9, "khayCake", 17, true},  {10, "khayCake", 17, true},
                                    {11, "khayCake", 17, true}};
    for (const LookRow& l : looks)
        if (l.image < ListIconFood.size()) Look(ListIconFood[l.image], l.prefix, l.item, l.native);
}

void Res8Handle::OnEnable() {
    ManageRestarant::OnEnable();
    OpenMachineJuice();
    PlayResMusic("GP_Res_8", GameSetting::VolumeRes8);
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(8);
    for (int k = 1; k <= 18; ++k) {
        // A saved key alone is not enough: an entry whose unlock level is 0 stays unrestored, as
        // does one without a food slot.
        if (static_cast<size_t>(k - 1) >= LstFood.size() || UnlockField(k) == 0 || !Unlocked(UnlockKey(k))) continue;
        SetOn(LstFood, static_cast<size_t>(k - 1));
        SizeEntry(k);
    }
    SetSpiteTopping();
}

// The same index picks both the reveal effect and the food slot.
void Res8Handle::OpenFood(int index) { Reveal(index, At(LstFood, static_cast<size_t>(index))); }

void Res8Handle::OpenFood() {
    if (engine::GameObject* clock = At(ObjClockJuice, 0))
        if (auto* juice = clock->GetComponent<ClockBase>()) juice->PlayAnimRot();
    const int level = GameSetting::Num_Levels;
    for (int k = 1; k <= 18; ++k) {
        const int unlock = UnlockField(k);
        // The saved key keeps a food from being revealed again. With an unlock level of 5, level 4
        // skips the entry, while level 5 or later reveals it if the key is still missing.
        if (unlock == 0 || static_cast<size_t>(k - 1) >= LstFood.size() || level < unlock || Unlocked(UnlockKey(k)))
            continue;
        OpenFood(k - 1);
        SizeEntry(k);
        OpenSoundFood();
        MarkUnlocked(UnlockKey(k));
    }
    SetTutorial();
}

void Res8Handle::OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) {
    std::string name;
    // Ids 2 to 17 become "Pizza1" to "Pizza16" and 18 to 21 "MeatFood1" to "MeatFood4". An id
    // beyond these returns before a flight starts.
    if (IFDood == 1) name = "Juice";
    else if (IFDood >= 2 && IFDood <= 17) name = "Pizza" + std::to_string(IFDood - 1);
    else if (IFDood >= 18 && IFDood <= 21) name = "MeatFood" + std::to_string(IFDood - 17);
    else if (IFDood == 22) name = "Cannoli";
    else return;
    FlyTemplate(name, startPos, endPos, {0.75f, 0.75f, 0.75f}, 0.5f);
}
