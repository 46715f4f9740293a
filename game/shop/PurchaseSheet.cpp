/*
 * Puts a store purchase to the player as a sheet with a product, a price and two buttons, and
 * passes the choice back through a callback. Install registers Ask with the purchase service; Ask
 * builds the sheet and parks the callback in answer_. A button click goes through Answer, any
 * other end through OnDestroy, and whichever comes first takes the callback.
 */
#include "shop/PurchaseSheet.h"

#include "core/language/I18nExtension.h"
#include "core/state/GameSettingIAP.h"
#include "core/ui/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/IAPControler.h"

REGISTER_COMPONENT(PurchaseSheet);

void PurchaseSheet::Install() {
    if (engine::Application::isHeadless()) return;
    engine::PurchaseService::SetSheet(&PurchaseSheet::Ask);
}

void PurchaseSheet::Ask(const engine::StoreProduct& product, std::function<void(engine::PurchaseAnswer)> answer) {
    UIController* ui = UIController::Instance();
    engine::GameObject* sheet = ui ? ui->InitStandard("Prefabs/PurchaseSheet") : nullptr;
    auto* view = sheet ? sheet->GetComponent<PurchaseSheet>() : nullptr;
    if (!view) {
        // Without its sheet the store cannot ask; the purchase is cancelled, not left hanging.
        if (sheet) engine::Destroy(sheet);
        answer(engine::PurchaseAnswer::Cancel);
        return;
    }
    // The callback is stored before the labels are filled, so a sheet destroyed from here on still
    // replies through OnDestroy.
    view->answer_ = std::move(answer);
    if (engine::Transform* t = sheet->transform()->Find("Main/TxtProduct"))
        t->gameObject()->GetComponent<engine::Text>()->SetText(product.productId);
    if (engine::Transform* t = sheet->transform()->Find("Main/TxtPrice"))
        t->gameObject()->GetComponent<engine::Text>()->SetText(
            IAPControler::FormatPrice(IAPControler::GetCurrencySymbol(product.isoCurrencyCode), product.localizedPrice));
    sheet->SetActive(true);
}

void PurchaseSheet::Awake() {
    auto* buy = Require<engine::Button>("Main/BtnBuy");
    auto* cancel = Require<engine::Button>("Main/BtnCancel");
    if (bindingFailed()) return;
    // The listeners check a handle instead of using a raw this, so a click that arrives after the
    // sheet is gone does nothing.
    engine::Handle<PurchaseSheet> self(this);
    buy->onClick.AddListener([self] {
        if (self) self->Answer(engine::PurchaseAnswer::Confirm);
    });
    cancel->onClick.AddListener([self] {
        if (self) self->Answer(engine::PurchaseAnswer::Cancel);
    });
}

void PurchaseSheet::Answer(engine::PurchaseAnswer a) {
    // The callback leaves answer_ before Destroy, so OnDestroy finds nothing to call and a Confirm
    // is not followed by a Cancel. A second click finds it empty too.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    engine::Destroy(gameObject());
    if (answer) answer(a);
}

void PurchaseSheet::OnDestroy() {
    // A sheet closed any other way is a cancel.
    if (auto answer = std::move(answer_)) answer(engine::PurchaseAnswer::Cancel);
}
