/*
 * Runs a restaurant's kitchen from numbers set in its template rather than from code of its own.
 * Configure reads the upgrade item ids of the stations, and the Open methods size the stations by
 * them. OnEnable loads the dish table, starts the music and restores saved unlocks; OpenFood
 * starts or shows the juice clocks, then reveals newly reached foods. Unlock levels and keys come
 * from the static lookups of Res8Handle.
 */
#include "level/play/ResHandle.h"

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ConfigFoodTable.h"
#include "level/play/Res8Handle.h"

REGISTER_COMPONENT(ResHandle);

void ResHandle::LoadDicFood() {
    // The map is static, so its content outlives the handler and is shared by its readers; loading
    // a restaurant replaces the rows of the one before.
    dicFood.clear();
    dicFood = ConfigFoodTable::LoadRow(GameSetting::IDRestaurant);
}

bool ResHandle::Configure(const engine::Json& props, std::string& error) {
    // Unknown keys are refused before a field is written. The chain then stops at the first failed
    // read, so fields read before it keep their new values although the result is false.
    return engine::CheckKnownKeys(props, {"idPan1", "idPan2", "idMachine1", "idMachine2", "idStorage1", "idStorage2", "typeJuice"},
                                  error) &&
           engine::ReadProp(props, "idPan1", idPan1, error) && engine::ReadProp(props, "idPan2", idPan2, error) &&
           engine::ReadProp(props, "idMachine1", idMachine1, error) &&
           engine::ReadProp(props, "idMachine2", idMachine2, error) &&
           engine::ReadProp(props, "idStorage1", idStorage1, error) &&
           engine::ReadProp(props, "idStorage2", idStorage2, error) && engine::ReadProp(props, "typeJuice", typeJuice, error);
}

void ResHandle::Awake() {
    ManageRestarant::Awake();
    ObjClockJuice = ObjectsOf(gameObject(), "ObjClockJuice");
}

void ResHandle::OpenMachineJuice() { SizeAll(lstObjJuice, 1); }
void ResHandle::OpenPan1() { SizeAll(LstPan1, idPan1); }
void ResHandle::OpenPan2() { SizeAll(LstPan2, idPan2); }
void ResHandle::OpenCake() { SizeAll(LstItem, idMachine1); }
void ResHandle::OpenStorage1() { SizeAll(lstStorage1, idStorage1); }
void ResHandle::OpenStorage2() { SizeAll(lstStorage2, idStorage2); }

void ResHandle::SizeEntry(int k) {
    // Entry k is fixed to a station here, while the upgrade item that sizes it comes from the
    // template: entry 2 opens the first pans by idPan1, which is 2 unless set.
    switch (k) {
    case 2: OpenPan1(); break;
    case 3: OpenPan2(); break;
    case 4: OpenCake(); break;
    case 5: OpenStorage1(); break;
    case 6: OpenStorage2(); break;
    default: break;
    }
}

void ResHandle::OnEnable() {
    ManageRestarant::OnEnable();
    OpenMachineJuice();
    LoadDicFood();
    const std::string id = std::to_string(GameSetting::IDRestaurant);
    if (AudioManage* audio = AudioManage::instance.get()) {
        // A volume of 0 or less leaves the music source as it is. The level is set on the source
        // itself, so PlayMusic gets -1 instead of a volume.
        if (audio->Music && GameSetting::VolumeRes9 > 0.f) audio->Music->volume = GameSetting::VolumeRes9;
        audio->PlayMusic("Sounds/GP_Res_" + id, true, true, -1.f);
    }
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(GameSetting::IDRestaurant);
    for (int k = 1; k <= 18; ++k) {
        // Restoring goes by the saved key alone and does not look at the unlock level, unlike in
        // Res8Handle.
        if (!Unlocked(Res8Handle::UnlockKey(k))) continue;
        SetOn(LstFood, static_cast<size_t>(k - 1));
        SizeEntry(k);
    }
}

void ResHandle::OpenFood() {
    // Type 0 starts the first clock's animation. Other types show clocks instead: with two or
    // more, as many as the level of item 1; otherwise just the first.
    if (typeJuice == 0) {
        if (engine::GameObject* clock = At(ObjClockJuice, 0))
            if (auto* juice = clock->GetComponent<ClockBase>()) juice->PlayAnimRot();
    } else if (ObjClockJuice.size() > 1) {
        SizeAll(ObjClockJuice, 1);
    } else {
        SetOn(ObjClockJuice, 0);
    }
    const int level = GameSetting::Num_Levels;
    for (int k = 1; k <= 18; ++k) {
        const int unlock = Res8Handle::UnlockField(k);
        if (unlock == 0 || LstFood.size() <= static_cast<size_t>(k - 1) || level < unlock ||
            Unlocked(Res8Handle::UnlockKey(k)))
            continue;
        Reveal(k - 1, At(LstFood, static_cast<size_t>(k - 1)));
        SizeEntry(k);
        OpenSoundFood();
        MarkUnlocked(Res8Handle::UnlockKey(k));
    }
    SetTutorial();
}

void ResHandle::OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) {
    // Dish ids go into the template name unchanged, so dish 5 flies "Food5".
    FlyTemplate("Food" + std::to_string(food), start, end, {0.75f, 0.75f, 0.75f}, 0.75f);
}
