#pragma once
// The language choice popup: one button per language that the game database enables and that has
// a language file, the current language's button marked; opened from the settings popup.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "effects/TextStyle.h"
#include "engine/ui/Image.h"

class SettingLanguage : public SceneSingleton<SettingLanguage, PopupBase> {
public:
    static constexpr int ButtonCount = 12;  // English, Vietnamese, French, Japanese, German, Spanish,
                                            // Italian, Korean, Russian, Thai, Chinese, Indonesian
    // The last one enabled.
    static SettingLanguage* Instance() { return Current(); }

    std::vector<engine::Handle<engine::GameObject>> lstButtonLanguage;
    engine::Handle<engine::Image> imgBlack;
    std::string sprchoose, sprUnchoose;
    std::vector<engine::Handle<engine::Image>> LstImgButton;
    std::vector<engine::Handle<TextStyle>> txtLanguage;
    engine::Handle<engine::GameObject> main;

    NamePopups GetNamePopup() override { return NamePopups::Language; }
    void ResetButton(int ID);
    void Close();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    static std::vector<int> EnabledFlags();
    static void EnsureLanguageTable();
    void MarkButton(size_t index, bool chosen);
    std::string ButtonLanguage(size_t index) const;

    static inline bool languageTableRead_ = false;
    std::string imgBlackPath_, mainPath_, closePath_;
    bool bound_ = false;
};
