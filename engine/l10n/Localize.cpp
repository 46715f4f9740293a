/*
 * Keeps the Text on the same object showing a term in the current language. Enabling registers a
 * listener and translates at once; later language switches, new terms and new parameters repeat
 * the translation while the component is active and enabled.
 */
#include "engine/l10n/Localize.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace engine {

Localize::~Localize() {
    if (listener_) Localization::RemoveLanguageChangedListener(listener_);
}

// While inactive the term is only stored; OnEnable shows it later.
void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::SetParameters(std::vector<TermArg> parameters) {
    parameters_ = std::move(parameters);
    if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty()) return;
    Text* text = GetComponent<Text>();
    if (!text) {
        Log::WarningOnce("localize:" + std::to_string(GetInstanceID()),
                         "Localize on '" + name() + "' has no Text to show term '" + term_ + "'");
        return;
    }
    text->SetText(Localization::Translate(term_, parameters_));
}

void Localize::OnEnable() {
    if (!listener_) {
        // A handle, not `this`: SetCurrentLanguage calls a copy of the listener list, so this may
        // run after removal or destruction.
        Handle<Localize> self(this);
        listener_ = Localization::AddLanguageChangedListener([self](const std::string&) {
            if (Localize* l = self.get(); l && l->isActiveAndEnabled()) l->OnLocalize();
        });
    }
    // Catches up with changes made while disabled.
    OnLocalize();
}

void Localize::OnDisable() {
    if (listener_) Localization::RemoveLanguageChangedListener(listener_);
    // Zero lets OnEnable register again and the destructor skip removal.
    listener_ = 0;
}

bool Localize::Configure(const Json& props, std::string& error) {
    if (!CheckKnownKeys(props, {"term", "params"}, error)) return false;
    if (props.contains("term")) {
        if (!props["term"].is_string()) {
            error = "\"term\" must be a text";
            return false;
        }
        term_ = props["term"].get<std::string>();
    }
    if (props.contains("params")) {
        const Json& p = props["params"];
        // Values that are not strings are shown as their JSON text: 5 becomes "5", true becomes
        // "true".
        auto text = [](const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
        parameters_.clear();
        if (p.is_array()) {
            for (const Json& v : p) parameters_.emplace_back(text(v));
        } else if (p.is_object()) {
            for (auto it = p.begin(); it != p.end(); ++it) parameters_.emplace_back(it.key(), text(*it));
        } else {
            error = "\"params\" must be a list (for {0}, {1}...) or an object (for {name})";
            return false;
        }
    }
    return true;
}

// `listener_` is not copied, so the clone registers its own when enabled.
std::unique_ptr<Component> Localize::Clone() const {
    auto c = std::make_unique<Localize>();
    CopyIdentityTo(*c);
    c->term_ = term_;
    c->parameters_ = parameters_;
    return c;
}

REGISTER_COMPONENT(Localize);

}  // namespace engine
