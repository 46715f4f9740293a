/*
 * Opens restaurant 3's foods and dresses its stations to match the upgrade levels. Awake gathers
 * the images and object lists by name; OnEnable then switches on what the unlock keys already
 * record, sets the looks and sizes pans, storage and cups. OpenFood reveals the entries the level
 * has newly reached and finishes by lighting the drink clocks. CakePlates serves both routes.
 */
#include "level/play/Res3Handle.h"

#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingBundles.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Res3Handle);

namespace {
engine::Handle<engine::Image> First(const std::vector<engine::Handle<engine::Image>>& images) {
    return images.empty() ? engine::Handle<engine::Image>() : images.front();
}
}  // namespace

void Res3Handle::Awake() {
    GameSettingBundles::CheckLoadBundleRes(3);
    ManageRestarant::Awake();
    engine::GameObject* go = gameObject();
    imgLobsterSauce = First(ImagesOf(go, "imgLobsterSauce"));
    imgLemon = First(ImagesOf(go, "imgLemon"));
    imgLobster = First(ImagesOf(go, "imgLobster"));
    imgCrab = First(ImagesOf(go, "imgCrab"));
    imgCrabSauce = First(ImagesOf(go, "imgCrabSauce"));
    imgCrabVege = First(ImagesOf(go, "imgCrabVege"));
    imgCherry = First(ImagesOf(go, "imgCherry"));
    imgSocola = First(ImagesOf(go, "imgSocola"));
    ObjClockJuice = ObjectsOf(go, "ObjClockJuice");
    lstStorageLobster = ObjectsOf(go, "lstStorageLobster");
    lstStorageCrab = ObjectsOf(go, "lstStorageCrab");
    lstJuice = ObjectsOf(go, "lstJuice");
    lstPanLobster = ObjectsOf(go, "lstPanLobster");
    lstPanCrab = ObjectsOf(go, "lstPanCrab");
    lstDishBanh = ObjectsOf(go, "lstDishBanh");
    lstDeBanh = ImagesOf(go, "lstDeBanh");
}

// Two upgrades meet here: entry 4 sets how many plates are dressed, entry 11 which picture they
// get. With 4 at level 2 and 11 at level 3, the first two lstDeBanh images get "de3". Both callers
// wait for food entry 8.
void Res3Handle::CakePlates() {
    SizeFirstL(lstDishBanh, 0, lstDishBanh.size(), 4);
    const std::string base = "de" + std::to_string(GetIndexUpgrade(11));
    // A level above the number of images dresses those that exist and skips the rest.
    for (int i = 0; i < GetIndexUpgrade(4); ++i)
        if (static_cast<size_t>(i) < lstDeBanh.size()) SetLook(lstDeBanh[static_cast<size_t>(i)], base, false);
}

void Res3Handle::DrinkClocks() {
    const int drinks = GetIndexUpgrade(1);
    for (size_t i = 0; i < ObjClockJuice.size() && static_cast<int>(i) < drinks; ++i) SetOn(ObjClockJuice, i);
}

void Res3Handle::OnEnable() {
    ManageRestarant::OnEnable();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayMusicRes3();
    GameSetting::ResetGP();

    struct Restore { const char* key; std::vector<size_t> items; std::vector<size_t> foods; };
    // Rows are keyed by entry, not by place: entry 4 lights place 1 and entry 6 place 2. Entry 1
    // opens two dishes at once, and entry 8 lights item 9 besides its own place.
    const Restore restores[] = {{"UnlockRes3_Food1", {0, 3}, {0, 3}}, {"UnlockRes3_Food4", {1}, {1}},
                                {"UnlockRes3_Food5", {4}, {4}},       {"UnlockRes3_Food6", {2}, {2}},
                                {"UnlockRes3_Food7", {5}, {5}},       {"UnlockRes3_Food8", {6, 9}, {6}},
                                {"UnlockRes3_Food9", {7}, {7}},       {"UnlockRes3_Food10", {8}, {8}}};
    for (const Restore& r : restores) {
        if (!Unlocked(r.key)) continue;
        for (size_t item : r.items) SetOn(LstItem, item);
        for (size_t food : r.foods) SetOn(LstFood, food);
        if (std::string(r.key) == "UnlockRes3_Food8") CakePlates();
    }

    SetLook(imgLobster, "base_tomlv" + std::to_string(GetIndexUpgrade(8)), false);
    SetLook(imgLemon, "chanhlv" + std::to_string(GetIndexUpgrade(9)), false);
    SetLook(imgLobsterSauce, "xanhlv" + std::to_string(GetIndexUpgrade(10)), false);
    SetLook(imgCrab, "base_cua_lv" + std::to_string(GetIndexUpgrade(5)), false);
    SetLook(imgCrabSauce, "sotlv" + std::to_string(GetIndexUpgrade(7)), false);
    SetLook(imgCrabVege, "raulv" + std::to_string(GetIndexUpgrade(6)), false);
    SetLook(imgCherry, "che_lv" + std::to_string(GetIndexUpgrade(13)), false);
    SetLook(imgSocola, "so_lv" + std::to_string(GetIndexUpgrade(12)), false);

    // Upgrade 14 names the picture and upgrade 1 sets the number of cups: with 14 at level 2 and 1
    // at level 3, cups 0 to 2 all get "nuoc_empty_lv2".
    const std::string emptyCup = "nuoc_empty_lv" + std::to_string(GetIndexUpgrade(14));
    SizeFirstL(lstJuice, 0, lstJuice.size(), 1);
    for (int i = 0; i < GetIndexUpgrade(1); ++i)
        if (engine::GameObject* cup = At(lstJuice, static_cast<size_t>(i)))
            SetLook(engine::Handle<engine::Image>(cup->GetComponent<engine::Image>()), emptyCup, false);
    // Pans and storage are sized whatever is unlocked, unlike the cake plates, which wait for
    // their entry.
    SizeByCount(lstPanCrab, 2);
    SizeByCount(lstPanLobster, 3);
    SizeByCount(lstStorageCrab, 15);
    SizeByCount(lstStorageLobster, 16);
}

void Res3Handle::OpenFood() {
    const int level = GameSetting::Num_Levels;
    struct Reveal3 { int effect; int food; };
    struct Step { int unlock; const char* key; std::vector<Reveal3> reveals; std::vector<size_t> alsoOn; };
    // A food of -1 runs an effect with no LstFood object behind it. Entry 1 is a chain of four
    // reveals, effects 0, 9, 3 and 10, of which just 0 and 3 carry a dish.
    const Step steps[] = {{GameSetting::UnlockFood1, "UnlockRes3_Food1", {{0, 0}, {9, -1}, {3, 3}, {10, -1}}, {0, 3}},
                          {GameSetting::UnlockFood4, "UnlockRes3_Food4", {{1, 1}}, {1}},
                          {GameSetting::UnlockFood5, "UnlockRes3_Food5", {{4, 4}}, {4}},
                          {GameSetting::UnlockFood6, "UnlockRes3_Food6", {{2, 2}}, {2}},
                          {GameSetting::UnlockFood7, "UnlockRes3_Food7", {{5, 5}}, {5}},
                          {GameSetting::UnlockFood8, "UnlockRes3_Food8", {{6, -1}}, {6, 9}},
                          {GameSetting::UnlockFood9, "UnlockRes3_Food9", {{7, 7}}, {7}},
                          {GameSetting::UnlockFood10, "UnlockRes3_Food10", {{8, 8}}, {8}}};
    for (const Step& s : steps) {
        if (level < s.unlock || Unlocked(s.key)) continue;
        for (const Reveal3& r : s.reveals)
            Reveal(r.effect, r.food >= 0 ? At(LstFood, static_cast<size_t>(r.food)) : nullptr);
        for (size_t item : s.alsoOn) SetOn(LstItem, item);
        if (std::string(s.key) == "UnlockRes3_Food8") CakePlates();
        OpenSoundFood();
        // Once marked, the entry is skipped by the check at the top of the loop, and OnEnable
        // restores it instead.
        MarkUnlocked(s.key);
    }
    SetTutorial();
    // Lit on each call, even when no new entry opened.
    DrinkClocks();
}

// The offsets turn ids into template numbers: 3 flies "Crab2", 7 "Lobster3" and 11 "Soup2".
// Lobster templates start at 2, hence its offset of 4. Id 1 uses upgrade 14, the same level that
// names the empty cups. Ids outside 1 to 12 fly nothing.
void Res3Handle::OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) {
    if (food == 1) FlyTemplate("Juice" + std::to_string(GetIndexUpgrade(14)), start, end, {0.8f, 0.8f, 0.f}, 0.f);
    else if (food >= 2 && food <= 5) FlyTemplate("Crab" + std::to_string(food - 1), start, end, {0.5f, 0.5f, 0.5f}, 0.f);
    else if (food >= 6 && food <= 9) FlyTemplate("Lobster" + std::to_string(food - 4), start, end, {0.5f, 0.5f, 0.5f}, 0.f);
    else if (food >= 10 && food <= 12) FlyTemplate("Soup" + std::to_string(food - 9), start, end, {1.2f, 1.2f, 1.2f}, 0.f);
}
