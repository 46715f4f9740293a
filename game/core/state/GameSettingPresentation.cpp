#include "core/state/GameSettingPresentation.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingPresentationHooks& hooks = gameSettingPresentationHooks;
}  // namespace

void GameSettingPresentation::CompleteTween() { if (hooks.CompleteTween) hooks.CompleteTween(); }
void GameSettingPresentation::ScaleFood(engine::GameObject* obj) {
    if (hooks.ScaleFood) hooks.ScaleFood(obj);
}
void GameSettingPresentation::HideBlack(engine::GameObject* obj, float alpha) {
    if (hooks.HideBlack) hooks.HideBlack(obj, alpha);
}
GameSettingPresentation::FlyColors GameSettingPresentation::GetColor(REWARD_TYPE type) {
    return hooks.GetColor ? hooks.GetColor(type) : GameSettingPresentation::FlyColors{};
}
engine::Vec2 GameSettingPresentation::GetSize(REWARD_TYPE type, engine::GameObject* fallback) {
    return hooks.GetSize ? hooks.GetSize(type, fallback) : engine::Vec2{};
}
engine::Vec3 GameSettingPresentation::GetPosEnd(REWARD_TYPE type) {
    return hooks.GetPosEnd ? hooks.GetPosEnd(type) : engine::Vec3{};
}
void GameSettingPresentation::UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description,
                                                  int coins, int gems, bool refresh) {
    if (hooks.UpdateCoinGemEffect) hooks.UpdateCoinGemEffect(typeTracking, description, coins, gems, refresh);
}
void GameSettingPresentation::AddReward(int type, int amount, std::string_view text) {
    if (hooks.AddReward) hooks.AddReward(type, amount, text);
}
void GameSettingPresentation::ChangeUICoin(engine::Image* image) {
    if (hooks.ChangeUICoin) hooks.ChangeUICoin(image);
}
void GameSettingPresentation::changeUISSP(engine::Image* image) {
    if (hooks.changeUISSP) hooks.changeUISSP(image);
}
