#pragma once
// The welcome pack offered inside another popup (daily bonus, daily tasks, food fest, failed level).
// Stand-in: it only names the pack and counts down to its end on the device's local clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Text;
}

class UIAttach_Welcome : public engine::Behaviour {
public:
    // Set by the chooser before the panel is activated: 1 starter pack, 2 special offer, 3 mega pack.
    int id_pack = 1;
    engine::DateTime time_end;
    engine::Handle<engine::Text> txtPackName;
    engine::Handle<engine::Text> txt_cd;

    static std::string PackName(int idPack);  // the term of the pack's name

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string txtPackNamePath_, txtCdPath_;
};
