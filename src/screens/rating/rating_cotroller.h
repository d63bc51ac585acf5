#pragma once

#include "framework/singleton.h"

/// Sends the player to the game's store page, and remembers that they have been there.
class RatingCotroller final : public Kestrum::SingletonMono<RatingCotroller> {
public:
    static void Rate();
    static bool isRated();
    static void RedirectRate();
};
