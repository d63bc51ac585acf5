#pragma once

namespace Display {

/// How fine the machine's screen is. The window sets it if the system can tell.
inline float dotsPerInch = 96;

}  // namespace Display
