#pragma once
// The popups of the game by name. Each subsystem registers its own at start-up (from a static
// registrar in its folder), and the factory's loaders open them from here, so a new popup needs no
// edit of the factory and the factory needs none of the features above it.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"

class UIController;

class PopupRegistry {
public:
    template <class... Args>
    using Opener = std::function<void(UIController&, Args...)>;

    // A popup that clones `path` under the popup canvas and activates it. Returns true so a
    // registrar can hold the result in a constant.
    static bool Register(std::string name, std::string path);
    // A popup whose loader takes arguments or checks a condition first. A name registered twice
    // keeps its first opener and is logged: two subsystems claim one popup.
    template <class... Args>
    static bool Register(std::string name, std::type_identity_t<Opener<Args...>> open) {
        return Put(std::move(name), std::any(std::move(open)));
    }

    // Opens popup `name` with `args`. False, with a log line, when nothing of that name is
    // registered or its opener takes other arguments.
    template <class... Args>
    static bool Open(std::string_view name, UIController& ui, std::type_identity_t<Args>... args) {
        const std::any* entry = Find(name);
        const auto* open = entry ? std::any_cast<Opener<Args...>>(entry) : nullptr;
        if (!open) {
            Missing(name, entry != nullptr);
            return false;
        }
        (*open)(ui, args...);
        return true;
    }

    static bool Has(std::string_view name);

    // The component a freshly opened popup must carry; a template without it is named in the log.
    template <class T>
    static T* Component(engine::GameObject* popup, std::string_view path, std::string_view type) {
        if (!popup) return nullptr;
        T* component = popup->GetComponent<T>();
        if (!component) NoComponent(path, type);
        return component;
    }

private:
    static bool Put(std::string name, std::any open);
    static const std::any* Find(std::string_view name);
    static void Missing(std::string_view name, bool wrongArguments);
    static void NoComponent(std::string_view path, std::string_view type);
};
