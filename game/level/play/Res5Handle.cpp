/*
 * Describes restaurant 5's unlocks as one list of steps and has inherited methods run it in two
 * ways. OnEnable passes the list to RunRestore and then applies the looks; OpenFood passes it to
 * RunUnlockSteps and then sets the tutorial. Awake has to fill the object lists first, since the
 * steps' callbacks size the storage through them.
 */
#include "level/play/Res5Handle.h"

#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res5Handle);

void Res5Handle::Awake() {
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgAvocado = FirstImage(go, "imgAvocado");
    imgDuck = FirstImage(go, "imgDuck");
    imgBean = FirstImage(go, "imgBean");
    imgPotatoes = FirstImage(go, "imgPotatoes");
    imgCaviar = FirstImage(go, "imgCaviar");
    imgFish = FirstImage(go, "imgFish");
    imgJuiceMachine = FirstImage(go, "imgJuiceMachine");
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageDuck = ObjectsOf(go, "lstStorageDuck");
    lstStorageFish = ObjectsOf(go, "lstStorageFish");
    lstJuice = ObjectsOf(go, "lstJuice");
}

void Res5Handle::OpenStorageDuck() { SizeAll(lstStorageDuck, 5); }
void Res5Handle::OpenStorageFish() { SizeAll(lstStorageFish, 6); }

// Built afresh on each call. The callbacks capture a plain this, so the list must not outlive the
// component. Entry 1 also opens its storage and the LstFood places from 6, entry 3 those from 9,
// and entry 8 has place 12 after them.
std::vector<ResUnlockHandle::UnlockStep> Res5Handle::Steps() {
    using G = GameSetting;
    return {{G::UnlockFood1, "UnlockRes5_Food1", {{0, 0}}, false, [this] { OpenStorageDuck(); SizeFirstL(LstFood, 6, 3, 3); }},
            {G::UnlockFood3, "UnlockRes5_Food3", {{3, 3}}, false, [this] { OpenStorageFish(); SizeFirstL(LstFood, 9, 3, 2); }},
            {G::UnlockFood4, "UnlockRes5_Food4", {{2, 2}}},
            {G::UnlockFood5, "UnlockRes5_Food5", {{4, 4}}},
            {G::UnlockFood8, "UnlockRes5_Food8", {{6, 12}}, true},
            {G::UnlockFood6, "UnlockRes5_Food6", {{1, 1}}},
            {G::UnlockFood7, "UnlockRes5_Food7", {{5, 5}}}};
}

void Res5Handle::SetSpiteTopping() {
    Look(imgFish, "tuna", 11, true);
    Look(imgDuck, "duck", 8, true);
    Look(imgAvocado, "avocado", 12, false);
    Look(imgBean, "bean", 10, true);
    Look(imgCaviar, "caviar", 13, true);
    Look(imgPotatoes, "potatoes", 9, true);
    Look(imgJuiceMachine, "chai_lv", 1, true);
    // Every cup shows the drink's level, also the ones the machine's level keeps switched off.
    const std::string cup = "coc" + std::to_string(GetIndexUpgrade(7)) + "b";
    // Handles three cups at most; upgrade 7 at level 2 gives each of them "coc2b".
    for (size_t i = 0; i < lstJuice.size() && i < 3; ++i)
        if (engine::GameObject* go = At(lstJuice, i))
            if (auto* image = go->GetComponent<engine::Image>()) SetLook(engine::Handle<engine::Image>(image), cup, true);
}

void Res5Handle::OnEnable() {
    ManageRestarant::OnEnable();
    PlayResMusic("Res5Music", GameSetting::VolumeRes5);
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(5);
    // Cups are sized by upgrade 1, the entry that OpenFood also uses for the clocks, so the two
    // stay matched.
    SizeAll(lstJuice, 1);
    RunRestore(Steps());
    SetSpiteTopping();
}

void Res5Handle::OpenFood() {
    SizeAll(ObjClockJuice, 1);
    RunUnlockSteps(Steps(), true);
    SetTutorial();
}

void Res5Handle::OnCreateFoodEffect(int IFDood, engine::Vec3 startPos, engine::Vec3 endPos) {
    // A scale despite its name: it fills the argument where the juice passes 0.75. Id 4 flies
    // "Duck3" and id 8 "Fish3"; ids outside 1 to 10 fly nothing.
    const engine::Vec3 start{0.8f, 0.8f, 0.8f};
    if (IFDood == 1) FlyTemplate("Juice", startPos, endPos, {0.75f, 0.75f, 0.75f}, 0.f);
    else if (IFDood >= 2 && IFDood <= 5) FlyTemplate("Duck" + std::to_string(IFDood - 1), startPos, endPos, start, 0.75f);
    else if (IFDood >= 6 && IFDood <= 9) FlyTemplate("Fish" + std::to_string(IFDood - 5), startPos, endPos, start, 0.6f);
    else if (IFDood == 10) FlyTemplate("Macaron", startPos, endPos, start, 0.f);
}
