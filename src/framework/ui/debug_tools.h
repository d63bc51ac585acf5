#pragma once

#include <optional>
#include <tuple>

#include "engine/core/component.h"

namespace render {
class Label;
}

/// On the key A, saves a large picture of the screen in the data folder.
class ScreenshotController final : public Component {
    void OnFrame() override;
};

/// Shows the two booster counts, and whether ads are removed, in the top left corner.
class FPSDisplay final : public Component {
    void OnCreate() override;
    void OnFrame() override;

    render::Label* _label = nullptr;
    std::optional<std::tuple<int, int, bool>> _shown;
};
