#pragma once

#include <filesystem>
#include <string_view>

namespace render {

/// Names a picture; cheap to copy and compare. It is drawn into the atlas when first painted, at the size
/// needed.
class Sprite {
public:
    /// No picture: paints nothing.
    Sprite() = default;
    /// A drawing of assets/art, by its path there without ".svg". Throws FatalError when it is missing.
    explicit Sprite(std::string_view name);
    /// A PNG or SVG file from anywhere, or no picture when there is no such file.
    static Sprite FromFile(const std::filesystem::path& file);

    /// The name or the path that it was made from.
    std::string_view Name() const;
    /// The file that holds the picture.
    const std::filesystem::path& File() const;
    /// A small number that no other picture has.
    int Index() const { return _index; }

    explicit operator bool() const { return _index >= 0; }
    bool operator==(const Sprite&) const = default;

private:
    int _index = -1;
};

}  // namespace render
