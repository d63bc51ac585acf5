/*
 * Holds one backend's install secret and session in memory and mirrors both in a JSON file. The
 * constructor loads the file, and later reads answer from memory. Secret and Keep write the file
 * first and change memory only if that worked, whereas Forget clears memory first. Write takes no
 * lock itself, so its callers hold the mutex.
 */
#include "services/backend/credential_store.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/secrets.h"
#include "engine/storage/whole_file.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::size_t kFileNameDigits = 32;

// A digest of the backend's text goes into the file name, so that backends sharing a folder keep
// separate credentials.
CredentialStore::CredentialStore(const fs::path& folder, const std::string& backend)
    : _file(folder /
            ("credentials-" + Backend::Secrets::Digest(backend).substr(0, kFileNameDigits) + ".json")) {
    try {
        const Json stored = Json::parse(std::ifstream(_file));
        _secret = stored.at("secret").get<std::string>();
        // No token means signed out: the secret just read is kept and the session stays empty.
        if (!stored.contains("token")) return;
        BackendSession session;
        stored.at("userId").get_to(session.user.id);
        stored.at("anonymous").get_to(session.user.isAnonymous);
        stored.at("token").get_to(session.token);
        session.renewal = stored.value("renewal", "");
        // A guest's renewal credential is its device id, so one stored field restores both.
        if (session.user.isAnonymous) session.user.deviceId = session.renewal;
        // Assigned last, so that a field that is missing or of the wrong type leaves no half-read
        // session.
        _session = session;
    } catch (const std::exception&) {
        // What could not be read is made anew at the next sign-in.
    }
}

std::optional<std::string> CredentialStore::Secret() {
    std::scoped_lock lock(_mutex);
    if (_secret.empty()) {
        const std::string secret = Backend::Secrets::NewToken();
        if (!Write(secret, _session)) return std::nullopt;
        _secret = secret;
    }
    return _secret;
}

std::optional<BackendSession> CredentialStore::Session() const {
    std::scoped_lock lock(_mutex);
    return _session;
}

bool CredentialStore::Keep(const BackendSession& session) {
    std::scoped_lock lock(_mutex);
    if (!Write(_secret, session)) return false;
    _session = session;
    return true;
}

void CredentialStore::Forget(const std::string& token) {
    std::scoped_lock lock(_mutex);
    // A late call about an old token must leave a newer session alone.
    if (!_session || _session->token != token) return;
    _session.reset();
    // Should this fail, the next run finds a token that the server has been asked to end.
    Write(_secret, _session);
}

bool CredentialStore::Write(const std::string& secret, const std::optional<BackendSession>& session) const {
    Json stored{{"secret", secret}};
    if (session) {
        stored["userId"] = session->user.id;
        stored["anonymous"] = session->user.isAnonymous;
        stored["token"] = session->token;
        stored["renewal"] = session->renewal;
    }
    try {
        fs::create_directories(_file.parent_path());
        WholeFile::Write(_file, stored.dump());
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
