#pragma once
// The popups of the game by name. Each subsystem registers its own at start-up (from a static
// registrar in its folder), and the factory's loaders open them from here, so a new popup needs no
// edit of the factory and the factory needs none of the features above it.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"

class UIController;

// Where a popup registered by its template path is built.
enum class PopupLayer {
    PopupCanvas,  // under the controller's popup canvas
    SceneCanvas,  // under the scene's object "Canvas", over whatever the scene shows
};

class PopupRegistry {
public:
    template <class... Args>
    using Opener = std::function<void(UIController&, Args...)>;

    // A popup that clones `path` under the popup canvas and activates it. Returns true so a
    // registrar can hold the result in a constant.
    static bool Register(std::string name, std::string path, PopupLayer layer = PopupLayer::PopupCanvas);
    // A popup whose loader takes arguments or checks a condition first. A name registered twice
    // keeps its first opener and is logged: two subsystems claim one popup.
    template <class... Args>
    static bool Register(std::string name, std::type_identity_t<Opener<Args...>> open) {
        return Put(std::move(name), std::any(std::move(open)));
    }
    // An opener that builds `path` itself (to fill it, or to show again one that is open); the
    // path is kept with the name so that the templates can be checked.
    template <class... Args>
    static bool Register(std::string name, std::string path, std::type_identity_t<Opener<Args...>> open) {
        if (!Put(name, std::any(std::move(open)))) return false;
        Keep(std::move(name), std::move(path), false, PopupLayer::PopupCanvas);
        return true;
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

    // Opens popup `name`, registered by its template path, as Open does, and returns it for the
    // caller to fill. Null, with a log line, when `name` has no template of its own or it fails.
    static engine::GameObject* OpenTemplate(std::string_view name, UIController& ui);
    // Builds the template of popup `name` under `parent`, as active as the template says, for an
    // owner that keeps its popups on a layer of its own (the level's). Null, with a log line, as above.
    static engine::GameObject* Build(std::string_view name, engine::Transform* parent);

    static bool Has(std::string_view name);
    // Every registered name, in name order.
    static std::vector<std::string> Names();

    // What the game passes popup `name` (and fills into it once it is open) where a player meets it,
    // so that testers and the screen checks can open any popup as it is seen in play.
    static bool RegisterSample(std::string name, std::function<void(UIController&)> sample);
    // Opens `name` with its sample, else with no arguments. False, with a log line, when it has no
    // sample and takes arguments, or nothing of that name is registered.
    static bool OpenSample(std::string_view name, UIController& ui);
    static bool HasSample(std::string_view name);
    // Whether `name` opens with no arguments.
    static bool TakesNoArguments(std::string_view name);

    struct Template {
        std::string name, path;
    };
    // The template of every registered popup that names one.
    static std::vector<Template> Templates();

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
    static void Keep(std::string name, std::string path, bool standard, PopupLayer layer);
    static const std::any* Find(std::string_view name);
    static void Missing(std::string_view name, bool wrongArguments);
    static void NoComponent(std::string_view path, std::string_view type);
};
