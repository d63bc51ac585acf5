#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/ui/group.h"
#include "framework/singleton.h"

/// The twelve monthly trophies.
class TrophyController final : public Kestrum::SingletonMono<TrophyController> {
public:
    static constexpr int kMonths = 12;

    TrophyController();

    /// January first.
    std::array<render::Sprite, kMonths> TrophySpriteList;
};

/// Greys a trophy for as long as the returned component is enabled.
ui::Group& AddUnearnedLook(render::Picture& trophy);
