#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace render {
class Label;
class Model;
}  // namespace render

/// A cube on show in a pop-up. Its parent starts hidden; the pop-up shows and hides that.
class BlockUI3D final : public Component {
public:
    /// Adds a holder at a position within `parent`, and in it a swaying cube with that side in canvas units.
    static BlockUI3D& AddTo(Object& parent, Vec2 anchor, Vec2 position, float side);

    Object& Holder() const;
    const std::vector<render::Label*>& TxtNumbers() const { return txtNumbers; }

    void UpdateBlockUI(std::string_view s, Color c);

private:
    void OnStart() override;
    void OnFrame() override;

    render::Model* mrBlock = nullptr;
    std::vector<render::Label*> txtNumbers;
};
