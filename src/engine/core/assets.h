#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files that ship with the game. They lie in `assets` beside the program in a build, and in
/// `../share/plinthar` once installed. Any thread may use these.
namespace Assets {

/// The path of an asset or a folder of them, such as "art/coin.svg". Throws FatalError when it is missing.
std::filesystem::path Path(std::string_view name);

/// The whole of an asset.
std::string Read(std::string_view name);

}  // namespace Assets
