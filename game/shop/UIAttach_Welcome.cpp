#include "shop/UIAttach_Welcome.h"

#include "core/language/I18nExtension.h"
#include "core/util/GameUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIAttach_Welcome);

std::string UIAttach_Welcome::PackName(int idPack) {
    static const char* packTerms[] = {"StarterPack", "SpecialOffer", "MegaPack"};
    return packTerms[idPack == 1 ? 0 : idPack == 2 ? 1 : 2];
}

bool UIAttach_Welcome::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"txtPackName", "txt_cd"}, error) &&
           engine::ReadProp(props, "txtPackName", txtPackNamePath_, error) &&
           engine::ReadProp(props, "txt_cd", txtCdPath_, error);
}

void UIAttach_Welcome::Awake() {
    if (!txtPackName && !txtPackNamePath_.empty())
        txtPackName = engine::Handle<engine::Text>(Require<engine::Text>(txtPackNamePath_));
    if (!txt_cd && !txtCdPath_.empty()) txt_cd = engine::Handle<engine::Text>(Require<engine::Text>(txtCdPath_));
}

void UIAttach_Welcome::OnEnable() {
    if (engine::Text* name = txtPackName.get()) I18nExtension::SetTextI18n(name, PackName(id_pack));
    Update();
}

// The end is a local time, so it is measured against the local now.
void UIAttach_Welcome::Update() {
    if (engine::Text* countdown = txt_cd.get())
        countdown->SetText(GameUtils::GetTimeStringByTimeSpan(time_end - engine::Clock::Now()));
}
