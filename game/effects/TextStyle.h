#pragma once
// The look of a label: one of the game's preset styles (colour, outline and shadow) or a custom
// one, the label's text set and appended through it, and the switch between the two text kinds
// when the language changes: English labels take the sharp kind whose outline belongs to its font,
// every other language the plain kind with separate outline and shadow effects. Both kinds are
// drawn by the engine's one text renderer, so a switch keeps the label's own component.
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Outline;
class Shadow;
}  // namespace engine

class TextStyle : public engine::Behaviour {
public:
    enum class Kind { Plain, Mesh };
    TextStyle() { receivesFrameCalls_ = false; }

    bool customize = false;
    engine::Color textColor{1, 1, 1, 1};
    TYPE_TEXT TypeText = TYPE_TEXT::None;
    TYPE_OUTLINE_SHADOW TypeOutlineShadow = TYPE_OUTLINE_SHADOW::None;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Outline> outline;
    engine::Handle<engine::Shadow> shadow;
    bool NoReplaceText = false;
    bool isTextInTabHelp = false;
    bool UseVerticalWap = false;
    bool changeLineSpacing = false;
    float lineSpacingNormal = 1.f;
    float lineSpacingMesh = 0.f;
    std::string Startcontent;
    std::string TempContent;

    static engine::Color colorRank1, colorRank2, colorRank3, colorMenuSocial;
    static engine::Color ColorText(TYPE_TEXT type);
    static engine::Color ColorOutline(TYPE_OUTLINE_SHADOW kind);
    static engine::Vec2 EffectDistanceOutline(TYPE_OUTLINE_SHADOW kind);
    // The outline kind a preset style takes; None outside the table.
    static TYPE_OUTLINE_SHADOW OutlineOf(TYPE_TEXT type);
    // The shadow a kind adds to a plain label: false for kinds without one.
    static bool ShadowOf(TYPE_OUTLINE_SHADOW kind, engine::Color& color, engine::Vec2& distance);

    void ChangeContent(const std::string& conten);
    void AddContent(const std::string& content);
    std::string GetCurrentContent();
    void ChangeStyleText(TYPE_TEXT typeText);
    void ChangeStyleTextCustomize(engine::Color strTextColor, TYPE_OUTLINE_SHADOW typeOutlineShadow);
    void SetStyleText();
    std::string GetStartContent();
    void ReplaceStartcontent();
    // The language listener: true switches to the English kind.
    void ConvertText(bool english);

    // Gives a label its style when its template names none: white labels take the preset of where
    // they sit (a coloured button's, a title's, else the plain one); a label its template colours,
    // outlines or shadows keeps that look until code styles it. A preset is applied as the label is
    // built, so what code sets on the label before its first frame stands. Every fitted label gets
    // a disabled outline and shadow for the styles it may take later.
    static void FitLabel(engine::GameObject& label);
    // The preset a white label takes from its place; false for a label its template colours.
    static bool PresetFromPlace(const engine::GameObject& label, TYPE_TEXT& preset);
    bool keepsTemplateLook() const { return templateLook_; }

    Kind kind() const { return kind_; }
    TYPE_TEXT typeText() const { return TypeText; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void FindText();
    void Convert(Kind to);
    void Apply();  // the style's colour, outline and shadow onto the label
    bool listening_ = false;
    bool templateLook_ = false;  // colour and effects stay the template's until a style is chosen
    bool fitted_ = false;        // the loader's preset, applied as the label was built
    Kind kind_ = Kind::Plain;
    // The label's spacing as its template gives it; every conversion derives from it, so switching
    // back and forth never drifts.
    float baseLineSpacing_ = 1.f;
};
