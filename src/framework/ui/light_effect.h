#pragma once

#include "theme/kit.h"

namespace ui {
class Canvas;
}

/// Makes its object flash now and then, a little off its place each time, while its canvas is on.
class LightEffect final : public Component {
public:
    /// How far a flash may stray, and the scales between which it peaks.
    float randomRange = 10;
    float minSize = 0.5f;
    float maxSize = 1;
    /// The seconds that it takes to grow, and again to shrink.
    float duration = 0.7f;
    /// The least time between flashes. Each sparkle draws its own, so that they fall out of step.
    float loopTime = 2;

private:
    void OnStart() override;
    void OnFrame() override;

    void Flash();

    const ui::Canvas* _canvas = nullptr;
    float timeCounter = 0;
    Vec2 originalPos{0};
};

/// A four-pointed star that twinkles.
LightEffect& AddSparkle(Object& parent, kit::Spot spot, Color color = palette::White);
