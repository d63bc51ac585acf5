/*
 * Builds the made-up ads out of engine objects and runs their clock, leaving what an outcome means
 * to the callbacks that come in. Play covers a sheet with an advert page, then lays the status
 * text, progress bar and close button over it. One tween on the bar is the clock: each step
 * redraws the countdown, and its end unlocks the close button and, for a video, grants the reward.
 * Banner builds a small canvas of its own and hands it back, with no clock and a single callback.
 */
#include "services/ads/sample_ads.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "services/sheet.h"
#include "theme/kit.h"

namespace SampleAds {
namespace {

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 2;

struct Advert {
    std::string_view art;
    std::string_view name;
    std::string_view slogan;
    Color color;
};

// Play picks by remainder and Banner takes the first entry, so the table must never be empty.
constexpr std::array<Advert, 3> kAdverts{{
    {"ads/sample_1", "Comet Fizz", "A little lift-off in every sip", Color::Hex(0x119C8B)},
    {"ads/sample_2", "Moon Hoppers", "One small step, with extra bounce", Color::Hex(0x4D6BF0)},
    {"ads/sample_3", "Snug Tea", "The cosiest cup in the galaxy", Color::Hex(0xC445C9)},
}};

void AddAdvert(Sheet& sheet, const Advert& advert, std::function<void()> clicked) {
    Object& page = sheet.GetObject();
    page.Get<ui::Canvas>()->opaque = true;
    kit::Plate(page, kit::Fill(), advert.color, 0).bottomColor = advert.color.Darker(0.6f);

    Object& rays =
        kit::Art(page, {At::Centre, {0, 130}, {620, 620}}, "effects/rays", palette::White.WithAlpha(0.2f))
            .GetObject();
    // The turn is relative and linear, so each round joins the next without a jump or a change of
    // speed.
    tween::Rotate(rays, {0, 0, -360}, 24).Relative().With(Ease::Linear).Repeat(tween::kForever).OnRealTime();
    Object& art = kit::Art(page, {At::Centre, {0, 120}, {430, 430}}, advert.art).GetObject();
    // The art starts at 120 and sways up to 144 and back, 1.1 s each way.
    tween::MoveAnchoredY(art, 144, 1.1f)
        .With(Ease::InOutSine)
        .Repeat(tween::kForever, tween::Loop::BackAndForth)
        .OnRealTime();

    kit::Title(page, {At::Centre, {0, -220}, {640, 100}}, advert.name, 76);
    kit::Text(page, {At::Centre, {0, -298}, {640, 50}}, advert.slogan, type::Body, palette::White);
    ui::Button& more = kit::Button(page, {At::Centre, {0, -420}, {400, 110}}, palette::Gold, "Learn more");
    // Nothing here turns the button off after a tap, so a second tap reports a second click.
    sheet.Wire(more, "LearnMore", [&more, clicked = std::move(clicked)] {
        kit::Caption(more).SetText("We made it up!");
        clicked();
    });
}

}  // namespace

void Play(Sheet& sheet, int number, bool isVideo, Outcomes outcomes) {
    Object& page = sheet.GetObject();
    // Any number finds an advert: 4 % 3 gives index 1, Moon Hoppers.
    AddAdvert(sheet, kAdverts[static_cast<std::size_t>(number) % kAdverts.size()],
              std::move(outcomes.clicked));

    // The offset from the top edge, negative being down. A safe area that ends 40 below the
    // display's top gives -40 - 76 = -116.
    const float top = Display::SafeArea().max.y - Display::Bounds().max.y - 76;
    kit::Pill(page, {At::TopLeft, {124, top}, {190, 48}}, "Sample ad");
    render::Label& status =
        kit::Text(page, {At::Top, {50, top}, {320, 48}}, {}, type::Caption, palette::White);
    render::Shape& bar = kit::ProgressBar(page, {At::Bottom, {0, 70}, {640, 22}}, palette::Gold);

    // The clock is stopped first, so a video closed early does not reach its reward.
    const auto close = [&sheet, &bar, closed = std::move(outcomes.closed)] {
        tween::Kill(bar);
        sheet.Close();
        closed();
    };
    ui::Button& closeButton =
        sheet.Wire(kit::CloseButton(page, {At::TopRight, {-74, top}, {84, 88}}), "Close", close);
    // A video can be left from the start, at the cost of the reward. An interstitial holds the
    // player until its time is up.
    closeButton.SetInteractable(isVideo);

    const float seconds = isVideo ? kVideoSeconds : kInterstitialSeconds;
    // With 3.2 s of 5 played, the bar is at 0.64 and the 1.8 s left round up to "Reward in 2". At
    // the end nothing is left and the text goes blank.
    const auto showTime = [&status, &bar, isVideo, seconds](float played) {
        bar.fill = played / seconds;
        const float left = std::ceil(seconds - played);
        status.SetText(left > 0 ? fmt::format("{} in {:.0f}", isVideo ? "Reward" : "Close", left) : "");
    };
    showTime(0);
    // The value runs from 0 to `seconds` in as many seconds, so it is the time played. The tween
    // hangs on the bar, which is how `close` finds it.
    tween::Number(bar, 0, seconds, seconds, showTime)
        .With(Ease::Linear)
        .OnRealTime()
        .Then([&closeButton, close, isVideo, rewarded = std::move(outcomes.rewarded)] {
            closeButton.SetInteractable(true);
            // An interstitial now waits for the player's tap. A video goes on by itself, and the
            // reward comes before the close, so the listener hears of them in that order.
            if (!isVideo) return;
            rewarded();
            close();
        });
}

Object& Banner(Object& parent, bool atTop, std::function<void()> clicked) {
    constexpr float kHeight = kit::kBannerHeight;
    const Advert& advert = kAdverts.front();
    Object& canvas = parent.AddChild("Banner");
    canvas.Add<ui::Canvas>(Sheet::kBannerOrder);

    // The spot gives the strip's centre, so half the height inwards puts it flush with the edge.
    const kit::Spot edge{
        atTop ? At::Top : At::Bottom, {0, atTop ? -kHeight / 2 : kHeight / 2}, {Display::kWidth, kHeight}};
    ui::Button& button = kit::Tappable(canvas, edge);
    button.leastSize = Vec2(0);   // It must not reach into the game,
    button.takesOnlyTaps = true;  // and a drag across it is the game's.
    button.Clicked.Add(button, std::move(clicked));

    Object& strip = button.GetObject();
    strip.SetName("Ad");
    strip.Add<render::Shape>(advert.color.Darker(0.55f));
    kit::Art(strip, {At::Left, {44, 0}, {50, 50}}, advert.art);
    kit::Text(strip, {At::Left, {310, 0}, {460, kHeight}}, fmt::format("{}: {}", advert.name, advert.slogan),
              type::Smallest, palette::White, At::Left);
    kit::Pill(strip, {At::Right, {-86, 0}, {144, 34}}, "Sample ad");
    return canvas;
}

}  // namespace SampleAds
