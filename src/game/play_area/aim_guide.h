#pragma once

#include "engine/render/visual.h"

class Block;

/// The beam under the waiting cube, in its colour, down to where it would land.
class AimGuide final : public render::Drawable {
public:
    /// Adds a hidden guide.
    static AimGuide& AddTo(Object& parent);

    /// Opens the beam under a new cube.
    void Show(const Block& waiting);
    void Follow(const Block& waiting);
    void Hide();

    void Draw(render::Painter& painter) const override;

private:
    /// How far the cube can fall before a part of it meets something.
    float FreeFall() const;
};
