/*
 * Runs one decoration item of a room: it shows the picture of the chosen look, pays for the first
 * build with cards or gems, and sells further looks. Enabling the item starts a wait for its
 * atlas, which ends by setting the sprite. A tap that is not a drag opens the picker, and option
 * events then arrive at SetOption, which previews or confirms a look. Purchases change the shared
 * records in MissionController::processMissions before Save hands them to the scene.
 * SelectOptionController::IDMission names the item being chosen, and the repeating highlight
 * effects read it to know when to stop.
 */
#include "upgrades/itemDecorate.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "map/PichZoom.h"
#include "map/TopBarMap.h"
#include "upgrades/DecorateController.h"
#include "upgrades/MissionController.h"
#include "upgrades/SelectOptionController.h"

REGISTER_COMPONENT(itemDecorate);

namespace {

constexpr const char* AdsLookKey = "ADS_SELECTOPTION_DECO";

// Returns a pointer into the record so that callers can both test and set the flag. Looks outside
// 1 to 3 give null, which every caller has to check before use.
bool* Bought(ProcessMission& record, int look) {
    switch (look) {
        case 1: return &record.BuyOtion1;
        case 2: return &record.BuyOtion2;
        case 3: return &record.BuyOtion3;
        default: return nullptr;
    }
}

template <EventName E, class... A>
void Send(A&&... payload) {
    EventDispatcher::Instance().Dispatch<E>(std::forward<A>(payload)...);
}

// Each object is switched on before Play, so effects can be kept inactive until they are needed.
// Handles whose particle system is gone are skipped.
void PlayAll(const std::vector<engine::Handle<engine::ParticleSystem>>& systems) {
    for (const auto& handle : systems)
        if (engine::ParticleSystem* fx = handle.get()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
}

// A missing list gives an empty vector, so the effects are optional. Empty members and members
// without a particle system are dropped, so positions here need not match the list's.
std::vector<engine::Handle<engine::ParticleSystem>> ParticlesOf(const engine::GameObject& go, const char* list) {
    std::vector<engine::Handle<engine::ParticleSystem>> out;
    if (!go.HasList(list)) return out;
    for (const auto& member : go.List(list))
        if (member)
            if (auto* fx = member->GetComponent<engine::ParticleSystem>()) out.emplace_back(fx);
    return out;
}

}  // namespace

// Must give the keys used by the bundle tables, since FindAtlas looks the atlas up by this name.
// Id 7 gives "7_AtlasDecorate_D2" in set 2 and "7_AtlasDecorate" in any other set.
std::string itemDecorate::AtlasName(int set, int id) {
    return std::to_string(id) + (set == 2 ? "_AtlasDecorate_D2" : "_AtlasDecorate");
}

// Id 7 with look 3 gives "7_Decorate_D2_3" in set 2 and "7_Decorate_3" otherwise.
std::string itemDecorate::SpriteName(int set, int id, int look) {
    return std::to_string(id) + (set == 2 ? "_Decorate_D2_" : "_Decorate_") + std::to_string(look);
}

bool itemDecorate::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props,
                                {"ID", "option", "isEffectColor", "EffectScale", "animbuild", "EffectBuild", "typeAnimDeco",
                                 "EffectSpecial"},
                                error))
        return false;
    // The enum is read through a plain int that starts from the field's present value. The field
    // is written only after the range check, so a value such as 2 fails with an error and never
    // reaches the enum.
    int anim = static_cast<int>(typeAnimDeco);
    if (!(engine::ReadProp(props, "ID", ID, error) && engine::ReadProp(props, "option", option, error) &&
          engine::ReadProp(props, "isEffectColor", isEffectColor, error) &&
          engine::ReadProp(props, "EffectScale", EffectScale, error) &&
          engine::ReadProp(props, "animbuild", animbuild, error) && engine::ReadProp(props, "EffectBuild", EffectBuild, error) &&
          engine::ReadProp(props, "EffectSpecial", EffectSpecial, error) &&
          engine::ReadProp(props, "typeAnimDeco", anim, error)))
        return false;
    if (anim != 0 && anim != 1) {
        error = "typeAnimDeco must be 0 (UpToDownScaleY) or 1 (None)";
        return false;
    }
    typeAnimDeco = static_cast<TypeAnimDeco>(anim);
    return true;
}

// Without a decorate scene the set is 0, for which LoadSpriteAtlas starts no load and no wait.
int itemDecorate::Set() const {
    DecorateController* scene = DecorateController::Instance();
    return scene ? scene->IDDecorate : 0;
}

void itemDecorate::Awake() {
    spriterenderer = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    button_ = engine::Handle<engine::Button>(GetComponent<engine::Button>());
    lstEffectbuild = ParticlesOf(*gameObject(), "lstEffectbuild");
    lstEffectSpecial = ParticlesOf(*gameObject(), "lstEffectSpecial");
    if (engine::Button* b = button_.get()) {
        // The listener holds a handle instead of a bare this, so a click that comes after the
        // component is gone does nothing.
        engine::Handle<itemDecorate> self(this);
        b->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    auto& bus = EventDispatcher::Instance();
    // Both option events share one handler, which tells them apart by the event it is given.
    bus.AddListener<EventName::ChangeOptionItemDecorate>(EVENT_HANDLER(SetOption));
    bus.AddListener<EventName::ChooseOptionItemDecorate>(EVENT_HANDLER(SetOption));
    bus.AddListener<EventName::BackMap>(EVENT_HANDLER(Backmap));
    // Lets OnDestroy remove only what was added here, in case the object is destroyed before it
    // ever woke.
    listening_ = true;
}

// The ambient particles start once the picture is there, at the end of the atlas wait.
void itemDecorate::OnEnable() { LoadSpriteAtlas(true); }

// Stays silent until the atlas name is known, so a build animation that runs before the picture
// has loaded does not start the ambient particles.
void itemDecorate::OnEffectSpecial() {
    if (!EffectSpecial || spriteAtlas.empty()) return;
    PlayAll(lstEffectSpecial);
}

void itemDecorate::OnDestroy() {
    if (!listening_) return;
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventName::ChangeOptionItemDecorate>(EVENT_HANDLER(SetOption));
    bus.RemoveListener<EventName::ChooseOptionItemDecorate>(EVENT_HANDLER(SetOption));
    bus.RemoveListener<EventName::BackMap>(EVENT_HANDLER(Backmap));
}

// Only hides the item. Its listeners stay until OnDestroy, and showing it again goes through
// OnEnable and a new atlas wait.
void itemDecorate::Backmap() { gameObject()->SetActive(false); }

// ---- pictures

void itemDecorate::LoadSpriteAtlas(bool) {
    const int set = Set();
    // Set 1 is requested only while its bundle is not held, set 2 on each call. Any other set ends
    // here.
    if (set == 2) GameSetting::LoadBundleDecorate(2);
    else if (set == 1 && !GameSetting::myBundleResort1) GameSetting::LoadBundleDecorate(1);
    else if (set != 1) return;
    if (!gameObject()->activeInHierarchy()) return;
    // Stops an earlier wait, so that enabling the item twice does not leave two routines that both
    // set the sprite and play the particles.
    if (atlasWait_) StopRoutine(atlasWait_);
    atlasWait_ = StartRoutine(WaitAtlas());
}

// Null means "not yet" to WaitAtlas, whether the whole table or just this item's atlas is absent.
// The pointer leads into the shared table, so WaitAtlas copies the string instead of keeping the
// pointer.
const std::string* itemDecorate::FindAtlas() const {
    const auto& table = Set() == 2 ? GameSetting::lstSpriteAtlasDecorateBundle2 : GameSetting::lstSpriteAtlasDecorateBundle1;
    if (!table) return nullptr;
    auto it = table->find(AtlasName(Set(), ID));
    return it == table->end() ? nullptr : &it->second;
}

engine::Routine itemDecorate::WaitAtlas() {
    co_await engine::WaitUntil([this] { return FindAtlas() != nullptr; });
    if (const std::string* atlas = FindAtlas()) spriteAtlas = *atlas;
    SetSprite();
    OnEffectSpecial();
}

void itemDecorate::SetSprite() {
    const int set = Set();
    // Before the atlas arrives only the name is updated. A look chosen that early is not lost,
    // because WaitAtlas calls this again and reads the current option.
    NameSprite = SpriteName(set, ID, option);
    if (spriteAtlas.empty()) return;
    if (engine::Image* picture = spriterenderer.get()) {
        picture->SetSprite(spriteAtlas, NameSprite);
        picture->SetNativeSize();
    }
    SetactiveCollider();
    // Selecting is set by OnClick, so just the tapped item's pictures get a highlight. When both
    // effect flags are on, the colour pulse wins.
    if (!Selecting) return;
    if (isEffectColor) {
        // Each previewed look comes through here again, so the running pulse is cancelled first
        // and restarted instead of being doubled.
        CancelInvoke("EffectColor");
        InvokeRepeating("EffectColor", [this] { EffectColor(); }, 0.f, 1.f);
    } else if (EffectScale) {
        CancelInvoke("EffectAnimScale");
        InvokeRepeating("EffectAnimScale", [this] { EffectAnimScale(); }, 0.f, 1.2f);
    }
}

// Unbuilt items cannot be tapped.
void itemDecorate::SetactiveCollider() {
    // An item with no record counts as unbuilt. Save calls this again after a build, which is what
    // makes the item tappable.
    const ProcessMission* record = Record();
    const bool built = record && record->Builted;
    if (engine::Button* b = button_.get()) b->interactable = built;
    if (engine::Image* picture = spriterenderer.get()) picture->SetRaycastTarget(built);
}

void itemDecorate::EffectColor() {
    engine::Image* picture = spriterenderer.get();
    if (!picture) return;
    // While the picker is open on this item, each call darkens the picture to 210/255, about 0.82,
    // in 0.3 s and brightens it again in 0.3 s. The 0.6 s fits in the one-second repeat. Once the
    // picker closes or moves to another item, the picture goes back to white and Selecting is
    // cleared.
    if (SelectOptionController::IDMission == ID && SelectOptionController::Instance()) {
        tcolor.Kill();
        tcolor = engine::Tweens::ColorTo(picture, {210.f / 255, 210.f / 255, 210.f / 255, 1.f}, 0.3f)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([h = engine::Handle<engine::Image>(picture)] {
                         // The picture may be destroyed while the first tween runs, so the way
                         // back starts only if the handle still holds.
                         if (h) engine::Tweens::ColorTo(h.get(), {1, 1, 1, 1}, 0.3f).SetEase(engine::Ease::Linear);
                     });
        return;
    }
    if (SelectOptionController::IDMission == ID) tcolor.Kill();
    picture->SetColor({1, 1, 1, 1});
    Selecting = false;
}

void itemDecorate::EffectAnimScale() {
    engine::Transform* t = transform();
    if (SelectOptionController::IDMission == ID && SelectOptionController::Instance()) {
        tscale1.Kill();
        tscale2.Kill();
        engine::Sequence width = engine::Tweens::NewSequence(), height = engine::Tweens::NewSequence();
        // Width and height move against each other, 0.85 wide while 1.1 high, which reads as a
        // squash. Five steps of 0.2 s take 1 s and so end before the next repeat at 1.2 s.
        for (float x : {0.85f, 1.1f, 0.95f, 1.03f, 1.f}) width.Append(engine::Tweens::ScaleX(t, x, 0.2f).SetEase(engine::Ease::Linear));
        for (float y : {1.1f, 0.9f, 1.05f, 0.97f, 1.f}) height.Append(engine::Tweens::ScaleY(t, y, 0.2f).SetEase(engine::Ease::Linear));
        tscale1 = width;
        tscale2 = height;
        return;
    }
    if (SelectOptionController::IDMission == ID) {
        tscale1.Kill();
        tscale2.Kill();
    }
    t->SetLocalScale({1, 1, 1});
    Selecting = false;
}

void itemDecorate::AnimBuild() {
    if (EffectBuild) {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayUpgrade();
        PlayAll(lstEffectbuild);
    }
    OnEffectSpecial();
    if (!animbuild) return;
    engine::Image* picture = spriterenderer.get();
    if (picture) picture->SetColor({1, 1, 1, 125.f / 255});
    if (typeAnimDeco == TypeAnimDeco::None) return;
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    // The item drops onto its place from above and settles with a squash.
    const engine::Vec2 place = rect->anchoredPosition();
    // The resting place is read before this move, and the fall returns to it. With a resting y of
    // 100 the item starts at 160, falls to 99 in 0.5 s and settles at 100 in another 0.1 s.
    rect->SetAnchoredPosition({place.x, place.y + 60.f});
    engine::Sequence drop = engine::Tweens::NewSequence();
    drop.Append(engine::Tweens::AnchorPosY(rect, place.y - 1.f, 0.5f));
    drop.Append(engine::Tweens::AnchorPosY(rect, place.y, 0.1f));
    engine::Transform* t = transform();
    t->SetLocalScale({1, 1.1f, 1});
    engine::Sequence squash = engine::Tweens::NewSequence();
    // The delay times the squash to the landing: 0.3 s of waiting plus 0.2 s of flattening to 0.9
    // ends at 0.5 s, just as the fall reaches its lowest point. Four steps of 0.1 s then bring the
    // height back to 1.
    squash.AppendInterval(0.3f);
    squash.Append(engine::Tweens::ScaleY(t, 0.9f, 0.2f));
    for (float y : {1.05f, 0.95f, 1.025f, 1.f}) squash.Append(engine::Tweens::ScaleY(t, y, 0.1f));
    if (picture) engine::Tweens::ColorTo(picture, {1, 1, 1, 1}, 0.5f).SetEase(engine::Ease::Linear);
}

// ---- tap

void itemDecorate::OnPointerDown(engine::PointerEventData& e) {
    pressTime = 0.f;
    // Remembers which finger pressed, so that Update ignores the movement of other fingers.
    pressPointer_ = e.pointerId;
}

// Minus one means no press is being followed. pressTime is left as it is because OnClick still has
// to read it.
void itemDecorate::OnPointerUp(engine::PointerEventData&) { pressPointer_ = -1; }

// Only the frames the finger moves count, so a still press of any length is a tap while a slow
// drag of the camera, too short to pass the drag threshold, is not.
void itemDecorate::Update() {
    if (pressPointer_ < 0) return;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        // Adds the frame's time, not a distance: 12 moving frames at 60 per second count as 0.2 s.
        if (t.fingerId == pressPointer_ && t.phase == engine::TouchPhase::Moved) pressTime += engine::Time::deltaTime;
    }
}

void itemDecorate::OnClick() {
    if (pressTime > PRESS_TIME) {
        pressTime = 0.f;
        return;
    }
    // A second finger down while the picker is open is a pinch of the camera, not a tap.
    if (engine::Input::touchCount() >= 2 && SelectOptionController::Instance()) return;
    // Set before the picker opens, because the highlight effects compare it with their own ID.
    SelectOptionController::IDMission = ID;
    DecorateController* scene = DecorateController::Instance();
    if (!scene) return;
    scene->RemoveArrow();
    // Marks every clone with this ID, since option events are matched by ID as well. The highlight
    // itself starts at the next SetSprite.
    for (auto& handle : scene->lstClone)
        if (itemDecorate* item = handle.get(); item && item->ID == ID) item->Selecting = true;
    if (PichZoom* camera = PichZoom::instance()) {
        if (engine::RectTransform* rect = gameObject()->rectTransform())
            camera->MoveCamera(rect->anchoredPosition().x, rect->anchoredPosition().y);
    }
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->InitSelectOptionController();
    // Looked up again after opening, as the picker may not have come up.
    if (SelectOptionController* picker = SelectOptionController::Instance()) picker->LoadAtlast(bundlepack, ID);
    Send<EventName::ClickbtnDoit>();
    Send<EventName::EventTutDecorate>();
}

// ---- looks

ProcessMission* itemDecorate::Record() const {
    // The result points into the shared list, so writing through it changes the data that Save
    // passes on. Do not keep it across changes to that list.
    for (ProcessMission& record : MissionController::processMissions)
        if (record.ID == ID) return &record;
    return nullptr;
}

// The row holds the item's card and gem prices. It is null while the table is not loaded or has no
// such ID, and SetOption then changes the picture only.
const MisionData* itemDecorate::Row() const {
    const auto& table = GameSetting::MissionDecorateData;
    if (!table) return nullptr;
    auto it = table->find(ID);
    return it == table->end() ? nullptr : &it->second;
}

void itemDecorate::Save(int look) {
    DecorateController* scene = DecorateController::Instance();
    if (!scene) return;
    // Passes on the whole list, so callers must set their flags in the record before calling Save.
    scene->ParseProcessToJson(MissionController::processMissions);
    scene->ChangeDataDecorateItem(ID, look, 1);
    // The picture was set before the build, while the item could not be tapped yet.
    SetactiveCollider();
}

void itemDecorate::SetOption(EventName event, const DecorateRequest& request) {
    // Option events reach every listening item, so each one picks out its own ID.
    if (request.id != ID) return;
    option = request.option;
    SetSprite();
    ProcessMission* record = Record();
    const MisionData* row = Row();
    if (!record || !row) return;
    // Buying needs both the choose event and its confirm flag; any other combination is a preview
    // that leaves the record unchanged.
    const bool confirm = event == EventName::ChooseOptionItemDecorate && request.confirm;
    if (confirm) Confirm(*record, *row, request.option);
    else Preview(*record, *row, request.option);
}

void itemDecorate::Preview(ProcessMission& record, const MisionData& row, int look) {
    SelectOptionController* picker = SelectOptionController::Instance();
    if (!record.Builted) {
        // The gem bubble belongs to extra looks, so it stays hidden until the item has been built.
        if (picker) picker->isShowBupbleGem = false;
        Send<EventName::ShowBupbleGemoption>();
        return;
    }
    bool* bought = Bought(record, look);
    if (!bought) return;
    if (picker) {
        // The bubble shows for a look that is neither bought nor free of charge.
        picker->isShowBupbleGem = !*bought;
        picker->SetNumGemOption(row.Gem);
        if (row.Gem <= 0) picker->isShowBupbleGem = false;
        const auto& ads = ConnectDB::_tableFreeBoostAds;
        // A missing table or row gives a quantity of 0, so no ad is offered. With a quantity of 3,
        // a stored count of 2 still allows an ad and a count of 3 does not. The empty iterator
        // made when there is no table is never compared, because the next line tests the table
        // first.
        const auto limit = ads ? ads->find(14) : decltype(ads->end()){};
        const int quantity = ads && limit != ads->end() ? limit->second.Quantity : 0;
        // Tied to the gem bubble, so a look that is owned or costs nothing never offers an ad.
        picker->isShowBupbleAds =
            GameConstan::HasInternet() && engine::Prefs::GetInt(AdsLookKey, 0) < quantity && picker->isShowBupbleGem;
    }
    // Sent after the picker's flags are set, so listeners that read them see the new values.
    Send<EventName::ShowBupbleGemoption>();
}

void itemDecorate::Confirm(ProcessMission& record, const MisionData& row, int look) {
    if (!record.Builted) {
        DataManager* data = DataManager::GetInstance();
        const int cards = data ? data->m_DataCurrency().TotalCard() : 0;
        // Cards go before gems. With prices of 3 cards or 20 gems, a player with 3 cards pays
        // cards however many gems they hold, one with 2 cards and 20 gems pays gems, and one with
        // 2 cards and 19 gems is sent to the shop.
        if (cards >= row.Card) BuildWithCards(record, row, look);
        else if (GameConstan::GetGem() >= row.Gem) BuildWithGems(record, row, look);
        else if (UIController* ui = UIController::Instance()) ui->InitShopAI(row.Gem);
        return;
    }
    bool* bought = Bought(record, look);
    if (!bought) return;
    // A look that is already owned is applied again without payment.
    if (*bought) {
        Save(look);
        AnimBuild();
        return;
    }
    // A non-empty value grants the look without gems. It is cleared afterwards, so it covers one
    // look only.
    if (!SelectOptionController::UserinteractRewardAds.empty()) {
        *bought = true;
        Save(look);
        AnimBuild();
        SelectOptionController::UserinteractRewardAds.clear();
        return;
    }
    BuyLook(record, row, look);
}

void itemDecorate::BuildWithCards(ProcessMission& record, const MisionData& row, int look) {
    if (DecorateController* scene = DecorateController::Instance()) scene->CaculatorMSB();
    GameSetting::AddScoreDailyTask(29, 1);
    GameSetting::AddScoreDailyTask(30, 1);
    AnimBuild();
    if (DataManager* data = DataManager::GetInstance()) {
        DataCurrency& currency = data->m_DataCurrency();
        currency.SetTotalCard(currency.TotalCard() - row.Card);
    }
    if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCard();
    // Both flags must be set before Save, which passes the records on and reads Builted to make
    // the item tappable. The look chosen for the build counts as bought too.
    record.Builted = true;
    if (bool* bought = Bought(record, look)) *bought = true;
    Save(look);
    // The congratulation opens only when this build was the last one: a single unbuilt record ends
    // the method here.
    for (const ProcessMission& r : MissionController::processMissions)
        if (!r.Builted) return;
    if (UIController* ui = UIController::Instance()) ui->InitCongratDecorate();
}

void itemDecorate::BuildWithGems(ProcessMission& record, const MisionData& row, int look) {
    GameConstan::MinusGems("Decorate", "Change Option", row.Gem, true);
    record.Builted = true;
    AnimBuild();
    // The build price includes the chosen look, so switching back to it later costs nothing.
    if (bool* bought = Bought(record, look)) *bought = true;
    Save(look);
}

void itemDecorate::BuyLook(ProcessMission& record, const MisionData& row, int look) {
    bool* bought = Bought(record, look);
    if (SelectOptionController* picker = SelectOptionController::Instance()) {
        picker->isShowBupbleGem = row.Gem > 0;
        picker->SetNumGemOption(row.Gem);
    }
    Send<EventName::ShowBupbleGemoption>();
    // While a tutorial step is showing, the look is granted whatever its price, and the gem
    // balance is neither checked nor charged.
    const bool free = Required<TutorialGate>::Get().StepShowing();
    if (free || GameConstan::GetGem() >= row.Gem) {
        if (!free && row.Gem > 0) GameConstan::MinusGems("Decorate", "Change Option", row.Gem, true);
        *bought = true;
        Save(look);
        AnimBuild();
        return;
    }
    *bought = false;
    // Too few gems leave the look unbought, and the shop is opened with the look's full price, not
    // the missing difference.
    if (UIController* ui = UIController::Instance()) ui->InitShopAI(row.Gem);
}
