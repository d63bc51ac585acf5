/*
 * Shares one push subscription and one set of listeners among the components of a run. A
 * component's start waits at the gate of FirebaseInstance, and the first to pass subscribes the
 * handlers. From then on events go to the listeners under the mutex that also guards the token.
 */
#include "online/firebase_messaging.h"

#include <mutex>
#include <vector>

#include "engine/core/per_run.h"
#include "online/firebase_instance.h"
#include "services/push_service.h"

namespace Kestrum::FirebaseService {
namespace {

struct Messaging {
    // Recursive, because a listener runs with it held and may ask for the token or add a listener.
    std::recursive_mutex mutex;
    bool subscribed = false;
    std::string token;
    std::vector<std::function<void(const std::string&)>> tokenListeners;
    std::vector<std::function<void(const PushMessage&)>> messageListeners;
};

PerRun<Messaging> messaging;

}  // namespace

std::string FirebaseMessaging::FirebaseMessagingToken() {
    const std::scoped_lock lock(messaging->mutex);
    return messaging->token;
}

void FirebaseMessaging::EventOnTokenReceived(std::function<void(const std::string&)> listener) {
    const std::scoped_lock lock(messaging->mutex);
    messaging->tokenListeners.push_back(std::move(listener));
}

void FirebaseMessaging::EventOnMessageReceived(std::function<void(const PushMessage&)> listener) {
    const std::scoped_lock lock(messaging->mutex);
    messaging->messageListeners.push_back(std::move(listener));
}

void FirebaseMessaging::OnStart() {
    FirebaseInstance::ChecAndTryInit(Init);
}

// The handlers are static and outlive the scene, so the component of a reloaded scene has nothing to add.
void FirebaseMessaging::Init() {
    const std::scoped_lock lock(messaging->mutex);
    if (!std::exchange(messaging->subscribed, true))
        PushService::Subscribe(OnTokenReceived, OnMessageReceived);
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
    const std::scoped_lock lock(messaging->mutex);
    // Stored before the listeners run, so that one which asks for the token gets the new one. A
    // listener added later is not told and has to ask.
    messaging->token = token;
    for (const auto& listener : std::vector(messaging->tokenListeners)) listener(token);
}

void FirebaseMessaging::OnMessageReceived(const PushMessage& message) {
    const std::scoped_lock lock(messaging->mutex);
    // A copy, because a listener may add another, which then hears from the next message on.
    for (const auto& listener : std::vector(messaging->messageListeners)) listener(message);
}

}  // namespace Kestrum::FirebaseService
