/*
 * Shows a one-time notice that names the level to finish before the puzzles open. OnEnable writes
 * the text from the mini-game table; the close button just deactivates the object, and OnDisable
 * then plays the sound and destroys it.
 */
#include "events/PopupUnlockMiniGame.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "effects/TextStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(PopupUnlockMiniGame);

std::string PopupUnlockMiniGame::Content(int levelShow) {
    // The text names the level before the opening one: a levelShow of 10 puts 9 into the message.
    return I18nExtension::GetTextI18n("MiniGame/Unlock", {{"0", std::to_string(levelShow - 1)}});
}

void PopupUnlockMiniGame::Awake() {
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    txtConnent = engine::Handle<TextStyle>(Require<TextStyle>("Main/Content"));
    auto* close = Require<engine::Button>("Main/BtnClose");
    if (bindingFailed()) return;
    engine::Handle<PopupUnlockMiniGame> self(this);
    close->onClick.AddListener([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void PopupUnlockMiniGame::OnEnable() {
    if (bindingFailed()) return;
    GameSetting::CheckScene(RequireChild("Main"), imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0.f);
    txtConnent->ChangeContent(Content(ConnectDB::dicTableMiniGame.levelShow));
}

void PopupUnlockMiniGame::OnDisable() {
    // A further disable, such as one during destruction, stops here, so the sound and the Destroy
    // call happen once.
    if (closing_) return;
    closing_ = true;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    engine::Destroy(gameObject());
}
