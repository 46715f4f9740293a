#pragma once
// A one-line text entry: focused by a tap, fed by typed text, Backspace and Return, shown through
// a Text child with a placeholder while empty, and with a blinking caret while focused when asked.
#include <functional>
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Stand-ins for the window's text-input switch (on-screen keyboard, IME); unset, the window's own
    // is used, which does nothing while no window is open.
    static inline std::function<void()> startTextInputHook;
    static inline std::function<void()> stopTextInputHook;

    UIRef<Text> textComponent;  // default "Text"
    UIRef<GameObject> placeholder;  // default "Placeholder"
    int characterLimit = 0;     // 0: no limit
    bool caret = false;         // draw a blinking "|" after the text while focused
    InputContentType contentType = InputContentType::Standard;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    InputField() {
        textComponent.path = "Text";
        placeholder.path = "Placeholder";
    }

    const std::string& text() const { return text_; }
    // Sets the text as typed would be (filtered and cut to the limit).
    void SetText(const std::string& value) { Assign(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Assign(value, false); }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Assign(const std::string& value, bool notify);
    bool Accepts(char32_t c, const std::string& current) const;
    void Show();
    void EndEdit(bool submit);
    bool CaretShown() const;
    std::string text_;
    bool focused_ = false;
    bool caretShown_ = false;  // as last drawn
    float focusedAt_ = 0.f;
};

}  // namespace engine
