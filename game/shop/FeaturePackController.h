#pragma once
// The feature-pack offer; with is_attach it is the feature-pack card shown beside another popup.
// Stand-in: it only counts down to the current pack's end in UTC.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class FeaturePackController : public engine::Behaviour {
public:
    bool is_attach = false;
    engine::Handle<engine::Text> txtTime;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    std::string txtTimePath_;
};
