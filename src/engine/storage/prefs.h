#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

/// The player's preferences: whole numbers and texts by key. Reads come from memory; what a frame changed is
/// stored at its end in one transaction. A key that holds the other type reads as its default. Main thread
/// only.
namespace Prefs {

/// The first alternative stands for an absent key.
using Value = std::variant<std::monostate, int, std::string>;

int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string_view value);
/// Adds one to a counter, which stops at the largest number, and returns the new count.
int Increment(std::string_view key);
bool Has(std::string_view key);
void Delete(std::string_view key);

const Value& Get(std::string_view key);
void Set(std::string_view key, Value value);

/// Loads the file, when the engine starts. A damaged one is moved aside; one that cannot be written is fatal.
void Open(const std::filesystem::path& file);

/// Whether the file held nothing when it was opened: it is new, or a damaged one was moved aside.
bool StartedAfresh();

/// The frame's step: stores what has changed. False when that failed; the next commit then tries it again.
bool Commit();

}  // namespace Prefs
