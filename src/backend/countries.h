#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct MMDB_s;

namespace Backend {

/// Which country an address is in, from a country database that the operator supplies. Thread-safe.
class CountryBook {
public:
    /// Throws, saying why, when the file cannot be read as a country database.
    explicit CountryBook(const std::filesystem::path& file);
    ~CountryBook();

    /// Two upper-case letters; empty when the book does not know the address.
    std::string CountryOf(const std::string& address) const;

private:
    struct Close {
        void operator()(MMDB_s* database) const;
    };

    std::unique_ptr<MMDB_s, Close> _database;
};

}  // namespace Backend
