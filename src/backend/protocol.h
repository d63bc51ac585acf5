#pragma once

#include <cstddef>

/// What the server and its clients agree on. docs/backend.md tells the rest.
namespace Backend {

constexpr char kPostScoreFunction[] = "postLeaderboardHighScore";
constexpr char kOwnRankFunction[] = "getPlayerRankOnBoard";
constexpr char kDeleteAccountFunction[] = "deleteAccountAndSaveData";
constexpr char kServerInfoPath[] = "/v1/server-info";
constexpr char kGrantsPath[] = "/v1/grants";

constexpr int kTopCount = 50;
constexpr std::size_t kMaxBodyBytes = 512 * 1024;
constexpr int kMaxJsonDepth = 32;

constexpr std::size_t kMaxAccountNameCharacters = 20;
constexpr std::size_t kMinPasswordCharacters = 8;

/// The HTTP statuses in use.
enum Status {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,  ///< The session is missing or has ended; never anything else.
    kForbidden = 403,
    kNotFound = 404,
    kConflict = 409,  ///< The request contradicts what is kept.
    kRequestTimeout = 408,
    kLengthRequired = 411,
    kTooLarge = 413,
    kPathTooLong = 414,
    kTooManyAttempts = 429,
    kServerError = 500,
    kUnavailable = 503,  ///< The database cannot be reached, or the server is too busy; nothing was stored.
};

}  // namespace Backend
