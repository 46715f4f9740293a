#pragma once
// Binds its own label to a term and parameters when it first becomes active.
#include <string>
#include <vector>

#include "core/language/KeyValueObj.h"
#include "engine/core/GameObject.h"

class I18nText : public engine::Behaviour {
public:
    I18nText() { receivesFrameCalls_ = false; }
    std::string key;
    std::vector<KeyValueObj> i18n_params;

    // In list order; a later pair replaces an earlier one with the same key.
    static I18nParams ListToDict(const std::vector<KeyValueObj>& xi18n_params);

    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    std::unique_ptr<engine::Component> Clone() const override;
};
