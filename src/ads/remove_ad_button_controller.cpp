/*
 * Keeps a slot for each purchase button and switches the buttons as screens open. A button enrols
 * through a small component that fills its slot in OnCreate; until then the slot is null and is
 * passed over.
 */
#include "ads/remove_ad_button_controller.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "engine/core/object.h"

namespace {

/// Hands its object to the controller once the scene is whole.
class Enrolment final : public Component {
public:
    explicit Enrolment(RemoveAdButtonController::Role role) : _role(role) {}

private:
    // The role is a pointer to member, so this fills the very slot that was named to Enrol.
    void OnCreate() override { RemoveAdButtonController::I().*_role = &GetObject(); }

    RemoveAdButtonController::Role _role;
};

}  // namespace

void RemoveAdButtonController::Enrol(Role role, const Component& button) {
    button.GetObject().Add<Enrolment>(role);
}

void RemoveAdButtonController::OnOpenSpecialOffer() {
    Offer({removeSpecialState});
    ShowSpecial(specialSpecialState);
}

void RemoveAdButtonController::OnOpenShop() {
    Offer({removeShop, removeShopSpecial});
    ShowSpecial(specialShop);
}

void RemoveAdButtonController::Offer(std::initializer_list<const Object*> offered) {
    const bool removed = AdsManager::I().IsAdsRemoved();
    for (Object* button :
         {removeHome, removeShop, removeShopSpecial, removeSpecialState, removeGame, removeStartFrom}) {
        // Buttons not listed are hidden, so those of the previous screen go without a call of
        // their own; an empty list hides all six.
        if (button) button->SetActive(!removed && std::ranges::count(offered, button) > 0);
    }
}

void RemoveAdButtonController::ShowSpecial(const Object* shown) {
    for (Object* button : {specialShop, specialSpecialState}) {
        if (button) button->SetActive(button == shown);
    }
}
