/*
 * Builds kitchen stations by hand on a screen-sized canvas and presses them through the driver.
 * Area makes the touchable rectangle that BurntPan and FullPlate turn into stations, and Press and
 * PressAfter send pointer input to an object's screen position. Settings that SetUp changes are
 * static, so TearDown puts them back for later tests.
 */
#include "support/KitchenFixture.h"

#include <cmath>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickDonut.h"
#include "level/kitchen/StorageRes1.h"
#include "level/kitchen/TriggerItemClick.h"
#include "level/kitchen/TriggerStorage.h"
#include "support/LevelPlayState.h"

namespace testsupport {

void KitchenFixture::SetUp() {
    EngineTest::SetUp();
    GameSetting::isItemRecebin = false;
    GameSetting::IDRestaurant = 1;
    const engine::Vec2 screen{static_cast<float>(engine::SystemInfo::screenWidth()),
                              static_cast<float>(engine::SystemInfo::screenHeight())};
    canvasObject = Object("Canvas", nullptr, true);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Matching the reference resolution to the screen keeps canvas units equal to screen pixels.
    canvas->referenceResolution = screen;
    canvas->UpdateLayoutForScreen(screen);
    audio = Make<AudioManage>("Audio");
}

void KitchenFixture::TearDown() {
    GameSetting::isItemRecebin = false;
    GameSetting::IDRestaurant = 0;
    EngineTest::TearDown();
    ClearLevelPlay();
}

engine::GameObject* KitchenFixture::Area(const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject* go = Object(name, canvasObject, true);
    engine::RectTransform* rt = go->rectTransform();
    // With both anchors on the lower-left corner, the position counts from there and the size
    // delta is the full size. A centre of (200, 100) at the default size covers x 140 to 260 and y
    // 40 to 160.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    go->AddComponent<engine::Image>();
    return go;
}

ItemClickDonut* KitchenFixture::BurntPan(engine::Vec2 centre) {
    engine::GameObject* go = Area("Pan", centre);
    auto* pan = go->AddComponent<ItemClickDonut>();
    go->AddComponent<TriggerItemClick>();
    pan->TypePos = TypeMovePos::PAN1;
    engine::GameObject* clockObject = Object("Clock", go, true);
    // Made inactive before the component is added, so the clock's flags are set while it is not
    // running.
    clockObject->SetActive(false);
    auto* clock = clockObject->AddComponent<ClockBase>();
    clock->isNull = true;
    clock->isDone = true;
    clock->Burn = true;
    pan->_clock = engine::Handle<ClockBase>(clock);
    return pan;
}

StorageRes1* KitchenFixture::FullPlate(engine::Vec2 centre, int idFood) {
    engine::GameObject* go = Area("Plate", centre);
    auto* plate = go->AddComponent<StorageRes1>();
    go->AddComponent<TriggerStorage>();
    plate->InitFoodStorage(idFood);
    // Set after InitFoodStorage, so the plate counts as full whatever that call leaves in the
    // flag.
    plate->isFull = true;
    return plate;
}

void KitchenFixture::Press(engine::GameObject* go) {
    engine::Vec2 at;
    // A failed assertion leaves only this function, so no pointer event is sent but the calling
    // test goes on.
    ASSERT_TRUE(engine::HeadlessDriver::ScreenPointOf(go, at));
    driver->PointerDown(at.x, at.y);
    driver->PointerUp(at.x, at.y);
}

void KitchenFixture::PressAfter(engine::GameObject* go, double seconds) {
    // For 0.5 s at a 0.02 s step this gives 25 frames: two went to the previous press, the loop
    // runs 23, and the new press begins on time. Rounding absorbs a quotient such as 24.999. At
    // two frames or fewer the loop is skipped and the press follows at once.
    const long frames = std::lround(seconds / driver->step());
    for (long i = 2; i < frames; ++i) driver->Frame();  // Press itself took two
    Press(go);
}

}  // namespace testsupport
