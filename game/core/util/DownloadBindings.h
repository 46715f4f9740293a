#pragma once
// Optional views of a download screen, found by path below it: a screen built without one of them
// (a test's bare object, a trimmed template) still downloads, it only shows less.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

class DownloadBindings {
public:
    explicit DownloadBindings(engine::Component* owner) : owner_(owner) {}

    engine::Handle<engine::GameObject> Object(std::string_view path) const {
        engine::Transform* t = owner_->transform()->Find(path);
        return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
    }
    template <class T>
    engine::Handle<T> Get(std::string_view path) const {
        auto object = Object(path);
        return engine::Handle<T>(object ? object->template GetComponent<T>() : nullptr);
    }
    void OnClick(std::string_view path, std::function<void()> action) const {
        if (auto button = Get<engine::Button>(path)) button->onClick.AddListener(std::move(action));
    }

private:
    engine::Component* owner_;
};

inline void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
