#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace render {

/// The fonts installed on the device, those most like the game's own first. Making one reads the system's
/// font catalogue, which takes a moment.
class SystemFonts {
public:
    struct Source {
        std::filesystem::path file;
        int index = 0;

        auto operator<=>(const Source&) const = default;
    };

    SystemFonts();
    ~SystemFonts();

    /// The best one-coloured outline font that has the character.
    std::optional<Source> Find(char32_t character) const;

private:
    struct Catalogue;

    std::unique_ptr<Catalogue> _catalogue;
};

}  // namespace render
