/*
 * Fills a popup with boxes, each for a different reward row drawn at random, and holds its closing
 * back while a reward is running. Awake binds the children, Start draws the rows and builds the
 * boxes, and Hide either closes at once or hands over to a routine that waits. OnDestroy then
 * undoes what Start did to the top bar and navigation and plays a pending unlock effect. FreeClaim
 * and Rewarding decide which way the closing goes.
 */
#include "map/MysteryGift.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "map/ItemMysteryGift.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(MysteryGift);

void MysteryGift::Awake() {
    // A second run would add a second click listener to the close button.
    if (bound_) return;
    bound_ = true;
    imgBlack = Require<engine::Image>("ImgBlack");
    btnClose = RequireChild("Main/BtnClose");
    ParentItem = RequireChild("Main/Items");
    auto* close = Require<engine::Button>("Main/BtnClose");
    // Stops before the listener is added, as `close` may be null when a child was not found.
    if (bindingFailed()) return;
    engine::Handle<MysteryGift> self(this);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

bool MysteryGift::Configure(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "PrefabItem", PrefabItem, error);
}

void MysteryGift::Start() {
    if (bindingFailed()) return;
    GameSetting::setAlphaBlack(imgBlack->gameObject(), 0.75f);
    InitItemMystery();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, false, true);
}

std::vector<int> MysteryGift::DrawRows() {
    const auto& rows = GameSetting::_GiftboxLandmarkData;
    std::vector<int> usable;
    // Keeps row indexes, not rows, so that a box can carry the index as its reward id.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i].Quantity > 0 && ItemMysteryGift::CanGrant(rows[i].Type)) usable.push_back(i);
    if (usable.size() < BoxCount)
        engine::Log::Warning("MysteryGift: the table GiftboxLandmark has " + std::to_string(usable.size()) +
                             " rows a box can grant, not " + std::to_string(BoxCount) + "; showing that many boxes");
    // Distinct rows by a partial shuffle: no redraw loop that a short table could keep going.
    const int count = std::min<int>(BoxCount, static_cast<int>(usable.size()));
    // Step i picks from position i onward, so earlier picks stay put. With {0, 2, 5, 7} and
    // position 2 picked first, the list becomes {5, 2, 0, 7}: row 5 is drawn and the next pick
    // starts at position 1.
    for (int i = 0; i < count; ++i)
        std::swap(usable[i], usable[engine::Random::Range(i, static_cast<int>(usable.size()))]);
    usable.resize(count);
    return usable;
}

void MysteryGift::InitItemMystery() {
    // A claim left from an earlier popup never blocks this one's boxes.
    GameSetting::checkClaimMysteryGift = false;
    ClearlstItem();
    IDRandom.clear();
    const auto& rows = GameSetting::_GiftboxLandmarkData;
    for (int index : DrawRows()) {
        engine::GameObject* go = engine::Prefabs::Instantiate(PrefabItem, ParentItem->transform());
        auto* box = go ? go->GetComponent<ItemMysteryGift>() : nullptr;
        if (!box) {
            engine::Log::Error("MysteryGift: the box template " + PrefabItem + " has no ItemMysteryGift");
            if (go) engine::DestroyImmediate(go);
            // The boxes share one template, so a failure would repeat for the rest; the ones
            // already built stay.
            break;
        }
        Rand = index;
        IDRandom.push_back(index);
        box->SetOwner(this);
        // The id is the box's position in the list, starting at 0. Hide claims the box at the
        // front as the free one.
        box->SetID(static_cast<int>(lstClones.size()));
        box->SetIDReward(index);
        box->SetdataReward(rows[index].Type, rows[index].Quantity);
        box->SetStatusClaim();
        box->UpdateUI();
        lstClones.emplace_back(box);
    }
}

void MysteryGift::UpdateStatusClaim() {
    for (auto& box : lstClones) {
        if (!box) continue;
        box->SetStatusClaim();
        box->UpdateUI();
    }
}

void MysteryGift::ClearlstItem() {
    for (auto& box : lstClones)
        if (box) engine::Destroy(box->gameObject());
    lstClones.clear();
}

void MysteryGift::Hide() {
    // A second press during the wait would claim again and start a second closing routine.
    if (closing_) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (!FreeClaim && !Rewarding) {
        PopupBase::Hide();
        return;
    }
    closing_ = true;
    if (btnClose) btnClose->SetActive(false);
    // The free box is never lost: closing opens it first.
    if (FreeClaim && !lstClones.empty() && lstClones.front()) lstClones.front()->Claim();
    // Started after the claim, so a reward that the claim begins is waited for as well. With none
    // running the popup can close without delay.
    StartRoutine(CloseWhenRewarded());
}

engine::Routine MysteryGift::CloseWhenRewarded() {
    co_await engine::WaitUntil([this] { return !Rewarding; });
    PopupBase::Hide();
}

void MysteryGift::OnDestroy() {
    SceneSingleton::OnDestroy();
    // Releases the request that Start opened on the bar.
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    ClearlstItem();
    // The flag is static and outlives the popup, so a reward cut short here must not leave it set.
    if (Rewarding) GameSetting::checkClaimMysteryGift = false;
    auto& bus = EventDispatcher::Instance();
    bus.Dispatch<EventName::ShowNavi>();
    if (GameSetting::idLevelEffectGroup != 0) {
        const int keyUnlock = GameSetting::GetKeyUnlock();
        // The second argument is the key unlock less the group: 5 and 2 are passed as 5 and 3.
        if (UIMapHandle* map = UIMapHandle::Instance())
            map->EffectNewLanding(keyUnlock, keyUnlock - GameSetting::idLevelEffectGroup);
        // The effect belongs to this opening; a later gift must not play it again.
        GameSetting::idLevelEffectGroup = 0;
        // Sent after the group is cleared, so listeners already read 0.
        bus.Dispatch<EventName::InitGift>();
    }
    // The popup is going with its free claim unused, so a fixed number of gems is granted in its
    // place.
    if (FreeClaim) GameConstan::AddGem("Mystery_Gift", TYPE_ECONOMY::EARN, "Mystery_Gift", GemsWithoutClaim);
    if (AudioManage* audio = AudioManage::instance.get())
        if (audio->Music) audio->Music->UnPause();
}
