#pragma once

#include <functional>
#include <string>

struct PushMessage;

namespace Kestrum::FirebaseService {

/// The gate that everything which uses the backend waits at, until the dependency check has passed.
class FirebaseInstance {
public:
    enum class Status { Available, Unavailable };

    /// What has to be checked, and put right if it can be. It runs on a worker thread. With none, all is
    /// well.
    static void SetDependencyCheck(std::function<Status()> check);

    /// Runs the callback once the backend is there: at once if it is already, otherwise on the worker that
    /// ran the check, where it must touch no object. After a failed check it waits for the next call's check.
    static void ChecAndTryInit(std::function<void()> callback);

    /// Any thread may ask.
    static bool HasInstance();

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const PushMessage& message);

private:
    static void CheckAndRelease();
};

}  // namespace Kestrum::FirebaseService
