#include "framework/ui/store_screen.h"

#include "engine/tween/tween.h"
#include "framework/ui/g_button.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "services/settings.h"
#include "services/store/purchase_button.h"

void IAPPriceText::OnIAPInit(const Product& product) {
    Text->SetText(product.priceText);
}

ui::Button& AddPriceButton(Object& parent, kit::Spot spot, Color color) {
    ui::Button& button = kit::Button(parent, spot, color, "...");
    render::Label& price = kit::Caption(button);
    price.style.plain = true;
    price.GetObject().SetName("Text");
    button.GetObject().Add<IAPPriceText>(price);
    return button;
}

void StoreScreen::OnClicked() {
    RestorePanel::I().Show("LOADING");
}

void StoreScreen::OnPurchaseFail(PurchaseFailure) {
    RestorePanel::I().Hide("PURCHASE FAILED");
}

void StoreScreen::CloseAfter(float seconds) {
    if (!IsInFront()) return;
    StateManager::I().EnableShield();
    tween::Delay(this, Clock::Real, seconds,
                 [this] { IsInFront() ? StateManager::I().ExitPopUp() : StateManager::I().DisableShield(); });
}

ui::Button& StoreScreen::WirePurchase(ui::Button& button, std::string_view productKey, std::function<void()> onClicked,
                                      std::string_view boughtName, std::function<void()> onBought) {
    Object& object = button.GetObject();
    object.SetName(std::string(boughtName));
    object.Add<GButton>();

    auto& purchase = object.Add<PurchaseButton>(productKey);
    purchase.Began.Add(this, std::move(onClicked));
    purchase.Completed.Add(this, std::move(onBought));
    purchase.Failed.Add(this, [this](PurchaseFailure failure) { OnPurchaseFail(failure); });
    if (auto* price = object.Get<IAPPriceText>()) purchase.ProductFetched.Add(price, std::bind_front(&IAPPriceText::OnIAPInit, price));
    return button;
}
