#pragma once
// The restaurant handler on a kitchen object: shows what earlier levels unlocked, unlocks the foods
// the running level reaches (with a reveal and a one-time sound), starts the level, and flies each
// served dish to the customer's bubble. Each restaurant's subclass says which objects belong to
// which food; the base holds the shared lists and the common steps.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "level/play/KitchenPlaces.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class ManageRestarant : public SceneSingleton<ManageRestarant> {
public:
    // The handler of the running level, or null.
    static ManageRestarant* Instance() { return Current(); }

    // Scene lists, bound from the kitchen template's lists of the same names.
    std::vector<engine::Handle<engine::GameObject>> LstItem;
    std::vector<engine::Handle<engine::GameObject>> LstEffect1;
    std::vector<engine::Handle<engine::GameObject>> LstEffect2;
    std::vector<engine::Handle<engine::GameObject>> LstFood;
    std::vector<engine::Handle<engine::GameObject>> LstLock;
    std::vector<engine::Handle<engine::GameObject>> LstPan1, LstPan2;
    std::vector<engine::Handle<engine::Image>> lstImgBep1;
    engine::Handle<engine::Image> imgbep;
    std::vector<engine::Handle<engine::GameObject>> lstStorage1, lstStorage2;
    std::vector<engine::Handle<engine::GameObject>> lstObjJuice;
    std::vector<engine::Handle<engine::Image>> ListIconFood;
    bool soundOpenFood = false;

    // Unlocks what the level reaches, then starts the level. Empty in the base.
    virtual void OpenFood() {}
    // Flies a copy of a served dish from `start` to `end` (world points). Empty in the base.
    virtual void OnCreateFoodEffect(int food, engine::Vec3 start, engine::Vec3 end) {
        (void)food;
        (void)start;
        (void)end;
    }
    // Starts the level: boosters taken, tutorials loaded, the driver's clock running, input open.
    virtual void SetTutorial();

    // The unlock sound, at most once per level.
    void OpenSoundFood();
    // Upgrade level of item `IDItem` of the running restaurant, clamped into 1 to 3.
    int GetIndexUpgrade(int IDItem) const;
    // The places the kitchen opened for each upgrade item.
    const KitchenPlaces& Places() const { return places_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The base reveal of effect slot `e` with food object `food` (may be null); `direct` shows the
    // food at once instead of after 0.2 s.
    void Reveal(int e, engine::GameObject* food, bool direct = false);
    // Entry i of `objects` on exactly when i < the upgrade level of `item`.
    void SizeByCount(const std::vector<engine::Handle<engine::GameObject>>& objects, int item);
    // The first L entries from `first` on, L the upgrade level of `item` (outside 1 to 3 none).
    void SizeFirstL(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t first, size_t count, int item);
    // Records that the kitchen shows `count` places for `item`.
    void NotePlaces(int item, int count);
    static void SetOn(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t index, bool on = true);
    static void SetOn(engine::GameObject* object, bool on = true);
    static engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& objects, size_t index);
    static bool Unlocked(const std::string& key);
    static void MarkUnlocked(const std::string& key);
    // The dish copy flies along an arc in 0.25 s above the kitchen and is removed on arrival.
    void FlyCopy(engine::GameObject* original, engine::Vec3 start, engine::Vec3 end, float scale, float shrink);

    // Same flight from a restaurant template named in the bundle's objects (or by its own name).
    // `flattenZ` puts the copy at local z 0 (moved by `offset` first) and flies it from there;
    // `layer` is the sorting layer it flies on.
    void FlyTemplate(const std::string& name, engine::Vec3 start, engine::Vec3 end, engine::Vec3 scale, float shrink,
                     bool flattenZ = false, engine::Vec2 offset = {}, const std::string& layer = "Popup");
    // A bundle sprite's catalogue name: the bundle's entry when it has one, else the name itself.
    static std::string BundleSprite(const std::string& name);
    static void SetLook(const engine::Handle<engine::Image>& image, const std::string& sprite, bool native);
    static std::vector<engine::Handle<engine::Image>> ImagesOf(engine::GameObject* owner, std::string_view list);
    static std::vector<engine::Handle<engine::GameObject>> ObjectsOf(engine::GameObject* owner, std::string_view list);

    // Binds the object lists of the template (the handler's object and its children) by name.
    void BindLists();

private:
    KitchenPlaces places_;
};
