/*
 * Shows one message with one button and lets the popup's name decide what the button does. Show
 * stores the name and sets the texts, and OnButton later reads that name to either lose the level
 * or load another scene. Destroying the screen clears the global pause flag.
 */
#include "level/flow/LevelResultScreen.h"

#include "core/constants/GameConstan.h"
#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/play/GameManage.h"

REGISTER_COMPONENT(LevelResultScreen);

void LevelResultScreen::Awake() {
    text_ = Require<engine::Text>("Text");
    button_ = Require<engine::Button>("BtnBack");
    buttonLabel_ = Require<engine::Text>("BtnBack/Label");
    // With a missing child the click listener is not attached, so the handles are not touched
    // here.
    if (bindingFailed()) return;
    button_->onClick.AddListener([this] { OnButton(); });
}

void LevelResultScreen::OnDestroy() { GameSetting::isOnPause = false; }

void LevelResultScreen::Show(const std::string& popup, const std::string& term, const I18nParams& params) {
    popup_ = popup;
    if (text_) I18nExtension::SetTextI18n(text_.get(), term, params);
    // OnButton tests the same three names. Change both lists together, or the label and the action
    // will disagree.
    const bool offer = popup == "NeedBuyCus" || popup == "NeedBuyTime" || popup == "UIChance";
    if (buttonLabel_) I18nExtension::SetTextI18n(buttonLabel_.get(), offer ? "NoThanks" : "Back");
}

void LevelResultScreen::OnButton() {
    const bool offer = popup_ == "NeedBuyCus" || popup_ == "NeedBuyTime" || popup_ == "UIChance";
    gameObject()->SetActive(false);
    if (offer) {
        if (GameManage* level = GameManage::Instance()) level->InitGameLose(0);
        return;
    }
    // Scene 0 is the fallback when the map scene is not found.
    const int back = engine::SceneManager::FindScene(GameConstan::id_map1) ? GameConstan::id_map1 : 0;
    engine::SceneManager::LoadScene(back);
}
