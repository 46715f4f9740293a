#pragma once
// A long list on a ScrollRect that keeps only the visible items (and one spare) alive, reusing
// them as the list scrolls; a builder fills an item for its index.
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingList : public Behaviour {
public:
    using Builder = std::function<void(int index, GameObject* item)>;

    UIRef<ScrollRect> scrollRect;   // the ScrollRect on this object when unset
    UIRef<GameObject> itemTemplate; // kept inactive; items are copies of it
    float itemSize = 0;             // along the list; 0 takes the template's height (or width)
    float spacing = 0;
    bool vertical = true;

    void SetItemBuilder(Builder builder) { builder_ = std::move(builder); }
    void SetCount(int count);
    int count() const { return count_; }
    // Rebuilds every visible item.
    void Refresh();
    void ScrollToIndex(int index);
    // Whether the end of the list is in view (within `slack` units), as it is when everything fits.
    bool ShowsEnd(float slack = 2.f) const;

    // The item showing `index`, null when it is not visible.
    GameObject* ItemAt(int index) const;
    int firstVisibleIndex() const { return first_; }
    int lastVisibleIndex() const { return last_; }
    int createdItemCount() const { return created_; }

    void Start() override;
    void LateUpdate() override { UpdateVisible(false); }

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    float Stride() const;
    float ScrolledDistance() const;
    void PrepareContent();
    void UpdateVisible(bool rebuildAll);
    GameObject* TakeItem();
    void Place(GameObject* item, int index);

    Builder builder_;
    int count_ = 0;
    int first_ = 0, last_ = -1;
    int created_ = 0;
    std::map<int, Handle<GameObject>> shown_;
    std::vector<Handle<GameObject>> pool_;
};

}  // namespace engine
