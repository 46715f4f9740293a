#pragma once
// Automatic layout of a rect's children: horizontal and vertical rows, grids, per-child size hints
// (LayoutElement) and a rect that takes its content's size (ContentSizeFitter). Layout runs in
// LateUpdate and on demand through LayoutRebuilder.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;
class LayoutElement;
class LayoutGroup;
class ContentSizeFitter;
enum class FitMode;

// What a layout root's tree held at its last rebuild that moved nothing: the inputs as bytes, and
// where they were read from, flat, so a frame that changed none of them skips the walk down the
// tree and the look-ups of layout components.
class LayoutInputs {
public:
    std::vector<unsigned char> bytes;

    // Takes down where the inputs of `root`'s tree sit now.
    void Watch(const RectTransform* root);
    void Forget();
    // True when nothing watched has changed since Watch.
    bool Unchanged(const RectTransform* root) const;

private:
    struct Entry {
        const GameObject* go;
        const RectTransform* rt;
        bool activeSelf;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        const LayoutElement* element;
        const LayoutGroup* group;
        const ContentSizeFitter* fitter;
        bool elementOn, groupOn, fitterOn, ignoreLayout;
        float hints[6];
        int fitModes[2];
    };
    static Entry Read(const GameObject* go);
    static bool Matches(const Entry& e);
    void WatchTree(const GameObject* go);
    bool valid_ = false;
    uint64_t tree_ = 0;
    Vec2 parentSize_{};
    std::vector<Entry> entries_;
    std::vector<unsigned char> settings_;  // the groups' own settings, in tree order
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Size hints of a child; -1 leaves a value to the child's own content.
class LayoutElement : public Behaviour {
public:
    LayoutElement() { receivesFrameCalls_ = false; }
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    TreeTouch treeTouch_;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What this group's content needs along an axis (0 width, 1 height).
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Places and sizes the children inside this rect.
    virtual void SetLayout() = 0;

    void LateUpdate() override;
    // Appends this group's own settings, as a rebuild reads them.
    virtual void AppendSettings(std::vector<unsigned char>& out) const;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    bool ConfigureGroup(const Json& props, std::string& error);  // "padding", "childAlignment"
    void CopyGroupTo(LayoutGroup& g) const;

private:
    LayoutInputs settled_;  // the inputs of the last rebuild that changed nothing
    TreeTouch treeTouch_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    float MinSize(int axis) const override { return Total(axis, 0); }
    float PreferredSize(int axis) const override { return Total(axis, 1); }
    float FlexibleSize(int axis) const override { return Total(axis, 2); }
    void SetLayout() override;
    void AppendSettings(std::vector<unsigned char>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    bool Configure(const Json& props, std::string& error) override;
    void CopyTo(HorizontalOrVerticalLayoutGroup& g) const;

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float Total(int axis, int which) const;
    void SetChildrenAlongAxis(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return 0; }
    void SetLayout() override;
    void AppendSettings(std::vector<unsigned char>& out) const override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    int Columns(bool preferred) const;
    int Rows() const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to what its layout group (or layout element) asks for.
class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();
    void LateUpdate() override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    LayoutInputs settled_;
    TreeTouch treeTouch_;
};

struct LayoutRebuilder {
    // Lays out `rect` and everything below it now: fitters first, then groups, top down.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // As ForceRebuildLayoutImmediate, but skipped while the tree holds the same inputs as at the
    // last rebuild that moved nothing (`settled` keeps those inputs between calls).
    static void RebuildIfChanged(RectTransform* rect, LayoutInputs& settled);
};

// Size hints of a rect as a layout sees them (axis 0 width, 1 height).
struct LayoutUtility {
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
};

}  // namespace engine
