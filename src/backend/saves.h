#pragma once

#include "backend/accounts.h"

/// The JSON tree, in which a user reaches only `UserData/<user id>` and what lies below it.
namespace Backend::Saves {

/// The value at the path; null when there is none.
Json Read(Database& database, const Caller& caller, const std::string& path);

/// Replaces the value at the path, making the objects that lead to it.
Json Write(Database& database, const Caller& caller, const std::string& path, const Json& value);

}  // namespace Backend::Saves
