/*
 * Lays out the two account pop-ups and ties their buttons to the handlers.
 */
#include "framework/ui/wiring.h"
#include "screens/settings/account_popups.h"

void StateSuggestLogin::Layout() {
    Object& panel = LayDialog("Save progress", 720);
    kit::Art(panel, {At::Top, {0, -196}, {230, 230}}, "cloud_save");
    kit::Paragraph(panel, {At::Top, {0, -380}, {500, 130}},
                   "Sign in to keep your coins, your pass and your game safe, on any device.");
    // Both sign-in buttons use this one spot, so only one of them may be active; OnEnter hides
    // ButtonApple.
    constexpr kit::Spot kSignIn{At::Bottom, {0, 190}, {440, 120}};
    WIRE(kit::Button(panel, kSignIn, palette::Green, "Sign in", "icons/sign_in"), OnGoogleClicked);
    REFER(ButtonApple,
          WIRE(kit::Button(panel, kSignIn, palette::Slate, "Sign in", "icons/sign_in"), OnAppleClicked));
    // The handler names run against the captions: this button goes through OnCloseClick into a
    // game, while the close button below uses OnLoginClicked, which just shuts the pop-up.
    WIRE(kit::TextButton(panel, {At::Bottom, {0, 72}, {400, 80}}, "Play as a guest"), OnCloseClick);
    WIRE(kit::CloseButton(panel), OnLoginClicked);
}

void StateDeleteAccountConfirm::Layout() {
    Object& panel = LayDialog("Delete account?", 620, palette::Rose);
    Object& disc =
        kit::Plate(panel, {At::Top, {0, -170}, {160, 160}}, palette::Sand, render::Shape::kRound).GetObject();
    kit::Art(disc, kit::Fill({32, 32}), "icons/trash", palette::Rose);
    kit::Paragraph(panel, {At::Top, {0, -346}, {510, 150}},
                   "Your coins, your pass, your saved game and your ranks will be gone for good.");
    // Centres at -135 and 135 with a width of 250 leave a gap of 20 between the two answers.
    WIRE(kit::Button(panel, {At::Bottom, {-135, 108}, {250, 108}}, palette::Rose, "Delete"), OnYesClicked);
    WIRE(kit::Button(panel, {At::Bottom, {135, 108}, {250, 108}}, palette::Green, "Keep"), OnNoClicked);
}
