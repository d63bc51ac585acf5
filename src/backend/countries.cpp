/*
 * Opens a MaxMind database once and answers which country an address lies in. The constructor maps
 * the file and runs trial lookups, so a CountryBook that exists holds an open database. CountryOf
 * then reads that shared handle without changing it, and turns every failure into an empty code.
 */
#include "backend/countries.h"

#include <fmt/format.h>
#include <maxminddb.h>

#include "backend/input.h"

namespace Backend {
namespace {

// Looked up once at the start, so that a damaged file is found then rather than by the first players.
constexpr const char* kProbes[] = {"1.1.1.1", "2001:db8::1"};

}  // namespace

void CountryBook::Close::operator()(MMDB_s* database) const {
    MMDB_close(database);
    delete database;
}

CountryBook::CountryBook(const std::filesystem::path& file) {
    // Still a plain unique_ptr here: if the open fails, the struct is deleted without MMDB_close,
    // which is for databases that did open.
    auto database = std::make_unique<MMDB_s>();
    const auto fail = [&](const char* why) {
        return std::runtime_error(fmt::format("cannot read the country database {}: {}", file.string(), why));
    };
    const int opened = MMDB_open(file.c_str(), MMDB_MODE_MMAP, database.get());
    if (opened != MMDB_SUCCESS) throw fail(MMDB_strerror(opened));
    _database.reset(database.release());
    for (const char* probe : kProbes) {
        int addressError = 0;
        int lookupError = MMDB_SUCCESS;
        MMDB_lookup_result_s found = MMDB_lookup_string(_database.get(), probe, &addressError, &lookupError);
        if (lookupError == MMDB_SUCCESS && found.found_entry) {
            MMDB_entry_data_s data;
            lookupError = MMDB_get_value(&found.entry, &data, "country", "iso_code", nullptr);
            // A record without a country is no damage, so the probe passes. Other errors still
            // throw below.
            if (lookupError == MMDB_LOOKUP_PATH_DOES_NOT_MATCH_DATA_ERROR) lookupError = MMDB_SUCCESS;
        }
        if (lookupError != MMDB_SUCCESS) throw fail(MMDB_strerror(lookupError));
    }
}

CountryBook::~CountryBook() = default;

std::string CountryBook::CountryOf(const std::string& address) const {
    int addressError = 0;
    int lookupError = MMDB_SUCCESS;
    MMDB_lookup_result_s found =
        MMDB_lookup_string(_database.get(), address.c_str(), &addressError, &lookupError);
    // Text that is no numeric address sets addressError; it gives the empty code, as an unlisted
    // address does.
    if (addressError != 0 || lookupError != MMDB_SUCCESS || !found.found_entry) return "";
    MMDB_entry_data_s data;
    if (MMDB_get_value(&found.entry, &data, "country", "iso_code", nullptr) != MMDB_SUCCESS ||
        !data.has_data || data.type != MMDB_DATA_TYPE_UTF8_STRING) {
        return "";
    }
    // The library's string has no terminating zero, so its length must come from data_size.
    const std::string code(data.utf8_string, data.data_size);
    return IsCountryCode(code) ? UpperCase(code) : "";
}

}  // namespace Backend
