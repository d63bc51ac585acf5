#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

struct Product;
class PurchaseButton;

/// AlreadyOwned: the account holds what the product brings that is sold once, which is now unlocked instead.
enum class PurchaseFailure { UserCancelled, StoreUnavailable, PurchasePending, AlreadyOwned };

std::string_view NameOf(PurchaseFailure failure);

/// The test store. No money is charged.
///
/// An order is stored the moment it is paid, and struck off in the frame in which a purchase button grants
/// it. The preferences of a frame are stored together, so an order is granted exactly once, whether the scene
/// is reloaded or the app is killed meanwhile.
class Store final : public Component {
public:
    static Store& Get();

    /// An order of that product id is about to be granted, and has been.
    Event<const std::string&> OrderGranting;
    Event<const std::string&> OrderConfirmed;

    /// Asked before a product's sheet opens. It answers none to sell it, or the failure that stops the sale.
    using SaleCheck =
        std::function<void(const Product&, std::function<void(std::optional<PurchaseFailure>)>)>;
    /// Until the owner is gone.
    void SetSaleCheck(Owner owner, SaleCheck check);

    /// Offers the button's product on a sheet. The outcome reaches that button; a paid order whose button is
    /// gone goes to another that sells the product, as soon as the scene has one.
    void Purchase(PurchaseButton& button);

private:
    struct Order {
        std::string productId;
        Handle<PurchaseButton> button;
        bool answered = false;
    };

    void OnCreate() override;
    void OnFrame() override;

    void Offer(Handle<PurchaseButton> button);
    void Pay(const Product& product, Handle<PurchaseButton> button);
    void Refuse(Handle<PurchaseButton> button, PurchaseFailure failure);
    void SaveOrders() const;

    std::vector<Order> _orders;
    Owner _saleCheckOwner;
    SaleCheck _saleCheck;
};
