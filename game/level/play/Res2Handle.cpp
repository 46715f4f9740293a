/*
 * Opens restaurant 2's stations entry by entry and shows them at their upgrade levels. Awake
 * collects the images and object lists by name, OnEnable switches on what the unlock keys already
 * record, and OpenFood adds the entries the current level has newly reached. Both routes share the
 * sizing helpers and the places in LstItem and LstFood, so the two tables have to be changed
 * together.
 */
#include "level/play/Res2Handle.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "core/ui/AudioManage.h"
#include "data/database/Common.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res2Handle);

namespace {
// An empty list gives an empty handle, since front() may not be called on it.
engine::Handle<engine::Image> First(const std::vector<engine::Handle<engine::Image>>& images) {
    return images.empty() ? engine::Handle<engine::Image>() : images.front();
}
}  // namespace

void Res2Handle::Awake() {
    GameSettingBundles::CheckLoadBundleRes(2);
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgFruit = First(ImagesOf(go, "imgFruit"));
    imgMeat = First(ImagesOf(go, "imgMeat"));
    imgBread = First(ImagesOf(go, "imgBread"));
    imgJam = First(ImagesOf(go, "imgJam"));
    imgEgg = First(ImagesOf(go, "imgEgg"));
    imgMachineCream = First(ImagesOf(go, "imgMachineCream"));
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageEgg = ObjectsOf(go, "lstStorageEgg");
    lstStorageFlour = ObjectsOf(go, "lstStorageFlour");
    lstJuice = ObjectsOf(go, "lstJuice");
    lstBanhmi = ObjectsOf(go, "lstBanhmi");
    lstMachineSlot = ObjectsOf(go, "lstMachineSlot");
}

// Runs on the restore path and on a fresh unlock, so the egg station is sized alike whichever way
// it opens.
void Res2Handle::SizeEggStation() {
    SizeByCount(lstStorageEgg, 13);
    SizeFirstL(LstItem, 1, 3, 2);
}

void Res2Handle::SizeFlourStation() {
    SizeByCount(lstStorageFlour, 14);
    SizeFirstL(LstItem, 7, 3, 3);
}

void Res2Handle::OnEnable() {
    ManageRestarant::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayMusicRes2();
    GameSetting::ResetGP();
    Common::ReadCookTimesFromPrefs(2);

    if (Unlocked("UnlockRes2_Food1")) {
        SetOn(LstItem, 0);
        SetOn(LstItem, 1);
        SetOn(LstFood, 0);
        SizeEggStation();
    }
    // Each row holds a key, the LstItem places and the one LstFood place it switches on. Food
    // places run without gaps while entries skip 2, 4 and 9, which is why entry 10 lights food 6.
    struct Restore { const char* key; std::vector<size_t> items; size_t food; };
    const Restore restores[] = {{"UnlockRes2_Food3", {4}, 1}, {"UnlockRes2_Food5", {5}, 2}, {"UnlockRes2_Food6", {6}, 3},
                                {"UnlockRes2_Food7", {10}, 4}, {"UnlockRes2_Food8", {11}, 5},
                                {"UnlockRes2_Food10", {12, 13}, 6}};
    for (const Restore& r : restores) {
        if (!Unlocked(r.key)) continue;
        for (size_t item : r.items) SetOn(LstItem, item);
        SetOn(LstFood, r.food);
        if (std::string(r.key) == "UnlockRes2_Food6") SizeFlourStation();
    }

    SetLook(imgBread, "Toping1_lv" + std::to_string(GetIndexUpgrade(7)), false);
    SetLook(imgMeat, "Toping2_lv" + std::to_string(GetIndexUpgrade(8)), false);
    SetLook(imgFruit, "Toping4_lv" + std::to_string(GetIndexUpgrade(11)), false);
    SetLook(imgJam, "Toping3_lv" + std::to_string(GetIndexUpgrade(10)), false);
    SetLook(imgEgg, "base-b" + std::to_string(GetIndexUpgrade(6)), true);
    SetLook(imgMachineCream, "cream-machine" + std::to_string(GetIndexUpgrade(4)), true);

    const int drinks = GetIndexUpgrade(1);
    SizeFirstL(lstJuice, 0, lstJuice.size(), 1);
    static const std::vector<std::vector<engine::Vec2>> slots{
        {{-5, -91}}, {{-27, -89}, {16, -91}}, {{-35, -88}, {-5, -90}, {25, -92}}};
    // The level picks a row of slots and so has to lie from 1 to 3. Level 2 picks row 1, which
    // puts lstMachineSlot 0 at (-27, -89) and 1 at (16, -91); with both present, cups ends at 2.
    const int yogurt = GetIndexUpgrade(4);
    int cups = 0;
    for (size_t i = 0; i < slots[static_cast<size_t>(yogurt - 1)].size(); ++i)
        if (engine::GameObject* slot = At(lstMachineSlot, i)) {
            const engine::Vec2 p = slots[static_cast<size_t>(yogurt - 1)][i];
            slot->transform()->SetLocalPosition({p.x, p.y, 0});
            slot->SetActive(true);
            ++cups;
        }
    // Slots without an object were not counted, so this passes on the number really switched on.
    NotePlaces(4, cups);
    // Ends at the shorter of the clock list and the drink level: level 2 with three clocks lights
    // clocks 0 and 1.
    for (size_t i = 0; i < ObjClockJuice.size() && static_cast<int>(i) < drinks; ++i) SetOn(ObjClockJuice, i);
}

void Res2Handle::OpenFood() {
    const int level = GameSetting::Num_Levels;
    struct Step { int unlock; const char* key; int effect; int food; std::vector<size_t> alsoOn; };
    // Entry 6 comes before entry 5: the flour station opens before the second topping.
    const Step steps[] = {{GameSetting::UnlockFood1, "UnlockRes2_Food1", 0, 0, {}},
                          {GameSetting::UnlockFood3, "UnlockRes2_Food3", 1, 1, {4}},
                          {GameSetting::UnlockFood6, "UnlockRes2_Food6", 3, 3, {6}},
                          {GameSetting::UnlockFood5, "UnlockRes2_Food5", 2, 2, {5}},
                          {GameSetting::UnlockFood7, "UnlockRes2_Food7", 4, 4, {10}},
                          {GameSetting::UnlockFood8, "UnlockRes2_Food8", 5, 5, {11}},
                          {GameSetting::UnlockFood10, "UnlockRes2_Food10", 6, -1, {12, 13}}};
    for (const Step& s : steps) {
        // An entry whose key is marked is skipped, so it is not revealed again. A level that
        // reaches several unmarked entries opens them all in one call, in table order.
        if (level < s.unlock || Unlocked(s.key)) continue;
        if (s.food >= 0) {
            Reveal(s.effect, At(LstFood, static_cast<size_t>(s.food)));
        } else {
            // A food of -1 hands Reveal no object, so place 6 is switched on directly below.
            Reveal(s.effect, nullptr);
            SetOn(LstFood, 6);
        }
        for (size_t item : s.alsoOn) SetOn(LstItem, item);
        const std::string key = s.key;
        if (key == "UnlockRes2_Food1") SizeEggStation();
        if (key == "UnlockRes2_Food6") SizeFlourStation();
        OpenSoundFood();
        MarkUnlocked(key);
    }
    SetTutorial();
}

// The id picks the template and its scale: 3 flies "Egg3" and 7 flies "Flour7". Ids 1 and 10
// append the level of upgrades 5 and 12, so id 1 at level 2 flies "Egg_1_2". Ids outside 1 to 10
// fly nothing.
void Res2Handle::OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) {
    if (food == 1) {
        FlyTemplate("Egg_1_" + std::to_string(GetIndexUpgrade(5)), start, end, {1, 1, 1}, 0.75f, true);
    } else if (food >= 2 && food <= 5) {
        FlyTemplate("Egg" + std::to_string(food), start, end, {0.8f, 0.8f, 0.8f}, 0.5f);
    } else if (food >= 6 && food <= 9) {
        FlyTemplate("Flour" + std::to_string(food), start, end, {0.75f, 0.75f, 0.75f}, 0.5f);
    } else if (food == 10) {
        FlyTemplate("Egg_10_" + std::to_string(GetIndexUpgrade(12)), start, end, {1, 1, 1}, 0.75f);
    }
}
