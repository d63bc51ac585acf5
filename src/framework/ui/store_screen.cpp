/*
 * Links the purchase buttons of store screens to the busy overlay and the pop-up stack. A click
 * shows the overlay, a failed purchase turns it into a message or removes it, and CloseAfter
 * closes the screen after a delay.
 */
#include "framework/ui/store_screen.h"

#include "engine/tween/tween.h"
#include "framework/ui/restore_panel.h"
#include "framework/ui/state_manager.h"
#include "services/settings.h"
#include "services/store/purchase_button.h"

void IAPPriceText::OnIAPInit(const Product& product) {
    Text->SetText(product.priceText);
}

void IAPPriceText::OnCreate() {
    // Needs a PurchaseButton on the same object. Until it reports a product, the label keeps the
    // dots set by AddPriceButton.
    GetObject().Get<PurchaseButton>()->ProductFetched.Add(this,
                                                          std::bind_front(&IAPPriceText::OnIAPInit, this));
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

void StoreScreen::OnPurchaseFail(PurchaseFailure failOrder) {
    // Then the goods are unlocked, and the screen follows them as it follows any grant.
    if (failOrder == PurchaseFailure::AlreadyOwned) return RestorePanel::I().InstantHide();
    RestorePanel::I().Hide("PURCHASE FAILED");
}

void StoreScreen::CloseAfter(float seconds) {
    if (!IsInFront()) return;
    StateManager::I().EnableShield();
    // Checks again after the delay, since ExitPopUp closes whatever is on top. If this screen is
    // no longer in front, only the shield raised above is lowered; otherwise the closing routine
    // lowers it.
    tween::Delay(this, Clock::Real, seconds,
                 [this] { IsInFront() ? StateManager::I().ExitPopUp() : StateManager::I().DisableShield(); });
}
