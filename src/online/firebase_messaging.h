#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

struct PushMessage;

namespace Kestrum::FirebaseService {

/// Keeps the last push token, and passes the push service's events on. Listeners are called on a worker.
class FirebaseMessaging final : public Component {
public:
    /// Empty until the first token has come.
    static std::string FirebaseMessagingToken();

    /// Each adds a listener for the rest of the run.
    static void EventOnTokenReceived(std::function<void(const std::string&)> listener);
    static void EventOnMessageReceived(std::function<void(const PushMessage&)> listener);

private:
    void OnStart() override;

    static void Init();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const PushMessage& message);
};

}  // namespace Kestrum::FirebaseService
