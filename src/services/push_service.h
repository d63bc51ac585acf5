#pragma once

#include <functional>
#include <string>

struct PushMessage {
    std::string from;
    std::string text;
};

/// Push messaging. No server pushes to this build, so the token is made here and the only messages are those
/// handed to Deliver. Any thread may call these; listeners are called on a worker and stay for the whole run.
namespace PushService {

/// The token listener is told the install's token soon after.
void Subscribe(std::function<void(const std::string& token)> onToken,
               std::function<void(const PushMessage&)> onMessage);

void Deliver(PushMessage message);

}  // namespace PushService
