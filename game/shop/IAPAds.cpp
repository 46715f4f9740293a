#include "shop/IAPAds.h"

#include "core/ui/AudioManage.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(IAPAds);

bool IAPAds::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"btnClose"}, error) && engine::ReadProp(props, "btnClose", btnClosePath_, error);
}

void IAPAds::Awake() {
    if (btnClosePath_.empty()) return;
    engine::Button* close = Require<engine::Button>(btnClosePath_);
    if (!close) return;
    engine::Handle<IAPAds> self(this);
    close->onClick.AddListener([self] {
        if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClose();
        if (IAPAds* popup = self.get()) popup->Hide();
    });
}
