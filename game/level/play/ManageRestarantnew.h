#pragma once
// The restaurant handler driven by the running restaurant's upgrade table instead of the food
// table: upgrade item n is food slot n - 1, it opens at the level its second upgrade row names and
// shows the station the item is, sized by the item's upgrade row. Not a ManageRestarant: the level
// driver reaches it through its own Instance when the running restaurant is 11.
#include <map>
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
class Transform;
}  // namespace engine

class ManageRestarantnew : public SceneSingleton<ManageRestarantnew> {
public:
    static ManageRestarantnew* Instance() { return Current(); }
    // The places the kitchen opened for each upgrade item.
    const KitchenPlaces& Places() const { return places_; }

    int _idMachineJuice = 1;
    int _idPan1 = 2, _idPan2 = 3;
    int _idStorage1 = 5, _idStorage2 = 6;
    int _idTrayFood = 4;
    std::vector<engine::Handle<engine::GameObject>> LstItem;
    std::vector<engine::Handle<engine::GameObject>> LstTray;
    std::vector<engine::Handle<engine::GameObject>> LstEffect1, LstEffect2;
    std::vector<engine::Handle<engine::GameObject>> LstPan1, LstPan2;
    std::vector<engine::Handle<engine::GameObject>> lstStorage1, lstStorage2;
    std::vector<engine::Handle<engine::GameObject>> lstObjJuice;
    std::vector<engine::Handle<engine::GameObject>> ObjClockJuice;
    std::vector<engine::Handle<engine::GameObject>> LstFood;
    std::vector<engine::Handle<engine::GameObject>> LstLock;
    int typeJuice = 0;
    static inline std::map<int, std::vector<int>> dicFood;
    bool soundOpenFood = false;

    virtual void OpenFood();
    virtual void OnCreateFoodEffect(int food, engine::Transform* start, engine::Transform* end);
    virtual void SetTutorial();

    // The reveal of food slot `index`.
    void OpenFood(int index);
    void OpenSoundFood();
    int GetIndexUpgrade(int IDItem) const;
    // The unlock level of item `id`: its second upgrade row's, 0 without one.
    int CheckLevelUpgradeItem(int id) const;
    // Sizes every station item `i` is.
    void CheckOpenFood(int i);
    void OpenClockJuice();
    void OpenObjectJuice();
    void OpenPan1();
    void OpenPan2();
    void OpenStorage1();
    void OpenStorage2();
    void OpenTrayFood();

    static void LoadDicFood();
    // The flight lasts 0.2 s for every 4.68 world units between start and end.
    static float FlightDuration(engine::Vec3 start, engine::Vec3 end);
    std::string UnlockKey(int item) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    KitchenPlaces places_;
    // The `Slot` of item `item`'s row at its stored level, or -1 without one.
    int SlotOf(int item) const;
    void SizeBySlot(const std::vector<engine::Handle<engine::GameObject>>& objects, int item);
    int ItemCount() const;
};
