#include "services/store/purchase_button.h"

#include "engine/core/object.h"
#include "engine/ui/touch_area.h"
#include "services/settings.h"

PurchaseButton::PurchaseButton(std::string_view productKey)
    : _product(Settings::Get().ProductByKey(productKey)) {}

void PurchaseButton::OnCreate() {
    // Asked for now, so that the store is awake to deliver what an earlier run left open.
    Store& store = Store::Get();
    GetObject().Get<ui::Button>()->Clicked.Add(this, [this, &store] {
        if (!IsEnabled()) return;
        Began();
        store.Purchase(*this);
    });
    ProductFetched(_product);
}
