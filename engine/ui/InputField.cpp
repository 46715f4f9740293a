/*
 * Keeps one editable string and draws it through a Text. New text reaches text_ by two routes,
 * Assign for values set by code or data and Update for typed keys; both put new code points
 * through Accepts and the character limit, then call Show. Focus has to agree with the
 * EventSystem's selection and the window's text input, so focused_ changes before either is called
 * and callbacks find the new state. Return, Escape, deselection and lost interactability leave
 * through EndEdit, while disabling just drops the focus.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/platform/Window.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {

// Splits UTF-8 into code points; a malformed byte stands for itself.
std::vector<std::pair<char32_t, std::string>> CodePoints(const std::string& s) {
    std::vector<std::pair<char32_t, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and the bytes after it add six bits each. For C3 A9 the
        // length is 2, and 0x03 shifted by 6 and joined with 0x29 gives 0xE9.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the string is taken byte by byte, so the loop below
        // does not read past the end.
        if (i + len > s.size()) len = 1;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.emplace_back(cp, s.substr(i, len));
        i += len;
    }
    return out;
}

size_t CountCodePoints(const std::string& s) { return CodePoints(s).size(); }

// Pops bytes up to and including the lead byte, so one Backspace takes a whole code point: C3 A9
// goes in two pops.
void RemoveLastCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

// `current` is the text accepted before `c`, which makes the sign and point rules depend on
// position: as DecimalNumber, "1-2.3.4" comes out as "12.34". Control characters, line breaks
// included, are refused for every type.
bool InputField::Accepts(char32_t c, const std::string& current) const {
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case InputContentType::Standard: return true;
        case InputContentType::Alphanumeric: return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case InputContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return true;
            if (c == '-') return current.empty();
            if (c == '.') return current.find('.') == std::string::npos;
            return false;
    }
    return false;
}

void InputField::Assign(const std::string& value, bool notify) {
    std::string next;
    size_t count = 0;
    for (auto& [cp, bytes] : CodePoints(value)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(cp, next)) continue;
        next += bytes;
        ++count;
    }
    if (next == text_) {
        Show();
        return;
    }
    text_ = std::move(next);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

bool InputField::CaretShown() const {
    // Half a second on, half off, starting on whenever the field takes the focus.
    return caret && focused_ && static_cast<int>((Time::unscaledTime - focusedAt_) / 0.5f) % 2 == 0;
}

// The caret is added to the drawn string and stays out of text_. caretShown_ keeps what was drawn
// so that Update can tell when the blink has turned.
void InputField::Show() {
    caretShown_ = CaretShown();
    if (Text* t = textComponent.Get(this)) t->SetText(caretShown_ ? text_ + "|" : text_);
    if (GameObject* p = placeholder.Get(this)) p->SetActive(text_.empty() && !caretShown_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusedAt_ = Time::unscaledTime;
    Show();
    if (EventSystem::current()->currentSelected() != gameObject()) EventSystem::current()->SetSelected(gameObject());
    if (startTextInputHook) startTextInputHook();
    else Window::StartTextInput();
}

// Clearing focused_ first keeps an OnDeselect brought on by dropping the selection from ending the
// edit a second time.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Show();
    if (stopTextInputHook) stopTextInputHook();
    else Window::StopTextInput();
    if (EventSystem::current()->currentSelected() == gameObject()) EventSystem::current()->SetSelected(nullptr);
}

// Focus is gone before the events go out, and onSubmit comes before onEndEdit. The text typed so
// far is kept, after Escape too.
void InputField::EndEdit(bool submit) {
    DeactivateInputField();
    if (submit) onSubmit.Invoke(text_);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) ActivateInputField();
}

void InputField::OnDeselect() {
    if (focused_) EndEdit(false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    if (focused_) {
        // Disabling raises no onEndEdit and leaves the selection alone; Show runs after the flag
        // is cleared so that no caret stays in the Text.
        focused_ = false;
        Show();
        if (stopTextInputHook) stopTextInputHook();
    else Window::StopTextInput();
    }
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit(false);
        return;
    }
    // Works on a copy so that a frame with several keys gives one onValueChanged.
    std::string next = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCodePoint(next);
    size_t count = CountCodePoints(next);
    for (auto& [cp, bytes] : CodePoints(Input::inputString())) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(cp, next)) continue;
        next += bytes;
        ++count;
    }
    if (next != text_) {
        text_ = std::move(next);
        Show();
        onValueChanged.Invoke(text_);
    } else if (CaretShown() != caretShown_) {
        Show();
    }
    // Checked after the typed characters, so the events carry what arrived in the same frame.
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(true);
    else if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(false);
}

bool InputField::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"text", "characterLimit", "caret", "contentType", "textComponent", "placeholder", "interactable", "transition",
                                "targetGraphic", "normalColor", "highlightedColor", "pressedColor", "disabledColor"},
                        error) ||
        !ConfigureSelectable(props, error))
        return false;
    if (props.contains("characterLimit") && (!ReadInt(props["characterLimit"], characterLimit) || characterLimit < 0)) {
        error = "characterLimit must be a whole number, not negative";
        return false;
    }
    if (props.contains("caret") && !ReadBool(props["caret"], caret)) {
        error = "caret must be true or false";
        return false;
    }
    if (props.contains("contentType")) {
        std::string c;
        ReadString(props["contentType"], c);
        if (c == "standard") contentType = InputContentType::Standard;
        else if (c == "integer") contentType = InputContentType::IntegerNumber;
        else if (c == "decimal") contentType = InputContentType::DecimalNumber;
        else if (c == "alphanumeric") contentType = InputContentType::Alphanumeric;
        else {
            error = "contentType must be standard, integer, decimal or alphanumeric";
            return false;
        }
    }
    if ((props.contains("textComponent") && !ReadString(props["textComponent"], textComponent.path)) ||
        (props.contains("placeholder") && !ReadString(props["placeholder"], placeholder.path))) {
        error = "textComponent and placeholder must be paths";
        return false;
    }
    // Read last, because Assign filters by the contentType and characterLimit set above: with a
    // limit of 3, "12345" becomes "123".
    if (props.contains("text")) {
        std::string t;
        if (!ReadString(props["text"], t)) {
            error = "text must be a string";
            return false;
        }
        Assign(t, false);
    }
    return true;
}

std::unique_ptr<Component> InputField::Clone() const {
    // Focus and event listeners are not copied, and text_ is set without Show; the copy draws it
    // in its OnEnable.
    auto f = std::make_unique<InputField>();
    CopySelectableTo(*f);
    f->textComponent = textComponent.CloneFor(this);
    f->placeholder = placeholder.CloneFor(this);
    f->characterLimit = characterLimit;
    f->caret = caret;
    f->contentType = contentType;
    f->text_ = text_;
    return f;
}

}  // namespace engine
