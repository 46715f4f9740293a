#pragma once
// The fold-out panel of tabs on the world map that scrolls the map to each restaurant's part, to
// the far end where the coming-soon content waits and to the ice-cream truck near the start.
// Tabs of restaurants not reached yet, and the truck's before it opens, carry lock images that come
// off as the player progresses.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class UINaviagteButtonHandle : public SceneSingleton<UINaviagteButtonHandle> {
public:
    static UINaviagteButtonHandle* Instance() { return Current(); }

    void ToggleButton();
    void scrollToDonut();
    void scrollToBurger(bool active);
    void scrollToDiner(bool active);
    void scrollToBBQ(bool active);
    void scrollToRes3(bool active);
    void scrollToPizza(bool active);
    void scrollToSeafood(bool active);
    void scrollToSteakHouse(bool active);
    void scrollToRes9(bool active);
    // Brings the target level button's row to the grid's origin.
    void ScrollMap(engine::GameObject* target);
    void scrollToComingSoon();
    void scrollToIceCreamTruck();
    void UIDisable();
    void ScrollToLevel();
    void DisableHand();
    void HideLockImages();

    std::vector<engine::Handle<engine::GameObject>> lstTabHand;
    engine::Handle<engine::GameObject> disableHand;
    engine::Handle<engine::ScrollRect> scrollMap;
    engine::Handle<engine::RectTransform> Grid;
    engine::Handle<engine::RectTransform> navPanelTransform;
    engine::Handle<engine::GameObject> imgBlack, exitBtn;
    engine::Handle<engine::Button> btnComingSoon;
    engine::Handle<engine::Text> cupcakeWarning;
    engine::Handle<engine::GameObject> navBurgerLockImg, navBBQLockImg, navSteakHouseLockImg, navMexicanLockImg;
    engine::Handle<engine::GameObject> navIceCreamLockImg;
    float scrollPos = 0.f;
    bool isShown = false;
    bool showWarning = false;
    bool ShowHand = false;
    // Panel offsets along x when open and when shut, in canvas units.
    float openX = 0.f, closedX = -420.f;

    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Entry(int level, size_t hand, bool active);
    void SecondRestaurant();
    void ThirdRestaurant();
    void ScrollTo(float to, float seconds);

    std::string scrollPath_, gridPath_, comingSoonPath_;
};
