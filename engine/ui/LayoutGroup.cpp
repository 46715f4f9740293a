/*
 * Lays out trees of rects: each frame the topmost group or fitter of a tree checks whether
 * anything its layout reads has changed, and if so rebuilds the tree from the top down. Sizes are
 * asked for from the bottom up through LayoutUtility, then handed out from parent to child.
 * Setters move a layout generation and mark the rects above them, which lets a settled root skip
 * reading its tree. LayoutInputs holds the values of a settled tree, and a root counts as settled
 * once a rebuild leaves every value as it was.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);
REGISTER_COMPONENT(ContentSizeFitter);

namespace {

float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Gives null for a disabled component as well as a missing one, so switching a component off has
// the same effect on layout as removing it. GroupOf and FitterOf do the same.
LayoutElement* ElementOf(RectTransform* rect) {
    auto* le = rect->gameObject()->GetComponent<LayoutElement>();
    return le && le->enabled() ? le : nullptr;
}

LayoutGroup* GroupOf(const GameObject* go) {
    auto* g = go->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

ContentSizeFitter* FitterOf(const GameObject* go) {
    auto* f = go->GetComponent<ContentSizeFitter>();
    return f && f->enabled() ? f : nullptr;
}

// A layout root lays out its whole tree; layout components below it wait for it.
bool HasLayoutAncestor(const GameObject* go) {
    // Looks at the whole chain of parents, so a group still counts when plain objects lie between
    // it and `go`.
    for (const GameObject* p = go->parent(); p; p = p->parent())
        if (GroupOf(p) || FitterOf(p)) return true;
    return false;
}

// A fixed-size copy per value compiles to plain stores; a range insert calls memmove each time.
template <class... T> void Put(std::vector<unsigned char>& out, const T&... values) {
    // Grows the buffer once for all the values, then copies their raw bytes one after another. The
    // values must be plain data, since two snapshots are compared byte by byte.
    size_t at = out.size();
    out.resize(at + (sizeof values + ...));
    ((std::memcpy(out.data() + at, &values, sizeof values), at += sizeof values), ...);
}

// Everything a rebuild of `go`'s tree reads below its own rect, in a comparable form.
void AppendLayoutInputs(const GameObject* go, std::vector<unsigned char>& out) {
    RectTransform* rt = go->rectTransform();
    // The object's address goes in with its values, so two children with equal rects that swap
    // places still give different bytes.
    Put(out, go, go->activeSelf(), rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta());
    // Layout does not enter an inactive object, so what lies below it cannot make the snapshot
    // differ.
    if (!go->activeSelf()) return;
    if (const LayoutElement* le = ElementOf(rt))
        Put(out, 'E', le->ignoreLayout(), le->minWidth(), le->minHeight(), le->preferredWidth(), le->preferredHeight(),
            le->flexibleWidth(), le->flexibleHeight());
    // The letters keep the optional blocks apart, and the group's address tells it from another
    // group with equal settings.
    if (const LayoutGroup* g = GroupOf(go)) {
        Put(out, 'G', g);
        g->AppendSettings(out);
    }
    if (const ContentSizeFitter* f = FitterOf(go)) Put(out, 'F', f->horizontalFit(), f->verticalFit());
    Put(out, go->children().size());
    for (const auto& child : go->children()) {
        // Skipped children leave a letter in their place, so one that is destroyed or has no rect
        // still shows in the snapshot.
        if (child->IsDestroyed()) Put(out, 'D');
        else if (!child->rectTransform()) Put(out, 'W');
        else AppendLayoutInputs(child.get(), out);
    }
}

void Rebuild(GameObject* go) {
    // The order matters. The fitter sets this object's size, the group then divides that size
    // among the children, and the children lay out their own contents inside what they were given.
    // A fitter on a child therefore runs after the parent group has read the child's size: if it
    // grows the child from 50 to 80, the group has still placed it as 50 wide and needs another
    // pass.
    if (!go->activeInHierarchy()) return;
    if (ContentSizeFitter* f = FitterOf(go)) f->Apply();
    if (LayoutGroup* g = GroupOf(go)) g->SetLayout();
    for (auto& child : go->children())
        if (!child->IsDestroyed() && child->rectTransform()) Rebuild(child.get());
}

// Tells the layout that a setting of `c` changed: the layout generation moves and `c`'s rect and
// those above it carry the mark.
void LayoutSettingChanged(const Component* c) {
    // A component without an object or a rect has nothing to mark, so just the generation moves
    // and each root works out for itself whether it is affected.
    GameObject* go = c->gameObject();
    if (RectTransform* rt = go ? go->rectTransform() : nullptr) rt->LayoutInputChanged();
    else TouchLayout();
}

// Writing the value already held does nothing, so code that sets the same value every frame does
// not unsettle the tree. The comparison is by bits.
template <class T> void SetSetting(const Component* c, T& field, T value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    LayoutSettingChanged(c);
}

// ConfigureGroup casts the index to TextAnchor and AlignmentOnAxis reads it as row * 3 + column,
// so the names must stay in this order.
const char* const AnchorNames[] = {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                   "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};

// `out` is written just for a known name; on false it keeps its value.
bool ReadFit(const Json& v, FitMode& out) {
    std::string s;
    if (!ReadString(v, s)) return false;
    if (s == "unconstrained") out = FitMode::Unconstrained;
    else if (s == "min") out = FitMode::MinSize;
    else if (s == "preferred") out = FitMode::PreferredSize;
    else return false;
    return true;
}

}  // namespace

// ---- LayoutUtility ----

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    // An enabled element's hint wins when it is zero or more; a negative one means "not set" and
    // passes the question to the group on the same object. That group may ask its own children in
    // turn, which is how sizes come up from the leaves. With neither, the size is 0.
    if (LayoutElement* le = ElementOf(rect)) {
        float v = axis == 0 ? le->minWidth() : le->minHeight();
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(rect->gameObject())) return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    // The preferred size is never below the minimum: a minimum of 100 with a preferred hint of 60
    // gives 100. Code that interpolates between the two relies on this.
    float min = GetMinSize(rect, axis);
    if (LayoutElement* le = ElementOf(rect)) {
        float v = axis == 0 ? le->preferredWidth() : le->preferredHeight();
        if (v >= 0) return std::max(min, v);
    }
    if (LayoutGroup* g = GroupOf(rect->gameObject())) return std::max(min, g->PreferredSize(axis));
    return min;
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    // The result is a weight for sharing out spare space, not a length, so it is not held against
    // the minimum.
    if (LayoutElement* le = ElementOf(rect)) {
        float v = axis == 0 ? le->flexibleWidth() : le->flexibleHeight();
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(rect->gameObject())) return g->FlexibleSize(axis);
    return 0;
}

// Rebuilds at once, without comparing anything and without touching a root's kept inputs. A null
// rect is ignored.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect && rect->gameObject()) Rebuild(rect->gameObject());
}

void LayoutRebuilder::RebuildIfChanged(RectTransform* rect, LayoutInputs& settled) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) return;
    // The cheaper check comes first; RebuildChanged writes out the whole tree to compare it.
    if (settled.Unchanged(rect)) return;
    RebuildChanged(rect, settled);
}

void LayoutRebuilder::RebuildChanged(RectTransform* rect, LayoutInputs& settled) {
    GameObject* go = rect ? rect->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) return;
    ++settled.walks_;
    // The root's own size comes from above; the rest of what a rebuild reads lies in its tree.
    static std::vector<unsigned char> before, after;  // reused: this runs for every root each frame
    // The two buffers are shared by all roots, so nothing that runs between here and the last
    // comparison may enter RebuildChanged again. Rebuild keeps to this by calling Apply and
    // SetLayout directly.
    before.clear();
    Put(before, rect->ParentSize());
    AppendLayoutInputs(go, before);
    // The values are those of the settled layout after all, so only the watch is renewed. After
    // Forget this cannot match, because `bytes` is empty and `before` holds at least the parent
    // size.
    if (before == settled.bytes) {
        settled.Watch(rect);
        return;
    }
    // A change usually takes two frames to settle: the first rebuild moves rects and ends in
    // Forget, the second finds everything in place and is kept.
    Rebuild(go);
    after.clear();
    Put(after, rect->ParentSize());
    AppendLayoutInputs(go, after);
    // A rebuild that moved something may not have settled yet (a fitter under a group): the next
    // frame lays out again, as it would if nothing were kept.
    if (after == before) {
        settled.bytes = after;
        settled.Watch(rect);
    } else {
        settled.Forget();
    }
}

// ---- LayoutInputs ----

LayoutInputs::Entry LayoutInputs::Read(const GameObject* go) {
    // Zeroed first, so the hints and fit modes of a missing or disabled component hold a defined
    // value. `go` must have a rect, because its values are read without a check.
    Entry e{};
    e.go = go;
    e.rt = go->rectTransform();
    e.activeSelf = go->activeSelf();
    e.anchorMin = e.rt->anchorMin();
    e.anchorMax = e.rt->anchorMax();
    e.pivot = e.rt->pivot();
    e.anchoredPosition = e.rt->anchoredPosition();
    e.sizeDelta = e.rt->sizeDelta();
    // The pointers are kept for disabled components too, so that Matches can notice one being
    // switched on.
    e.element = go->GetComponent<LayoutElement>();
    e.group = go->GetComponent<LayoutGroup>();
    e.fitter = go->GetComponent<ContentSizeFitter>();
    e.elementOn = e.element && e.element->enabled();
    e.groupOn = e.group && e.group->enabled();
    e.fitterOn = e.fitter && e.fitter->enabled();
    if (e.elementOn) {
        const LayoutElement& le = *e.element;
        e.ignoreLayout = le.ignoreLayout();
        const float hints[6] = {le.minWidth(), le.minHeight(), le.preferredWidth(), le.preferredHeight(), le.flexibleWidth(),
                                le.flexibleHeight()};
        std::copy(std::begin(hints), std::end(hints), e.hints);
    }
    if (e.fitterOn) {
        e.fitModes[0] = static_cast<int>(e.fitter->horizontalFit());
        e.fitModes[1] = static_cast<int>(e.fitter->verticalFit());
    }
    return e;
}

// Field by field in place: this runs for every object under every settled root on every frame.
bool LayoutInputs::Matches(const Entry& e) {
    // Follows the pointers stored in the entry, so the caller must first know that the watched
    // objects still exist. Unchanged does so by comparing the content stamp before it gets here.
    const RectTransform& rt = *e.rt;
    if (e.go->activeSelf() != e.activeSelf || !(rt.anchoredPosition() == e.anchoredPosition) ||
        !(rt.sizeDelta() == e.sizeDelta) || !(rt.anchorMin() == e.anchorMin) || !(rt.anchorMax() == e.anchorMax) ||
        !(rt.pivot() == e.pivot))
        return false;
    // An absent component is not looked for again: adding one moves the content stamp. While the
    // component is disabled its values are not compared either, since layout does not read them.
    if (e.element) {
        const LayoutElement& le = *e.element;
        if (le.enabled() != e.elementOn) return false;
        if (e.elementOn && (le.ignoreLayout() != e.ignoreLayout || le.minWidth() != e.hints[0] || le.minHeight() != e.hints[1] ||
                            le.preferredWidth() != e.hints[2] || le.preferredHeight() != e.hints[3] ||
                            le.flexibleWidth() != e.hints[4] || le.flexibleHeight() != e.hints[5]))
            return false;
    }
    if (e.group && e.group->enabled() != e.groupOn) return false;
    if (e.fitter) {
        const ContentSizeFitter& f = *e.fitter;
        if (f.enabled() != e.fitterOn) return false;
        if (e.fitterOn && (static_cast<int>(f.horizontalFit()) != e.fitModes[0] || static_cast<int>(f.verticalFit()) != e.fitModes[1]))
            return false;
    }
    return true;
}

void LayoutInputs::WatchTree(const GameObject* go) {
    // Entries are stored parent first, so the root is at the front, where Unchanged expects it.
    entries_.push_back(Read(go));
    // Growing the vector in the calls below may move its entries, so `e` must not be read once the
    // loop has started.
    const Entry& e = entries_.back();
    if (e.groupOn) e.group->AppendSettings(settings_);
    if (!e.activeSelf) return;
    for (const auto& child : go->children())
        if (!child->IsDestroyed() && child->rectTransform()) WatchTree(child.get());
}

void LayoutInputs::Watch(const RectTransform* root) {
    // Takes a fresh snapshot of a tree that has just been found settled. Rebase comes after the
    // values are read, so the new mark separates the state recorded here from later changes.
    entries_.clear();
    settings_.clear();
    // Objects and components that come, go or are reordered below the root move its content stamp;
    // one moved in from or out to elsewhere moves it too. Objects elsewhere leave it alone.
    content_ = root->gameObject()->contentStamp();
    root_ = root;
    rootObject_ = root->gameObject();
    parentSize_ = root->ParentSize();
    rect_ = detail::rectGeneration;
    activity_ = ActivityGeneration();
    WatchTree(root->gameObject());
    Rebase();
    valid_ = true;
}

// Clearing `bytes` as well as the flag makes the next RebuildChanged rebuild even if no value
// moves in between.
void LayoutInputs::Forget() {
    valid_ = false;
    bytes.clear();
    entries_.clear();
    settings_.clear();
}

// The quickest test, built on counters and meant for frames in which nothing happened. True means
// the layout still holds; false means only that this test cannot tell, and LateUpdate goes on to
// Unchanged.
bool LayoutInputs::Quiet(const GameObject* go) {
    if (!valid_) return false;
    // An object's content stamp moves only with a change that also moves the tree or the activity
    // generation, and each of those moves the counters below: while they hold, the root's object is
    // as it was found when they were taken, and is not read.
    if (detail::rectGeneration == rect_ && ActivityGeneration() == activity_ && go == rootObject_) [[likely]] {
        if (LayoutGeneration() == layout_) return true;
        // Something changed somewhere, and the mark tells where. With mark_ at 40, a root mark of
        // 37 means the change lies outside this tree, while 42 means it lies inside and the values
        // have to be compared.
        if (root_->layoutMark() >= mark_) return false;
        // Catching up with the generation lets the next frame return one line earlier.
        layout_ = LayoutGeneration();
        return true;
    }
    // Compared, not followed: a watch of another object's rect may outlive it.
    if (go->transform() != root_ || go->contentStamp() != content_) return false;
    // Found in place just now: the shortcut above may take it from here.
    if (detail::rectGeneration == rect_) activity_ = ActivityGeneration();
    if (LayoutGeneration() == layout_) return true;
    // No rect's size or placement and no tree changed since the root's parent size was last found
    // as kept, so it still is.
    if (detail::rectGeneration != rect_ || root_->layoutMark() >= mark_) return false;
    layout_ = LayoutGeneration();
    return true;
}

// The tests run from cheap to costly: content stamp, layout generation, parent size, mark, then
// the entries and group settings one by one. The stamp has to stay first, because the entries hold
// pointers that are good only while it is unchanged.
bool LayoutInputs::Unchanged(const RectTransform* root) {
    if (!valid_ || root->gameObject()->contentStamp() != content_ || entries_.empty() || entries_.front().rt != root)
        return false;
    // Every write of a watched value goes through a setter that moves the layout generation, and
    // the root's parent size is made of such values too (a reparenting above moves it as well).
    if (LayoutGeneration() == layout_) return true;
    // A root with stretched anchors changes size with its parent, so a different parent size ends
    // the test without reading the tree.
    if (!(root->ParentSize() == parentSize_)) return false;
    // The stamp and the parent size have just been checked, so Quiet may rely on these counters
    // from now on, whatever the comparison below finds.
    rect_ = detail::rectGeneration;
    activity_ = ActivityGeneration();
    // A change below the root marks it: without that mark, what moved lies elsewhere.
    if (root->layoutMark() < mark_) {
        layout_ = LayoutGeneration();
        return true;
    }
    ++walks_;
    for (const Entry& e : entries_)
        if (!Matches(e)) return false;
    static std::vector<unsigned char> settings;  // reused: this runs for every root each frame
    // Matches has confirmed groupOn for every entry by now, so the same groups write their
    // settings in the same order as in WatchTree, and the two buffers can be compared whole.
    settings.clear();
    for (const Entry& e : entries_)
        if (e.groupOn) e.group->AppendSettings(settings);
    if (settings != settings_) return false;
    // Written and put back: the same values, so the next frame need not compare them again.
    Rebase();
    return true;
}

// The generation and the mark are taken together: changes made before this point carry a lower
// mark than mark_, and changes made after it in this tree do not.
void LayoutInputs::Rebase() {
    layout_ = LayoutGeneration();
    mark_ = NextLayoutMark();
}

// ---- LayoutElement ----

void LayoutElement::SetIgnoreLayout(bool v) { SetSetting(this, ignoreLayout_, v); }
// A negative width or height withdraws the hint, as LayoutUtility passes over it.
void LayoutElement::SetMinWidth(float v) { SetSetting(this, minWidth_, v); }
void LayoutElement::SetMinHeight(float v) { SetSetting(this, minHeight_, v); }
void LayoutElement::SetPreferredWidth(float v) { SetSetting(this, preferredWidth_, v); }
void LayoutElement::SetPreferredHeight(float v) { SetSetting(this, preferredHeight_, v); }
void LayoutElement::SetFlexibleWidth(float v) { SetSetting(this, flexibleWidth_, v); }
void LayoutElement::SetFlexibleHeight(float v) { SetSetting(this, flexibleHeight_, v); }

bool LayoutElement::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth", "flexibleHeight"}, error))
        return false;
    // The fields are filled directly and not through the setters, so the tree is marked once at
    // the end instead of once for each key.
    if (!ReadProp(props, "ignoreLayout", ignoreLayout_, error)) return false;
    const std::pair<const char*, float*> sizes[] = {{"minWidth", &minWidth_}, {"minHeight", &minHeight_},
                                                    {"preferredWidth", &preferredWidth_}, {"preferredHeight", &preferredHeight_},
                                                    {"flexibleWidth", &flexibleWidth_}, {"flexibleHeight", &flexibleHeight_}};
    for (auto& [key, target] : sizes)
        if (props.contains(key) && !ReadFloat(props[key], *target)) {
            error = std::string(key) + " must be a number";
            return false;
        }
    LayoutSettingChanged(this);  // a live component set from data lays out again
    return true;
}

std::unique_ptr<Component> LayoutElement::Clone() const {
    auto e = std::make_unique<LayoutElement>();
    CopyIdentityTo(*e);
    e->ignoreLayout_ = ignoreLayout_;
    e->minWidth_ = minWidth_;
    e->minHeight_ = minHeight_;
    e->preferredWidth_ = preferredWidth_;
    e->preferredHeight_ = preferredHeight_;
    e->flexibleWidth_ = flexibleWidth_;
    e->flexibleHeight_ = flexibleHeight_;
    return e;
}

// ---- LayoutGroup ----

void LayoutGroup::SetPadding(RectOffset v) { SetSetting(this, padding_, v); }
void LayoutGroup::SetChildAlignment(TextAnchor v) { SetSetting(this, childAlignment_, v); }
void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) { SetSetting(this, spacing_, v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) { SetSetting(this, childControlWidth_, v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) { SetSetting(this, childControlHeight_, v); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) { SetSetting(this, childForceExpandWidth_, v); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) { SetSetting(this, childForceExpandHeight_, v); }
void GridLayoutGroup::SetCellSize(Vec2 v) { SetSetting(this, cellSize_, v); }
void GridLayoutGroup::SetSpacing(Vec2 v) { SetSetting(this, spacing_, v); }
void GridLayoutGroup::SetStartCorner(Corner v) { SetSetting(this, startCorner_, v); }
void GridLayoutGroup::SetStartAxis(Axis v) { SetSetting(this, startAxis_, v); }
void GridLayoutGroup::SetConstraint(Constraint v) { SetSetting(this, constraint_, v); }
// Raised to at least 1 because the grid divides the number of children by it.
void GridLayoutGroup::SetConstraintCount(int v) { SetSetting(this, constraintCount_, std::max(1, v)); }
void ContentSizeFitter::SetHorizontalFit(FitMode v) { SetSetting(this, horizontalFit_, v); }
void ContentSizeFitter::SetVerticalFit(FitMode v) { SetSetting(this, verticalFit_, v); }

void LayoutGroup::LateUpdate() {
    // A settled root with nothing changed below does nothing either way, so it skips the look up
    // its parents too.
    if (settled_.Quiet(gameObject()) || settled_.Unchanged(gameObject()->rectTransform())) return;
    // Just the root of a tree rebuilds. A fitter on the same object takes the lead, since its
    // rebuild sizes the object first and then runs this group as well.
    if (FitterOf(gameObject()) || HasLayoutAncestor(gameObject())) return;
    LayoutRebuilder::RebuildChanged(gameObject()->rectTransform(), settled_);
}

// Every field that MinSize, PreferredSize, FlexibleSize or SetLayout reads belongs in here. These
// bytes are what a root compares, so with a setting left out its change would be taken for no
// change and the layout would stay as it was. Overrides write the base part first and then add
// their own.
void LayoutGroup::AppendSettings(std::vector<unsigned char>& out) const { Put(out, padding_, childAlignment_); }

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<unsigned char>& out) const {
    LayoutGroup::AppendSettings(out);
    Put(out, vertical_, spacing_, childControlWidth_, childControlHeight_, childForceExpandWidth_, childForceExpandHeight_);
}

void GridLayoutGroup::AppendSettings(std::vector<unsigned char>& out) const {
    LayoutGroup::AppendSettings(out);
    Put(out, cellSize_, spacing_, startCorner_, startAxis_, constraint_, constraintCount_);
}

// Returns the children that take a place, in the order they are placed. One that ignores layout is
// left out here, but Rebuild still enters it, so its own contents are laid out. A disabled
// LayoutElement cannot take its child out.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children()) {
        if (child->IsDestroyed() || !child->activeSelf() || !child->rectTransform()) continue;
        LayoutElement* le = ElementOf(child->rectTransform());
        if (le && le->ignoreLayout()) continue;
        out.push_back(child->rectTransform());
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The column gives the horizontal share and the row the vertical one. For lowerCenter, index
    // 7, 7 % 3 = 1 gives 0.5 and 7 / 3 = 2 gives 1.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // Gives the distance from the left or top edge at which the content begins. With a width of
    // 300, content of 200 and padding of 10 on both sides, the surplus is 80, so centred content
    // begins at 10 + 40 = 50. Content that is too large makes the surplus negative: centred, it
    // then sticks out on both sides.
    RectTransform* rt = gameObject()->rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rt ? AxisOf(rt->size(), axis) : 0;
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Positions are measured from the top-left corner of the group, y downwards.
    if (axis == 0) {
        // Both anchors go to the same edge so that the size delta is the size itself; the other
        // axis keeps its anchors. The position is that of the pivot: pos 20, size 100 and pivot
        // 0.5 give x = 70.
        child->SetAnchorMin({0, child->anchorMin().y});
        child->SetAnchorMax({0, child->anchorMax().y});
        child->SetSizeDeltaX(size);
        child->SetAnchoredPositionX(pos + size * child->pivot().x);
    } else {
        // Anchor 1 is the top edge, and rect y runs upwards, hence the minus signs: pos 20, size
        // 100 and pivot 0.5 give y = -70.
        child->SetAnchorMin({child->anchorMin().x, 1});
        child->SetAnchorMax({child->anchorMax().x, 1});
        child->SetSizeDeltaY(size);
        child->SetAnchoredPositionY(-pos - size * (1 - child->pivot().y));
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    // For children whose size the group does not control: they are moved and keep their size.
    SetChildAlongAxis(child, axis, pos, AxisOf(child->size(), axis));
}

// Reads the settings common to all groups. It does not mark the layout; the Configure that calls
// it does so once its own keys are read.
bool LayoutGroup::ConfigureGroup(const Json& props, std::string& error) {
    if (props.contains("padding")) {
        const Json& p = props["padding"];
        // Read into a scratch array, so padding_ changes only when all four numbers are good.
        int v[4] = {0, 0, 0, 0};
        bool ok = p.is_array() && p.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = ReadInt(p[i], v[i]);
        if (!ok) {
            error = "padding must be [left, right, top, bottom]";
            return false;
        }
        padding_ = {v[0], v[1], v[2], v[3]};
    }
    if (props.contains("childAlignment")) {
        std::string a;
        ReadString(props["childAlignment"], a);
        bool found = false;
        for (int i = 0; i < 9; ++i)
            if (a == AnchorNames[i]) {
                childAlignment_ = static_cast<TextAnchor>(i);
                found = true;
            }
        if (!found) {
            error = "childAlignment must be one of upperLeft ... lowerRight";
            return false;
        }
    }
    return true;
}

void LayoutGroup::CopyGroupTo(LayoutGroup& g) const {
    // The kept layout inputs are not copied, as they point to the objects of this group's tree and
    // not the copy's.
    CopyIdentityTo(g);
    g.padding_ = padding_;
    g.childAlignment_ = childAlignment_;
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // A child that is not controlled counts with its present size as both minimum and preferred,
    // so the space it is given does not shrink below that size.
    if (!control) {
        min = preferred = AxisOf(child->size(), axis);
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // With expand on, children without a weight of their own share the spare space equally. For an
    // uncontrolled child this widens its slot and not the child.
    if (expand) flexible = std::max(flexible, 1.f);
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, int which) const {
    // True when `axis` is the one the children are lined up on: x for a horizontal group, y for a
    // vertical one. Along it sizes add up, across it the largest counts. Widths of 100, 60 and 40
    // with spacing 10 and padding 5 + 5 give 200 + 20 + 10 = 230.
    const bool along = (axis == 1) == vertical_;
    const float pad = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float total = 0;
    int n = 0;
    for (RectTransform* child : LayoutChildren()) {
        float min, pref, flex;
        ChildSizes(child, axis, min, pref, flex);
        float v = which == 0 ? min : which == 1 ? std::max(min, pref) : flex;
        total = along ? total + v : std::max(total, v);
        ++n;
    }
    // Weights are not lengths, so neither spacing nor padding is added to them.
    if (which == 2) return total;
    if (along && n > 0) total += spacing_ * (n - 1);
    return total + pad;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Width comes first because a height may depend on it: a flexible grid among the children
    // counts its rows from the width it has been given.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    const float size = AxisOf(rt->size(), axis);
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const bool along = (axis == 1) == vertical_;
    std::vector<RectTransform*> children = LayoutChildren();
    if (!along) {
        float inner = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, pref, flex;
            ChildSizes(child, axis, min, pref, flex);
            // A child with no weight stops at its preferred size, while a weighted one fills the
            // inner space. With 180 inside, minimum 50 and preferred 80, it gets 80 without a
            // weight and 180 with one. The minimum holds even where the group is smaller.
            float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
            // Each child is aligned for itself on this axis. One that is not controlled keeps its
            // size and is aligned inside its slot: 60 in a slot of 180, centred, moves in by
            // another 60.
            float start = StartOffset(axis, required);
            if (control) SetChildAlongAxis(child, axis, start, required);
            else SetChildAlongAxis(child, axis, start + (required - AxisOf(child->size(), axis)) * alignment);
        }
        return;
    }
    const float totalMin = MinSize(axis), totalPref = PreferredSize(axis), totalFlex = FlexibleSize(axis);
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexMultiplier = 0;
    const float surplus = size - totalPref;
    if (surplus > 0) {
        // Without weights the children are shifted as one block; the padding is taken off because
        // StartOffset adds it again. With weights, the spare space is shared by them: a size of
        // 400, a preferred 300 and weights 1 and 3 give a multiplier of 25, so 25 and 75 more.
        if (totalFlex == 0) pos = StartOffset(axis, totalPref - (axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else flexMultiplier = surplus / totalFlex;
    }
    // Says how far every child goes from its minimum to its preferred size. With totals of 100 and
    // 300 and a size of 150 it is 0.25, so a child with 40 and 120 gets 60. Below the total
    // minimum it stays 0 and the children run past the end. Equal totals are left out, as they
    // would divide by zero.
    float minMaxLerp = 0;
    if (totalMin != totalPref) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPref - totalMin));
    for (RectTransform* child : children) {
        float min, pref, flex;
        ChildSizes(child, axis, min, pref, flex);
        float childSize = Mathf::Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) SetChildAlongAxis(child, axis, pos, childSize);
        else SetChildAlongAxis(child, axis, pos + (childSize - AxisOf(child->size(), axis)) * alignment);
        // Moves on by the slot and not by the child's own size, so an uncontrolled child does not
        // pull its neighbours into its spare space.
        pos += childSize + spacing_;
    }
}

bool HorizontalOrVerticalLayoutGroup::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"padding", "childAlignment", "spacing", "childControlWidth", "childControlHeight",
                                "childForceExpandWidth", "childForceExpandHeight"},
                        error) ||
        !ConfigureGroup(props, error))
        return false;
    if (!ReadProp(props, "spacing", spacing_, error)) return false;
    const std::pair<const char*, bool*> flags[] = {{"childControlWidth", &childControlWidth_}, {"childControlHeight", &childControlHeight_},
                                                   {"childForceExpandWidth", &childForceExpandWidth_},
                                                   {"childForceExpandHeight", &childForceExpandHeight_}};
    for (auto& [key, target] : flags)
        if (props.contains(key) && !ReadBool(props[key], *target)) {
            error = std::string(key) + " must be true or false";
            return false;
        }
    LayoutSettingChanged(this);  // a live component set from data lays out again
    return true;
}

void HorizontalOrVerticalLayoutGroup::CopyTo(HorizontalOrVerticalLayoutGroup& g) const {
    // vertical_ is not copied; each Clone creates an object of its own class instead.
    CopyGroupTo(g);
    g.spacing_ = spacing_;
    g.childControlWidth_ = childControlWidth_;
    g.childControlHeight_ = childControlHeight_;
    g.childForceExpandWidth_ = childForceExpandWidth_;
    g.childForceExpandHeight_ = childForceExpandHeight_;
}

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
    auto g = std::make_unique<HorizontalLayoutGroup>();
    CopyTo(*g);
    return g;
}

std::unique_ptr<Component> VerticalLayoutGroup::Clone() const {
    auto g = std::make_unique<VerticalLayoutGroup>();
    CopyTo(*g);
    return g;
}

// ---- GridLayoutGroup ----

int GridLayoutGroup::Columns(bool preferred) const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount_);
    switch (constraint_) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up so that a part-filled column counts: 7 children in 3 rows need (7 + 2) / 3 = 3
        // columns.
        case Constraint::FixedRowCount: return (n + count - 1) / count;
        // A flexible grid asks for a roughly square shape, 3 columns for 7 children, but can
        // shrink to a single column.
        case Constraint::Flexible: return preferred ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))) : 1;
    }
    return 1;
}

int GridLayoutGroup::Rows() const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount_);
    switch (constraint_) {
        case Constraint::FixedColumnCount: return (n + count - 1) / count;
        case Constraint::FixedRowCount: return count;
        case Constraint::Flexible: {
            RectTransform* rt = gameObject()->rectTransform();
            float width = rt ? rt->size().x : 0;
            // The spacing is added once because the last column has no gap after it: a width of
            // 340, padding 20, cells of 100 and spacing 10 give 330 / 110 = 3 columns, or 3 rows
            // for 7 children. The small extra keeps a rounding error from losing a column that
            // just fits. The present width is read, so it has to be set before the height is asked
            // for.
            int columns = std::max(1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
            return (n + columns - 1) / columns;
        }
    }
    return 1;
}

float GridLayoutGroup::MinSize(int axis) const {
    // Every column brings its gap and the last gap is taken off again: 3 cells of 100 with spacing
    // 10 take 320, plus the padding.
    if (axis == 0) return padding_.horizontal() + (cellSize_.x + spacing_.x) * Columns(false) - spacing_.x;
    return padding_.vertical() + (cellSize_.y + spacing_.y) * Rows() - spacing_.y;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    if (axis == 0) return padding_.horizontal() + (cellSize_.x + spacing_.x) * Columns(true) - spacing_.x;
    // The height is the same as in MinSize, since Rows does not tell minimum from preferred.
    return padding_.vertical() + (cellSize_.y + spacing_.y) * Rows() - spacing_.y;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // This also keeps the clamps below valid, because their upper bound must not fall under 1.
    if (n == 0) return;
    const Vec2 size = rt->size();
    const int count = std::max(1, constraintCount_);
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = count;
        cellsY = (n + count - 1) / count;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = (n + count - 1) / count;
    } else {
        // A flexible grid takes as many cells as fit into its present size, by the same sum as in
        // Rows, and at least one even when none fits.
        cellsX = std::max(1, static_cast<int>(std::floor((size.x - padding_.horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        cellsY = std::max(1, static_cast<int>(std::floor((size.y - padding_.vertical() + spacing_.y + 0.001f) / (cellSize_.y + spacing_.y))));
    }
    // Relies on the order of Corner: odd values start at the right, and values from 2 up start at
    // the bottom.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // perMainAxis is where a line wraps, while the actual counts are the cells in use. With
        // room for 4 columns and 3 children the block is 3 by 1, so alignment centres what is
        // there and not empty cells.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMainAxis - 1) / perMainAxis);
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    const Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells to a line, child 5 lands at x 2, y 1 when filling rows, and at x 1, y 2
            // when filling columns.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrored within the cells in use, so the block stays where StartOffset put it: among 3
        // columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        // Every child is given the cell size; its own size hints play no part in a grid.
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

bool GridLayoutGroup::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"padding", "childAlignment", "cellSize", "spacing", "startCorner", "startAxis", "constraint", "constraintCount"}, error) ||
        !ConfigureGroup(props, error))
        return false;
    if ((props.contains("cellSize") && !ReadVec2(props["cellSize"], cellSize_)) || (props.contains("spacing") && !ReadVec2(props["spacing"], spacing_))) {
        error = "cellSize and spacing must be [x, y]";
        return false;
    }
    if (props.contains("startCorner")) {
        std::string c;
        ReadString(props["startCorner"], c);
        if (c == "upperLeft") startCorner_ = Corner::UpperLeft;
        else if (c == "upperRight") startCorner_ = Corner::UpperRight;
        else if (c == "lowerLeft") startCorner_ = Corner::LowerLeft;
        else if (c == "lowerRight") startCorner_ = Corner::LowerRight;
        else {
            error = "startCorner must be upperLeft, upperRight, lowerLeft or lowerRight";
            return false;
        }
    }
    if (props.contains("startAxis")) {
        std::string a;
        ReadString(props["startAxis"], a);
        if (a == "horizontal") startAxis_ = Axis::Horizontal;
        else if (a == "vertical") startAxis_ = Axis::Vertical;
        else {
            error = "startAxis must be horizontal or vertical";
            return false;
        }
    }
    if (props.contains("constraint")) {
        std::string c;
        ReadString(props["constraint"], c);
        if (c == "flexible") constraint_ = Constraint::Flexible;
        else if (c == "fixedColumnCount") constraint_ = Constraint::FixedColumnCount;
        else if (c == "fixedRowCount") constraint_ = Constraint::FixedRowCount;
        else {
            error = "constraint must be flexible, fixedColumnCount or fixedRowCount";
            return false;
        }
    }
    // Data with a count under 1 is refused here, whereas SetConstraintCount raises it to 1.
    if (props.contains("constraintCount") && (!ReadInt(props["constraintCount"], constraintCount_) || constraintCount_ < 1)) {
        error = "constraintCount must be a whole number of at least 1";
        return false;
    }
    LayoutSettingChanged(this);  // a live component set from data lays out again
    return true;
}

std::unique_ptr<Component> GridLayoutGroup::Clone() const {
    auto g = std::make_unique<GridLayoutGroup>();
    CopyGroupTo(*g);
    g->cellSize_ = cellSize_;
    g->spacing_ = spacing_;
    g->startCorner_ = startCorner_;
    g->startAxis_ = startAxis_;
    g->constraint_ = constraint_;
    g->constraintCount_ = constraintCount_;
    return g;
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::Apply() {
    // Sizes the object from its own LayoutElement and group. With neither enabled, a constrained
    // axis comes out as 0.
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    const FitMode modes[2] = {horizontalFit_, verticalFit_};
    // The horizontal axis goes first, since a flexible grid on this object takes its number of
    // rows from the width just set.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(axis == 0, size);
    }
}

void ContentSizeFitter::LateUpdate() {
    if (settled_.Quiet(gameObject()) || settled_.Unchanged(gameObject()->rectTransform())) return;
    // Unlike the group, it does not look for a partner on its own object: where both are present,
    // the fitter is the one that rebuilds.
    if (HasLayoutAncestor(gameObject())) return;
    LayoutRebuilder::RebuildChanged(gameObject()->rectTransform(), settled_);
}

bool ContentSizeFitter::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"horizontalFit", "verticalFit"}, error)) return false;
    // ReadFit leaves the mode alone when the name is unknown, so a refused value does not replace
    // the present one.
    if ((props.contains("horizontalFit") && !ReadFit(props["horizontalFit"], horizontalFit_)) ||
        (props.contains("verticalFit") && !ReadFit(props["verticalFit"], verticalFit_))) {
        error = "horizontalFit and verticalFit must be unconstrained, min or preferred";
        return false;
    }
    LayoutSettingChanged(this);  // a live component set from data lays out again
    return true;
}

std::unique_ptr<Component> ContentSizeFitter::Clone() const {
    auto f = std::make_unique<ContentSizeFitter>();
    // Just the identity and the two modes go over; the copy has to find its own layout settled.
    CopyIdentityTo(*f);
    f->horizontalFit_ = horizontalFit_;
    f->verticalFit_ = verticalFit_;
    return f;
}

}  // namespace engine
