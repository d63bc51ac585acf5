/*
 * Queues callbacks until a dependency check has passed, then runs them. The first caller that
 * finds no check under way starts one on a worker, and those that come meanwhile only join the
 * queue. When the check passes, the worker subscribes to push events, opens the gate and empties
 * the queue.
 */
#include "online/firebase_instance.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/workers.h"
#include "services/push_service.h"
#include "services/secret_text.h"

namespace Kestrum::FirebaseService {
namespace {

struct Gate {
    // Held while the callbacks are released, and they may ask the gate again.
    std::recursive_mutex mutex;
    std::function<FirebaseInstance::Status()> check;
    std::atomic<bool> sInstance = false;
    std::vector<std::function<void()>> EventOnInitSuccess;
    bool sIsInitializing = false;
};

PerRun<Gate> gate;

}  // namespace

void FirebaseInstance::SetDependencyCheck(std::function<Status()> check) {
    gate->check = std::move(check);
}

void FirebaseInstance::ChecAndTryInit(std::function<void()> callback) {
    const std::scoped_lock lock(gate->mutex);
    if (gate->sInstance) return callback();
    gate->EventOnInitSuccess.push_back(std::move(callback));
    if (!std::exchange(gate->sIsInitializing, true))
        Workers::Run([](const std::stop_token&) { CheckAndRelease(); });
}

bool FirebaseInstance::HasInstance() {
    return gate->sInstance;
}

void FirebaseInstance::OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token: {}", MaskSecret(token));
}

void FirebaseInstance::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
}

void FirebaseInstance::CheckAndRelease() {
    Status status = Status::Unavailable;
    // The check runs outside the lock, so that others can still queue during a slow one.
    Guarded([&] { status = gate->check ? gate->check() : Status::Available; });

    const std::scoped_lock lock(gate->mutex);
    // Cleared before the result is looked at, so that after a failure the next call starts a new
    // check, with the old callbacks still queued.
    gate->sIsInitializing = false;
    if (status != Status::Available)
        return Log::Error("Could not resolve all Firebase dependencies: Unavailable");
    PushService::Subscribe(OnTokenReceived, OnMessageReceived);
    // Set before the release, so that a callback which asks the gate again runs its own at once
    // instead of queuing.
    gate->sInstance = true;
    for (const auto& callback : std::exchange(gate->EventOnInitSuccess, {})) Guarded(callback);
}

}  // namespace Kestrum::FirebaseService
