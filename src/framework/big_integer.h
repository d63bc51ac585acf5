#pragma once

#include <string>

namespace Kestrum::BigInteger {

/// A figure as the player reads it: whole below 10^offset ("8192", "1,234,567"), and from there on in whole
/// thousands, millions and so on ("16K", "1M", "3aa"). It is never rounded up.
std::string ToDisplayString(double value, int offset);

}  // namespace Kestrum::BigInteger
