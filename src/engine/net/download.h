#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/handle.h"
#include "engine/net/http.h"

namespace net {

/// An HTTP GET that runs on the workers and is answered in a later frame. It fails while the host is offline,
/// and is broken off when it is destroyed or the app quits. Main thread only. In a routine:
///
///     net::Download download(url);
///     while (!download.IsDone()) co_await NextFrame();
class Download final : public Tracked {
public:
    explicit Download(std::string url);
    ~Download() override { _abort.request_stop(); }

    bool IsDone() const { return _answer.has_value(); }
    /// Once it is done.
    const Answer& GetAnswer() const { return _answer.value(); }

private:
    std::stop_source _abort;
    std::optional<Answer> _answer;
};

}  // namespace net
