/*
 * Builds the two reward pop-ups from one shared frame: LayClaim lays the dialog, confetti, coin
 * holder, prize line and two buttons, and each Layout wires those buttons and adds its own
 * picture. The pointers stored here are what OnEnter and Glow work on later, so layout has to come
 * before entry. Prize and multiplier come from the same constants that the click handlers pay
 * with.
 */
#include <fmt/format.h>

#include "ads/ad_placements.h"
#include "engine/render/particles.h"
#include "framework/ui/coin_holder.h"
#include "framework/ui/glow.h"
#include "framework/ui/wiring.h"
#include "game/popups/claim_screens.h"
#include "game/popups/score_plate.h"

namespace {

/// A party popper in each upper corner of the panel, and the shower that they let off.
Object& AddConfetti(Object& panel) {
    // One parent holds both poppers, so a single SetActive or SetScale in OnEnter acts on the
    // pair.
    Object& both = kit::Node(panel, {At::Top, {0, -170}});
    const render::Burst shower{.form = render::Burst::Form::Confetti,
                               .count = 46,
                               .colors = {palette::Cubes.begin(), palette::Cubes.begin() + 10},
                               .lighten = {0.1f, 0.3f},
                               .delay = {0.1f, 0.3f},
                               .life = {1.8f, 2.8f},
                               .direction = {35, 105},
                               .speed = {500, 1300},
                               .drag = 2.2f,
                               .gravity = 700,
                               .spin = {120, 420},
                               .size = {16, 26},
                               .fadeFrom = 0.75f};
    for (const float side : {-1.f, 1.f}) {
        Object& popper =
            kit::Art(both, {At::Centre, {side * 206, -20}, {130, 130}}, "confetti_burst").GetObject();
        // Mirrors the right popper: side 1 puts it at x 206 with scale -1, and side -1 puts it at
        // x -206 with scale 1.
        popper.SetScale({-side, 1, 1});
        popper.AddChild().Add<render::Particles>(std::vector{shower}, Clock::Real);
    }
    // Hidden until OnEnter switches it on, which is what starts the shower.
    both.SetActive(false);
    return both;
}

}  // namespace

ClaimScreen::Buttons ClaimScreen::LayClaim(std::string_view title, float height, int prize, int times) {
    Object& panel = LayDialog(title, height, palette::Gold);
    // The dialog's first child.
    _ribbon = panel.Children().front().get();
    // The ribbon is picked out above by its place among the children, and OnEnter later reorders
    // them, so it is remembered as a pointer and not looked up again.
    REFER(Confetti, AddConfetti(panel));
    REFER(CoinHolder, AddCoinHolder(*safeArea));

    kit::IconText(panel, {At::Bottom, {0, 322}, {480, 70}}, "coin", fmt::format("+{}", prize), type::Title);
    // The caption gives only the factor; the amount is worked out in the handler. For the daily
    // goal, 100 and 2 read "+100" and "Claim x2", and the video claim passes 200.
    return {AddVideoButton(panel, {At::Bottom, {0, 208}, {420, 118}}, fmt::format("Claim x{}", times)),
            kit::TextButton(panel, {At::Bottom, {0, 84}, {300, 88}}, "Claim")};
}

void StateComplete::Layout() {
    const Buttons buttons = LayClaim("Goal reached!", 810, kPrize, kVideoTimes);
    REFER(Video, WIRE(buttons.video, OnClaimVideoClicked));
    WIRE(buttons.plain, OnClaimClicked);

    AddRays(*moveablePanel, {At::Top, {0, -226}, {330, 330}});
    // The tick hangs on the calendar, so its offset counts from there and it moves along with it.
    Object& calendar = kit::Art(*moveablePanel, {At::Top, {0, -222}, {220, 220}}, "calendar").GetObject();
    kit::Art(calendar, {At::Centre, {0, -26}, {108, 108}}, "tick_badge");
    kit::Text(*moveablePanel, {At::Top, {0, -404}, {520, 44}}, "You beat the daily challenge!");
}

void StateEndWithHighScore::Layout() {
    const Buttons buttons = LayClaim("New record!", 900, PRIZE, MULTIPLE_TIMES);
    REFER(VideoTriple, WIRE(buttons.video, OnClaimTripleClicked));
    WIRE(buttons.plain, OnClaimClicked);

    // Crown, rays and glow share this spot; the rays are 260 wide against the crown's 200, so they
    // show around it.
    const kit::Spot crown{At::Top, {0, -186}, {200, 200}};
    AddRays(*moveablePanel, {crown.anchor, crown.position, {260, 260}});
    kit::Art(*moveablePanel, crown, "crown");
    // Only this glow is kept, as it is what Glow pulses; the crown itself stays still.
    REFER(CrownAddictive, kit::Art(*moveablePanel, crown, "effects/glow"));
    REFER(Score, ScorePlate(*moveablePanel, 310).score);
}
