/*
 * Finds the game's files from the place of the running program, so the working directory does not
 * matter.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/failure.h"

namespace fs = std::filesystem;

namespace {

fs::path FindFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/plinthar";
    // For a program in /usr/bin the second choice is /usr/share/plinthar. With neither there, the
    // path beside the program is the one reported missing.
    return !fs::exists(programs / "assets") && fs::exists(installed) ? installed : programs / "assets";
}

}  // namespace

fs::path Assets::Path(std::string_view name) {
    static const fs::path folder = FindFolder();
    fs::path path = folder / name;
    // With an error code, a failed lookup also ends as a FatalError.
    std::error_code ignored;
    if (!fs::exists(path, ignored)) throw FatalError("a file of the game is missing: " + path.string());
    return path;
}

std::string Assets::Read(std::string_view name) {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw FatalError("a file of the game cannot be read: " + Path(name).string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
