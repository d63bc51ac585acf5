#pragma once

#include "framework/ui/game_state.h"
#include "services/store/store.h"
#include "theme/kit.h"

struct Product;

/// Shows the store's price on the label of a purchase button.
class IAPPriceText final : public Component {
public:
    explicit IAPPriceText(render::Label& text) : Text(&text) {}

    void OnIAPInit(const Product& product);

private:
    void OnCreate() override;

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
};
