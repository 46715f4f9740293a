/*
 * Fills and drives the popup for one key gate. OnSetData is the way in: it has OnUpdateKey write
 * the key count and choose the button's action, sets the picture, and has LoadReward build the
 * reward icons. SetAction gives the button a single listener, which spends the keys, leads to
 * another level or just closes the popup. Awake must have bound the children before that, so
 * OnSetData and OnUpdateKey stop when the binding failed.
 */
#include "map/UIRestaurantInfo.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/events/RewardIcon.h"
#include "core/language/I18nExtension.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/LevelRestaurant.h"
#include "map/ManageLevel.h"
#include "map/MapLevelJump.h"
#include "map/NewLandmark.h"

REGISTER_COMPONENT(UIRestaurantInfo);

namespace {

// Gives 0 while there is no DataManager, which the popup shows as no keys held.
int KeysHeld() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
}

}  // namespace

void UIRestaurantInfo::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    main = engine::Handle<engine::GameObject>(RequireChild("Main"));
    imgRestaurant = engine::Handle<engine::Image>(Require<engine::Image>("Main/ImgRestaurant"));
    txtHeader = engine::Handle<engine::Text>(Require<engine::Text>("Main/Header"));
    progressBar = engine::Handle<engine::ProgressBar>(Require<engine::ProgressBar>("Main/ProgressBar"));
    TextKey = engine::Handle<engine::Text>(Require<engine::Text>("Main/ProgressBar/TextKey"));
    parent = engine::Handle<engine::GameObject>(RequireChild("Main/Rewards"));
    ItemReward = engine::Handle<engine::GameObject>(RequireChild("Main/Rewards/ItemReward"));
    auto* ok = Require<engine::Button>("Main/BtnOK");
    TextUnlock = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnOK/TextUnlock"));
    txtBtn = engine::Handle<engine::Text>(Require<engine::Text>("Main/BtnOK/TxtFind"));
    objKey = engine::Handle<engine::GameObject>(RequireChild("Main/BtnOK/TxtFind/IconKey"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    // Tested after the last lookup and before the first use of a result, since ok, close and
    // ItemReward are used below without null tests.
    if (bindingFailed()) return;
    btnOK = engine::Handle<engine::GameObject>(ok->gameObject());
    lstImgres = {"Map/info_landmark"};
    // This is the template that InitItemReward copies. It stays hidden, and each copy is switched
    // on by itself.
    ItemReward->SetActive(false);
    engine::Handle<UIRestaurantInfo> self(this);
    close->onClick.AddListener([self] {
        if (self) self->ClosedPopup();
    });
}

void UIRestaurantInfo::OnEnable() {
    if (imgBlack) GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    GameSetting::CheckScene(main.get(), imgBlack.get());
    if (main) AnimShowPopup(main.get());
}

int UIRestaurantInfo::GetIDRestaurant(int level) {
    const int world = GameSetting::IDWorldMap;
    if (world < 1 || world > 3) return 0;
    return LevelRestaurant::Of(world, level);
}

// The gate must be a restaurant's first level, and that restaurant must have a row in
// dicRestaurant. A first level without a row gives 0 too, so the popup then treats the gate as a
// landmark's.
int UIRestaurantInfo::RestaurantStartingAt(int level) {
    for (const LevelRestaurant::Restaurant& r : LevelRestaurant::OfWorld(GameSetting::IDWorldMap))
        if (r.LevelStart == level && ResMap::dicRestaurant.contains(r.id)) return r.id;
    return 0;
}

void UIRestaurantInfo::OnSetData(int gate) {
    if (bindingFailed()) return;
    level = gate;
    // Must come before the landmark header is set below: OnUpdateKey writes "New Restaurant" for a
    // landmark gate as well, and the later text replaces it.
    OnUpdateKey(gate);
    if (RestaurantStartingAt(gate) != 0) {
        int picture = GetIDRestaurant(gate);
        // Ids 0, 1 and 2 share one picture, so the lowest name built is "imageInfoRes2".
        if (picture < 3) picture = 2;
        const std::string name = "imageInfoRes" + std::to_string(picture);
        const auto& sprites = GameSetting::listSpriteMap;
        // World 1 sets the sprite by its name. Other worlds take it from listSpriteMap, and if the
        // map or the entry is absent the picture stays as it was.
        if (GameSetting::IDWorldMap == 1) imgRestaurant->SetSprite(name);
        else if (sprites && sprites->contains(name)) imgRestaurant->SetSprite(sprites->at(name));
        LoadReward(gate);
        return;
    }
    LoadReward(gate);
    if (!lstImgres.empty()) imgRestaurant->SetSprite(lstImgres.front());
    I18nExtension::SetTextI18n(txtHeader.get(), "HeaderNewLandMark");
}

// A gate needs one key less than its level: gate 11 needs 10, so 4 keys put the bar at 0.4 and the
// text at 4/10. The casts keep the fraction, because whole-number division of 4 by 10 gives 0, and
// the clamp holds the bar within its range.
void UIRestaurantInfo::OnUpdateKey(int gate) {
    if (bindingFailed()) return;
    const int keys = KeysHeld();
    const int need = gate - 1;
    // The first gate needs no key: the bar is full rather than a division by zero.
    const float ratio = need > 0 ? std::clamp(static_cast<float>(keys) / static_cast<float>(need), 0.f, 1.f) : 1.f;
    progressBar->SetValue(ratio);
    TextKey->SetText("<color=yellow>" + std::to_string(keys) + "</color>/" + std::to_string(need));
    const int restaurant = RestaurantStartingAt(gate);
    auto row = ResMap::dicRestaurant.find(restaurant);
    // A Status other than 1 marks a restaurant as coming soon. A landmark gate has restaurant 0
    // and so never counts as that. For a coming-soon restaurant the header is left untouched here.
    const bool comingSoon = restaurant != 0 && row != ResMap::dicRestaurant.end() && row->second.Status != 1;
    if (!comingSoon) I18nExtension::SetTextI18n(txtHeader.get(), "New Restaurant");
    // With every key held, an open restaurant offers to spend them; a coming-soon one only closes.
    if (keys == need) SetReadyButton(comingSoon);
    else SetFindButton();
}

// The button carries two labels and shows one at a time: TextUnlock here, txtBtn in SetFindButton.
// The key icon is a child of txtBtn and disappears with it. Text and action follow the same flag,
// so they cannot disagree.
void UIRestaurantInfo::SetReadyButton(bool comingSoon) {
    TextUnlock->gameObject()->SetActive(true);
    I18nExtension::SetTextI18n(TextUnlock.get(), comingSoon ? "OK" : "Unlock");
    txtBtn->gameObject()->SetActive(false);
    SetAction(comingSoon ? Action::Close : Action::Unlock);
}

void UIRestaurantInfo::SetFindButton() {
    TextUnlock->gameObject()->SetActive(false);
    txtBtn->gameObject()->SetActive(true);
    I18nExtension::SetTextI18n(txtBtn.get(), "Find");
    objKey->SetActive(true);
    SetAction(Action::Find);
}

void UIRestaurantInfo::SetAction(Action action) {
    action_ = action;
    auto* button = btnOK->GetComponent<engine::Button>();
    // This runs on every refresh, so the former listener has to go first. Otherwise one click
    // could both look for a key and spend the keys.
    button->onClick.RemoveAllListeners();
    engine::Handle<UIRestaurantInfo> self(this);
    button->onClick.AddListener([self, action] {
        UIRestaurantInfo* popup = self.get();
        if (!popup) return;
        if (action == Action::Unlock) popup->ClickUnlock();
        else if (action == Action::Find) popup->OnClickOKButton();
        else popup->Hide();
    });
}

// Rebuilds the reward icons from the current world's row for this gate. The copies and lists of
// the last gate are cleared before the early returns, so a gate without a row shows no rewards.
void UIRestaurantInfo::LoadReward(int gate) {
    for (auto& clone : clones_)
        if (clone) engine::Destroy(clone.get());
    clones_.clear();
    Lst_ID_Reward.clear();
    Lst_Reward.clear();
    ShowMystery = false;
    auto rows = ConnectDB::dicRewardBox.find(GameSetting::IDWorldMap);
    if (rows == ConnectDB::dicRewardBox.end()) return;
    auto row = std::find_if(rows->second.begin(), rows->second.end(), [gate](const ItemRewardBox& r) { return r.Level == gate; });
    if (row == rows->second.end()) return;
    LevelUnlockGift = row->Level;
    LevelUnlockNew = row->LevelUnlock;
    Lst_ID_Reward = RowReader::ParseIntList(row->LstIDReward, "Reward_Box", "LstIDReward");
    Lst_Reward = RowReader::ParseIntList(row->LstReward, "Reward_Box", "LstReward");
    ShowMystery = row->GiftBoxx != 0;
    // The loop at the end reads both lists with one index. With 3 ids and 2 amounts it would read
    // past the amounts, so a mismatch empties both.
    if (Lst_ID_Reward.size() != Lst_Reward.size()) {
        engine::Log::Error("Reward_Box: gate " + std::to_string(gate) + " lists " + std::to_string(Lst_ID_Reward.size()) +
                           " rewards and " + std::to_string(Lst_Reward.size()) + " amounts; the gate's popup lists none");
        Lst_ID_Reward.clear();
        Lst_Reward.clear();
    }
    // A mystery box keeps its lists filled but gets no icons, so the popup does not give the
    // contents away.
    if (ShowMystery) return;
    for (size_t i = 0; i < Lst_ID_Reward.size(); ++i) InitItemReward(Lst_ID_Reward[i], Lst_Reward[i]);
}

// Copies the template under parent and fills in icon and amount. A copy without "Icon" or "Count"
// is still shown, with that part skipped.
void UIRestaurantInfo::InitItemReward(int type, int value) {
    engine::GameObject* item = engine::Instantiate(ItemReward.get(), parent->transform());
    if (!item) return;
    const auto kind = static_cast<REWARD_TYPE>(type);
    if (engine::Transform* icon = item->transform()->Find("Icon")) {
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) image->SetSprite(RewardIconSprite(static_cast<REWARD_TYPE>(type)));
        const float scale = kind == REWARD_TYPE::Coins || kind == REWARD_TYPE::Gems ? 0.85f : 0.6f;
        icon->SetLocalScale({scale, scale, 1});
    }
    if (engine::Transform* count = item->transform()->Find("Count")) {
        if (auto* text = count->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(value));
        count->SetLocalScale({0.85f, 0.85f, 1});
    }
    item->SetActive(true);
    // Kept so that the next LoadReward can destroy it; otherwise icons of earlier gates would pile
    // up.
    clones_.emplace_back(item);
}

// SetAction binds this only once OnUpdateKey has matched the keys to the gate, and the method
// makes no test of its own.
void UIRestaurantInfo::ClickUnlock() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Unlock();
    Hide();
}

// Unlike the level button, the popup neither tests nor takes the gift-box opening flag.
void UIRestaurantInfo::Unlock() { DragSelectLevel::SpendKeys(false); }

void UIRestaurantInfo::OnClickOKButton() {
    if (imgBlack) imgBlack->SetActive(false);
    // A result of 0 means there is no level to lead to, and the popup then only closes.
    const int target = NewLandmark::FindKeyLevel();
    if (target > 0) {
        MapLevelJump::ScrollTo(target, 0.5f);
        // Fires the level button's own listeners, as a tap would, without waiting for the
        // half-second scroll to finish.
        if (engine::GameObject* button = MapLevelJump::LevelButton(target))
            if (auto* press = button->GetComponent<engine::Button>()) press->onClick.Invoke();
    }
    Hide();
}

void UIRestaurantInfo::ClosedPopup() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    Hide();
}
