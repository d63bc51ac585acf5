#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/database.h"

/// The two kinds of Database. Private to the library.
namespace Backend {

/// backend.db in options.dataDir, making both as needed, readable by the owner alone.
std::unique_ptr<Database> OpenSqlite(const Options& options);

/// A server named by a URL such as postgresql://USER@HOST:PORT/NAME.
std::unique_ptr<Database> OpenPostgres(const std::string& url);

}  // namespace Backend
