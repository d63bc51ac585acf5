/*
 * Builds the plinth from a flat plate and two cards, puts the name below it and three tilted cubes
 * above it, all under one node that places them together.
 */
#include "theme/emblem.h"

#include <string>

#include "theme/cube.h"

namespace kit {
namespace {

Object& StackedCube(Object& emblem, int index, Vec2 position, float side, float lean) {
    Object& cube = Node(emblem, {At::Centre, position});
    cube.SetLocalRotation({kCubeTilt.x, 0, lean});
    // The number doubles with the index: 2 << 8 is 512, 2 << 9 is 1024 and 2 << 10 is 2048.
    Cube(cube, side, palette::Cubes[index], std::to_string(2 << index));
    return cube;
}

}  // namespace

EmblemCubes Emblem(Object& parent, Vec2 anchor, Vec2 position) {
    Object& emblem = Node(parent, {anchor, position, {480, 500}});
    Plate(emblem, {At::Centre, {0, -78}, {250, 44}}, palette::Slate, 0);
    Card(emblem, {At::Centre, {0, -106}, {350, 32}}, palette::Plinth, 12);
    Card(emblem, {At::Centre, {0, -46}, {310, 32}}, palette::Plinth, 12);
    Title(emblem, {At::Centre, {0, -196}, {560, 120}}, "PLINTHAR", 100);
    return {&StackedCube(emblem, 8, {-61, 36}, 118, 0), &StackedCube(emblem, 9, {61, 36}, 118, 0),
            &StackedCube(emblem, 10, {2, 160}, 124, 7)};
}

}  // namespace kit
