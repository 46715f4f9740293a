#pragma once
// Keeps the Text on its object showing a term in the current language, with optional parameters,
// from when it is enabled and again after every language change.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/l10n/Localization.h"

namespace engine {

class Localize : public Behaviour {
public:
    Localize() { receivesFrameCalls_ = false; }
    ~Localize() override;

    const std::string& term() const { return term_; }
    void SetTerm(std::string term);
    const std::vector<TermArg>& parameters() const { return parameters_; }
    void SetParameters(std::vector<TermArg> parameters);

    // Writes the translation into the Text now.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    std::string term_;
    std::vector<TermArg> parameters_;
    int listener_ = 0;
};

}  // namespace engine
