#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class Object;

namespace render {
class Camera;
}

/// Small helpers of every kind, for the main thread. The other headers of this folder add more.
namespace Kestrum::Utility {

/// The device's identifier, and the data folder with a '/' behind it. Both stay the same for the whole run.
const std::string& GetUDID();
const std::string& GetSavePath();

/// The app's version with its parts weighted as decimal digits: 1.2.3 is 123, and 1.10.3 is 203.
int GetVersionNumber();
/// The same for any text; 0 unless it is whole numbers between points, and the result fits.
int VersionNumberOf(std::string_view version);

bool HasInternet();

/// In UTC.
DateTime GetCurrentTime();
DateTime GetCurrentDate();
/// Since 0001-01-01 00:00 UTC.
double GetCurrentTimeMillisecond();
double GetCurrentTimeSecond();

/// Seconds, rounded up, as hours, minutes and seconds: "100:00:01". What is not above 0 shows as 0.
std::string TimeFormat(float time);

/// `amount` is not clamped.
float Lerp(float value1, float value2, float amount);
/// Rounds to that many decimals, halves to the even neighbour. A value too large for that stays as it is.
float NormalizeFloat(float value, int fractNum);
/// The angle between two vectors, signed about the world's up axis. 0 when either has no length.
float AngleInDeg(Vec3 vec1, Vec3 vec2);

/// Where a point shows on the canvas. One behind the camera is first brought just in front of it.
Vec2 WorldToScreenPointProjected(const render::Camera& camera, Vec3 worldPos);

/// Whether the object belongs to no loaded scene.
bool IsTemplateObject(const Object& obj);
/// Copies the anchors, the anchored position and the extra size.
void CopyRectTransform(const Object& from, Object& to);

/// Waits that many seconds of game time, then calls the callback if there is one.
Routine CRDelayFunction(float time, std::function<void()> callback);

}  // namespace Kestrum::Utility
