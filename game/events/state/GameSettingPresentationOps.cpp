/*
 * Supplies the bodies behind GameSettingPresentation: the colours, size and end point of a
 * reward's flight, the granting of rewards, and the coin and season icons. GetSize and GetPosEnd
 * both ask BarIcon for hearts, coins and gems, so the size and the landing point come from the
 * same icon. AddReward sends coins and gems through UpdateCoinGemEffect, and boosters and infinite
 * hearts to their own stores. The single bodies object is installed during static initialisation,
 * before callers can reach it through the interface.
 */
#include "core/state/GameSettingPresentation.h"

#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "events/SeasonPassManager.h"
#include "features/DailyTaskController.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"

namespace {

bool IsHeart(REWARD_TYPE type) { return type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart; }

// The icon of the small top bar, then of the map's top bar, that a heart, coin or gem reward flies
// to; a bar counts only while it is shown, and the small bar's heart only while it shows hearts.
engine::GameObject* BarIcon(REWARD_TYPE type) {
    // The small bar is asked first. If it is shown without hearts, a heart reward falls through to
    // the map's bar.
    MiniTopbar* mini = MiniTopbar::Instance();
    TopBarMap* map = TopBarMap::Instance();
    const bool miniShown = mini && mini->show;
    const bool mapShown = map && map->Showing;
    if (IsHeart(type)) {
        if (miniShown && mini->showingHeart && mini->imgHeart) return mini->imgHeart.get();
        if (mapShown && map->imgHeart) return map->imgHeart.get();
    } else if (type == REWARD_TYPE::Coins) {
        if (miniShown && mini->imgCoin) return mini->imgCoin.get();
        if (mapShown && map->imgCoins) return map->imgCoins.get();
    } else if (type == REWARD_TYPE::Gems) {
        if (miniShown && mini->imgGem) return mini->imgGem.get();
        if (mapShown && map->imgGems) return map->imgGems.get();
    }
    // No icon was found: GetSize then turns to its fallback object, and GetPosEnd returns a
    // default position.
    return nullptr;
}

// The callers pass fixed colour literals, so the parse result is not checked.
engine::Color Html(const char* text) {
    engine::Color c;
    engine::ParseColorText(text, c);
    return c;
}

// Fills the shared address just when it is empty, so one set elsewhere is kept.
void LoadButtonMapAtlas() {
    if (GameSetting::ButtonMapAtlas.empty()) GameSetting::ButtonMapAtlas = "AslatFolder/ButtonMap";
}

// The middle test relies on enum order: any value placed between DoubleCoins and EasyCombo counts
// as a booster here and in AddReward.
bool IsBooster(int type) {
    return type == static_cast<int>(REWARD_TYPE::SupperCook) ||
           (type >= static_cast<int>(REWARD_TYPE::DoubleCoins) && type <= static_cast<int>(REWARD_TYPE::EasyCombo)) ||
           type == static_cast<int>(REWARD_TYPE::HelpingHand);
}

}  // namespace

namespace {

// The bodies of GameSettingPresentation, which reach the map's bars, the season pass and the daily tasks;
// installed below.
struct GameSettingPresentationBodies final : GameSettingPresentation, GameSettingPresentationOps {
    GameSettingPresentation::FlyColors GetColor(REWARD_TYPE type) override;
    engine::Vec2 GetSize(REWARD_TYPE type, engine::GameObject* fallback) override;
    engine::Vec3 GetPosEnd(REWARD_TYPE type) override;
    void UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description, int coins, int gems,
                                    bool refresh) override;
    void AddReward(int type, int amount, std::string_view text) override;
    void ChangeUICoin(engine::Image* image) override;
    void changeUISSP(engine::Image* image) override;
};

}  // namespace

// Reward kinds without a case share the default yellow pair, so a new kind still gets colours.
GameSettingPresentation::FlyColors GameSettingPresentationBodies::GetColor(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::HeartIntiny:
        case REWARD_TYPE::Heart: return {Html("#FF4EA0"), Html("#FFDCEC")};
        case REWARD_TYPE::Coins:
        case REWARD_TYPE::keys:
        case REWARD_TYPE::Card:
        case REWARD_TYPE::Medal: return {Html("#FDD121"), Html("#FFF8DA")};
        case REWARD_TYPE::Gems: return {Html("#FF2A7F"), Html("#FFDCEA")};
        default: return {Html("#FFFF4E"), Html("#FFFFE3")};
    }
}

engine::Vec2 GameSettingPresentationBodies::GetSize(REWARD_TYPE type, engine::GameObject* fallback) {
    engine::GameObject* target = BarIcon(type);
    if (!target) target = fallback;
    engine::RectTransform* rect = target ? target->transform()->AsRect() : nullptr;
    if (!rect) return {0.f, 0.f};
    // The horizontal scale serves both sides, which presumes even scaling: a 100 by 80 icon at
    // scale 0.5 gives 50 by 40. Scales of parent objects are not included.
    const float scale = rect->localScale().x;
    const engine::Vec2 size = rect->size();
    return {size.x * scale, size.y * scale};
}

engine::Vec3 GameSettingPresentationBodies::GetPosEnd(REWARD_TYPE type) {
    if (IsHeart(type) || type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems) {
        engine::GameObject* icon = BarIcon(type);
        // A default position stands for "no target", so callers cannot tell it from a real icon at
        // that point.
        return icon ? icon->transform()->position() : engine::Vec3{};
    }
    if (type == REWARD_TYPE::Medal) {
        DailyTaskController* tasks = DailyTaskController::intance();
        return tasks && tasks->Medal ? tasks->Medal->transform()->position() : engine::Vec3{};
    }
    // Every kind not handled above, boosters included, flies to the map's menu button.
    ButtonMap* buttons = ButtonMap::Instance();
    return buttons && buttons->btnMenu ? buttons->btnMenu->transform()->position() : engine::Vec3{};
}

void GameSettingPresentationBodies::UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description, int coins,
                                                  int gems, bool refresh) {
    // One negative amount refuses the whole grant: 50 coins with -1 gems adds neither.
    if (coins < 0 || gems < 0) {
        // A grant never takes away; spending has its own operations and records.
        engine::Log::Warning("GameSetting.UpdateCoinGemEffect: negative grant (" + std::to_string(coins) + " coins, " +
                             std::to_string(gems) + " gems) from '" + std::string(description) + "' refused");
        return;
    }
    // A zero grant would only report an empty earning.
    if (coins > 0) GameConstan::AddCoin(typeTracking, TYPE_ECONOMY::EARN, description, coins);
    GameConstan::AddGem(typeTracking, TYPE_ECONOMY::EARN, description, gems);
    // The bar is refreshed after both amounts are added, so one update covers coins and gems.
    if (refresh)
        if (TopBarMap* bar = TopBarMap::Instance()) bar->UpdateCoinsGemEffect();
}

void GameSettingPresentationBodies::AddReward(int type, int amount, std::string_view text) {
    if (amount < 0) {
        engine::Log::Warning("GameSetting.AddReward: negative amount " + std::to_string(amount) + " of reward " +
                             std::to_string(type) + " from '" + std::string(text) + "' refused");
        return;
    }
    // A kind that matches no branch below is passed over without a grant or a log line.
    const auto kind = static_cast<REWARD_TYPE>(type);
    if (kind == REWARD_TYPE::HeartIntiny) {
        GameConstan::AddInfinityHeart(amount);
    } else if (kind == REWARD_TYPE::Coins) {
        UpdateCoinGemEffect("", text, amount, 0, true);
    } else if (kind == REWARD_TYPE::Gems) {
        UpdateCoinGemEffect("", text, 0, amount, true);
    } else if (IsBooster(type) || (kind >= REWARD_TYPE::SupperCook_Inf && kind <= REWARD_TYPE::HelpingHand_Inf)) {
        DataManager* data = DataManager::GetInstance();
        if (!data) return;
        DataCurrency& currency = data->GetDataCurrency();
        if (IsBooster(type)) {
            // Booster values sit one below their reward values, so reward 5 would become booster
            // 4. HelpingHand breaks that pattern and is mapped by name. Renumbering either enum
            // must keep the offset, or the wrong booster is granted.
            const BOOST_TYPE booster = kind == REWARD_TYPE::HelpingHand ? BOOST_TYPE::BOOST26 : static_cast<BOOST_TYPE>(type - 1);
            currency.AddBooster(booster, amount, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
        } else {
            // Timed boosters are passed on by reward kind, so the offset above does not apply to
            // them.
            currency.AddBoostInfi(kind, amount);
        }
    }
}

void GameSettingPresentationBodies::ChangeUICoin(engine::Image* image) {
    LoadButtonMapAtlas();
    if (!image) return;
    // Worlds 1 and 2 have their own coin; any other world id takes the third sprite.
    const char* sprite = GameSetting::IDWorldMap == 1   ? "Ui_topbarmap_coin"
                         : GameSetting::IDWorldMap == 2 ? "Ui_topbarmap_coin2"
                                                        : "Ui_topbarmap_coin3";
    image->SetSprite(GameSetting::ButtonMapAtlas, sprite);
}

void GameSettingPresentationBodies::changeUISSP(engine::Image* image) {
    LoadButtonMapAtlas();
    if (!image) return;
    // Art variant 1 is built in, so it skips the download check. Other variants use the bundle
    // once its key is saved, and the built-in icon until then.
    if (SeasonPassManager::IDSeasonPass() != 1 && SeasonPassManager::DownDoneSSP()) {
        std::string sprite;
        // When the lookup fails the image keeps its present sprite; the built-in icon is not drawn
        // in its place.
        if (SeasonPassManager::LoadObject("icon", TypeFileAsset::Sprite, sprite)) image->SetSprite(sprite);
        return;
    }
    image->SetSprite(GameSetting::ButtonMapAtlas, "icon");
}

namespace {

// Must stay above the flag below: statics in one file are initialised in order, so the object is
// complete before its address is installed. Its static lifetime keeps that address valid while the
// program runs.
GameSettingPresentationBodies bodies;
const bool installedGameSettingPresentationBodies = (Required<GameSettingPresentationOps>::Install(&bodies), true);

}  // namespace
