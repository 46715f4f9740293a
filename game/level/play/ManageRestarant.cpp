/*
 * Binds a kitchen's object lists, sizes its stations by upgrade level, and plays the reveals and
 * dish flights that the restaurant subclasses ask for. Awake fills the lists, and the later steps
 * pick objects from them by index, so the order of entries in the template matters. The sizing
 * helpers read an item's level, switch objects and record the resulting count in places_. Both
 * flight helpers prepare a copy under the shared flight parent and hand it to
 * RestaurantSteps::Launch.
 */
#include "level/play/ManageRestarant.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/RestaurantSteps.h"

namespace {

// Null entries are kept as null handles, so index i still means the same slot as in the template's
// list. A list the owner lacks gives an empty vector.
template <class T>
std::vector<engine::Handle<T>> Components(engine::GameObject* owner, std::string_view name) {
    std::vector<engine::Handle<T>> out;
    if (!owner->HasList(name)) return out;
    for (const auto& go : owner->List(name)) out.emplace_back(go ? go->GetComponent<T>() : nullptr);
    return out;
}

std::vector<engine::Handle<engine::GameObject>> Objects(engine::GameObject* owner, std::string_view name) {
    return RestaurantSteps::ObjectsOf(owner, name);
}

}  // namespace

void ManageRestarant::BindLists() {
    engine::GameObject* go = gameObject();
    LstItem = Objects(go, "LstItem");
    LstEffect1 = Objects(go, "LstEffect1");
    LstEffect2 = Objects(go, "LstEffect2");
    LstFood = Objects(go, "LstFood");
    LstLock = Objects(go, "LstLock");
    LstPan1 = Objects(go, "LstPan1");
    LstPan2 = Objects(go, "LstPan2");
    lstImgBep1 = Components<engine::Image>(go, "lstImgBep1");
    // Only the first entry is used. Without one the handle is left alone, which is why OnEnable
    // tests imgbep before touching it.
    if (auto bep = Components<engine::Image>(go, "imgbep"); !bep.empty()) imgbep = bep.front();
    lstStorage1 = Objects(go, "lstStorage1");
    lstStorage2 = Objects(go, "lstStorage2");
    lstObjJuice = Objects(go, "lstObjJuice");
    ListIconFood = Components<engine::Image>(go, "ListIconFood");
}

void ManageRestarant::Awake() { BindLists(); }

void ManageRestarant::OnEnable() {
    SceneSingleton::OnEnable();
    if (GameSetting::IDRestaurant == 1 && imgbep) {
        // Levels 1 and 2 of item 2 take the Up1 pan with its own position and native size. Level 3
        // changes the sprite alone and keeps the position and size the image already has.
        if (GetIndexUpgrade(2) >= 3) {
            imgbep->SetSprite("Donut/Up2/DonutPan");
        } else {
            imgbep->SetSprite("Donut/Up1/DonutPan");
            imgbep->transform()->SetLocalPosition({1210, -10, 0});
            imgbep->SetNativeSize();
        }
    }
    RestaurantSteps::ClearLevelEnd();
}

void ManageRestarant::OnDisable() {
    SceneSingleton::OnDisable();
    // Reveals run as routines of this component, so they are ended here with the kitchen.
    StopAllRoutines();
}

void ManageRestarant::SetTutorial() { RestaurantSteps::StartLevel(); }

void ManageRestarant::OpenSoundFood() { RestaurantSteps::PlayUnlockSound(soundOpenFood); }

int ManageRestarant::GetIndexUpgrade(int IDItem) const { return RestaurantSteps::ItemLevel(IDItem); }

engine::GameObject* ManageRestarant::At(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t index) {
    return RestaurantSteps::At(objects, index);
}

// Null is ignored, so callers can pass the content of an empty handle, as SizeByCount does with
// its entries.
void ManageRestarant::SetOn(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ManageRestarant::SetOn(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t index, bool on) {
    SetOn(At(objects, index), on);
}

// Switches entries off as well as on: level 2 over three objects gives on, on, off and records 2.
// The recorded count is capped by the list length, so level 3 over two objects also records 2.
void ManageRestarant::SizeByCount(const std::vector<engine::Handle<engine::GameObject>>& objects, int item) {
    const int level = GetIndexUpgrade(item);
    for (size_t i = 0; i < objects.size(); ++i) SetOn(objects[i].get(), static_cast<int>(i) < level);
    NotePlaces(item, std::min(level, static_cast<int>(objects.size())));
}

// Switches entries on but not off, so places above the level keep their template state. With first
// 3, count 2 and level 3 it touches entries 3 and 4 and no more.
void ManageRestarant::SizeFirstL(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t first,
                                 size_t count, int item) {
    const int level = GetIndexUpgrade(item);
    // Leaves before NotePlaces, so places_ gets no new count for a level out of range.
    if (level < 1 || level > 3) return;
    int shown = 0;
    for (size_t i = 0; i < count && static_cast<int>(i) < level; ++i)
        if (engine::GameObject* place = At(objects, first + i)) place->SetActive(true), ++shown;
    NotePlaces(item, shown);
}

void ManageRestarant::NotePlaces(int item, int count) { places_.Note(item, count); }

// The presence of the key alone marks an unlock; the stored "OK" is not compared.
bool ManageRestarant::Unlocked(const std::string& key) { return engine::Prefs::HasKey(key); }
void ManageRestarant::MarkUnlocked(const std::string& key) { engine::Prefs::SetString(key, "OK"); }

void ManageRestarant::Reveal(int e, engine::GameObject* food, bool direct) {
    const auto index = static_cast<size_t>(e);
    // A food shown directly is replaced by null in the routine below, so the delayed step has no
    // food left to show.
    if (direct) SetOn(food);
    StartRoutine(RestaurantSteps::Reveal(engine::Handle<engine::GameObject>(At(LstEffect1, index)),
                                         engine::Handle<engine::GameObject>(At(LstEffect2, index)),
                                         engine::Handle<engine::GameObject>(direct ? nullptr : food), 0.2f, 0.2f, 0.6f,
                                         true));
}

void ManageRestarant::FlyCopy(engine::GameObject* original, engine::Vec3 start, engine::Vec3 end, float scale,
                              float shrink) {
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original, RestaurantSteps::FlightParent(), false);
    if (!copy) return;
    // The copy stays hidden until its layer, scale and position are set, otherwise it could appear
    // for a moment at the wrong place or size.
    copy->SetActive(false);
    RestaurantSteps::OnLayer(copy, "Popup");
    copy->transform()->SetLocalScale({scale, scale, 1});
    copy->transform()->SetPosition(start);
    copy->SetActive(true);
    // shrink is a factor on scale: scale 0.8 with shrink 0.5 ends at 0.4, while 0 or less keeps
    // the size. The tween lasts as long as the flight, so the final size is reached on arrival.
    if (shrink > 0.f) engine::Tweens::Scale(copy->transform(), scale * shrink, 0.25f).SetEase(engine::Ease::Linear);
    RestaurantSteps::Launch(copy, start, end, -0.005f, 0.25f);
}

std::string ManageRestarant::BundleSprite(const std::string& name) {
    if (GameSetting::listSpriteRes)
        if (auto it = GameSetting::listSpriteRes->find(name); it != GameSetting::listSpriteRes->end()) return it->second;
    return name;
}

void ManageRestarant::SetLook(const engine::Handle<engine::Image>& image, const std::string& sprite, bool native) {
    if (!image) return;
    image->SetSprite(BundleSprite(sprite));
    // Native size comes from the sprite being shown, so this has to follow SetSprite.
    if (native) image->SetNativeSize();
}

std::vector<engine::Handle<engine::Image>> ManageRestarant::ImagesOf(engine::GameObject* owner, std::string_view list) {
    return Components<engine::Image>(owner, list);
}

std::vector<engine::Handle<engine::GameObject>> ManageRestarant::ObjectsOf(engine::GameObject* owner,
                                                                           std::string_view list) {
    return Objects(owner, list);
}

void ManageRestarant::FlyTemplate(const std::string& name, engine::Vec3 start, engine::Vec3 end, engine::Vec3 scale,
                                  float shrink, bool flattenZ, engine::Vec2 offset, const std::string& layer) {
    std::string path = name;
    if (GameSetting::listObjRes)
        if (auto it = GameSetting::listObjRes->find(name); it != GameSetting::listObjRes->end()) path = it->second;
    // Checked after the bundle lookup, so the warning names the path really tried, and it is
    // logged once for each path.
    if (!engine::Prefabs::Exists(path)) {
        engine::Log::WarningOnce("ManageRestarant.flight." + path, "Restaurant " + std::to_string(GameSetting::IDRestaurant) +
                                                                       ": no flight template '" + path + "'; the dish flies unseen");
        return;
    }
    engine::GameObject* copy = engine::Prefabs::Instantiate(path, RestaurantSteps::FlightParent());
    if (!copy) return;
    RestaurantSteps::OnLayer(copy, layer);
    copy->transform()->SetLocalScale(scale);
    copy->transform()->SetPosition(start);
    // offset has an effect only in this branch; without flattenZ it is ignored.
    if (flattenZ) {
        engine::Vec3 local = copy->transform()->localPosition();
        local.x += offset.x;
        local.y += offset.y;
        local.z = 0;
        copy->transform()->SetLocalPosition(local);
        // Changing the local position moved the copy in world space. Launch needs the new point,
        // or the flight would begin at the old start and lose the offset.
        start = copy->transform()->position();
    }
    copy->SetActive(true);
    // Only x and y shrink: scale {1, 1, 1} with shrink 0.5 ends at {0.5, 0.5, 1}.
    if (shrink > 0.f)
        engine::Tweens::Scale(copy->transform(), engine::Vec3{scale.x * shrink, scale.y * shrink, scale.z}, 0.25f)
            .SetEase(engine::Ease::Linear);
    RestaurantSteps::Launch(copy, start, end, -0.005f, 0.25f);
}
