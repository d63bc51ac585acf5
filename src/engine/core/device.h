#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Facts about the app itself.
namespace AppInfo {

constexpr std::string_view kName = "Plinthar";
constexpr std::string_view kIdentifier = "com.plinthar.game";

/// Three numbers with points between them.
std::string_view Version();

}  // namespace AppInfo

/// Facts about the machine that the app runs on. Any thread may ask.
namespace Device {

/// 32 hexadecimal digits, drawn by chance when a data folder is first used. They tell nothing of the machine.
const std::string& Id();

/// The maker's name for the machine, or its kind of processor when it has none.
std::string Model();

/// The operating system and its version, such as "Debian GNU/Linux 12 (bookworm), Linux 6.1.0".
std::string System();

/// The English name of the user's language, such as "German"; "Unknown" when we have no name for it.
std::string Language();

/// What the user's locale puts between thousands; a comma when it has nothing for that.
const std::string& ThousandsSeparator();

/// Whether the text has the form of an identifier: 32 hexadecimal digits.
bool IsId(std::string_view text);
/// An identifier of that form, newly drawn by chance.
std::string NewId();

/// Reads the identifier from its file, or makes one there, when the engine starts.
void LoadId(const std::filesystem::path& file);

}  // namespace Device
