#pragma once
// A tappable bonus coin of the level: collecting it sends stars to the top bar and, in coin-goal
// kinds of level, adds its bonus to the level's coins.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class GameObject;
}

class CoinsEffect : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int id = 0;
    int bonus = 0;
    engine::Handle<engine::GameObject> StarEffect;  // list "StarEffect": the star template
    engine::Handle<engine::GameObject> Topbar;      // list "Topbar": where the stars fly
    engine::Handle<engine::GameObject> spawnpoint;
    engine::Vec3 _newpos{0, 0, 0};

    void ClickCoin(float vec_x, float vec_y, float vec_z);
    void DestroyCoins();
    void AddCoinTopbar();
    // Whether a level of this goal kind counts bonus coins.
    static bool CountsCoins(int typeLevel);

    void OnPointerDown(engine::PointerEventData& e) override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    void SendStars();
};
