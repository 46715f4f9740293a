/*
 * Gives a label its colour, outline and shadow, either from preset tables or from custom values,
 * and adjusts its line spacing when the language changes between English and others. Object
 * building calls FitLabel through a hook; it attaches a TextStyle with a preset chosen from the
 * label's surroundings, or marks the template's look as the one to keep. SetStyleText leaves
 * labels marked templateLook_ or fitted_ alone until a ChangeStyle call clears the marks, while
 * Apply paints regardless. Enum values index the tables directly, so enums and tables must change
 * together.
 */
#include "effects/TextStyle.h"

#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/util/UIUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextStyle);

// Every label a template builds carries a style, whether or not its template remembered one.
static const bool labelsFitted = [] {
    // The flag itself is of no interest: initialising it installs the hook at program start,
    // before any template is built by running code.
    engine::Prefabs::SetObjectBuiltHook([](engine::GameObject& go) { TextStyle::FitLabel(go); });
    return true;
}();

namespace {

engine::Color Hex(std::string_view hex) { return UIUtils::HexToColor(hex); }

// Text colours by TYPE_TEXT value, in step with Outlines below. The first entry also serves values
// outside the table.
constexpr std::array<const char*, 27> TextColors = {
    "FFFFFF", "FFFFFF", "BD5837", "FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF",
    "83352E", "9C472B", "FFFFFF", "FFEE54", "C04C0A", "FFFFFF", "FFFFFF", "B21900", "FFFFFF",
    "FFFFFF", "FFFFFF", "8ED815", "7D20D9", "FFFFFF", "CB0940", "6722E2", "FEEA00", "FFFFFF"};

// The outline kind of each preset style, by TYPE_TEXT value.
constexpr std::array<TYPE_OUTLINE_SHADOW, 27> Outlines = {
    TYPE_OUTLINE_SHADOW::None,          TYPE_OUTLINE_SHADOW::Header,           TYPE_OUTLINE_SHADOW::None,
    TYPE_OUTLINE_SHADOW::ButtonGreen,   TYPE_OUTLINE_SHADOW::ButtonRed,        TYPE_OUTLINE_SHADOW::ButtonYellow,
    TYPE_OUTLINE_SHADOW::ButtonGrey,    TYPE_OUTLINE_SHADOW::ButtonBlue,       TYPE_OUTLINE_SHADOW::AdsReward,
    TYPE_OUTLINE_SHADOW::None,          TYPE_OUTLINE_SHADOW::None,             TYPE_OUTLINE_SHADOW::titleAchie,
    TYPE_OUTLINE_SHADOW::AchieComplete, TYPE_OUTLINE_SHADOW::None,             TYPE_OUTLINE_SHADOW::HeaderWelcomePack,
    TYPE_OUTLINE_SHADOW::DailyTaskContent, TYPE_OUTLINE_SHADOW::None,          TYPE_OUTLINE_SHADOW::ButtonPink,
    TYPE_OUTLINE_SHADOW::Loading,       TYPE_OUTLINE_SHADOW::LoadingDefaut,    TYPE_OUTLINE_SHADOW::TextGreen,
    TYPE_OUTLINE_SHADOW::None,          TYPE_OUTLINE_SHADOW::TextTrangVienTim, TYPE_OUTLINE_SHADOW::HeaderSpecial,
    TYPE_OUTLINE_SHADOW::HeaderMega,    TYPE_OUTLINE_SHADOW::FPE,              TYPE_OUTLINE_SHADOW::Profile};

struct OutlineRow {
    const char* color;
    float dx, dy;
};
// Colour and x, y offset of each outline, by TYPE_OUTLINE_SHADOW value. An unknown kind gets the
// first row's colour and an offset of zero.
constexpr std::array<OutlineRow, 23> OutlineRows = {{{"FFFFFF", 0, 0},     {"AF4F18", 1.5f, -1.5f}, {"208D03", 1.5f, -1.5f},
                                                      {"B91900", 1.5f, -1.5f}, {"C35C0B", 1.5f, -1.5f}, {"5A5A5A", 0.5f, -0.5f},
                                                      {"2B3AAC", 1, -1},       {"AD4D09", 1.5f, -1.5f}, {"936B6B", 1.5f, -1.5f},
                                                      {"953A17", 0.5f, -0.5f}, {"9A3B28", 1, 1},        {"953A17", 5, -5},
                                                      {"7F2078", 1, -1},       {"478C25", 0.5f, -0.5f}, {"AD4D09", 0.5f, -0.5f},
                                                      {"478C25", 0, 0},        {"AA52D7", 1.5f, -1.5f}, {"FFD774", 1.5f, -1.5f},
                                                      {"6B3582", 1, -1},       {"CE3611", 1, 1},        {"FFFFFF", 1.5f, -1.5f},
                                                      {"0D53FA", 1.5f, -1.5f}, {"C8460A", 0.5f, 0.5f}}};

// A negative value turns into a huge index, so the upper bound checks in the callers catch it as
// well.
size_t Index(TYPE_TEXT type) { return static_cast<size_t>(static_cast<int>(type)); }
size_t Index(TYPE_OUTLINE_SHADOW kind) { return static_cast<size_t>(static_cast<int>(kind)); }

// Either the saved choice or the running language is enough. Only Awake asks this; later changes
// arrive as the flag of the language event.
bool English() {
    return engine::Prefs::GetString("SetCurrentLanguage", "") == "English" ||
           engine::Localization::CurrentLanguage() == "English";
}

}  // namespace

engine::Color TextStyle::colorRank1 = Hex("F84300");
engine::Color TextStyle::colorRank2 = Hex("1C314E");
engine::Color TextStyle::colorRank3 = Hex("AA3B17");
engine::Color TextStyle::colorMenuSocial = Hex("FFEDD3");

engine::Color TextStyle::ColorText(TYPE_TEXT type) {
    const size_t i = Index(type);
    return Hex(i < TextColors.size() ? TextColors[i] : TextColors[0]);
}

engine::Color TextStyle::ColorOutline(TYPE_OUTLINE_SHADOW kind) {
    const size_t i = Index(kind);
    return Hex(i < OutlineRows.size() ? OutlineRows[i].color : OutlineRows[0].color);
}

engine::Vec2 TextStyle::EffectDistanceOutline(TYPE_OUTLINE_SHADOW kind) {
    const size_t i = Index(kind);
    return i < OutlineRows.size() ? engine::Vec2{OutlineRows[i].dx, OutlineRows[i].dy} : engine::Vec2{0, 0};
}

TYPE_OUTLINE_SHADOW TextStyle::OutlineOf(TYPE_TEXT type) {
    const int v = static_cast<int>(type);
    // The bounds are tied to the 27 entries of Outlines: a new preset needs an entry there and a
    // higher limit here, or it shows without an outline.
    return v >= 1 && v <= 26 ? Outlines[static_cast<size_t>(v)] : TYPE_OUTLINE_SHADOW::None;
}

// Only four outline kinds also cast a shadow. For the others it returns false and leaves color and
// distance unwritten, so callers must test the result before using them.
bool TextStyle::ShadowOf(TYPE_OUTLINE_SHADOW kind, engine::Color& color, engine::Vec2& distance) {
    switch (kind) {
        case TYPE_OUTLINE_SHADOW::HeaderWelcomePack: color = Hex("9A3B28"); distance = {0, -1.25f}; return true;
        case TYPE_OUTLINE_SHADOW::Loading: color = Hex("478C25"); distance = {1.5f, -1}; return true;
        case TYPE_OUTLINE_SHADOW::LoadingDefaut: color = Hex("AD4D09"); distance = {1.5f, -1}; return true;
        case TYPE_OUTLINE_SHADOW::TextGreen: color = Hex("478C25"); distance = {0, -2}; return true;
        default: return false;
    }
}

bool TextStyle::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"customize", "textColor", "TypeText", "TypeOutlineShadow", "NoReplaceText",
                                        "isTextInTabHelp", "UseVerticalWap", "changeLineSpacing", "lineSpacingNormal",
                                        "lineSpacingMesh", "templateLook", "fitted"},
                                error))
        return false;
    // Set on labels the loader styles itself: the template's colour and effects stand.
    if (!engine::ReadProp(props, "templateLook", templateLook_, error)) return false;
    // Set on labels the loader gave a preset and styled as it built them.
    if (!engine::ReadProp(props, "fitted", fitted_, error)) return false;
    // Set before the flags are read, so a "customize" given in the same props still has the last
    // word.
    if (templateLook_) customize = true;
    for (auto [key, flag] : {std::pair{"customize", &customize}, std::pair{"NoReplaceText", &NoReplaceText},
                             std::pair{"isTextInTabHelp", &isTextInTabHelp}, std::pair{"UseVerticalWap", &UseVerticalWap},
                             std::pair{"changeLineSpacing", &changeLineSpacing}})
        if (!engine::ReadProp(props, key, *flag, error)) return false;
    if (!engine::ReadProp(props, "lineSpacingNormal", lineSpacingNormal, error) ||
        !engine::ReadProp(props, "lineSpacingMesh", lineSpacingMesh, error))
        return false;
    if (props.contains("textColor")) {
        std::string hex;
        if (!engine::ReadString(props["textColor"], hex)) {
            error = "textColor must be six hexadecimal digits";
            return false;
        }
        textColor = Hex(hex);
    }
    std::string name;
    if (props.contains("TypeText") && (!engine::ReadString(props["TypeText"], name) || !EnumParse(name, TypeText))) {
        error = "TypeText must name a text style";
        return false;
    }
    // Takes effect only together with customize; otherwise Apply replaces it with the outline that
    // belongs to TypeText.
    if (props.contains("TypeOutlineShadow") &&
        (!engine::ReadString(props["TypeOutlineShadow"], name) || !EnumParse(name, TypeOutlineShadow))) {
        error = "TypeOutlineShadow must name an outline kind";
        return false;
    }
    return true;
}

// Fills only the handles that are still empty, so it is cheap to repeat. The public methods call
// it themselves because they may run before Awake, and an outline or shadow added later is picked
// up on the next call.
void TextStyle::FindText() {
    if (!text) text = engine::Handle<engine::Text>(gameObject()->GetComponent<engine::Text>());
    if (!outline) outline = engine::Handle<engine::Outline>(gameObject()->GetComponent<engine::Outline>());
    if (!shadow) shadow = engine::Handle<engine::Shadow>(gameObject()->GetComponent<engine::Shadow>());
}

void TextStyle::Awake() {
    FindText();
    if (templateLook_ && text) textColor = text->color();
    // Has to be saved before the Convert below, which may overwrite the label's spacing.
    if (text) baseLineSpacing_ = text->lineSpacing();
    // Labels that stop here neither listen for language changes nor get converted; they keep their
    // initial kind.
    if (!GameSetting::USETEXTMESH || NoReplaceText) return;
    EventDispatcher::Instance().AddListener<EventName::ChangeLanguage>(EVENT_HANDLER(ConvertText));
    // Remembered so that OnDestroy removes the listener only where one was added.
    listening_ = true;
    // The event reports changes only, so the language already in force is applied here once.
    Convert(English() ? Kind::Mesh : Kind::Plain);
}

void TextStyle::Start() { SetStyleText(); }

void TextStyle::OnDestroy() {
    if (listening_)
        EventDispatcher::Instance().RemoveListener<EventName::ChangeLanguage>(EVENT_HANDLER(ConvertText));
    listening_ = false;
}

void TextStyle::ChangeContent(const std::string& conten) {
    FindText();
    if (!text) return;
    text->SetText(conten);
    // Convert writes this copy back to the label, so content set through here survives a change of
    // kind.
    TempContent = conten;
}

void TextStyle::AddContent(const std::string& content) {
    FindText();
    if (!text) return;
    text->SetText(text->text() + content);
    TempContent += content;
}

std::string TextStyle::GetCurrentContent() {
    FindText();
    return text ? text->text() : std::string();
}

namespace {

// The small tolerance accepts a white that lost a little to rounding. Alpha plays no part.
bool IsWhite(engine::Color c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f; }

std::string Lower(std::string text) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Button art by the colour word in its sprite name; the first match wins.
constexpr std::pair<const char*, TYPE_TEXT> ButtonLooks[] = {
    {"watch", TYPE_TEXT::AdsReward},     {"btn_ads", TYPE_TEXT::AdsReward},  {"green", TYPE_TEXT::ButtonGreen},
    {"red", TYPE_TEXT::ButtonRed},       {"yellow", TYPE_TEXT::ButtonYellow}, {"orange", TYPE_TEXT::ButtonYellow},
    {"grey", TYPE_TEXT::ButtonGrey},     {"gray", TYPE_TEXT::ButtonGrey},     {"blue", TYPE_TEXT::ButtonBlue},
    {"pink", TYPE_TEXT::ButtonPink}};

// Compared with the whole object name, case included, unlike the sprite words above, which match
// anywhere in a lowered name.
constexpr const char* TitleNames[] = {"Title", "Header", "TxtTitle", "TitleText", "TxtHeader"};

}  // namespace

// Tells from colour, parent and name which preset suits a label. False means the label has no text
// or a colour of its own, and preset is left as it was. True with None is a real answer: a white
// label that is neither on a button nor a title.
bool TextStyle::PresetFromPlace(const engine::GameObject& label, TYPE_TEXT& preset) {
    const auto* text = label.GetComponent<engine::Text>();
    if (!text || !IsWhite(text->color())) return false;
    const engine::Transform* parent = label.transform()->parent();
    if (const engine::GameObject* holder = parent ? parent->gameObject() : nullptr) {
        const auto* image = holder->GetComponent<engine::Image>();
        const std::string sprite = image ? Lower(image->sprite()) : std::string();
        // A parent counts as a button by its component or by "btn" in its sprite name. A sprite
        // "Btn_Ads_Green" yields AdsReward, since "btn_ads" comes before "green" in the list. If
        // no word matches, the title names below still get their turn.
        if (holder->GetComponent<engine::Button>() || sprite.find("btn") != std::string::npos)
            for (auto [word, look] : ButtonLooks)
                if (sprite.find(word) != std::string::npos) {
                    preset = look;
                    return true;
                }
    }
    for (const char* title : TitleNames)
        if (label.name() == title) {
            preset = TYPE_TEXT::Header;
            return true;
        }
    preset = TYPE_TEXT::None;
    return true;
}

namespace {

// Made through the registry, as a template would make it, so that a copy of the label keeps it.
engine::Component* AddByName(engine::GameObject& go, const char* type, const engine::Json& props) {
    std::string error;
    std::unique_ptr<engine::Component> component = engine::ComponentRegistry::Create(type, props, error);
    // A failed creation is logged and answered with null, so the label is built without that part;
    // callers have to check the result.
    if (!component) {
        engine::Log::Error(std::string("TextStyle: cannot add ") + type + " to '" + go.PathInScene() + "': " + error);
        return nullptr;
    }
    return go.AddComponentRaw(std::move(component));
}

}  // namespace

void TextStyle::FitLabel(engine::GameObject& label) {
    // An object that already carries a TextStyle is skipped, so a label whose template brought its
    // own style is not fitted a second time.
    if (!label.GetComponent<engine::Text>() || label.GetComponent<TextStyle>()) return;
    // An outline or shadow the template drew for this label is its look: a preset would switch it off.
    const auto* ownOutline = label.GetComponent<engine::Outline>();
    const auto* ownShadow = label.GetComponent<engine::Shadow>();
    // An effect that is disabled or fully transparent does not count as a look, and such a label
    // can still get a preset.
    const bool ownEffect = (ownOutline && ownOutline->enabled() && ownOutline->effectColor().a > 0) ||
                           (ownShadow && ownShadow->enabled() && ownShadow->effectColor().a > 0);
    const engine::Json none = engine::Json::object();
    // Disabled until a style asks for them; a template's own effects stay as they are.
    if (!label.GetComponent<engine::Outline>())
        if (auto* c = AddByName(label, "Outline", none)) static_cast<engine::Behaviour*>(c)->SetEnabled(false);
    if (!label.GetComponent<engine::Shadow>())
        if (auto* c = AddByName(label, "Shadow", none)) static_cast<engine::Behaviour*>(c)->SetEnabled(false);
    engine::Json props = engine::Json::object();
    TYPE_TEXT preset = TYPE_TEXT::None;
    // With an effect of its own the label is not even examined, and preset stays None.
    const bool fromPlace = !ownEffect && PresetFromPlace(label, preset);
    if (fromPlace) {
        // The style is built through Configure like one from a template, so enum values travel as
        // names and are parsed back there.
        props["TypeText"] = std::string(EnumName(preset));
        props["TypeOutlineShadow"] = std::string(EnumName(OutlineOf(preset)));
        // Makes Start skip the repaint; the Apply call at the end of this method does the painting
        // instead.
        props["fitted"] = true;
    } else {
        // Colour and effects stay untouched from here on, as SetStyleText returns early for such a
        // label; only a ChangeStyle call ends that.
        props["templateLook"] = true;
    }
    auto* style = static_cast<TextStyle*>(AddByName(label, "TextStyle", props));
    // The preset is the label's look as built: a colour the popup's code sets before the label's
    // first frame (a tab it selects) stands, instead of being repainted at the label's start.
    if (style && fromPlace) style->Apply();
}

void TextStyle::ChangeStyleText(TYPE_TEXT typeText) {
    // Both marks have to go before SetStyleText, which would otherwise return without painting.
    // Clearing customize makes the preset's colour win over an earlier custom one.
    templateLook_ = false;
    fitted_ = false;
    customize = false;
    TypeText = typeText;
    SetStyleText();
}

void TextStyle::ChangeStyleTextCustomize(engine::Color strTextColor, TYPE_OUTLINE_SHADOW typeOutlineShadow) {
    templateLook_ = false;
    fitted_ = false;
    textColor = strTextColor;
    // Makes Apply use textColor and keep the given outline kind instead of deriving both from
    // TypeText.
    customize = true;
    TypeOutlineShadow = typeOutlineShadow;
    SetStyleText();
}

void TextStyle::SetStyleText() {
    // Start and Convert come through here too, so a colour set by other code on a marked label
    // survives both.
    if (templateLook_ || fitted_) return;
    Apply();
}

void TextStyle::Apply() {
    FindText();
    // The outline kind is derived anew on each preset pass, so one left over from a custom style
    // does not linger.
    if (!customize) TypeOutlineShadow = OutlineOf(TypeText);
    engine::Color color = customize ? textColor : ColorText(TypeText);
    // The sharp kind's fonts carry their own face colour for these headers.
    if (kind_ == Kind::Mesh) {
        if (TypeText == TYPE_TEXT::HeaderSpecial || TypeText == TYPE_TEXT::HeaderMega) color = ColorText(TYPE_TEXT::None);
        else if (TypeText == TYPE_TEXT::FPE) color = ColorText(TYPE_TEXT::FPE);
    }
    if (text) text->SetColor(color);
    if (outline) {
        const bool on = TypeOutlineShadow != TYPE_OUTLINE_SHADOW::None;
        // Switched off explicitly for None, because the label may still wear the outline of its
        // previous style.
        outline->SetEnabled(on);
        if (on) {
            outline->SetEffectColor(ColorOutline(TypeOutlineShadow));
            outline->SetEffectDistance(EffectDistanceOutline(TypeOutlineShadow));
        }
    }
    if (shadow) {
        engine::Color shadowColor;
        engine::Vec2 distance;
        // When no shadow belongs to the kind, the two locals hold nothing meaningful, hence the
        // setters run only behind the check.
        const bool on = ShadowOf(TypeOutlineShadow, shadowColor, distance);
        shadow->SetEnabled(on);
        if (on) {
            shadow->SetEffectColor(shadowColor);
            shadow->SetEffectDistance(distance);
        }
    }
}

std::string TextStyle::GetStartContent() {
    FindText();
    if (!text) return {};
    // Refreshes the stored copy on every call, so it reflects the text at the time of asking, not
    // the one the label was built with.
    Startcontent = text->text();
    return Startcontent;
}

void TextStyle::ReplaceStartcontent() {
    FindText();
    if (text) text->SetText(GetStartContent());
}

void TextStyle::ConvertText(bool english) {
    // An inactive label is passed over and keeps the kind it had.
    if (!GameSetting::USETEXTMESH || !gameObject()->activeInHierarchy()) return;
    Convert(english ? Kind::Mesh : Kind::Plain);
}

// Both kinds are the same text component here, so a conversion keeps the component, its content and
// the buttons aiming at it; only what differs between the kinds changes. The spacing of each kind is
// derived once from the label's own, so converting back returns the spacing it started with.
void TextStyle::Convert(Kind to) {
    FindText();
    // A repeated event for the same kind ends here, leaving spacing, text and colours alone.
    if (!text || kind_ == to) return;
    // Set before SetStyleText further down, because Apply reads it to pick the header colours.
    kind_ = to;
    // lineSpacingMesh is a percentage on top of single spacing: 20 gives 1.2. lineSpacingNormal is
    // used as it stands. Without changeLineSpacing both kinds get the spacing saved in Awake.
    if (changeLineSpacing)
        text->SetLineSpacing(to == Kind::Mesh ? 1.f + lineSpacingMesh / 100.f : lineSpacingNormal);
    else
        text->SetLineSpacing(baseLineSpacing_);
    // Empty means no content went through ChangeContent or AddContent, and the label's present
    // text stays.
    if (!TempContent.empty()) text->SetText(TempContent);
    SetStyleText();
    // Comes last so that Startcontent records the text after TempContent was put back.
    ReplaceStartcontent();
}
