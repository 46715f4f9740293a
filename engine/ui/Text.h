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
    Text() { raycastTarget = false; }
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    std::string text;
    std::string font;  // empty: the current language's font
    int fontSize = 36;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.f;
    bool supportRichText = true;  // <color=#rrggbb>, <size=n>, <b>

    void SetText(std::string value) { text = std::move(value); }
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

private:
    mutable LayoutCache* layoutCache_ = nullptr;  // owned
    mutable bool laidOut_ = false;
};

// Text effects drawn under the label.
class Outline : public Behaviour {
public:
    Outline() { receivesFrameCalls_ = false; }
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
};

class Shadow : public Behaviour {
public:
    Shadow() { receivesFrameCalls_ = false; }
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
};

}  // namespace engine
