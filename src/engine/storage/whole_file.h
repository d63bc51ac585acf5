#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Files that are read and written in one piece. Both throw std::system_error when that fails.
namespace WholeFile {

std::string Read(const std::filesystem::path& path);

/// Replaces the file with one that only its user can read. It is on the disk when this returns, and a write
/// that is cut short leaves what was there before.
void Write(const std::filesystem::path& path, std::string_view bytes);

}  // namespace WholeFile
