#pragma once

#include "framework/ui/game_state.h"
#include "services/store/store.h"

struct Product;

/// Shows the store's price on the label of a purchase button.
class IAPPriceText final : public Component {
public:
    explicit IAPPriceText(render::Label& text) : Text(&text) {}

    void OnIAPInit(const Product& product);

private:
    render::Label* Text;
};

/// A chunky button that shows its product's price once WIRE_PURCHASE has given it one.
ui::Button& AddPriceButton(Object& parent, kit::Spot spot, Color color = palette::Green);

/// A screen with purchase buttons. The store may answer long after the screen has closed.
class StoreScreen : public GameState {
protected:
    /// A purchase begins.
    void OnClicked();
    virtual void OnPurchaseFail(PurchaseFailure failOrder);

    /// Closes this pop-up after a delay, with the shield up until then; unless it is no longer in front.
    void CloseAfter(float seconds);

    /// See WIRE_PURCHASE.
    ui::Button& WirePurchase(ui::Button& button, std::string_view productKey, std::function<void()> onClicked,
                             std::string_view boughtName, std::function<void()> onBought);
};

/// In Layout(): makes the button sell a product of the settings' catalogue, through two handlers of this screen,
/// and names it after the second.
#define WIRE_PURCHASE(button, productKey, onClicked, onBought) \
    WirePurchase(                                              \
        button, productKey, [this] { onClicked(); }, #onBought, [this] { onBought(); })
