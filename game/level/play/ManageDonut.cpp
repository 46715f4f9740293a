/*
 * Dresses the donut kitchen from its upgrade levels and opens its foods as the player reaches
 * them. OnEnable shows what is already owned without any effect; OpenFood reveals what the current
 * level newly unlocks and marks it, so the next OnEnable restores it quietly. Both work on slots
 * shared by the food, item and effect lists.
 */
#include "level/play/ManageDonut.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ManageDonut);

// Null entries are kept in both lists, because the code below finds looks and templates by index;
// each use checks for null.
void ManageDonut::Awake() {
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    if (go->HasList("itemToping"))
        for (const auto& obj : go->List("itemToping")) itemToping.emplace_back(obj ? obj->GetComponent<engine::Image>() : nullptr);
    if (go->HasList("_foodEffect")) _foodEffect = go->List("_foodEffect");
}

void ManageDonut::OnEnable() {
    ManageRestarant::OnEnable();
    if (GameSettingStations::Res1_Storage_Up > 1) {
        SetOn(LstItem, 12);
        SetOn(LstItem, 13);
    }
    if (GameSettingStations::Pan_Donut_Up > 1) {
        SetOn(LstFood, 8);
        SetOn(LstFood, 9);
    }
    const int machine = GameSettingStations::DonutMachine_Juice_Up;
    // Machine level 2 turns on items 5 and 6, level 3 items 5 to 7; any other level adds none.
    if (machine >= 1 && machine <= 3)
        for (int i = 0; i < machine; ++i) SetOn(LstItem, static_cast<size_t>(5 + i));
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayMusicRes1();
    ToppingLooks();
    Restore();
}

void ManageDonut::ToppingLooks() {
    struct Look { size_t image; const char* name; int level; bool native; };
    const Look looks[] = {{0, "/top_solv", GameSettingStations::Socola_Up, false},
                          {1, "/top_chelv", GameSettingStations::Hat1_Up, false},
                          {2, "/Top_kemlv", GameSettingStations::Kemdau_Up, true},
                          {3, "/Top_daulv", GameSettingStations::Hat2_Up, false},
                          {4, "/base_sdlv", GameSettingStations::Donut_Up, true}};
    for (const Look& look : looks) {
        if (look.image >= itemToping.size() || !itemToping[look.image]) continue;
        engine::Image* image = itemToping[look.image].get();
        // The level picks the folder: Socola_Up at 2 gives "Donut/Up2/top_solv".
        image->SetSprite("Donut/Up" + std::to_string(look.level) + look.name);
        // Only these looks take the size of their new sprite; the others keep the size they have.
        if (look.native) image->SetNativeSize();
    }
    // The cream's larger upgrades need a fit of their own: levels 2 and 3 shrink to 0.9, and level
    // 3 also moves to y -6.
    if (itemToping.size() > 2 && itemToping[2]) {
        const int cream = GameSettingStations::Kemdau_Up;
        engine::Transform* t = itemToping[2]->transform();
        if (cream == 2 || cream == 3) t->SetLocalScale({0.9f, 0.9f, 0.f});
        if (cream == 3) t->SetLocalPosition({0, -6, 0});
    }
}

void ManageDonut::Restore() {
    struct Entry { const char* key; size_t slot; };
    // Slots do not follow the key numbers: "Res1_Food4" sits in slot 1 and "Res1_Food6" in slot 3.
    // The steps in OpenFood must keep the same pairs.
    const Entry entries[] = {{"Res1_Food1", 0}, {"Res1_Food3", 2}, {"Res1_Food4", 1}, {"Res1_Food6", 3}, {"Res1_Food5", 4}};
    for (const Entry& e : entries) {
        if (!Unlocked(e.key)) continue;
        // An owned food must not show its reveal effect again.
        SetOn(LstEffect1, e.slot, false);
        SetOn(LstFood, e.slot);
        SetOn(LstItem, e.slot);
    }
}

void ManageDonut::OpenFood() {
    SetTutorial();
    const int cups = GameSettingStations::DonutMachine_Juice_Up;
    for (int i = 0; i < cups; ++i) SetOn(lstObjJuice, static_cast<size_t>(i));

    const int level = GameSetting::Num_Levels;
    // Compared with >=, so a food whose unlock level was passed without being marked still opens
    // now. This first one appears at once, with no reveal.
    if (level >= GameSetting::UnlockFood1 && !Unlocked("Res1_Food1")) {
        SetOn(LstFood, 0);
        SetOn(LstItem, 0);
        OpenSoundFood();
        MarkUnlocked("Res1_Food1");
    }
    if (level >= GameSetting::UnlockFood3 && !Unlocked("Res1_Food3")) {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayEffectClip("Sounds/snd_ItemEffect");
        // Shown right away, unlike the foods below, whose item waits for ToppingRoutine.
        SetOn(LstItem, 2);
        ToppingReveal(2);
        OpenSoundFood();
        MarkUnlocked("Res1_Food3");
    }
    struct Step { int unlock; const char* key; int slot; };
    const Step steps[] = {{GameSetting::UnlockFood4, "Res1_Food4", 1},
                          {GameSetting::UnlockFood5, "Res1_Food5", 4},
                          {GameSetting::UnlockFood6, "Res1_Food6", 3}};
    for (const Step& s : steps) {
        // The key check makes each reveal happen once; without it, replaying a later level would
        // run it again.
        if (level < s.unlock || Unlocked(s.key)) continue;
        ToppingReveal(s.slot);
        OpenSoundFood();
        MarkUnlocked(s.key);
    }
}

void ManageDonut::ToppingReveal(int slot) {
    SetOn(LstFood, static_cast<size_t>(slot));
    SetOn(LstEffect1, static_cast<size_t>(slot));
    StartRoutine(ToppingRoutine(slot));
}

engine::Routine ManageDonut::ToppingRoutine(int slot) {
    const auto k = static_cast<size_t>(slot);
    co_await engine::Wait(0.4f);
    SetOn(LstItem, k);
    co_await engine::Wait(0.3f);
    SetOn(LstEffect2, k);
    co_await engine::Wait(0.3f);
    SetOn(LstEffect1, k, false);
    SetOn(LstEffect2, k, false);
}

void ManageDonut::OnCreateFoodEffect(int index, engine::Vec3 start, engine::Vec3 end) {
    if (index < 0 || index >= static_cast<int>(_foodEffect.size()) || !_foodEffect[static_cast<size_t>(index)]) return;
    engine::GameObject* original = _foodEffect[static_cast<size_t>(index)].get();
    // Templates 0 to 5 fly at a fixed 0.6; later ones keep the scale they have in the scene.
    const float scale = index <= 5 ? 0.6f : original->transform()->localScale().x;
    FlyCopy(original, start, end, scale, 0.f);
}
