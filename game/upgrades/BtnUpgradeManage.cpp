/*
 * Switches a button between its upgrade picture and its full picture, depending on whether the
 * restaurant's items are all raised. The state is worked out anew on each enable and on each
 * ObjectUpgradeMap event, and nothing is cached between them.
 */
#include "upgrades/BtnUpgradeManage.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "map/ResMapBuilding.h"

REGISTER_COMPONENT(BtnUpgradeManage);

bool BtnUpgradeManage::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"IdRes"}, error) && engine::ReadProp(props, "IdRes", IdRes, error);
}

void BtnUpgradeManage::Awake() {
    imgUpgrade = engine::Handle<engine::GameObject>(RequireChild("ImgUpgrade"));
    imgUpGradeMax = engine::Handle<engine::GameObject>(RequireChild("ImgUpgradeMax"));
    // A configured id wins; only 0 is filled in from the building above.
    if (IdRes == 0)
        if (auto* building = GetComponentInParent<ResMapBuilding>()) IdRes = building->id;
}

// Adds up the steps above level 1 and compares them with two per item, so it relies on level 3
// being the top and on item ids running from 1 to n. Three items need 6: levels 3, 3 and 2 give 5
// and are not complete. An item with no level yet counts as level 1, and a missing or empty table
// is not complete.
bool BtnUpgradeManage::IsComplete(int idRes) {
    auto table = ConnectDBKitchen::GetUpgradeRes(idRes);
    DataManager* data = DataManager::GetInstance();
    if (!table || table->empty() || !data) return false;
    const int n = static_cast<int>(table->size());
    int raised = 0;
    for (int id = 1; id <= n; ++id) raised += std::max(data->GetItemUpgradeData(idRes, id), 1) - 1;
    return raised >= 2 * n;
}

void BtnUpgradeManage::Refresh() {
    const bool complete = IsComplete(IdRes);
    if (imgUpgrade) imgUpgrade->SetActive(!complete);
    if (imgUpGradeMax) imgUpGradeMax->SetActive(complete);
}

void BtnUpgradeManage::OnEnable() {
    // Upgrades made while the button was disabled raised no call here, so it looks once before
    // listening.
    Refresh();
    EventDispatcher::Instance().AddListener<EventName::ObjectUpgradeMap>(EVENT_HANDLER(OnObjectUpgradeMap));
    listening_ = true;
}

void BtnUpgradeManage::OnDisable() {
    CancelInvoke();
    StopAllRoutines();
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::ObjectUpgradeMap>(EVENT_HANDLER(OnObjectUpgradeMap));
    listening_ = false;
}

void BtnUpgradeManage::OnObjectUpgradeMap() { Refresh(); }
