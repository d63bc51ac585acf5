/*
 * Builds the small bank button and switches it between three looks laid over one frame.
 * `UpdateProgress` takes the amount from the controller, writes it out and leaves one look active.
 */
#include "game/piggy/piggy_bank_button.h"

#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "game/piggy/piggy_bank_controller.h"

PiggyBankButton& PiggyBankButton::Add(Object& parent, kit::Spot spot) {
    auto& button = kit::ArtButton(parent, spot, {}, {}).GetObject().Add<PiggyBankButton>();
    button.Layout();
    return button;
}

void PiggyBankButton::Layout() {
    REFER(Progress, kit::Caption(Button()));
    // Found before the looks are added, so that none of their pictures can be taken for the frame.
    Object& frame = GetObject().FindAllBelow<render::Picture>().front()->GetObject();
    REFER(CanNotBuy, kit::Art(frame, kit::Fill(), "piggy").GetObject());
    REFER(CanBuy, kit::Art(frame, kit::Fill(), "piggy").GetObject());
    REFER(Full, kit::Art(frame, kit::Fill(), "piggy_full").GetObject());
    REFER(CanBuyAddictive, kit::Art(*CanBuy, kit::Fill({-20, -20}), "effects/glow"));
    REFER(FullAddictive, kit::Art(*Full, kit::Fill({-20, -20}), "effects/glow"));
    for (Object* look : {CanBuy, Full}) {
        kit::Badge(*look, "!", palette::Green).GetObject().Parent()->SetScale(0.75f);
        look->SetActive(false);
    }
}

void PiggyBankButton::UpdateProgress() {
    Progress->SetText(PiggyBankController::ProgressText());
    // Full is tested first, because a full bank passes `CanBuy` as well.
    Object* const look = PiggyBankController::IsFull()   ? Full
                         : PiggyBankController::CanBuy() ? CanBuy
                                                         : CanNotBuy;
    // With the look unchanged, the running glow goes on and doesn't start over at each coin.
    if (look->IsActive()) return;
    mySequence.Kill();
    if (look == Full) OnFull();
    if (look == CanBuy) OnCanBuy();
    for (Object* each : {Full, CanBuy, CanNotBuy}) each->SetActive(each == look);
}

void PiggyBankButton::Glow(render::Drawable& glow) {
    mySequence = PulseGlow(glow, 0.2f);
}
