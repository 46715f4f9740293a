#pragma once
// A text label on a canvas, drawn with the current language's font.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // Layout does not size by a label's contents, so these move only the drawing counter.
    const std::string& text() const { return text_; }
    void SetText(std::string value) { SetDrawn(text_, std::move(value)); }
    const std::string& font() const { return font_; }  // empty: the current language's font
    void SetFont(std::string name) { SetDrawn(font_, std::move(name)); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { SetDrawn(fontSize_, size); }
    bool bold() const { return bold_; }
    void SetBold(bool on) { SetDrawn(bold_, on); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { SetDrawn(alignment_, a); }
    HorizontalWrap horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrap w) { SetDrawn(horizontalOverflow_, w); }
    VerticalWrap verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrap w) { SetDrawn(verticalOverflow_, w); }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool on) { SetDrawn(resizeTextForBestFit_, on); }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size) { SetDrawn(resizeTextMinSize_, size); }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size) { SetDrawn(resizeTextMaxSize_, size); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetDrawn(lineSpacing_, spacing); }
    bool supportRichText() const { return supportRichText_; }  // <color=#rrggbb>, <size=n>, <b>
    void SetSupportRichText(bool on) { SetDrawn(supportRichText_, on); }

    // Text with the rich-text tags removed, as it reads on screen.
    std::string PlainText() const;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

    // What text layout keeps of this label between layouts (its parsed text, its words' widths),
    // checked against the label's fields each time it is used; defined with the layout code. Null
    // on the first layout: most labels are laid out once, and what they would keep, spread between
    // the objects a frame visits, slows every frame.
    struct LayoutCache;
    LayoutCache* layoutCache() const;
    LayoutCache* keptLayout() const { return layoutCache_; }  // what layoutCache() made, if anything

private:
    std::string text_;
    std::string font_;
    int fontSize_ = 36;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow_ = VerticalWrap::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    float lineSpacing_ = 1.f;
    bool supportRichText_ = true;
    mutable LayoutCache* layoutCache_ = nullptr;  // owned
    mutable bool laidOut_ = false;
};

// Text effects drawn under the label.
class Outline : public Behaviour {
public:
    Outline() { receivesFrameCalls_ = false; }
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { SetDrawn(effectColor_, c); }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 d) { SetDrawn(effectDistance_, d); }
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
};

class Shadow : public Behaviour {
public:
    Shadow() { receivesFrameCalls_ = false; }
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { SetDrawn(effectColor_, c); }
    Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 d) { SetDrawn(effectDistance_, d); }
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
};

}  // namespace engine
