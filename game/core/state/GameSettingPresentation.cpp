#include "core/state/GameSettingPresentation.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

void GameSettingPresentation::CompleteTween() { Required<GameSettingPresentationOps>::Get().CompleteTween(); }
void GameSettingPresentation::ScaleFood(engine::GameObject* obj) {
    Required<GameSettingPresentationOps>::Get().ScaleFood(obj);
}
void GameSettingPresentation::HideBlack(engine::GameObject* obj, float alpha) {
    Required<GameSettingPresentationOps>::Get().HideBlack(obj, alpha);
}
GameSettingPresentation::FlyColors GameSettingPresentation::GetColor(REWARD_TYPE type) {
    return Required<GameSettingPresentationOps>::Get().GetColor(type);
}
engine::Vec2 GameSettingPresentation::GetSize(REWARD_TYPE type, engine::GameObject* fallback) {
    return Required<GameSettingPresentationOps>::Get().GetSize(type, fallback);
}
engine::Vec3 GameSettingPresentation::GetPosEnd(REWARD_TYPE type) {
    return Required<GameSettingPresentationOps>::Get().GetPosEnd(type);
}
void GameSettingPresentation::UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description,
                                                  int coins, int gems, bool refresh) {
    Required<GameSettingPresentationOps>::Get().UpdateCoinGemEffect(typeTracking, description, coins, gems, refresh);
}
void GameSettingPresentation::AddReward(int type, int amount, std::string_view text) {
    Required<GameSettingPresentationOps>::Get().AddReward(type, amount, text);
}
void GameSettingPresentation::ChangeUICoin(engine::Image* image) {
    Required<GameSettingPresentationOps>::Get().ChangeUICoin(image);
}
void GameSettingPresentation::changeUISSP(engine::Image* image) {
    Required<GameSettingPresentationOps>::Get().changeUISSP(image);
}
