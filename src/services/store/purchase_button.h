#pragma once

#include <string_view>

#include "services/store/store.h"

/// Makes the button on its object sell a product. While this component is disabled, a click starts nothing;
/// the outcome of a purchase reaches it all the same.
class PurchaseButton final : public Component {
public:
    /// `productKey` names an entry of the catalogue in the settings.
    explicit PurchaseButton(std::string_view productKey);

    /// A click is about to start a purchase.
    Event<> Began;
    /// The order is paid: grant it, in this frame.
    Event<> Completed;
    Event<PurchaseFailure> Failed;
    /// Raised in the creation step, with the store's title and price.
    Event<const Product&> ProductFetched;

    const Product& GetProduct() const { return _product; }

private:
    void OnCreate() override;

    const Product& _product;
};
