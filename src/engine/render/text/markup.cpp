/*
 * Reads a text with tags piece by piece. Next takes the tags at the front, which open or close
 * entries in a list, and returns the text up to the next '<'. Look describes the piece just
 * returned, so it must be asked before Next is called again. A tag that is not understood stays in
 * the text.
 */
#include "engine/render/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace render {
namespace {

/// "20", "70%" or "0.5em", in ems.
std::optional<float> ReadLength(std::string_view text, float size) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const std::string_view unit(end, text.end());
    // At a label size of 40, "20" gives 0.5, as do "50%" and "0.5em".
    if (unit.empty()) return number / size;
    if (unit == "%") return number / 100;
    return unit == "em" ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    if (text.size() != std::string_view("#RRGGBB").size() || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    // Stopping short of the end means that some character was no hex digit.
    if (std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end()) return std::nullopt;
    return Color::Hex(rgb);
}

}  // namespace

TextLook MarkupReader::Look() const {
    TextLook look;
    for (const OpenTag& tag : _open) {
        // A later tag replaces an earlier one and does not multiply it: 50% within 50% is still
        // 0.5.
        if (tag.name == "size") look.scale = tag.length;
        if (tag.name == "voffset") look.rise = tag.length;
        if (tag.color) look.color = tag.color;
    }
    return look;
}

std::string_view MarkupReader::Next() {
    while (TakeTag()) {
    }
    // The search skips the first character, because a '<' there has been refused as a tag.
    // Otherwise the piece would be empty, which callers take for the end.
    const std::string_view piece = _rest.substr(0, _rest.find('<', 1));
    _rest.remove_prefix(piece.size());
    return piece;
}

bool MarkupReader::TakeTag() {
    const std::size_t end = _rest.starts_with('<') ? _rest.find('>') : _rest.npos;
    if (end == _rest.npos) return false;
    const std::string_view tag = _rest.substr(1, end - 1);
    if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag))) return false;
    _rest.remove_prefix(end + 1);
    return true;
}

bool MarkupReader::Open(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
    const auto length = ReadLength(value, _size);
    const auto color = ReadColor(value);
    const bool isWellFormed =
        (name == "size" && length > 0) || (name == "voffset" && length) || (name == "color" && color);
    if (isWellFormed) _open.push_back({name, length.value_or(0), color});
    return isWellFormed;
}

bool MarkupReader::Close(std::string_view name) {
    // Finds the latest tag of that name even when others were opened after it, so tags may
    // overlap.
    const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
    if (latest == _open.rend()) return false;
    _open.erase(std::next(latest).base());
    return true;
}

}  // namespace render
