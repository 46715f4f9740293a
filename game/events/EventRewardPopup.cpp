/*
 * Shows won event rewards as cells and flies them to the top bar's counters when claimed.
 * CreateOneItems fills Clones, RunEffectBox flies the box image in, and BoxLanded uncovers the row
 * and the claim button. The claim runs RunEffectItem, which sends off the live cells; the farthest
 * one's landing hides the box and closes the event screen behind it. The preview class reuses the
 * cell making and cleanup, but hangs itself under the open event screen and closes on an outside
 * tap. Positions are screen pixels, while flight speeds and arcs are world units scaled by Unit().
 */
#include "events/EventRewardPopup.h"

#include <algorithm>
#include <cmath>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/events/EventDispatcher.h"
#include "core/ui/AudioManage.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventLeaderboard.h"
#include "events/EventRewards.h"
#include "events/ItemRewardPopup.h"
#include "map/ButtonMap.h"
#include "map/ManageLevel.h"
#include "map/MiniTopbar.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(EventRewardPopup);
REGISTER_COMPONENT(EventReviewReward);

namespace {

const bool registered = PopupRegistry::Register("EventRewardPopup", "Prefabs/EventRewardPopup") &&
                        PopupRegistry::Register("EventReviewReward", "Prefabs/EventReviewReward");

// A UI object answers the centre of its rectangle, so flights start and end in the middle of an
// icon; null answers a default point.
engine::Vec2 PositionOf(engine::GameObject* go) {
    if (!go) return {};
    if (engine::RectTransform* rect = go->rectTransform()) return rect->WorldRect().center();
    return go->transform()->position().xy();
}

void PlaceAt(engine::GameObject* go, engine::Vec2 at) {
    const engine::Vec3 now = go->transform()->position();
    go->transform()->SetPosition({at.x, at.y, now.z});
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The preview lives over the event page or the leaderboard: the sample opens the board first and
// shows two rewards above the middle of the screen.
const bool sampled = PopupRegistry::RegisterSample("EventReviewReward", [](UIController& ui) {
    // The board has to be open before the preview, whose Created destroys the panel when it finds
    // no event screen to sit under.
    ui.InitPopupLeaderBroad();
    PopupRegistry::Open("EventReviewReward", ui);
    EventLeaderboard* board = EventLeaderboard::Instance();
    if (EventReviewReward* preview = EventReviewReward::Instance(); preview && board) {
        preview->SetPosPopup(PositionOf(board->gameObject()));
        preview->CreateOneItems(REWARD_TYPE::Coins, 500);
        preview->CreateOneItems(REWARD_TYPE::Gems, 20);
    }
});

// A tournament's reward claimed from the map: fourth to seventh place's, the tournament's own
// when the server sent it, else what the game server gives that place.
const bool rewardSampled = PopupRegistry::RegisterSample("EventRewardPopup", [](UIController& ui) {
    std::vector<ItemReward> prize = EventRewards::ParseList(GameSetting::rewardInfos.rank_to7, "EventRewardPopup");
    if (prize.empty()) prize = {{static_cast<int>(REWARD_TYPE::Coins), 500}, {static_cast<int>(REWARD_TYPE::SupperCook), 1}};
    PopupRegistry::Open("EventRewardPopup", ui);
    EventRewardPopup* box = EventRewardPopup::Instance();
    if (!box) return;
    for (const ItemReward& r : prize)
        if (EventRewards::TournamentPays(r.type)) box->CreateOneItems(static_cast<REWARD_TYPE>(r.type), r.quantity);
    // The box flies in from the middle of the screen and opens on its cells.
    box->RunEffectBox(EventRewardPopup::Origin());
});

// The map's event page or leaderboard, when one of them is open.
PopupBase* OpenEventScreen(NamePopups name) {
    UIMapHandle* map = UIMapHandle::Instance();
    if (!map) return nullptr;
    for (const auto& popup : map->LstpopupInited)
        if (popup && popup->GetNamePopup() == name && popup->gameObject()->activeInHierarchy()) return popup.get();
    // The leaderboard opens through the popup registry, outside the map's own list.
    if (name == NamePopups::EventLeaderboard)
        if (EventLeaderboard* board = EventLeaderboard::Instance(); board && board->gameObject()->activeInHierarchy()) return board;
    return nullptr;
}

}  // namespace

// Read anew on each call, so it follows the camera. On the fallback a screen 1920 pixels high
// gives 192.
float EventRewardPopup::Unit() {
    if (engine::Camera* camera = engine::Camera::main()) return camera->PixelsPerUnit();
    // Without a camera the screen is ten units high, as the map's camera shows it.
    return engine::RenderSystem::ScreenSize().y / 10.f;
}

engine::Vec2 EventRewardPopup::Origin() { return engine::RenderSystem::ScreenSize() * 0.5f; }

bool EventRewardPopup::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"CacheBoxGifts"}, error)) return false;
    return engine::ReadProp(props, "CacheBoxGifts", CacheBoxGifts, error);
}

void EventRewardPopup::Bind() {
    if (engine::Transform* found = transform()->Find("BtnClaim"))
        btnClaim = engine::Handle<engine::Button>(found->gameObject()->GetComponent<engine::Button>());
    Parent = engine::Handle<engine::GameObject>(RequireChild("Parent"));
    itemTemplate = engine::Handle<ItemRewardPopup>(Require<ItemRewardPopup>("Item"));
    if (engine::Transform* box = transform()->Find("BoxGift"))
        imgBoxGift = engine::Handle<engine::Image>(box->gameObject()->GetComponent<engine::Image>());
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
}

void EventRewardPopup::Awake() {
    Bind();
    Created();
}

void EventRewardPopup::Created() {
    TakeInstance();
    engine::Handle<EventRewardPopup> self(this);
    if (btnClaim) btnClaim->onClick.AddListener([self] { if (self) self->RunEffectItem(); });
    EventDispatcher::Instance().AddListener<EventName::ShowRewardEventPopup>(EVENT_HANDLER(RunEffectBox));
    listening_ = true;
}

void EventRewardPopup::OnEnable() {
    PopupBase::OnEnable();
    Show();
}

void EventRewardPopup::Show() {
    PopupBase::Show();
    isComplete = false;
    // The claimed cells fly to this bar's icons, so it is brought up with the box, or asked for
    // when none exists yet.
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onShow(true, true, true, false);
    else if (UIController* ui = UIController::Instance()) ui->InitMiniTopbar(true, true, true, false);
}

void EventRewardPopup::Hide() {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->onHide(true);
    if (btnClaim) btnClaim->onClick.RemoveAllListeners();
    // Cells that flew out of the row are no longer under Parent and are reached here only through
    // Clones.
    DeleteItemsReward();
    isComplete = true;
    isClick = false;
    PopupBase::Hide();
}

void EventRewardPopup::OnDestroy() {
    Destroyed();
    PopupBase::OnDestroy();
}

void EventRewardPopup::Destroyed() {
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ShowRewardEventPopup>(EVENT_HANDLER(RunEffectBox));
    listening_ = false;
    GiveUpInstance();
}

// Copies the template into the row, fills it and lists it in Clones. Each exit after the row was
// shown puts its former state back, so cells can be added before the box has opened without the
// row staying visible. Answers null when the template, the row or the cell component is missing.
engine::GameObject* EventRewardPopup::MakeCell(REWARD_TYPE type, int value) {
    if (!itemTemplate || !Parent) return nullptr;
    // A cell wakes, and finds its icon and count, only under a shown row.
    const bool rowHidden = !Parent->activeSelf();
    if (rowHidden) Parent->SetActive(true);
    engine::GameObject* copy = engine::Instantiate(itemTemplate->gameObject(), Parent->transform());
    auto* cell = copy ? copy->GetComponent<ItemRewardPopup>() : nullptr;
    if (!cell) {
        if (copy) engine::Destroy(copy);
        if (rowHidden) Parent->SetActive(false);
        return nullptr;
    }
    // The cell finds its icon and count as it wakes, so it is woken before they are set.
    copy->SetActive(true);
    cell->SetRewardType(type);
    cell->SetIcon(type, true);
    cell->SetValueReward(value);
    Clones.emplace_back(cell);
    if (rowHidden) Parent->SetActive(false);
    return copy;
}

void EventRewardPopup::CreateOneItems(REWARD_TYPE type, int value) {
    if (engine::GameObject* cell = MakeCell(type, value))
        if (auto* item = cell->GetComponent<ItemRewardPopup>(); item && item->txtNumber)
            item->txtNumber->gameObject()->SetActive(true);
}

void EventRewardPopup::DeleteItemsReward() {
    for (auto& cell : Clones)
        if (cell) engine::Destroy(cell->gameObject());
    Clones.clear();
}

// Scales speed and arc to pixels: at 100 pixels per unit, speed 10 and arc 4 become 1000 and 400.
// When the mover arrives, a routine on this box waits and then runs `action`. If the box is gone
// by then `action` is dropped; a null mover returns at once and never calls it.
void EventRewardPopup::MoveObjectParabolNew(engine::GameObject* mover, engine::Vec2 start, engine::Vec2 end, float speed,
                                            float doCong, std::function<void()> action, float timeWait) {
    if (!mover) return;
    PlaceAt(mover, start);
    engine::Handle<EventRewardPopup> self(this);
    auto arrived = [self, action = std::move(action), timeWait] {
        if (!self) return;
        // The routine takes the action and the wait as parameters, not captures: parameters are
        // kept in the coroutine's frame, while the captures of this temporary lambda would be gone
        // by the time the wait ends.
        self->StartRoutine([](std::function<void()> then, float wait) -> engine::Routine {
            co_await engine::Wait(wait);
            if (then) then();
        }(action, timeWait));
    };
    const float unit = Unit();
    if (EffectController* effects = EffectController::Instance()) {
        effects->MoveObjectParabolBasic(mover, start, end, speed * unit, doCong * unit, arrived, false);
        return;
    }
    // No effect layer (a bare scene): the mover lands at once.
    PlaceAt(mover, end);
    arrived();
}

void EventRewardPopup::RunEffectBox(engine::Vec2 position) {
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (Parent) Parent->SetActive(false);
    if (!imgBoxGift) {
        BoxLanded();
        return;
    }
    const ButtonMap* buttons = ButtonMap::Instance();
    // Index 1 is chosen only when the map's buttons exist and point to the leaderboard; an index
    // past the end of the list keeps the present sprite.
    const size_t look = buttons && buttons->ShowLeaderBoard ? 1 : 0;
    if (look < CacheBoxGifts.size()) imgBoxGift->SetSprite(CacheBoxGifts[look]);
    imgBoxGift->gameObject()->SetActive(true);
    PlaceAt(imgBoxGift->gameObject(), position);
    imgBoxGift->transform()->SetLocalScale({0, 0, 1});
    StartRoutine(BoxReveal(position));
}

engine::Routine EventRewardPopup::BoxReveal(engine::Vec2 position) {
    engine::GameObject* box = imgBoxGift->gameObject();
    engine::Tweens::Scale(box->transform(), 1.f, 0.5f).SetTarget(box);
    engine::Handle<EventRewardPopup> self(this);
    // The box grows for half a second while it flies. BoxLanded is called by the end of the
    // flight, not by the wait below, so the two lengths need not match.
    MoveObjectParabolNew(box, position, Origin(), 10.f, 4.f, [self] { if (self) self->BoxLanded(); }, 0.f);
    co_await engine::Wait(0.5f);
}

void EventRewardPopup::BoxLanded() {
    EffectController* effects = EffectController::Instance();
    const engine::Vec2 at = imgBoxGift ? PositionOf(imgBoxGift->gameObject()) : Origin();
    if (effects) effects->RunEffectTransForm(at, EffectName::EffectLightYellow, nullptr);
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayCongrat();
    if (imgBoxGift) imgBoxGift->gameObject()->SetActive(false);
    if (effects) {
        const float side = 1.5f * Unit();
        for (int i = 0; i < 2; ++i) {
            effects->RunEffectTransForm(at, EffectName::EffectDiamon, nullptr);
            effects->RunEffectTransForm({at.x - side, at.y}, EffectName::EffectBufterFly, nullptr);
            effects->RunEffectTransForm({at.x + side, at.y}, EffectName::EffectDolar, nullptr);
        }
    }
    if (btnClaim) btnClaim->gameObject()->SetActive(true);
    if (Parent) Parent->SetActive(true);
}

void EventRewardPopup::RunEffectItem() {
    // A second tap during the flights would launch the same cells again; Hide clears the flag.
    if (isClick) return;
    isClick = true;
    if (AudioManage* audio = AudioManage::instance.get()) {
        audio->PlayButtonClick();
        audio->PlayClickGem();
    }
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    MiniTopbar* bar = MiniTopbar::Instance();
    // Coins and gems have counters of their own and the other kinds share the boost icon. Without
    // the bar or the icon a cell flies to the middle of the screen.
    auto targetOf = [bar](REWARD_TYPE type) {
        engine::GameObject* icon = !bar ? nullptr
                                   : type == REWARD_TYPE::Coins ? bar->imgCoin.get()
                                   : type == REWARD_TYPE::Gems  ? bar->imgGem.get()
                                                                : bar->imgBoost.get();
        return icon ? PositionOf(icon) : Origin();
    };
    // Every cell is flown: the farthest one's landing is the one that closes the box.
    const std::vector<engine::Handle<ItemRewardPopup>> cells = Clones;
    // With no cell there is no landing to close the box, so it is closed here.
    if (cells.empty()) {
        CloseEventScreens();
        return;
    }
    distanceMax_ = cells.front() ? Distance(PositionOf(cells.front()->gameObject()), targetOf(cells.front()->Type)) : 0.f;
    // The first loop measures the live cells before the second moves one. Taking a cell out of the
    // row can shift its neighbours, and distanceMax_ must be final before a landing is compared
    // with it.
    std::vector<std::pair<engine::Vec2, float>> courses;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const engine::Vec2 from = PositionOf(cell->gameObject());
        const float distance = Distance(from, targetOf(cell->Type));
        distanceMax_ = std::max(distanceMax_, distance);
        courses.emplace_back(from, distance);
    }
    size_t i = 0;
    for (const auto& cell : cells) {
        if (!cell) continue;
        // The index advances only for live cells, as the measuring loop also skipped the dead
        // ones, so course and cell stay matched.
        const auto [from, distance] = courses[i++];
        const engine::Vec2 to = targetOf(cell->Type);
        if (cell->txtNumber) cell->txtNumber->gameObject()->SetActive(false);
        // Out of the row's layout, which would otherwise put the cell back in its place.
        cell->transform()->SetParent(transform(), true);
        engine::Handle<EventRewardPopup> self(this);
        engine::Handle<ItemRewardPopup> flown = cell;
        // The measured distance travels with the callback, since the cell itself has moved by the
        // time CellLanded needs it. The negative arc bends the path the opposite way from the
        // box's flight.
        MoveObjectParabolNew(cell->gameObject(), from, to, 10.5f, -3.5f,
                             [self, flown, distance] { if (self) self->CellLanded(flown, distance); }, 0.5f);
        if (EffectController* effects = EffectController::Instance())
            effects->MoveEffectParabol(EffectName::EffectKey, from, to, 10.5f * Unit(), -3.5f * Unit(), 0.f, nullptr);
        engine::Tweens::Scale(cell->transform(), 0.5f, 1.f).SetTarget(cell->gameObject());
    }
}

void EventRewardPopup::CellLanded(engine::Handle<ItemRewardPopup> cell, float startDistance) {
    if (MiniTopbar* bar = MiniTopbar::Instance()) bar->UpdateTopbar(false, false, false, false);
    if (cell) engine::Tweens::Scale(cell->transform(), 0.f, 0.01f).SetTarget(cell->gameObject());
    // Exact float comparison works because distanceMax_ is a copy of one of these very distances.
    // With cells at 300, 520 and 410 pixels only the landing of the 520 one closes the screens.
    if (startDistance == distanceMax_) CloseEventScreens();
    if (ManageLevel* levels = ManageLevel::Instance()) levels->ReUpdateUI();
}

void EventRewardPopup::CloseEventScreens() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayRunGem();
    // The screens are looked up before this box goes, which may be the last thing holding the map's attention.
    PopupBase* page = OpenEventScreen(NamePopups::EventPage);
    PopupBase* board = page ? nullptr : OpenEventScreen(NamePopups::EventLeaderboard);
    Hide();
    // The page is hidden directly, while the leaderboard is only told through the event; the flag
    // passed is false for the page and true for the leaderboard.
    if (page) {
        page->Hide();
        if (GameConstan::HasInternet()) EventDispatcher::Instance().Dispatch<EventName::ActionCompHideEventReward>(false);
    } else if (board) {
        EventDispatcher::Instance().Dispatch<EventName::ActionCompHideEventReward>(true);
    }
}

// ---- the preview ----

void EventReviewReward::Created() {
    // Replaces the box's creation steps without calling them, so the preview neither hooks a claim
    // button nor reacts to ShowRewardEventPopup.
    TakeInstance();
    EventDispatcher::Instance().AddListener<EventName::ShowReviewRewardEvent>(EVENT_HANDLER(SetPosPopup));
    listening_ = true;
    PopupBase* host = OpenEventScreen(NamePopups::EventPage);
    if (!host) host = OpenEventScreen(NamePopups::EventLeaderboard);
    if (!host) {
        // Nothing to preview for: the panel goes at once.
        engine::Destroy(gameObject());
        return;
    }
    transform()->SetParent(host->transform(), true);
}

void EventReviewReward::Destroyed() {
    // This listening_ is the preview's own; the base class has a private one that stays false
    // here, as its Created does not run.
    if (listening_) EventDispatcher::Instance().RemoveListener<EventName::ShowReviewRewardEvent>(EVENT_HANDLER(SetPosPopup));
    listening_ = false;
    GiveUpInstance();
}

void EventReviewReward::Show() {
    // OnEnable calls Show, and the test stops it from switching on a panel that is already on. The
    // base version is not called, so no top bar is brought up.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void EventReviewReward::CreateOneItems(REWARD_TYPE type, int value) { MakeCell(type, value); }

void EventReviewReward::SetPosPopup(engine::Vec2 position) {
    PosPopup = position;
    // The panel sits 1.5 world units above the point, which is taken as screen pixels: at 100
    // pixels per unit, y 800 becomes 950. PosPopup keeps the point without the offset.
    PlaceAt(gameObject(), {position.x, position.y + 1.5f * Unit()});
}

void EventReviewReward::Update() {
    // A press inside the panel is ignored; a panel with no rectangle closes on a press anywhere.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (rect && rect->WorldRect().Contains(engine::Input::mousePosition())) return;
    EventRewardPopup::Hide();
}

void EventReviewReward::OnDisable() {
    DeleteItemsReward();
    EventRewardPopup::OnDisable();
}
