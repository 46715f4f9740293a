/*
 * Runs the language popup: it shows the buttons that can be used, marks the current language and
 * closes back to the settings. Configure only stores paths and sprite names, which Awake later
 * resolves into handles and lists. Each opening goes through OnEnable, which refreshes the
 * language list before it decides visibility and marks. After a tap, SetLanguage calls ResetButton
 * to move the mark.
 */
#include "ui/language/SettingLanguage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "features/ManagerHeart.h"
#include "ui/language/SetLanguage.h"

REGISTER_COMPONENT(SettingLanguage);

// The order is a contract: flag k decides whether button k is shown, so a reordered entry would
// switch the wrong button.
std::vector<int> SettingLanguage::EnabledFlags() {
    return {GameSetting::Language_English, GameSetting::Language_Vietnamese, GameSetting::Language_French,
            GameSetting::Language_Japanese, GameSetting::Language_German,     GameSetting::Language_Spanish,
            GameSetting::Language_Italian, GameSetting::Language_Korean,     GameSetting::Language_Russian,
            GameSetting::Language_Thai,    GameSetting::Language_Chinese,    GameSetting::Language_Indonesian};
}

// The popup may open before start-up has read the country-language table; it reads it then itself.
void SettingLanguage::EnsureLanguageTable() {
    // The flag is static, so the table is tried once per run for all instances. It is set before
    // the load, so a table that enables nothing isn't read again at every opening.
    if (languageTableRead_) return;
    languageTableRead_ = true;
    const std::vector<int> flags = EnabledFlags();
    if (std::none_of(flags.begin(), flags.end(), [](int flag) { return flag == 1; })) ConnectDB::LoadCoutryLanguage();
}

void SettingLanguage::Awake() {
    // Without this guard a second Awake would add a second close listener, and one tap would close
    // twice.
    if (bound_) return;
    bound_ = true;
    if (!imgBlack && !imgBlackPath_.empty()) imgBlack = engine::Handle<engine::Image>(Require<engine::Image>(imgBlackPath_));
    if (!main && !mainPath_.empty()) main = engine::Handle<engine::GameObject>(RequireChild(mainPath_));
    if (gameObject()->HasList("lstButtonLanguage")) {
        lstButtonLanguage = gameObject()->List("lstButtonLanguage");
        // The three lists run in parallel. A missing button or component still adds an empty
        // handle, so index k means the same button in each list.
        LstImgButton.clear();
        txtLanguage.clear();
        for (const auto& button : lstButtonLanguage) {
            LstImgButton.emplace_back(button ? button->GetComponent<engine::Image>() : nullptr);
            txtLanguage.emplace_back(button ? button->GetComponentInChildren<TextStyle>() : nullptr);
        }
    }
    if (!closePath_.empty())
        if (engine::Button* close = Require<engine::Button>(closePath_)) {
            engine::Handle<SettingLanguage> self(this);
            close->onClick.AddListener([self] {
                if (SettingLanguage* popup = self.get()) popup->Close();
            });
        }
}

void SettingLanguage::OnEnable() {
    SceneSingleton::OnEnable();
    engine::GameObject* backdrop = imgBlack ? imgBlack->gameObject() : nullptr;
    GameSetting::CheckScene(gameObject(), backdrop);
    GameSetting::setAlphaBlack(backdrop, 0.f);

    // Has to come before EnabledFlags, which copies the flags as they are at that moment.
    EnsureLanguageTable();
    // Filled before the loops because ButtonLanguage may fall back to this list.
    GameSetting::lstLanguage = engine::Localization::AvailableLanguages();
    const std::vector<int> flags = EnabledFlags();
    // A language the database offers but that has no file would do nothing when tapped.
    for (size_t k = 0; k < lstButtonLanguage.size() && k < flags.size(); ++k)
        if (lstButtonLanguage[k]) {
            const std::string language = ButtonLanguage(k);
            const bool hasFile = std::find(GameSetting::lstLanguage.begin(), GameSetting::lstLanguage.end(), language) !=
                                 GameSetting::lstLanguage.end();
            // Both conditions are needed: a language flagged 1 without a file stays hidden, and so
            // does one with a file but another flag. Buttons beyond the last flag keep the state
            // they had.
            lstButtonLanguage[k]->SetActive(flags[k] == 1 && hasFile);
        }

    const std::string& current = engine::Localization::CurrentLanguage();
    for (size_t k = 0; k < lstButtonLanguage.size(); ++k) MarkButton(k, ButtonLanguage(k) == current);
}

// The package lists its languages in an order of its own, so each button is matched by the
// language it sets rather than by position.
std::string SettingLanguage::ButtonLanguage(size_t index) const {
    // The button's own SetLanguage name wins; position in the list is used only when that
    // component is missing, and past the end the result is empty.
    if (index < lstButtonLanguage.size() && lstButtonLanguage[index])
        if (SetLanguage* language = lstButtonLanguage[index]->GetComponent<SetLanguage>()) return language->_Language;
    return index < GameSetting::lstLanguage.size() ? GameSetting::lstLanguage[index] : std::string();
}

// Image and text are checked separately, so a button that lacks one of them still has the other
// marked.
void SettingLanguage::MarkButton(size_t index, bool chosen) {
    if (index < LstImgButton.size() && LstImgButton[index]) LstImgButton[index]->SetSprite(chosen ? sprchoose : sprUnchoose);
    if (index < txtLanguage.size() && txtLanguage[index])
        txtLanguage[index]->ChangeStyleText(chosen ? TYPE_TEXT::AdsReward : TYPE_TEXT::ContentNumber);
}

// ID is a position in lstButtonLanguage, counted from 0: 3 marks the fourth button and unmarks the
// others. The ID configured on each SetLanguage must therefore match its button's place, while
// OnEnable goes by language name.
void SettingLanguage::ResetButton(int ID) {
    // The heart counters carry the translated "Full" text.
    if (ManagerHeart* hearts = ManagerHeart::Instance()) hearts->PlusHeart();
    for (size_t k = 0; k < lstButtonLanguage.size(); ++k) MarkButton(k, static_cast<int>(k) == ID);
}

// The settings come back and the main panel disappears at once, while the popup itself is hidden a
// second later.
void SettingLanguage::Close() {
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
    if (UIController* controller = UIController::Instance()) controller->InitSetting();
    if (main) main->SetActive(false);
    Invoke("Hide", [this] { Hide(); }, 1.f);
}

bool SettingLanguage::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"imgBlack", "main", "sprchoose", "sprUnchoose", "btnClose"}, error)) return false;
    // Pairs each key with the member that receives its text, so one loop reads and checks them
    // all. A key that is absent leaves its member empty, and Awake skips empty paths.
    const std::pair<const char*, std::string*> texts[] = {{"imgBlack", &imgBlackPath_}, {"main", &mainPath_},
                                                         {"sprchoose", &sprchoose},     {"sprUnchoose", &sprUnchoose},
                                                         {"btnClose", &closePath_}};
    for (auto [key, target] : texts) {
        if (props.contains(key) && !engine::ReadString(props[key], *target)) {
            error = std::string(key) + " must be a text";
            return false;
        }
    }
    return true;
}
