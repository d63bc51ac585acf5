/*
 * Sends the request from a worker, or skips it when the host was offline at the start, and posts
 * the answer back.
 */
#include "engine/net/download.h"

#include "engine/core/dispatcher.h"
#include "engine/core/host.h"
#include "engine/core/workers.h"

namespace net {

Download::Download(std::string url) {
    Workers::Run([this, owner = Owner(this), url = std::move(url), abort = _abort,
                  isOnline = Host::Current().IsOnline()](std::stop_token quit) mutable {
        // Copies of a stop source share one state, so quitting and the destructor stop the same
        // Send.
        const std::stop_callback abortOnQuit(quit, [&] { abort.request_stop(); });
        const Answer answer =
            isOnline ? Send({.url = url}, abort.get_token()) : Answer{.error = "The device is offline."};
        Dispatcher::Post(owner, [this, answer] { _answer = answer; });
    });
}

}  // namespace net
