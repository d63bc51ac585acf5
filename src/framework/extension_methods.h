#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace render {
class Camera;
}

/// Small operations on numbers, texts and slot arrays. Those that move UI are in framework/ui/transitions.h.
namespace ExtensionMethods {

/// The text of every figure that the player sees: whole below 10^offset, shortened ("16K") from there on.
std::string ConvertToSmallText(double value, int offset);

/// `t` is clamped to [0, 1].
double Lerp(double a, double b, float t);

/// Takes whole quarter turns off the z angle, which ends in (-90, 45].
Vec3 ConvertToRightAngle(Vec3 angle);

/// How much of the world one pixel of the window covers at the depth of the world's origin, and the reverse.
float UnitsPerPixel(const render::Camera& camera);
float PixelsPerUnit(const render::Camera& camera);

/// What follows the seven characters of a level's prefix.
std::string GetNameOfLevel(std::string_view s);

void CopyToClipboard(const std::string& s);

/// Slot arrays hold 1 for a taken slot and 0 for a free one. Where two differ in length, only the slots that
/// both have count.
bool CheckComplete(std::span<const int> data);
bool CanAdd(std::span<const int> data, std::span<const int> data01);
/// A copy of `data` that has also taken the slots of `data01`, if all of those were free.
std::vector<int> Add(std::span<const int> data, std::span<const int> data01);
/// A ring of six slots with `pair.x` of them taken, at least one, from slot `pair.y` on.
std::vector<int> V2ToPieceData(glm::ivec2 pair);

}  // namespace ExtensionMethods
