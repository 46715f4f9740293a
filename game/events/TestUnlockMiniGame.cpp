/*
 * Takes a level typed into a popup and stores it as the pull-pin mini-game's total level. Awake
 * binds the children and wires the buttons: OK parses, stores and hides, while close hides without
 * storing.
 */
#include "events/TestUnlockMiniGame.h"

#include <charconv>

#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

REGISTER_COMPONENT(TestUnlockMiniGame);

void TestUnlockMiniGame::Awake() {
    BG = engine::Handle<engine::GameObject>(RequireChild("BG"));
    imgBlack = engine::Handle<engine::GameObject>(RequireChild("ImgBlack"));
    txtLevel = engine::Handle<engine::InputField>(Require<engine::InputField>("BG/InputLevel"));
    auto* ok = Require<engine::Button>("BG/BtnOK");
    auto* close = Require<engine::Button>("BG/BtnClose");
    if (bindingFailed()) return;
    // The listeners hold a handle and test it, so a click does not reach a popup that is gone.
    engine::Handle<TestUnlockMiniGame> self(this);
    ok->onClick.AddListener([self] {
        if (self) self->UnlockLvMiniGame();
    });
    close->onClick.AddListener([self] {
        if (self) self->OnHide();
    });
}

void TestUnlockMiniGame::UnlockLvMiniGame() {
    const std::string& text = txtLevel->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse stops at the first character that is not part of a number, so "12a" is caught by
    // the end check. Empty or overflowing text sets the error. The popup then stays open for
    // another try.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("TestUnlockMiniGame: \"" + text + "\" is not a level; the mini-game progress stays");
        return;
    }
    level = value;
    if (DataManager* data = DataManager::GetInstance()) data->m_DataCurrency().SetTotalLevelMiniGamePullPin(level);
    PopupBase::Hide();
}

void TestUnlockMiniGame::OnHide() { PopupBase::Hide(); }
