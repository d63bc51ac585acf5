#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/workers.h"

/// The line to one outside service. Its answers come down it in order, on a worker thread. The driver can
/// cut a line or keep its answers back. Any thread may use one.
class ServiceLine {
public:
    enum class Mode { Ok, Fail, Hold };

    static ServiceLine& Ads();
    static ServiceLine& Store();
    static ServiceLine& Backend();

    void SetMode(Mode mode);

    /// Whether a request that is made now gets through: the device is online and the line is not cut.
    bool IsUp() const;

    /// Runs `answer` on a worker after every earlier one, as soon as the line is not on hold.
    void Send(std::function<void()> answer);
    /// The same for work that blocks, and so has to hear when the app quits.
    void Send(Workers::Job job);

private:
    void Wake();
    Workers::Job TakeNext();

    std::atomic<Mode> _mode = Mode::Ok;
    std::mutex _mutex;
    std::deque<Workers::Job> _answers;
    bool _sending = false;
};
