#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace render {

struct Vertex {
    /// In canvas units.
    Vec2 position;
    Pixel color;
    /// The atlas is white at (0, 0), so any triangle can be drawn as a textured one.
    Vec2 atlasPoint{0};
};

/// The ways to fill triangles, dearest first. The dearest serves for all.
enum class Fill { Textured, Plain, Opaque };

/// A run of indices for one draw call.
struct Batch {
    std::size_t first;
    std::size_t count;
    Fill fill;
};

/// A frame's triangles, in the order of painting.
class Triangles {
public:
    using Index = std::uint32_t;

    /// The points p with dot(normal, p) >= offset.
    struct HalfPlane {
        Vec2 normal;
        float offset;
    };

    std::vector<Vertex> vertices;
    std::vector<Index> indices;

    Index NextVertex() const { return static_cast<Index>(vertices.size()); }
    void Add(Index a, Index b, Index c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(Index a, Index b, Index c, Index d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    /// Fills the gap between two closed loops of `count` vertices each.
    void JoinLoops(Index one, Index other, Index count);

    /// Cuts the triangles from that index on down to what lies in all the half-planes, of which there are
    /// at most four.
    void Cut(std::size_t first, std::span<const HalfPlane> planes);
    void Cut(std::size_t first, const Box& box);

    /// Notes that the triangles from that index on, which cover that many pixels, can do with a cheaper fill.
    void Offer(std::size_t first, Fill fill, float pixels);
    void DropOffers() { _offers.clear(); }
    /// Splits the triangles into draw calls: the largest offers get their own, within the budget of calls.
    std::span<const Batch> MakeBatches();

    void Clear();

private:
    struct Offered {
        Batch batch;
        float pixels;
    };

    void CutOne(std::array<Index, 3> corners, std::span<const HalfPlane> planes);
    Index AddBetween(Index from, Index to, float share);

    std::vector<Offered> _offers;
    std::vector<Batch> _batches;
    std::vector<Index> _uncut;
};

}  // namespace render
