#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "services/store/purchase_button.h"

namespace ui {
class Button;
}

// For use in a component's layout. Each names an object as it binds it, which is how scripts and tests find
// it: a control after its handler, anything else after the field that refers to it.

/// Makes a click on the button call that member of `this`, with any further arguments, and gives the button
/// its answer to a press. Returns the button.
#define WIRE(button, Handler, ...) ::wiring::Wire(button, #Handler, this, [=, this] { Handler(__VA_ARGS__); })

/// Makes the button sell a product of the catalogue, with members of `this` for the click and the grant; a
/// failure goes to its OnPurchaseFail. The button is named after the grant. Returns its PurchaseButton.
#define WIRE_PURCHASE(button, productKey, OnClicked, OnBought)                                \
    ::wiring::WirePurchase(                                                                   \
        button, productKey, #OnBought, this, [this] { OnClicked(); }, [this] { OnBought(); }, \
        [this](PurchaseFailure failure) { OnPurchaseFail(failure); })

/// Points a field at a component or an object, or appends to a field that is a vector of pointers. A field of
/// another type gets the object, or that object's component of its type. Returns what it was given.
#define REFER(field, ...) ::wiring::Refer(field, #field, __VA_ARGS__)

namespace wiring {

using Handler = std::function<void()>;

ui::Button& Wire(ui::Button& button, std::string_view name, Owner owner, Handler onClick);
PurchaseButton& WirePurchase(ui::Button& button, std::string_view productKey, std::string_view name,
                             Owner owner, Handler onClick, Handler onBought,
                             std::function<void(PurchaseFailure)> onFailed);

/// A wired control and a screen keep the names that they have.
void NameAfterField(Object& object, std::string_view name);

inline Object& ObjectOf(Object& object) {
    return object;
}
inline Object& ObjectOf(Component& component) {
    return component.GetObject();
}

template <class Field, class Target>
Target& Refer(Field*& field, std::string_view name, Target& target) {
    Object& object = ObjectOf(target);
    if constexpr (std::convertible_to<Target*, Field*>) {
        field = &target;
    } else if constexpr (std::same_as<Field, Object>) {
        field = &object;
    } else {
        field = object.FindAllBelow<Field>().at(0);
    }
    NameAfterField(object, name);
    return target;
}

template <class Field, class Target>
Target& Refer(std::vector<Field*>& fields, std::string_view name, Target& target) {
    return Refer(fields.emplace_back(), name, target);
}

}  // namespace wiring
