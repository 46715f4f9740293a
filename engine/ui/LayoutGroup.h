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
    // What a settled frame reads, together and first.
    bool valid_ = false;
    uint64_t rect_ = 0;  // the rect generation at which the root's parent size was last found as kept
    uint64_t activity_ = 0;  // the activity generation beside it
    uint64_t layout_ = 0;
    uint64_t mark_ = 0;
    const RectTransform* root_ = nullptr;  // the rect watched
    const GameObject* rootObject_ = nullptr;  // its object, compared and never followed

public:
    std::vector<unsigned char> bytes;

    // Takes down where the inputs of `root`'s tree sit now.
    void Watch(const RectTransform* root);
    void Forget();
    // True when nothing watched has changed since Watch. Answers from the change counters and the
    // marks setters leave on the rects above a change when it can, and walks the tree only when a
    // change may lie in it.
    bool Unchanged(const RectTransform* root);
    // Unchanged(go's rect) answered from the counters and the root's mark alone, for a watch taken of
    // `go`'s own rect; false when that is not enough to tell (Unchanged then looks further).
    bool Quiet(const GameObject* go);
    // How often this watch has walked its tree, comparing or re-reading it.
    uint64_t walks() const { return walks_; }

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
    void Rebase();
    friend struct LayoutRebuilder;
    uint64_t content_ = 0;  // the root object's content stamp
    uint64_t walks_ = 0;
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
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v);
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v);
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v);
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v);

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    TreeTouch treeTouch_;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset v);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor v);

    // What this group's content needs along an axis (0 width, 1 height).
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    // Places and sizes the children inside this rect.
    virtual void SetLayout() = 0;

    void LateUpdate() override;
    // Appends this group's own settings, as a rebuild reads them.
    virtual void AppendSettings(std::vector<unsigned char>& out) const;
    // What this group keeps of its tree when it is a layout root.
    const LayoutInputs& settledInputs() const { return settled_; }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    bool ConfigureGroup(const Json& props, std::string& error);  // "padding", "childAlignment"
    void CopyGroupTo(LayoutGroup& g) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    LayoutInputs settled_;  // the inputs of the last rebuild that changed nothing
    TreeTouch treeTouch_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v);
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v);
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v);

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
    float spacing_ = 0;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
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

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 v);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 v);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner v);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis v);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint v);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int v);  // at least 1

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
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to what its layout group (or layout element) asks for.
class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode v);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode v);

    void Apply();
    void LateUpdate() override;
    const LayoutInputs& settledInputs() const { return settled_; }

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    LayoutInputs settled_;
    TreeTouch treeTouch_;
};

struct LayoutRebuilder {
    // Lays out `rect` and everything below it now: fitters first, then groups, top down.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // As ForceRebuildLayoutImmediate, but skipped while the tree holds the same inputs as at the
    // last rebuild that moved nothing (`settled` keeps those inputs between calls).
    static void RebuildIfChanged(RectTransform* rect, LayoutInputs& settled);

private:
    friend class LayoutGroup;
    friend class ContentSizeFitter;
    // RebuildIfChanged for a caller that has just found `settled` changed.
    static void RebuildChanged(RectTransform* rect, LayoutInputs& settled);
};

// Size hints of a rect as a layout sees them (axis 0 width, 1 height).
struct LayoutUtility {
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
};

}  // namespace engine
