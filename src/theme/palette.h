#pragma once

#include <array>

#include "engine/core/math.h"

/// Every colour of the game.
namespace palette {

constexpr Color SkyTop = Color::Hex(0x342A78);
constexpr Color SkyBottom = Color::Hex(0x17143A);
constexpr Color Well = Color::Hex(0x100E2B);
constexpr Color Slate = Color::Hex(0x4A4199);
constexpr Color Plinth = Color::Hex(0x6A60C8);
constexpr Color Paper = Color::Hex(0xFFF8EC);
constexpr Color Sand = Color::Hex(0xF1E4CC);

/// Text on paper, and its quieter form; text on the sky, and its quieter form.
constexpr Color Ink = Color::Hex(0x2B2554);
constexpr Color SoftInk = Color::Hex(0x6F678F);
constexpr Color White = Color::Hex(0xFFFFFF);
constexpr Color Lilac = Color::Hex(0xB9B1F0);

/// Go, or pay with coins.
constexpr Color Green = Color::Hex(0x25A55F);
/// Watch a video.
constexpr Color Blue = Color::Hex(0x2F86F0);
/// Premium.
constexpr Color Gold = Color::Hex(0xFFC53D);
/// Close, or alert.
constexpr Color Rose = Color::Hex(0xE8505B);
/// Titles, and buttons that mean none of the above.
constexpr Color Violet = Color::Hex(0x8657E8);
constexpr Color Orange = Color::Hex(0xE2711D);
/// Second and third place.
constexpr Color Silver = Color::Hex(0xA9B4CC);
constexpr Color Bronze = Color::Hex(0xD08445);

/// By cube index. White reaches a contrast of 3:1 on each.
inline constexpr std::array Cubes{
    Color::Hex(0xE8505B), Color::Hex(0xE2711D), Color::Hex(0xB98900), Color::Hex(0x3FA14A),
    Color::Hex(0x119C8B), Color::Hex(0x2493D6), Color::Hex(0x4D6BF0), Color::Hex(0x8657E8),
    Color::Hex(0xC445C9), Color::Hex(0xE0407F), Color::Hex(0x7C8B1E), Color::Hex(0x5B7390),
};

/// Ink or white, whichever reads better on that ground.
constexpr Color TextOn(Color ground) {
    return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.66f ? Ink : White;
}

}  // namespace palette

/// Font sizes, in canvas units.
namespace type {

constexpr float Hero = 88;
constexpr float Title = 54;
constexpr float Heading = 40;
constexpr float Body = 30;
constexpr float Caption = 24;
constexpr float Smallest = 20;

}  // namespace type
