/*
 * Shows the state of a booster slot by switching its parts on and off, and carries template data
 * for level items. Configure stores the slot paths, and Awake then binds each path to its slot.
 * The show methods are static and work on whichever slot they are given. Each one sets only the
 * parts it names, so the others keep what an earlier call left.
 */
#include "effects/UIBoostHandle.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIBoostHandle);
REGISTER_COMPONENT(UIItemClick);
REGISTER_COMPONENT(ResourceGamePlayHandle);

namespace {
// A part whose handle is empty is skipped, so a slot that is not fully bound can still be passed
// to the show methods.
template <class T> void Show(const engine::Handle<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
}  // namespace

bool UIBoostHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"modelItemNoFire", "modelItemTimer", "modelItemPrice", "spriteCheck"}, error) &&
           engine::ReadProp(props, "modelItemNoFire", paths_[0], error) &&
           engine::ReadProp(props, "modelItemTimer", paths_[1], error) &&
           engine::ReadProp(props, "modelItemPrice", paths_[2], error) &&
           engine::ReadProp(props, "spriteCheck", spriteCheck, error);
}

void UIBoostHandle::Awake() {
    // The order must match the indexes Configure fills: 0 no-fire, 1 timer, 2 price. An empty path
    // leaves its slot unbound without a report; a slot that lacks a part is reported with the
    // part's name.
    ModelBooster* slots[] = {&modelItemNoFire, &modelItemTimer, &modelItemPrice};
    for (size_t i = 0; i < 3; ++i) {
        if (paths_[i].empty()) continue;
        engine::GameObject* slot = RequireChild(paths_[i]);
        std::string missing;
        if (slot && !slots[i]->Bind(slot, missing))
            ReportBindingFailure("Template '" + TemplateOrigin() + "': booster slot '" + paths_[i] + "' lacks '" + missing + "'");
    }
}

void UIBoostHandle::OnShowLockItem(ModelBooster& slot) {
    Show(slot.imgLock, true);
    Show(slot.imgIcon, false);
    Show(slot.imgQuanity, false);
}

void UIBoostHandle::OnShowUseItem(ModelBooster& slot) {
    Show(slot.imgQuanity, false);
    Show(slot.imgLock, false);
}

void UIBoostHandle::OnShowBuyItem(ModelBooster& slot) {
    Show(slot.txtQuantity, false);
    Show(slot.imgQuanity, true);
}

void UIBoostHandle::OnShowUnUseItem(ModelBooster& slot, BOOST_TYPE type) {
    Show(slot.imgLock, false);
    Show(slot.imgQuanity, true);
    const char* key = type == BOOST_TYPE::BOOST1   ? "BossterNofire"
                      : type == BOOST_TYPE::BOOST2 ? "BossterPrice"
                      : type == BOOST_TYPE::BOOST3 ? "BossterTimer"
                                                   : nullptr;
    // A stock that was never stored reads as 0, so the label shows "0". With a null key the label
    // keeps its text.
    if (key && slot.txtQuantity) slot.txtQuantity->SetText(std::to_string(engine::Prefs::GetInt(key, 0)));
}

bool ResourceGamePlayHandle::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"spriteNoRecycle", "spriteNoBurn", "spriteNoCusLeave"}, error) &&
           engine::ReadProp(props, "spriteNoRecycle", spriteNoRecycle, error) &&
           engine::ReadProp(props, "spriteNoBurn", spriteNoBurn, error) &&
           engine::ReadProp(props, "spriteNoCusLeave", spriteNoCusLeave, error);
}
