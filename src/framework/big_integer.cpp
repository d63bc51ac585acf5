/*
 * Writes a number as short text: ToDisplayString handles sign and limits, then chooses Whole or
 * Shortened by the decimal exponent.
 */
#include "framework/big_integer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/device.h"

namespace Kestrum::BigInteger {
namespace {

constexpr double kLargestUngrouped = 999'999;
constexpr int kGroupDigits = 3;

/// Entry k stands for 1000^k.
const std::vector<std::string> sDisplayPostfix = [] {
    // Gives 135 entries; the largest double, about 1.8e308, needs entry 102.
    std::vector<std::string> suffixes{"", "K", "M", "B", "T"};
    for (const std::string first : {"", "a", "b", "c", "d"}) {
        for (char last = 'a'; last <= 'z'; ++last) suffixes.push_back(first + last);
    }
    return suffixes;
}();

std::string Whole(double value) {
    std::string digits = fmt::format("{:.0f}", std::trunc(value));
    if (value <= kLargestUngrouped) return digits;
    // Works from the right, so inserted separators do not shift the places still to come.
    for (auto at = std::ssize(digits) - kGroupDigits; at > 0; at -= kGroupDigits) {
        digits.insert(at, Device::ThousandsSeparator());
    }
    return digits;
}

std::string Shortened(double value, int exponent) {
    constexpr float kPowers[kGroupDigits] = {1, 10, 100};
    const auto mantissa = static_cast<float>(value / std::pow(10.0, exponent));
    const float shown = mantissa * kPowers[exponent % kGroupDigits];
    // Scaling up first lifts a float that fell just short of a whole number back onto it.
    const int scale = shown >= 100 ? 10 : 100;
    // Integer division cuts the fraction off. 16384 has exponent 4: 1.6384 becomes 16.384, then
    // 1638 / 100 = 16, with "K" from entry 1.
    return std::to_string(static_cast<int>(shown * static_cast<float>(scale)) / scale) +
           sDisplayPostfix[exponent / kGroupDigits];
}

}  // namespace

std::string ToDisplayString(double value, int offset) {
    if (value <= -1) return "-" + ToDisplayString(-value, offset);
    // Written as a negation so that NaN also gives "0", as do fractions between -1 and 1.
    if (!(value >= 1)) return "0";
    // Brings infinity down to a finite value, which keeps the exponent within the suffix table.
    value = std::min(value, std::numeric_limits<double>::max());
    const auto exponent = static_cast<int>(std::floor(std::log10(value)));
    return exponent < offset ? Whole(value) : Shortened(value, exponent);
}

}  // namespace Kestrum::BigInteger
