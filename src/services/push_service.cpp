/*
 * Stands in for a push server: Subscribe stores the message listener and reports a locally made
 * token, and Deliver passes a message to the listeners subscribed so far. The mutex guards the
 * list, and both hand the actual calls to a worker.
 */
#include "services/push_service.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/core/workers.h"

namespace {

std::mutex mutex;
PerRun<std::vector<std::function<void(const PushMessage&)>>> messageListeners;

}  // namespace

void PushService::Subscribe(std::function<void(const std::string&)> onToken,
                            std::function<void(const PushMessage&)> onMessage) {
    const std::scoped_lock lock(mutex);
    messageListeners->push_back(std::move(onMessage));
    Workers::Run([onToken = std::move(onToken)](const std::stop_token&) {
        onToken(fmt::format("local-{:016x}", std::hash<std::string>()(Device::Id())));
    });
}

void PushService::Deliver(PushMessage message) {
    const std::scoped_lock lock(mutex);
    // The job takes a copy of the list, so listeners run without the lock and may themselves
    // subscribe.
    Workers::Run([listeners = *messageListeners, message = std::move(message)](const std::stop_token&) {
        for (const auto& listener : listeners) listener(message);
    });
}
