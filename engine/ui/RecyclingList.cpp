/*
 * Shows a long list with few objects by mapping the scroll distance to a range of indices and
 * keeping items only for those. PrepareContent sizes the scrolled content as if every item
 * existed, and UpdateVisible, run on each LateUpdate, moves items between shown_ (by index) and
 * pool_ (inactive, waiting for reuse). Item positions follow from Stride alone, so content size,
 * visible range and placement must all use it. The builder runs when an item takes on an index or
 * a full rebuild is asked for.
 */
#include "engine/ui/RecyclingList.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(RecyclingList);

namespace {
// An explicit reference wins over a ScrollRect on the list's own object. The result may be null,
// which callers check.
ScrollRect* ScrollOf(const RecyclingList* list, const UIRef<ScrollRect>& ref) {
    if (ScrollRect* s = ref.Get(list)) return s;
    return list->GetComponent<ScrollRect>();
}
}  // namespace

// Distance from one item's start to the next: size 80 with spacing 10 gives 90. The size is held
// to at least 1 because UpdateVisible divides by the stride, and negative spacing counts as none.
float RecyclingList::Stride() const {
    float size = itemSize;
    if (size <= 0)
        if (GameObject* t = itemTemplate.Get(this); t && t->rectTransform())
            size = vertical ? t->rectTransform()->size().y : t->rectTransform()->size().x;
    return std::max(1.f, size) + std::max(0.f, spacing);
}

// Scrolling forward moves vertical content up (positive y) but horizontal content left (negative
// x), hence the sign change: both directions yield a distance that grows towards the end.
float RecyclingList::ScrolledDistance() const {
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* c = s ? s->contentRect() : nullptr;
    if (!c) return 0;
    return vertical ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

void RecyclingList::PrepareContent() {
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* c = s ? s->contentRect() : nullptr;
    if (!c) return;
    const float stride = Stride();
    // No gap follows the last item: 10 items at stride 90 with spacing 10 take 890.
    const float total = count_ > 0 ? count_ * stride - std::max(0.f, spacing) : 0;
    // The content hangs from the top (or starts at the left) of the viewport.
    if (vertical) {
        c->SetAnchorMin({0, 1});
        c->SetAnchorMax({1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, total});
    } else {
        c->SetAnchorMin({0, 0});
        c->SetAnchorMax({0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({total, 0});
    }
}

void RecyclingList::Start() {
    if (GameObject* t = itemTemplate.Get(this)) t->SetActive(false);
    else ReportBindingFailure("RecyclingList on '" + name() + "' has no item template");
    PrepareContent();
    UpdateVisible(true);
}

// Resizes the content first, then rebuilds even items that stay in view, as the data behind their
// indices may have changed. A negative count becomes 0, which sends all items to the pool.
void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    PrepareContent();
    UpdateVisible(true);
}

void RecyclingList::Refresh() { UpdateVisible(true); }

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* c = s ? s->contentRect() : nullptr;
    RectTransform* v = s ? s->viewRect() : nullptr;
    if (!c || !v || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    const float stride = Stride();
    const float total = count_ * stride - std::max(0.f, spacing);
    const float view = vertical ? v->size().y : v->size().x;
    // Stops at the last full view. With a total of 890 and a view of 300, index 3 scrolls to 270,
    // but index 9 would want 810 and gets 590.
    const float distance = Mathf::Clamp(index * stride, 0, std::max(0.f, total - view));
    if (vertical) c->SetAnchoredPositionY(distance);
    else c->SetAnchoredPositionX(-distance);
    s->StopMovement();
    // Fills the new range at once instead of waiting for LateUpdate, so ItemAt can find the target
    // right after this call.
    UpdateVisible(false);
}

bool RecyclingList::ShowsEnd(float slack) const {
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* v = s ? s->viewRect() : nullptr;
    if (!v || count_ == 0) return true;
    const float total = count_ * Stride() - std::max(0.f, spacing);
    const float view = vertical ? v->size().y : v->size().x;
    // When everything fits, total - view is negative and an unscrolled list passes.
    return ScrolledDistance() >= total - view - slack;
}

GameObject* RecyclingList::ItemAt(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

GameObject* RecyclingList::TakeItem() {
    // Pooled objects may have been destroyed meanwhile; their dead handles are discarded until a
    // live one turns up.
    while (!pool_.empty()) {
        Handle<GameObject> h = pool_.back();
        pool_.pop_back();
        if (GameObject* go = h.get()) {
            go->SetActive(true);
            return go;
        }
    }
    GameObject* tmpl = itemTemplate.Get(this);
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* c = s ? s->contentRect() : nullptr;
    if (!tmpl || !c) return nullptr;
    GameObject* go = Instantiate(tmpl, c, false);
    if (!go) return nullptr;
    ++created_;
    // The template is kept inactive, so a copy has to be switched on.
    go->SetActive(true);
    return go;
}

// The item stretches across the list and is offset along it: index 3 at stride 90 sits at y =
// -270, or x = 270 when horizontal.
void RecyclingList::Place(GameObject* item, int index) {
    RectTransform* rt = item->rectTransform();
    if (!rt) return;
    const float stride = Stride();
    const float size = stride - std::max(0.f, spacing);
    if (vertical) {
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, size});
        rt->SetAnchoredPosition({0, -index * stride});
    } else {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({size, 0});
        rt->SetAnchoredPosition({index * stride, 0});
    }
}

void RecyclingList::UpdateVisible(bool rebuildAll) {
    ScrollRect* s = ScrollOf(this, scrollRect);
    RectTransform* v = s ? s->viewRect() : nullptr;
    if (!v) return;
    int first = 0, last = -1;
    if (count_ > 0) {
        const float stride = Stride();
        const float scrolled = ScrolledDistance();
        const float view = vertical ? v->size().y : v->size().x;
        // Scrolled 200 with a view of 300 and stride 90, the first index is floor(2.2) = 2 and the
        // last ceil(5.6) - 1 = 5. The clamps keep both valid when the content is dragged past
        // either end.
        first = std::clamp(static_cast<int>(std::floor(scrolled / stride)), 0, count_ - 1);
        last = std::clamp(static_cast<int>(std::ceil((scrolled + view) / stride)) - 1, first, count_ - 1);
    }
    // Items that scrolled out go back to the pool before new ones are taken.
    for (auto it = shown_.begin(); it != shown_.end();) {
        // An item destroyed from outside fails the handle test even while in range; its entry is
        // erased here without pooling, and the loop below supplies a replacement.
        if (it->first >= first && it->first <= last && it->second) {
            ++it;
            continue;
        }
        if (GameObject* go = it->second.get()) {
            go->SetActive(false);
            pool_.push_back(it->second);
        }
        it = shown_.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        bool fresh = false;
        GameObject* item = ItemAt(i);
        if (!item) {
            item = TakeItem();
            if (!item) return;
            shown_[i] = item;
            fresh = true;
        }
        Place(item, i);
        if ((fresh || rebuildAll) && builder_) {
            // The builder may destroy the item it is given, so a handle taken beforehand tells
            // afterwards whether the entry must go.
            Handle<GameObject> h(item);
            Lifecycle::Call(this, "RecyclingList item builder", [&] { builder_(i, item); });
            if (!h) shown_.erase(i);
        }
    }
    first_ = first;
    last_ = last;
}

bool RecyclingList::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"scrollRect", "itemTemplate", "itemSize", "spacing", "vertical"}, error)) return false;
    if ((props.contains("scrollRect") && !ReadString(props["scrollRect"], scrollRect.path)) ||
        (props.contains("itemTemplate") && !ReadString(props["itemTemplate"], itemTemplate.path))) {
        error = "scrollRect and itemTemplate must be paths";
        return false;
    }
    if ((props.contains("itemSize") && !ReadFloat(props["itemSize"], itemSize)) || (props.contains("spacing") && !ReadFloat(props["spacing"], spacing))) {
        error = "itemSize and spacing must be numbers";
        return false;
    }
    if (!ReadProp(props, "vertical", vertical, error)) return false;
    return true;
}

// Only settings are copied. The clone begins with a count of 0, no items and no builder, so it
// needs its own SetItemBuilder and SetCount.
std::unique_ptr<Component> RecyclingList::Clone() const {
    auto r = std::make_unique<RecyclingList>();
    CopyIdentityTo(*r);
    r->scrollRect = scrollRect.CloneFor(this);
    r->itemTemplate = itemTemplate.CloneFor(this);
    r->itemSize = itemSize;
    r->spacing = spacing;
    r->vertical = vertical;
    return r;
}

}  // namespace engine
