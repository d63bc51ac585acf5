/*
 * Gathers a frame's vertices and indices, trims triangles to half-planes and splits the result
 * into draw calls. Shapes are appended, then optionally cut from a remembered index on, then
 * optionally offered for a cheaper fill. MakeBatches finally turns the offers into consecutive
 * runs that cover all indices in painting order. An offer stores an index range, so a range has to
 * be cut before it is offered, not after.
 */
#include "engine/render/triangles.h"

#include <algorithm>
#include <utility>

namespace render {
namespace {

/// Below this many pixels, a draw call costs more than a cheaper fill saves.
constexpr float kLeastOfferPixels = 12'000;
/// Each offer taken adds up to two calls to the one that a frame needs anyway.
constexpr std::size_t kMostOffers = 14;

}  // namespace

// Starting with the last vertex as the previous one closes the loop: a count of 4 gives the edges
// 3-0, 0-1, 1-2 and 2-3. A count of 0 adds nothing.
void Triangles::JoinLoops(Index one, Index other, Index count) {
    for (Index previous = count - 1, next = 0; next < count; previous = next++) {
        AddQuad(one + previous, one + next, other + next, other + previous);
    }
}

// The tail is moved out first because CutOne appends its results to the same index list. Vertices
// that end up outside stay in the list unused, so the indices of other triangles remain valid.
void Triangles::Cut(std::size_t first, std::span<const HalfPlane> planes) {
    _uncut.assign(indices.begin() + static_cast<std::ptrdiff_t>(first), indices.end());
    indices.resize(first);
    for (std::size_t i = 0; i < _uncut.size(); i += 3)
        CutOne({_uncut[i], _uncut[i + 1], _uncut[i + 2]}, planes);
}

void Triangles::Cut(std::size_t first, const Box& box) {
    const auto inside = [&](Index index) { return box.Contains(vertices[index].position); };
    // A box is convex, so triangles with all corners inside need no cutting and keep their
    // indices.
    if (std::ranges::all_of(std::span(indices).subspan(first), inside)) return;
    // Upper bounds are negated to fit dot(normal, p) >= offset. With max.x = 100, a point at x =
    // 130 gives -130 + 100 = -30, which is outside.
    const HalfPlane sides[] = {
        {{1, 0}, box.min.x}, {{-1, 0}, -box.max.x}, {{0, 1}, box.min.y}, {{0, -1}, -box.max.y}};
    Cut(first, sides);
}

// Clips the triangle by one plane after another, each working on the polygon that the last one
// left. A corner exactly on a plane counts as inside. Once a plane leaves no corners, the later
// loops do not run and nothing is added.
void Triangles::CutOne(std::array<Index, 3> corners, std::span<const HalfPlane> planes) {
    // A plane adds one corner to a convex polygon; rounding can make it add more.
    using Polygon = std::array<Index, 16>;
    Polygon polygon{corners[0], corners[1], corners[2]};
    std::size_t count = corners.size();
    for (const HalfPlane& plane : planes) {
        const auto depth = [&](Index index) {
            return glm::dot(plane.normal, vertices[index].position) - plane.offset;
        };
        const Polygon whole = polygon;
        const std::size_t wholeCount = std::exchange(count, 0);
        for (std::size_t i = 0; i < wholeCount; ++i) {
            const Index from = whole[i], to = whole[(i + 1) % wholeCount];
            const float a = depth(from), b = depth(to);
            // The signs differ strictly on one side, so the divisor is above zero. Depths of 3 and
            // -1 put the new corner 3/4 of the way from the inner end.
            if (a >= 0) polygon[count++] = from;
            // Always from the inner end, so that two triangles agree on where their common edge is cut.
            if (a >= 0 && b < 0) polygon[count++] = AddBetween(from, to, a / (a - b));
            if (a < 0 && b >= 0) polygon[count++] = AddBetween(to, from, b / (b - a));
        }
    }
    // The polygon is still convex, so a fan from its first corner fills it: 5 corners make 3
    // triangles, fewer than 3 make none.
    for (std::size_t i = 2; i < count; ++i) Add(polygon[0], polygon[i - 1], polygon[i]);
}

Triangles::Index Triangles::AddBetween(Index from, Index to, float share) {
    const Vertex a = vertices[from], b = vertices[to];
    // The added half turns the cut-off of fractions into rounding when the mixed colour becomes a
    // Pixel again.
    vertices.push_back({glm::mix(a.position, b.position, share),
                        glm::mix(Vec4(a.color), Vec4(b.color), share) + 0.5f,
                        glm::mix(a.atlasPoint, b.atlasPoint, share)});
    return NextVertex() - 1;
}

// The range runs to the present end of the indices, so this belongs right after the triangles it
// speaks for. Offers must not overlap, since MakeBatches walks them as separate runs in rising
// order.
void Triangles::Offer(std::size_t first, Fill fill, float pixels) {
    if (pixels >= kLeastOfferPixels && first < indices.size()) {
        _offers.push_back({{first, indices.size() - first, fill}, pixels});
    }
}

std::span<const Batch> Triangles::MakeBatches() {
    if (_offers.size() > kMostOffers) {
        // This brings the largest offers to the front but in no order, so the sort by first index
        // has to follow to restore the order of painting. Of 20 offers the 6 smallest are dropped,
        // and their triangles are drawn as textured.
        std::ranges::nth_element(_offers, _offers.begin() + kMostOffers, std::greater(), &Offered::pixels);
        _offers.resize(kMostOffers);
        std::ranges::sort(_offers, {}, [](const Offered& offer) { return offer.batch.first; });
    }
    _batches.clear();
    std::size_t done = 0;
    // Empty runs are left out. With 180 indices and one opaque offer for 60 to 119, the batches
    // are 60 textured, 60 opaque and 60 textured.
    const auto fillUpTo = [&](std::size_t end, Fill fill) {
        if (end > done) _batches.push_back({done, end - done, fill});
        done = end;
    };
    for (const auto& [batch, pixels] : _offers) {
        fillUpTo(batch.first, Fill::Textured);
        fillUpTo(batch.first + batch.count, batch.fill);
    }
    fillUpTo(indices.size(), Fill::Textured);
    // The span views a member, so it holds only until the next call.
    return _batches;
}

void Triangles::Clear() {
    vertices.clear();
    indices.clear();
    _offers.clear();
}

}  // namespace render
