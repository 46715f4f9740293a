/*
 * Keeps three tables by popup name: type-erased openers, template paths and sample calls.
 * Registration fills them, and a name's first opener or sample wins. Opening looks the name up and
 * either runs the opener or, for popups registered by path alone, builds the template directly.
 * Failed lookups on the opening paths are logged and open nothing.
 */
#include "core/ui/PopupRegistry.h"

#include <map>

#include "core/ui/UIController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"

namespace {

// Built on first use: registrars of other files run before this file's statics are guaranteed.
std::map<std::string, std::any, std::less<>>& Entries() {
    // The transparent comparator std::less<> lets string_view names be looked up without building
    // a string.
    static std::map<std::string, std::any, std::less<>> entries;
    return entries;
}

struct Kept {
    std::string path;
    // Opened by the registry itself, so OpenTemplate and Build may build it.
    bool standard = false;
    PopupLayer layer = PopupLayer::PopupCanvas;
};

// Kept apart from the openers because a popup may have an opener but no known template.
std::map<std::string, Kept, std::less<>>& Paths() {
    static std::map<std::string, Kept, std::less<>> paths;
    return paths;
}

std::map<std::string, std::function<void(UIController&)>, std::less<>>& Samples() {
    static std::map<std::string, std::function<void(UIController&)>, std::less<>> samples;
    return samples;
}

engine::GameObject* OpenAt(UIController& ui, const std::string& path, PopupLayer layer) {
    if (layer == PopupLayer::PopupCanvas) return ui.InitStandard(path);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    // Without an object named "Canvas" the popup is built with no parent.
    engine::GameObject* popup = engine::Prefabs::Instantiate(path, canvas ? canvas->transform() : nullptr);
    if (popup) popup->SetActive(true);
    return popup;
}

// Finds a popup the registry may build itself. The log tells an unknown path from one whose opener
// does its own building, since both end in null.
const Kept* Standard(std::string_view name) {
    const auto it = Paths().find(name);
    if (it != Paths().end() && it->second.standard) return &it->second;
    engine::Log::Error("PopupRegistry: popup '" + std::string(name) + "' " +
                       (it == Paths().end() ? "has no template registered" : "opens in its own way") + "; nothing opens");
    return nullptr;
}

}  // namespace

bool PopupRegistry::Register(std::string name, std::string path, PopupLayer layer) {
    // The empty argument list picks the opener overload and stores an Opener<>, the type
    // TakesNoArguments looks for. The name is copied here because Keep needs it afterwards, and
    // Keep runs only on success, so a rejected duplicate cannot replace the first popup's path.
    if (!Register<>(name, [path, layer](UIController& ui) { OpenAt(ui, path, layer); })) return false;
    Keep(std::move(name), std::move(path), true, layer);
    return true;
}

void PopupRegistry::Keep(std::string name, std::string path, bool standard, PopupLayer layer) {
    Paths().insert_or_assign(std::move(name), Kept{std::move(path), standard, layer});
}

engine::GameObject* PopupRegistry::OpenTemplate(std::string_view name, UIController& ui) {
    const Kept* kept = Standard(name);
    return kept ? OpenAt(ui, kept->path, kept->layer) : nullptr;
}

// Unlike OpenAt, this neither chooses a canvas nor activates the result.
engine::GameObject* PopupRegistry::Build(std::string_view name, engine::Transform* parent) {
    const Kept* kept = Standard(name);
    return kept ? engine::Prefabs::Instantiate(kept->path, parent) : nullptr;
}

std::vector<PopupRegistry::Template> PopupRegistry::Templates() {
    std::vector<Template> all;
    for (const auto& [name, kept] : Paths()) all.push_back({name, kept.path});
    return all;
}

bool PopupRegistry::Put(std::string name, std::any open) {
    // try_emplace leaves an existing entry untouched. The message takes the name from the entry,
    // as the parameter may have been moved from.
    auto [it, added] = Entries().try_emplace(std::move(name), std::move(open));
    if (!added) engine::Log::Error("PopupRegistry: popup '" + it->first + "' is registered twice; the first one stays");
    return added;
}

// The pointer stays valid while other popups are added, because map nodes do not move.
const std::any* PopupRegistry::Find(std::string_view name) {
    const auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

bool PopupRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> PopupRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, open] : Entries()) names.push_back(name);
    return names;
}

bool PopupRegistry::RegisterSample(std::string name, std::function<void(UIController&)> sample) {
    auto [it, added] = Samples().try_emplace(std::move(name), std::move(sample));
    if (!added) engine::Log::Error("PopupRegistry: popup '" + it->first + "' has two samples; the first one stays");
    return added;
}

bool PopupRegistry::HasSample(std::string_view name) { return Samples().find(name) != Samples().end(); }

bool PopupRegistry::TakesNoArguments(std::string_view name) {
    const std::any* entry = Find(name);
    // any_cast matches the exact stored type, so an opener registered with arguments, say
    // Opener<int>, gives null here.
    return entry && std::any_cast<Opener<>>(entry) != nullptr;
}

bool PopupRegistry::OpenSample(std::string_view name, UIController& ui) {
    // Checked first, so a sample whose popup was never registered does not run.
    if (!Has(name)) {
        Missing(name, false);
        return false;
    }
    if (const auto it = Samples().find(name); it != Samples().end()) {
        it->second(ui);
        return true;
    }
    // Without a sample the popup is opened with no arguments; if its opener needs some, Open logs
    // that and returns false.
    return Open(name, ui);
}

void PopupRegistry::Missing(std::string_view name, bool wrongArguments) {
    engine::Log::Error("PopupRegistry: " +
                       (wrongArguments ? "popup '" + std::string(name) + "' takes other arguments"
                                       : "no popup '" + std::string(name) + "' is registered") +
                       "; nothing opens");
}

void PopupRegistry::NoComponent(std::string_view path, std::string_view type) {
    engine::Log::Error("UIController: template '" + std::string(path) + "' has no " + std::string(type));
}
