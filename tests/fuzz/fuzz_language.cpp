// Language files: the English terms replaced by the input, read and used with parameters.
#include "FuzzSupport.h"
#include "engine/l10n/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    const std::string_view text = fuzzsupport::Text(data, size);
    fuzzsupport::WriteAsset("l10n/English.json", text);
    // Both languages get the same text, so the input is what gets read whichever one is current.
    fuzzsupport::WriteAsset("l10n/Vietnamese.json", text);
    engine::Localization::Reload();
    engine::Localization::SetCurrentLanguage("Vietnamese");
    engine::Localization::AvailableLanguages();
    engine::Localization::HasTerm("Play");
    engine::Localization::Translate("LoadingProgress", { 42 });
    engine::Localization::Translate("Play");
    // Here the raw input is itself the pattern, so placeholders are exercised even when the text
    // is not valid JSON.
    engine::Localization::Format(text, { 1, std::string("x") });
    engine::Localization::SetCurrentLanguage("English");
    fuzzsupport::EndInput();
    return 0;
}
