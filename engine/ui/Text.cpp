/*
 * Loads labels and their two effects from JSON, clones them, and gives a label's text without
 * markup. Text::Configure works key by key: it rejects unknown keys, lets ConfigureGraphic handle
 * the shared ones, reads its own, and finally checks the size limits against each other. It writes
 * fields as it goes, so a failure can leave earlier ones changed. Outline and Shadow share one
 * reader, ConfigureEffect.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/RichText.h"

namespace engine {

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Outline);
REGISTER_COMPONENT(Shadow);

namespace {

// Two spellings, "center" and "middle-center", lead to the same anchor.
constexpr std::pair<const char*, TextAnchor> AnchorNames[] = {
    {"upper-left", TextAnchor::UpperLeft},     {"upper-center", TextAnchor::UpperCenter},
    {"upper-right", TextAnchor::UpperRight},   {"middle-left", TextAnchor::MiddleLeft},
    {"center", TextAnchor::MiddleCenter},      {"middle-center", TextAnchor::MiddleCenter},
    {"middle-right", TextAnchor::MiddleRight}, {"lower-left", TextAnchor::LowerLeft},
    {"lower-center", TextAnchor::LowerCenter}, {"lower-right", TextAnchor::LowerRight},
};

// One JSON word sets both directions at once: "truncate" turns wrapping off and cuts lines below
// the box, while "wrap" breaks lines to the width and cuts them too.
struct OverflowName { const char* name; HorizontalWrap h; VerticalWrap v; };
constexpr OverflowName OverflowNames[] = {
    {"wrap", HorizontalWrap::Wrap, VerticalWrap::Truncate},
    {"wrap-overflow", HorizontalWrap::Wrap, VerticalWrap::Overflow},
    {"truncate", HorizontalWrap::Overflow, VerticalWrap::Truncate},
    {"overflow", HorizontalWrap::Overflow, VerticalWrap::Overflow},
};

// Takes the fields by reference because Outline and Shadow each hold their own pair. Missing keys
// are meant to keep the present values, so a partial object is enough.
bool ConfigureEffect(const Json& props, Color& color, Vec2& distance, std::string& error) {
    TouchDraw();  // the fields below are written directly
    if (!CheckKnownKeys(props, {"effectColor", "effectDistance"}, error)) return false;
    if (!ReadProp(props, "effectColor", color, error)) return false;
    if (!ReadProp(props, "effectDistance", distance, error)) return false;
    return true;
}

}  // namespace

// With rich text on, "<b>Hi</b>" gives "Hi"; with it off the tags are ordinary characters and come
// back unchanged.
std::string Text::PlainText() const { return supportRichText_ ? StripRichText(text_) : text_; }

bool Text::Configure(const Json& props, std::string& error) {
    // The list also has to name keys not read below, such as "color" and "raycastTarget", since
    // this one check covers the whole object.
    if (!CheckKnownKeys(props, {"text", "font", "fontSize", "bold", "color", "alignment", "overflow", "bestFit",
                                "minSize", "maxSize", "lineSpacing", "richText", "raycastTarget"},
                        error))
        return false;
    if (!ConfigureGraphic(props, error)) return false;
    // Each pair joins a key to the address of its field, so the loop writes straight into the
    // label.
    for (auto [key, field] : {std::pair{"text", &text_}, std::pair{"font", &font_}})
        if (props.contains(key) && !ReadString(props[key], *field)) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
    // ReadInt fills the field before the range test, so a size of 0 is refused yet already stored.
    for (auto [key, field] : {std::pair{"fontSize", &fontSize_}, std::pair{"minSize", &resizeTextMinSize_},
                              std::pair{"maxSize", &resizeTextMaxSize_}})
        if (props.contains(key) && (!ReadInt(props[key], *field) || *field <= 0)) {
            error = std::string("\"") + key + "\" must be a whole number above zero";
            return false;
        }
    for (auto [key, field] : {std::pair{"bold", &bold_}, std::pair{"bestFit", &resizeTextForBestFit_},
                              std::pair{"richText", &supportRichText_}})
        if (props.contains(key) && !ReadBool(props[key], *field)) {
            error = std::string("\"") + key + "\" must be true or false";
            return false;
        }
    if (!ReadProp(props, "lineSpacing", lineSpacing_, error)) return false;
    if (props.contains("alignment")) {
        std::string value;
        // Stays false both for a value that is not a string and for an unknown name, so the two
        // share one error.
        bool found = false;
        if (ReadString(props["alignment"], value))
            for (auto& [name, a] : AnchorNames)
                if (value == name) { alignment_ = a; found = true; }
        if (!found) {
            error = "\"alignment\" must be upper-left, upper-center, upper-right, middle-left, center, middle-right, "
                    "lower-left, lower-center or lower-right";
            return false;
        }
    }
    if (props.contains("overflow")) {
        std::string value;
        bool found = false;
        if (ReadString(props["overflow"], value))
            for (auto& o : OverflowNames)
                if (value == o.name) {
                    // Both directions are set together, so a label cannot keep half of an earlier
                    // overflow mode.
                    horizontalOverflow_ = o.h;
                    verticalOverflow_ = o.v;
                    found = true;
                }
        if (!found) {
            error = "\"overflow\" must be wrap, wrap-overflow, truncate or overflow";
            return false;
        }
    }
    // Has to wait until both sizes are read. It also compares with values not given: "minSize" 50
    // alone fails against the default maximum of 40, even with best fit off.
    if (resizeTextMinSize_ > resizeTextMaxSize_) {
        error = "\"minSize\" is above \"maxSize\"";
        return false;
    }
    return true;
}

// layoutCache_ and laidOut_ are left out on purpose: the destructor deletes the cache, so sharing
// the pointer would free it twice. The clone starts as a label never laid out and makes its own
// cache when needed.
std::unique_ptr<Component> Text::Clone() const {
    auto t = std::make_unique<Text>();
    CopyGraphicTo(*t);
    t->text_ = text_;
    t->font_ = font_;
    t->fontSize_ = fontSize_;
    t->bold_ = bold_;
    t->alignment_ = alignment_;
    t->horizontalOverflow_ = horizontalOverflow_;
    t->verticalOverflow_ = verticalOverflow_;
    t->resizeTextForBestFit_ = resizeTextForBestFit_;
    t->resizeTextMinSize_ = resizeTextMinSize_;
    t->resizeTextMaxSize_ = resizeTextMaxSize_;
    t->lineSpacing_ = lineSpacing_;
    t->supportRichText_ = supportRichText_;
    return t;
}

bool Outline::Configure(const Json& props, std::string& error) {
    return ConfigureEffect(props, effectColor_, effectDistance_, error);
}

// Fields are copied one by one, so a new one needs a line here or clones get its default.
std::unique_ptr<Component> Outline::Clone() const {
    auto o = std::make_unique<Outline>();
    CopyIdentityTo(*o);
    o->effectColor_ = effectColor_;
    o->effectDistance_ = effectDistance_;
    return o;
}

bool Shadow::Configure(const Json& props, std::string& error) {
    return ConfigureEffect(props, effectColor_, effectDistance_, error);
}

// Shadow is a separate class from Outline, so a field added to both needs copying in both Clone
// methods.
std::unique_ptr<Component> Shadow::Clone() const {
    auto s = std::make_unique<Shadow>();
    CopyIdentityTo(*s);
    s->effectColor_ = effectColor_;
    s->effectDistance_ = effectDistance_;
    return s;
}

}  // namespace engine
