/*
 * The offer calls of UIController that do nothing: no object, no expiry, no checks.
 */
#include "core/ui/UIController.h"

engine::GameObject* UIController::GetAttachOffer(engine::Transform*) { return nullptr; }
bool UIController::CheckExpireWelcomePack(int) { return false; }
void UIController::CheckAndInit_IAPAds(bool) {}
void UIController::CheckWhenCloseIapUi() {}
