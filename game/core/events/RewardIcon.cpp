/*
 * Maps reward kinds to sprite paths, first by fixed cases, then by the enum's number.
 */
#include "core/events/RewardIcon.h"

#include "engine/render/ArtCatalog.h"

std::string RewardIconSprite(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::Coins: return "UI2020/icon_coin";
        case REWARD_TYPE::Gems: return "UI2020/icon_gem";
        case REWARD_TYPE::HeartIntiny:
        case REWARD_TYPE::Heart: return "UI2020/icon_heart";
        case REWARD_TYPE::Card: return "Map/icon_card";
        case REWARD_TYPE::keys: return "Map/icon_key";
        default: break;
    }
    // SupperCook (1) looks for "Booster/boost_1"; kinds that are no boosters, such as Medal (18),
    // take this path too.
    const std::string booster = "Booster/boost_" + std::to_string(static_cast<int>(type));
    return engine::ArtCatalog::FindSprite(booster) ? booster : "UI2020/icon_boost";
}
