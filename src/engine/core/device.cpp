/*
 * Gathers facts about the machine from Linux system files, the kernel and the locale variables,
 * and keeps the identifier that belongs to a data folder. LoadId must run before anyone relies on
 * Id, which hands out whatever is stored at that moment. Model, system and language are worked out
 * again at each call, while the thousands separator is found once and kept.
 */
#include "engine/core/device.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>

#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include "engine/core/failure.h"
#include "engine/core/per_run.h"
#include "engine/storage/whole_file.h"

std::string_view AppInfo::Version() {
    return PLINTHAR_VERSION;
}

namespace Device {
namespace {

constexpr std::size_t kIdDigits = 32;

// Set only by LoadId and without a lock, so loading must be over before other threads ask.
PerRun<std::string> id;

/// What follows the prefix on the first line of the file that starts with it; empty when there is none.
std::string LineAfter(const std::filesystem::path& file, std::string_view prefix = {}) {
    // A file that cannot be opened yields no lines, so it ends in the same empty result as one
    // without a match.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The empty default prefix matches any line, which makes the first line the answer.
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return {};
}

utsname Kernel() {
    // Zeroed first, so that a failed uname leaves empty strings and not stray bytes.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// The user's locale, such as "de_AT.UTF-8".
std::string_view LocaleName() {
    // In order of precedence: LC_ALL overrides LC_MESSAGES, and that overrides LANG. A variable
    // that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

const std::string& Id() {
    return *id;
}

std::string Model() {
    const std::string product = LineAfter("/sys/class/dmi/id/product_name");
    // Without a product name this gives, for instance, "x86_64 computer".
    return product.empty() ? fmt::format("{} computer", Kernel().machine) : product;
}

std::string System() {
    std::string distribution = LineAfter("/etc/os-release", "PRETTY_NAME=");
    // os-release may put its values in quotes, and LineAfter leaves them on.
    std::erase(distribution, '"');
    const utsname kernel = Kernel();
    return fmt::format("{}{}{} {}", distribution, distribution.empty() ? "" : ", ", kernel.sysname,
                       kernel.release);
}

std::string Language() {
    static const std::map<std::string_view, std::string_view> names{
        {"C", "English"},     {"POSIX", "English"}, {"af", "Afrikaans"}, {"ar", "Arabic"},
        {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},   {"ca", "Catalan"},
        {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
        {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},  {"eu", "Basque"},
        {"fa", "Persian"},    {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},
        {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},     {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"nn", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},
        {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const std::string_view locale = LocaleName();
    // "de_AT.UTF-8" is cut at the underscore to "de", and "C.UTF-8" at the point to "C". A name
    // with none of these marks is looked up whole.
    const auto found = names.find(locale.substr(0, locale.find_first_of("_.@")));
    return std::string(found == names.end() ? "Unknown" : found->second);
}

const std::string& ThousandsSeparator() {
    static const std::string separator = [] {
        // The empty name means the user's environment. The process's own locale stays as it is, so
        // number formatting elsewhere does not change. Null means that the locale is not
        // installed.
        const locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr);
        if (!user) return std::string(",");
        // Copied into a string, because the pointer may not be used once the locale is freed.
        const std::string own = nl_langinfo_l(THOUSEP, user);
        freelocale(user);
        return own.empty() ? "," : own;
    }();
    return separator;
}

bool IsId(std::string_view text) {
    // Capitals are refused: NewId writes small digits only.
    return text.size() == kIdDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string NewId() {
    // Each draw adds eight digits, padded with zeros, so four draws make exactly the 32 that IsId
    // asks for.
    std::random_device chance;
    std::string drawn;
    while (drawn.size() < kIdDigits) drawn += fmt::format("{:08x}", chance());
    return drawn;
}

void LoadId(const std::filesystem::path& file) {
    *id = LineAfter(file);
    // A missing file, an empty one and a damaged first line all fail this check and lead to a new
    // identifier.
    if (IsId(*id)) return;

    *id = NewId();
    // Saves are scrambled with the identifier, so it must be on the disk before any of them is.
    try {
        WholeFile::Write(file, *id + '\n');
    } catch (const std::system_error& failure) {
        // Guarded lets a FatalError through, so the app does not go on with an identifier that was
        // not stored.
        throw FatalError(failure.what());
    }
}

}  // namespace Device
