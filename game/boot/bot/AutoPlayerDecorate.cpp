#include "boot/bot/AutoPlayerDecorate.h"

#include <string>

#include "core/util/Required.h"
#include "map/BootScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/HeadlessDriver.h"
#include "map/ButtonMap.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TutorialManage.h"
#include "upgrades/MissionController.h"
#include "upgrades/SelectOptionController.h"

namespace {

bool TapIfShown(engine::HeadlessDriver& driver, engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeInHierarchy() && driver.Tap(t->gameObject());
}

// The area is still fading in: what it starts on arrival (the tutorial, the mission list) is not up yet.
bool Arriving() {
    return Required<BootScreens>::Get().SceneArriving();
}

bool TutorialRunning() {
    for (MoreTutorialBase* tutorial : engine::FindObjectsOfType<MoreTutorialBase>())
        if (tutorial->running() && tutorial->type == TypeMoreTutorial::TutorialDecorate) return true;
    return false;
}

}  // namespace

bool AutoPlayerDecorate::Step(engine::HeadlessDriver& driver) {
    if (Arriving()) return false;
    if (TutorialRunning()) {
        // A pick step hands the popup over: its choose button stays hidden until a look is picked.
        SelectOptionController* picker = SelectOptionController::Instance();
        TutorialManage* overlay = TutorialManage::Instance();
        const bool held = overlay && overlay->BlockShown();
        if (picker && !held && picker->btnChoose && !picker->btnChoose->activeSelf()) {
            // An owned look costs nothing; an item not built yet owns none, and any look is its first.
            int look = 1;
            for (int k = 3; k >= 1; --k)
                if (picker->ticks[k - 1] && picker->ticks[k - 1]->activeSelf()) look = k;
            const std::string page = "Main/Option" + std::to_string(look);
            return TapIfShown(driver, picker->gameObject(), page.c_str());
        }
        return false;
    }
    if (MissionController* missions = MissionController::Instance(); missions && missions->gameObject()->activeInHierarchy())
        return TapIfShown(driver, missions->gameObject(), "Main/BtnClose");
    if (SelectOptionController* picker = SelectOptionController::Instance(); picker && picker->gameObject()->activeInHierarchy())
        return TapIfShown(driver, picker->gameObject(), "Main/BtnClose");
    ButtonMap* buttons = ButtonMap::Instance();
    return buttons && TapIfShown(driver, buttons->gameObject(), "LstBtnLeft/BtnBackMap");
}
