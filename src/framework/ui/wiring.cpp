/*
 * Binds buttons to handlers for the macros of the header. Each wired button is named after its
 * handler and gets a GButton, and that component also marks it as a control, so a later
 * NameAfterField leaves its name alone.
 */
#include "framework/ui/wiring.h"

#include "engine/ui/canvas.h"
#include "engine/ui/touch_area.h"
#include "framework/ui/press_feedback.h"

namespace wiring {
namespace {

Object& MakeControl(ui::Button& button, std::string_view name) {
    Object& object = button.GetObject();
    object.SetName(std::string(name));
    // GetOrAdd keeps a button that is wired twice at one GButton; the name is then that of the
    // last wiring.
    object.GetOrAdd<GButton>();
    return object;
}

}  // namespace

ui::Button& Wire(ui::Button& button, std::string_view name, Owner owner, Handler onClick) {
    MakeControl(button, name);
    button.Clicked.Add(owner, std::move(onClick));
    return button;
}

PurchaseButton& WirePurchase(ui::Button& button, std::string_view productKey, std::string_view name,
                             Owner owner, Handler onClick, Handler onBought,
                             std::function<void(PurchaseFailure)> onFailed) {
    auto& purchase = MakeControl(button, name).Add<PurchaseButton>(productKey);
    // The click handler hangs on the start of the purchase, not on the button's Clicked.
    purchase.Began.Add(owner, std::move(onClick));
    purchase.Completed.Add(owner, std::move(onBought));
    purchase.Failed.Add(owner, std::move(onFailed));
    return purchase;
}

void NameAfterField(Object& object, std::string_view name) {
    if (!object.Get<GButton>() && !object.Get<ui::Canvas>()) object.SetName(std::string(name));
}

}  // namespace wiring
