/*
 * Sells products and sees each paid order through to its grant. Purchase asks the sale check if
 * there is one, Offer shows the sheet, and Pay records the order and waits for the store line's
 * answer. OnFrame then grants answered orders to a button that sells the product. Open orders are
 * also saved as text, so that OnCreate can take them up in a later run.
 */
#include "services/store/store.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/core/dispatcher.h"
#include "engine/core/per_run.h"
#include "engine/core/scenes.h"
#include "engine/storage/prefs.h"
#include "services/service_line.h"
#include "services/settings.h"
#include "services/sheet.h"
#include "services/store/purchase_button.h"
#include "services/store/store_sheet.h"

namespace {

/// The product ids of the orders that are paid and not yet granted, a line each.
constexpr std::string_view kOrdersKey = "StoreOpenOrders";

PerRun<Handle<Store>> store;

PurchaseButton* FindSeller(const std::string& productId) {
    for (PurchaseButton* button : Scenes::Active().FindAllBelow<PurchaseButton>()) {
        if (button->GetProduct().id == productId) return button;
    }
    return nullptr;
}

// Goes down the store line and from there to the dispatcher, so outcomes keep the line's order and
// arrive after the call that caused them.
void Answer(Owner owner, std::function<void()> answer) {
    ServiceLine::Store().Send([owner, answer = std::move(answer)] { Dispatcher::Post(owner, answer); });
}

}  // namespace

std::string_view NameOf(PurchaseFailure failure) {
    constexpr std::array<std::string_view, 4> kNames{"UserCancelled", "StoreUnavailable", "PurchasePending",
                                                     "AlreadyOwned"};
    // The failure's value is the index, so the names must follow the order of the enum.
    return kNames[static_cast<std::size_t>(failure)];
}

Store& Store::Get() {
    if (!*store) *store = Scenes::Survivors().AddChild("Store").Add<Store>();
    return **store;
}

void Store::SetSaleCheck(Owner owner, SaleCheck check) {
    _saleCheckOwner = owner;
    _saleCheck = std::move(check);
}

void Store::Purchase(PurchaseButton& button) {
    if (!ServiceLine::Store().IsUp()) return Refuse(button, PurchaseFailure::StoreUnavailable);
    const Handle<PurchaseButton> seller(button);
    // Without an owner for the check there is nothing to ask, and the offer is made directly.
    if (!_saleCheckOwner) return Offer(seller);
    _saleCheck(button.GetProduct(), [this, seller](std::optional<PurchaseFailure> failure) {
        // The check may answer later, when the button is gone; then nobody is left to sell to.
        if (!seller) return;
        failure ? Refuse(seller, *failure) : Offer(seller);
    });
}

void Store::Offer(Handle<PurchaseButton> button) {
    const Product& product = button->GetProduct();
    // A product with an open order is not sold again until that order is granted. The button hears
    // PurchasePending, as it does when another sheet is in the way.
    const bool alreadyOrdered = std::ranges::count(_orders, product.id, &Order::productId) > 0;
    Sheet* sheet = alreadyOrdered ? nullptr : Sheet::Open(Sheet::Kind::Store);
    if (!sheet) return Refuse(button, PurchaseFailure::PurchasePending);

    OfferOnSheet(*sheet, product, [this, &product, button](bool bought) {
        bought ? Pay(product, button) : Refuse(button, PurchaseFailure::UserCancelled);
    });
}

void Store::OnCreate() {
    std::istringstream lines(Prefs::GetText(kOrdersKey));
    for (std::string id; std::getline(lines, id);) {
        // Only paid orders were saved, so they come back as answered, with no button yet. Ids that
        // the catalogue no longer has are passed over.
        if (Settings::Get().ProductById(id)) _orders.push_back({id, nullptr, true});
    }
}

void Store::OnFrame() {
    for (auto order = _orders.begin(); order != _orders.end(); ++order) {
        if (!order->answered) continue;
        // When the button that started the order is gone, as after a restart, another one for the
        // same product in the active scene takes the grant. If there is none, the order waits for
        // a later frame.
        PurchaseButton* button = order->button ? order->button.Get() : FindSeller(order->productId);
        if (!button) continue;

        // Copied because erasing destroys the order. The erase also ends the use of the iterator,
        // so the loop returns after one grant and further orders wait for the next frames.
        const std::string productId = order->productId;
        _orders.erase(order);
        SaveOrders();
        OrderGranting(productId);
        button->Completed();
        OrderConfirmed(productId);
        return;
    }
}

void Store::Pay(const Product& product, Handle<PurchaseButton> button) {
    // Tested again, because the line may have gone down while the sheet was open.
    if (!ServiceLine::Store().IsUp()) return Refuse(button, PurchaseFailure::StoreUnavailable);
    _orders.push_back({product.id, button});
    // Saved before the answer comes, so that quitting in between does not lose the order.
    SaveOrders();
    // OnFrame leaves unanswered orders in the list, so this one is still there to be found.
    Answer(this,
           [this, &product] { std::ranges::find(_orders, product.id, &Order::productId)->answered = true; });
}

void Store::Refuse(Handle<PurchaseButton> button, PurchaseFailure failure) {
    Answer(button, [button, failure] { button->Failed(failure); });
}

void Store::SaveOrders() const {
    std::string lines;
    for (const Order& order : _orders) lines += order.productId + '\n';
    // Two orders "a" and "b" are saved as two lines, each with its line break; with none left the
    // key is removed.
    lines.empty() ? Prefs::Delete(kOrdersKey) : Prefs::SetText(kOrdersKey, lines);
}
